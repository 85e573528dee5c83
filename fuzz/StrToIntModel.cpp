/*
 * Models the text-to-integer conversion so that each rule can be checked by itself. ModelStrToInt
 * skips leading blanks and picks the hexadecimal or the decimal reader; either gives no value when
 * a rule is broken, and every such failure ends in ConversionErrorMessage. The readers check
 * characters first, then size, and only then compute, so the arithmetic never meets a number that
 * is too large.
 */
#include "fuzz/StrToIntModel.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::u32string_view kQuoteOpen = U"'";
constexpr std::u32string_view kQuoteClose = U"' は整数ではありません";
constexpr std::u32string_view kTooLong = U"結果が 4096 文字以上あります";
// The message is replaced from 4097 bytes on; one of 4096 bytes is still quoted.
constexpr std::size_t kBufferBytes = 4097;
// The limit for both signs, so "-2147483648" is refused although "$80000000" gives that very
// value.
constexpr std::u32string_view kLargestMagnitude = U"2147483647";
constexpr std::size_t kMostHexDigits = 8;

bool IsBlank(char32_t c) { return c == U' '; }
bool IsDecimalDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsHexDigit(char32_t c) {
  return IsDecimalDigit(c) || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
}
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsSign(char32_t c) { return c == U'-' || c == U'+'; }

template <class Predicate>
bool NonEmptyAndAll(std::u32string_view s, Predicate p) {
  // all_of accepts an empty range, so without the first test "$" and "-" would read as 0.
  return !s.empty() && std::all_of(s.begin(), s.end(), p);
}

// A text of zeros becomes empty, which AtMost accepts and Accumulate turns into 0.
std::u32string_view Significant(std::u32string_view digits) {
  const auto first = digits.find_first_not_of(U'0');
  return first == std::u32string_view::npos ? std::u32string_view{} : digits.substr(first);
}

// Magnitude comparison of two digit strings that have no leading zeros.
bool AtMost(std::u32string_view digits, std::u32string_view limit) {
  // Without leading zeros the longer string is the larger number; at equal length, text order is
  // number order.
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

std::int64_t DigitValue(char32_t c) {
  if (IsDecimalDigit(c)) return c - U'0';
  // Expects a hex digit. Lower-case letters have the higher codes, so they are tested first.
  if (c >= U'a') return c - U'a' + 10;
  return c - U'A' + 10;
}

// Callers allow at most eight hex or ten decimal digits, which 64 bits hold with room to spare.
std::int64_t Accumulate(std::u32string_view digits, std::int64_t base) {
  std::int64_t value = 0;
  for (char32_t c : digits) value = value * base + DigitValue(c);
  return value;
}

std::optional<std::int32_t> ReadHexPattern(std::u32string_view digits) {
  if (!NonEmptyAndAll(digits, IsHexDigit)) return std::nullopt;
  const auto significant = Significant(digits);
  if (significant.size() > kMostHexDigits) return std::nullopt;
  std::int64_t pattern = Accumulate(significant, 16);
  // Reads the 32 bits as two's complement: FFFFFFFF is 4294967295 - 4294967296 = -1.
  if (pattern >= (std::int64_t{1} << 31)) pattern -= std::int64_t{1} << 32;
  return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ReadSignedDecimal(std::u32string_view text) {
  // front() needs a non-empty text; ModelStrToInt makes sure of it.
  const bool hasSign = IsSign(text.front());
  const bool negative = text.front() == U'-';
  const auto digits = hasSign ? text.substr(1) : text;
  if (!NonEmptyAndAll(digits, IsDecimalDigit)) return std::nullopt;
  const auto significant = Significant(digits);
  if (!AtMost(significant, kLargestMagnitude)) return std::nullopt;
  const std::int64_t magnitude = Accumulate(significant, 10);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::u32string ConversionErrorMessage(std::u32string_view text) {
  std::u32string message;
  message.append(kQuoteOpen).append(text).append(kQuoteClose);
  // The quoting adds 23 bytes, so 4073 ASCII characters give 4096 and stay quoted, while 4074 give
  // 4097.
  if (ModelCp932Bytes(message) >= kBufferBytes) return std::u32string(kTooLong);
  return message;
}

std::size_t Cp932Width(char32_t c) {
  if (c <= 0x7F) return 1;
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;  // half-width katakana
  if (c >= 0xD800 && c <= 0xDFFF) return 1;  // a lone surrogate becomes "?"
  if (c > 0xFFFF) return 1;                  // so does a character beyond the BMP
  return 2;
}

}  // namespace

// A high surrogate followed by a low one is read as the pair it is in UTF-16,
// one character beyond the BMP, as the program reads wide texts everywhere.
std::size_t ModelCp932Bytes(std::u32string_view text) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    bytes += pair ? 1 : Cp932Width(text[i]);
    if (pair) ++i;
  }
  return bytes;
}

ModelOutcome ModelStrToInt(std::u32string_view text) {
  std::size_t blanks = 0;
  while (blanks < text.size() && IsBlank(text[blanks])) ++blanks;
  const auto rest = text.substr(blanks);
  std::optional<std::int32_t> value;
  // Signs are handled in the decimal reader alone, so "-$1" fails there at the "$". An empty or
  // all-blank text leaves the value unset and fails too.
  if (!rest.empty()) value = rest.front() == U'$' ? ReadHexPattern(rest.substr(1)) : ReadSignedDecimal(rest);
  if (!value) return ModelOutcome::Failed(ConversionErrorMessage(text));
  return ModelOutcome::Value(*value);
}
