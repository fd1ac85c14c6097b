! fortran_linalg: the module binotetra_linalg against the raw bitetralin
! calls it stands on (bits in hex), exact cases and the thread setting.
! Random data from a fixed seed, printed.
program fortran_linalg
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t, c_int64_t
    use binotetra
    use binotetra_linalg
    implicit none
    integer :: failures = 0
    integer, parameter :: seed = 20270104
    integer :: before, t

    print '(a, i0)', 'fortran_linalg seed ', seed
    call start(seed)
    call check_dd()
    call check_qd()
    call check_exact()
    before = get_threads()
    call expect('threads default', before >= 1)
    do t = 1, 7, 3
        call set_threads(t)
        call expect('set threads', get_threads() == t)
    end do
    call check_thread_bits()
    call set_threads(before)
    call expect('threads restored', get_threads() == before)
    if (failures > 0) then
        print '(i0, a)', failures, ' failure(s)'
        error stop
    end if
    print '(a)', 'all passed'

contains

    subroutine start(s)
        integer, intent(in) :: s
        integer :: n
        integer, allocatable :: put(:)
        call random_seed(size=n)
        allocate (put(n))
        put = s
        call random_seed(put=put)
    end subroutine start

    subroutine expect(what, ok)
        character(*), intent(in) :: what
        logical, intent(in) :: ok
        if (.not. ok) then
            print '(a, a)', 'FAIL ', what
            failures = failures + 1
        end if
    end subroutine expect

    ! Bits of two arrays of words equal, the first difference printed in hex.
    subroutine same(what, got, want)
        character(*), intent(in) :: what
        real(c_double), intent(in) :: got(:), want(:)
        integer :: i
        do i = 1, size(want)
            if (transfer(got(i), 0_c_int64_t) /= transfer(want(i), 0_c_int64_t)) then
                print '(a, a, a, i0, a, z16.16, a, z16.16)', 'FAIL ', what, ' word ', i, ': ', &
                    transfer(got(i), 0_c_int64_t), ', expected ', transfer(want(i), 0_c_int64_t)
                failures = failures + 1
                return
            end if
        end do
    end subroutine same

    function rdd(m, n) result(a)
        integer, intent(in) :: m, n
        type(dd) :: a(m, n)
        real(c_double) :: u(m, n), v(m, n)
        call random_number(u)
        call random_number(v)
        a%hi = u - 0.5_c_double
        a%lo = a%hi * 2.0_c_double**(-54) * (0.5_c_double + 0.5_c_double * v)
    end function rdd

    function rqd(m, n) result(a)
        integer, intent(in) :: m, n
        type(qd) :: a(m, n)
        real(c_double) :: u(m, n)
        call random_number(u)
        a%c0 = u - 0.5_c_double
        a%c1 = a%c0 * 2.0_c_double**(-54)
        a%c2 = a%c1 * 2.0_c_double**(-54)
        a%c3 = a%c2 * 2.0_c_double**(-54)
    end function rqd

    subroutine check_dd()
        type(dd) :: a(3, 4), b(4, 2), s(4, 4), rhs(4, 2), c(3, 2), v(4), y(3), z(2), x(4, 2)
        real(c_double) :: ch(3, 2), cl(3, 2), yh(3), yl(3), zh(2), zl(2), r(2)
        real(c_double) :: ah(4, 4), al(4, 4), bh(4, 2), bl(4, 2)
        integer(c_int32_t) :: info, rc, ipiv(4)
        type(dd) :: d
        a = rdd(3, 4)
        b = rdd(4, 2)
        v = reshape(rdd(4, 1), [4])
        ch = 0
        cl = 0
        rc = ddgemm(0, 0, 3, 2, 4, [1.0_c_double, 0.0_c_double], a%hi, a%lo, 3, b%hi, b%lo, 4, &
                    [0.0_c_double, 0.0_c_double], ch, cl, 3, info)
        c = matmul(a, b)
        call same('dd matmul', [c%hi, c%lo], [ch, cl])
        yh = 0
        yl = 0
        rc = ddgemv(0, 3, 4, [1.0_c_double, 0.0_c_double], a%hi, a%lo, 3, v%hi, v%lo, &
                    [0.0_c_double, 0.0_c_double], yh, yl, info)
        y = matmul(a, v)
        call same('dd matmul (matrix, vector)', [y%hi, y%lo], [yh, yl])
        zh = 0
        zl = 0
        rc = ddgemv(1, 4, 2, [1.0_c_double, 0.0_c_double], b%hi, b%lo, 4, v%hi, v%lo, &
                    [0.0_c_double, 0.0_c_double], zh, zl, info)
        z = matmul(v, b)
        call same('dd matmul (vector, matrix)', [z%hi, z%lo], [zh, zl])
        rc = dddot(4, v%hi, v%lo, v%hi, v%lo, r, info)
        d = dot_product(v, v)
        call same('dd dot_product', [d%hi, d%lo], r)
        s = rdd(4, 4)
        rhs = rdd(4, 2)
        ah = s%hi
        al = s%lo
        bh = rhs%hi
        bl = rhs%lo
        rc = ddgesv(4, 2, ah, al, 4, ipiv, bh, bl, 4, info)
        x = solve(s, rhs, info)
        call same('dd solve', [x%hi, x%lo], [bh, bl])
        call expect('dd solve info', info == 0)
    end subroutine check_dd

    subroutine check_qd()
        type(qd) :: a(3, 4), b(4, 2), c(3, 2), s(4, 4), rhs(4, 2), x(4, 2)
        real(c_double), dimension(3, 2) :: c0, c1, c2, c3
        real(c_double), dimension(4, 4) :: a0, a1, a2, a3
        real(c_double), dimension(4, 2) :: b0, b1, b2, b3
        integer(c_int32_t) :: info, rc, ipiv(4)
        a = rqd(3, 4)
        b = rqd(4, 2)
        c0 = 0
        c1 = 0
        c2 = 0
        c3 = 0
        rc = qdgemm(0, 0, 3, 2, 4, [1.0_c_double, 0.0_c_double, 0.0_c_double, 0.0_c_double], &
                    a%c0, a%c1, a%c2, a%c3, 3, b%c0, b%c1, b%c2, b%c3, 4, &
                    [0.0_c_double, 0.0_c_double, 0.0_c_double, 0.0_c_double], c0, c1, c2, c3, &
                    3, info)
        c = matmul(a, b)
        call same('qd matmul', [c%c0, c%c1, c%c2, c%c3], [c0, c1, c2, c3])
        s = rqd(4, 4)
        rhs = rqd(4, 2)
        a0 = s%c0
        a1 = s%c1
        a2 = s%c2
        a3 = s%c3
        b0 = rhs%c0
        b1 = rhs%c1
        b2 = rhs%c2
        b3 = rhs%c3
        rc = qdgesv(4, 2, a0, a1, a2, a3, 4, ipiv, b0, b1, b2, b3, 4, info)
        x = solve(s, rhs)
        call same('qd solve', [x%c0, x%c1, x%c2, x%c3], [b0, b1, b2, b3])
    end subroutine check_qd

    ! An inner product binary64 loses, a permutation (the pivoting), a
    ! Cholesky factor known exactly, and the failures.
    subroutine check_exact()
        type(dd) :: d, p(3, 3), e(3), x(3), l(2, 2), m(2, 2)
        type(qd) :: lq(2, 2), mq(2, 2)
        integer(c_int32_t) :: info
        d = dot_product([dd(1.0e16_c_double), dd(1.0_c_double), dd(-1.0e16_c_double)], &
                        [dd(1.0_c_double), dd(1.0_c_double), dd(1.0_c_double)])
        call same('cancelling dot', [d%hi, d%lo], [1.0_c_double, 0.0_c_double])
        p%hi = reshape([0, 0, 1, 1, 0, 0, 0, 1, 0], [3, 3]) * 1.0_c_double
        p%lo = 0
        e%hi = [1, 2, 3] * 1.0_c_double
        e%lo = 0
        x = solve(p, e, info)
        call same('permutation solve', [x%hi, x%lo], [3.0_c_double, 1.0_c_double, 2.0_c_double, &
                                                      0.0_c_double, 0.0_c_double, 0.0_c_double])
        m%hi = reshape([4, 2, 2, 10], [2, 2]) * 1.0_c_double
        m%lo = 0
        l = cholesky(m, info)
        call same('dd cholesky', [l%hi, l%lo], [2.0_c_double, 1.0_c_double, 0.0_c_double, &
                                                3.0_c_double, 0.0_c_double, 0.0_c_double, &
                                                0.0_c_double, 0.0_c_double])
        mq%c0 = m%hi
        mq%c1 = 0
        mq%c2 = 0
        mq%c3 = 0
        lq = cholesky(mq)
        call same('qd cholesky', [lq%c0, lq%c1], [2.0_c_double, 1.0_c_double, 0.0_c_double, &
                                                  3.0_c_double, 0.0_c_double, 0.0_c_double, &
                                                  0.0_c_double, 0.0_c_double])
        m%hi = reshape([1, 2, 2, 1], [2, 2]) * 1.0_c_double
        l = cholesky(m, info)
        call expect('not positive definite', info == 2)
        m%hi = reshape([1, 2, 2, 4], [2, 2]) * 1.0_c_double
        x(1:2) = solve(m, e(1:2), info)
        call expect('singular solve', info == 2)
        call set_threads(-1, info)
        call expect('negative threads refused', info == -1)
    end subroutine check_exact

    ! 70^3 multiply-adds: the pool takes the product; 1 and 3 threads agree.
    subroutine check_thread_bits()
        type(dd), allocatable :: a(:, :), c1(:, :), c3(:, :)
        allocate (a(70, 70))
        a = rdd(70, 70)
        call set_threads(1)
        c1 = matmul(a, a)
        call set_threads(3)
        c3 = matmul(a, a)
        call same('3 threads against 1', [c3%hi, c3%lo], [c1%hi, c1%lo])
    end subroutine check_thread_bits

end program fortran_linalg
