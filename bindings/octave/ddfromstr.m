function [r_hi, r_lo, status] = ddfromstr (text)
% DDFROMSTR  Double-double numbers read from decimal or hexadecimal text.
%
%   [R_HI, R_LO, STATUS] = DDFROMSTR (TEXT)
%
%   TEXT is a char row (one text), a char matrix (one text per row: the
%   blanks that pad a row are allowed) or a cell array of char rows (one
%   text per cell).  Each text is optional blanks, an optional sign, then
%   decimal digits with an optional point and exponent (1, 1., .5, 1.5e-3),
%   or 0x and hexadecimal digits with an optional point and binary exponent
%   p (0x1.8p-3), or inf, infinity, nan; then optional blanks.  Letters in
%   any case, no locale.  R_HI is the binary64 nearest to the value (ties to
%   even), R_LO the binary64 nearest to what R_HI leaves; -0 and -1e-400
%   give (-0, +0); a value beyond the binary64 range gives (+-inf, +0).
%
%   STATUS is 0 for every such text and 1 for any other text (an empty one,
%   nan(...), digit separators, a character outside the grammar), whose
%   components are the NaN 0x7FF8000000000000.  The results have one
%   element per text: a column for the rows of a char matrix, the size of
%   the cell array for a cell array.
%
%   See also ddtostr, qdfromstr.
  if (nargin < 1)
    error ('binotetra:usage', 'ddfromstr: argument TEXT is missing');
  end
  [r_hi, r_lo, status] = binotetra_mex ('ddfromstr', text);
end
