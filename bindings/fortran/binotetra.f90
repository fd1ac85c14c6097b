! binotetra: Fortran interfaces to the five binotetra libraries.
!
! Every export is a C function whose parameters are all addresses, which is
! exactly how Fortran passes arguments without the VALUE attribute: each
! interface below is the C prototype of include/<library>.h written with
! ISO_C_BINDING.  Link the program with the libraries it uses:
!
!   gfortran -c binotetra.f90
!   gfortran prog.f90 binotetra.o -lbinofun -lbinolin -ltetrafun -ltetralin -lbitetra
!
! Conventions:
! * Component arrays: an array of double-double numbers is two arrays of
!   real(c_double), the high words and the low words; a quad-double array is
!   four, c0 (leading) to c3.  Element i of the number array is element i of
!   every component array.  Outputs come first in every argument list.
! * Sizes are integer(c_int32_t) variables (or constants); the libraries read
!   them and never write them.  The element-wise functions process m*n
!   elements, so a matrix may be passed with its two extents.
! * Matrices are column-major, as Fortran stores them: a(i,j) of an n-by-n
!   real(c_double) array is element (i-1) + (j-1)*n of the C interface.
! * The scalar functions (ddexp, ddsin, ..., qdtan) take one number as
!   scalar arguments.  The reductions (ddsum, ..., qdnorm_two) write their
!   one result to result(1:2) (double-double) or result(1:4) (quad-double).
! * Every function returns 0.  Failures show as IEEE infinities and NaNs or
!   as the fixed answers documented in docs/api.md.
! * Fortran forbids passing the same variable to an intent(in) and an
!   intent(out) argument; use separate arrays (the libraries themselves allow
!   the element-wise and scalar functions to run in place).
module binotetra
    use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int32_t
    implicit none
    private
    public :: ddsqrt, ddexp, ddsin, ddcos, ddtan
    public :: ddsum, ddip, ddnorm_two, ddgauss, ddlu, ddinv
    public :: qdsqrt, qdexp, qdpow, qdsin, qdcos, qdtan
    public :: qdsum, qdip, qdnorm_two, qdgauss, qdlu, qdinv
    public :: ddadd, ddsub, ddmul, dddiv, qdadd, qdsub, qdmul, qddiv
    public :: ddexpv, ddsinv, ddcosv, ddtanv, ddlog, qdexpv, qdsinv, qdcosv, qdtanv, qdlog
    public :: ddtostr, qdtostr, ddfromstr, qdfromstr

    interface
        ! ---------------------------------------------------------------
        ! binofun: double-double elementary functions
        ! ---------------------------------------------------------------

        ! (r_hi(i), r_lo(i)) = sqrt((a_hi(i), a_lo(i))), i = 1 .. m*n.
        function ddsqrt(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddsqrt")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsqrt

        ! (r_hi, r_lo) = exp((a_hi, a_lo)); overflow gives (0.0, 1.0).
        function ddexp(r_hi, r_lo, a_hi, a_lo) result(status) bind(c, name="ddexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi, r_lo
            real(c_double), intent(in) :: a_hi, a_lo
            integer(c_int32_t) :: status
        end function ddexp

        ! Sine, cosine and tangent of (a_hi, a_lo).
        function ddsin(r_hi, r_lo, a_hi, a_lo) result(status) bind(c, name="ddsin")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi, r_lo
            real(c_double), intent(in) :: a_hi, a_lo
            integer(c_int32_t) :: status
        end function ddsin

        function ddcos(r_hi, r_lo, a_hi, a_lo) result(status) bind(c, name="ddcos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi, r_lo
            real(c_double), intent(in) :: a_hi, a_lo
            integer(c_int32_t) :: status
        end function ddcos

        function ddtan(r_hi, r_lo, a_hi, a_lo) result(status) bind(c, name="ddtan")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi, r_lo
            real(c_double), intent(in) :: a_hi, a_lo
            integer(c_int32_t) :: status
        end function ddtan

        ! ---------------------------------------------------------------
        ! binolin: double-double vector and matrix routines
        ! ---------------------------------------------------------------

        ! result(1:2) = sum of the m*n elements (a_hi(i), a_lo(i)).
        function ddsum(result, a_hi, a_lo, m, n) result(status) bind(c, name="ddsum")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(2)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsum

        ! result(1:2) = sum of x(i)*y(i), i = 1 .. n.
        function ddip(result, x_hi, x_lo, y_hi, y_lo, n) result(status) bind(c, name="ddip")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(2)
            real(c_double), intent(in) :: x_hi(*), x_lo(*), y_hi(*), y_lo(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function ddip

        ! result(1:2) = sqrt(sum of x(i)**2), i = 1 .. n, without scaling.
        function ddnorm_two(result, x_hi, x_lo, n) result(status) bind(c, name="ddnorm_two")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(2)
            real(c_double), intent(in) :: x_hi(*), x_lo(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function ddnorm_two

        ! Solve a x = b (a: n-by-n) by elimination with partial pivoting;
        ! a and b are overwritten by the reduced system.
        function ddgauss(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo, n) result(status) &
            bind(c, name="ddgauss")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: x_hi(*), x_lo(*)
            real(c_double), intent(inout) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function ddgauss

        ! a = l u without pivoting (l unit lower, u upper, both n-by-n);
        ! a is reduced in place.
        function ddlu(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo, n) result(status) bind(c, name="ddlu")
            import :: c_double, c_int32_t
            real(c_double), intent(inout) :: l_hi(*), l_lo(*), u_hi(*), u_lo(*)
            real(c_double), intent(inout) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function ddlu

        ! ainv = inverse of a (n-by-n) by LU without pivoting; a is
        ! overwritten by its factors, y(1:n) is work space.
        function ddinv(ainv_hi, ainv_lo, a_hi, a_lo, y_hi, y_lo, n) result(status) &
            bind(c, name="ddinv")
            import :: c_double, c_int32_t
            real(c_double), intent(inout) :: ainv_hi(*), ainv_lo(*)
            real(c_double), intent(inout) :: a_hi(*), a_lo(*), y_hi(*), y_lo(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function ddinv

        ! ---------------------------------------------------------------
        ! tetrafun: quad-double elementary functions
        ! ---------------------------------------------------------------

        ! (c0(i), .., c3(i)) = sqrt((a0(i), .., a3(i))), i = 1 .. m*n.
        function qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdsqrt")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsqrt

        ! exp of one quad-double; overflow gives (0, 1, 2, 3).
        function qdexp(c0, c1, c2, c3, a0, a1, a2, a3) result(status) bind(c, name="qdexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0, c1, c2, c3
            real(c_double), intent(in) :: a0, a1, a2, a3
            integer(c_int32_t) :: status
        end function qdexp

        ! a(i)**int(e) for i = 1 .. m*n (e truncated toward zero).
        function qdpow(c0, c1, c2, c3, a0, a1, a2, a3, e, m, n) result(status) &
            bind(c, name="qdpow")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            real(c_double), intent(in) :: e
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdpow

        ! Sine, cosine and tangent of one quad-double.
        function qdsin(c0, c1, c2, c3, a0, a1, a2, a3) result(status) bind(c, name="qdsin")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0, c1, c2, c3
            real(c_double), intent(in) :: a0, a1, a2, a3
            integer(c_int32_t) :: status
        end function qdsin

        function qdcos(c0, c1, c2, c3, a0, a1, a2, a3) result(status) bind(c, name="qdcos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0, c1, c2, c3
            real(c_double), intent(in) :: a0, a1, a2, a3
            integer(c_int32_t) :: status
        end function qdcos

        function qdtan(c0, c1, c2, c3, a0, a1, a2, a3) result(status) bind(c, name="qdtan")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0, c1, c2, c3
            real(c_double), intent(in) :: a0, a1, a2, a3
            integer(c_int32_t) :: status
        end function qdtan

        ! ---------------------------------------------------------------
        ! tetralin: quad-double vector and matrix routines
        ! ---------------------------------------------------------------

        ! result(1:4) = sum of the m*n elements.
        function qdsum(result, a_c0, a_c1, a_c2, a_c3, m, n) result(status) bind(c, name="qdsum")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(4)
            real(c_double), intent(in) :: a_c0(*), a_c1(*), a_c2(*), a_c3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsum

        ! result(1:4) = sum of x(i)*y(i), i = 1 .. n.
        function qdip(result, x_c0, x_c1, x_c2, x_c3, y_c0, y_c1, y_c2, y_c3, n) &
            result(status) bind(c, name="qdip")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(4)
            real(c_double), intent(in) :: x_c0(*), x_c1(*), x_c2(*), x_c3(*)
            real(c_double), intent(in) :: y_c0(*), y_c1(*), y_c2(*), y_c3(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function qdip

        ! result(1:4) = sqrt(sum of x(i)**2), i = 1 .. n, without scaling.
        function qdnorm_two(result, x_c0, x_c1, x_c2, x_c3, n) result(status) &
            bind(c, name="qdnorm_two")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: result(4)
            real(c_double), intent(in) :: x_c0(*), x_c1(*), x_c2(*), x_c3(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function qdnorm_two

        ! Solve a x = b by elimination with partial pivoting; a and b are
        ! overwritten by the reduced system.
        function qdgauss(x_c0, x_c1, x_c2, x_c3, a_c0, a_c1, a_c2, a_c3, &
                         b_c0, b_c1, b_c2, b_c3, n) result(status) bind(c, name="qdgauss")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: x_c0(*), x_c1(*), x_c2(*), x_c3(*)
            real(c_double), intent(inout) :: a_c0(*), a_c1(*), a_c2(*), a_c3(*)
            real(c_double), intent(inout) :: b_c0(*), b_c1(*), b_c2(*), b_c3(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function qdgauss

        ! a = l u without pivoting; a is reduced in place.
        function qdlu(l_c0, l_c1, l_c2, l_c3, u_c0, u_c1, u_c2, u_c3, &
                      a_c0, a_c1, a_c2, a_c3, n) result(status) bind(c, name="qdlu")
            import :: c_double, c_int32_t
            real(c_double), intent(inout) :: l_c0(*), l_c1(*), l_c2(*), l_c3(*)
            real(c_double), intent(inout) :: u_c0(*), u_c1(*), u_c2(*), u_c3(*)
            real(c_double), intent(inout) :: a_c0(*), a_c1(*), a_c2(*), a_c3(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function qdlu

        ! ainv = inverse of a by LU without pivoting; a is overwritten by its
        ! factors, y(1:n) is work space.
        function qdinv(ainv_c0, ainv_c1, ainv_c2, ainv_c3, a_c0, a_c1, a_c2, a_c3, &
                       y_c0, y_c1, y_c2, y_c3, n) result(status) bind(c, name="qdinv")
            import :: c_double, c_int32_t
            real(c_double), intent(inout) :: ainv_c0(*), ainv_c1(*), ainv_c2(*), ainv_c3(*)
            real(c_double), intent(inout) :: a_c0(*), a_c1(*), a_c2(*), a_c3(*)
            real(c_double), intent(inout) :: y_c0(*), y_c1(*), y_c2(*), y_c3(*)
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t) :: status
        end function qdinv

        ! ---------------------------------------------------------------
        ! bitetra: arithmetic, array forms of the functions, logarithm
        ! ---------------------------------------------------------------

        ! (r_hi(i), r_lo(i)) = a + b, element by element, i = 1 .. m*n.
        function ddadd(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddadd")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddadd

        ! (r_hi(i), r_lo(i)) = a - b (its own sequence, not a + (-b)), element by element, i = 1 .. m*n.
        function ddsub(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddsub")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsub

        ! (r_hi(i), r_lo(i)) = a * b, element by element, i = 1 .. m*n.
        function ddmul(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddmul")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddmul

        ! (r_hi(i), r_lo(i)) = a / b, element by element, i = 1 .. m*n.
        function dddiv(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="dddiv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function dddiv

        ! (c0(i), .., c3(i)) = a + b, element by element, i = 1 .. m*n.
        function qdadd(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdadd")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdadd

        ! (c0(i), .., c3(i)) = a - b (its own sequence), element by element, i = 1 .. m*n.
        function qdsub(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdsub")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsub

        ! (c0(i), .., c3(i)) = a * b, element by element, i = 1 .. m*n.
        function qdmul(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdmul")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdmul

        ! (c0(i), .., c3(i)) = a / b, element by element, i = 1 .. m*n.
        function qddiv(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qddiv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qddiv

        ! ddexp of every element, i = 1 .. m*n, failure answers included.
        function ddexpv(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddexpv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddexpv

        ! ddsin of every element, i = 1 .. m*n, failure answers included.
        function ddsinv(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddsinv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsinv

        ! ddcos of every element, i = 1 .. m*n, failure answers included.
        function ddcosv(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddcosv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddcosv

        ! ddtan of every element, i = 1 .. m*n, failure answers included.
        function ddtanv(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddtanv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddtanv

        ! Natural logarithm of every element, i = 1 .. m*n.
        function ddlog(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddlog")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddlog

        ! qdexp of every element, i = 1 .. m*n, failure answers included.
        function qdexpv(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdexpv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdexpv

        ! qdsin of every element, i = 1 .. m*n, failure answers included.
        function qdsinv(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdsinv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsinv

        ! qdcos of every element, i = 1 .. m*n, failure answers included.
        function qdcosv(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdcosv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdcosv

        ! qdtan of every element, i = 1 .. m*n, failure answers included.
        function qdtanv(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdtanv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdtanv

        ! Natural logarithm of every element, i = 1 .. m*n.
        function qdlog(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlog")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlog

        ! The exact value of (a_hi, a_lo) as NUL-terminated text in
        ! text(1:size): digits significant digits correctly rounded (1 ..
        ! 1100), or with digits = 0 the shortest text that ddfromstr reads
        ! back to the same words.  status = 0 when the text and its NUL fit,
        ! otherwise the size they need (text(1) is then NUL when size >= 1);
        ! -1 for a digit count outside 0 .. 1100.  Nothing past text(size)
        ! is written.
        function ddtostr(text, status, size, a_hi, a_lo, digits) result(rc) &
            bind(c, name="ddtostr")
            import :: c_char, c_double, c_int32_t
            character(kind=c_char), intent(inout) :: text(*)
            integer(c_int32_t), intent(out) :: status
            integer(c_int32_t), intent(in) :: size
            real(c_double), intent(in) :: a_hi, a_lo
            integer(c_int32_t), intent(in) :: digits
            integer(c_int32_t) :: rc
        end function ddtostr

        ! The same for the quad-double (a0, a1, a2, a3).
        function qdtostr(text, status, size, a0, a1, a2, a3, digits) result(rc) &
            bind(c, name="qdtostr")
            import :: c_char, c_double, c_int32_t
            character(kind=c_char), intent(inout) :: text(*)
            integer(c_int32_t), intent(out) :: status
            integer(c_int32_t), intent(in) :: size
            real(c_double), intent(in) :: a0, a1, a2, a3
            integer(c_int32_t), intent(in) :: digits
            integer(c_int32_t) :: rc
        end function qdtostr

        ! (r_hi, r_lo) from the NUL-terminated decimal or hexadecimal text
        ! (pass trim(s)//c_null_char); status 0, or 1 for text that is not a
        ! number (the words are then NaN).
        function ddfromstr(r_hi, r_lo, status, text) result(rc) bind(c, name="ddfromstr")
            import :: c_char, c_double, c_int32_t
            real(c_double), intent(out) :: r_hi, r_lo
            integer(c_int32_t), intent(out) :: status
            character(kind=c_char), intent(in) :: text(*)
            integer(c_int32_t) :: rc
        end function ddfromstr

        ! The same for a quad-double (c0, c1, c2, c3).
        function qdfromstr(c0, c1, c2, c3, status, text) result(rc) bind(c, name="qdfromstr")
            import :: c_char, c_double, c_int32_t
            real(c_double), intent(out) :: c0, c1, c2, c3
            integer(c_int32_t), intent(out) :: status
            character(kind=c_char), intent(in) :: text(*)
            integer(c_int32_t) :: rc
        end function qdfromstr
    end interface
end module binotetra
