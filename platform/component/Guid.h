/*
 * Defines the identifier type with a constexpr parser, so the fixed interface identifiers below
 * are built and checked at compile time. parse strips optional braces, checks the four dashes,
 * reads five hex groups and packs the last two into data4 as bytes. fromText turns a failed parse
 * into a throw, which inside a constant expression stops compilation.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::component {

// A class or interface identifier; its text is "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    // Holds the fourth and fifth groups of the text as eight bytes, most significant first.
    std::array<std::uint8_t, 8> data4{};

    // The text with or without braces, hex digits in either case; nullopt when malformed.
    static constexpr std::optional<Guid> parse(std::string_view text);
    // For identifiers fixed in the code: a malformed text stops the compilation.
    static constexpr Guid fromText(std::string_view text);

    // Upper-case hex digits, with braces.
    std::string toString() const;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace detail {

constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Any other character, including a sign or a space, makes the whole group malformed.
    return -1;
}

constexpr std::optional<std::uint64_t> hexNumber(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        // A group has at most 12 digits, or 48 bits, so the 64-bit value cannot overflow.
        value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return value;
}

}  // namespace detail

constexpr std::optional<Guid> Guid::parse(std::string_view text) {
    // Only a 38-character text with both braces loses them; a text with a single brace keeps its
    // length and fails the next check.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    const auto d1 = detail::hexNumber(text.substr(0, 8));
    const auto d2 = detail::hexNumber(text.substr(9, 4));
    const auto d3 = detail::hexNumber(text.substr(14, 4));
    const auto d4a = detail::hexNumber(text.substr(19, 4));
    const auto d4b = detail::hexNumber(text.substr(24, 12));
    if (!d1 || !d2 || !d3 || !d4a || !d4b)
        return std::nullopt;
    Guid g;
    g.data1 = static_cast<std::uint32_t>(*d1);
    g.data2 = static_cast<std::uint16_t>(*d2);
    g.data3 = static_cast<std::uint16_t>(*d3);
    // The 4-digit group splits into two bytes: "C000" gives 0xC0 in data4[0] and 0x00 in data4[1].
    g.data4[0] = static_cast<std::uint8_t>(*d4a >> 8);
    g.data4[1] = static_cast<std::uint8_t>(*d4a & 0xFF);
    for (int i = 0; i < 6; ++i)
        g.data4[2 + i] = static_cast<std::uint8_t>((*d4b >> (8 * (5 - i))) & 0xFF);
    return g;
}

constexpr Guid Guid::fromText(std::string_view text) {
    const auto g = parse(text);
    if (!g)
        throw std::invalid_argument("malformed identifier");
    return *g;
}

// The standard interfaces every component answers or serves.
inline constexpr Guid kIidUnknown = Guid::fromText("{00000000-0000-0000-C000-000000000046}");
inline constexpr Guid kIidDispatch = Guid::fromText("{00020400-0000-0000-C000-000000000046}");
inline constexpr Guid kIidClassFactory = Guid::fromText("{00000001-0000-0000-C000-000000000046}");

}  // namespace platform::component
