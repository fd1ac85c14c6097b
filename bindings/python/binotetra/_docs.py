"""What the functions of the exports do beyond their call shape: the
docstrings of the numpy-friendly functions, by export name.

The functions themselves are made from the export table (``_functions``);
an export without an entry here gets a docstring made from its shape and
kernel alone.
"""

DOCS = {
    "ddsqrt": """Double-double square root of every element.  A zero element gives
    that zero (hi, +0); a negative, NaN or +inf element gives NaN.""",
    "qdsqrt": """Quad-double square root of every element.  A zero element gives
    (c0, +0, +0, +0); a negative, infinite or NaN element gives NaN.""",
    "qdpow": """x**N for every element, N the integer part of the binary64 exponent
    (truncated toward zero); a negative exponent gives 1/x**N, 0 gives 1.
    A NaN or infinite exponent, or one of magnitude >= 2**63, gives NaN.

    ``e`` is one number (used for every element) or an array of the shape
    of x (element by element: the export is called once per distinct
    exponent, bit pattern by bit pattern, on the elements that have it);
    any other shape raises ValueError.""",
    "ddadd": """Double-double a + b, element by element (shapes broadcast), IEEE-grade:
    both words added exactly before renormalising (relative error at most
    2^-104, cancellation included), over the whole binary64 range;
    infinities, NaN (0x7FF8000000000000 in both words) and signed zeros as
    binary64 gives them (-0 + -0 = -0).""",
    "ddsub": """Double-double a - b, its own sequence, IEEE-grade as ddadd (x - x = +0).""",
    "ddmul": """Double-double a * b, IEEE-grade: relative error at most 2^-103 over
    the whole range (no NaN from operands next to DBL_MAX), +-inf on
    overflow, 0 * inf NaN, signed zeros as binary64 (-0 * 5 = -0).  Not
    symmetric in its last bits.""",
    "dddiv": """Double-double a / b, IEEE-grade: relative error at most 2^-103 over
    the whole range, x / +-0 = +-inf by the sign rule, 0 / 0 and inf / inf
    NaN.""",
    "qdadd": """Quad-double a + b, element by element (shapes broadcast).""",
    "qdsub": """Quad-double a - b, its own sequence (not qdadd(a, -b)).""",
    "qdmul": """Quad-double a * b; not symmetric in its last bits.""",
    "qddiv": """Quad-double a / b; a zero leading word of b gives infinities or NaN.""",
    "ddlog": """Double-double natural logarithm of every element.  A zero gives
    (-inf, +0), a negative element NaN, +inf (+inf, +0), 1 gives +0; a NaN
    component or an infinite lower one gives NaN in both words.""",
    "qdlog": """Quad-double natural logarithm of every element; special elements as
    for ddlog, in all four words.""",
    "ddsqrtv": """IEEE-grade double-double square root of every element: relative
    error at most 2^-103 from the subnormals up to DBL_MAX, sqrt(+-0) = +-0,
    sqrt(+inf) = +inf, a negative or NaN element NaN in both words.""",
    "qdsqrtv": """Quad-double square root of every element (bitetra's form, which the
    native sqrt of QuadDouble calls).""",
    "ddexpv": """IEEE-grade double-double e^x of every element: +inf exactly where
    e^x >= 2^1024 - 2^970, accurate down into the subnormal results, +0
    below; never a failure answer.  On its identity domain the bits of
    ddexp.""",
    "ddsinv": """IEEE-grade double-double sine of every element: relative error at most
    2^-100 for every finite argument, next to the zeros too; sin(+-inf) and
    NaN give NaN; never a failure answer.""",
    "ddcosv": """IEEE-grade double-double cosine of every element (as ddsinv).""",
    "ddtanv": """IEEE-grade double-double tangent of every element (as ddsinv; relative
    at the poles too).""",
    "qdexpv": """IEEE-grade quad-double e^x of every element (as ddexpv, relative error
    at most 2^-204).""",
    "qdsinv": """IEEE-grade quad-double sine of every element (as ddsinv, 2^-204).""",
    "qdcosv": """IEEE-grade quad-double cosine of every element (as ddsinv, 2^-204).""",
    "qdtanv": """IEEE-grade quad-double tangent of every element (as ddtanv, 2^-204).""",
    "ddexp": """Double-double exponential of every element.  hi >= 709 (or +inf)
    gives the overflow answer (0.0, 1.0), a failure answer; hi <= -709
    gives (0, 0).""",
    "ddsin": """Double-double sine of every element.  Failed argument reduction gives
    the failure answers (0.0, 10.0) or (0.0, 20.0): for every finite |x| from
    2^106 (8.1e31, beyond the reduction's range), for some from about 1e31,
    and for about 44 % of |x| between 2.83e16 and 5.66e16.""",
    "ddcos": """Double-double cosine of every element; failures as for ddsin.""",
    "ddtan": """Double-double tangent of every element; failures as for ddsin.""",
    "qdexp": """Quad-double exponential of every element.  c0 >= 709 (or +inf) gives
    the overflow answer (0, 1, 2, 3), a failure answer; c0 <= -709 gives
    zero.""",
    "qdsin": """Quad-double sine of every element.  Where the argument reduction
    leaves its range (every finite |x| from 2^212, about 6.6e63, about 28 % of
    |x| between 1.42e16 and 5.66e16, about 1 % from 1.4e32) the answer is the
    failure answer (0, 0, 0, 1).""",
    "qdcos": """Quad-double cosine of every element; failures as for qdsin.""",
    "qdtan": """Quad-double tangent of every element; where the argument reduction
    leaves its range (every finite |x| from 2^212 among them) it gives NaN,
    the failure answer of qdtan when the argument is finite.""",
    "ddsum": """Sum of all elements (C order), a 0-d DoubleDouble; empty gives 0.""",
    "ddip": """Inner product sum of x[i] * y[i] over all elements (C order).""",
    "ddnorm_two": """Euclidean norm of all elements, without scaling (squares beyond about
    1e300 overflow).""",
    "qdsum": """Sum of all elements (C order), a 0-d QuadDouble; empty gives 0.""",
    "qdip": """Inner product sum of x[i] * y[i] over all elements (C order).""",
    "qdnorm_two": """Euclidean norm of all elements, without scaling.""",
    "ddgauss": """Solve a @ x = b (a square, b of n elements) by Gaussian elimination
    with partial pivoting.  Returns x; with full=True (x, reduced a, reduced
    b).  A zero pivot gives NaN in the dependent elements of x.""",
    "ddlu": """LU factorisation without pivoting: returns (L, U), L unit lower
    triangular; with full=True (L, U, reduced a), and reduced a equals U.""",
    "ddinv": """Inverse of a by LU factorisation without pivoting.  Returns the
    inverse; with full=True (inverse, factors of a, work vector).""",
    "qdgauss": """Quad-double twin of ddgauss.""",
    "qdlu": """Quad-double twin of ddlu.""",
    "qdinv": """Quad-double twin of ddinv.""",
    "ddtostr": """Decimal text of every element: ``digits`` > 0 significant digits
    (at most 1100), correctly rounded from the exact value, or with 0 the
    shortest text that ddfromstr reads back to the same words (normalised
    numbers).  Format -1.2345e-05; nan, inf, -inf.  A str for one element,
    an object array of str otherwise.

    ``size`` None: the buffer is sized for the text (a second call with the
    size the export asks for when the first buffer is short).  ``size``
    given: one call per element with a buffer of that many bytes (0 is the
    size query).  With ``full=True`` returns (text, status): status 0 when
    the text fits, the size it needs (NUL included) when not (the text is
    then empty), -1 for digits out of range; otherwise those raise
    ValueError.""",
    "qdtostr": """Quad-double twin of ddtostr.""",
    "ddfromstr": """A DoubleDouble from a decimal text (or a list or array of them): blanks,
    a sign, digits with an optional point and exponent, or 0x hexadecimal
    digits with an optional p exponent, or inf, infinity, nan.  Each word is
    the binary64 nearest to what the words before it leave.  Malformed text
    raises ValueError; with ``full=True`` returns (value, status), status 1
    and NaN words for malformed text, as the export gives them.""",
    "qdfromstr": """Quad-double twin of ddfromstr.""",
}
