/*
 * Turns typed text into a 32-bit integer, cuts that to a 16-bit word, and turns words back into
 * decimal text. The parsers report a refusal as an empty optional; StrToInt alone makes it an
 * EConvertError, so the message can quote the whole text, leading blanks included.
 */
#include "save/Conversions.h"

#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/core/MessageText.h"
#include "platform/core/WideText.h"

namespace {

constexpr std::int64_t kLargestMagnitude = 2147483647;
constexpr int kMostHexDigits = 8;

bool IsDecimalDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::optional<std::uint32_t> HexDigitValue(wchar_t c) {
  if (IsDecimalDigit(c)) return static_cast<std::uint32_t>(c - L'0');
  if (c >= L'A' && c <= L'F') return static_cast<std::uint32_t>(c - L'A' + 10);
  if (c >= L'a' && c <= L'f') return static_cast<std::uint32_t>(c - L'a' + 10);
  return std::nullopt;
}

// Leading zeros are not significant, so any number of them may come first.
std::optional<std::int32_t> ParseHexPattern(std::wstring_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  int significantDigits = 0;
  for (wchar_t c : digits) {
    const std::optional<std::uint32_t> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    // Counting starts at the first nonzero digit: $000000001 has one significant digit, while
    // $100000000 reaches nine and is refused before the shift could push its top digit out.
    if (pattern != 0 || *digit != 0) ++significantDigits;
    if (significantDigits > kMostHexDigits) return std::nullopt;
    pattern = (pattern << 4) | *digit;
  }
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseSignedDecimal(std::wstring_view text) {
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (wchar_t c : text) {
    if (!IsDecimalDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - L'0');
    // Tested after each digit, so the 64-bit value stays at or below 2147483647 * 10 + 9 however
    // long the text is.
    if (magnitude > kLargestMagnitude) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> ParseInteger(std::wstring_view text) {
  const std::size_t start = text.find_first_not_of(L' ');
  if (start == std::wstring_view::npos) return std::nullopt;
  text.remove_prefix(start);
  if (text.front() == L'$') return ParseHexPattern(text.substr(1));
  return ParseSignedDecimal(text);
}

}  // namespace

std::int32_t StrToInt(std::wstring_view text) {
  const std::optional<std::int32_t> value = ParseInteger(text);
  if (!value) ThrowFormatted<EConvertError>(L"'%s' は整数ではありません", text);
  return *value;
}

// The cast reduces modulo 65536: 70000 gives 4464 and -1 gives 65535.
std::uint16_t ToStatWord(std::int32_t value) { return static_cast<std::uint16_t>(value); }

std::wstring StatWordToText(std::uint16_t word) {
  return DecimalText(word);
}

std::uint16_t TextToStatWord(std::wstring_view text) { return ToStatWord(StrToInt(text)); }
