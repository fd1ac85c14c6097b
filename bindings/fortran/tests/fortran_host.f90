! fortran_host < LISTING: the Fortran side of the host tests.  Reads the
! listing of tests/listing/reference_cases (every export called directly
! from C on fixed inputs, inputs and results as bit patterns) from standard
! input, calls every export through the binotetra module on the same inputs
! and requires the same bits in every output, the arrays the matrix routines
! overwrite included, and the status and text of the string exports.  The
! native numbers of the module (types dd and qd) must give the listed bits
! too, and agree with the raw calls where the listing has no case.  It also
! checks the fixed answers that do not depend on rounding, and that Fortran
! arrays are the libraries' matrices.
module host_support
    use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int32_t, c_null_char
    use, intrinsic :: iso_fortran_env, only: int64
    use, intrinsic :: ieee_arithmetic, only: ieee_is_nan
    implicit none
    integer, parameter :: dp = c_double, nm = 3
    real(dp), parameter :: p60 = 2.0_dp**(-60), p64 = 2.0_dp**(-64)
    real(dp), parameter :: p120 = 2.0_dp**(-120), p124 = 2.0_dp**(-124)
    real(dp), parameter :: p180 = 2.0_dp**(-180), p184 = 2.0_dp**(-184)
    character(16), parameter :: digits = '0123456789abcdef'
    integer :: failures = 0, natives = 0

    ! One array of the listing: rows-by-cols values, column-major.
    type :: array
        integer :: rows = 0, cols = 0
        real(dp), allocatable :: v(:)
    end type array

    ! The arguments and results of a string record of the listing.
    type :: text_record
        integer :: digits = 0, size = 0, status = 0
        character(:), allocatable :: text
    end type text_record

contains

    ! --- bits ---------------------------------------------------------

    ! Two words agree: the same bits, or both NaN (the sign and payload of a
    ! NaN are not defined; an array form and its scalar export may give
    ! different ones).
    elemental logical function same_word(a, b)
        real(dp), intent(in) :: a, b
        same_word = transfer(a, 0_int64) == transfer(b, 0_int64) .or. &
                    (ieee_is_nan(a) .and. ieee_is_nan(b))
    end function same_word

    function hex(x) result(s)
        real(dp), intent(in) :: x
        character(16) :: s
        integer(int64) :: b
        integer :: k, d
        b = transfer(x, b)
        do k = 16, 1, -1
            d = int(iand(b, 15_int64))
            s(k:k) = digits(d + 1:d + 1)
            b = shiftr(b, 4)
        end do
    end function hex

    function from_bits(b) result(x)
        integer(int64), intent(in) :: b
        real(dp) :: x
        x = transfer(b, x)
    end function from_bits

    function from_hex(s) result(x)
        character(16), intent(in) :: s
        real(dp) :: x
        integer(int64) :: b
        integer :: k, d
        b = 0
        do k = 1, 16
            d = index(digits, s(k:k)) - 1
            if (d < 0) error stop 'fortran host: a bit pattern of the listing is not 16 hex digits'
            b = ior(shiftl(b, 4), int(d, int64))
        end do
        x = from_bits(b)
    end function from_hex

    subroutine print_bits(label, v)
        character(*), intent(in) :: label
        real(dp), intent(in) :: v(:)
        integer :: i
        write (*, '(a)', advance='no') label
        do i = 1, size(v)
            write (*, '(" ",a)', advance='no') hex(v(i))
        end do
        write (*, '(a)') ''
    end subroutine print_bits

    ! --- checks -------------------------------------------------------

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

    ! A parse of text: words w with the bits of want and status st = sw.
    subroutine expect_text(what, text, w, want, st, sw)
        character(*), intent(in) :: what, text
        real(dp), intent(in) :: w(:), want(:)
        integer(c_int32_t), intent(in) :: st
        integer, intent(in) :: sw
        if (any(transfer(w, [0_int64]) /= transfer(want, [0_int64])) .or. st /= sw) then
            print '(5a,i0,a,i0)', '# FAIL ', what, ' "', text, '": status ', st, ' expected ', sw
            call print_bits('#   got     ', w)
            call print_bits('#   expected', want)
            failures = failures + 1
        end if
    end subroutine expect_text

    ! The text of a NUL-terminated buffer.
    function c_text(buf) result(s)
        character(kind=c_char), intent(in) :: buf(:)
        character(:), allocatable :: s
        integer :: n, i
        n = findloc(buf, c_null_char, 1) - 1
        if (n < 0) n = size(buf)
        allocate (character(n) :: s)
        do i = 1, n
            s(i:i) = buf(i)
        end do
    end function c_text

    ! The one element of each listed 1x1 array.
    function words(a) result(w)
        type(array), intent(in) :: a(:)
        real(dp) :: w(size(a))
        integer :: j
        do j = 1, size(a)
            w(j) = a(j)%v(1)
        end do
    end function words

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

    ! Every export returns 0.
    subroutine status(st)
        integer(c_int32_t), intent(in) :: st
        if (st /= 0) then
            print '(a,i0)', '# FAIL: a function returned ', st
            failures = failures + 1
        end if
    end subroutine status

    ! --- the listing --------------------------------------------------

    ! "in ROWS COLS BITS..." or "out ROWS COLS BITS...".
    subroutine read_array(line, a)
        character(*), intent(in) :: line
        type(array), intent(out) :: a
        character(4) :: tag
        integer :: p, i
        read (line, *) tag, a%rows, a%cols
        allocate (a%v(a%rows*a%cols))
        p = 1
        do i = 1, 3
            p = p + index(line(p:), ' ')
        end do
        do i = 1, size(a%v)
            a%v(i) = from_hex(line(p:p + 15))
            p = p + 17
        end do
    end subroutine read_array

    ! Sizes of a listed array as the libraries take them.
    function rows(a) result(m)
        type(array), intent(in) :: a
        integer(c_int32_t) :: m
        m = int(a%rows, c_int32_t)
    end function rows

    function cols(a) result(n)
        type(array), intent(in) :: a
        integer(c_int32_t) :: n
        n = int(a%cols, c_int32_t)
    end function cols

    function length(a) result(n)
        type(array), intent(in) :: a
        integer(c_int32_t) :: n
        n = int(size(a%v), c_int32_t)
    end function length

    ! A reduction's result r(1:k) as k outputs of one element.
    subroutine spread_result(r, g)
        real(dp), intent(in) :: r(:)
        type(array), intent(inout) :: g(:)
        integer :: j
        do j = 1, size(g)
            g(j)%v(1) = r(j)
        end do
    end subroutine spread_result

    ! --- inputs of the fixed answers and the matrix layout -------------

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

    ! Leading word 4 + i on the diagonal, (i + 2j + 1)/8 off it (not
    ! symmetric, so a transposed layout changes the result); a(i+1, j+1) is
    ! element k = i + j*nm of the C arrays.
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

    function identity() result(e)
        real(dp) :: e(nm, nm)
        integer :: i
        e = 0
        do i = 1, nm
            e(i, i) = 1
        end do
    end function identity
end module host_support

! The native numbers of the binotetra module beyond what the listing has:
! mixed operands against the raw calls on the widened words, the exact
! comparisons on a table of cases, negation, abs and text.
module native_checking
    use, intrinsic :: iso_c_binding, only: c_double, c_int32_t, c_int64_t
    use, intrinsic :: iso_fortran_env, only: int64
    use binotetra
    use host_support
    implicit none
    private
    public :: dds, qds, dd_op, qd_op, put_dd, put_qd, native_checks

contains

    ! Listed words as numbers: x(1:2) as dd, x(1:4) as qd.
    function dds(x) result(r)
        type(array), intent(in) :: x(:)
        type(dd) :: r(size(x(1)%v))
        integer :: i
        do i = 1, size(r)
            r(i) = dd(x(1)%v(i), x(2)%v(i))
        end do
    end function dds

    function qds(x) result(r)
        type(array), intent(in) :: x(:)
        type(qd) :: r(size(x(1)%v))
        integer :: i
        do i = 1, size(r)
            r(i) = qd(x(1)%v(i), x(2)%v(i), x(3)%v(i), x(4)%v(i))
        end do
    end function qds

    ! The operation op ('add', 'sub', 'mul', 'div', or a function: 'sqr',
    ! 'exp', 'sin', 'cos', 'tan', 'log' of a) on the arrays a and b as they
    ! are (rank = 1) or as n-by-1 matrices (rank = 2).
    function dd_op(op, a, b, rank) result(r)
        character(3), intent(in) :: op
        type(dd), intent(in) :: a(:), b(:)
        integer, intent(in) :: rank
        type(dd) :: r(size(a))
        type(dd), allocatable :: r2(:, :), a2(:, :), b2(:, :)
        a2 = reshape(a, [size(a), 1])
        b2 = reshape(b, [size(a), 1])
        r2 = a2
        select case (op//char(48 + rank))
        case ('add1')
            r = a + b
        case ('add2')
            r2 = a2 + b2
        case ('sub1')
            r = a - b
        case ('sub2')
            r2 = a2 - b2
        case ('mul1')
            r = a*b
        case ('mul2')
            r2 = a2*b2
        case ('div1')
            r = a/b
        case ('div2')
            r2 = a2/b2
        case ('sqr1')
            r = sqrt(a)
        case ('sqr2')
            r2 = sqrt(a2)
        case ('exp1')
            r = exp(a)
        case ('exp2')
            r2 = exp(a2)
        case ('sin1')
            r = sin(a)
        case ('sin2')
            r2 = sin(a2)
        case ('cos1')
            r = cos(a)
        case ('cos2')
            r2 = cos(a2)
        case ('tan1')
            r = tan(a)
        case ('tan2')
            r2 = tan(a2)
        case ('log1')
            r = log(a)
        case ('log2')
            r2 = log(a2)
        end select
        if (rank == 2) r = r2(:, 1)
    end function dd_op

    function qd_op(op, a, b, rank) result(r)
        character(3), intent(in) :: op
        type(qd), intent(in) :: a(:), b(:)
        integer, intent(in) :: rank
        type(qd) :: r(size(a))
        type(qd), allocatable :: r2(:, :), a2(:, :), b2(:, :)
        a2 = reshape(a, [size(a), 1])
        b2 = reshape(b, [size(a), 1])
        r2 = a2
        select case (op//char(48 + rank))
        case ('add1')
            r = a + b
        case ('add2')
            r2 = a2 + b2
        case ('sub1')
            r = a - b
        case ('sub2')
            r2 = a2 - b2
        case ('mul1')
            r = a*b
        case ('mul2')
            r2 = a2*b2
        case ('div1')
            r = a/b
        case ('div2')
            r2 = a2/b2
        case ('sqr1')
            r = sqrt(a)
        case ('sqr2')
            r2 = sqrt(a2)
        case ('exp1')
            r = exp(a)
        case ('exp2')
            r2 = exp(a2)
        case ('sin1')
            r = sin(a)
        case ('sin2')
            r2 = sin(a2)
        case ('cos1')
            r = cos(a)
        case ('cos2')
            r2 = cos(a2)
        case ('tan1')
            r = tan(a)
        case ('tan2')
            r2 = tan(a2)
        case ('log1')
            r = log(a)
        case ('log2')
            r2 = log(a2)
        end select
        if (rank == 2) r = r2(:, 1)
    end function qd_op

    subroutine put_dd(g, r)
        type(array), intent(inout) :: g(:)
        type(dd), intent(in) :: r(:)
        g(1)%v = r%hi
        g(2)%v = r%lo
    end subroutine put_dd

    subroutine put_qd(g, r)
        type(array), intent(inout) :: g(:)
        type(qd), intent(in) :: r(:)
        g(1)%v = r%c0
        g(2)%v = r%c1
        g(3)%v = r%c2
        g(4)%v = r%c3
    end subroutine put_qd

    ! --- raw calls on component arrays ----------------------------------

    function raw_dd(f, a, b) result(r)
        procedure(ddadd) :: f
        type(dd), intent(in) :: a(:), b(:)
        type(dd) :: r(size(a))
        real(dp) :: h(size(a)), l(size(a))
        call status(f(h, l, a%hi, a%lo, b%hi, b%lo, int(size(a), c_int32_t), 1_c_int32_t))
        r%hi = h
        r%lo = l
    end function raw_dd

    function raw_qd(f, a, b) result(r)
        procedure(qdadd) :: f
        type(qd), intent(in) :: a(:), b(:)
        type(qd) :: r(size(a))
        real(dp), dimension(size(a)) :: c0, c1, c2, c3
        call status(f(c0, c1, c2, c3, a%c0, a%c1, a%c2, a%c3, b%c0, b%c1, b%c2, b%c3, &
                      int(size(a), c_int32_t), 1_c_int32_t))
        r%c0 = c0
        r%c1 = c1
        r%c2 = c2
        r%c3 = c3
    end function raw_qd

    ! The words of a dd or a binary64 as a qd, of a binary64 as a dd.
    function wide(a) result(r)
        type(dd), intent(in) :: a(:)
        type(qd) :: r(size(a))
        r%c0 = a%hi
        r%c1 = a%lo
        r%c2 = 0
        r%c3 = 0
    end function wide

    function rdd(x) result(r)
        real(dp), intent(in) :: x(:)
        type(dd) :: r(size(x))
        r%hi = x
        r%lo = 0
    end function rdd

    function rqd(x) result(r)
        real(dp), intent(in) :: x(:)
        type(qd) :: r(size(x))
        r = wide(rdd(x))
    end function rqd

    subroutine same_dd(what, got, want)
        character(*), intent(in) :: what
        type(dd), intent(in) :: got(:), want(:)
        call same_words(what, [got%hi, got%lo], [want%hi, want%lo])
    end subroutine same_dd

    subroutine same_qd(what, got, want)
        character(*), intent(in) :: what
        type(qd), intent(in) :: got(:), want(:)
        call same_words(what, [got%c0, got%c1, got%c2, got%c3], &
                        [want%c0, want%c1, want%c2, want%c3])
    end subroutine same_qd

    subroutine same_words(what, got, want)
        character(*), intent(in) :: what
        real(dp), intent(in) :: got(:), want(:)
        if (.not. all(same_word(got, want))) then
            print '(a,a,a)', '# FAIL ', what, ':'
            call print_bits('#   got     ', got)
            call print_bits('#   expected', want)
            failures = failures + 1
        end if
    end subroutine same_words

    ! --- the checks -----------------------------------------------------

    subroutine native_checks()
        call rounding_and_powers()
        call mixed_operands()
        call comparisons()
        call comparison_paths()
        call sign_and_text()
        call edges()
    end subroutine native_checks

    ! The numbers at the edges of their range: each native result has the
    ! bits of the raw call of bitetra's export, and its leading words are
    ! those IEEE 754's rules give (every word) or the nearest binary64 of the
    ! true value (the leading word alone).
    subroutine edges()
        character(16), parameter :: z = '0000000000000000', pinf = '7ff0000000000000', &
                                    ninf = 'fff0000000000000', nz = '8000000000000000', &
                                    nanw = '7ff8000000000000'
        type(dd) :: p, h, a, b, one, zero, nzero, inf
        p = dd('3.14159265358979323846264338327950288419716939937510')
        h = p/2.0_dp
        a = dd(from_hex('3ff27457fa579b6c'), -from_hex('3c9fed5d2960e845'))
        b = dd(from_hex('3ff27457fa579b6b'), from_hex('3c9ff79316a52c70'))
        one = dd(1.0_dp)
        zero = dd(0.0_dp)
        nzero = dd(-0.0_dp)
        inf = dd(from_hex(pinf))
        call edge('sin(dd(1e300))', sin(dd(1e300_dp)), unary(ddsinv, dd(1e300_dp)), ['bfea2c16b010e385'])
        call edge('cos(dd(1e300))', cos(dd(1e300_dp)), unary(ddcosv, dd(1e300_dp)), ['bfe2699022adc4c1'])
        call edge('tan(dd(1e300))', tan(dd(1e300_dp)), unary(ddtanv, dd(1e300_dp)), ['3ff6be411f37ac77'])
        call edge('sin(dd(1e30))', sin(dd(1e30_dp)), unary(ddsinv, dd(1e30_dp)), ['3f831c608f107767'])
        call edge('sin(dd(1e22))', sin(dd(1e22_dp)), unary(ddsinv, dd(1e22_dp)), ['bfeb453ab76bf397'])
        call edge('sin(p)', sin(p), unary(ddsinv, p), ['b92f1976b7ed8fbc'])
        call edge('cos(p/2)', cos(h), unary(ddcosv, h), ['b91f1976b7ed8fbc'])
        call edge('tan(p/2)', tan(h), unary(ddtanv, h), ['c6c0769b1bb38249'])
        call edge('dd(1)/0', one/0.0_dp, pair(dddiv, one, zero), [pinf, z])
        call edge('dd(-1)/0', (-one)/0.0_dp, pair(dddiv, -one, zero), [ninf, z])
        call edge('dd(1)/dd(-0)', one/nzero, pair(dddiv, one, nzero), [ninf, z])
        call edge('dd(inf)+1', inf + 1.0_dp, pair(ddadd, inf, one), [pinf, z])
        call edge('dd(inf)*2', inf*2.0_dp, pair(ddmul, inf, dd(2.0_dp)), [pinf, z])
        call edge('dd(1e308)+dd(1e308)', dd(1e308_dp) + dd(1e308_dp), &
                  pair(ddadd, dd(1e308_dp), dd(1e308_dp)), [pinf, z])
        call edge('dd(0)/0', zero/0.0_dp, pair(dddiv, zero, zero), [nanw, nanw])
        call edge('dd(1.4e300)*1', dd(1.4e300_dp)*1.0_dp, pair(ddmul, dd(1.4e300_dp), one), &
                  ['7e40b95d9266b8ba'])
        call edge('dd(3)/1e305', dd(3.0_dp)/1e305_dp, pair(dddiv, dd(3.0_dp), dd(1e305_dp)), &
                  ['00b5111453dbe818'])
        call edge('dd(1e301)*1e-10', dd(1e301_dp)*1e-10_dp, &
                  pair(ddmul, dd(1e301_dp), dd(1e-10_dp)), ['7c59a742461887f7'])
        call edge('exp(dd(709.5))', exp(dd(709.5_dp)), unary(ddexpv, dd(709.5_dp)), ['7fe81e9b4b52d0c9'])
        call edge('exp(dd(-709.5))', exp(dd(-709.5_dp)), unary(ddexpv, dd(-709.5_dp)), &
                  ['00054e90c99fb878'])
        call edge('b - a', b - a, pair(ddsub, b, a), ['bc1b0fbff9eb4b00'])
        call edge('dd(-0)+dd(-0)', nzero + nzero, pair(ddadd, nzero, nzero), [nz, z])
        call edge('dd(-0)*5', nzero*5.0_dp, pair(ddmul, nzero, dd(5.0_dp)), [nz, z])
        call edge('dd(0)*-1', zero*(-1.0_dp), pair(ddmul, zero, dd(-1.0_dp)), [nz, z])
        call edge_qd('sin(qd(1e100))', sin(qd(1e100_dp)), qd(1e100_dp), ['bfd85c5e5b929359'])
    end subroutine edges

    subroutine edge(what, got, c, want)
        character(*), intent(in) :: what
        type(dd), intent(in) :: got, c
        character(16), intent(in) :: want(:)
        real(dp) :: w(2)
        call same_dd(what, [got], [c])
        w = [got%hi, got%lo]
        call expect(what, w(1:size(want)), want)
    end subroutine edge

    ! sin of a qd against qdsinv called directly.
    subroutine edge_qd(what, got, x, want)
        character(*), intent(in) :: what
        type(qd), intent(in) :: got, x
        character(16), intent(in) :: want(:)
        real(dp) :: c(1, 4)
        call status(qdsinv(c(:, 1), c(:, 2), c(:, 3), c(:, 4), [x%c0], [x%c1], [x%c2], [x%c3], &
                           1_c_int32_t, 1_c_int32_t))
        call same_qd(what, [got], [qd(c(1, 1), c(1, 2), c(1, 3), c(1, 4))])
        call expect(what, [got%c0], want)
    end subroutine edge_qd

    ! f of one dd through the raw call of its export.
    function unary(f, x) result(r)
        procedure(ddsqrtv) :: f
        type(dd), intent(in) :: x
        type(dd) :: r
        real(dp) :: h(1), l(1)
        call status(f(h, l, [x%hi], [x%lo], 1_c_int32_t, 1_c_int32_t))
        r = dd(h(1), l(1))
    end function unary

    function pair(f, x, y) result(r)
        procedure(ddadd) :: f
        type(dd), intent(in) :: x, y
        type(dd) :: r
        type(dd) :: v(1)
        v = raw_dd(f, [x], [y])
        r = v(1)
    end function pair

    ! A dd with a qd is the qd export on the widened dd; a binary64 x is
    ! (x, 0) or (x, 0, 0, 0), on either side.
    subroutine mixed_operands()
        type(dd) :: a(3)
        type(qd) :: b(3)
        real(dp) :: x(3)
        a = [dd(1.0_dp)/3.0_dp, dd('-2.5e-3'), dd('7e100')]
        b = [qd('0.7'), qd(2.0_dp)/3.0_dp, qd('-1e-10')]
        x = [0.1_dp, -3.0_dp, 1.0_dp/3.0_dp]
        call same_qd('qd(dd)', qd(a), wide(a))
        call same_qd('dd + qd', a + b, raw_qd(qdadd, wide(a), b))
        call same_qd('dd - qd', a - b, raw_qd(qdsub, wide(a), b))
        call same_qd('dd * qd', a*b, raw_qd(qdmul, wide(a), b))
        call same_qd('dd / qd', a/b, raw_qd(qddiv, wide(a), b))
        call same_qd('qd + dd', b + a, raw_qd(qdadd, b, wide(a)))
        call same_qd('qd - dd', b - a, raw_qd(qdsub, b, wide(a)))
        call same_qd('qd * dd', b*a, raw_qd(qdmul, b, wide(a)))
        call same_qd('qd / dd', b/a, raw_qd(qddiv, b, wide(a)))
        call same_dd('dd + x', a + x, raw_dd(ddadd, a, rdd(x)))
        call same_dd('dd - x', a - x, raw_dd(ddsub, a, rdd(x)))
        call same_dd('dd * x', a*x, raw_dd(ddmul, a, rdd(x)))
        call same_dd('dd / x', a/x, raw_dd(dddiv, a, rdd(x)))
        call same_dd('x + dd', x + a, raw_dd(ddadd, rdd(x), a))
        call same_dd('x - dd', x - a, raw_dd(ddsub, rdd(x), a))
        call same_dd('x * dd', x*a, raw_dd(ddmul, rdd(x), a))
        call same_dd('x / dd', x/a, raw_dd(dddiv, rdd(x), a))
        call same_qd('qd + x', b + x, raw_qd(qdadd, b, rqd(x)))
        call same_qd('qd - x', b - x, raw_qd(qdsub, b, rqd(x)))
        call same_qd('qd * x', b*x, raw_qd(qdmul, b, rqd(x)))
        call same_qd('qd / x', b/x, raw_qd(qddiv, b, rqd(x)))
        call same_qd('x + qd', x + b, raw_qd(qdadd, rqd(x), b))
        call same_qd('x - qd', x - b, raw_qd(qdsub, rqd(x), b))
        call same_qd('x * qd', x*b, raw_qd(qdmul, rqd(x), b))
        call same_qd('x / qd', x/b, raw_qd(qddiv, rqd(x), b))
        ! A scalar with an array, as elemental operations take them.
        call same_dd('dd + array', a(1) + a, raw_dd(ddadd, [a(1), a(1), a(1)], a))
    end subroutine mixed_operands

    ! Each case: the words of a and b (as qd; also as dd when the last two
    ! words are zero, as binary64 when the last three are), the relations
    ! ==, /=, <, <=, >, >= expected, tested for every pairing of the forms.
    subroutine comparisons()
        real(dp) :: u, big, inf, nan
        u = 2.0_dp**(-52)
        big = huge(1.0_dp)
        inf = from_bits(int(z'7FF0000000000000', int64))
        nan = from_bits(int(z'7FF8000000000000', int64))
        ! Values 2^-106 apart (the first in words that are not normalised);
        ! the comparison sees the difference, and ddsub gives it exactly.
        call order_case(w(1 + u, -u/2), w(1.0_dp, u/2 - 2.0_dp**(-106)), 'FTFFTT')
        if (.not. (dd(1 + u, -u/2) - dd(1.0_dp, u/2 - 2.0_dp**(-106)) == 2.0_dp**(-106))) then
            print '(a)', '# FAIL the difference of the first comparison case is not 2^-106'
            failures = failures + 1
        end if
        ! Equal values in other words, signed zeros, a tiny difference.
        call order_case(w(1.0_dp, 1.0_dp), w(2.0_dp), 'TFFTFT')
        call order_case(w(2.0_dp**(-60), 1.0_dp), w(1.0_dp, 2.0_dp**(-60)), 'TFFTFT')
        call order_case(w(1.0_dp, -u/2), w(1 - u/2), 'TFFTFT')
        call order_case(w(-0.0_dp), w(0.0_dp, -0.0_dp), 'TFFTFT')
        call order_case(w(1.0_dp, -2.0_dp**(-80)), w(1.0_dp), 'FTTTFF')
        call order_case(w(2.0_dp**(-1074)), w(0.0_dp), 'FTFFTT')
        ! Leading words one step apart across a power of two, the larger
        ! one with the smaller value; three steps apart; far apart.
        call order_case(w(2.0_dp, -u), w(2 - u, u/4), 'FTTTFF')
        call order_case(w(2 + 2*u, -u), w(2 - u, u/2), 'FTFFTT')
        call order_case(w(-3.0_dp, 1.0e-17_dp, -1.0e-40_dp), w(-2.5_dp, -1.0e-16_dp), 'FTTTFF')
        call order_case(w(1.0e-300_dp), w(-1.0e-300_dp, 1.0e-320_dp), 'FTFFTT')
        ! Differences in the third and fourth words; binary64 0.1 against
        ! the quad-double 0.1.
        call order_case(w(1.0_dp, 2.0_dp**(-60), 2.0_dp**(-130)), w(1.0_dp, 2.0_dp**(-60)), 'FTFFTT')
        call order_case(w(1.0_dp, 2.0_dp**(-60), -2.0_dp**(-130), 2.0_dp**(-200)), &
                        w(1.0_dp, 2.0_dp**(-60), -2.0_dp**(-130), 2.0_dp**(-201)), 'FTFFTT')
        call order_case(w(0.1_dp), words4(qd('0.1')), 'FTFFTT')
        ! Words near the top of the range: the difference overflows unless
        ! scaled.
        call order_case(w(big, 2.0_dp**970), w(-big, -2.0_dp**970), 'FTFFTT')
        call order_case(w(big, 2.0_dp**970), w(big, 2.0_dp**969), 'FTFFTT')
        ! Infinities, NaN, and a number with infinities of both signs (NaN).
        call order_case(w(inf), w(big, 2.0_dp**970), 'FTFFTT')
        call order_case(w(-inf), w(-inf, 1.0_dp), 'TFFTFT')
        call order_case(w(nan), w(1.0_dp), 'FTFFFF')
        call order_case(w(nan), w(nan), 'FTFFFF')
        call order_case(w(1.0_dp, nan), w(1.0_dp), 'FTFFFF')
        call order_case(w(inf, -inf), w(inf), 'FTFFFF')
    end subroutine comparisons

    ! The four words of a case, the omitted ones +0.
    function w(x0, x1, x2, x3) result(v)
        real(dp), intent(in) :: x0
        real(dp), intent(in), optional :: x1, x2, x3
        real(dp) :: v(4)
        v = 0
        v(1) = x0
        if (present(x1)) v(2) = x1
        if (present(x2)) v(3) = x2
        if (present(x3)) v(4) = x3
    end function w

    ! Random pairs of double-doubles in [1, 2) (one in four next to 1) and
    ! their negatives, leading words 0 to 4 steps apart, low words up to half
    ! an ulp, the extremes often: as they are, the leading words decide when
    ! they are three or more steps apart; with the words swapped (the same
    ! values, no longer ordered by magnitude) the exact sum decides.  Both
    ! must agree.
    subroutine comparison_paths()
        integer(int64), parameter :: seed = int(z'2545F4914F6CDD1D', int64)
        integer(int64) :: state, k
        real(dp) :: a0, a1, b0, b1, sa, sb
        logical :: direct(3), swapped(3)
        integer :: i, bad
        state = seed
        bad = 0
        do i = 1, 4000
            a0 = from_bits(ior(int(z'3FF0000000000000', int64), shiftr(next(state), 12)))
            if (modulo(i, 4) == 0) &
                a0 = from_bits(transfer(1.0_dp, 0_int64) + modulo(next(state), 5_int64) - 2)
            k = modulo(next(state), 9_int64) - 4
            b0 = from_bits(transfer(a0, 0_int64) + k)
            a1 = scale(low_word(next(state)), exponent(a0) - 1)
            b1 = scale(low_word(next(state)), exponent(b0) - 1)
            sa = merge(-1.0_dp, 1.0_dp, btest(next(state), 0))
            sb = merge(sa, -sa, modulo(i, 8) /= 0)
            a0 = sa*a0
            a1 = sa*a1
            b0 = sb*b0
            b1 = sb*b1
            if (modulo(i, 5) == 0) b1 = a1
            direct = [dd(a0, a1) < dd(b0, b1), dd(a0, a1) == dd(b0, b1), dd(a0, a1) > dd(b0, b1)]
            swapped = [dd(a1, a0) < dd(b1, b0), dd(a1, a0) == dd(b1, b0), dd(a1, a0) > dd(b1, b0)]
            if (any(direct .neqv. swapped) .or. count(direct) /= 1) then
                if (bad < 5) print '(a,4(1x,a))', '# FAIL comparison paths:', hex(a0), hex(a1), &
                    hex(b0), hex(b1)
                bad = bad + 1
            end if
        end do
        failures = failures + bad
        print '(a,z16.16)', '# fortran host: comparison paths on 4000 random pairs, seed 0x', seed
    end subroutine comparison_paths

    ! xorshift64 (shifts and exclusive ors only: no integer overflow, which
    ! Fortran leaves undefined)
    function next(state) result(r)
        integer(int64), intent(inout) :: state
        integer(int64) :: r
        state = ieor(state, shiftl(state, 13))
        state = ieor(state, shiftr(state, 7))
        state = ieor(state, shiftl(state, 17))
        r = state
    end function next

    ! A low word for a leading word in [1, 2): up to 2^-53 in magnitude,
    ! exactly +-2^-53 one time in four.
    function low_word(r) result(w)
        integer(int64), intent(in) :: r
        real(dp) :: w
        if (modulo(r, 4_int64) == 0) then
            w = merge(-1.0_dp, 1.0_dp, btest(r, 5))*2.0_dp**(-53)
        else
            w = real(shiftr(r, 11) - shiftl(1_int64, 52), dp)*2.0_dp**(-105)
        end if
    end function low_word

    function words4(q) result(w)
        type(qd), intent(in) :: q
        real(dp) :: w(4)
        w = [q%c0, q%c1, q%c2, q%c3]
    end function words4

    subroutine order_case(a, b, want)
        real(dp), intent(in) :: a(4), b(4)
        character(6), intent(in) :: want
        character(3) :: forms = 'qdr'
        integer :: i, j
        do i = 1, forms_of(a)
            do j = 1, forms_of(b)
                if (i == 3 .and. j == 3) cycle
                call one_pairing(forms(i:i)//forms(j:j), a, b, want)
                ! The swapped operands: the relations mirrored.
                call one_pairing(forms(j:j)//forms(i:i), b, a, want(1:2)//want(5:6)//want(3:4))
            end do
        end do
    end subroutine order_case

    ! 1: the words as qd only, 2: also as dd, 3: also as binary64.
    integer function forms_of(w)
        real(dp), intent(in) :: w(4)
        forms_of = 1
        if (all(transfer(w(3:4), [0_int64]) == 0)) forms_of = 2
        if (all(transfer(w(2:4), [0_int64]) == 0)) forms_of = 3
    end function forms_of

    subroutine one_pairing(pair, a, b, want)
        character(2), intent(in) :: pair
        real(dp), intent(in) :: a(4), b(4)
        character(6), intent(in) :: want
        logical :: r(6)
        type(qd) :: qa, qb
        type(dd) :: da, db
        character(6) :: got
        integer :: k
        qa = qd(a(1), a(2), a(3), a(4))
        qb = qd(b(1), b(2), b(3), b(4))
        da = dd(a(1), a(2))
        db = dd(b(1), b(2))
        select case (pair)
        case ('qq')
            r = [qa == qb, qa /= qb, qa < qb, qa <= qb, qa > qb, qa >= qb]
        case ('qd')
            r = [qa == db, qa /= db, qa < db, qa <= db, qa > db, qa >= db]
        case ('qr')
            r = [qa == b(1), qa /= b(1), qa < b(1), qa <= b(1), qa > b(1), qa >= b(1)]
        case ('dq')
            r = [da == qb, da /= qb, da < qb, da <= qb, da > qb, da >= qb]
        case ('dd')
            r = [da == db, da /= db, da < db, da <= db, da > db, da >= db]
        case ('dr')
            r = [da == b(1), da /= b(1), da < b(1), da <= b(1), da > b(1), da >= b(1)]
        case ('rq')
            r = [a(1) == qb, a(1) /= qb, a(1) < qb, a(1) <= qb, a(1) > qb, a(1) >= qb]
        case ('rd')
            r = [a(1) == db, a(1) /= db, a(1) < db, a(1) <= db, a(1) > db, a(1) >= db]
        end select
        do k = 1, 6
            got(k:k) = merge('T', 'F', r(k))
        end do
        if (got /= want) then
            print '(7a)', '# FAIL comparison ', pair, ' ', hex(a(1)), '...: ', got, &
                ' expected '//want
            failures = failures + 1
        end if
    end subroutine one_pairing

    ! Negation and abs flip signs only; the text forms.
    subroutine sign_and_text()
        type(dd) :: x, y(3)
        type(qd) :: q
        character(200) :: line
        character(12) :: padded
        character(:), allocatable :: long
        x = dd(1.0_dp)/3.0_dp
        q = qd(-2.0_dp)/3.0_dp
        call same_dd('-x', [-x], [dd(-x%hi, -x%lo)])
        call same_qd('-q', [-q], [qd(-q%c0, -q%c1, -q%c2, -q%c3)])
        y = abs([-x, x, dd(-0.0_dp, 0.0_dp)])
        call same_dd('abs', y, [x, x, dd(0.0_dp, 0.0_dp)])
        call same_qd('abs', [abs(q)], [-q])
        call expect_string('to_string(x)', to_string(x), '3.33333333333333333333333333333332e-01')
        call expect_string('to_string(x, 5)', to_string(x, 5), '3.3333e-01')
        call expect_string('to_string(q, 3)', to_string(q, 3), '-6.67e-01')
        call expect_string('to_string(x, -1)', to_string(x, -1), '')
        call expect_string('to_string(x, 1101)', to_string(x, 1101), '')
        long = to_string(q, 1100)
        call expect_string('to_string(q, 1100)', long(1:8)//long(1101:), '-6.6666600e-01')
        write (line, '(dt(5), 1x, dt)') x, q
        call expect_string('dt', trim(line), '3.3333e-01 '//to_string(q))
        write (line, *) dd(0.5_dp)
        call expect_string('list-directed', trim(adjustl(line)), '5e-01')
        padded = '  0.25'
        call same_dd('dd(padded)', [dd(padded)], [dd(0.25_dp)])
    end subroutine sign_and_text

    ! floor, ceiling (integers), aint, anint, mod and ** exact where the
    ! lower words decide; the constants.
    subroutine rounding_and_powers()
        real(dp), parameter :: t = 2.0_dp**(-60)
        type(dd) :: v(8)
        type(qd) :: w(3)
        integer(c_int64_t) :: fl(8), ce(8)
        integer(c_int64_t), parameter :: f(8) = [0_c_int64_t, 1_c_int64_t, -1_c_int64_t, &
            2_c_int64_t, -3_c_int64_t, 2_c_int64_t**60, 2_c_int64_t**60 + 1, -2_c_int64_t**62 - 1]
        integer(c_int64_t), parameter :: c(8) = [1_c_int64_t, 2_c_int64_t, 0_c_int64_t, &
            3_c_int64_t, -2_c_int64_t, 2_c_int64_t**60 + 1, 2_c_int64_t**60 + 2, -2_c_int64_t**62]
        v = [dd(1.0_dp, -t), dd(1.0_dp, t), dd(-1.0_dp, t), dd(2.5_dp, 2.0_dp**(-70)), dd(-2.5_dp), &
             dd(2.0_dp**60, 0.5_dp), dd(2.0_dp**60, 1.5_dp), dd(-2.0_dp**62, -0.5_dp)]
        fl = floor(v)
        ce = ceiling(v)
        if (any(fl /= f) .or. any(ce /= c)) then
            print '(a)', '# FAIL floor or ceiling of a dd'
            print '(8(1x,i0))', fl, ce
            failures = failures + 1
        end if
        fl = floor(qd(v))
        ce = ceiling(qd(v))
        if (any(fl /= f) .or. any(ce /= c)) then
            print '(a)', '# FAIL floor or ceiling of a qd'
            failures = failures + 1
        end if
        w = [qd(1.0_dp, 0.0_dp, 0.0_dp, -2.0_dp**(-200)), qd(3.0_dp, -t, 2.0_dp**(-120), 0.0_dp), &
             qd(-0.5_dp, 0.0_dp, 0.0_dp, 2.0_dp**(-200))]
        fl(1:3) = floor(w)
        ce(1:3) = ceiling(w)
        if (any(fl(1:3) /= [0_c_int64_t, 2_c_int64_t, -1_c_int64_t]) .or. &
            any(ce(1:3) /= [1_c_int64_t, 3_c_int64_t, 0_c_int64_t])) then
            print '(a)', '# FAIL floor or ceiling of a qd decided by its last word'
            failures = failures + 1
        end if
        call same_dd('aint', aint(v(1:5)), [dd(0.0_dp), dd(1.0_dp), dd(-0.0_dp), dd(2.0_dp), dd(-2.0_dp)])
        call same_dd('anint', anint(v(1:5)), [dd(1.0_dp), dd(1.0_dp), dd(-1.0_dp), dd(3.0_dp), dd(-3.0_dp)])
        call same_qd('aint of a qd', [aint(w(3))], [qd(-0.0_dp)])
        ! mod: a - int(a/p)*p, exact, the sign of a.
        call same_dd('mod', mod([v(1), dd(-7.0_dp), dd(7.0_dp), dd(6.0_dp, t)], &
                                [1.0_dp, 3.0_dp, -3.0_dp, -3.0_dp]), &
                     [v(1), dd(-1.0_dp), dd(1.0_dp), dd(t)])
        ! Powers through ddpower: exact integer powers.
        call same_dd('(1 + 2^-50)**2', [dd(1.0_dp + 2.0_dp**(-50))**2], &
                     [dd(1.0_dp + 2.0_dp**(-49), 2.0_dp**(-100))])
        call same_dd('dd**dd, dd**real, real**dd', [dd(3.0_dp)**dd(40.0_dp), dd(2.0_dp)**(-3.0_dp), &
                     2.0_dp**dd(0.5_dp)], [pair(ddpower, dd(3.0_dp), dd(40.0_dp)), dd(0.125_dp), &
                     pair(ddpower, dd(2.0_dp), dd(0.5_dp))])
        call same_qd('qd**integer', [qd(3.0_dp)**2], [qd(9.0_dp)])
        ! The constants: the nearest numbers of the kind, as the parser
        ! rounds 100-digit texts.
        call same_dd('dd constants', [dd_pi, dd_e, dd_ln2], &
            [dd('3.1415926535897932384626433832795028841971693993751058209749445923078164062862'), &
             dd('2.7182818284590452353602874713526624977572470936999595749669676277240766303535'), &
             dd('0.69314718055994530941723212145817656807550013436025525412068000949339362196969')])
        call same_qd('qd constants', [qd_pi, qd_e, qd_ln2], &
            [qd('3.14159265358979323846264338327950288419716939937510582097494459230781640628' &
                //'62089986280348253421170679821480865132823066470938446'), &
             qd('2.71828182845904523536028747135266249775724709369995957496696762772407663035' &
                //'35475945713821785251664274274663919320030599218174135966'), &
             qd('0.69314718055994530941723212145817656807550013436025525412068000949339362196' &
                //'96947156058633269964186875420014810205706857336855202357')])
    end subroutine rounding_and_powers

    subroutine expect_string(what, got, want)
        character(*), intent(in) :: what, got, want
        if (got /= want .or. len(got) /= len(want)) then
            print '(6a)', '# FAIL ', what, ': "', got, '" expected ', '"'//want//'"'
            failures = failures + 1
        end if
    end subroutine expect_string
end module native_checking

program fortran_host
    use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int32_t, c_null_char
    use, intrinsic :: iso_fortran_env, only: int64
    use binotetra
    use host_support
    use native_checking
    implicit none

    call compare_listing()
    call fixed_answers()
    call matrix_layout()
    call native_checks()
    if (failures /= 0) error stop 1
    print '(a)', '# fortran host: fixed answers, matrix layout and native numbers checked'

contains

    ! --- the listing --------------------------------------------------

    subroutine compare_listing()
        ! exports(n_exports): every export of the table that the listing
        ! comparison calls, duals(n_duals) the dual ones among them, written
        ! by the build from exports/exports.def.
        include 'table_exports.inc'
        logical :: listed(n_exports)
        character(8192) :: line
        character(16) :: tag, name
        type(array) :: ins(32), outs(32)  ! a linear-algebra case has up to 20 inputs
        type(text_record) :: t
        integer :: ios, nin, nout, cases
        listed = .false.
        cases = 0
        nin = 0
        nout = 0
        do
            read (*, '(a)', iostat=ios) line
            if (ios /= 0) exit
            read (line, *) tag
            select case (tag)
            case ('case')
                read (line, *) tag, name
                nin = 0
                nout = 0
            case ('in')
                if (nin == size(ins)) stop 'fortran host: a listing case with too many inputs'
                nin = nin + 1
                call read_array(line, ins(nin))
            case ('out')
                if (nout == size(outs)) stop 'fortran host: a listing case with too many outputs'
                nout = nout + 1
                call read_array(line, outs(nout))
            case ('digits')
                read (line, *) tag, t%digits
            case ('size')
                read (line, *) tag, t%size
            case ('status')
                read (line, *) tag, t%status
            case ('text')
                t%text = line(index(line, '"') + 1:index(line, '"', back=.true.) - 1)
            case ('end')
                ! Exports of the table that the host does not call (shapes
                ! it does not know, a dual export without its interface in
                ! the module) are not in exports(:).
                if (.not. any(exports == name)) then
                    print '(a,a)', '# fortran host: not bound yet, skipped: ', trim(name)
                    cycle
                end if
                cases = cases + 1
                if (any(duals == name)) then
                    print '(a,a)', '# fortran host: both results of the dual export compared: ', &
                        trim(name)
                end if
                if (index(name, 'tostr') > 0) then
                    call check_tostr(trim(name), ins(1:nin), t)
                else if (index(name, 'fromstr') > 0) then
                    call check_fromstr(trim(name), outs(1:nout), t)
                else
                    call check(trim(name), ins(1:nin), outs(1:nout))
                end if
            case ('skip')
                read (line, *) tag, name
                print '(a,a)', '# fortran host: skipped ', trim(line(6:))
            case default
                error stop 'fortran host: bad line in the listing'
            end select
            if (tag == 'case' .or. tag == 'skip') listed = listed .or. exports == name
        end do
        if (.not. all(listed)) then
            print '(a)', '# FAIL the listing does not cover every export'
            failures = failures + 1
        end if
        print '(a,i0,a,i0,a)', '# fortran host: ', cases, ' listed calls compared with C, and ', &
            natives, ' native operations on their numbers'
    end subroutine compare_listing

    ! Calls the export on the listed inputs x; every output must have the
    ! listed bits.  The outputs start as zeros, the arrays that the matrix
    ! routines overwrite as copies of their inputs.
    subroutine check(name, x, want)
        character(*), intent(in) :: name
        type(array), intent(in) :: x(:), want(:)
        type(array) :: g(size(want))
        integer :: j, rank
        do j = 1, size(want)
            g(j)%rows = want(j)%rows
            g(j)%cols = want(j)%cols
            allocate (g(j)%v(size(want(j)%v)))
            g(j)%v = 0
        end do
        if (.not. call_export(name, x, g)) then
            print '(a,a,a)', '# FAIL ', name, ': listed by the C program but not callable here'
            failures = failures + 1
            return
        end if
        call same_bits(name, g, want)
        ! The operator or generic function of the module that calls this
        ! export, on the same numbers.
        do rank = 1, 2
            do j = 1, size(want)
                g(j)%v = 0
            end do
            if (call_native(name, x, g, rank)) then
                natives = natives + 1
                call same_bits('native '//name, g, want)
            end if
        end do
    end subroutine check

    subroutine same_bits(name, g, want)
        character(*), intent(in) :: name
        type(array), intent(in) :: g(:), want(:)
        integer :: j
        do j = 1, size(want)
            if (.not. all(same_word(g(j)%v, want(j)%v))) then
                print '(a,a,a,i0,a)', '# FAIL ', name, ' output ', j, ':'
                call print_bits('#   got     ', g(j)%v)
                call print_bits('#   expected', want(j)%v)
                failures = failures + 1
            end if
        end do
    end subroutine same_bits

    ! The export name as the module's operators and generic functions call
    ! it, on type(dd) or type(qd) numbers built from the listed words: as
    ! arrays of rank 1 (one call of the array export) for rank = 1, as
    ! arrays of rank 2 (the elemental operations, one call per element) for
    ! rank = 2; false for an export without a native form.
    function call_native(name, x, g, rank) result(found)
        character(*), intent(in) :: name
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        integer, intent(in) :: rank
        logical :: found
        found = .true.
        select case (name)
        case ('ddadd', 'ddsub', 'ddmul', 'dddiv')
            call put_dd(g, dd_op(name(3:5), dds(x), dds(x(3:)), rank))
        case ('qdadd', 'qdsub', 'qdmul', 'qddiv')
            call put_qd(g, qd_op(name(3:5), qds(x), qds(x(5:)), rank))
        ! The module's sqrt, exp, sin, cos, tan of a dd call ddsqrtv, ddexpv ...
        ! ddtanv, of a qd qdsqrtv, qdexpv ... qdtanv.
        case ('ddsqrtv', 'ddexpv', 'ddsinv', 'ddcosv', 'ddtanv', 'ddlog')
            call put_dd(g, dd_op(name(3:5), dds(x), dds(x), rank))
        case ('qdsqrtv', 'qdexpv', 'qdsinv', 'qdcosv', 'qdtanv', 'qdlog')
            call put_qd(g, qd_op(name(3:5), qds(x), qds(x), rank))
        case default
            ! The other functions of the module (elemental: rank 1 only).
            found = rank == 1 .and. size(x) >= 2
            if (.not. found) return
            if (name(1:2) == 'dd') then
                if (size(x) == 4) then
                    found = dd_fn(name(3:), dds(x), dds(x(3:)), g)
                else
                    found = dd_fn(name(3:), dds(x), dds(x), g)
                end if
            else if (size(x) == 8) then
                found = qd_fn(name(3:), qds(x), qds(x(5:)), g)
            else if (size(x) == 4) then
                found = qd_fn(name(3:), qds(x), qds(x), g)
            else
                found = .false.
            end if
        end select
    end function call_native

    ! The generic function of the module for the export dd<op> on a (and b
    ! for the binary ones), its words put in g; false if it has none.
    function dd_fn(op, a, b, g) result(found)
        character(*), intent(in) :: op
        type(dd), intent(in) :: a(:), b(:)
        type(array), intent(inout) :: g(:)
        logical :: found
        type(dd), allocatable :: r(:)
        found = .true.
        select case (op)
        case ('atan')
            r = atan(a)
        case ('asin')
            r = asin(a)
        case ('acos')
            r = acos(a)
        case ('sinh')
            r = sinh(a)
        case ('cosh')
            r = cosh(a)
        case ('tanh')
            r = tanh(a)
        case ('asinh')
            r = asinh(a)
        case ('acosh')
            r = acosh(a)
        case ('atanh')
            r = atanh(a)
        case ('expm1')
            r = expm1(a)
        case ('exp2')
            r = exp2(a)
        case ('log1p')
            r = log1p(a)
        case ('log2')
            r = log2(a)
        case ('log10')
            r = log10(a)
        case ('cbrt')
            r = cbrt(a)
        case ('erf')
            r = erf(a)
        case ('erfc')
            r = erfc(a)
        case ('tgamma')
            r = gamma(a)
        case ('lgamma')
            r = log_gamma(a)
        case ('trunc')
            r = aint(a)
        case ('round')
            r = anint(a)
        case ('atan2')
            r = atan2(a, b)
        case ('hypot')
            r = hypot(a, b)
        case ('fmod')
            r = mod(a, b)
        case ('copysign')
            r = sign(a, b)
        case ('power')
            r = a**b
        case default
            found = .false.
            return
        end select
        call put_dd(g, r)
    end function dd_fn

    function qd_fn(op, a, b, g) result(found)
        character(*), intent(in) :: op
        type(qd), intent(in) :: a(:), b(:)
        type(array), intent(inout) :: g(:)
        logical :: found
        type(qd), allocatable :: r(:)
        found = .true.
        select case (op)
        case ('atan')
            r = atan(a)
        case ('asin')
            r = asin(a)
        case ('acos')
            r = acos(a)
        case ('sinh')
            r = sinh(a)
        case ('cosh')
            r = cosh(a)
        case ('tanh')
            r = tanh(a)
        case ('asinh')
            r = asinh(a)
        case ('acosh')
            r = acosh(a)
        case ('atanh')
            r = atanh(a)
        case ('expm1')
            r = expm1(a)
        case ('exp2')
            r = exp2(a)
        case ('log1p')
            r = log1p(a)
        case ('log2')
            r = log2(a)
        case ('log10')
            r = log10(a)
        case ('cbrt')
            r = cbrt(a)
        case ('erf')
            r = erf(a)
        case ('erfc')
            r = erfc(a)
        case ('tgamma')
            r = gamma(a)
        case ('lgamma')
            r = log_gamma(a)
        case ('trunc')
            r = aint(a)
        case ('round')
            r = anint(a)
        case ('atan2')
            r = atan2(a, b)
        case ('hypot')
            r = hypot(a, b)
        case ('fmod')
            r = mod(a, b)
        case ('copysign')
            r = sign(a, b)
        case default
            found = .false.
            return
        end select
        call put_qd(g, r)
    end function qd_fn

    ! A number printed into a buffer of the listed size (guard bytes 'x'
    ! after it): the listed status and text, nothing written past the size.
    subroutine check_tostr(name, x, t)
        character(*), intent(in) :: name
        type(array), intent(in) :: x(:)
        type(text_record), intent(in) :: t
        character(kind=c_char) :: buf(256)
        character(:), allocatable :: got
        integer(c_int32_t) :: st
        integer :: n
        buf = 'x'
        st = -2
        if (name == 'ddtostr') then
            call status(ddtostr(buf, st, int(t%size, c_int32_t), x(1)%v(1), x(2)%v(1), &
                                int(t%digits, c_int32_t)))
        else
            call status(qdtostr(buf, st, int(t%size, c_int32_t), x(1)%v(1), x(2)%v(1), x(3)%v(1), &
                                x(4)%v(1), int(t%digits, c_int32_t)))
        end if
        got = ''
        if (st >= 0) got = c_text(buf)
        if (st /= t%status .or. got /= t%text .or. len(got) /= len(t%text)) then
            print '(7a,i0,a,i0)', '# FAIL ', name, ': "', got, '" expected "', t%text, &
                '", status ', st, ' expected ', t%status
            failures = failures + 1
        end if
        n = max(t%size, 0)
        if (any(buf(n + 1:) /= 'x') .or. (t%status == -1 .and. any(buf /= 'x'))) then
            print '(a,a,a,i0)', '# FAIL ', name, ': written past the buffer size ', t%size
            failures = failures + 1
        end if
        ! to_string sizes its own buffer: the listed text whenever the
        ! listed buffer held it, '' for a bad digit count.
        if (t%status > 0) return
        natives = natives + 1
        if (name == 'ddtostr') then
            got = to_string(dd(x(1)%v(1), x(2)%v(1)), t%digits)
        else
            got = to_string(qd(x(1)%v(1), x(2)%v(1), x(3)%v(1), x(4)%v(1)), t%digits)
        end if
        if (got /= t%text .or. len(got) /= len(t%text)) then
            print '(5a)', '# FAIL native ', name, ': "', got, '" expected "'//t%text//'"'
            failures = failures + 1
        end if
    end subroutine check_tostr

    ! A listed text parsed: the listed words and status.
    subroutine check_fromstr(name, want, t)
        character(*), intent(in) :: name
        type(array), intent(in) :: want(:)
        type(text_record), intent(in) :: t
        real(dp) :: w(4)
        integer(c_int32_t) :: st
        type(dd) :: x
        type(qd) :: q
        integer :: s
        w = 0
        st = -2
        if (name == 'ddfromstr') then
            call status(ddfromstr(w(1), w(2), st, t%text//c_null_char))
        else
            call status(qdfromstr(w(1), w(2), w(3), w(4), st, t%text//c_null_char))
        end if
        call expect_text(name, t%text, w(1:size(want)), words(want), st, t%status)
        ! The same through the module's parsers (and the constructors).
        natives = natives + 1
        if (name == 'ddfromstr') then
            x = dd_from_string(t%text, s)
            call expect_text('native '//name, t%text, [x%hi, x%lo], words(want), int(s, c_int32_t), &
                             t%status)
            x = dd(t%text)
            call expect_text('dd() '//name, t%text, [x%hi, x%lo], words(want), 0_c_int32_t, 0)
        else
            q = qd_from_string(t%text, s)
            call expect_text('native '//name, t%text, [q%c0, q%c1, q%c2, q%c3], words(want), &
                             int(s, c_int32_t), t%status)
            q = qd(t%text)
            call expect_text('qd() '//name, t%text, [q%c0, q%c1, q%c2, q%c3], words(want), &
                             0_c_int32_t, 0)
        end if
    end subroutine check_fromstr

    ! The export name on the inputs x (component arrays in argument order,
    ! the exponent of qdpow last), results in g (a dual export's first
    ! result, then its second); false when the built libraries lack it.
    function call_export(name, x, g) result(found)
        character(*), intent(in) :: name
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        logical :: found
        real(dp) :: r(4)
        found = .true.
        select case (name)
        case ('ddsum')
            call status(ddsum(r, x(1)%v, x(2)%v, rows(x(1)), cols(x(1))))
            call spread_result(r, g)
        case ('ddip')
            call status(ddip(r, x(1)%v, x(2)%v, x(3)%v, x(4)%v, length(x(1))))
            call spread_result(r, g)
        case ('ddnorm_two')
            call status(ddnorm_two(r, x(1)%v, x(2)%v, length(x(1))))
            call spread_result(r, g)
        case ('ddgauss')
            g(3:6) = x(1:4)
            call status(ddgauss(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, rows(x(1))))
        case ('ddlu')
            g(5:6) = x(1:2)
            call status(ddlu(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, rows(x(1))))
        case ('ddinv')
            g(3:4) = x(1:2)
            call status(ddinv(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, rows(x(1))))
        case ('qdpow')
            call status(qdpow(g(1)%v, g(2)%v, g(3)%v, g(4)%v, x(1)%v, x(2)%v, x(3)%v, x(4)%v, &
                              x(5)%v(1), rows(x(1)), cols(x(1))))
        case ('qdsum')
            call status(qdsum(r, x(1)%v, x(2)%v, x(3)%v, x(4)%v, rows(x(1)), cols(x(1))))
            call spread_result(r, g)
        case ('qdip')
            call status(qdip(r, x(1)%v, x(2)%v, x(3)%v, x(4)%v, x(5)%v, x(6)%v, x(7)%v, x(8)%v, &
                             length(x(1))))
            call spread_result(r, g)
        case ('qdnorm_two')
            call status(qdnorm_two(r, x(1)%v, x(2)%v, x(3)%v, x(4)%v, length(x(1))))
            call spread_result(r, g)
        case ('qdgauss')
            g(5:12) = x(1:8)
            call status(qdgauss(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, g(7)%v, g(8)%v, &
                                g(9)%v, g(10)%v, g(11)%v, g(12)%v, rows(x(1))))
        case ('qdlu')
            g(9:12) = x(1:4)
            call status(qdlu(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, g(7)%v, g(8)%v, &
                             g(9)%v, g(10)%v, g(11)%v, g(12)%v, rows(x(1))))
        case ('qdinv')
            g(5:8) = x(1:4)
            call status(qdinv(g(1)%v, g(2)%v, g(3)%v, g(4)%v, g(5)%v, g(6)%v, g(7)%v, g(8)%v, &
                              g(9)%v, g(10)%v, g(11)%v, g(12)%v, rows(x(1))))
        ! The regular exports (element-wise, binary, scalar, dual), each
        ! called through its interface by the helper of its shape or with its
        ! arguments in the order of its table line (written by the build).
        include 'regular_calls.inc'
        case default
            found = .false.
        end select
    end function call_export

    ! The arithmetic and the element-wise functions of bitetra on the listed
    ! arrays, with their two extents.
    subroutine dd_binary(f, x, g)
        procedure(ddadd) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        call status(f(g(1)%v, g(2)%v, x(1)%v, x(2)%v, x(3)%v, x(4)%v, rows(x(1)), cols(x(1))))
    end subroutine dd_binary

    subroutine qd_binary(f, x, g)
        procedure(qdadd) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        call status(f(g(1)%v, g(2)%v, g(3)%v, g(4)%v, x(1)%v, x(2)%v, x(3)%v, x(4)%v, x(5)%v, &
                      x(6)%v, x(7)%v, x(8)%v, rows(x(1)), cols(x(1))))
    end subroutine qd_binary

    subroutine dd_array(f, x, g)
        procedure(ddsqrt) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        call status(f(g(1)%v, g(2)%v, x(1)%v, x(2)%v, rows(x(1)), cols(x(1))))
    end subroutine dd_array

    subroutine qd_array(f, x, g)
        procedure(qdsqrt) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        call status(f(g(1)%v, g(2)%v, g(3)%v, g(4)%v, x(1)%v, x(2)%v, x(3)%v, x(4)%v, rows(x(1)), &
                      cols(x(1))))
    end subroutine qd_array

    ! A scalar function applied to every element.
    subroutine each_dd(f, x, g)
        procedure(ddexp) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        integer :: i
        do i = 1, size(x(1)%v)
            call status(f(g(1)%v(i), g(2)%v(i), x(1)%v(i), x(2)%v(i)))
        end do
    end subroutine each_dd

    subroutine each_qd(f, x, g)
        procedure(qdexp) :: f
        type(array), intent(in) :: x(:)
        type(array), intent(inout) :: g(:)
        integer :: i
        do i = 1, size(x(1)%v)
            call status(f(g(1)%v(i), g(2)%v(i), g(3)%v(i), g(4)%v(i), x(1)%v(i), x(2)%v(i), &
                          x(3)%v(i), x(4)%v(i)))
        end do
    end subroutine each_qd

    ! --- fixed answers ------------------------------------------------

    subroutine fixed_answers()
        real(dp) :: a_hi(6), a_lo(6), r_hi(5), r_lo(5), y_hi, y_lo, r(4)
        real(dp) :: a0(3), a1(3), a2(3), a3(3), c0(3), c1(3), c2(3), c3(3), y0, y1, y2, y3
        real(dp) :: nan
        integer :: k
        y_hi = 0; y_lo = 0; y0 = 0; y1 = 0; y2 = 0; y3 = 0
        a_hi(1) = 2; a_lo(1) = 0
        call status(ddsqrt(r_hi, r_lo, a_hi, a_lo, 1_c_int32_t, 1_c_int32_t))
        call expect('ddsqrt(2)', [r_hi(1), r_lo(1)], ['3ff6a09e667f3bcd', 'bc9bdd3413b26455'])
        a_hi(1:5) = [from_bits(ibset(0_int64, 63)), -1.0_dp, &
                     from_bits(int(z'7FF0000000000000', int64)), &
                     from_bits(int(z'7FF8000000000000', int64)), 0.0_dp]
        a_lo = 0
        call status(ddsqrt(r_hi, r_lo, a_hi, a_lo, 1_c_int32_t, 5_c_int32_t))
        call expect('ddsqrt(-0), ddsqrt(+0)', [r_hi(1), r_lo(1), r_hi(5), r_lo(5)], &
                    ['8000000000000000', '0000000000000000', '0000000000000000', '0000000000000000'])
        call expect_nan('ddsqrt(-1), ddsqrt(inf), ddsqrt(nan)', [r_hi(2:4), r_lo(2:4)])
        call status(ddexp(y_hi, y_lo, 710.0_dp, 0.0_dp))
        call expect('ddexp(710)', [y_hi, y_lo], ['0000000000000000', '3ff0000000000000'])
        call ddvec(6, 0.5_dp, a_hi, a_lo)
        r = -1
        call status(ddsum(r, a_hi, a_lo, 0_c_int32_t, 3_c_int32_t))
        call expect('ddsum of nothing', r(1:2), ['0000000000000000', '0000000000000000'])
        call status(qdexp(y0, y1, y2, y3, 710.0_dp, 0.0_dp, 0.0_dp, 0.0_dp))
        call expect('qdexp(710)', [y0, y1, y2, y3], &
                    ['0000000000000000', '3ff0000000000000', '4000000000000000', '4008000000000000'])
        call qdvec(3, 0.5_dp, a0, a1, a2, a3)
        call status(qdpow(c0, c1, c2, c3, a0, a1, a2, a3, 0.0_dp, 3_c_int32_t, 1_c_int32_t))
        call expect('qdpow(x, 0)', [c0, c1, c2, c3], &
                    [character(16) :: ('3ff0000000000000', k=1, 3), ('0000000000000000', k=1, 9)])
        nan = from_bits(int(z'7FF8000000000000', int64))
        call status(qdpow(c0, c1, c2, c3, a0, a1, a2, a3, nan, 3_c_int32_t, 1_c_int32_t))
        call expect_nan('qdpow(x, NaN)', [c0, c1, c2, c3])
        call qdvec(3, 0.5_dp, a0, a1, a2, a3)
        r = -1
        call status(qdsum(r, a0, a1, a2, a3, 3_c_int32_t, 0_c_int32_t))
        call expect('qdsum of nothing', r, [character(16) :: ('0000000000000000', k=1, 4)])
    end subroutine fixed_answers

    ! --- matrix layout ------------------------------------------------

    subroutine matrix_layout()
        real(dp), dimension(nm, nm) :: a0, a1, a2, a3, v0, v1, v2, v3
        real(dp), dimension(nm) :: b0, b1, b2, b3, x0, x1, x2, x3
        call qdmat(a0, a1, a2, a3)
        call ddvec(nm, 1.0_dp, b0, b1)
        x0 = 0; x1 = 0
        call status(ddgauss(x0, x1, a0, a1, b0, b1, int(nm, c_int32_t)))
        call qdmat(a0, a1, a2, a3)
        call ddvec(nm, 1.0_dp, b0, b1)
        call solves('ddgauss', a0, reshape(x0, [nm, 1]), reshape(b0, [nm, 1]))
        call qdmat(a0, a1, a2, a3)
        v0 = 0; v1 = 0; x0 = 0; x1 = 0
        call status(ddinv(v0, v1, a0, a1, x0, x1, int(nm, c_int32_t)))
        call qdmat(a0, a1, a2, a3)
        call solves('ddinv', a0, v0, identity())
        call qdmat(a0, a1, a2, a3)
        call qdvec(nm, 1.0_dp, b0, b1, b2, b3)
        x0 = 0; x1 = 0; x2 = 0; x3 = 0
        call status(qdgauss(x0, x1, x2, x3, a0, a1, a2, a3, b0, b1, b2, b3, int(nm, c_int32_t)))
        call qdmat(a0, a1, a2, a3)
        call qdvec(nm, 1.0_dp, b0, b1, b2, b3)
        call solves('qdgauss', a0, reshape(x0, [nm, 1]), reshape(b0, [nm, 1]))
        call qdmat(a0, a1, a2, a3)
        v0 = 0; v1 = 0; v2 = 0; v3 = 0; x0 = 0; x1 = 0; x2 = 0; x3 = 0
        call status(qdinv(v0, v1, v2, v3, a0, a1, a2, a3, x0, x1, x2, x3, int(nm, c_int32_t)))
        call qdmat(a0, a1, a2, a3)
        call solves('qdinv', a0, v0, identity())
    end subroutine matrix_layout

end program fortran_host
