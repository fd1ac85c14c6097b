function varargout = bitetralin_set_threads (varargin)
% BITETRALIN_SET_THREADS  Set the thread count of the bitetralin routines.
%
%   INFO = BITETRALIN_SET_THREADS (THREADS)
%
%   THREADS >= 1 sets that count, 0 the default (the CPUs the process may
%   run on).  The results are the same bits for every count; INFO is -1
%   for THREADS < 0.  See docs/bitetralin.md.
%
%   See also bitetralin_set_threads, bitetralin_get_threads.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('bitetralin_set_threads', varargin{:});
end
