#pragma once
#include <string>

namespace platform::system {

// $TMPDIR when set and not empty, else /tmp; without a trailing slash.
std::string tempFolder();

// Reserves a new, empty file in the temporary folder named prefix + random part + suffix
// and returns its full path; two calls never return the same name. Throws on failure.
std::string uniqueTempFile(const std::string& prefix, const std::string& suffix);

}  // namespace platform::system
