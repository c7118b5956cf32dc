/*
 * Puts "0" before the text and parses it with '.' given as the separator; a computed value is
 * first written in its general form.
 */
#include "platform/numbers/EmptyAsZero.h"

#include <string>

#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

namespace platform::numbers {

std::optional<double> emptyAsZero(std::string_view text) {
    return parseNumber("0" + std::string(text), '.');
}

std::optional<double> emptyAsZero(double value) {
    return emptyAsZero(general(value, '.'));
}

}  // namespace platform::numbers
