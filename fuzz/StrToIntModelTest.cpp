#include "fuzz/StrToIntModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::u32string NotAnInteger(std::u32string_view text) {
  return U"'" + std::u32string(text) + U"' は整数ではありません";
}

struct ValueCase {
  std::u32string_view text;
  std::optional<std::int32_t> value;  // nullopt: the conversion error
};

class ModelValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ModelValueTest, GivesTheValueOrTheConversionErrorQuotingTheText) {
  const auto& c = GetParam();
  const auto expected = c.value ? ModelOutcome::Value(*c.value) : ModelOutcome::Failed(NotAnInteger(c.text));
  EXPECT_EQ(ModelStrToInt(c.text), expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ModelValueTest, testing::Values(
    ValueCase{U"12", 12}, ValueCase{U"  12", 12}, ValueCase{U"12 ", std::nullopt},
    ValueCase{U"+12", 12}, ValueCase{U"012", 12}, ValueCase{U"-0", 0}, ValueCase{U"-012", -12},
    ValueCase{U"$1F", 31}, ValueCase{U"$1f", 31}, ValueCase{U"  $a", 10},
    ValueCase{U"$FFFFFFFF", -1}, ValueCase{U"$80000000", -2147483647 - 1},
    ValueCase{U"$7FFFFFFF", 2147483647}, ValueCase{U"$000000000FFFFFFFF", -1},
    ValueCase{U"$100000000", std::nullopt}, ValueCase{U"-$1", std::nullopt},
    ValueCase{U"+$1", std::nullopt}, ValueCase{U"$-1", std::nullopt}, ValueCase{U"$", std::nullopt},
    ValueCase{U"$ 1", std::nullopt}, ValueCase{U"$1G", std::nullopt},
    ValueCase{U"2147483647", 2147483647}, ValueCase{U"+2147483647", 2147483647},
    ValueCase{U"0002147483647", 2147483647}, ValueCase{U"2147483648", std::nullopt},
    ValueCase{U"9999999999", std::nullopt}, ValueCase{U"10000000000", std::nullopt},
    ValueCase{U"-2147483647", -2147483647}, ValueCase{U"-2147483648", std::nullopt},
    ValueCase{U"", std::nullopt}, ValueCase{U"   ", std::nullopt}, ValueCase{U"-", std::nullopt},
    ValueCase{U"- 1", std::nullopt}, ValueCase{U"--1", std::nullopt}, ValueCase{U"+-1", std::nullopt},
    ValueCase{U"\t1", std::nullopt}, ValueCase{U"\u30001", std::nullopt},
    ValueCase{U"１２", std::nullopt}, ValueCase{U"1,000", std::nullopt}, ValueCase{U"1.5", std::nullopt},
    ValueCase{U"1e3", std::nullopt}, ValueCase{U"0x10", std::nullopt}, ValueCase{U"abc", std::nullopt},
    ValueCase{std::u32string_view(U"1\0", 2), std::nullopt}));

struct WidthCase {
  std::u32string_view text;
  std::size_t bytes;
};

class ModelCp932Test : public testing::TestWithParam<WidthCase> {};

TEST_P(ModelCp932Test, CountsBytesByCharacterClass) {
  EXPECT_EQ(ModelCp932Bytes(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Classes, ModelCp932Test, testing::Values(
    WidthCase{U"", 0}, WidthCase{U"a\x7F", 2}, WidthCase{U"\x80", 2}, WidthCase{U"は整", 4},
    WidthCase{U"１\u3000", 4}, WidthCase{U"\uFF61\uFF9F", 2}, WidthCase{U"\uFF60\uFFA0", 4},
    WidthCase{U"\U0001F600", 1}, WidthCase{U"\U0010FFFF", 1}, WidthCase{U"\uFFFF", 2},
    WidthCase{U"\xD800\xDC00", 1}, WidthCase{U"\xDC00\xD800", 2}, WidthCase{U"\xD800\xD800\xDC00", 2},
    WidthCase{U"\xDBFF\xDFFFa", 2}, WidthCase{U"\xD800", 1}, WidthCase{U"\xDFFF", 1}));

// The message of a text that is not an integer, at either side of the limit:
// the quoted text takes 23 bytes more than the text.
struct LimitCase {
  const char* name;
  std::u32string text;
  bool quoted;
};

class ModelLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(ModelLimitTest, QuotesUpTo4073BytesAndRefusesFrom4074) {
  const auto& c = GetParam();
  const auto outcome = ModelStrToInt(c.text);
  EXPECT_EQ(outcome.failure, ModelFailure::ConvertError);
  EXPECT_EQ(outcome.message, c.quoted ? NotAnInteger(c.text) : U"結果が 4096 文字以上あります");
}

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
                for (int i = 0; i < 4073; ++i) pairs += U"\xD83D\xDE00";
                return pairs;
              }(), true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
