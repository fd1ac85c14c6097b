#!/usr/bin/env bash
# check_kinds.sh CHECK: the interface check CHECK (check_interfaces.sh) on a
# made-up table line that uses every parameter kind, with the
# linear-algebra kinds among them (no library has such an export), and a
# module binding it: the module as the kinds want it passes, and each
# declaration of a wrong type, intent or shape for a kind fails, naming the
# argument.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/table.def" <<'TABLE'
BT_LIBRARY(binolin, 2, "Double-double vector and matrix routines")
BT_EXPORT(binolin, ddzzmade, made_up, 2, BT_HAND, (BT_OPTION(trans), BT_SIZE(n), BT_SCALAR(alpha), BT_IN(a_hi), BT_IN(a_lo), BT_LD(lda), BT_IO(c_hi), BT_IO(c_lo), BT_CPIVOTS(jpvt), BT_PIVOTS(ipiv), BT_OUT(w_hi), BT_OUT(w_lo), BT_TEXT(note), BT_CTEXT(label), BT_STATUS(status), BT_INFO(info)))
TABLE
# The module: DECLARATIONS replaced by the declarations of a case.
module() {
  cat <<MODULE
module made_up
    use, intrinsic :: iso_c_binding, only: c_char, c_double, c_int32_t
    implicit none
    private
    public :: ddzzmade
    interface
        function ddzzmade(trans, n, alpha, a_hi, a_lo, lda, c_hi, c_lo, jpvt, ipiv, &
                          w_hi, w_lo, note, label, status, info) result(res) bind(c, name="ddzzmade")
            import :: c_char, c_double, c_int32_t
$1
            integer(c_int32_t) :: res
        end function ddzzmade
    end interface
end module made_up
MODULE
}
good='            integer(c_int32_t), intent(in) :: trans, n
            real(c_double), intent(in) :: alpha(2)
            real(c_double), intent(in) :: a_hi(*), a_lo(*)
            integer(c_int32_t), intent(in) :: lda
            real(c_double), intent(inout) :: c_hi(*), c_lo(*)
            integer(c_int32_t), intent(in) :: jpvt(*)
            integer(c_int32_t), intent(out) :: ipiv(*)
            real(c_double), intent(out) :: w_hi(*), w_lo(*)
            character(kind=c_char), intent(inout) :: note(*)
            character(kind=c_char), intent(in) :: label(*)
            integer(c_int32_t), intent(out) :: status, info'
failures=0
module "$good" >"$work/good.f90"
if ! out=$(bash "$check" "$work/good.f90" "$work/table.def"); then
  echo "FAIL the module as the kinds want it: $out"
  failures=$((failures + 1))
fi
# Each case: a declaration replaced by a wrong one (\n a new line), and the
# argument the check must name.
while IFS='|' read -r from to arg; do
  to=$(printf '%b' "$to")
  module "${good/"$from"/"$to"}" >"$work/bad.f90"
  if out=$(bash "$check" "$work/bad.f90" "$work/table.def"); then
    echo "FAIL passed with $to"
    failures=$((failures + 1))
  elif ! grep -q "ddzzmade argument $arg:" <<<"$out"; then
    echo "FAIL $to: the check says $out"
    failures=$((failures + 1))
  fi
done <<'CASES'
real(c_double), intent(in) :: alpha(2)|real(c_double), intent(in) :: alpha|3
real(c_double), intent(in) :: alpha(2)|real(c_double), intent(inout) :: alpha(2)|3
integer(c_int32_t), intent(in) :: trans, n|integer(c_int32_t), intent(in) :: trans(*), n|1
integer(c_int32_t), intent(in) :: lda|integer(c_int32_t), intent(inout) :: lda|6
integer(c_int32_t), intent(in) :: lda|real(c_double), intent(in) :: lda|6
integer(c_int32_t), intent(in) :: jpvt(*)|integer(c_int32_t), intent(in) :: jpvt|9
integer(c_int32_t), intent(in) :: jpvt(*)|integer(c_int32_t), intent(out) :: jpvt(*)|9
integer(c_int32_t), intent(out) :: ipiv(*)|integer(c_int32_t), intent(in) :: ipiv(*)|10
integer(c_int32_t), intent(out) :: ipiv(*)|real(c_double), intent(out) :: ipiv(*)|10
integer(c_int32_t), intent(out) :: status, info|integer(c_int32_t), intent(out) :: status, info(1)|16
integer(c_int32_t), intent(out) :: status, info|integer(c_int32_t), intent(out) :: status\n            integer(c_int32_t), intent(in) :: info|16
CASES
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the interface check takes every parameter kind, and refuses each wrong declaration"
