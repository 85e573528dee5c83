#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// wchar_t holds UTF-16 units on Windows and whole code points elsewhere; these
// helpers read a wide text as code points on both.

inline bool IsSurrogate(char32_t codePoint) {
  return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

// Returns the code point that starts at text[index] and moves index past it.
// A surrogate pair gives one code point; a lone surrogate is returned as it is,
// so each caller decides how to treat it.
char32_t DecodeCodePoint(std::wstring_view text, std::size_t& index);

// Lone surrogates and values beyond U+10FFFF become U+FFFD.
std::string ToUtf8(std::wstring_view text);

// Returns the code point of the UTF-8 sequence that starts at text[index] and
// moves index past it. Strict: a broken or overlong sequence, a surrogate or a
// value beyond U+10FFFF gives nothing and moves index one byte on.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& index);

// Appends the code point as wide characters: a surrogate pair beyond U+FFFF
// where wchar_t holds UTF-16 units.
void AppendCodePoint(std::wstring& out, char32_t codePoint);

// Each byte that starts no valid sequence becomes U+FFFD.
std::wstring FromUtf8(std::string_view text);

// Unsigned decimal digits, without the C runtime's formatting (which would
// bring its whole printf into the program).
std::wstring DecimalText(std::uint32_t value);
