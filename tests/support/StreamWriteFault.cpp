/*
 * Puts fopen, fopen64 and fwrite in front of the C library's own, found through dlsym with
 * RTLD_NEXT, so one chosen stream runs out of room. Constructing a StreamWriteFault sets the
 * suffix and room and arms the fault; opening a file whose name ends with the suffix makes that
 * stream the watched one; fwrite on it lets through only whole items that still fit, then fails
 * with ENOSPC and marks the fault struck; the destructor disarms it. One mutex guards all the
 * shared state, while `armed` is atomic so calls made while disarmed skip the lock.
 */
#include "support/StreamWriteFault.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>

namespace testsupport {

namespace {

std::mutex faultMutex;
std::atomic<bool> armed{false};
std::string faultSuffix;
std::size_t faultRoom = 0;
std::size_t faultWritten = 0;
FILE* faultStream = nullptr;
bool faultStruck = false;

template <typename Function>
Function next(const char* name) {
    // dlsym yields a void*, copied bit for bit into the function-pointer type; the assertion
    // checks that the two have the same size.
    static_assert(sizeof(Function) == sizeof(void*));
    void* found = ::dlsym(RTLD_NEXT, name);
    Function f;
    __builtin_memcpy(&f, &found, sizeof f);
    return f;
}

void watch(FILE* stream, const char* name) {
    // A failed open (null stream) is never watched, and while disarmed the lock is not taken at
    // all.
    if (!armed || !stream || !name)
        return;
    const std::lock_guard lock(faultMutex);
    // Only the latest matching stream is watched: opening a second matching file moves the fault
    // to it and restarts its count.
    if (std::string_view(name).ends_with(faultSuffix)) {
        faultStream = stream;
        faultWritten = 0;
    }
}

}  // namespace

StreamWriteFault::StreamWriteFault(std::string suffix, std::size_t room) {
    const std::lock_guard lock(faultMutex);
    faultSuffix = std::move(suffix);
    faultRoom = room;
    faultWritten = 0;
    faultStream = nullptr;
    faultStruck = false;
    armed = true;
}

StreamWriteFault::~StreamWriteFault() {
    const std::lock_guard lock(faultMutex);
    armed = false;
    faultStream = nullptr;
}

bool StreamWriteFault::struck() const {
    const std::lock_guard lock(faultMutex);
    return faultStruck;
}

}  // namespace testsupport

// The stream functions the program's libraries call, in front of the C library's own.
extern "C" {

FILE* fopen(const char* name, const char* mode) {
    // Looked up once, on the first call, through a function-local static.
    static const auto real = testsupport::next<FILE* (*)(const char*, const char*)>("fopen");
    FILE* stream = real(name, mode);
    testsupport::watch(stream, name);
    return stream;
}

FILE* fopen64(const char* name, const char* mode) {
    static const auto real = testsupport::next<FILE* (*)(const char*, const char*)>("fopen64");
    FILE* stream = real(name, mode);
    testsupport::watch(stream, name);
    return stream;
}

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    static const auto real = testsupport::next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite");
    // A size of zero passes straight through, which keeps `room / size` from dividing by zero.
    if (testsupport::armed && size > 0) {
        std::unique_lock lock(testsupport::faultMutex);
        if (stream == testsupport::faultStream) {
            // Clamped, so once the bytes written reach the room it is 0 rather than a wrapped
            // value.
            const std::size_t room = testsupport::faultRoom - std::min(testsupport::faultRoom, testsupport::faultWritten);
            // Only whole items count: with 10 bytes of room, size 4 and count 5, fits is 2, so 8
            // bytes go out and 2 is returned with ENOSPC; the next call finds 2 bytes of room and
            // fits 0.
            const std::size_t fits = std::min(count, room / size);
            testsupport::faultWritten += fits * size;
            if (fits < count) {
                testsupport::faultStruck = true;
                // The lock is released before the C library's own write is called.
                lock.unlock();
                const size_t written = fits > 0 ? real(data, size, fits, stream) : 0;
                // Set after the real write, so that call cannot overwrite it.
                errno = ENOSPC;
                return written;
            }
        }
    }
    return real(data, size, count, stream);
}

}  // extern "C"
