#pragma once
// A disk that fills while one file is being written, for code whose writes go through the C
// library's streams in a library of its own (libxlsxwriter's zip): while one of these lives,
// writes to a stream opened on a file whose name ends with `suffix` fail with ENOSPC once
// `room` bytes have gone to it; every other file is written as usual. A file-size limit cannot
// show this: it refuses every file alike, and with EFBIG.
#include <cstddef>
#include <string>

namespace testsupport {

class StreamWriteFault {
public:
    StreamWriteFault(std::string suffix, std::size_t room);
    ~StreamWriteFault();
    StreamWriteFault(const StreamWriteFault&) = delete;
    StreamWriteFault& operator=(const StreamWriteFault&) = delete;

    // Whether a write was refused.
    bool struck() const;
};

}  // namespace testsupport
