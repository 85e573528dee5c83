#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every message text is limited to what fits, in code page 932, in a buffer of
// 4097 bytes.
inline constexpr std::size_t kMessageBufferBytes = 4097;

// Bytes the text takes in code page 932. Kept to one simple rule: one byte for
// U+0000..U+007F and for the half-width katakana U+FF61..U+FF9F, two for every
// other character of the Basic Multilingual Plane, and one byte (the "?" that
// takes its place) for a character beyond it or a lone surrogate.
std::size_t Cp932ByteLength(std::wstring_view text);

// Puts argument in place of the first "%s" of pattern. A result of
// kMessageBufferBytes or more is refused with EConvertError.
std::wstring FormatMessageText(std::wstring_view pattern, std::wstring_view argument);

// Throws E with the formatted message, or EConvertError if it does not fit.
template <class E>
[[noreturn]] void ThrowFormatted(std::wstring_view pattern, std::wstring_view argument) {
  throw E(FormatMessageText(pattern, argument));
}
