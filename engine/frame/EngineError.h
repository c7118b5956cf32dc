#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Error numbers of the run time that the engine raises itself.
inline constexpr std::int32_t kErrInvalidArgument = 5;
inline constexpr std::int32_t kErrOverflow = 6;
inline constexpr std::int32_t kErrOutOfMemory = 7;
inline constexpr std::int32_t kErrSubscriptOutOfRange = 9;
inline constexpr std::int32_t kErrDivisionByZero = 11;
inline constexpr std::int32_t kErrTypeMismatch = 13;
inline constexpr std::int32_t kErrInvalidUseOfNull = 94;

// A failure as the error handler records it.
struct ErrorRecord {
    std::int32_t number = 0;
    std::string description;
    std::int32_t line = 0;
};

// A failure the engine's own code raises, with its run-time error number.
class EngineError : public std::runtime_error {
public:
    EngineError(std::int32_t number, const std::string& description, std::int32_t line = 0)
        : std::runtime_error(description), number_(number), line_(line) {}
    std::int32_t number() const { return number_; }
    std::int32_t line() const { return line_; }

private:
    std::int32_t number_;
    std::int32_t line_;
};

// Only inside a catch block: the failure being handled, whatever raised it (the engine,
// the database layer, a component interface or the standard library).
ErrorRecord currentErrorRecord();

}  // namespace engine
