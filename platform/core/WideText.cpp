/*
 * Converts between wide text and UTF-8, one code point at a time: DecodeCodePoint feeds
 * AppendUtf8, and DecodeUtf8 feeds AppendCodePoint. Both decoders move the caller's index on by at
 * least one, even over broken input, so the loops built on them end. The decoders pass on or
 * report what is invalid; ToUtf8 and FromUtf8 put U+FFFD in its place.
 */
#include "platform/core/WideText.h"

#include <type_traits>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Through the unsigned type, so that a negative 32-bit wchar_t turns into a
// value beyond U+10FFFF instead of a small code point.
char32_t Unit(wchar_t character) {
  return static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(character));
}

// Does no checking: ToUtf8 has already replaced surrogates and values that are too large. Example:
// U+30C8 takes the three-byte branch and gives E3 83 88.
void AppendUtf8(std::string& out, char32_t codePoint) {
  auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
  if (codePoint < 0x80) {
    byte(codePoint);
  } else if (codePoint < 0x800) {
    byte(0xC0 | (codePoint >> 6));
    byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    byte(0xE0 | (codePoint >> 12));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  } else {
    byte(0xF0 | (codePoint >> 18));
    byte(0x80 | ((codePoint >> 12) & 0x3F));
    byte(0x80 | ((codePoint >> 6) & 0x3F));
    byte(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

// The caller must make sure that index is below text.size().
char32_t DecodeCodePoint(std::wstring_view text, std::size_t& index) {
  const char32_t unit = Unit(text[index++]);
  if (IsHighSurrogate(unit) && index < text.size()) {
    const char32_t next = Unit(text[index]);
    if (IsLowSurrogate(next)) {
      // Consumed only as part of a pair; any other unit after a high surrogate is left for the
      // next call.
      ++index;
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      return 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
    }
  }
  return unit;
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t index = 0; index < text.size();) {
    const char32_t codePoint = DecodeCodePoint(text, index);
    const bool encodable = !IsSurrogate(codePoint) && codePoint <= kLastCodePoint;
    AppendUtf8(out, encodable ? codePoint : kReplacementCharacter);
  }
  return out;
}

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  // Bytes 80 to BF only continue a sequence, C0 and C1 could only start overlong ones, and F5 and
  // up would pass U+10FFFF, so all of these get length 0.
  const std::size_t length = lead < 0x80                  ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  // Moves on one byte before any check, so each failure below leaves index just past the lead
  // byte.
  const std::size_t start = index++;
  if (length == 0 || start + length > text.size()) return std::nullopt;
  // The shift leaves the payload bits of the lead byte: masks 1F, 0F and 07 for lengths 2, 3 and
  // 4.
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[start + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Indexed by length, to refuse overlong forms: E0 80 80 decodes to 0, below the 0x800 that three
  // bytes require.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < smallest[length] || codePoint > kLastCodePoint || IsSurrogate(codePoint)) return std::nullopt;
  index = start + length;
  return codePoint;
}

void AppendCodePoint(std::wstring& out, char32_t codePoint) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (codePoint > 0xFFFF) {
      // Example: 0x1F600 becomes 0xF600, whose upper bits 0x3D give D83D and lower bits 0x200 give
      // DE00.
      codePoint -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (codePoint >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF)));
      return;
    }
  }
  out.push_back(static_cast<wchar_t>(codePoint));
}

std::wstring FromUtf8(std::string_view text) {
  std::wstring out;
  // Enough for the whole result, as no byte yields more than one wide character.
  out.reserve(text.size());
  for (std::size_t index = 0; index < text.size();) {
    // A sequence cut short costs one U+FFFD per byte: E3 83 at the end gives two.
    AppendCodePoint(out, DecodeUtf8(text, index).value_or(kReplacementCharacter));
  }
  return out;
}

std::wstring DecimalText(std::uint32_t value) {
  // Room for the ten digits of 4294967295, the largest value.
  wchar_t digits[10];
  std::size_t count = 0;
  // The body runs before the test, so that 0 still gives one digit.
  do {
    digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  // The digits were stored lowest first, so they are read backwards.
  std::wstring text;
  while (count > 0) text += digits[--count];
  return text;
}
