function [text, status] = qdtostr (a0, a1, a2, a3, digits, size)
% QDTOSTR  Quad-double numbers as decimal text.
%
%   [TEXT, STATUS] = QDTOSTR (A0, A1, A2, A3)
%   [TEXT, STATUS] = QDTOSTR (A0, A1, A2, A3, DIGITS)
%   [TEXT, STATUS] = QDTOSTR (A0, A1, A2, A3, DIGITS, SIZE)
%
%   A0 .. A3 are the components of a number array; the value of each
%   element is the exact sum of its components.  TEXT holds one row per
%   element in storage (column-major) order, padded with blanks (one row
%   for one element), in the format -1.2345678901234567890123456789012e-05
%   with no locale.  DIGITS > 0 (at most 1100): exactly that many
%   significant digits, correctly rounded, ties to even; DIGITS = 0 (the
%   default): the shortest text that QDFROMSTR reads back to the same
%   components of a normalised number.  Zeros are 0e+00 or -0e+00,
%   non-finite values nan, inf or -inf.
%
%   STATUS, of the size of A0: 0 when the text is written; -1 for DIGITS
%   below 0 or above 1100 (an empty row); otherwise the bytes the text and
%   its NUL need, more than SIZE (an empty row).  SIZE is the buffer length
%   in bytes handed to the export; left out or [], a buffer that holds
%   every text.  Lower components left out are zero: give all four
%   components to pass DIGITS.
%
%   See also qdfromstr, ddtostr.
  if (nargin < 1)
    error ('binotetra:usage', 'qdtostr: argument A0 is missing');
  end
  if (nargin == 2 || nargin == 3)
    error ('binotetra:usage', ['qdtostr: give all four components, ' ...
                               'qdtostr (A0, A1, A2, A3 [, DIGITS [, SIZE]]), or A0 alone']);
  end
  if (nargin < 2), a1 = 0; a2 = 0; a3 = 0; end
  if (nargin < 5), digits = 0; end
  if (nargin < 6), size = []; end
  [text, status] = binotetra_mex ('qdtostr', a0, a1, a2, a3, digits, size);
end
