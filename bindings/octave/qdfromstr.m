function [c0, c1, c2, c3, status] = qdfromstr (text)
% QDFROMSTR  Quad-double numbers read from decimal or hexadecimal text.
%
%   [C0, C1, C2, C3, STATUS] = QDFROMSTR (TEXT)
%
%   TEXT is a char row (one text), a char matrix (one text per row: the
%   blanks that pad a row are allowed) or a cell array of char rows (one
%   text per cell).  Each text is optional blanks, an optional sign, then
%   decimal digits with an optional point and exponent (1, 1., .5, 1.5e-3),
%   or 0x and hexadecimal digits with an optional point and binary exponent
%   p (0x1.8p-3), or inf, infinity, nan; then optional blanks.  Letters in
%   any case, no locale.  C0 is the binary64 nearest to the value (ties to
%   even), each further component the binary64 nearest to what the ones
%   before it leave; -0 and -1e-400 give (-0, +0, +0, +0); a value beyond
%   the binary64 range gives (+-inf, +0, +0, +0).
%
%   STATUS is 0 for every such text and 1 for any other text (an empty one,
%   nan(...), digit separators, a character outside the grammar), whose
%   components are the NaN 0x7FF8000000000000.  The results have one
%   element per text: a column for the rows of a char matrix, the size of
%   the cell array for a cell array.
%
%   See also qdtostr, ddfromstr.
  if (nargin < 1)
    error ('binotetra:usage', 'qdfromstr: argument TEXT is missing');
  end
  [c0, c1, c2, c3, status] = binotetra_mex ('qdfromstr', text);
end
