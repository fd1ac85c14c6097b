// The thread pool of bitetralin, the one library of binotetra that starts
// threads.
//
// A routine splits its work into tasks 0 .. count-1, each of which writes
// its own disjoint block of the output with the routine's fixed sequence,
// and hands them to pool_run: which thread runs a task, and in which
// order, changes no bit of the result, so the thread count changes none.
//
// The pool starts on the first call that asks for more than one thread
// (pool_run with more than one task while the setting is above 1); its
// size is the setting of bitetralin_set_threads (by default the CPUs the
// process may run on: the affinity mask on Linux, the process affinity mask
// on Windows), counting the calling thread, which runs tasks too.  One call
// at a time has the pool: a call made while another holds it (from another
// host thread, or a task calling a routine again) runs its tasks on its own
// thread, with the same bits.  A process that forks keeps the pool in the
// parent; the child starts with no pool threads (only the thread that
// forked exists there) and starts its own pool on its first call large
// enough (pthread_atfork).  The library is linked -z nodelete, so unloading
// it (dlclose) with the pool running leaves its code mapped and the idle
// workers blocked where they wait; process exit ends them.
#ifndef BINOTETRA_BITETRALIN_POOL_HPP
#define BINOTETRA_BITETRALIN_POOL_HPP

#include <cstdint>

namespace binotetra {

// The thread count a call may use (the setting, at least 1).
std::int32_t pool_threads();

// Sets the thread count: n >= 1 that count, 0 the default (the CPUs of the
// affinity mask).  The pool takes its new size at its next call.
void pool_set_threads(std::int32_t n);

// The number of CPUs the process may run on (at least 1).
std::int32_t pool_default_threads();

// Runs task(context, t, slot) for t = 0 .. count-1, each exactly once, on
// up to `threads` threads (the caller among them), and returns when all
// have run.  slot (0 .. threads-1) names the thread running the task, so
// that each thread may own a part of a working memory the caller prepared;
// the caller's slot is 0.  count <= 1, or threads <= 1, runs the tasks on
// the caller's thread in order.
void pool_run(std::int64_t count, std::int32_t threads,
              void (*task)(void *context, std::int64_t t, std::int32_t slot), void *context);

// pool_run with a callable: f(t, slot).
template <class F>
void pool_for(std::int64_t count, std::int32_t threads, F const &f) {
    pool_run(
        count, threads,
        [](void *context, std::int64_t t, std::int32_t slot) {
            (*static_cast<F const *>(context))(t, slot);
        },
        const_cast<void *>(static_cast<void const *>(&f)));
}

}  // namespace binotetra

#endif  // BINOTETRA_BITETRALIN_POOL_HPP
