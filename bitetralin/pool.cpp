// The thread pool of bitetralin (pool.hpp): POSIX threads, or Win32
// threads on Windows (no run-time dependency beyond the system DLLs).
//
// The pool has workers 0 .. workers-1, which wait for a job.  A call that
// gets the pool (the owner lock, taken without waiting) publishes its job
// under the state lock with a new generation number and the number of
// workers that take part (the thread count less one, at most the tasks
// less one), wakes the workers, runs tasks itself and waits until every
// taking part worker has finished; the tasks are handed out by an atomic
// counter.  A worker takes part in a job when its index is below that
// number, which it reads under the state lock with the generation, so a
// worker that wakes late for a job it has no part in never touches it.
// The pool grows when a call asks for more threads and never shrinks (a
// smaller setting lets fewer workers take part).  Workers block every
// signal, so that a host's signal handlers run on the host's threads.
#include "bitetralin/pool.hpp"

#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#endif

namespace binotetra {
namespace {

constexpr int kMaxWorkers = 1023;

// The tasks of one call.
struct job {
    std::int64_t count;
    void (*task)(void *, std::int64_t, std::int32_t);
    void *context;
    std::int64_t next;  // the next task to hand out (atomic)
};

void run_tasks(job *j, std::int32_t slot) {
    for (;;) {
        std::int64_t const t = __atomic_fetch_add(&j->next, 1, __ATOMIC_RELAXED);
        if (t >= j->count) {
            return;
        }
        j->task(j->context, t, slot);
    }
}

int g_setting = 0;  // bitetralin_set_threads; 0 the default (atomic)

// The pool's state, guarded by the state lock.
int g_workers = 0;       // workers started
int g_participants = 0;  // workers taking part in the current job
int g_pending = 0;       // of those, the ones not finished yet
std::uint64_t g_generation = 0;
job *g_job = nullptr;
std::uint64_t g_born[kMaxWorkers];  // the generation current when each worker started
int g_index[kMaxWorkers];           // each worker's index, its argument

#if defined(_WIN32)

SRWLOCK g_owner = SRWLOCK_INIT;
SRWLOCK g_state = SRWLOCK_INIT;
CONDITION_VARIABLE g_work = CONDITION_VARIABLE_INIT;
CONDITION_VARIABLE g_done = CONDITION_VARIABLE_INIT;

int count_cpus() {
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0 || process == 0) {
        return 1;
    }
    int n = 0;
    for (; process != 0; process &= process - 1) {
        ++n;
    }
    return n;
}

bool try_own() {
    return TryAcquireSRWLockExclusive(&g_owner) != 0;
}
void disown() {
    ReleaseSRWLockExclusive(&g_owner);
}
void lock_state() {
    AcquireSRWLockExclusive(&g_state);
}
void unlock_state() {
    ReleaseSRWLockExclusive(&g_state);
}
void wait_work() {
    SleepConditionVariableSRW(&g_work, &g_state, INFINITE, 0);
}
void wait_done() {
    SleepConditionVariableSRW(&g_done, &g_state, INFINITE, 0);
}
void wake_workers() {
    WakeAllConditionVariable(&g_work);
}
void wake_owner() {
    WakeConditionVariable(&g_done);
}

#else

pthread_mutex_t g_owner = PTHREAD_MUTEX_INITIALIZER;
pthread_mutex_t g_state = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t g_work = PTHREAD_COND_INITIALIZER;
pthread_cond_t g_done = PTHREAD_COND_INITIALIZER;

int count_cpus() {
#if defined(__linux__)
    cpu_set_t *const set = CPU_ALLOC(4096);
    if (set != nullptr) {
        std::size_t const size = CPU_ALLOC_SIZE(4096);
        int n = 0;
        if (sched_getaffinity(0, size, set) == 0) {
            n = CPU_COUNT_S(size, set);
        }
        CPU_FREE(set);
        if (n > 0) {
            return n;
        }
    }
#endif
    return 1;
}

bool try_own() {
    return pthread_mutex_trylock(&g_owner) == 0;
}
void disown() {
    pthread_mutex_unlock(&g_owner);
}
void lock_state() {
    pthread_mutex_lock(&g_state);
}
void unlock_state() {
    pthread_mutex_unlock(&g_state);
}
void wait_work() {
    pthread_cond_wait(&g_work, &g_state);
}
void wait_done() {
    pthread_cond_wait(&g_done, &g_state);
}
void wake_workers() {
    pthread_cond_broadcast(&g_work);
}
void wake_owner() {
    pthread_cond_signal(&g_done);
}

// fork: the parent keeps its pool; the handlers hold both locks across the
// fork so that the child's copy of the state is consistent, and the child,
// which has none of the workers, starts from an empty pool.
void before_fork() {
    pthread_mutex_lock(&g_owner);
    pthread_mutex_lock(&g_state);
}
void after_fork_parent() {
    pthread_mutex_unlock(&g_state);
    pthread_mutex_unlock(&g_owner);
}
void after_fork_child() {
    g_workers = 0;
    g_participants = 0;
    g_pending = 0;
    g_generation = 0;
    g_job = nullptr;
    pthread_cond_init(&g_work, nullptr);
    pthread_cond_init(&g_done, nullptr);
    pthread_mutex_unlock(&g_state);
    pthread_mutex_unlock(&g_owner);
}
pthread_once_t g_fork_once = PTHREAD_ONCE_INIT;
void register_fork() {
    pthread_atfork(before_fork, after_fork_parent, after_fork_child);
}

#endif

// A worker: waits for a new generation, runs its tasks when it takes part.
void work(int index) {
    lock_state();
    std::uint64_t seen = g_born[index];
    for (;;) {
        while (g_generation == seen) {
            wait_work();
        }
        seen = g_generation;
        bool const mine = index < g_participants;
        job *const j = g_job;
        unlock_state();
        if (mine) {
            run_tasks(j, index + 1);
        }
        lock_state();
        if (mine && --g_pending == 0) {
            wake_owner();
        }
    }
}

#if defined(_WIN32)
DWORD WINAPI worker_main(LPVOID arg) {
    work(*static_cast<int const *>(arg));
    return 0;
}
// Starts worker `index`; false when the system refuses.
bool start_worker(int index) {
    if (index == 0) {
        // Keep the DLL mapped while workers may run (FreeLibrary then
        // leaves it loaded, as -z nodelete does on ELF).
        HMODULE self = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                           reinterpret_cast<LPCWSTR>(reinterpret_cast<void const *>(&worker_main)),
                           &self);
    }
    g_index[index] = index;
    HANDLE const h = CreateThread(nullptr, 256 * 1024, worker_main, &g_index[index], 0, nullptr);
    if (h == nullptr) {
        return false;
    }
    CloseHandle(h);
    return true;
}
#else
void *worker_main(void *arg) {
    work(*static_cast<int const *>(arg));
    return nullptr;
}
bool start_worker(int index) {
    pthread_once(&g_fork_once, register_fork);
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        return false;
    }
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    pthread_t t;
    g_index[index] = index;
    int const rc = pthread_create(&t, &attr, worker_main, &g_index[index]);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    pthread_attr_destroy(&attr);
    return rc == 0;
}
#endif

}  // namespace

std::int32_t pool_default_threads() {
    static int cpus = 0;  // computed once (a race computes the same value)
    int n = __atomic_load_n(&cpus, __ATOMIC_RELAXED);
    if (n == 0) {
        n = count_cpus();
        __atomic_store_n(&cpus, n, __ATOMIC_RELAXED);
    }
    return n;
}

std::int32_t pool_threads() {
    int const s = __atomic_load_n(&g_setting, __ATOMIC_RELAXED);
    return s > 0 ? s : pool_default_threads();
}

void pool_set_threads(std::int32_t n) {
    __atomic_store_n(&g_setting, n > 0 ? n : 0, __ATOMIC_RELAXED);
}

void pool_run(std::int64_t count, std::int32_t threads,
              void (*task)(void *, std::int64_t, std::int32_t), void *context) {
    job j = {count, task, context, 0};
    if (count <= 1 || threads <= 1 || !try_own()) {
        run_tasks(&j, 0);
        return;
    }
    std::int64_t want = threads - 1 < count - 1 ? threads - 1 : count - 1;
    want = want < kMaxWorkers ? want : kMaxWorkers;
    lock_state();
    while (g_workers < want) {
        g_born[g_workers] = g_generation;
        if (!start_worker(g_workers)) {
            break;
        }
        ++g_workers;
    }
    int const taking_part = static_cast<int>(want < g_workers ? want : g_workers);
    g_job = &j;
    g_participants = taking_part;
    g_pending = taking_part;
    ++g_generation;
    wake_workers();
    unlock_state();
    run_tasks(&j, 0);
    lock_state();
    while (g_pending > 0) {
        wait_done();
    }
    g_job = nullptr;
    unlock_state();
    disown();
}

}  // namespace binotetra
