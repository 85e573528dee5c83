#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The conversions between what the user types and the words of the save file.
// Nothing is range-tested: a typed integer is stored as its low 16 bits.

// Accepts optional leading blanks (character 32 only), then either an optional
// sign and decimal digits, or "$" and up to eight significant hexadecimal
// digits read as a 32-bit pattern; nothing may follow. Anything else, and
// -2147483648, throws EConvertError quoting the text unchanged.
std::int32_t StrToInt(std::wstring_view text);

// The low 16 bits in two's complement.
std::uint16_t ToStatWord(std::int32_t value);

// Unsigned decimal, "0" to "65535".
std::wstring StatWordToText(std::uint16_t word);

std::uint16_t TextToStatWord(std::wstring_view text);
