#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/frame/CPlenoraScenario.h"

namespace engine {

// Where a loaded option goes; the member's type fixes how its column is read
// (text, flag, small integer, number or value).
using OptionMember =
    std::variant<std::string CPlenoraScenario::*, bool CPlenoraScenario::*, std::int16_t CPlenoraScenario::*,
                 double CPlenoraScenario::*, platform::db::Value CPlenoraScenario::*>;

struct OptionColumn {
    std::string_view column;  // the column of the joined scenario row, same name as the option
    OptionMember member;
};

// The 68 options the loader reads, in its reading order.
std::span<const OptionColumn> loadedOptions();

}  // namespace engine
