#pragma once
// Runs a piece of a test in a child process of its own, under limits the test process must not
// take on itself: a small file-size limit (writes past it fail with EFBIG, as on a full disk, the
// signal that would kill the writer ignored), or the rights of an ordinary user (root writes in
// any folder).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace testsupport {

struct ChildLimits {
    std::optional<std::size_t> fileSizeBytes;   // no regular file grows past this
    bool ordinaryUser = false;                  // under root, the child runs as "nobody"
};

// What `body` returned in the child; "child failed: ..." when it did not return (a crash, an
// exception, a refused limit).
std::string inChild(const ChildLimits& limits, const std::function<std::string()>& body);

}  // namespace testsupport
