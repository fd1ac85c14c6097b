function [text, status] = ddtostr (a_hi, a_lo, digits, size)
% DDTOSTR  Double-double numbers as decimal text.
%
%   [TEXT, STATUS] = DDTOSTR (A_HI, A_LO)
%   [TEXT, STATUS] = DDTOSTR (A_HI, A_LO, DIGITS)
%   [TEXT, STATUS] = DDTOSTR (A_HI, A_LO, DIGITS, SIZE)
%
%   A_HI and A_LO are the components of a number array; the value of each
%   element is the exact sum of its components.  TEXT holds one row per
%   element in storage (column-major) order, padded with blanks (one row
%   for one element), in the format -1.2345678901234567890123456789012e-05
%   with no locale.  DIGITS > 0 (at most 1100): exactly that many
%   significant digits, correctly rounded, ties to even; DIGITS = 0 (the
%   default): the shortest text that DDFROMSTR reads back to the same
%   components of a normalised number.  Zeros are 0e+00 or -0e+00,
%   non-finite values nan, inf or -inf.
%
%   STATUS, of the size of A_HI: 0 when the text is written; -1 for DIGITS
%   below 0 or above 1100 (an empty row); otherwise the bytes the text and
%   its NUL need, more than SIZE (an empty row).  SIZE is the buffer length
%   in bytes handed to the export; left out or [], a buffer that holds
%   every text.
%
%   See also ddfromstr, qdtostr.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtostr: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  if (nargin < 3), digits = 0; end
  if (nargin < 4), size = []; end
  [text, status] = binotetra_mex ('ddtostr', a_hi, a_lo, digits, size);
end
