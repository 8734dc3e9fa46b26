#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

using ANSICHAR = char;
using UTF8CHAR = char;
using WIDECHAR = char16_t;
// The engine's characters are 16-bit units on every platform.
using TCHAR = char16_t;

#define TEXT_PASTE(x) u##x
#define TEXT(x) TEXT_PASTE(x)

template <typename T, SIZE_T N>
constexpr int32 GetArrayCount(const T (&)[N])
{
	return static_cast<int32>(N);
}
#define ARRAY_COUNT(Array) GetArrayCount(Array)

#define STRUCT_OFFSET(Struct, Member) static_cast<int32>(offsetof(Struct, Member))

// Export markers of the engine's modules; everything links statically here.
#ifndef CORE_API
#define CORE_API
#endif
#ifndef COREUOBJECT_API
#define COREUOBJECT_API
#endif
#ifndef ENGINE_API
#define ENGINE_API
#endif

namespace ESearchCase
{
enum Type
{
	CaseSensitive,
	IgnoreCase,
};
}
