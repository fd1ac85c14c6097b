function n = bitetralin_threads (threads)
% BITETRALIN_THREADS  The thread count of the bitetralin routines.
%
%   N = BITETRALIN_THREADS () gives the count in force; BITETRALIN_THREADS (T)
%   sets it for the whole process, T >= 1, or 0 for the default (the CPUs
%   the process may run on), and gives the count then in force.  The
%   results of the routines (A * B, A \ B, inv, chol, lu, cond of dd and qd
%   matrices, ddgemm ...) are the same bits for every count.  Under process
%   pools (parallel workers), set 1, or each process's share of the CPUs.
%
%   See also bitetralin_set_threads, bitetralin_get_threads.
  if nargin > 0
    if ~isnumeric (threads) || ~isscalar (threads) || ~isreal (threads) || ...
       threads ~= fix (threads) || threads < 0 || threads >= 2^31
      error ('binotetra:usage', 'bitetralin_threads: a thread count >= 0');
    end
    bitetralin_set_threads (double (threads));
  end
  n = bitetralin_get_threads ();
end
