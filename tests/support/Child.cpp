/*
 * Forks a child that applies the requested limits, runs the body and writes the text it returns
 * into a pipe. The parent reads that pipe to its end, then reaps the child. It returns the text
 * only when the child exited with status zero; otherwise it returns a "child failed" message that
 * quotes whatever text arrived.
 */
#include "support/Child.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Used as both the group and the user id.
constexpr uid_t kNobody = 65534;

// Loops because a write may take fewer bytes than asked. An interrupted call is retried; any other
// failure, or a write of zero bytes, ends the loop and leaves the text cut short.
void writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

std::string runBody(const ChildLimits& limits, const std::function<std::string()>& body) {
    // Only root changes identity, and the group goes first: once setuid has dropped root, setgid
    // would be refused. Any failure returns a message instead of running the body.
    if (limits.ordinaryUser && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        return "child failed: cannot become an ordinary user";
    if (limits.fileSizeBytes) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG and does not kill the
        // child. getrlimit keeps the hard limit; only the soft one is lowered.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *limits.fileSizeBytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "child failed: cannot limit the file size";
    }
    try {
        return body();
    } catch (const std::exception& e) {
        return std::string("child failed: ") + e.what();
    }
}

}  // namespace

std::string inChild(const ChildLimits& limits, const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "child failed: no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "child failed: no fork";
    if (child == 0) {
        ::close(pipeEnds[0]);
        writeAll(pipeEnds[1], runBody(limits, body));
        ::close(pipeEnds[1]);
        ::_exit(0);   // no exit handlers: they belong to the test process
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    // End of file comes only when no write end stays open, which is why the parent closed its own
    // copy first. The loop therefore ends when the child closes its end or exits.
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw wait status goes into the message, so a death by signal can be told apart from a
    // nonzero exit.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: ended with status " + std::to_string(status) + " after \"" + text + "\"";
    return text;
}

}  // namespace testsupport
