/*
 * Checks the model by itself, without the program's StrToInt, so that a difference found by
 * comparing the two can be judged. Three tables of named cases drive it: texts with their value or
 * error, texts with their byte count in code page 932, and long texts on both sides of the message
 * limit. The value and limit tests share NotAnInteger for the expected message.
 */
#include "fuzz/StrToIntModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// Each case carries its name, which names its test and stands for it where
// gtest would otherwise print its bytes.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& test) {
  // gtest needs these names to be unique within a suite and made of letters, digits or
  // underscores.
  return test.param.name;
}

// Spells the message out again instead of using the model's constants, so that a change to those
// makes the tests fail.
std::u32string NotAnInteger(std::u32string_view text) {
  return U"'" + std::u32string(text) + U"' は整数ではありません";
}

struct ValueCase {
  const char* name;
  // A view is enough here, since the cases are built from string literals, which last as long as
  // the program.
  std::u32string_view text;
  std::optional<std::int32_t> value;  // nullopt: the conversion error
};

class ModelValueTest : public testing::TestWithParam<ValueCase> {};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ValueCase.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

TEST_P(ModelValueTest, GivesTheValueOrTheConversionErrorQuotingTheText) {
  const auto& c = GetParam();
  // The error quotes the whole text as given, leading blanks included.
  const auto expected = c.value ? ModelOutcome::Value(*c.value) : ModelOutcome::Failed(NotAnInteger(c.text));
  EXPECT_EQ(ModelStrToInt(c.text), expected);
}

// The hex cases pin that eight significant digits are the limit, not eight digits: nine zeros
// before FFFFFFFF still give -1, while $100000000 fails. The minimum is written as -2147483647 - 1
// because 2147483648 does not fit an int. NulAfterDigit passes its length, as a view made from the
// bare literal would end at the zero and read "1".
INSTANTIATE_TEST_SUITE_P(Rules, ModelValueTest, testing::Values(
    ValueCase{"Decimal", U"12", 12},
    ValueCase{"LeadingBlanks", U"  12", 12},
    ValueCase{"TrailingBlank", U"12 ", std::nullopt},
    ValueCase{"PlusSign", U"+12", 12},
    ValueCase{"LeadingZero", U"012", 12},
    ValueCase{"MinusZero", U"-0", 0},
    ValueCase{"MinusAndLeadingZero", U"-012", -12},
    ValueCase{"HexUpperCase", U"$1F", 31},
    ValueCase{"HexLowerCase", U"$1f", 31},
    ValueCase{"HexAfterBlanks", U"  $a", 10},
    ValueCase{"HexAllBitsSetIsMinusOne", U"$FFFFFFFF", -1},
    ValueCase{"HexSignBitIsTheMinimum", U"$80000000", -2147483647 - 1},
    ValueCase{"HexMaximum", U"$7FFFFFFF", 2147483647},
    ValueCase{"HexZerosBeyondEightDigits", U"$000000000FFFFFFFF", -1},
    ValueCase{"HexBeyond32Bits", U"$100000000", std::nullopt},
    ValueCase{"MinusBeforeHex", U"-$1", std::nullopt},
    ValueCase{"PlusBeforeHex", U"+$1", std::nullopt},
    ValueCase{"MinusAfterDollar", U"$-1", std::nullopt},
    ValueCase{"DollarAlone", U"$", std::nullopt},
    ValueCase{"BlankAfterDollar", U"$ 1", std::nullopt},
    ValueCase{"NotAHexDigit", U"$1G", std::nullopt},
    ValueCase{"Maximum", U"2147483647", 2147483647},
    ValueCase{"PlusAndMaximum", U"+2147483647", 2147483647},
    ValueCase{"MaximumAfterZeros", U"0002147483647", 2147483647},
    ValueCase{"OneAboveMaximum", U"2147483648", std::nullopt},
    ValueCase{"TenNines", U"9999999999", std::nullopt},
    ValueCase{"ElevenDigits", U"10000000000", std::nullopt},
    ValueCase{"MinusMaximum", U"-2147483647", -2147483647},
    ValueCase{"DecimalMinimum", U"-2147483648", std::nullopt},
    ValueCase{"Empty", U"", std::nullopt},
    ValueCase{"BlanksOnly", U"   ", std::nullopt},
    ValueCase{"MinusAlone", U"-", std::nullopt},
    ValueCase{"BlankAfterMinus", U"- 1", std::nullopt},
    ValueCase{"TwoMinuses", U"--1", std::nullopt},
    ValueCase{"PlusThenMinus", U"+-1", std::nullopt},
    ValueCase{"LeadingTab", U"\t1", std::nullopt},
    ValueCase{"LeadingIdeographicSpace", U"\u30001", std::nullopt},
    ValueCase{"FullWidthDigits", U"１２", std::nullopt},
    ValueCase{"ThousandsSeparator", U"1,000", std::nullopt},
    ValueCase{"DecimalPoint", U"1.5", std::nullopt},
    ValueCase{"Exponent", U"1e3", std::nullopt},
    ValueCase{"CPrefixedHex", U"0x10", std::nullopt},
    ValueCase{"Letters", U"abc", std::nullopt},
    ValueCase{"NulAfterDigit", std::u32string_view(U"1\0", 2), std::nullopt}),
    CaseName<ValueCase>);

struct WidthCase {
  const char* name;
  std::u32string_view text;
  std::size_t bytes;
};

class ModelCp932Test : public testing::TestWithParam<WidthCase> {};

void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.name; }

TEST_P(ModelCp932Test, CountsBytesByCharacterClass) {
  EXPECT_EQ(ModelCp932Bytes(GetParam().text), GetParam().bytes);
}

// Covers both sides of each boundary: 0x7F takes one byte and 0x80 two, U+FF61 one and U+FF60 two.
// The surrogate cases fix how pairs form from left to right: in D800 D800 DC00 the first stands
// alone and the other two pair up, 1 + 1 = 2 bytes, while a reversed pair counts as two lone ones.
INSTANTIATE_TEST_SUITE_P(Classes, ModelCp932Test, testing::Values(
    WidthCase{"Empty", U"", 0},
    WidthCase{"Ascii", U"a\x7F", 2},
    WidthCase{"U0080", U"\x80", 2},
    WidthCase{"KanaAndKanji", U"は整", 4},
    WidthCase{"FullWidthDigitAndIdeographicSpace", U"１\u3000", 4},
    WidthCase{"HalfWidthKatakana", U"\uFF61\uFF9F", 2},
    WidthCase{"AroundHalfWidthKatakana", U"\uFF60\uFFA0", 4},
    WidthCase{"BeyondBmp", U"\U0001F600", 1},
    WidthCase{"LastCodePoint", U"\U0010FFFF", 1},
    WidthCase{"UFFFF", U"\uFFFF", 2},
    WidthCase{"SurrogatePair", U"\xD800\xDC00", 1},
    WidthCase{"ReversedPair", U"\xDC00\xD800", 2},
    WidthCase{"HighSurrogateThenPair", U"\xD800\xD800\xDC00", 2},
    WidthCase{"PairThenAscii", U"\xDBFF\xDFFFa", 2},
    WidthCase{"LoneHighSurrogate", U"\xD800", 1},
    WidthCase{"LoneLowSurrogate", U"\xDFFF", 1}),
    CaseName<WidthCase>);

// The message of a text that is not an integer, at either side of the limit:
// the quoted text takes 23 bytes more than the text.
struct LimitCase {
  const char* name;
  // Owns its characters, unlike the other cases: these texts are built at run time, and a view of
  // the temporary would dangle.
  std::u32string text;
  bool quoted;
};

class ModelLimitTest : public testing::TestWithParam<LimitCase> {};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

// Each text must fail to convert, so that the message is the only thing that varies.
TEST_P(ModelLimitTest, QuotesUpTo4073BytesAndRefusesFrom4074) {
  const auto& c = GetParam();
  const auto outcome = ModelStrToInt(c.text);
  EXPECT_EQ(outcome.failure, ModelFailure::ConvertError);
  EXPECT_EQ(outcome.message, c.quoted ? NotAnInteger(c.text) : U"結果が 4096 文字以上あります");
}

// The limit is in bytes, not characters: 2036 wide characters take 4072 bytes and are quoted, 2037
// take 4074 and are not. Blanks4073 holds nothing but blanks, which fails like an empty text yet
// is quoted in full.
INSTANTIATE_TEST_SUITE_P(Limit, ModelLimitTest, testing::Values(
    LimitCase{"Ascii4073", std::u32string(4073, U'x'), true},
    LimitCase{"Ascii4074", std::u32string(4074, U'x'), false},
    LimitCase{"Blanks4073", std::u32string(4073, U' '), true},
    LimitCase{"Wide4072", std::u32string(2036, U'あ'), true},
    LimitCase{"WideAndAscii4073", std::u32string(2036, U'あ') + U"x", true},
    LimitCase{"Wide4074", std::u32string(2037, U'あ'), false},
    LimitCase{"Katakana4074", std::u32string(4074, U'\uFF71'), false},
    LimitCase{"BeyondBmp4073", std::u32string(4073, U'\U0001F600'), true},
    LimitCase{"Surrogates4074", std::u32string(4074, U'\xDC00'), false},
    LimitCase{"SurrogatePairs4073", [] {
                std::u32string pairs;
                // Two elements but one byte per pair: 8146 elements count as 4073 bytes, so the
                // text is still quoted.
                for (int i = 0; i < 4073; ++i) pairs += U"\xD83D\xDE00";
                return pairs;
              }(), true}),
    CaseName<LimitCase>);

}  // namespace
