! binotetra: Fortran interfaces to the five binotetra libraries, and the
! double-double and quad-double types dd and qd built on them.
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
! * Texts (ddtostr ... qdfromstr) are character(kind=c_char) arrays ending in
!   c_null_char; a character string may be passed for them.
!
! Below the interfaces, the types dd and qd make the numbers native: the
! operators, comparisons, elementary functions and decimal text on them call
! the same exports.
module binotetra
    use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int32_t, c_int64_t, c_null_char
    use, intrinsic :: iso_fortran_env, only: int64
    implicit none
    private
    public :: ddsqrt, ddexp, ddsin, ddcos, ddtan
    public :: ddsum, ddip, ddnorm_two, ddgauss, ddlu, ddinv
    public :: qdsqrt, qdexp, qdpow, qdsin, qdcos, qdtan
    public :: qdsum, qdip, qdnorm_two, qdgauss, qdlu, qdinv
    public :: ddadd, ddsub, ddmul, dddiv, qdadd, qdsub, qdmul, qddiv
    public :: ddsqrtv, qdsqrtv, ddexpv, ddsinv, ddcosv, ddtanv, ddlog, qdexpv, qdsinv, qdcosv, qdtanv, qdlog
    public :: ddlog1p, ddlog2, ddlog10, ddasinh, ddacosh, ddatanh
    public :: qdlog1p, qdlog2, qdlog10, qdasinh, qdacosh, qdatanh
    public :: ddcbrt, qdcbrt, ddhypot, qdhypot, ddpower, qdpower
    public :: ddexpm1, ddexp2, ddsinh, ddcosh, ddtanh, qdexpm1, qdexp2, qdsinh, qdcosh, qdtanh
    public :: qdtodd, ddtoqd, ddcmp, qdcmp
    public :: ddfloor, ddceil, ddtrunc, ddround, ddrint, ddcopysign, ddfmod, ddremainder
    public :: qdfloor, qdceil, qdtrunc, qdround, qdrint, qdcopysign, qdfmod, qdremainder
    public :: ddatan, ddasin, ddacos, ddatan2, ddsincos, qdatan, qdasin, qdacos, qdatan2, qdsincos
    public :: dderf, dderfc, ddtgamma, ddlgamma, qderf, qderfc, qdtgamma, qdlgamma
    public :: ddldexp, ddfrexp, qdldexp, qdfrexp
    public :: ddtostr, qdtostr, ddfromstr, qdfromstr
    public :: bitetralin_set_threads, bitetralin_get_threads
    public :: dddot, qddot, ddsumv, qdsumv
    public :: ddgemm, qdgemm
    public :: ddasum, ddnrm2, ddaxpy, ddscal, ddgemv, ddsyrk, ddtrsm
    public :: qdasum, qdnrm2, qdaxpy, qdscal, qdgemv, qdsyrk, qdtrsm
    public :: dddot_d, ddgemv_d
    public :: ddgetrf, ddgetrs, ddgesv, ddgetri, ddpotrf, ddpotrs, ddposv, ddlange, ddgecon, ddpocon, ddgesv_refine
    public :: qdgetrf, qdgetrs, qdgesv, qdgetri, qdpotrf, qdpotrs, qdposv, qdlange, qdgecon, qdpocon
    public :: operator(+), operator(-), operator(*), operator(/)
    public :: operator(==), operator(/=), operator(<), operator(<=), operator(>), operator(>=)
    public :: sqrt, exp, sin, cos, tan, log, abs, to_string, dd_from_string, qd_from_string
    public :: atan, asin, acos, sinh, cosh, tanh, asinh, acosh, atanh, expm1, exp2, log1p
    public :: log2, log10, cbrt, aint, anint, atan2, hypot, mod, sign, floor, ceiling
    public :: erf, erfc, gamma, log_gamma
    public :: operator(**), dd_pi, dd_e, dd_ln2, qd_pi, qd_e, qd_ln2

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

        ! The IEEE-grade square root of every element, i = 1 .. m*n.
        function ddsqrtv(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddsqrtv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsqrtv

        ! The IEEE-grade square root of every quad-double element, i = 1 .. m*n.
        function qdsqrtv(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdsqrtv")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsqrtv

        ! The IEEE-grade cube root of every element, i = 1 .. m*n.
        function ddcbrt(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddcbrt")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddcbrt

        function qdcbrt(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdcbrt")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdcbrt

        ! sqrt(a(i)**2 + b(i)**2) of every pair, without overflow or
        ! underflow of the squares, i = 1 .. m*n.
        function ddhypot(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddhypot")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddhypot

        function qdhypot(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdhypot")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdhypot

        ! x(i)**y(i) of every pair, y real, i = 1 .. m*n.
        function ddpower(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddpower")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddpower

        function qdpower(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdpower")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdpower

        ! The nearest double-double of every quad-double element's exact value.
        function qdtodd(r_hi, r_lo, a0, a1, a2, a3, m, n) result(status) bind(c, name="qdtodd")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdtodd

        ! Every double-double element as a quad-double, exactly.
        function ddtoqd(c0, c1, c2, c3, a_hi, a_lo, m, n) result(status) bind(c, name="ddtoqd")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddtoqd

        ! r(i) = -1, 0, 1 as element i of a is below, equal to or above that
        ! of b (exactly), 2 when either is NaN.
        function ddcmp(r, a_hi, a_lo, b_hi, b_lo, m, n) result(status) bind(c, name="ddcmp")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(out) :: r(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddcmp

        ! The same for quad-doubles.
        function qdcmp(r, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdcmp")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(out) :: r(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdcmp

        ! The largest integer <= x of every element, exactly.
        function ddfloor(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddfloor")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddfloor

        ! The smallest integer >= x of every element, exactly.
        function ddceil(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddceil")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddceil

        ! The integer toward zero of every element, exactly.
        function ddtrunc(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddtrunc")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddtrunc

        ! The nearest integer, halves away from zero of every element, exactly.
        function ddround(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddround")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddround

        ! The nearest integer, halves to even of every element, exactly.
        function ddrint(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddrint")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddrint

        ! |a| with the sign of b's leading word, for every pair of elements.
        function ddcopysign(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddcopysign")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddcopysign

        ! The largest integer <= x of every quad-double element, exactly.
        function qdfloor(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdfloor")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdfloor

        ! The smallest integer >= x of every quad-double element, exactly.
        function qdceil(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdceil")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdceil

        ! The integer toward zero of every quad-double element, exactly.
        function qdtrunc(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdtrunc")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdtrunc

        ! The nearest integer, halves away from zero of every quad-double element, exactly.
        function qdround(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdround")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdround

        ! The nearest integer, halves to even of every quad-double element, exactly.
        function qdrint(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdrint")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdrint

        ! |a| with the sign of b's leading word, for every pair of quad-doubles.
        function qdcopysign(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdcopysign")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdcopysign

        ! a - trunc(a/b) b (C fmod) of every pair of elements, exactly.
        function ddfmod(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddfmod")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddfmod

        ! The same for quad-doubles.
        function qdfmod(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdfmod")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdfmod

        ! a - n b, n nearest a/b, halves to even (C remainder) of every pair of elements, exactly.
        function ddremainder(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddremainder")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddremainder

        ! The same for quad-doubles.
        function qdremainder(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdremainder")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdremainder

        ! a * 2**e(i) of every element, e an integer(c_int32_t) array: exact where the
        ! format holds the product with normal words, the nearest multiple of 2**-1074 below.
        function ddldexp(r_hi, r_lo, a_hi, a_lo, e, m, n) result(status) bind(c, name="ddldexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: e(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddldexp

        ! The fraction (r_hi(i), r_lo(i)), |r| in [1/2, 1), and the exponent e(i) of every
        ! element: a = r * 2**e.
        function ddfrexp(r_hi, r_lo, e, a_hi, a_lo, m, n) result(status) bind(c, name="ddfrexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            integer(c_int32_t), intent(out) :: e(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddfrexp

        ! The same for quad-doubles.
        function qdldexp(c0, c1, c2, c3, a0, a1, a2, a3, e, m, n) result(status) &
            bind(c, name="qdldexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: e(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdldexp

        ! The same for quad-doubles.
        function qdfrexp(c0, c1, c2, c3, e, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdfrexp")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            integer(c_int32_t), intent(out) :: e(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdfrexp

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

        ! IEEE-grade e^x - 1 of every element, i = 1 .. m*n.
        function ddexpm1(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddexpm1")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddexpm1

        ! IEEE-grade 2^x of every element, i = 1 .. m*n.
        function ddexp2(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddexp2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddexp2

        ! IEEE-grade sinh x of every element, i = 1 .. m*n.
        function ddsinh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddsinh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsinh

        ! IEEE-grade cosh x of every element, i = 1 .. m*n.
        function ddcosh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddcosh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddcosh

        ! IEEE-grade tanh x of every element, i = 1 .. m*n.
        function ddtanh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddtanh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddtanh

        ! IEEE-grade e^x - 1 of every element, i = 1 .. m*n.
        function qdexpm1(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdexpm1")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdexpm1

        ! IEEE-grade 2^x of every element, i = 1 .. m*n.
        function qdexp2(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdexp2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdexp2

        ! IEEE-grade sinh x of every element, i = 1 .. m*n.
        function qdsinh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdsinh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsinh

        ! IEEE-grade cosh x of every element, i = 1 .. m*n.
        function qdcosh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdcosh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdcosh

        ! IEEE-grade tanh x of every element, i = 1 .. m*n.
        function qdtanh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdtanh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdtanh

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

        ! Arctangent of every element, i = 1 .. m*n, in [-pi/2, pi/2].
        function ddatan(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddatan")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddatan

        ! Arcsine of every element, i = 1 .. m*n (NaN where |a| > 1).
        function ddasin(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddasin")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddasin

        ! Arccosine of every element, i = 1 .. m*n, in [0, pi] (NaN where |a| > 1).
        function ddacos(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddacos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddacos

        ! atan2(y, x) of every pair, i = 1 .. m*n: y in a, x in b, in [-pi, pi].
        function ddatan2(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, m, n) result(status) &
            bind(c, name="ddatan2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddatan2

        ! sin and cos of every element from one reduction, the bits of
        ! ddsinv (s) and ddcosv (c).
        function ddsincos(s_hi, s_lo, c_hi, c_lo, a_hi, a_lo, m, n) result(status) &
            bind(c, name="ddsincos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: s_hi(*), s_lo(*), c_hi(*), c_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddsincos

        ! Arctangent of every element, i = 1 .. m*n, in [-pi/2, pi/2].
        function qdatan(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdatan")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdatan

        ! Arcsine of every element, i = 1 .. m*n (NaN where |a| > 1).
        function qdasin(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdasin")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdasin

        ! Arccosine of every element, i = 1 .. m*n, in [0, pi] (NaN where |a| > 1).
        function qdacos(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdacos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdacos

        ! atan2(y, x) of every pair, i = 1 .. m*n: y in a, x in b, in [-pi, pi].
        function qdatan2(c0, c1, c2, c3, a0, a1, a2, a3, b0, b1, b2, b3, m, n) result(status) &
            bind(c, name="qdatan2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdatan2

        ! sin and cos of every element from one reduction, the bits of
        ! qdsinv (s) and qdcosv (c).
        function qdsincos(s0, s1, s2, s3, c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdsincos")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: s0(*), s1(*), s2(*), s3(*), c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdsincos

        ! Natural logarithm of every element, i = 1 .. m*n.
        function qdlog(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlog")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlog

        ! The logarithms beside log of every element, i = 1 .. m*n: log1p,
        ! log2, log10, asinh, acosh, atanh (bitetra.h).
        function ddlog1p(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddlog1p")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddlog1p
        function ddlog2(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddlog2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddlog2
        function ddlog10(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddlog10")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddlog10
        function ddasinh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddasinh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddasinh
        function ddacosh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddacosh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddacosh
        function ddatanh(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddatanh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddatanh
        function qdlog1p(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlog1p")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlog1p
        function qdlog2(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlog2")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlog2
        function qdlog10(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlog10")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlog10
        function qdasinh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdasinh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdasinh
        function qdacosh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdacosh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdacosh
        function qdatanh(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdatanh")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdatanh

        ! The error function of every element, i = 1 .. m*n.
        function dderf(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="dderf")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function dderf

        ! The complementary error function of every element, i = 1 .. m*n.
        function dderfc(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="dderfc")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function dderfc

        ! The gamma function of every element, i = 1 .. m*n.
        function ddtgamma(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddtgamma")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddtgamma

        ! log |gamma| of every element, i = 1 .. m*n.
        function ddlgamma(r_hi, r_lo, a_hi, a_lo, m, n) result(status) bind(c, name="ddlgamma")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: r_hi(*), r_lo(*)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function ddlgamma

        ! The error function of every quad-double element, i = 1 .. m*n.
        function qderf(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qderf")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qderf

        ! The complementary error function of every quad-double element, i = 1 .. m*n.
        function qderfc(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qderfc")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qderfc

        ! The gamma function of every quad-double element, i = 1 .. m*n.
        function qdtgamma(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdtgamma")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdtgamma

        ! log |gamma| of every quad-double element, i = 1 .. m*n.
        function qdlgamma(c0, c1, c2, c3, a0, a1, a2, a3, m, n) result(status) &
            bind(c, name="qdlgamma")
            import :: c_double, c_int32_t
            real(c_double), intent(out) :: c0(*), c1(*), c2(*), c3(*)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: m, n
            integer(c_int32_t) :: status
        end function qdlgamma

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

        ! ---------------------------------------------------------------
        ! bitetralin: linear algebra (bitetralin.h); info last, 0 or -i
        ! for an illegal argument i
        ! ---------------------------------------------------------------

        ! The thread count of the routines: threads >= 1, or 0 for the
        ! default (the CPUs the process may run on).
        function bitetralin_set_threads(threads, info) result(rc) &
            bind(c, name="bitetralin_set_threads")
            import :: c_int32_t
            integer(c_int32_t), intent(in) :: threads
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function bitetralin_set_threads

        ! The thread count in force.
        function bitetralin_get_threads(threads, info) result(rc) &
            bind(c, name="bitetralin_get_threads")
            import :: c_int32_t
            integer(c_int32_t), intent(out) :: threads, info
            integer(c_int32_t) :: rc
        end function bitetralin_get_threads

        ! result(1:2) = sum of x(i)*y(i), i = 1 .. n, left to right.
        function dddot(n, x_hi, x_lo, y_hi, y_lo, result, info) result(rc) bind(c, name="dddot")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x_hi(*), x_lo(*), y_hi(*), y_lo(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function dddot

        ! The same for quad-doubles: result(1:4).
        function qddot(n, x0, x1, x2, x3, y0, y1, y2, y3, result, info) result(rc) &
            bind(c, name="qddot")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x0(*), x1(*), x2(*), x3(*), y0(*), y1(*), y2(*), y3(*)
            real(c_double), intent(out) :: result(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qddot

        ! result(1:2) = sum of x(i), i = 1 .. n, left to right.
        function ddsumv(n, x_hi, x_lo, result, info) result(rc) bind(c, name="ddsumv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x_hi(*), x_lo(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddsumv

        ! The same for quad-doubles: result(1:4).
        function qdsumv(n, x0, x1, x2, x3, result, info) result(rc) bind(c, name="qdsumv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x0(*), x1(*), x2(*), x3(*)
            real(c_double), intent(out) :: result(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdsumv

        ! C = alpha op(A) op(B) + beta C; op(X) = X for 0, X**T for 1.
        function ddgemm(transa, transb, m, n, k, alpha, a_hi, a_lo, lda, b_hi, b_lo, ldb, beta, &
                        c_hi, c_lo, ldc, info) result(rc) bind(c, name="ddgemm")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: transa, transb, m, n, k
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: b_hi(*), b_lo(*)
            integer(c_int32_t), intent(in) :: ldb
            real(c_double), intent(in) :: beta(2)
            real(c_double), intent(inout) :: c_hi(*), c_lo(*)
            integer(c_int32_t), intent(in) :: ldc
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgemm

        ! The same for quad-doubles.
        function qdgemm(transa, transb, m, n, k, alpha, a0, a1, a2, a3, lda, b0, b1, b2, b3, ldb, &
                        beta, c0, c1, c2, c3, ldc, info) result(rc) bind(c, name="qdgemm")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: transa, transb, m, n, k
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(in) :: ldb
            real(c_double), intent(in) :: beta(4)
            real(c_double), intent(inout) :: c0(*), c1(*), c2(*), c3(*)
            integer(c_int32_t), intent(in) :: ldc
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgemm

        ! ddasum: see bitetralin.h.
        function ddasum(n, x_hi, x_lo, result, info) result(rc) bind(c, name="ddasum")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x_hi(*)
            real(c_double), intent(in) :: x_lo(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddasum

        ! ddnrm2: see bitetralin.h.
        function ddnrm2(n, x_hi, x_lo, result, info) result(rc) bind(c, name="ddnrm2")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x_hi(*)
            real(c_double), intent(in) :: x_lo(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddnrm2

        ! ddaxpy: see bitetralin.h.
        function ddaxpy(n, alpha, x_hi, x_lo, y_hi, y_lo, info) result(rc) bind(c, name="ddaxpy")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: x_hi(*)
            real(c_double), intent(in) :: x_lo(*)
            real(c_double), intent(inout) :: y_hi(*)
            real(c_double), intent(inout) :: y_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddaxpy

        ! ddscal: see bitetralin.h.
        function ddscal(n, alpha, x_hi, x_lo, info) result(rc) bind(c, name="ddscal")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(inout) :: x_hi(*)
            real(c_double), intent(inout) :: x_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddscal

        ! ddgemv: see bitetralin.h.
        function ddgemv(trans, m, n, alpha, a_hi, a_lo, lda, x_hi, x_lo, beta, y_hi, y_lo, info) result(rc) &
            bind(c, name="ddgemv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: m
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a_hi(*)
            real(c_double), intent(in) :: a_lo(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: x_hi(*)
            real(c_double), intent(in) :: x_lo(*)
            real(c_double), intent(in) :: beta(2)
            real(c_double), intent(inout) :: y_hi(*)
            real(c_double), intent(inout) :: y_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgemv

        ! ddsyrk: see bitetralin.h.
        function ddsyrk(uplo, trans, n, k, alpha, a_hi, a_lo, lda, beta, c_hi, c_lo, ldc, info) result(rc) &
            bind(c, name="ddsyrk")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t), intent(in) :: k
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a_hi(*)
            real(c_double), intent(in) :: a_lo(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: beta(2)
            real(c_double), intent(inout) :: c_hi(*)
            real(c_double), intent(inout) :: c_lo(*)
            integer(c_int32_t), intent(in) :: ldc
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddsyrk

        ! ddtrsm: see bitetralin.h.
        function ddtrsm(side, uplo, trans, diag, m, n, alpha, a_hi, a_lo, lda, b_hi, b_lo, ldb, &
            info) result(rc) &
            bind(c, name="ddtrsm")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: side
            integer(c_int32_t), intent(in) :: uplo
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: diag
            integer(c_int32_t), intent(in) :: m
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a_hi(*)
            real(c_double), intent(in) :: a_lo(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(inout) :: b_hi(*)
            real(c_double), intent(inout) :: b_lo(*)
            integer(c_int32_t), intent(in) :: ldb
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddtrsm

        ! qdasum: see bitetralin.h.
        function qdasum(n, x0, x1, x2, x3, result, info) result(rc) bind(c, name="qdasum")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x0(*)
            real(c_double), intent(in) :: x1(*)
            real(c_double), intent(in) :: x2(*)
            real(c_double), intent(in) :: x3(*)
            real(c_double), intent(out) :: result(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdasum

        ! qdnrm2: see bitetralin.h.
        function qdnrm2(n, x0, x1, x2, x3, result, info) result(rc) bind(c, name="qdnrm2")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x0(*)
            real(c_double), intent(in) :: x1(*)
            real(c_double), intent(in) :: x2(*)
            real(c_double), intent(in) :: x3(*)
            real(c_double), intent(out) :: result(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdnrm2

        ! qdaxpy: see bitetralin.h.
        function qdaxpy(n, alpha, x0, x1, x2, x3, y0, y1, y2, y3, info) result(rc) &
            bind(c, name="qdaxpy")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(in) :: x0(*)
            real(c_double), intent(in) :: x1(*)
            real(c_double), intent(in) :: x2(*)
            real(c_double), intent(in) :: x3(*)
            real(c_double), intent(inout) :: y0(*)
            real(c_double), intent(inout) :: y1(*)
            real(c_double), intent(inout) :: y2(*)
            real(c_double), intent(inout) :: y3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdaxpy

        ! qdscal: see bitetralin.h.
        function qdscal(n, alpha, x0, x1, x2, x3, info) result(rc) bind(c, name="qdscal")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(inout) :: x0(*)
            real(c_double), intent(inout) :: x1(*)
            real(c_double), intent(inout) :: x2(*)
            real(c_double), intent(inout) :: x3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdscal

        ! qdgemv: see bitetralin.h.
        function qdgemv(trans, m, n, alpha, a0, a1, a2, a3, lda, x0, x1, x2, x3, beta, y0, y1, &
            y2, y3, info) result(rc) &
            bind(c, name="qdgemv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: m
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(in) :: a0(*)
            real(c_double), intent(in) :: a1(*)
            real(c_double), intent(in) :: a2(*)
            real(c_double), intent(in) :: a3(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: x0(*)
            real(c_double), intent(in) :: x1(*)
            real(c_double), intent(in) :: x2(*)
            real(c_double), intent(in) :: x3(*)
            real(c_double), intent(in) :: beta(4)
            real(c_double), intent(inout) :: y0(*)
            real(c_double), intent(inout) :: y1(*)
            real(c_double), intent(inout) :: y2(*)
            real(c_double), intent(inout) :: y3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgemv

        ! qdsyrk: see bitetralin.h.
        function qdsyrk(uplo, trans, n, k, alpha, a0, a1, a2, a3, lda, beta, c0, c1, c2, c3, &
            ldc, info) result(rc) &
            bind(c, name="qdsyrk")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: n
            integer(c_int32_t), intent(in) :: k
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(in) :: a0(*)
            real(c_double), intent(in) :: a1(*)
            real(c_double), intent(in) :: a2(*)
            real(c_double), intent(in) :: a3(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: beta(4)
            real(c_double), intent(inout) :: c0(*)
            real(c_double), intent(inout) :: c1(*)
            real(c_double), intent(inout) :: c2(*)
            real(c_double), intent(inout) :: c3(*)
            integer(c_int32_t), intent(in) :: ldc
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdsyrk

        ! qdtrsm: see bitetralin.h.
        function qdtrsm(side, uplo, trans, diag, m, n, alpha, a0, a1, a2, a3, lda, b0, b1, b2, &
            b3, ldb, info) result(rc) &
            bind(c, name="qdtrsm")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: side
            integer(c_int32_t), intent(in) :: uplo
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: diag
            integer(c_int32_t), intent(in) :: m
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(4)
            real(c_double), intent(in) :: a0(*)
            real(c_double), intent(in) :: a1(*)
            real(c_double), intent(in) :: a2(*)
            real(c_double), intent(in) :: a3(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(inout) :: b0(*)
            real(c_double), intent(inout) :: b1(*)
            real(c_double), intent(inout) :: b2(*)
            real(c_double), intent(inout) :: b3(*)
            integer(c_int32_t), intent(in) :: ldb
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdtrsm

        ! dddot_d: see bitetralin.h.
        function dddot_d(n, x, y, result, info) result(rc) bind(c, name="dddot_d")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: x(*)
            real(c_double), intent(in) :: y(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function dddot_d

        ! ddgemv_d: see bitetralin.h.
        function ddgemv_d(trans, m, n, alpha, a, lda, x, beta, y_hi, y_lo, info) result(rc) &
            bind(c, name="ddgemv_d")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: trans
            integer(c_int32_t), intent(in) :: m
            integer(c_int32_t), intent(in) :: n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(in) :: x(*)
            real(c_double), intent(in) :: beta(2)
            real(c_double), intent(inout) :: y_hi(*)
            real(c_double), intent(inout) :: y_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgemv_d

        ! bitetralin's factorisations, solves, norms and condition estimates
        ! (bitetralin.h): each routine's sequence, bounds and info codes there.

        ! LU factorisation with partial pivoting of the m x n matrix a, in place; ipiv(1:min(m,
        ! n)) the 1-based pivot rows; info > 0 the first zero pivot.
        function ddgetrf(m, n, a_hi, a_lo, lda, ipiv, info) result(rc) &
            bind(c, name="ddgetrf")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: m, n, lda
            real(c_double), intent(inout) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(out) :: ipiv(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgetrf

        ! Solve A X = B (trans = 0) or A**T X = B (trans = 1) with the factors and pivots of
        ! getrf; b (n x nrhs) overwritten by X.
        function ddgetrs(trans, n, nrhs, a_hi, a_lo, lda, ipiv, b_hi, b_lo, ldb, info) result(rc) &
            bind(c, name="ddgetrs")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: trans, n, nrhs, lda, ipiv(*), ldb
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            real(c_double), intent(inout) :: b_hi(*), b_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgetrs

        ! Solve A X = B: getrf on a, then getrs on b.
        function ddgesv(n, nrhs, a_hi, a_lo, lda, ipiv, b_hi, b_lo, ldb, info) result(rc) &
            bind(c, name="ddgesv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n, nrhs, lda, ldb
            real(c_double), intent(inout) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(out) :: ipiv(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgesv

        ! The inverse from the factors and pivots of getrf, over a.
        function ddgetri(n, a_hi, a_lo, lda, ipiv, info) result(rc) &
            bind(c, name="ddgetri")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n, lda, ipiv(*)
            real(c_double), intent(inout) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgetri

        ! Cholesky factorisation in the triangle uplo names (0 lower, 1 upper); info > 0 the
        ! minor that is not positive definite.
        function ddpotrf(uplo, n, a_hi, a_lo, lda, info) result(rc) &
            bind(c, name="ddpotrf")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, lda
            real(c_double), intent(inout) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddpotrf

        ! Solve A X = B with the factor of potrf; b overwritten by X.
        function ddpotrs(uplo, n, nrhs, a_hi, a_lo, lda, b_hi, b_lo, ldb, info) result(rc) &
            bind(c, name="ddpotrs")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, nrhs, lda, ldb
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            real(c_double), intent(inout) :: b_hi(*), b_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddpotrs

        ! Solve A X = B for a symmetric positive definite a: potrf, then potrs.
        function ddposv(uplo, n, nrhs, a_hi, a_lo, lda, b_hi, b_lo, ldb, info) result(rc) &
            bind(c, name="ddposv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, nrhs, lda, ldb
            real(c_double), intent(inout) :: a_hi(*), a_lo(*), b_hi(*), b_lo(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddposv

        ! The norm of code norm (0 max, 1 one, 2 infinity, 3 Frobenius) of the m x n matrix a,
        ! in result(1:k).
        function ddlange(norm, m, n, a_hi, a_lo, lda, result, info) result(rc) &
            bind(c, name="ddlange")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: norm, m, n, lda
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            real(c_double), intent(out) :: result(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddlange

        ! Reciprocal condition estimate from the factors of getrf (norm 1 or 2), anorm(1:k) the
        ! norm of the original a.
        function ddgecon(norm, n, a_hi, a_lo, lda, anorm, rcond, info) result(rc) &
            bind(c, name="ddgecon")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: norm, n, lda
            real(c_double), intent(in) :: a_hi(*), a_lo(*), anorm(2)
            real(c_double), intent(out) :: rcond(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgecon

        ! Reciprocal condition estimate from the factor of potrf (uplo as there), anorm(1:k) the
        ! one-norm of the original a.
        function ddpocon(uplo, n, a_hi, a_lo, lda, anorm, rcond, info) result(rc) &
            bind(c, name="ddpocon")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, lda
            real(c_double), intent(in) :: a_hi(*), a_lo(*), anorm(2)
            real(c_double), intent(out) :: rcond(2)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddpocon

        ! LU factorisation with partial pivoting of the m x n matrix a, in place; ipiv(1:min(m,
        ! n)) the 1-based pivot rows; info > 0 the first zero pivot.
        function qdgetrf(m, n, a0, a1, a2, a3, lda, ipiv, info) result(rc) &
            bind(c, name="qdgetrf")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: m, n, lda
            real(c_double), intent(inout) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(out) :: ipiv(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgetrf

        ! Solve A X = B (trans = 0) or A**T X = B (trans = 1) with the factors and pivots of
        ! getrf; b (n x nrhs) overwritten by X.
        function qdgetrs(trans, n, nrhs, a0, a1, a2, a3, lda, ipiv, b0, b1, b2, b3, ldb, info) result(rc) &
            bind(c, name="qdgetrs")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: trans, n, nrhs, lda, ipiv(*), ldb
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            real(c_double), intent(inout) :: b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgetrs

        ! Solve A X = B: getrf on a, then getrs on b.
        function qdgesv(n, nrhs, a0, a1, a2, a3, lda, ipiv, b0, b1, b2, b3, ldb, info) result(rc) &
            bind(c, name="qdgesv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n, nrhs, lda, ldb
            real(c_double), intent(inout) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(out) :: ipiv(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgesv

        ! The inverse from the factors and pivots of getrf, over a.
        function qdgetri(n, a0, a1, a2, a3, lda, ipiv, info) result(rc) &
            bind(c, name="qdgetri")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n, lda, ipiv(*)
            real(c_double), intent(inout) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgetri

        ! Cholesky factorisation in the triangle uplo names (0 lower, 1 upper); info > 0 the
        ! minor that is not positive definite.
        function qdpotrf(uplo, n, a0, a1, a2, a3, lda, info) result(rc) &
            bind(c, name="qdpotrf")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, lda
            real(c_double), intent(inout) :: a0(*), a1(*), a2(*), a3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdpotrf

        ! Solve A X = B with the factor of potrf; b overwritten by X.
        function qdpotrs(uplo, n, nrhs, a0, a1, a2, a3, lda, b0, b1, b2, b3, ldb, info) result(rc) &
            bind(c, name="qdpotrs")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, nrhs, lda, ldb
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            real(c_double), intent(inout) :: b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdpotrs

        ! Solve A X = B for a symmetric positive definite a: potrf, then potrs.
        function qdposv(uplo, n, nrhs, a0, a1, a2, a3, lda, b0, b1, b2, b3, ldb, info) result(rc) &
            bind(c, name="qdposv")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, nrhs, lda, ldb
            real(c_double), intent(inout) :: a0(*), a1(*), a2(*), a3(*), b0(*), b1(*), b2(*), b3(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdposv

        ! The norm of code norm (0 max, 1 one, 2 infinity, 3 Frobenius) of the m x n matrix a,
        ! in result(1:k).
        function qdlange(norm, m, n, a0, a1, a2, a3, lda, result, info) result(rc) &
            bind(c, name="qdlange")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: norm, m, n, lda
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*)
            real(c_double), intent(out) :: result(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdlange

        ! Reciprocal condition estimate from the factors of getrf (norm 1 or 2), anorm(1:k) the
        ! norm of the original a.
        function qdgecon(norm, n, a0, a1, a2, a3, lda, anorm, rcond, info) result(rc) &
            bind(c, name="qdgecon")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: norm, n, lda
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), anorm(4)
            real(c_double), intent(out) :: rcond(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdgecon

        ! Reciprocal condition estimate from the factor of potrf (uplo as there), anorm(1:k) the
        ! one-norm of the original a.
        function qdpocon(uplo, n, a0, a1, a2, a3, lda, anorm, rcond, info) result(rc) &
            bind(c, name="qdpocon")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: uplo, n, lda
            real(c_double), intent(in) :: a0(*), a1(*), a2(*), a3(*), anorm(4)
            real(c_double), intent(out) :: rcond(4)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function qdpocon

        ! The binary64 system a x = b solved to double-double accuracy (x_hi, x_lo) by a
        ! binary64 LU and iterative refinement; iter(1) the steps; info n + 1 when it fell back
        ! to ddgetrf.
        function ddgesv_refine(n, nrhs, a, lda, b, ldb, x_hi, x_lo, ldx, iter, info) result(rc) &
            bind(c, name="ddgesv_refine")
            import :: c_double, c_int32_t
            integer(c_int32_t), intent(in) :: n, nrhs, lda, ldb, ldx
            real(c_double), intent(in) :: a(*), b(*)
            real(c_double), intent(out) :: x_hi(*), x_lo(*)
            integer(c_int32_t), intent(out) :: iter(*)
            integer(c_int32_t), intent(out) :: info
            integer(c_int32_t) :: rc
        end function ddgesv_refine
    end interface

    ! ------------------------------------------------------------------
    ! Native numbers: type(dd) and type(qd) with operators and functions
    ! ------------------------------------------------------------------
    !
    ! A type(dd) is the double-double hi + lo, a type(qd) the quad-double
    ! c0 + c1 + c2 + c3; the components are plain real(c_double) and may be
    ! set and read directly (dd(2.0_c_double) is (2, 0), qd(x) of a type(dd)
    ! widens it exactly to (hi, lo, 0, 0)).  Every operation below is a call
    ! of the exports above, so its bits are the libraries' bits whatever the
    ! flags this file is compiled with:
    !   a + b, a - b, a * b, a / b   ddadd ... dddiv, qdadd ... qddiv; a dd
    !                                operand with a qd widens to qd, a
    !                                real(c_double) x becomes (x, 0) or
    !                                (x, 0, 0, 0)
    !   -a                           every word negated (exact)
    !   sqrt, exp, sin, cos, tan,    bitetra's array forms ddsqrtv (qdsqrtv),
    !   log                          ddexpv ... ddtanv, ddlog and their qd
    !                                twins
    !   ==, /=, <, <=, >, >=         the exact values compared (see order)
    !   abs(a)                       -a when a < 0
    !   to_string(a [, digits])      ddtostr / qdtostr (digits 0: shortest)
    !   dd('0.1'), qd('0.1')         ddfromstr / qdfromstr; dd_from_string
    !                                and qd_from_string also give the status
    ! print *, a and the edit descriptors dt and dt(digits) write the text of
    ! to_string.  The operations and functions are elemental, each element
    ! one call with m = n = 1, except that two rank-1 arrays of the same type
    ! and the functions of a rank-1 array take one call of the array export
    ! for the whole array (the same bits).  They are impure (an interface
    ! cannot declare pure a C function that writes through its arguments),
    ! so pure procedures cannot call them.  None of them gives a failure
    ! answer: bitetra's forms give the value, or +-inf, NaN and signed zeros
    ! as IEEE 754 gives them (exp(dd(800)) is +inf, dd(1) / dd(-0) is -inf);
    ! the raw calls of binofun and tetrafun above keep theirs.
    type, public :: dd
        real(c_double) :: hi = 0.0_c_double, lo = 0.0_c_double
    contains
        procedure, private :: write_dd
        generic :: write(formatted) => write_dd
    end type dd

    type, public :: qd
        real(c_double) :: c0 = 0.0_c_double, c1 = 0.0_c_double, c2 = 0.0_c_double, &
                          c3 = 0.0_c_double
    contains
        procedure, private :: write_qd
        generic :: write(formatted) => write_qd
    end type qd

    ! dd(text), qd(text) parse; qd(x) widens a type(dd).  The structure
    ! constructors dd(hi [, lo]) and qd(c0 [, c1, c2, c3]) stay.
    interface dd
        module procedure dd_from_string
    end interface dd

    interface qd
        module procedure qd_from_string, qd_from_dd
    end interface qd

    ! Every pairing of dd, qd and real(c_double) operands (elemental), and
    ! rank-1 arrays of one type (_v, one call of the array export).

    interface operator(+)
        module procedure add_dd_dd, add_qd_qd, add_dd_qd, add_qd_dd
        module procedure add_dd_r, add_r_dd, add_qd_r, add_r_qd
        module procedure add_dd_dd_v, add_qd_qd_v
    end interface operator(+)

    interface operator(-)
        module procedure neg_dd, neg_qd
        module procedure sub_dd_dd, sub_qd_qd, sub_dd_qd, sub_qd_dd
        module procedure sub_dd_r, sub_r_dd, sub_qd_r, sub_r_qd
        module procedure sub_dd_dd_v, sub_qd_qd_v
    end interface operator(-)

    interface operator(*)
        module procedure mul_dd_dd, mul_qd_qd, mul_dd_qd, mul_qd_dd
        module procedure mul_dd_r, mul_r_dd, mul_qd_r, mul_r_qd
        module procedure mul_dd_dd_v, mul_qd_qd_v
    end interface operator(*)

    interface operator(/)
        module procedure div_dd_dd, div_qd_qd, div_dd_qd, div_qd_dd
        module procedure div_dd_r, div_r_dd, div_qd_r, div_r_qd
        module procedure div_dd_dd_v, div_qd_qd_v
    end interface operator(/)

    interface operator(==)
        module procedure eq_dd_dd, eq_qd_qd, eq_dd_qd, eq_qd_dd
        module procedure eq_dd_r, eq_r_dd, eq_qd_r, eq_r_qd
    end interface operator(==)

    interface operator(/=)
        module procedure ne_dd_dd, ne_qd_qd, ne_dd_qd, ne_qd_dd
        module procedure ne_dd_r, ne_r_dd, ne_qd_r, ne_r_qd
    end interface operator(/=)

    interface operator(<)
        module procedure lt_dd_dd, lt_qd_qd, lt_dd_qd, lt_qd_dd
        module procedure lt_dd_r, lt_r_dd, lt_qd_r, lt_r_qd
    end interface operator(<)

    interface operator(<=)
        module procedure le_dd_dd, le_qd_qd, le_dd_qd, le_qd_dd
        module procedure le_dd_r, le_r_dd, le_qd_r, le_r_qd
    end interface operator(<=)

    interface operator(>)
        module procedure gt_dd_dd, gt_qd_qd, gt_dd_qd, gt_qd_dd
        module procedure gt_dd_r, gt_r_dd, gt_qd_r, gt_r_qd
    end interface operator(>)

    interface operator(>=)
        module procedure ge_dd_dd, ge_qd_qd, ge_dd_qd, ge_qd_dd
        module procedure ge_dd_r, ge_r_dd, ge_qd_r, ge_r_qd
    end interface operator(>=)

    interface sqrt
        module procedure sqrt_dd, sqrt_qd, sqrt_dd_v, sqrt_qd_v
    end interface sqrt

    interface exp
        module procedure exp_dd, exp_qd, exp_dd_v, exp_qd_v
    end interface exp

    interface sin
        module procedure sin_dd, sin_qd, sin_dd_v, sin_qd_v
    end interface sin

    interface cos
        module procedure cos_dd, cos_qd, cos_dd_v, cos_qd_v
    end interface cos

    interface tan
        module procedure tan_dd, tan_qd, tan_dd_v, tan_qd_v
    end interface tan

    interface log
        module procedure log_dd, log_qd, log_dd_v, log_qd_v
    end interface log

    interface abs
        module procedure abs_dd, abs_qd
    end interface abs

    interface to_string
        module procedure dd_to_string, qd_to_string
    end interface to_string

    ! The other functions of the table, elemental (one call per element):
    !   atan, asin, acos, sinh, cosh, tanh, asinh, acosh, atanh, expm1,
    !   exp2, log1p, log2, log10, cbrt,  the export of that kernel (ddatan ...;
    !   erf, erfc, gamma, log_gamma      gamma: ddtgamma, log_gamma: ddlgamma)
    !   aint(a), anint(a)            ddtrunc, ddround (halves away from zero,
    !                                as the intrinsic), a dd or qd
    !   floor(a), ceiling(a)         ddfloor, ddceil, exact, as an
    !                                integer(c_int64_t) (the intrinsics give
    !                                integers too; a value outside
    !                                [-2^63, 2^63) or NaN stops with an error)
    !   atan2(y, x), hypot(a, b),    ddatan2, ddhypot, ddfmod (the intrinsic's
    !   mod(a, p), sign(a, b)        mod: a - int(a/p)*p, exact, the sign of
    !                                a), ddcopysign; operands as for +
    !   a ** b                       ddpower for a dd with a dd, real(c_double)
    !                                or integer exponent (exact integer powers
    !                                where the power is a double-double), a
    !                                real(c_double) base with a dd exponent;
    !                                a qd to an integer power through qdpow
    !   dd_pi, dd_e, dd_ln2, qd_pi, qd_e, qd_ln2   the constants

    interface atan
        module procedure atan_dd, atan_qd
    end interface atan

    interface asin
        module procedure asin_dd, asin_qd
    end interface asin

    interface acos
        module procedure acos_dd, acos_qd
    end interface acos

    interface sinh
        module procedure sinh_dd, sinh_qd
    end interface sinh

    interface cosh
        module procedure cosh_dd, cosh_qd
    end interface cosh

    interface tanh
        module procedure tanh_dd, tanh_qd
    end interface tanh

    interface asinh
        module procedure asinh_dd, asinh_qd
    end interface asinh

    interface acosh
        module procedure acosh_dd, acosh_qd
    end interface acosh

    interface atanh
        module procedure atanh_dd, atanh_qd
    end interface atanh

    interface expm1
        module procedure expm1_dd, expm1_qd
    end interface expm1

    interface exp2
        module procedure exp2_dd, exp2_qd
    end interface exp2

    interface log1p
        module procedure log1p_dd, log1p_qd
    end interface log1p

    interface log2
        module procedure log2_dd, log2_qd
    end interface log2

    interface log10
        module procedure log10_dd, log10_qd
    end interface log10

    interface cbrt
        module procedure cbrt_dd, cbrt_qd
    end interface cbrt

    interface aint
        module procedure aint_dd, aint_qd
    end interface aint

    interface anint
        module procedure anint_dd, anint_qd
    end interface anint

    interface floor
        module procedure floor_dd, floor_qd
    end interface floor

    interface ceiling
        module procedure ceiling_dd, ceiling_qd
    end interface ceiling

    interface atan2
        module procedure atan2_dd_dd, atan2_qd_qd, atan2_dd_qd, atan2_qd_dd
        module procedure atan2_dd_r, atan2_r_dd, atan2_qd_r, atan2_r_qd
    end interface atan2

    interface hypot
        module procedure hypot_dd_dd, hypot_qd_qd, hypot_dd_qd, hypot_qd_dd
        module procedure hypot_dd_r, hypot_r_dd, hypot_qd_r, hypot_r_qd
    end interface hypot

    interface mod
        module procedure mod_dd_dd, mod_qd_qd, mod_dd_qd, mod_qd_dd
        module procedure mod_dd_r, mod_r_dd, mod_qd_r, mod_r_qd
    end interface mod

    interface sign
        module procedure sign_dd_dd, sign_qd_qd, sign_dd_qd, sign_qd_dd
        module procedure sign_dd_r, sign_r_dd, sign_qd_r, sign_r_qd
    end interface sign

    interface erf
        module procedure erf_dd, erf_qd
    end interface erf

    interface erfc
        module procedure erfc_dd, erfc_qd
    end interface erfc

    interface gamma
        module procedure gamma_dd, gamma_qd
    end interface gamma

    interface log_gamma
        module procedure log_gamma_dd, log_gamma_qd
    end interface log_gamma

    interface operator(**)
        module procedure pow_dd_dd, pow_dd_r, pow_r_dd, pow_dd_i, pow_qd_i
    end interface operator(**)

    ! The constants pi, e and log(2): the nearest double-double and
    ! quad-double (from an MPFR computation at 800 bits), in hexadecimal.
    type(dd), parameter :: dd_pi = dd(real(z'400921FB54442D18', c_double), &
                                      real(z'3CA1A62633145C07', c_double))
    type(dd), parameter :: dd_e = dd(real(z'4005BF0A8B145769', c_double), &
                                     real(z'3CA4D57EE2B1013A', c_double))
    type(dd), parameter :: dd_ln2 = dd(real(z'3FE62E42FEFA39EF', c_double), &
                                       real(z'3C7ABC9E3B39803F', c_double))
    type(qd), parameter :: qd_pi = qd(real(z'400921FB54442D18', c_double), &
                                      real(z'3CA1A62633145C07', c_double), &
                                      real(z'B92F1976B7ED8FBC', c_double), &
                                      real(z'35C4CF98E804177D', c_double))
    type(qd), parameter :: qd_e = qd(real(z'4005BF0A8B145769', c_double), &
                                     real(z'3CA4D57EE2B1013A', c_double), &
                                     real(z'B92618713A31D3E2', c_double), &
                                     real(z'35CC5A6D2B53C26D', c_double))
    type(qd), parameter :: qd_ln2 = qd(real(z'3FE62E42FEFA39EF', c_double), &
                                       real(z'3C7ABC9E3B39803F', c_double), &
                                       real(z'3907B57A079A1934', c_double), &
                                       real(z'B5AACE93A4EBE5D1', c_double))

    integer(c_int32_t), parameter :: one = 1
    real(c_double), parameter :: zero = 0.0_c_double

contains

    ! --- one element through the arithmetic exports ----------------------

    function dd_call(f, a, b) result(r)
        procedure(ddadd) :: f
        type(dd), intent(in) :: a, b
        type(dd) :: r
        real(c_double) :: h(1), l(1)
        call done(f(h, l, [a%hi], [a%lo], [b%hi], [b%lo], one, one))
        r = dd(h(1), l(1))
    end function dd_call

    function qd_call(f, a, b) result(r)
        procedure(qdadd) :: f
        type(qd), intent(in) :: a, b
        type(qd) :: r
        real(c_double) :: c(1, 4)
        call done(f(c(:, 1), c(:, 2), c(:, 3), c(:, 4), [a%c0], [a%c1], [a%c2], [a%c3], &
                    [b%c0], [b%c1], [b%c2], [b%c3], one, one))
        r = qd(c(1, 1), c(1, 2), c(1, 3), c(1, 4))
    end function qd_call

    ! Every export returns 0.
    subroutine done(status)
        integer(c_int32_t), intent(in) :: status
        if (status /= 0) error stop 'binotetra: an export returned a status other than 0'
    end subroutine done

    ! A dd as the qd of the same value.
    elemental function widen(a) result(r)
        type(dd), intent(in) :: a
        type(qd) :: r
        r = qd(a%hi, a%lo, zero, zero)
    end function widen

    elemental function qd_from_dd(a) result(r)
        type(dd), intent(in) :: a
        type(qd) :: r
        r = widen(a)
    end function qd_from_dd

    elemental function neg_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd(-a%hi, -a%lo)
    end function neg_dd

    elemental function neg_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd(-a%c0, -a%c1, -a%c2, -a%c3)
    end function neg_qd

    ! --- functions -------------------------------------------------------

    impure elemental function sqrt_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddsqrtv, a)
    end function sqrt_dd

    impure elemental function log_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddlog, a)
    end function log_dd

    impure elemental function exp_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddexpv, a)
    end function exp_dd

    impure elemental function sin_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddsinv, a)
    end function sin_dd

    impure elemental function cos_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddcosv, a)
    end function cos_dd

    impure elemental function tan_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddtanv, a)
    end function tan_dd

    impure elemental function sqrt_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdsqrtv, a)
    end function sqrt_qd

    impure elemental function log_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdlog, a)
    end function log_qd

    impure elemental function exp_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdexpv, a)
    end function exp_qd

    impure elemental function sin_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdsinv, a)
    end function sin_qd

    impure elemental function cos_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdcosv, a)
    end function cos_qd

    impure elemental function tan_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdtanv, a)
    end function tan_qd

    ! One element through an element-wise export.
    function dd_array(f, a) result(r)
        procedure(ddsqrt) :: f
        type(dd), intent(in) :: a
        type(dd) :: r
        real(c_double) :: h(1), l(1)
        call done(f(h, l, [a%hi], [a%lo], one, one))
        r = dd(h(1), l(1))
    end function dd_array

    function qd_array(f, a) result(r)
        procedure(qdsqrt) :: f
        type(qd), intent(in) :: a
        type(qd) :: r
        real(c_double) :: c(1, 4)
        call done(f(c(:, 1), c(:, 2), c(:, 3), c(:, 4), [a%c0], [a%c1], [a%c2], [a%c3], one, one))
        r = qd(c(1, 1), c(1, 2), c(1, 3), c(1, 4))
    end function qd_array

    ! abs(a) is -a when a < 0, a zero's words with their signs cleared, and
    ! a itself otherwise (NaN included).
    impure elemental function abs_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = a
        select case (order([a%hi, a%lo], [zero]))
        case (-1)
            r = -a
        case (0)
            if (is_zero(a%hi) .and. is_zero(a%lo)) r = dd(abs(a%hi), abs(a%lo))
        end select
    end function abs_dd

    impure elemental function abs_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = a
        select case (order([a%c0, a%c1, a%c2, a%c3], [zero]))
        case (-1)
            r = -a
        case (0)
            if (all(is_zero([a%c0, a%c1, a%c2, a%c3]))) &
                r = qd(abs(a%c0), abs(a%c1), abs(a%c2), abs(a%c3))
        end select
    end function abs_qd

    ! --- exact comparison ------------------------------------------------

    ! The order of the exact values sum(a) and sum(b) of two numbers given
    ! by their words: -1, 0 or 1 when sum(a) is below, equal to or above
    ! sum(b), 2 when they are unordered.  A number with a NaN word, or with
    ! infinite words of both signs, is NaN (unordered with everything); one
    ! with infinite words of one sign is that infinity.
    !
    ! Finite numbers whose every word is at most half an ulp of the word
    ! before (what the libraries' operations return) differ from their
    ! leading word by less than half its ulp times 1 + 2^-52, so leading
    ! words three or more binary64 steps apart decide (leading_order).
    ! Otherwise the sign of the exact difference sum(a) - sum(b) decides:
    ! the words of a and -b are summed exactly into a nonoverlapping
    ! expansion (Shewchuk's grow-expansion, whose every step is an
    ! error-free two-sum computed by ddadd on (x, 0) and (y, 0): two_sum(x,
    ! y) followed by a quick_two_sum that changes neither word), and the
    ! sign of the exact sum is that of the expansion's largest word.  A
    ! rounded difference would not do: the ddsub of (1 + 2^-52, -2^-53) and
    ! (1, 2^-53 - 2^-106) is 0 (its low-word sum rounds to -2^-52), their
    ! difference 2^-106.  Should a partial sum overflow (words near the top
    ! of the range), every word is scaled by 2^-4 first, which is exact
    ! unless a word has bits below 2^-1070.
    impure function order(a, b) result(c)
        real(c_double), intent(in) :: a(:), b(:)
        integer :: c
        integer :: ka, kb
        ka = infinity_class(a)
        kb = infinity_class(b)
        if (ka == 2 .or. kb == 2) then
            c = 2
        else if (ka /= 0 .or. kb /= 0) then
            c = merge(0, merge(-1, 1, ka < kb), ka == kb)
        else
            c = 0
            if (chained(a) .and. chained(b)) c = leading_order(a(1), b(1))
            if (c == 0) c = sum_sign([a, -b])
            if (c == 2) c = sum_sign(scale([a, -b], -4))
        end if
    end function order

    ! True when each word is at most half an ulp of the word before (a zero
    ! or subnormal word: followed by zeros only), by the bit patterns.
    pure logical function chained(w)
        real(c_double), intent(in) :: w(:)
        integer(int64) :: half_ulp
        integer :: i, e
        chained = .true.
        do i = 1, size(w) - 1
            e = int(ibits(transfer(w(i), 0_int64), 52, 11))
            ! 2^(e - 1076), half the ulp of a word with exponent field e.
            if (e >= 54) then
                half_ulp = shiftl(int(e - 53, int64), 52)
            else if (e >= 2) then
                half_ulp = shiftl(1_int64, e - 2)
            else
                half_ulp = 0
            end if
            if (ibclr(transfer(w(i + 1), 0_int64), 63) > half_ulp) then
                chained = .false.
                return
            end if
        end do
    end function chained

    ! -1 or 1 when the finite leading words x and y are three or more
    ! binary64 steps apart, 0 otherwise.  With x > y >= 0: x - y is at least
    ! ulp(x)/2 + 2 ulp(y), more than the at most (ulp(x) + ulp(y))/2 (1 +
    ! 2^-52) by which the two numbers can differ from x and y (and when
    ! ulp(x) >= 2^52 ulp(y), y < x/2 and x - y alone exceeds it); across
    ! zero the leading word's sign is the number's.  Steps are counted on
    ! the bit patterns, which order the binary64 numbers (-0 = +0).
    pure integer function leading_order(x, y)
        real(c_double), intent(in) :: x, y
        integer(int64) :: kx, ky
        kx = step_key(x)
        ky = step_key(y)
        leading_order = 0
        ! (The keys of finite numbers are below 2^63 - 2^52 in magnitude:
        ! adding 3 cannot overflow, their difference could.)
        if (kx >= ky + 3) leading_order = 1
        if (ky >= kx + 3) leading_order = -1
    end function leading_order

    ! The position of a finite x among the binary64 numbers, 0 for both
    ! zeros, consecutive numbers one apart.
    pure integer(int64) function step_key(x)
        real(c_double), intent(in) :: x
        integer(int64) :: b
        b = transfer(x, 0_int64)
        step_key = ibclr(b, 63)
        if (btest(b, 63)) step_key = -step_key
    end function step_key

    ! 0 for finite words, 1 or -1 for an infinity of that sign, 2 for NaN.
    pure function infinity_class(w) result(k)
        real(c_double), intent(in) :: w(:)
        integer :: k, i
        logical :: plus, minus
        plus = .false.
        minus = .false.
        do i = 1, size(w)
            if (is_nan(w(i))) then
                k = 2
                return
            end if
            if (is_infinite(w(i))) then
                plus = plus .or. w(i) > 0
                minus = minus .or. w(i) < 0
            end if
        end do
        k = 0
        if (plus .and. minus) then
            k = 2
        else if (plus) then
            k = 1
        else if (minus) then
            k = -1
        end if
    end function infinity_class

    ! The sign (-1, 0, 1) of the exact sum of the finite words x, or 2 when
    ! a partial sum overflows.
    impure function sum_sign(x) result(c)
        real(c_double), intent(in) :: x(:)
        integer :: c
        real(c_double) :: h(size(x)), q, s(1), e(1)
        integer :: i, j, k, n
        ! h(1:n): the expansion of the words so far, nonoverlapping, in
        ! increasing magnitude, without zeros.
        n = 0
        do i = 1, size(x)
            if (is_zero(x(i))) cycle
            q = x(i)
            k = 0
            do j = 1, n
                call done(ddadd(s, e, [q], [zero], [h(j)], [zero], one, one))
                if (is_nan(s(1)) .or. is_infinite(s(1))) then
                    c = 2
                    return
                end if
                q = s(1)
                if (.not. is_zero(e(1))) then
                    k = k + 1
                    h(k) = e(1)
                end if
            end do
            if (.not. is_zero(q)) then
                k = k + 1
                h(k) = q
            end if
            n = k
        end do
        c = 0
        if (n > 0) c = merge(1, -1, h(n) > 0)
    end function sum_sign

    ! Bit tests, so that no comparison depends on the compiler's treatment
    ! of NaN or signed zeros.
    elemental logical function is_zero(x)
        real(c_double), intent(in) :: x
        is_zero = ibits(transfer(x, 0_int64), 0, 63) == 0
    end function is_zero

    elemental logical function is_nan(x)
        real(c_double), intent(in) :: x
        integer(int64) :: b
        b = transfer(x, 0_int64)
        is_nan = ibits(b, 52, 11) == 2047 .and. ibits(b, 0, 52) /= 0
    end function is_nan

    elemental logical function is_infinite(x)
        real(c_double), intent(in) :: x
        integer(int64) :: b
        b = transfer(x, 0_int64)
        is_infinite = ibits(b, 52, 11) == 2047 .and. ibits(b, 0, 52) == 0
    end function is_infinite

    ! --- decimal text ----------------------------------------------------

    ! The exact value of x as text: digits significant digits, correctly
    ! rounded (1 .. 1100), or by default (digits = 0) the shortest text that
    ! dd(text) reads back to the same words, as -1.234e-05; '' for a digit
    ! count outside 0 .. 1100.
    function dd_to_string(x, digits) result(s)
        type(dd), intent(in) :: x
        integer, intent(in), optional :: digits
        character(:), allocatable :: s
        character(kind=c_char), allocatable :: buf(:)
        integer(c_int32_t) :: d, st, n
        d = digit_count(digits)
        n = 48
        do
            allocate (buf(n))
            call done(ddtostr(buf, st, n, x%hi, x%lo, d))
            if (st <= 0) exit
            n = st
            deallocate (buf)
        end do
        s = text_of(buf, st)
    end function dd_to_string

    function qd_to_string(x, digits) result(s)
        type(qd), intent(in) :: x
        integer, intent(in), optional :: digits
        character(:), allocatable :: s
        character(kind=c_char), allocatable :: buf(:)
        integer(c_int32_t) :: d, st, n
        d = digit_count(digits)
        n = 80
        do
            allocate (buf(n))
            call done(qdtostr(buf, st, n, x%c0, x%c1, x%c2, x%c3, d))
            if (st <= 0) exit
            n = st
            deallocate (buf)
        end do
        s = text_of(buf, st)
    end function qd_to_string

    ! The digit count as the exports take it (-1 for one out of range).
    function digit_count(digits) result(d)
        integer, intent(in), optional :: digits
        integer(c_int32_t) :: d
        d = 0
        if (present(digits)) then
            d = -1
            if (digits >= 0 .and. digits <= 1100) d = int(digits, c_int32_t)
        end if
    end function digit_count

    ! The text before the NUL of buf after a status st (0: written).
    function text_of(buf, st) result(s)
        character(kind=c_char), intent(in) :: buf(:)
        integer(c_int32_t), intent(in) :: st
        character(:), allocatable :: s
        integer :: i, n
        n = 0
        if (st == 0) n = findloc(buf, c_null_char, 1) - 1
        allocate (character(n) :: s)
        do i = 1, n
            s(i:i) = achar(iachar(buf(i)))
        end do
    end function text_of

    ! The number written by text: decimal (0.1, -1.5e-3, 1e400), 0x hex
    ! (0x1.8p-3), inf, infinity or nan, with blanks around it (so a blank-
    ! padded character variable may be passed as it is), each word the
    ! binary64 nearest to what the words before it leave of the exact
    ! value.  status (when present) is 0, or 1 for text that is no number;
    ! the words are then NaN.
    function dd_from_string(text, status) result(r)
        character(*), intent(in) :: text
        integer, intent(out), optional :: status
        type(dd) :: r
        integer(c_int32_t) :: st
        call done(ddfromstr(r%hi, r%lo, st, c_string(text)))
        if (present(status)) status = int(st)
    end function dd_from_string

    function qd_from_string(text, status) result(r)
        character(*), intent(in) :: text
        integer, intent(out), optional :: status
        type(qd) :: r
        integer(c_int32_t) :: st
        call done(qdfromstr(r%c0, r%c1, r%c2, r%c3, st, c_string(text)))
        if (present(status)) status = int(st)
    end function qd_from_string

    ! text with a NUL after it.
    function c_string(text) result(buf)
        character(*), intent(in) :: text
        character(kind=c_char) :: buf(len(text) + 1)
        integer :: i
        do i = 1, len(text)
            buf(i) = achar(iachar(text(i:i)), c_char)
        end do
        buf(len(text) + 1) = c_null_char
    end function c_string

    ! print *, x and the edit descriptors dt (shortest) and dt(digits).
    subroutine write_dd(x, unit, iotype, v_list, iostat, iomsg)
        class(dd), intent(in) :: x
        integer, intent(in) :: unit
        character(*), intent(in) :: iotype
        integer, intent(in) :: v_list(:)
        integer, intent(out) :: iostat
        character(*), intent(inout) :: iomsg
        integer :: d
        d = 0
        if (iotype == 'DT' .and. size(v_list) > 0) d = v_list(1)
        write (unit, '(a)', iostat=iostat, iomsg=iomsg) dd_to_string(x, d)
    end subroutine write_dd

    subroutine write_qd(x, unit, iotype, v_list, iostat, iomsg)
        class(qd), intent(in) :: x
        integer, intent(in) :: unit
        character(*), intent(in) :: iotype
        integer, intent(in) :: v_list(:)
        integer, intent(out) :: iostat
        character(*), intent(inout) :: iomsg
        integer :: d
        d = 0
        if (iotype == 'DT' .and. size(v_list) > 0) d = v_list(1)
        write (unit, '(a)', iostat=iostat, iomsg=iomsg) qd_to_string(x, d)
    end subroutine write_qd


    ! --- the other functions of the table --------------------------------

    impure elemental function atan_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddatan, a)
    end function atan_dd

    impure elemental function atan_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdatan, a)
    end function atan_qd

    impure elemental function asin_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddasin, a)
    end function asin_dd

    impure elemental function asin_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdasin, a)
    end function asin_qd

    impure elemental function acos_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddacos, a)
    end function acos_dd

    impure elemental function acos_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdacos, a)
    end function acos_qd

    impure elemental function sinh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddsinh, a)
    end function sinh_dd

    impure elemental function sinh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdsinh, a)
    end function sinh_qd

    impure elemental function cosh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddcosh, a)
    end function cosh_dd

    impure elemental function cosh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdcosh, a)
    end function cosh_qd

    impure elemental function tanh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddtanh, a)
    end function tanh_dd

    impure elemental function tanh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdtanh, a)
    end function tanh_qd

    impure elemental function asinh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddasinh, a)
    end function asinh_dd

    impure elemental function asinh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdasinh, a)
    end function asinh_qd

    impure elemental function acosh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddacosh, a)
    end function acosh_dd

    impure elemental function acosh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdacosh, a)
    end function acosh_qd

    impure elemental function atanh_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddatanh, a)
    end function atanh_dd

    impure elemental function atanh_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdatanh, a)
    end function atanh_qd

    impure elemental function expm1_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddexpm1, a)
    end function expm1_dd

    impure elemental function expm1_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdexpm1, a)
    end function expm1_qd

    impure elemental function exp2_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddexp2, a)
    end function exp2_dd

    impure elemental function exp2_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdexp2, a)
    end function exp2_qd

    impure elemental function log1p_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddlog1p, a)
    end function log1p_dd

    impure elemental function log1p_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdlog1p, a)
    end function log1p_qd

    impure elemental function log2_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddlog2, a)
    end function log2_dd

    impure elemental function log2_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdlog2, a)
    end function log2_qd

    impure elemental function log10_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddlog10, a)
    end function log10_dd

    impure elemental function log10_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdlog10, a)
    end function log10_qd

    impure elemental function cbrt_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddcbrt, a)
    end function cbrt_dd

    impure elemental function cbrt_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdcbrt, a)
    end function cbrt_qd

    impure elemental function aint_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddtrunc, a)
    end function aint_dd

    impure elemental function aint_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdtrunc, a)
    end function aint_qd

    impure elemental function anint_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddround, a)
    end function anint_dd

    impure elemental function anint_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdround, a)
    end function anint_qd

    impure elemental function floor_dd(a) result(r)
        type(dd), intent(in) :: a
        integer(c_int64_t) :: r
        r = dd_to_int64(dd_array(ddfloor, a))
    end function floor_dd

    impure elemental function floor_qd(a) result(r)
        type(qd), intent(in) :: a
        integer(c_int64_t) :: r
        r = dd_to_int64(narrow(qd_array(qdfloor, a)))
    end function floor_qd

    impure elemental function ceiling_dd(a) result(r)
        type(dd), intent(in) :: a
        integer(c_int64_t) :: r
        r = dd_to_int64(dd_array(ddceil, a))
    end function ceiling_dd

    impure elemental function ceiling_qd(a) result(r)
        type(qd), intent(in) :: a
        integer(c_int64_t) :: r
        r = dd_to_int64(narrow(qd_array(qdceil, a)))
    end function ceiling_qd

    impure elemental function atan2_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddatan2, a, b)
    end function atan2_dd_dd

    impure elemental function atan2_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdatan2, a, b)
    end function atan2_qd_qd

    impure elemental function atan2_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdatan2, widen(a), b)
    end function atan2_dd_qd

    impure elemental function atan2_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdatan2, a, widen(b))
    end function atan2_qd_dd

    impure elemental function atan2_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddatan2, a, dd(b, zero))
    end function atan2_dd_r

    impure elemental function atan2_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddatan2, dd(a, zero), b)
    end function atan2_r_dd

    impure elemental function atan2_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdatan2, a, qd(b, zero, zero, zero))
    end function atan2_qd_r

    impure elemental function atan2_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdatan2, qd(a, zero, zero, zero), b)
    end function atan2_r_qd

    impure elemental function hypot_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddhypot, a, b)
    end function hypot_dd_dd

    impure elemental function hypot_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdhypot, a, b)
    end function hypot_qd_qd

    impure elemental function hypot_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdhypot, widen(a), b)
    end function hypot_dd_qd

    impure elemental function hypot_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdhypot, a, widen(b))
    end function hypot_qd_dd

    impure elemental function hypot_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddhypot, a, dd(b, zero))
    end function hypot_dd_r

    impure elemental function hypot_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddhypot, dd(a, zero), b)
    end function hypot_r_dd

    impure elemental function hypot_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdhypot, a, qd(b, zero, zero, zero))
    end function hypot_qd_r

    impure elemental function hypot_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdhypot, qd(a, zero, zero, zero), b)
    end function hypot_r_qd

    impure elemental function mod_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddfmod, a, b)
    end function mod_dd_dd

    impure elemental function mod_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdfmod, a, b)
    end function mod_qd_qd

    impure elemental function mod_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdfmod, widen(a), b)
    end function mod_dd_qd

    impure elemental function mod_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdfmod, a, widen(b))
    end function mod_qd_dd

    impure elemental function mod_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddfmod, a, dd(b, zero))
    end function mod_dd_r

    impure elemental function mod_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddfmod, dd(a, zero), b)
    end function mod_r_dd

    impure elemental function mod_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdfmod, a, qd(b, zero, zero, zero))
    end function mod_qd_r

    impure elemental function mod_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdfmod, qd(a, zero, zero, zero), b)
    end function mod_r_qd

    impure elemental function sign_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddcopysign, a, b)
    end function sign_dd_dd

    impure elemental function sign_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdcopysign, a, b)
    end function sign_qd_qd

    impure elemental function sign_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdcopysign, widen(a), b)
    end function sign_dd_qd

    impure elemental function sign_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdcopysign, a, widen(b))
    end function sign_qd_dd

    impure elemental function sign_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddcopysign, a, dd(b, zero))
    end function sign_dd_r

    impure elemental function sign_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddcopysign, dd(a, zero), b)
    end function sign_r_dd

    impure elemental function sign_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdcopysign, a, qd(b, zero, zero, zero))
    end function sign_qd_r

    impure elemental function sign_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdcopysign, qd(a, zero, zero, zero), b)
    end function sign_r_qd

    impure elemental function erf_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(dderf, a)
    end function erf_dd

    impure elemental function erf_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qderf, a)
    end function erf_qd

    impure elemental function erfc_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(dderfc, a)
    end function erfc_dd

    impure elemental function erfc_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qderfc, a)
    end function erfc_qd

    impure elemental function gamma_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddtgamma, a)
    end function gamma_dd

    impure elemental function gamma_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdtgamma, a)
    end function gamma_qd

    impure elemental function log_gamma_dd(a) result(r)
        type(dd), intent(in) :: a
        type(dd) :: r
        r = dd_array(ddlgamma, a)
    end function log_gamma_dd

    impure elemental function log_gamma_qd(a) result(r)
        type(qd), intent(in) :: a
        type(qd) :: r
        r = qd_array(qdlgamma, a)
    end function log_gamma_qd

    impure elemental function pow_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddpower, a, b)
    end function pow_dd_dd

    impure elemental function pow_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddpower, a, dd(b, zero))
    end function pow_dd_r

    impure elemental function pow_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddpower, dd(a, zero), b)
    end function pow_r_dd

    ! A default integer exponent is exact as a binary64.
    impure elemental function pow_dd_i(a, n) result(r)
        type(dd), intent(in) :: a
        integer, intent(in) :: n
        type(dd) :: r
        r = dd_call(ddpower, a, dd(real(n, c_double), zero))
    end function pow_dd_i

    impure elemental function pow_qd_i(a, n) result(r)
        type(qd), intent(in) :: a
        integer, intent(in) :: n
        type(qd) :: r
        real(c_double) :: c(1, 4)
        call done(qdpow(c(:, 1), c(:, 2), c(:, 3), c(:, 4), [a%c0], [a%c1], [a%c2], [a%c3], &
                        real(n, c_double), one, one))
        r = qd(c(1, 1), c(1, 2), c(1, 3), c(1, 4))
    end function pow_qd_i

    ! The nearest dd of a qd (qdtodd): exact for the whole numbers of
    ! magnitude below 2^106, the only ones floor and ceiling convert.
    function narrow(a) result(r)
        type(qd), intent(in) :: a
        type(dd) :: r
        real(c_double) :: h(1), l(1)
        call done(qdtodd(h, l, [a%c0], [a%c1], [a%c2], [a%c3], one, one))
        r = dd(h(1), l(1))
    end function narrow

    ! The integer(c_int64_t) of a dd y holding a whole number in
    ! [-2^63, 2^63): both words are whole numbers (y is, and hi is y
    ! rounded to a binary64 of magnitude at most 2^63), summed so that no
    ! partial sum leaves the range (hi -+ 2^62 is exact for |hi| >= 2^62).
    function dd_to_int64(y) result(r)
        type(dd), intent(in) :: y
        integer(c_int64_t) :: r
        real(c_double), parameter :: big = 2.0_c_double**62
        if (.not. (y >= -2.0_c_double**63 .and. y < 2.0_c_double**63)) then
            error stop 'binotetra: floor or ceiling outside the range of integer(c_int64_t), or NaN'
        end if
        if (y%hi >= big) then
            r = int(y%hi - big, c_int64_t) + int(y%lo, c_int64_t) + int(big, c_int64_t)
        else if (y%hi <= -big) then
            r = int(y%hi + big, c_int64_t) + int(y%lo, c_int64_t) - int(big, c_int64_t)
        else
            r = int(y%hi, c_int64_t) + int(y%lo, c_int64_t)
        end if
    end function dd_to_int64

    ! --- whole arrays ------------------------------------------------------

    ! On arrays of rank 1 the operators between two dd or two qd arrays and
    ! the functions take these specifics (Fortran prefers them to the
    ! elemental ones): one call of the array export for the whole array, the
    ! same bits as element by element.

    function add_dd_dd_v(a, b) result(r)
        type(dd), intent(in) :: a(:), b(:)
        type(dd) :: r(size(a))
        call dd_binary_v(ddadd, a, b, r)
    end function add_dd_dd_v

    function add_qd_qd_v(a, b) result(r)
        type(qd), intent(in) :: a(:), b(:)
        type(qd) :: r(size(a))
        call qd_binary_v(qdadd, a, b, r)
    end function add_qd_qd_v

    function sub_dd_dd_v(a, b) result(r)
        type(dd), intent(in) :: a(:), b(:)
        type(dd) :: r(size(a))
        call dd_binary_v(ddsub, a, b, r)
    end function sub_dd_dd_v

    function sub_qd_qd_v(a, b) result(r)
        type(qd), intent(in) :: a(:), b(:)
        type(qd) :: r(size(a))
        call qd_binary_v(qdsub, a, b, r)
    end function sub_qd_qd_v

    function mul_dd_dd_v(a, b) result(r)
        type(dd), intent(in) :: a(:), b(:)
        type(dd) :: r(size(a))
        call dd_binary_v(ddmul, a, b, r)
    end function mul_dd_dd_v

    function mul_qd_qd_v(a, b) result(r)
        type(qd), intent(in) :: a(:), b(:)
        type(qd) :: r(size(a))
        call qd_binary_v(qdmul, a, b, r)
    end function mul_qd_qd_v

    function div_dd_dd_v(a, b) result(r)
        type(dd), intent(in) :: a(:), b(:)
        type(dd) :: r(size(a))
        call dd_binary_v(dddiv, a, b, r)
    end function div_dd_dd_v

    function div_qd_qd_v(a, b) result(r)
        type(qd), intent(in) :: a(:), b(:)
        type(qd) :: r(size(a))
        call qd_binary_v(qddiv, a, b, r)
    end function div_qd_qd_v

    function sqrt_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddsqrtv, a, r)
    end function sqrt_dd_v

    function sqrt_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdsqrtv, a, r)
    end function sqrt_qd_v

    function exp_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddexpv, a, r)
    end function exp_dd_v

    function exp_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdexpv, a, r)
    end function exp_qd_v

    function sin_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddsinv, a, r)
    end function sin_dd_v

    function sin_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdsinv, a, r)
    end function sin_qd_v

    function cos_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddcosv, a, r)
    end function cos_dd_v

    function cos_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdcosv, a, r)
    end function cos_qd_v

    function tan_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddtanv, a, r)
    end function tan_dd_v

    function tan_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdtanv, a, r)
    end function tan_qd_v

    function log_dd_v(a) result(r)
        type(dd), intent(in) :: a(:)
        type(dd) :: r(size(a))
        call dd_unary_v(ddlog, a, r)
    end function log_dd_v

    function log_qd_v(a) result(r)
        type(qd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        call qd_unary_v(qdlog, a, r)
    end function log_qd_v

    ! The size of an array as the exports' size cell.
    function count_of(a) result(n)
        class(*), intent(in) :: a(:)
        integer(c_int32_t) :: n
        if (size(a, kind=int64) > huge(n)) error stop 'binotetra: more than 2^31 - 1 elements'
        n = int(size(a), c_int32_t)
    end function count_of

    subroutine dd_binary_v(f, a, b, r)
        procedure(ddadd) :: f
        type(dd), intent(in) :: a(:), b(:)
        type(dd), intent(inout) :: r(:)
        real(c_double), allocatable :: x(:, :)
        integer(c_int32_t) :: n
        if (size(b) /= size(a)) error stop 'binotetra: operands of different sizes'
        n = count_of(a)
        allocate (x(size(a), 6))
        x(:, 3) = a%hi
        x(:, 4) = a%lo
        x(:, 5) = b%hi
        x(:, 6) = b%lo
        call done(f(x(:, 1), x(:, 2), x(:, 3), x(:, 4), x(:, 5), x(:, 6), n, one))
        r%hi = x(:, 1)
        r%lo = x(:, 2)
    end subroutine dd_binary_v

    subroutine qd_binary_v(f, a, b, r)
        procedure(qdadd) :: f
        type(qd), intent(in) :: a(:), b(:)
        type(qd), intent(inout) :: r(:)
        real(c_double), allocatable :: x(:, :)
        integer(c_int32_t) :: n
        if (size(b) /= size(a)) error stop 'binotetra: operands of different sizes'
        n = count_of(a)
        allocate (x(size(a), 12))
        x(:, 5) = a%c0
        x(:, 6) = a%c1
        x(:, 7) = a%c2
        x(:, 8) = a%c3
        x(:, 9) = b%c0
        x(:, 10) = b%c1
        x(:, 11) = b%c2
        x(:, 12) = b%c3
        call done(f(x(:, 1), x(:, 2), x(:, 3), x(:, 4), x(:, 5), x(:, 6), x(:, 7), x(:, 8), &
                    x(:, 9), x(:, 10), x(:, 11), x(:, 12), n, one))
        r%c0 = x(:, 1)
        r%c1 = x(:, 2)
        r%c2 = x(:, 3)
        r%c3 = x(:, 4)
    end subroutine qd_binary_v

    subroutine dd_unary_v(f, a, r)
        procedure(ddsqrt) :: f
        type(dd), intent(in) :: a(:)
        type(dd), intent(inout) :: r(:)
        real(c_double), allocatable :: x(:, :)
        allocate (x(size(a), 4))
        x(:, 3) = a%hi
        x(:, 4) = a%lo
        call done(f(x(:, 1), x(:, 2), x(:, 3), x(:, 4), count_of(a), one))
        r%hi = x(:, 1)
        r%lo = x(:, 2)
    end subroutine dd_unary_v

    subroutine qd_unary_v(f, a, r)
        procedure(qdsqrt) :: f
        type(qd), intent(in) :: a(:)
        type(qd), intent(inout) :: r(:)
        real(c_double), allocatable :: x(:, :)
        allocate (x(size(a), 8))
        x(:, 5) = a%c0
        x(:, 6) = a%c1
        x(:, 7) = a%c2
        x(:, 8) = a%c3
        call done(f(x(:, 1), x(:, 2), x(:, 3), x(:, 4), x(:, 5), x(:, 6), x(:, 7), x(:, 8), &
                    count_of(a), one))
        r%c0 = x(:, 1)
        r%c1 = x(:, 2)
        r%c2 = x(:, 3)
        r%c3 = x(:, 4)
    end subroutine qd_unary_v

    ! --- operators -------------------------------------------------------

    ! One export per pairing: a dd with a qd is widened (widen), a binary64
    ! x becomes dd(x) = (x, 0) or qd(x) = (x, 0, 0, 0).
    impure elemental function add_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddadd, a, b)
    end function add_dd_dd

    impure elemental function add_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdadd, a, b)
    end function add_qd_qd

    impure elemental function add_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdadd, widen(a), b)
    end function add_dd_qd

    impure elemental function add_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdadd, a, widen(b))
    end function add_qd_dd

    impure elemental function add_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddadd, a, dd(b))
    end function add_dd_r

    impure elemental function add_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddadd, dd(a), b)
    end function add_r_dd

    impure elemental function add_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdadd, a, qd(b))
    end function add_qd_r

    impure elemental function add_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdadd, qd(a), b)
    end function add_r_qd

    impure elemental function sub_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddsub, a, b)
    end function sub_dd_dd

    impure elemental function sub_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdsub, a, b)
    end function sub_qd_qd

    impure elemental function sub_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdsub, widen(a), b)
    end function sub_dd_qd

    impure elemental function sub_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdsub, a, widen(b))
    end function sub_qd_dd

    impure elemental function sub_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddsub, a, dd(b))
    end function sub_dd_r

    impure elemental function sub_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddsub, dd(a), b)
    end function sub_r_dd

    impure elemental function sub_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdsub, a, qd(b))
    end function sub_qd_r

    impure elemental function sub_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdsub, qd(a), b)
    end function sub_r_qd

    impure elemental function mul_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(ddmul, a, b)
    end function mul_dd_dd

    impure elemental function mul_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qdmul, a, b)
    end function mul_qd_qd

    impure elemental function mul_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdmul, widen(a), b)
    end function mul_dd_qd

    impure elemental function mul_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdmul, a, widen(b))
    end function mul_qd_dd

    impure elemental function mul_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddmul, a, dd(b))
    end function mul_dd_r

    impure elemental function mul_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(ddmul, dd(a), b)
    end function mul_r_dd

    impure elemental function mul_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdmul, a, qd(b))
    end function mul_qd_r

    impure elemental function mul_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qdmul, qd(a), b)
    end function mul_r_qd

    impure elemental function div_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        type(dd) :: r
        r = dd_call(dddiv, a, b)
    end function div_dd_dd

    impure elemental function div_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        type(qd) :: r
        r = qd_call(qddiv, a, b)
    end function div_qd_qd

    impure elemental function div_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qddiv, widen(a), b)
    end function div_dd_qd

    impure elemental function div_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qddiv, a, widen(b))
    end function div_qd_dd

    impure elemental function div_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(dd) :: r
        r = dd_call(dddiv, a, dd(b))
    end function div_dd_r

    impure elemental function div_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        type(dd) :: r
        r = dd_call(dddiv, dd(a), b)
    end function div_r_dd

    impure elemental function div_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        type(qd) :: r
        r = qd_call(qddiv, a, qd(b))
    end function div_qd_r

    impure elemental function div_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        type(qd) :: r
        r = qd_call(qddiv, qd(a), b)
    end function div_r_qd

    ! The comparisons, by the exact values of the words (order).
    impure elemental logical function eq_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = order([a%hi, a%lo], [b%hi, b%lo]) == 0
    end function eq_dd_dd

    impure elemental logical function eq_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) == 0
    end function eq_qd_qd

    impure elemental logical function eq_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) == 0
    end function eq_dd_qd

    impure elemental logical function eq_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) == 0
    end function eq_qd_dd

    impure elemental logical function eq_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%hi, a%lo], [b]) == 0
    end function eq_dd_r

    impure elemental logical function eq_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a], [b%hi, b%lo]) == 0
    end function eq_r_dd

    impure elemental logical function eq_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b]) == 0
    end function eq_qd_r

    impure elemental logical function eq_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a], [b%c0, b%c1, b%c2, b%c3]) == 0
    end function eq_r_qd

    impure elemental logical function ne_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = order([a%hi, a%lo], [b%hi, b%lo]) /= 0
    end function ne_dd_dd

    impure elemental logical function ne_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) /= 0
    end function ne_qd_qd

    impure elemental logical function ne_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) /= 0
    end function ne_dd_qd

    impure elemental logical function ne_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) /= 0
    end function ne_qd_dd

    impure elemental logical function ne_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%hi, a%lo], [b]) /= 0
    end function ne_dd_r

    impure elemental logical function ne_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a], [b%hi, b%lo]) /= 0
    end function ne_r_dd

    impure elemental logical function ne_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b]) /= 0
    end function ne_qd_r

    impure elemental logical function ne_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a], [b%c0, b%c1, b%c2, b%c3]) /= 0
    end function ne_r_qd

    impure elemental logical function lt_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = order([a%hi, a%lo], [b%hi, b%lo]) == -1
    end function lt_dd_dd

    impure elemental logical function lt_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) == -1
    end function lt_qd_qd

    impure elemental logical function lt_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) == -1
    end function lt_dd_qd

    impure elemental logical function lt_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) == -1
    end function lt_qd_dd

    impure elemental logical function lt_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%hi, a%lo], [b]) == -1
    end function lt_dd_r

    impure elemental logical function lt_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a], [b%hi, b%lo]) == -1
    end function lt_r_dd

    impure elemental logical function lt_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b]) == -1
    end function lt_qd_r

    impure elemental logical function lt_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a], [b%c0, b%c1, b%c2, b%c3]) == -1
    end function lt_r_qd

    impure elemental logical function le_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = any(order([a%hi, a%lo], [b%hi, b%lo]) == [-1, 0])
    end function le_dd_dd

    impure elemental logical function le_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) == [-1, 0])
    end function le_qd_qd

    impure elemental logical function le_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = any(order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) == [-1, 0])
    end function le_dd_qd

    impure elemental logical function le_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) == [-1, 0])
    end function le_qd_dd

    impure elemental logical function le_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = any(order([a%hi, a%lo], [b]) == [-1, 0])
    end function le_dd_r

    impure elemental logical function le_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = any(order([a], [b%hi, b%lo]) == [-1, 0])
    end function le_r_dd

    impure elemental logical function le_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b]) == [-1, 0])
    end function le_qd_r

    impure elemental logical function le_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = any(order([a], [b%c0, b%c1, b%c2, b%c3]) == [-1, 0])
    end function le_r_qd

    impure elemental logical function gt_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = order([a%hi, a%lo], [b%hi, b%lo]) == 1
    end function gt_dd_dd

    impure elemental logical function gt_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) == 1
    end function gt_qd_qd

    impure elemental logical function gt_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) == 1
    end function gt_dd_qd

    impure elemental logical function gt_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) == 1
    end function gt_qd_dd

    impure elemental logical function gt_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%hi, a%lo], [b]) == 1
    end function gt_dd_r

    impure elemental logical function gt_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = order([a], [b%hi, b%lo]) == 1
    end function gt_r_dd

    impure elemental logical function gt_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = order([a%c0, a%c1, a%c2, a%c3], [b]) == 1
    end function gt_qd_r

    impure elemental logical function gt_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = order([a], [b%c0, b%c1, b%c2, b%c3]) == 1
    end function gt_r_qd

    impure elemental logical function ge_dd_dd(a, b) result(r)
        type(dd), intent(in) :: a, b
        r = any(order([a%hi, a%lo], [b%hi, b%lo]) == [0, 1])
    end function ge_dd_dd

    impure elemental logical function ge_qd_qd(a, b) result(r)
        type(qd), intent(in) :: a, b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b%c0, b%c1, b%c2, b%c3]) == [0, 1])
    end function ge_qd_qd

    impure elemental logical function ge_dd_qd(a, b) result(r)
        type(dd), intent(in) :: a
        type(qd), intent(in) :: b
        r = any(order([a%hi, a%lo], [b%c0, b%c1, b%c2, b%c3]) == [0, 1])
    end function ge_dd_qd

    impure elemental logical function ge_qd_dd(a, b) result(r)
        type(qd), intent(in) :: a
        type(dd), intent(in) :: b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b%hi, b%lo]) == [0, 1])
    end function ge_qd_dd

    impure elemental logical function ge_dd_r(a, b) result(r)
        type(dd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = any(order([a%hi, a%lo], [b]) == [0, 1])
    end function ge_dd_r

    impure elemental logical function ge_r_dd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(dd), intent(in) :: b
        r = any(order([a], [b%hi, b%lo]) == [0, 1])
    end function ge_r_dd

    impure elemental logical function ge_qd_r(a, b) result(r)
        type(qd), intent(in) :: a
        real(c_double), intent(in) :: b
        r = any(order([a%c0, a%c1, a%c2, a%c3], [b]) == [0, 1])
    end function ge_qd_r

    impure elemental logical function ge_r_qd(a, b) result(r)
        real(c_double), intent(in) :: a
        type(qd), intent(in) :: b
        r = any(order([a], [b%c0, b%c1, b%c2, b%c3]) == [0, 1])
    end function ge_r_qd
end module binotetra
