#pragma once
#include <string>

namespace engine::models {

// Letter `position` (from 1) of an option text is on when it is "Y" in either case; a
// text too short for it leaves the option off.
inline bool OptionOn(const std::string& options, std::size_t position) {
    return options.size() >= position && (options[position - 1] == 'Y' || options[position - 1] == 'y');
}

}  // namespace engine::models
