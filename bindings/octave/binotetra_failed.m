function tf = binotetra_failed (name, varargin)
% BINOTETRA_FAILED  Which elements of a result hold a failure answer.
%
%   TF = BINOTETRA_FAILED (NAME, R1, ..., RK)
%   TF = BINOTETRA_FAILED (NAME, R1, ..., RK, A1, ..., AK)
%
%   NAME is a function ('ddexp', ...), R1 .. RK the components of one of
%   its results and A1 .. AK those of the argument.  TF is a logical array
%   of the size of R1, true where the result holds one of the function's
%   failure answers, fixed answers that are not values of the function:
%   (0.0, 1.0) of ddexp and (0, 1, 2, 3) of qdexp (overflow), (0.0, 10.0)
%   and (0.0, 20.0) of ddsin, ddcos and ddtan (the argument reduction
%   failed), (0, 0, 0, 1.0) of qdsin and qdcos, and a NaN of a finite
%   argument of qdtan (the reduction out of range; qdtan needs the
%   argument).  A NaN result of a NaN argument is no failure answer;
%   functions without failure answers give false everywhere.
%
%   TF = BINOTETRA_FAILED (NAME, R)
%   TF = BINOTETRA_FAILED (NAME, R, A)
%
%   R (and A) may be dd or qd numbers, whose components are used.  The
%   functions of the dd and qd classes (exp (X) ...) call bitetra's forms
%   ddexpv ..., which give no failure answers.
%
%   The functions warn when they give a failure answer: the warning
%   binotetra:failure, switched off by warning ('off', 'binotetra:failure').
%
%   See also ddexp, ddsin, qdexp, qdsin, qdtan.
  if (nargin < 2)
    error ('binotetra:usage', 'binotetra_failed: give the name and the components of a result');
  end
  args = {};
  for j = 1:numel (varargin)
    if isa (varargin{j}, 'binotetra_number')
      c = cell (1, 2 + 2 * isa (varargin{j}, 'qd'));
      [c{:}] = components (varargin{j});
      args = [args c];
    else
      args{end + 1} = varargin{j};
    end
  end
  tf = binotetra_mex ('failed', name, args{:});
end
