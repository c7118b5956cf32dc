#pragma once
#include <string>

namespace testsupport {

// The descriptors this process holds on files removed from their folders, one a line: what
// keeps a disk full after the files are gone.
std::string deletedFilesHeld();

}  // namespace testsupport
