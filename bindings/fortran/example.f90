! example: double-double and quad-double numbers in Fortran through the
! binotetra module, first as the types dd and qd, then as component arrays.
!
!   gfortran binotetra.f90 example.f90 -lbinofun -lbinolin -ltetrafun -lbitetra -o example
program example
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t
    use binotetra
    implicit none
    integer, parameter :: dp = c_double
    real(dp) :: a_hi(2, 2), a_lo(2, 2), r_hi(2, 2), r_lo(2, 2)
    real(dp) :: x_hi(3), x_lo(3), y_hi(3), y_lo(3), s(2)
    integer(c_int32_t) :: st
    type(dd) :: x
    type(qd) :: ecc, m, e, step
    integer :: k

    ! pi as the root of sin near 3 by Newton's method, x <- x - tan(x): the
    ! error is cubed at every step, 4 steps give all 32 digits.
    x = dd(3.0_dp)
    do k = 1, 4
        x = x - tan(x)
    end do
    print '(a, dt(32))', 'pi               = ', x
    if (to_string(x, 32) /= '3.1415926535897932384626433832795e+00') error stop 'pi'

    ! Kepler's equation E - e sin(E) = M for the eccentric anomaly E of an
    ! orbit of eccentricity e = 0.5 at mean anomaly M = 1, by Newton's
    ! method in quad-double, until the step is below 1e-60.
    ecc = qd('0.5')
    m = qd(1.0_dp)
    e = m
    do k = 1, 20
        step = (e - ecc*sin(e) - m)/(1.0_dp - ecc*cos(e))
        e = e - step
        if (abs(step) < 1.0e-60_dp) exit
    end do
    print '(a, i0, a, dt(64))', 'E (', k, ' steps) = ', e
    print '(a, dt(3))', 'E - e sin(E) - M = ', e - ecc*sin(e) - m
    if (to_string(e, 64) /= '1.498701133517848314057985497256239901590695552547389812626730415e+00') &
        error stop 'Kepler'

    ! Square roots of a 2-by-2 matrix of double-doubles (low words zero),
    ! element by element: the two extents give the element count 2*2.
    a_hi = reshape([2.0_dp, 3.0_dp, 5.0_dp, 7.0_dp], [2, 2])
    a_lo = 0
    st = ddsqrt(r_hi, r_lo, a_hi, a_lo, 2_c_int32_t, 2_c_int32_t)
    print '(a,es24.16e3,a,es24.16e3)', 'sqrt(7)          = ', r_hi(2, 2), ' + ', r_lo(2, 2)
    print '(a,es24.16e3)', 'binary64 sqrt(7) = ', sqrt(7.0_dp)
    if (r_hi(2, 2) /= sqrt(7.0_dp)) error stop 'ddsqrt: high word is not the binary64 root'

    ! 1 + 1e-20 - 1: binary64 loses the 1e-20, a double-double sum keeps it.
    x_hi = [1.0_dp, 1.0e-20_dp, -1.0_dp]
    x_lo = 0
    st = ddsum(s, x_hi, x_lo, 3_c_int32_t, 1_c_int32_t)
    print '(a,es24.16e3)', 'binary64 sum      = ', sum(x_hi)
    print '(a,es24.16e3,a,es24.16e3)', 'double-double sum = ', s(1), ' + ', s(2)
    if (s(1) /= 1.0e-20_dp .or. s(2) /= 0) error stop 'ddsum'

    ! (1 + 2^-30)(1 - 2^-30) - 1 = -2^-60: binary64 rounds the product to 1,
    ! the double-double inner product keeps it exactly.
    x_hi = [1.0_dp + 2.0_dp**(-30), -1.0_dp, 0.0_dp]
    y_hi = [1.0_dp - 2.0_dp**(-30), 1.0_dp, 0.0_dp]
    x_lo = 0
    y_lo = 0
    st = ddip(s, x_hi, x_lo, y_hi, y_lo, 2_c_int32_t)
    print '(a,es24.16e3)', 'binary64 product  = ', dot_product(x_hi, y_hi)
    print '(a,es24.16e3,a,es24.16e3)', 'inner product     = ', s(1), ' + ', s(2)
    if (s(1) /= -2.0_dp**(-60) .or. s(2) /= 0) error stop 'ddip'

    ! The Euclidean norm of (3, 4).
    x_hi = [3.0_dp, 4.0_dp, 0.0_dp]
    x_lo = 0
    st = ddnorm_two(s, x_hi, x_lo, 2_c_int32_t)
    print '(a,es24.16e3,a,es24.16e3)', 'norm of (3, 4)    = ', s(1), ' + ', s(2)
    if (s(1) /= 5 .or. s(2) /= 0 .or. st /= 0) error stop 'ddnorm_two'
end program example
