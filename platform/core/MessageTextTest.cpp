/*
 * Checks the byte count, the placeholder, the limit at its exact edge and the class of exception
 * thrown. The tests build on each other: the first one fixes the byte lengths of two patterns, and
 * the repeat counts in the limit test are worked out from those lengths. Changing a pattern's
 * wording therefore means recounting both.
 */
#include "platform/core/MessageText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "testing/TestFailure.h"

namespace {

// 25 bytes: five single-byte characters and ten double-byte ones. Without the "%s" 23 remain,
// which leaves 4073 for an argument that just fits.
constexpr std::wstring_view kNotAnInteger = L"'%s' は整数ではありません";
// 38 bytes: eight single-byte characters, four of them half-width katakana, and fifteen
// double-byte ones. Without the "%s" 36 remain, which leaves 4060 for the argument.
constexpr std::wstring_view kTooShort = L"ﾌｧｲﾙ %s はセーブデータとして短すぎます";
constexpr std::wstring_view kTooLong = L"結果が 4096 文字以上あります";

// Takes a piece of text rather than one character, because a character beyond U+FFFF needs two
// units where wchar_t has 16 bits.
std::wstring Repeated(std::wstring_view piece, std::size_t times) {
  std::wstring text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(Cp932ByteLength, CountsBytesOfEachKindOfCharacter) {
  struct Case {
    std::wstring text;
    std::size_t bytes;
  };
  // The rows stand on both sides of each border of the single-byte ranges: U+007F and U+0080,
  // U+FF60 and U+FF61, U+FF9F and U+FFA0. A low surrogate before a high one makes no pair, so that
  // row counts two bytes.
  const Case cases[] = {
      {L"", 0},
      {L"abc 123", 7},
      {L"\u007F", 1},
      {L"\u0080", 2},
      {L"é", 2},
      {L"トルガ", 6},
      {L"竹之丞", 6},
      {L"\u3000", 2},
      {L"\uFF60", 2},
      {L"\uFF61", 1},
      {L"ﾌｧｲﾙ", 4},
      {L"\uFF9F", 1},
      {L"\uFFA0", 2},
      {L"\U0001F600", 1},
      {L"a\U0001F600\U00020B9F", 3},
      {L"\xD800", 1},
      {L"\xDC00\xD800", 2},
      {std::wstring(kNotAnInteger), 25},
      {std::wstring(kTooShort), 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(Cp932ByteLength(c.text), c.bytes);
  }
}

TEST(FormatMessageText, ReplacesOnlyTheFirstPlaceholder) {
  struct Case {
    std::wstring_view pattern;
    std::wstring_view argument;
    std::wstring_view result;
  };
  // The row with "%s" as its argument shows that inserted text is not searched again.
  const Case cases[] = {
      {kNotAnInteger, L"abc", L"'abc' は整数ではありません"},
      {kNotAnInteger, L"", L"'' は整数ではありません"},
      {L"%s", L"C:\\ゲーム", L"C:\\ゲーム"},
      {L"no placeholder", L"x", L"no placeholder"},
      {L"%s and %s", L"a", L"a and %s"},
      {L"<%s>", L"%s", L"<%s>"},
      {L"'%s' のﾃﾞｰﾀ型が不正です", L"", L"'' のﾃﾞｰﾀ型が不正です"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.pattern)));
    EXPECT_EQ(FormatMessageText(c.pattern, c.argument), c.result);
  }
}

// The limit counts bytes, so the argument's kind of character decides where it lies.
TEST(FormatMessageText, RefusesResultsOf4097BytesOrMore) {
  struct Case {
    const char* label;
    std::wstring_view pattern;
    std::wstring argument;
    bool fits;
  };
  // The double-byte rows add up like this: 23 + 2 * 2036 + 1 = 4096 fits, while 23 + 2 * 2037 =
  // 4097 does not.
  const Case cases[] = {
      {"4096 bytes of ASCII", kNotAnInteger, Repeated(L"x", 4073), true},
      {"4097 bytes of ASCII", kNotAnInteger, Repeated(L"x", 4074), false},
      {"4096 bytes, mostly double-byte", kNotAnInteger, Repeated(L"あ", 2036) + L"x", true},
      {"4097 bytes of double-byte", kNotAnInteger, Repeated(L"あ", 2037), false},
      {"4096 bytes beyond the BMP", kNotAnInteger, Repeated(L"\U0001F600", 4073), true},
      {"4096 bytes with half-width katakana", kTooShort, Repeated(L"ｱ", 4060), true},
      {"4097 bytes with half-width katakana", kTooShort, Repeated(L"ｱ", 4061), false},
      {"far beyond the limit", kTooShort, Repeated(L"x", 100000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.fits) {
      const std::wstring result = FormatMessageText(c.pattern, c.argument);
      // Every row that fits lies exactly at the limit, hence the test for equality.
      EXPECT_EQ(Cp932ByteLength(result), 4096u);
      EXPECT_NE(result.find(c.argument), std::wstring::npos);
    } else {
      // The refusal carries its own fixed text, with nothing of the pattern or argument.
      EXPECT_EQ(MessageOfFailure<EConvertError>([&] { FormatMessageText(c.pattern, c.argument); }),
                kTooLong);
    }
  }
}

TEST(ThrowFormatted, ThrowsTheGivenClassWithTheFormattedMessage) {
  EXPECT_EQ(MessageOfFailure<EFOpenError>([] {
              ThrowFormatted<EFOpenError>(L"ﾌｧｲﾙ %s は開けません", L"C:\\雷鳴城S1.QRM");
            }),
            L"ﾌｧｲﾙ C:\\雷鳴城S1.QRM は開けません");
}

// An EFOpenError here would escape MessageOfFailure and fail the test.
TEST(ThrowFormatted, ThrowsConvertErrorInsteadWhenTheMessageDoesNotFit) {
  // 36 + 4061 = 4097 bytes, one too many. The message is formatted before an EFOpenError is
  // constructed, so the EConvertError leaves first.
  EXPECT_EQ(MessageOfFailure<EConvertError>(
                [] { ThrowFormatted<EFOpenError>(kTooShort, Repeated(L"x", 4061)); }),
            kTooLong);
}

}  // namespace
