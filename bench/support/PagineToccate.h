#pragma once
// The pages a benchmark's timed part takes from the system. The program gives its heap's free
// pages back now and then (after an export, and as a window's memory is freed), so a summary or
// an export runs on pages the system has yet to give: each is a page fault at its first touch.
// A benchmark that runs on a heap its earlier iterations warmed measures a faster program.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

namespace benchsupport {

// The page faults this thread has taken so far.
inline long PagineToccate() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt + uso.ru_majflt;
}

// The processor time this thread has used so far, in seconds: what a step costs, whatever else
// the machine runs meanwhile.
inline double SecondiProcessore() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The heap's free pages handed back to the system, as a long-running program finds them.
inline void RestituisciPagine() { malloc_trim(0); }

}  // namespace benchsupport
