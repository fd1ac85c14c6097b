"""Double-double and quad-double arrays and their exact conversions.

A :class:`DoubleDouble` holds two binary64 component arrays ``hi`` and
``lo`` of one shape, a :class:`QuadDouble` four, ``c0`` to ``c3``; element i
is the exact sum of the components at i.  The components live in one
C-contiguous array ``components`` of shape ``(k,) + shape``, so each
component array is contiguous and goes to the libraries without a copy.

Conversions are exact.  The value of an element is a dyadic rational, so it
is held as a :class:`fractions.Fraction` and printed from it:
``to_decimal(x, digits)`` rounds that exact value once, to nearest with ties
to even, to ``digits`` significant digits, and ``to_decimal(x)`` prints the
complete finite decimal expansion.  In the other direction a decimal string
(or any rational, or an mpmath number) becomes components by the nearest
rule: c0 is the binary64 nearest to the value, c1 the binary64 nearest to
what c0 leaves, and so on, each rounding to nearest with ties to even.
"""

import math
import numbers
import re
from fractions import Fraction

import numpy as np

from . import _text

_DIGITS = {2: 32, 4: 64}  # decimal digits shown by repr: about 106 and 212 bits


# ---- exact binary64 arithmetic on fractions --------------------------------


def nearest_double(v):
    """The binary64 nearest to the rational ``v``, ties to even, overflowing
    to an infinity exactly when the rounded value would exceed the largest
    finite binary64.  Python's integer division is correctly rounded, so it
    does the rounding."""
    v = Fraction(v)
    try:
        return v.numerator / v.denominator
    except OverflowError:
        return math.inf if v > 0 else -math.inf


def split_nearest(v, k, negative_zero=False):
    """Components (c0, .., c{k-1}) of the rational ``v`` by the nearest rule.
    An infinite component (overflow) leaves the rest +0, and a zero lower
    component is +0 (a tiny negative rest rounds to -0, which is made +0, as
    the parser of the library does).  ``negative_zero`` gives a zero value
    the leading component -0."""
    v = Fraction(v)
    out = []
    for _ in range(k):
        c = nearest_double(v)
        out.append(c if c != 0 or not out else 0.0)
        if not math.isfinite(c):
            break
        v -= Fraction(c)
    out += [0.0] * (k - len(out))
    if negative_zero and out[0] == 0.0:
        out[0] = -0.0
    return out


def _special(components):
    """The binary64 sum of components that are not all finite (NaN, or the
    infinity they agree on), or None if all are finite."""
    if all(math.isfinite(c) for c in components):
        return None
    if any(math.isnan(c) for c in components):
        return math.nan
    infinities = {c for c in components if math.isinf(c)}
    return infinities.pop() if len(infinities) == 1 else math.nan


def exact_value(components):
    """Exact sum of finite binary64 components as a Fraction."""
    return sum((Fraction(c) for c in components), Fraction(0))


# ---- the exact sign of a sum of words ---------------------------------------


def _two_sum_cascade(t):
    """One pass of Knuth's two-sum down the rows of t (n, N): returns the
    rounded sum s of every column and the n - 1 rounding errors followed by
    s (an (n, N) array), whose exact sum is the exact sum of the column
    (when nothing overflows).  Each numpy addition is one IEEE binary64
    operation rounded to nearest, which is all two-sum needs; the scratch
    arrays are reused (fresh ones cost more than the arithmetic)."""
    out = np.empty_like(t)
    s = t[0].copy()
    r, bb, tmp = np.empty_like(s), np.empty_like(s), np.empty_like(s)
    for i in range(1, t.shape[0]):
        b = t[i]
        np.add(s, b, out=r)                 # r = fl(s + b)
        np.subtract(r, s, out=bb)           # bb = r - s
        np.subtract(r, bb, out=tmp)         # s - (r - bb) + (b - bb) is the error
        np.subtract(s, tmp, out=tmp)
        np.subtract(b, bb, out=bb)
        np.add(tmp, bb, out=out[i - 1])
        s, r = r, s
    out[-1] = s
    return s, out


def _fraction_sign(column):
    v = exact_value(column)
    return (v > 0) - (v < 0)


def _exact_sign(t, passes=6):
    """Sign (-1, 0, 1) of the exact sum of every column of the finite float64
    array t of shape (n, N).

    Each pass replaces a column by its rounded sum s and the errors of the
    sums (the exact sum is unchanged).  When |s| exceeds twice the binary64
    sum of the errors' magnitudes (which underestimates the exact one by far
    less than a factor 2 for n <= 8 terms), the errors cannot change the
    sign, and it is the sign of s; when s and every error are zero the sum
    is zero.  Otherwise the next pass works on the errors with s last: the
    words become non-overlapping in a pass or two for the numbers met here.
    Columns still undecided after ``passes`` passes, or where a sum
    overflowed, are settled with exact rationals."""
    n, count = t.shape
    sign = np.zeros(count, dtype=np.int8)
    todo = np.arange(count)
    cur = np.array(t, dtype=np.float64)
    with np.errstate(all="ignore"):
        for _ in range(passes):
            if todo.size == 0:
                break
            s, e = _two_sum_cascade(cur)
            rest = np.abs(e[:-1]).sum(axis=0)
            ok = np.isfinite(s) & np.isfinite(rest)
            decided = ok & ((np.abs(s) > 2 * rest) | ((s == 0) & (rest == 0)))
            sign[todo[decided]] = np.sign(s[decided])
            for j in todo[~ok]:  # a sum overflowed: exact rationals of the original words
                sign[j] = _fraction_sign([float(v) for v in t[:, j]])
            keep = ok & ~decided
            if not keep.any():
                return sign
            todo, cur = todo[keep], e[:, keep]
    for j in todo:
        sign[j] = _fraction_sign([float(v) for v in t[:, j]])
    return sign


def _classify(comp):
    """(nan, inf) of the elements of a (k, N) component array: nan True
    where the value is NaN (a NaN word, or infinities of both signs), inf
    the sign of an infinite value (0 where finite)."""
    with np.errstate(invalid="ignore"):
        isnan = np.isnan(comp).any(axis=0)
        pos = (comp == np.inf).any(axis=0)
        neg = (comp == -np.inf).any(axis=0)
    nan = isnan | (pos & neg)
    inf = pos.astype(np.int8) - neg.astype(np.int8)
    return nan, np.where(nan, 0, inf).astype(np.int8)


def _nearest_of_words(comp):
    """The binary64 nearest (ties to even) to the exact sum of every column
    of the (k, N) words: NaN for a NaN value, the infinity of an infinite
    one, an overflow to an infinity as IEEE rounding gives it, a zero with
    the sign of the value it rounds from.

    With two words the binary64 sum is that number (IEEE addition is
    correctly rounded).  With more, a candidate r (the words summed in
    binary64) is moved to a neighbour while the exact value lies beyond the
    midpoint between them: the sign of 2v - r - neighbour, a sum of words
    that are exact doubles of the finite words, is exact (_exact_sign); a
    tie goes to the even significand.  Elements with a word from 2^1000 up
    (where doubling could overflow), and any the few moves leave unsettled,
    are rounded from their exact rational value."""
    with np.errstate(all="ignore"):
        r = comp[0] + comp[1]
        if comp.shape[0] == 2:
            return r
        redo = (comp[2:] != 0).any(axis=0)  # NaN != 0 too
        if not redo.any():
            return r
        r = np.array(r)
        idx = np.flatnonzero(redo)
        c = comp[:, idx]
        nan, inf = _classify(c)
        res = r[idx]
        res[nan] = np.nan
        res[inf != 0] = np.where(inf[inf != 0] > 0, np.inf, -np.inf)
        finite = ~nan & (inf == 0)
        fast = finite & ~(np.abs(c) >= 2.0**1000).any(axis=0)
        slow = list(np.flatnonzero(finite & ~fast))
        f = np.flatnonzero(fast)
        if f.size:
            w = c[:, f]
            rr = ((w[0] + w[1]) + w[2]) + w[3:].sum(axis=0)
            two = 2 * w
            moving = np.ones(f.size, dtype=bool)
            for _ in range(8):
                up, dn = np.nextafter(rr, np.inf), np.nextafter(rr, -np.inf)
                su = _exact_sign(np.concatenate([two, [-rr, -up]]))
                sd = _exact_sign(np.concatenate([two, [-rr, -dn]]))
                odd = (rr.view(np.uint64) & 1).astype(bool)
                move_up = (su > 0) | ((su == 0) & odd)
                move_dn = (sd < 0) | ((sd == 0) & odd)
                moving = move_up | move_dn
                if not moving.any():
                    break
                rr = np.where(move_up, up, np.where(move_dn, dn, rr))
            slow += list(f[moving])
            zero = rr == 0
            if zero.any():
                rr[zero] = np.where(_exact_sign(w[:, zero]) < 0, -0.0, 0.0)
            res[f] = rr
        for j in slow:
            res[j] = nearest_double(exact_value([float(x) for x in c[:, j]]))
        r[idx] = res
    return r


# ---- decimal strings --------------------------------------------------------


def _floor_log10(v):
    """floor(log10(v)) for a positive rational v, exactly."""
    e = math.floor((v.numerator.bit_length() - v.denominator.bit_length()) * math.log10(2))
    while Fraction(10) ** e > v:
        e -= 1
    while Fraction(10) ** (e + 1) <= v:
        e += 1
    return e


def _format(sign, digits, exp):
    mant = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    return f"{sign}{mant}e{exp:+03d}"


def decimal_string(components, digits=None):
    """Decimal text of the exact sum of ``components``.

    With ``digits`` (>= 1) the exact value is rounded once, to nearest with
    ties to even, to that many significant digits.  Without, the complete
    decimal expansion is given (always finite: the value is a dyadic
    rational), trailing zeros removed.  Scientific notation, for example
    ``1.4142135623730950488016887242097e+00``; non-finite values print as
    ``nan``, ``inf`` and ``-inf``.  Two or four components with ``digits``
    up to 1100 are printed by the decimal export (ddtostr, qdtostr), the
    same text; the complete expansion is worked out here.
    """
    if digits is not None and (int(digits) != digits or digits < 1):
        raise ValueError(f"digits must be a positive integer, not {digits!r}")
    k = len(components)
    if digits is not None and digits <= _text.MAX_DIGITS and k in (2, 4) and _text.available(k):
        return _text.tostr(components, int(digits))[0]
    s = _special(components)
    if s is not None:
        return "nan" if math.isnan(s) else ("inf" if s > 0 else "-inf")
    v = exact_value(components)
    if v == 0:
        sign = "-" if math.copysign(1.0, components[0]) < 0 else ""
        return _format(sign, "0" * (digits or 1), 0)
    sign = "-" if v < 0 else ""
    v = abs(v)
    e10 = _floor_log10(v)
    if digits is None:
        # v = n / 2^j = n * 5^j / 10^j: every digit exactly.
        j = v.denominator.bit_length() - 1
        text = str(v.numerator * 5**j).rstrip("0") or "0"
        return _format(sign, text, e10)
    q = round(v / Fraction(10) ** (e10 - digits + 1))  # Fraction rounds ties to even
    if q == 10**digits:  # rounded up to the next power of ten
        q //= 10
        e10 += 1
    return _format(sign, str(q), e10)


_SPECIAL_TEXT = {"nan": math.nan, "+nan": math.nan, "-nan": math.nan, "inf": math.inf,
                 "+inf": math.inf, "infinity": math.inf, "+infinity": math.inf,
                 "-inf": -math.inf, "-infinity": -math.inf}


_HEX = re.compile(r"([+-]?)0[xX]([0-9a-fA-F]*)(?:\.([0-9a-fA-F]*))?(?:[pP]([+-]?[0-9]+))?")


def _hex_value(t):
    """The exact value of a C99 hexadecimal floating constant ("0x1p-3",
    "-0X1.8P+1", "0x.8", "0x10"), or None if ``t`` is not one: a sign, 0x,
    hexadecimal digits with an optional point (at least one digit), an
    optional binary exponent p followed by a decimal integer."""
    m = _HEX.fullmatch(t)
    if m is None or not (m.group(2) or m.group(3)):
        return None
    sign, whole, frac, exp = m.group(1), m.group(2), m.group(3) or "", m.group(4)
    mant = int(whole + frac or "0", 16)
    e2 = int(exp or 0) - 4 * len(frac)
    if mant:
        # Beyond these bounds every value rounds to an infinity or to zero
        # alike, so the exponent is clamped before 2^e2 is formed.
        e2 = max(min(e2, 1100), -1200 - mant.bit_length())
    v = Fraction(mant) * Fraction(2) ** e2
    return -v if sign == "-" else v


def parse_components(text, k):
    """Components of the decimal string ``text`` by the nearest rule.
    Accepts what fractions.Fraction accepts ("0.1", "-2.5e-30", "1/3",
    "12_345"), C99 hexadecimal constants ("0x1.8p-3"), and nan / inf / -inf
    (NaN gives NaN in every component, an infinity (±inf, 0, ...)).

    The parser of the library (ddfromstr, qdfromstr) reads the plain forms
    (blanks, a sign, decimal digits with a point and an exponent, 0x
    constants, inf, nan); what it refuses (fractions, "_" separators, other
    white space) is read here with exact rationals, by the same rule."""
    if k in (2, 4) and _text.available(k):
        data = _text.encode(text)
        if data is not None:
            words, status = _text.fromstr(data, k)
            if status == 0:
                return words.tolist()
    t = text.strip()
    low = t.lower()
    if low in _SPECIAL_TEXT:
        s = _SPECIAL_TEXT[low]
        return [s] * k if math.isnan(s) else [s] + [0.0] * (k - 1)
    v = _hex_value(t)
    if v is None:
        try:
            v = Fraction(t)
        except (ValueError, ZeroDivisionError) as e:
            raise ValueError(f"not a decimal or hexadecimal number: {text!r}") from e
    return split_nearest(v, k, negative_zero=t.startswith("-"))


# ---- format strings (the format mini-language) ------------------------------------------------------

_FORMAT = re.compile(r"(?:(?P<fill>.)?(?P<align>[<>=^]))?(?P<sign>[-+ ])?(?P<z>z)?(?P<alt>#)?"
                   r"(?P<zero>0)?(?P<width>[0-9]+)?(?P<group>[,_])?(?:\.(?P<prec>[0-9]+))?"
                   r"(?P<type>[eEfFgG%])?", re.DOTALL)


def _round_significant(v, digits, components=None):
    """(q, e10) with q the integer nearest to v / 10^(e10 - digits + 1),
    ties to even, and 10^(digits-1) <= q < 10^digits: v > 0 rounded once
    to ``digits`` significant digits.  With the components of +-v (two or
    four) the decimal export does the rounding."""
    k = 0 if components is None else len(components)
    if k in (2, 4) and digits <= _text.MAX_DIGITS and _text.available(k):
        mant, _, exp = _text.tostr(components, digits)[0].lstrip("-").partition("e")
        return int(mant.replace(".", "")), int(exp)
    e10 = _floor_log10(v)
    q = round(v / Fraction(10) ** (e10 - digits + 1))
    if q == 10**digits:  # rounded up into the next decade
        q //= 10
        e10 += 1
    return q, e10


def _fixed(v, places, group):
    """v >= 0 with ``places`` digits after the point, rounded once."""
    q = round(v * 10**places)
    whole, frac = divmod(q, 10**places)
    text = format(whole, group or "")
    return text + ("." + str(frac).rjust(places, "0") if places else ""), q == 0


def _scientific(v, places, letter, components=None):
    if v == 0:
        q, e10 = 0, 0
    else:
        q, e10 = _round_significant(v, places + 1, components)
    d = str(q).rjust(places + 1, "0")
    return f"{d[0]}{'.' + d[1:] if places else ''}{letter}{e10:+03d}", q == 0


def format_components(components, format_spec):
    """The exact sum of ``components`` formatted by the format string
    ``format_spec`` of the types e, E, f, F, g, G and % (fill, alignment, sign, z,
    #, 0, width, grouping of the integer part, precision), as format() does
    for a float: the exact value is rounded once, to nearest with ties to
    even, to the precision asked for (6 when none is given).  For a binary64
    value the text is the one format(float, format_spec) gives.  The digits
    of the types e, E, g and G come from the decimal export (ddtostr,
    qdtostr); f, F and % round the exact value here (the export writes
    scientific notation only)."""
    m = _FORMAT.fullmatch(format_spec)
    if m is None or m.group("type") is None:
        raise ValueError(f"format string {format_spec!r}: give one of the types e, E, f, F, "
                         "g, G, % (with a precision, for example '.40g')")
    s = _special(components)
    if s is not None:
        return format(s, format_spec)
    typ, alt = m.group("type"), bool(m.group("alt"))
    prec = 6 if m.group("prec") is None else int(m.group("prec"))
    group = m.group("group")
    v = exact_value(components)
    negative = v < 0 or (v == 0 and math.copysign(1.0, components[0]) < 0)
    v = abs(v)
    if typ in "eE":
        body, zero = _scientific(v, prec, typ.lower() if typ == "e" else "E", components)
        if alt and prec == 0:
            body = body[0] + "." + body[1:]
    elif typ in "fF%":
        body, zero = _fixed(v * 100 if typ == "%" else v, prec, group)
        if alt and prec == 0:
            body += "."
        if typ == "%":
            body += "%"
    else:
        p = max(prec, 1)
        e10 = 0 if v == 0 else _round_significant(v, p, components)[1]
        if -4 <= e10 < p:
            body, zero = _fixed(v, p - 1 - e10, group)
        else:
            body, zero = _scientific(v, p - 1, "e" if typ == "g" else "E", components)
        if not alt:
            mant, _, exp = body.partition("e" if typ == "g" else "E")
            if "." in mant:
                mant = mant.rstrip("0").rstrip(".")
            body = mant + (("e" if typ == "g" else "E") + exp if exp else "")
        elif "." not in body.split("e")[0].split("E")[0]:
            i = len(body.split("e")[0].split("E")[0])
            body = body[:i] + "." + body[i:]
    if zero and m.group("z"):
        negative = False
    sign = "-" if negative else {"+": "+", " ": " "}.get(m.group("sign"), "")
    width = int(m.group("width") or 0)
    fill, align = m.group("fill") or " ", m.group("align")
    if m.group("zero") and align is None:
        fill, align = "0", "="
    pad = width - len(sign) - len(body)
    if pad <= 0:
        return sign + body
    if align == "=":
        return sign + fill * pad + body
    if align == "<":
        return sign + body + fill * pad
    if align == "^":
        return fill * (pad // 2) + sign + body + fill * (pad - pad // 2)
    return fill * pad + sign + body


# ---- mpmath -----------------------------------------------------------------


def _mpmath():
    try:
        import mpmath
    except ImportError as e:  # pragma: no cover - depends on the installation
        raise ImportError("mpmath is not installed (Debian: python3-mpmath)") from e
    return mpmath


def mpmath_value(components):
    """The exact sum of ``components`` as an mpmath mpf (its precision is
    whatever the value needs, so nothing is rounded)."""
    mp = _mpmath()
    s = _special(components)
    if s is not None:
        return mp.mpf(s)
    v = exact_value(components)
    if v == 0:
        return mp.mpf(components[0])  # keeps the sign of a zero
    j = v.denominator.bit_length() - 1  # v = numerator / 2^j
    with mp.workprec(max(53, abs(v.numerator).bit_length())):
        return mp.mpf((v.numerator, -j))


def components_from_mpmath(x, k):
    """Components of the mpmath number ``x`` by the nearest rule.  An mpf is
    taken exactly as it is; anything else goes through mpmath.mpf() at the
    current mpmath precision first."""
    mp = _mpmath()
    if not isinstance(x, mp.mpf):
        x = mp.mpf(x)
    if mp.isnan(x):
        return [math.nan] * k
    if mp.isinf(x):
        return [math.inf if x > 0 else -math.inf] + [0.0] * (k - 1)
    man, exp = x.man_exp  # |x| = man * 2^exp: the mantissa is unsigned
    v = Fraction(-man if x < 0 else man) * Fraction(2) ** exp
    return split_nearest(v, k, negative_zero=(x == 0 and mp.sign(x) < 0))


# ---- the array wrappers -----------------------------------------------------


def _shape(shape):
    if isinstance(shape, (int, np.integer)):
        return (int(shape),)
    return tuple(int(d) for d in shape)


def _is_text(x):
    """A string, or a non-empty (nested) list or array of nothing but strings."""
    if isinstance(x, (str, np.str_)):
        return True
    if isinstance(x, (list, tuple, np.ndarray)):
        a = np.asarray(x, dtype=object)
        return a.size > 0 and all(isinstance(t, (str, np.str_)) for t in a.flat)
    return False


def _real_array(x, what):
    """x as a float64 array; None, complex numbers, strings among numbers
    and other non-real objects raise TypeError (numpy would turn None into
    NaN and drop imaginary parts with only a warning)."""
    if x is None:
        raise TypeError(f"{what}: None is not a number")
    if isinstance(x, _Extended) or (isinstance(x, (list, tuple))
                                    and any(isinstance(v, _Extended) for v in x)):
        # (numpy would round them to binary64 through __array__)
        raise TypeError(f"{what}: a {type(x).__name__} is not a component array")
    a = np.asarray(x)
    kind = a.dtype.kind
    if kind == "O":
        for v in a.flat:
            if v is None or isinstance(v, (str, bytes, complex, _Extended)) or not (
                    isinstance(v, numbers.Real) or hasattr(v, "__float__")):
                raise TypeError(f"{what}: {v!r} ({type(v).__name__}) is not a real number")
            if isinstance(v, numbers.Complex) and not isinstance(v, numbers.Real):
                raise TypeError(f"{what}: {v!r} is complex")
    elif kind not in "biuf":
        raise TypeError(f"{what}: arrays of {a.dtype} are not real numbers"
                        + (" (use from_string, or pass the string alone)" if kind in "US" else ""))
    return a.astype(np.float64)


def _convert(x, k):
    """Components (k rows) of the DoubleDouble or QuadDouble x.  Widening
    (k larger) is exact: the components are copied, the new ones +0.
    Narrowing to double-double follows the nearest rule on the exact sum
    v = c0 + c1 + c2 + c3: hi is the binary64 nearest to v, lo the binary64
    nearest to v - hi, both ties to even; a zero keeps the sign of c0, NaN
    gives (NaN, NaN), an infinity (±inf, +0).  An element with c2 = c3 = 0
    and c0 = c0 + c1 in binary64 already is that pair and is copied as it
    is (binary64 addition is correctly rounded, so c0 is the nearest to v
    and c1 the exact rest)."""
    src = x.components
    if k >= x.K:
        comp = np.zeros((k,) + x.shape, dtype=np.float64)
        comp[:x.K] = src
        return comp
    comp = np.array(src[:k], dtype=np.float64)
    with np.errstate(all="ignore"):
        kept = ((src[k:] == 0).all(axis=0) & np.isfinite(src[0])
                & ((src[0] + src[1]) == src[0]))
    redo = [tuple(i) for i in np.argwhere(~kept)] if x.ndim else ([] if kept else [()])
    for idx in redo:
        c = [float(v) for v in src[(slice(None),) + idx]]
        sp = _special(c)
        if sp is not None:
            comp[(slice(None),) + idx] = [sp] * k if math.isnan(sp) else [sp] + [0.0] * (k - 1)
        else:
            comp[(slice(None),) + idx] = split_nearest(
                exact_value(c), k, negative_zero=math.copysign(1.0, c[0]) < 0)
    return comp


class _Extended:
    """What DoubleDouble and QuadDouble share: ``components`` is a
    C-contiguous float64 array of shape (k,) + shape.  The operators and
    comparisons are given in the module _native."""

    K = 0
    NAMES = ()
    __slots__ = ("components",)

    def __init__(self, *parts):
        name = type(self).__name__
        if len(parts) == 0 or len(parts) > self.K:
            raise TypeError(f"{name} takes 1 to {self.K} component arrays")
        if len(parts) == 1 and isinstance(parts[0], _Extended):
            self.components = _convert(parts[0], self.K)
            return
        if len(parts) == 1 and _is_text(parts[0]):
            self.components = type(self).from_string(parts[0]).components
            return
        arrays = [_real_array(p, f"{name} component {i}") for i, p in enumerate(parts)]
        shape = np.broadcast_shapes(*(a.shape for a in arrays))
        comp = np.zeros((self.K,) + shape, dtype=np.float64)
        for i, a in enumerate(arrays):
            comp[i] = a
        self.components = comp

    @classmethod
    def from_components(cls, components):
        """Wrap an array of shape (k,) + shape (copied if it is not already a
        C-contiguous float64 array)."""
        comp = np.ascontiguousarray(components, dtype=np.float64)
        if comp.ndim < 1 or comp.shape[0] != cls.K:
            raise ValueError(f"{cls.__name__} needs {cls.K} components, got shape {comp.shape}")
        x = cls.__new__(cls)
        x.components = comp
        return x

    @classmethod
    def zeros(cls, shape=()):
        """All components +0, of the given shape."""
        return cls.from_components(np.zeros((cls.K,) + _shape(shape)))

    # -- construction from exact values

    @classmethod
    def _from_each(cls, values, convert):
        obj = np.asarray(values, dtype=object)
        comp = np.empty((cls.K,) + obj.shape, dtype=np.float64)
        for idx in np.ndindex(obj.shape):
            comp[(slice(None),) + idx] = convert(obj[idx])
        return cls.from_components(comp)

    @classmethod
    def from_string(cls, text):
        """Correctly rounded components of a decimal string, or of every
        string in a (nested) list or array of strings."""
        return cls._from_each(text, lambda t: parse_components(str(t), cls.K))

    @classmethod
    def from_fraction(cls, value):
        """Components of exact rationals (Fraction, int, float, Decimal, or
        anything Fraction() accepts) by the nearest rule."""
        def convert(v):
            if isinstance(v, float) and not math.isfinite(v):
                return parse_components(repr(v), cls.K)
            return split_nearest(Fraction(v), cls.K,
                                 negative_zero=isinstance(v, float) and math.copysign(1, v) < 0)
        return cls._from_each(value, convert)

    @classmethod
    def from_mpmath(cls, value):
        """Components of mpmath numbers by the nearest rule."""
        return cls._from_each(value, lambda v: components_from_mpmath(v, cls.K))

    # -- array behaviour

    @property
    def shape(self):
        return self.components.shape[1:]

    @property
    def ndim(self):
        return self.components.ndim - 1

    @property
    def size(self):
        return int(np.prod(self.shape, dtype=np.int64))

    def __len__(self):
        if self.ndim == 0:
            raise TypeError("len() of a 0-d array")
        return self.shape[0]

    def __getitem__(self, index):
        if not isinstance(index, tuple):
            index = (index,)
        return self.from_components(self.components[(slice(None),) + index])

    def __iter__(self):
        for i in range(len(self)):
            yield self[i]

    def reshape(self, *shape):
        if len(shape) == 1:
            shape = shape[0]
        return self.from_components(self.components.reshape((self.K,) + _shape(shape)))

    def ravel(self):
        return self.from_components(self.components.reshape(self.K, -1))

    def bits(self):
        """The components as unsigned 64-bit bit patterns, shape (k,) + shape."""
        return self.components.view(np.uint64)

    def _each(self, f):
        if self.ndim == 0:
            return f(list(map(float, self.components)))
        out = np.empty(self.shape, dtype=object)
        for idx in np.ndindex(self.shape):
            out[idx] = f(list(map(float, self.components[(slice(None),) + idx])))
        return out

    # -- exact conversions out

    def to_fraction(self):
        """Exact value as a Fraction (an object array of them for arrays);
        NaN and infinite elements raise ValueError."""
        def exact(c):
            if _special(c) is not None:
                raise ValueError("NaN or infinite element has no exact rational value")
            return exact_value(c)
        return self._each(exact)

    def to_decimal(self, digits=None):
        """Decimal text, rounded once to ``digits`` significant digits, or
        the complete expansion when digits is None (see decimal_string)."""
        return self._each(lambda c: decimal_string(c, digits))

    def to_mpmath(self):
        """Exact mpmath mpf value(s)."""
        return self._each(mpmath_value)

    def to_float(self):
        """The binary64 nearest to the exact value of each element: a
        rounding, ties to even (NaN for a NaN element, an infinity where
        the value overflows or a word is infinite), on whole arrays (see
        _nearest_of_words)."""
        r = _nearest_of_words(self.components.reshape(self.K, -1)).reshape(self.shape)
        return float(r) if self.ndim == 0 else r

    def __float__(self):
        """float(x) of a single element: rounded to the nearest binary64
        (see to_float); the lower words are lost."""
        if self.ndim != 0:
            raise TypeError("only a single element converts to float")
        return self.to_float()

    def __array__(self, dtype=None, copy=None):
        """numpy.asarray(x): the values rounded to the nearest binary64 (see
        to_float), a float64 array of the shape of x; the lower words are
        lost.  The words themselves are ``x.components``."""
        r = np.asarray(self.to_float(), dtype=np.float64)
        return r if dtype is None else r.astype(dtype)

    def __bool__(self):
        """A single element is true when its value is not zero (NaN is
        true, as for floats); an array has no truth value."""
        if self.ndim != 0:
            raise ValueError(f"the truth value of an array of shape {self.shape} is ambiguous")
        return bool(self != 0)

    def identical(self, other):
        """True when other has the same type, shape and every component bit
        for bit (NaNs with the same bits included); ``==`` compares values."""
        return (type(other) is type(self) and self.shape == other.shape
                and bool(np.array_equal(self.bits(), other.bits())))

    def __str__(self):
        """The shortest decimal text of every element that reads back to the
        same words (the decimal export with digits 0; normalised numbers),
        an array as numpy prints one."""
        k = self.K
        if not _text.available(k):
            return repr(self)
        if self.ndim == 0:
            return _text.tostr(self.components, 0)[0]
        comp = self.components.reshape(k, -1)
        index = np.arange(self.size).reshape(self.shape)
        return np.array2string(index, separator=" ", formatter={
            "int": lambda i: _text.tostr(comp[:, i], 0)[0]})

    def __repr__(self):
        """32 (double-double) or 64 (quad-double) significant digits of every
        element shown; arrays larger than numpy's print threshold are
        summarised as numpy does (numpy.printoptions: threshold, edgeitems),
        and only the elements shown are converted."""
        name = type(self).__name__
        digits = _DIGITS[self.K]
        if self.ndim == 0:
            return f"{name}('{decimal_string(list(map(float, self.components)), digits)}')"
        comp = self.components.reshape(self.K, -1)

        def element(i):
            return repr(decimal_string([float(c) for c in comp[:, i]], digits))

        index = np.arange(self.size).reshape(self.shape)
        text = np.array2string(index, separator=", ", prefix=name + "(",
                               formatter={"int": element})
        return f"{name}({text})"

    def __format__(self, format_spec):
        """format(x, format_spec) of a single element: the types e, E, f, F, g, G
        and % with their options, from the exact value, rounded once to
        nearest with ties to even ("{:.40g}".format(x)); an empty format string
        gives repr(x)."""
        if format_spec == "":
            return repr(self)
        if self.ndim != 0:
            raise TypeError(f"format string {format_spec!r} needs a single element, not shape {self.shape}")
        return format_components(list(map(float, self.components)), format_spec)

    __hash__ = None


def _component_property(i, doc):
    return property(lambda self: self.components[i], doc=doc)


class DoubleDouble(_Extended):
    """Array of double-doubles: ``DoubleDouble(hi, lo=0)``.  ``hi`` and
    ``lo`` are broadcast to one shape; a Python float makes a single value."""

    K = 2
    NAMES = ("hi", "lo")
    __slots__ = ()
    hi = _component_property(0, "high components (a view)")
    lo = _component_property(1, "low components (a view)")


class QuadDouble(_Extended):
    """Array of quad-doubles: ``QuadDouble(c0, c1=0, c2=0, c3=0)``."""

    K = 4
    NAMES = ("c0", "c1", "c2", "c3")
    __slots__ = ()
    c0 = _component_property(0, "leading components (a view)")
    c1 = _component_property(1, "second components (a view)")
    c2 = _component_property(2, "third components (a view)")
    c3 = _component_property(3, "fourth components (a view)")


_KINDS = {"dd": DoubleDouble, "qd": QuadDouble, DoubleDouble: DoubleDouble,
          QuadDouble: QuadDouble}


def _kind(kind):
    try:
        return _KINDS[kind]
    except (KeyError, TypeError):
        raise ValueError(f"kind must be 'dd' or 'qd', not {kind!r}") from None


def from_string(text, kind="dd"):
    """Decimal string(s) to a DoubleDouble (kind 'dd') or QuadDouble ('qd'),
    correctly rounded component by component: c0 is the binary64 nearest to
    the decimal value, c1 the one nearest to the remainder, and so on."""
    return _kind(kind).from_string(text)


def from_fraction(value, kind="dd"):
    """Exact rational(s) to a DoubleDouble or QuadDouble by the nearest rule."""
    return _kind(kind).from_fraction(value)


def from_mpmath(value, kind="dd"):
    """mpmath number(s) to a DoubleDouble or QuadDouble by the nearest rule."""
    return _kind(kind).from_mpmath(value)


def _extended(x):
    """x itself if it is a DoubleDouble or QuadDouble, otherwise the exact
    DoubleDouble of a float or an array of floats."""
    return x if isinstance(x, _Extended) else DoubleDouble(_real_array(x, "argument"))


def to_decimal(x, digits=None):
    """Decimal text of x (DoubleDouble, QuadDouble, or floats and arrays
    of floats, taken exactly), exact to ``digits`` significant digits
    (rounded once, ties to even), or the complete exact expansion when
    digits is None."""
    return _extended(x).to_decimal(digits)


def to_fraction(x):
    """Exact value(s) of x as Fraction (floats accepted as for to_decimal)."""
    return _extended(x).to_fraction()


def to_mpmath(x):
    """Exact value(s) of x as mpmath mpf (floats accepted as for to_decimal)."""
    return _extended(x).to_mpmath()
