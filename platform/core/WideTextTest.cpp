/*
 * Checks the decoding of wide text, its encoding as UTF-8 and the decimal digits, mostly at the
 * values where the result changes length or kind.
 */
#include "platform/core/WideText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the text as the callers in the program do, with DecodeCodePoint alone moving index.
std::vector<char32_t> CodePointsOf(std::wstring_view text) {
  std::vector<char32_t> codePoints;
  for (std::size_t index = 0; index < text.size();) {
    codePoints.push_back(DecodeCodePoint(text, index));
  }
  return codePoints;
}

std::string Bytes(std::u8string_view text) { return std::string(text.begin(), text.end()); }

TEST(WideTextDecode, JoinsSurrogatePairsAndKeepsLoneSurrogates) {
  struct Case {
    std::wstring text;
    std::vector<char32_t> codePoints;
  };
  // In the last row the first high surrogate stays alone, because another high one follows, and
  // the second still finds its partner. The literal before the letter a is split, since a hex
  // escape would take the letter as one more digit.
  const Case cases[] = {
      {L"", {}},
      {L"a", {0x61}},
      {L"トルガ", {0x30C8, 0x30EB, 0x30AC}},
      {L"\U0001F600", {0x1F600}},
      {L"\xD83D\xDE00", {0x1F600}},
      {L"\xDBFF\xDFFF", {0x10FFFF}},
      {L"\xD800", {0xD800}},
      {L"\xD800" L"a", {0xD800, 0x61}},
      {L"\xDC00\xD800", {0xDC00, 0xD800}},
      {L"\xD800\xD800\xDC00", {0xD800, 0x10000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(CodePointsOf(c.text), c.codePoints);
  }
}

TEST(WideTextUtf8, EncodesEachLengthAndReplacesLoneSurrogates) {
  struct Case {
    std::wstring text;
    std::string utf8;
  };
  // The rows stand on both sides of each change of length: U+007F and U+0080, U+07FF and U+0800,
  // U+FFFF and U+10000.
  const Case cases[] = {
      {L"", ""},
      {L"abc", "abc"},
      {L"\u007F", "\x7F"},
      {L"\u0080", "\xC2\x80"},
      {L"\u07FF", "\xDF\xBF"},
      {L"\u0800", "\xE0\xA0\x80"},
      {L"\uFFFF", "\xEF\xBF\xBF"},
      {L"\U00010000", "\xF0\x90\x80\x80"},
      {L"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {L"ﾌｧｲﾙ", Bytes(u8"ﾌｧｲﾙ")},
      {L"'abc' は整数ではありません", Bytes(u8"'abc' は整数ではありません")},
      {L"x\xD800y", "x\xEF\xBF\xBDy"},
      {L"\xDC00", "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
  }
}

TEST(WideTextUtf8, ReplacesWideCharactersBeyondUnicode) {
  if constexpr (sizeof(wchar_t) == 2) {
    GTEST_SKIP() << "a 16-bit wchar_t cannot hold a value beyond U+10FFFF";
  } else {
    // The -1 must be read as a huge unsigned value, so that it is replaced like 0x110000.
    const std::wstring text{static_cast<wchar_t>(0x110000), L'a', static_cast<wchar_t>(-1)};
    EXPECT_EQ(ToUtf8(text), "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
  }
}

}  // namespace

// Zero checks that one digit is still written, and 4294967295 fills the digit buffer completely.
TEST(WideTextDecimal, WritesEveryDigitWithoutLeadingZeros) {
  EXPECT_EQ(DecimalText(0), L"0");
  EXPECT_EQ(DecimalText(7), L"7");
  EXPECT_EQ(DecimalText(10), L"10");
  EXPECT_EQ(DecimalText(65535), L"65535");
  EXPECT_EQ(DecimalText(1234567890), L"1234567890");
  EXPECT_EQ(DecimalText(4294967295u), L"4294967295");
}
