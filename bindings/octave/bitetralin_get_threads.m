function varargout = bitetralin_get_threads (varargin)
% BITETRALIN_GET_THREADS  The thread count of the bitetralin routines.
%
%   [THREADS, INFO] = BITETRALIN_GET_THREADS ()
%
%   THREADS is the count in force, the calling thread included.  See docs/bitetralin.md.
%
%   See also bitetralin_set_threads, bitetralin_get_threads.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('bitetralin_get_threads', varargin{:});
end
