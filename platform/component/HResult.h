#pragma once
#include <cstdint>

namespace platform::component {

// Status codes of the component runtime; negative means failure.
using HResult = std::int32_t;

inline constexpr HResult kOk = 0;
inline constexpr HResult kFalse = 1;

constexpr HResult hresult(std::uint32_t bits) { return static_cast<HResult>(bits); }

inline constexpr HResult kNoInterface = hresult(0x80004002);
inline constexpr HResult kPointer = hresult(0x80004003);
inline constexpr HResult kFail = hresult(0x80004005);
inline constexpr HResult kMemberNotFound = hresult(0x80020003);
inline constexpr HResult kTypeMismatch = hresult(0x80020005);
inline constexpr HResult kBadParamCount = hresult(0x8002000E);
inline constexpr HResult kClassNotAvailable = hresult(0x80040111);
inline constexpr HResult kSelfRegClass = hresult(0x80040201);
inline constexpr HResult kLibraryNotLoaded = hresult(0x8007007E);

// Errors a component defines for itself: its own number above this base.
inline constexpr std::uint32_t kObjectErrorBase = 0x80040000;
constexpr HResult objectError(std::uint32_t offset) { return hresult(kObjectErrorBase + offset); }

constexpr bool failed(HResult hr) { return hr < 0; }

}  // namespace platform::component
