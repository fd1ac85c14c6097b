! fortran_host: the Fortran side of the host tests.  Builds the inputs of
! reference.c in Fortran, calls every export through the binotetra module and
! prints the same lines ("name: " and the bit patterns of every output array
! in parameter order); the test compares them with the C program's lines.
! It also checks the fixed answers that do not depend on rounding.
! bt_exports.h defines BT_HAVE_<name> for each export of the built libraries.
#include "bt_exports.h"
module host_support
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t
    use, intrinsic :: iso_fortran_env, only: int64
    use, intrinsic :: ieee_arithmetic, only: ieee_is_nan
    implicit none
    integer, parameter :: dp = c_double, nm = 3
    real(dp), parameter :: p60 = 2.0_dp**(-60), p64 = 2.0_dp**(-64)
    real(dp), parameter :: p120 = 2.0_dp**(-120), p124 = 2.0_dp**(-124)
    real(dp), parameter :: p180 = 2.0_dp**(-180), p184 = 2.0_dp**(-184)
    integer :: failures = 0

contains

    ! --- output -------------------------------------------------------

    function hex(x) result(s)
        real(dp), intent(in) :: x
        character(16) :: s
        character(16), parameter :: digits = '0123456789abcdef'
        integer(int64) :: b
        integer :: k, d
        b = transfer(x, b)
        do k = 16, 1, -1
            d = int(iand(b, 15_int64))
            s(k:k) = digits(d + 1:d + 1)
            b = shiftr(b, 4)
        end do
    end function hex

    subroutine put(name, v)
        character(*), intent(in) :: name
        real(dp), intent(in) :: v(:)
        integer :: i
        write (*, '(a,":")', advance='no') name
        do i = 1, size(v)
            write (*, '(" ",a)', advance='no') hex(v(i))
        end do
        write (*, '(a)') ''
    end subroutine put

    subroutine skipped(name)
        character(*), intent(in) :: name
        print '(a,a)', name, ': skipped (not in the built library)'
    end subroutine skipped

    ! The bits of v must be want (16 hex digits each).
    subroutine expect(what, v, want)
        character(*), intent(in) :: what
        real(dp), intent(in) :: v(:)
        character(16), intent(in) :: want(:)
        integer :: i
        do i = 1, size(v)
            if (hex(v(i)) /= want(i)) then
                print '(a,a,i0,a,a,a,a)', '# FAIL ', what, i, ': ', hex(v(i)), ' expected ', want(i)
                failures = failures + 1
            end if
        end do
    end subroutine expect

    subroutine expect_nan(what, v)
        character(*), intent(in) :: what
        real(dp), intent(in) :: v(:)
        if (.not. all(ieee_is_nan(v))) then
            print '(a,a,a)', '# FAIL ', what, ': expected NaN everywhere'
            failures = failures + 1
        end if
    end subroutine expect_nan

    function from_bits(b) result(x)
        integer(int64), intent(in) :: b
        real(dp) :: x
        x = transfer(b, x)
    end function from_bits

    ! --- inputs (as in reference.c) -----------------------------------

    subroutine ddvec(n, s, hi, lo)
        integer, intent(in) :: n
        real(dp), intent(in) :: s
        real(dp), intent(out) :: hi(n), lo(n)
        integer :: i
        do i = 0, n - 1
            hi(i + 1) = s + i/4.0_dp
            lo(i + 1) = (2*i + 1)*p60
        end do
    end subroutine ddvec

    subroutine qdvec(n, s, c0, c1, c2, c3)
        integer, intent(in) :: n
        real(dp), intent(in) :: s
        real(dp), intent(out) :: c0(n), c1(n), c2(n), c3(n)
        integer :: i
        do i = 0, n - 1
            c0(i + 1) = s + i/4.0_dp
            c1(i + 1) = (2*i + 1)*p60
            c2(i + 1) = (2*i + 3)*p120
            c3(i + 1) = (2*i + 5)*p180
        end do
    end subroutine qdvec

    ! a(i+1, j+1) is element k = i + j*nm of the C arrays: column-major.
    subroutine qdmat(c0, c1, c2, c3)
        real(dp), intent(out) :: c0(nm, nm), c1(nm, nm), c2(nm, nm), c3(nm, nm)
        integer :: i, j, k
        do j = 0, nm - 1
            do i = 0, nm - 1
                k = i + j*nm
                if (i == j) then
                    c0(i + 1, j + 1) = 4 + i
                else
                    c0(i + 1, j + 1) = (i + 2*j + 1)/8.0_dp
                end if
                c1(i + 1, j + 1) = (2*k + 1)*p64
                c2(i + 1, j + 1) = (2*k + 1)*p124
                c3(i + 1, j + 1) = (2*k + 1)*p184
            end do
        end do
    end subroutine qdmat

    subroutine ddmat(hi, lo)
        real(dp), intent(out) :: hi(nm, nm), lo(nm, nm)
        real(dp) :: c2(nm, nm), c3(nm, nm)
        call qdmat(hi, lo, c2, c3)
    end subroutine ddmat

    ! Fortran arrays are the libraries' column-major matrices: x must solve
    ! a x = b as Fortran multiplies (to binary64 accuracy).
    subroutine solves(what, a, x, b)
        character(*), intent(in) :: what
        real(dp), intent(in) :: a(:, :), x(:, :), b(:, :)
        if (maxval(abs(matmul(a, x) - b)) > 1.0e-14_dp) then
            print '(a,a,a)', '# FAIL ', what, ': the result does not fit the Fortran matrix'
            failures = failures + 1
        end if
    end subroutine solves

    function identity() result(e)
        real(dp) :: e(nm, nm)
        integer :: i
        e = 0
        do i = 1, nm
            e(i, i) = 1
        end do
    end function identity

    function flat(a) result(v)
        real(dp), intent(in) :: a(nm, nm)
        real(dp) :: v(nm*nm)
        v = reshape(a, [nm*nm])
    end function flat

    ! Every export returns 0.
    subroutine status(st)
        integer(c_int32_t), intent(in) :: st
        if (st /= 0) then
            print '(a,i0)', '# FAIL: a function returned ', st
            failures = failures + 1
        end if
    end subroutine status
end module host_support

program fortran_host
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t
    use, intrinsic :: iso_fortran_env, only: int64
    use binotetra
    use host_support
    implicit none

    call run_binofun()
    call run_binolin()
    call run_tetrafun()
    call run_tetralin()
    if (failures /= 0) error stop 1
    print '(a)', '# fortran host: fixed answers checked'

contains

    ! --- binofun ------------------------------------------------------

    subroutine run_binofun()
        real(dp) :: a_hi(5), a_lo(5), r_hi(5), r_lo(5), x_hi, x_lo, y_hi, y_lo
        x_hi = 0; x_lo = 0; y_hi = 0; y_lo = 0
#ifdef BT_HAVE_ddsqrt
        call ddvec(4, 0.5_dp, a_hi, a_lo)
        call status(ddsqrt(r_hi, r_lo, a_hi, a_lo, 2_c_int32_t, 2_c_int32_t))
        call put('ddsqrt', [r_hi(1:4), r_lo(1:4)])
        a_hi(1) = 2; a_lo(1) = 0
        call status(ddsqrt(r_hi, r_lo, a_hi, a_lo, 1_c_int32_t, 1_c_int32_t))
        call put('ddsqrt.two', [r_hi(1), r_lo(1)])
        call expect('ddsqrt(2)', [r_hi(1), r_lo(1)], ['3ff6a09e667f3bcd', 'bc9bdd3413b26455'])
        a_hi = [from_bits(ibset(0_int64, 63)), -1.0_dp, from_bits(int(z'7FF0000000000000', int64)), &
                from_bits(int(z'7FF8000000000000', int64)), 0.0_dp]
        a_lo = 0
        call status(ddsqrt(r_hi, r_lo, a_hi, a_lo, 1_c_int32_t, 5_c_int32_t))
        call put('ddsqrt.special', [r_hi, r_lo])
        call expect('ddsqrt(-0), ddsqrt(+0)', [r_hi(1), r_lo(1), r_hi(5), r_lo(5)], &
                    ['8000000000000000', '0000000000000000', '0000000000000000', '0000000000000000'])
        call expect_nan('ddsqrt(-1), ddsqrt(inf), ddsqrt(nan)', [r_hi(2:4), r_lo(2:4)])
#else
        call skipped('ddsqrt')
#endif
#ifdef BT_HAVE_ddexp
        call status(ddexp(y_hi, y_lo, 1.25_dp, 3*p60))
        call put('ddexp', [y_hi, y_lo])
        x_hi = 710
        call status(ddexp(y_hi, y_lo, x_hi, 0.0_dp))
        call put('ddexp.overflow', [y_hi, y_lo])
        call expect('ddexp(710)', [y_hi, y_lo], ['0000000000000000', '3ff0000000000000'])
#else
        call skipped('ddexp')
#endif
        x_hi = 0.625_dp; x_lo = 3*p60
#ifdef BT_HAVE_ddsin
        call status(ddsin(y_hi, y_lo, x_hi, x_lo))
        call put('ddsin', [y_hi, y_lo])
#else
        call skipped('ddsin')
#endif
#ifdef BT_HAVE_ddcos
        call status(ddcos(y_hi, y_lo, x_hi, x_lo))
        call put('ddcos', [y_hi, y_lo])
#else
        call skipped('ddcos')
#endif
#ifdef BT_HAVE_ddtan
        call status(ddtan(y_hi, y_lo, x_hi, x_lo))
        call put('ddtan', [y_hi, y_lo])
#else
        call skipped('ddtan')
#endif
    end subroutine run_binofun

    ! --- binolin ------------------------------------------------------

    subroutine run_binolin()
        real(dp) :: v_hi(6), v_lo(6), w_hi(5), w_lo(5), r(2)
        real(dp) :: a_hi(nm, nm), a_lo(nm, nm), b_hi(nm), b_lo(nm), x_hi(nm), x_lo(nm)
        real(dp) :: l_hi(nm, nm), l_lo(nm, nm), u_hi(nm, nm), u_lo(nm, nm)
#ifdef BT_HAVE_ddsum
        call ddvec(6, 0.5_dp, v_hi, v_lo)
        call status(ddsum(r, v_hi, v_lo, 2_c_int32_t, 3_c_int32_t))
        call put('ddsum', r)
        r = -1
        call status(ddsum(r, v_hi, v_lo, 0_c_int32_t, 3_c_int32_t))
        call put('ddsum.empty', r)
        call expect('ddsum of nothing', r, ['0000000000000000', '0000000000000000'])
#else
        call skipped('ddsum')
#endif
#ifdef BT_HAVE_ddip
        call ddvec(5, 0.5_dp, v_hi, v_lo)
        call ddvec(5, -1.5_dp, w_hi, w_lo)
        call status(ddip(r, v_hi, v_lo, w_hi, w_lo, 5_c_int32_t))
        call put('ddip', r)
#else
        call skipped('ddip')
#endif
#ifdef BT_HAVE_ddnorm_two
        call ddvec(5, -1.625_dp, w_hi, w_lo)
        call status(ddnorm_two(r, w_hi, w_lo, 5_c_int32_t))
        call put('ddnorm_two', r)
#else
        call skipped('ddnorm_two')
#endif
#ifdef BT_HAVE_ddgauss
        call ddmat(a_hi, a_lo)
        call ddvec(nm, 1.0_dp, b_hi, b_lo)
        x_hi = 0; x_lo = 0
        call status(ddgauss(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo, int(nm, c_int32_t)))
        call put('ddgauss', [x_hi, x_lo, flat(a_hi), flat(a_lo), b_hi, b_lo])
        call ddmat(a_hi, a_lo)
        call ddvec(nm, 1.0_dp, b_hi, b_lo)
        call solves('ddgauss', a_hi, reshape(x_hi, [nm, 1]), reshape(b_hi, [nm, 1]))
#else
        call skipped('ddgauss')
#endif
#ifdef BT_HAVE_ddlu
        call ddmat(a_hi, a_lo)
        l_hi = 0; l_lo = 0; u_hi = 0; u_lo = 0
        call status(ddlu(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo, int(nm, c_int32_t)))
        call put('ddlu', [flat(l_hi), flat(l_lo), flat(u_hi), &
                          flat(u_lo), flat(a_hi), flat(a_lo)])
#else
        call skipped('ddlu')
#endif
#ifdef BT_HAVE_ddinv
        call ddmat(a_hi, a_lo)
        l_hi = 0; l_lo = 0; x_hi = 0; x_lo = 0
        call status(ddinv(l_hi, l_lo, a_hi, a_lo, x_hi, x_lo, int(nm, c_int32_t)))
        call put('ddinv', [flat(l_hi), flat(l_lo), flat(a_hi), &
                           flat(a_lo), x_hi, x_lo])
        call ddmat(a_hi, a_lo)
        call solves('ddinv', a_hi, l_hi, identity())
#else
        call skipped('ddinv')
#endif
    end subroutine run_binolin

    ! --- tetrafun -----------------------------------------------------

    subroutine run_tetrafun()
        real(dp) :: a0(4), a1(4), a2(4), a3(4), c0(4), c1(4), c2(4), c3(4)
        real(dp) :: x0, x1, x2, x3, y0, y1, y2, y3, e(4)
        character(14), parameter :: pow_names(4) = &
            [character(14) :: 'qdpow', 'qdpow.negative', 'qdpow.zero', 'qdpow.nan']
        integer :: t, k
        y0 = 0; y1 = 0; y2 = 0; y3 = 0
#ifdef BT_HAVE_qdsqrt
        call qdvec(4, 0.5_dp, a0, a1, a2, a3)
        call status(qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, 2_c_int32_t, 2_c_int32_t))
        call put('qdsqrt', [c0, c1, c2, c3])
#else
        call skipped('qdsqrt')
#endif
#ifdef BT_HAVE_qdexp
        call status(qdexp(y0, y1, y2, y3, 1.25_dp, 3*p60, 5*p120, 7*p180))
        call put('qdexp', [y0, y1, y2, y3])
        x0 = 710; x1 = 0; x2 = 0; x3 = 0
        call status(qdexp(y0, y1, y2, y3, x0, x1, x2, x3))
        call put('qdexp.overflow', [y0, y1, y2, y3])
        call expect('qdexp(710)', [y0, y1, y2, y3], &
                    ['0000000000000000', '3ff0000000000000', '4000000000000000', '4008000000000000'])
#else
        call skipped('qdexp')
#endif
#ifdef BT_HAVE_qdpow
        e = [5.0_dp, -3.5_dp, 0.0_dp, from_bits(int(z'7FF8000000000000', int64))]
        do t = 1, 4
            call qdvec(3, 0.5_dp, a0, a1, a2, a3)
            call status(qdpow(c0, c1, c2, c3, a0, a1, a2, a3, e(t), 3_c_int32_t, 1_c_int32_t))
            call put(trim(pow_names(t)), [c0(1:3), c1(1:3), c2(1:3), c3(1:3)])
            if (t == 3) call expect('qdpow(x, 0)', [c0(1:3), c1(1:3), c2(1:3), c3(1:3)], &
                                    [character(16) :: ('3ff0000000000000', k=1, 3), &
                                     ('0000000000000000', k=1, 9)])
            if (t == 4) call expect_nan('qdpow(x, NaN)', [c0(1:3), c1(1:3), c2(1:3), c3(1:3)])
        end do
#else
        call skipped('qdpow')
#endif
        x0 = 0.625_dp; x1 = 3*p60; x2 = 5*p120; x3 = 7*p180
#ifdef BT_HAVE_qdsin
        call status(qdsin(y0, y1, y2, y3, x0, x1, x2, x3))
        call put('qdsin', [y0, y1, y2, y3])
#else
        call skipped('qdsin')
#endif
#ifdef BT_HAVE_qdcos
        call status(qdcos(y0, y1, y2, y3, x0, x1, x2, x3))
        call put('qdcos', [y0, y1, y2, y3])
#else
        call skipped('qdcos')
#endif
#ifdef BT_HAVE_qdtan
        call status(qdtan(y0, y1, y2, y3, x0, x1, x2, x3))
        call put('qdtan', [y0, y1, y2, y3])
#else
        call skipped('qdtan')
#endif
    end subroutine run_tetrafun

    ! --- tetralin -----------------------------------------------------

    subroutine run_tetralin()
        real(dp) :: v0(6), v1(6), v2(6), v3(6), w0(5), w1(5), w2(5), w3(5), r(4)
        real(dp), dimension(nm, nm) :: a0, a1, a2, a3, l0, l1, l2, l3, u0, u1, u2, u3
        real(dp), dimension(nm) :: b0, b1, b2, b3, x0, x1, x2, x3
        integer :: t
#ifdef BT_HAVE_qdsum
        call qdvec(6, 0.5_dp, v0, v1, v2, v3)
        call status(qdsum(r, v0, v1, v2, v3, 3_c_int32_t, 2_c_int32_t))
        call put('qdsum', r)
        r = -1
        call status(qdsum(r, v0, v1, v2, v3, 3_c_int32_t, 0_c_int32_t))
        call put('qdsum.empty', r)
        call expect('qdsum of nothing', r, [character(16) :: ('0000000000000000', t=1, 4)])
#else
        call skipped('qdsum')
#endif
#ifdef BT_HAVE_qdip
        call qdvec(5, 0.5_dp, v0, v1, v2, v3)
        call qdvec(5, -1.5_dp, w0, w1, w2, w3)
        call status(qdip(r, v0, v1, v2, v3, w0, w1, w2, w3, 5_c_int32_t))
        call put('qdip', r)
#else
        call skipped('qdip')
#endif
#ifdef BT_HAVE_qdnorm_two
        call qdvec(5, -1.625_dp, w0, w1, w2, w3)
        call status(qdnorm_two(r, w0, w1, w2, w3, 5_c_int32_t))
        call put('qdnorm_two', r)
#else
        call skipped('qdnorm_two')
#endif
#ifdef BT_HAVE_qdgauss
        call qdmat(a0, a1, a2, a3)
        call qdvec(nm, 1.0_dp, b0, b1, b2, b3)
        x0 = 0; x1 = 0; x2 = 0; x3 = 0
        call status(qdgauss(x0, x1, x2, x3, a0, a1, a2, a3, b0, b1, b2, b3, int(nm, c_int32_t)))
        call put('qdgauss', [x0, x1, x2, x3, flat(a0), flat(a1), flat(a2), flat(a3), b0, b1, b2, b3])
        call qdmat(a0, a1, a2, a3)
        call qdvec(nm, 1.0_dp, b0, b1, b2, b3)
        call solves('qdgauss', a0, reshape(x0, [nm, 1]), reshape(b0, [nm, 1]))
#else
        call skipped('qdgauss')
#endif
#ifdef BT_HAVE_qdlu
        call qdmat(a0, a1, a2, a3)
        l0 = 0; l1 = 0; l2 = 0; l3 = 0; u0 = 0; u1 = 0; u2 = 0; u3 = 0
        call status(qdlu(l0, l1, l2, l3, u0, u1, u2, u3, a0, a1, a2, a3, int(nm, c_int32_t)))
        call put('qdlu', [flat(l0), flat(l1), flat(l2), flat(l3), flat(u0), flat(u1), flat(u2), &
                          flat(u3), flat(a0), flat(a1), flat(a2), flat(a3)])
#else
        call skipped('qdlu')
#endif
#ifdef BT_HAVE_qdinv
        call qdmat(a0, a1, a2, a3)
        l0 = 0; l1 = 0; l2 = 0; l3 = 0; x0 = 0; x1 = 0; x2 = 0; x3 = 0
        call status(qdinv(l0, l1, l2, l3, a0, a1, a2, a3, x0, x1, x2, x3, int(nm, c_int32_t)))
        call put('qdinv', [flat(l0), flat(l1), flat(l2), flat(l3), flat(a0), flat(a1), flat(a2), &
                           flat(a3), x0, x1, x2, x3])
        call qdmat(a0, a1, a2, a3)
        call solves('qdinv', a0, l0, identity())
#else
        call skipped('qdinv')
#endif
    end subroutine run_tetralin

end program fortran_host
