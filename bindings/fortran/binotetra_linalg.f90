! binotetra_linalg: matrix products and linear solves of type(dd) and
! type(qd) arrays through bitetralin's exports (module binotetra).
!
!   matmul(a, b)       the generic matmul extended to dd and qd operands:
!                      matrix by matrix, matrix by vector and vector by
!                      matrix, one ddgemm / ddgemv call (qdgemm, qdgemv),
!                      alpha 1 and beta 0; dot_product(x, y) one dddot
!                      (qddot)
!   solve(a, b, info)  x with a x = b (a square, b a vector or a matrix of
!                      right-hand sides): ddgesv / qdgesv; info (optional)
!                      the export's info, > 0 for a zero pivot (x is then
!                      b unchanged)
!   cholesky(a, info)  the lower factor L of a = L L^T: ddpotrf / qdpotrf on
!                      the lower triangle, zeros above the diagonal; info > 0
!                      when a is not positive definite
!   set_threads(n, info), get_threads()   bitetralin's thread count for the
!                      process (n = 0: the CPUs the process may run on)
!
! Every result has the bits of the export; the arrays are copied into the
! component arrays of the C interface and back.  Compile after binotetra.f90
! and link with libbitetralin too.
module binotetra_linalg
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t
    use binotetra, only: dd, qd, ddgemm, qdgemm, ddgemv, qdgemv, dddot, qddot, ddgesv, qdgesv, &
                         ddpotrf, qdpotrf, bitetralin_set_threads, bitetralin_get_threads
    implicit none
    private
    public :: matmul, dot_product, solve, cholesky, set_threads, get_threads

    interface matmul
        module procedure dd_mm, dd_mv, dd_vm, qd_mm, qd_mv, qd_vm
    end interface matmul
    interface dot_product
        module procedure dd_dot, qd_dot
    end interface dot_product
    interface solve
        module procedure dd_solve_v, dd_solve_m, qd_solve_v, qd_solve_m
    end interface solve
    interface cholesky
        module procedure dd_cholesky, qd_cholesky
    end interface cholesky

    real(c_double), parameter :: one2(2) = [1.0_c_double, 0.0_c_double]
    real(c_double), parameter :: zero2(2) = 0.0_c_double
    real(c_double), parameter :: one4(4) = [1.0_c_double, 0.0_c_double, 0.0_c_double, &
                                            0.0_c_double]
    real(c_double), parameter :: zero4(4) = 0.0_c_double

contains

    integer(c_int32_t) function ld(n)
        integer, intent(in) :: n
        ld = int(max(1, n), c_int32_t)
    end function ld

    subroutine check(what, info)
        character(*), intent(in) :: what
        integer(c_int32_t), intent(in) :: info
        if (info < 0) then
            write (*, '(a, a, i0)') what, ': illegal argument, info ', info
            error stop
        end if
    end subroutine check

    ! ---- double-double ----------------------------------------------------

    function dd_mm(a, b) result(c)
        type(dd), intent(in) :: a(:, :), b(:, :)
        type(dd) :: c(size(a, 1), size(b, 2))
        real(c_double) :: ch(size(a, 1), size(b, 2)), cl(size(a, 1), size(b, 2))
        integer(c_int32_t) :: info, rc
        if (size(a, 2) /= size(b, 1)) error stop 'matmul: the inner extents differ'
        ch = 0.0_c_double
        cl = 0.0_c_double
        rc = ddgemm(0_c_int32_t, 0_c_int32_t, int(size(a, 1), c_int32_t), &
                    int(size(b, 2), c_int32_t), int(size(a, 2), c_int32_t), one2, a%hi, a%lo, &
                    ld(size(a, 1)), b%hi, b%lo, ld(size(b, 1)), zero2, ch, cl, ld(size(a, 1)), &
                    info)
        call check('ddgemm', info)
        c%hi = ch
        c%lo = cl
    end function dd_mm

    function dd_gemv(trans, a, x, rows) result(y)
        integer(c_int32_t), intent(in) :: trans
        type(dd), intent(in) :: a(:, :), x(:)
        integer, intent(in) :: rows
        type(dd) :: y(rows)
        real(c_double) :: yh(rows), yl(rows)
        integer(c_int32_t) :: info, rc
        yh = 0.0_c_double
        yl = 0.0_c_double
        rc = ddgemv(trans, int(size(a, 1), c_int32_t), int(size(a, 2), c_int32_t), one2, a%hi, &
                    a%lo, ld(size(a, 1)), x%hi, x%lo, zero2, yh, yl, info)
        call check('ddgemv', info)
        y%hi = yh
        y%lo = yl
    end function dd_gemv

    function dd_mv(a, x) result(y)
        type(dd), intent(in) :: a(:, :), x(:)
        type(dd) :: y(size(a, 1))
        if (size(a, 2) /= size(x)) error stop 'matmul: the inner extents differ'
        y = dd_gemv(0_c_int32_t, a, x, size(a, 1))
    end function dd_mv

    function dd_vm(v, m) result(y)
        type(dd), intent(in) :: v(:), m(:, :)
        type(dd) :: y(size(m, 2))
        if (size(m, 1) /= size(v)) error stop 'matmul: the inner extents differ'
        y = dd_gemv(1_c_int32_t, m, v, size(m, 2))
    end function dd_vm

    function dd_dot(x, y) result(s)
        type(dd), intent(in) :: x(:), y(:)
        type(dd) :: s
        real(c_double) :: r(2)
        integer(c_int32_t) :: info, rc
        if (size(x) /= size(y)) error stop 'dot_product: the extents differ'
        rc = dddot(int(size(x), c_int32_t), x%hi, x%lo, y%hi, y%lo, r, info)
        call check('dddot', info)
        s = dd(r(1), r(2))
    end function dd_dot

    function dd_solve_m(a, b, info) result(x)
        type(dd), intent(in) :: a(:, :), b(:, :)
        integer(c_int32_t), intent(out), optional :: info
        type(dd) :: x(size(b, 1), size(b, 2))
        real(c_double) :: ah(size(a, 1), size(a, 2)), al(size(a, 1), size(a, 2))
        real(c_double) :: bh(size(b, 1), size(b, 2)), bl(size(b, 1), size(b, 2))
        integer(c_int32_t) :: ipiv(size(a, 1)), r, rc
        if (size(a, 1) /= size(a, 2) .or. size(b, 1) /= size(a, 1)) &
            error stop 'solve: a must be square, b of as many rows'
        ah = a%hi
        al = a%lo
        bh = b%hi
        bl = b%lo
        rc = ddgesv(int(size(a, 1), c_int32_t), int(size(b, 2), c_int32_t), ah, al, &
                    ld(size(a, 1)), ipiv, bh, bl, ld(size(a, 1)), r)
        call check('ddgesv', r)
        if (present(info)) info = r
        x%hi = bh
        x%lo = bl
    end function dd_solve_m

    function dd_solve_v(a, b, info) result(x)
        type(dd), intent(in) :: a(:, :), b(:)
        integer(c_int32_t), intent(out), optional :: info
        type(dd) :: x(size(b))
        type(dd), allocatable :: xm(:, :)
        xm = dd_solve_m(a, reshape(b, [size(b), 1]), info)
        x = xm(:, 1)
    end function dd_solve_v

    function dd_cholesky(a, info) result(l)
        type(dd), intent(in) :: a(:, :)
        integer(c_int32_t), intent(out), optional :: info
        type(dd) :: l(size(a, 1), size(a, 2))
        real(c_double) :: h(size(a, 1), size(a, 2)), w(size(a, 1), size(a, 2))
        integer(c_int32_t) :: r, rc
        integer :: j
        if (size(a, 1) /= size(a, 2)) error stop 'cholesky: a must be square'
        h = a%hi
        w = a%lo
        rc = ddpotrf(0_c_int32_t, int(size(a, 1), c_int32_t), h, w, ld(size(a, 1)), r)
        call check('ddpotrf', r)
        if (present(info)) info = r
        do j = 2, size(a, 1)
            h(1:j - 1, j) = 0.0_c_double
            w(1:j - 1, j) = 0.0_c_double
        end do
        l%hi = h
        l%lo = w
    end function dd_cholesky

    ! ---- quad-double -------------------------------------------------------

    function qd_mm(a, b) result(c)
        type(qd), intent(in) :: a(:, :), b(:, :)
        type(qd) :: c(size(a, 1), size(b, 2))
        real(c_double), dimension(size(a, 1), size(b, 2)) :: c0, c1, c2, c3
        integer(c_int32_t) :: info, rc
        if (size(a, 2) /= size(b, 1)) error stop 'matmul: the inner extents differ'
        c0 = 0.0_c_double
        c1 = 0.0_c_double
        c2 = 0.0_c_double
        c3 = 0.0_c_double
        rc = qdgemm(0_c_int32_t, 0_c_int32_t, int(size(a, 1), c_int32_t), &
                    int(size(b, 2), c_int32_t), int(size(a, 2), c_int32_t), one4, a%c0, a%c1, &
                    a%c2, a%c3, ld(size(a, 1)), b%c0, b%c1, b%c2, b%c3, ld(size(b, 1)), zero4, &
                    c0, c1, c2, c3, ld(size(a, 1)), info)
        call check('qdgemm', info)
        c%c0 = c0
        c%c1 = c1
        c%c2 = c2
        c%c3 = c3
    end function qd_mm

    function qd_gemv(trans, a, x, rows) result(y)
        integer(c_int32_t), intent(in) :: trans
        type(qd), intent(in) :: a(:, :), x(:)
        integer, intent(in) :: rows
        type(qd) :: y(rows)
        real(c_double), dimension(rows) :: y0, y1, y2, y3
        integer(c_int32_t) :: info, rc
        y0 = 0.0_c_double
        y1 = 0.0_c_double
        y2 = 0.0_c_double
        y3 = 0.0_c_double
        rc = qdgemv(trans, int(size(a, 1), c_int32_t), int(size(a, 2), c_int32_t), one4, a%c0, &
                    a%c1, a%c2, a%c3, ld(size(a, 1)), x%c0, x%c1, x%c2, x%c3, zero4, y0, y1, &
                    y2, y3, info)
        call check('qdgemv', info)
        y%c0 = y0
        y%c1 = y1
        y%c2 = y2
        y%c3 = y3
    end function qd_gemv

    function qd_mv(a, x) result(y)
        type(qd), intent(in) :: a(:, :), x(:)
        type(qd) :: y(size(a, 1))
        if (size(a, 2) /= size(x)) error stop 'matmul: the inner extents differ'
        y = qd_gemv(0_c_int32_t, a, x, size(a, 1))
    end function qd_mv

    function qd_vm(v, m) result(y)
        type(qd), intent(in) :: v(:), m(:, :)
        type(qd) :: y(size(m, 2))
        if (size(m, 1) /= size(v)) error stop 'matmul: the inner extents differ'
        y = qd_gemv(1_c_int32_t, m, v, size(m, 2))
    end function qd_vm

    function qd_dot(x, y) result(s)
        type(qd), intent(in) :: x(:), y(:)
        type(qd) :: s
        real(c_double) :: r(4)
        integer(c_int32_t) :: info, rc
        if (size(x) /= size(y)) error stop 'dot_product: the extents differ'
        rc = qddot(int(size(x), c_int32_t), x%c0, x%c1, x%c2, x%c3, y%c0, y%c1, y%c2, y%c3, r, &
                   info)
        call check('qddot', info)
        s = qd(r(1), r(2), r(3), r(4))
    end function qd_dot

    function qd_solve_m(a, b, info) result(x)
        type(qd), intent(in) :: a(:, :), b(:, :)
        integer(c_int32_t), intent(out), optional :: info
        type(qd) :: x(size(b, 1), size(b, 2))
        real(c_double), dimension(size(a, 1), size(a, 2)) :: a0, a1, a2, a3
        real(c_double), dimension(size(b, 1), size(b, 2)) :: b0, b1, b2, b3
        integer(c_int32_t) :: ipiv(size(a, 1)), r, rc
        if (size(a, 1) /= size(a, 2) .or. size(b, 1) /= size(a, 1)) &
            error stop 'solve: a must be square, b of as many rows'
        a0 = a%c0
        a1 = a%c1
        a2 = a%c2
        a3 = a%c3
        b0 = b%c0
        b1 = b%c1
        b2 = b%c2
        b3 = b%c3
        rc = qdgesv(int(size(a, 1), c_int32_t), int(size(b, 2), c_int32_t), a0, a1, a2, a3, &
                    ld(size(a, 1)), ipiv, b0, b1, b2, b3, ld(size(a, 1)), r)
        call check('qdgesv', r)
        if (present(info)) info = r
        x%c0 = b0
        x%c1 = b1
        x%c2 = b2
        x%c3 = b3
    end function qd_solve_m

    function qd_solve_v(a, b, info) result(x)
        type(qd), intent(in) :: a(:, :), b(:)
        integer(c_int32_t), intent(out), optional :: info
        type(qd) :: x(size(b))
        type(qd), allocatable :: xm(:, :)
        xm = qd_solve_m(a, reshape(b, [size(b), 1]), info)
        x = xm(:, 1)
    end function qd_solve_v

    function qd_cholesky(a, info) result(l)
        type(qd), intent(in) :: a(:, :)
        integer(c_int32_t), intent(out), optional :: info
        type(qd) :: l(size(a, 1), size(a, 2))
        real(c_double), dimension(size(a, 1), size(a, 2)) :: w0, w1, w2, w3
        integer(c_int32_t) :: r, rc
        integer :: j
        if (size(a, 1) /= size(a, 2)) error stop 'cholesky: a must be square'
        w0 = a%c0
        w1 = a%c1
        w2 = a%c2
        w3 = a%c3
        rc = qdpotrf(0_c_int32_t, int(size(a, 1), c_int32_t), w0, w1, w2, w3, ld(size(a, 1)), r)
        call check('qdpotrf', r)
        if (present(info)) info = r
        do j = 2, size(a, 1)
            w0(1:j - 1, j) = 0.0_c_double
            w1(1:j - 1, j) = 0.0_c_double
            w2(1:j - 1, j) = 0.0_c_double
            w3(1:j - 1, j) = 0.0_c_double
        end do
        l%c0 = w0
        l%c1 = w1
        l%c2 = w2
        l%c3 = w3
    end function qd_cholesky

    ! ---- threads -------------------------------------------------------------

    subroutine set_threads(n, info)
        integer, intent(in) :: n
        integer(c_int32_t), intent(out), optional :: info
        integer(c_int32_t) :: r, rc
        rc = bitetralin_set_threads(int(n, c_int32_t), r)
        if (present(info)) info = r
    end subroutine set_threads

    integer function get_threads()
        integer(c_int32_t) :: n, info, rc
        rc = bitetralin_get_threads(n, info)
        get_threads = int(n)
    end function get_threads

end module binotetra_linalg
