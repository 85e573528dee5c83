/*
 * Runs one table of texts through StrToInt and TextToStatWord, then checks StatWordToText by
 * itself and in a round trip over all 65536 words. An accepted row fixes the integer and its low
 * 16 bits; a refused row fixes the exact error message.
 */
#include "save/Conversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Exceptions.h"
#include "testing/TestFailure.h"

namespace {

struct ConversionCase {
  std::wstring text;
  std::optional<std::int32_t> value;  // empty when the text is refused
  std::uint16_t word;                 // what is stored for an accepted text
  bool tooLongToQuote;                // refused with the message-length failure
};

ConversionCase Accepts(std::wstring text, std::int32_t value, std::uint16_t word) {
  return {std::move(text), value, word, false};
}
ConversionCase Refuses(std::wstring text) { return {std::move(text), std::nullopt, 0, false}; }
// Such a text is no integer either, but the message quoting it would be too long, so a different
// message is expected.
ConversionCase RefusesTooLongToQuote(std::wstring text) {
  return {std::move(text), std::nullopt, 0, true};
}

std::wstring Repeated(std::wstring_view piece, std::size_t times) {
  std::wstring text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Cuts a long text to 24 characters and adds its length, so that a failing row of 5000 blanks
// stays readable in the log.
std::string Describe(const std::wstring& text) {
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return testing::PrintToString(text);
  return testing::PrintToString(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) +
         " characters)";
}

// The words follow from the low 16 bits: -70000 + 131072 = 61072. The smallest integer is written
// as -2147483647 - 1 because 2147483648 does not fit an int. The last four rows mark the limit for
// quoting: 4073 narrow characters pass and 4074 do not, with あ counting as two, so 2036 * 2 + 1 =
// 4073 passes and 2037 * 2 = 4074 fails.
const ConversionCase kCases[] = {
    Accepts(L"12", 12, 12),
    Accepts(L"   12", 12, 12),
    Accepts(L"+12", 12, 12),
    Accepts(L"012", 12, 12),
    Accepts(L"0", 0, 0),
    Accepts(L"-0", 0, 0),
    Accepts(L"+0", 0, 0),
    Accepts(L"0000000000002147483647", 2147483647, 65535),
    Accepts(L"65535", 65535, 65535),
    Accepts(L"65536", 65536, 0),
    Accepts(L"70000", 70000, 4464),
    Accepts(L"-1", -1, 65535),
    Accepts(L"-70000", -70000, 61072),
    Accepts(L"2147483647", 2147483647, 65535),
    Accepts(L"+2147483647", 2147483647, 65535),
    Accepts(L"-2147483647", -2147483647, 1),
    Accepts(L"$1F", 31, 31),
    Accepts(L"$1f", 31, 31),
    Accepts(L"  $aBcD", 43981, 43981),
    Accepts(L"$0", 0, 0),
    Accepts(L"$7FFFFFFF", 2147483647, 65535),
    Accepts(L"$80000000", -2147483647 - 1, 0),
    Accepts(L"$FFFFFFFF", -1, 65535),
    Accepts(L"$000000001", 1, 1),
    Accepts(L"$0000000000FFFFFFFF", -1, 65535),
    Accepts(std::wstring(5000, L' ') + L"7", 7, 7),

    Refuses(L""),
    Refuses(L" "),
    Refuses(L"   "),
    Refuses(L"12 "),
    Refuses(L" 12 "),
    Refuses(L"\t12"),
    Refuses(L"\u300012"),
    Refuses(L"1 2"),
    Refuses(L"2147483648"),
    Refuses(L"+2147483648"),
    Refuses(L"-2147483648"),
    Refuses(L"99999999999999999999"),
    Refuses(L"$100000000"),
    Refuses(L"$123456789"),
    Refuses(L"$"),
    Refuses(L"$ 1"),
    Refuses(L"$1 "),
    Refuses(L"$G"),
    Refuses(L"$-1"),
    Refuses(L"-$1"),
    Refuses(L"+$1"),
    Refuses(L"$$1"),
    Refuses(L"-"),
    Refuses(L"+"),
    Refuses(L"- 1"),
    Refuses(L"--1"),
    Refuses(L"+-1"),
    Refuses(L"1-"),
    Refuses(L"1.5"),
    Refuses(L"1,000"),
    Refuses(L"1e3"),
    Refuses(L"0x10"),
    Refuses(L"１２"),
    Refuses(L"abc"),
    Refuses(L"12a"),
    Refuses(L"'"),
    Refuses(L"%s"),
    Refuses(L"\U0001F600"),
    Refuses(Repeated(L"x", 4073)),
    Refuses(Repeated(L"あ", 2036) + L"x"),
    RefusesTooLongToQuote(Repeated(L"x", 4074)),
    RefusesTooLongToQuote(Repeated(L"あ", 2037)),
};

TEST(Conversions, TextToIntegerAndToStatWord) {
  for (const ConversionCase& c : kCases) {
    SCOPED_TRACE(Describe(c.text));
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
      EXPECT_EQ(ToStatWord(*c.value), c.word);
      EXPECT_EQ(TextToStatWord(c.text), c.word);
      continue;
    }
    // A refused text has to appear in the message unchanged, and both functions must fail alike,
    // since TextToStatWord converts through StrToInt.
    const std::wstring message =
        c.tooLongToQuote ? L"結果が 4096 文字以上あります" : L"'" + c.text + L"' は整数ではありません";
    EXPECT_EQ(MessageOfFailure<EConvertError>([&] { StrToInt(c.text); }), message);
    EXPECT_EQ(MessageOfFailure<EConvertError>([&] { TextToStatWord(c.text); }), message);
  }
}

TEST(Conversions, StatWordToTextIsUnsignedDecimal) {
  struct Case {
    std::uint16_t word;
    std::wstring_view text;
  };
  // 32767 and 32768 lie on either side of the point where a signed reading would turn negative and
  // show -32768.
  const Case cases[] = {
      {0, L"0"}, {7, L"7"}, {10000, L"10000"}, {32767, L"32767"}, {32768, L"32768"}, {65535, L"65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(StatWordToText(c.word), c.text);
  }
}

TEST(Conversions, EveryShownWordIsStoredAgainAsTheSameWord) {
  // The counter is wider than a word on purpose: a 16-bit one would wrap from 65535 to 0 and the
  // loop would not end.
  for (std::uint32_t word = 0; word <= 0xFFFF; ++word) {
    const std::uint16_t statWord = static_cast<std::uint16_t>(word);
    // ASSERT_EQ ends the test at the first mismatch instead of reporting thousands.
    ASSERT_EQ(TextToStatWord(StatWordToText(statWord)), statWord) << word;
  }
}

}  // namespace
