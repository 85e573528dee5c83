/*
 * Pins the byte format of TextFromFuzzInput by comparing whole decoded texts with the expected
 * ones. Each MappingCase runs as a test named after it.
 */
#include "fuzz/FuzzText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct MappingCase {
  const char* name;
  // From four bytes on: count low, count high, position, padding token, body. With count 0 the
  // padding token is still read, then goes unused.
  std::vector<std::uint8_t> input;
  std::u32string text;
};

class FuzzTextTest : public testing::TestWithParam<MappingCase> {};

// The case's name stands for it where gtest would otherwise print its bytes.
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

TEST_P(FuzzTextTest, MapsTheInputToItsText) {
  const auto& c = GetParam();
  EXPECT_EQ(TextFromFuzzInput(c.input.data(), c.input.size()), c.text);
}

// HighTokens takes both ends of two runs, full-width digits (0x80, 0x89) and katakana (0xC0,
// 0xFE), so an entry moved within the table shows up. EscapedPadding reads 00 F6 01 as 0x01F600.
INSTANTIATE_TEST_SUITE_P(Mapping, FuzzTextTest, testing::Values(
    MappingCase{"Empty", {}, U""},
    MappingCase{"TooShortForHeaderIsBody", {'$', '1', 'F'}, U"$1F"},
    MappingCase{"NoPadding", {0, 0, 0, 'x', '-', '7'}, U"-7"},
    MappingCase{"PaddingBeforeBody", {3, 0, 0, ' ', '1', '2'}, U"   12"},
    MappingCase{"PaddingInsideBody", {2, 0, 1, '0', '+', '5'}, U"+005"},
    MappingCase{"PositionWrapsPastTheEnd", {1, 0, 4, '!', 'a', 'b'}, U"a!b"},
    MappingCase{"HighCountByteAbove1FIsIgnored", {2, 0x20, 0, 'z', '1'}, U"zz1"},
    MappingCase{"HighCountByte1FCounts", {0, 0x1F, 0, 'z'}, std::u32string(0x1F00, U'z')},
    MappingCase{"HighTokens", {0, 0, 0, 'x', 0x80, 0x89, 0x96, 0xC0, 0xFE},
                U"０９\u3000\uFF61\uFF9F"},
    MappingCase{"BoundaryTokens", {0, 0, 0, 'x', 0xA2, 0xA6, 0xA7}, U"\uFF60\U0001F600\U0010FFFF"},
    MappingCase{"LoneSurrogateToken", {0, 0, 0, 'x', 0xA8}, std::u32string(1, char32_t{0xD800})},
    MappingCase{"EscapeTakesThreeBytes", {0, 0, 0, 'x', 0xFF, 0x34, 0x12, 0x00, '9'}, U"\u1234" U"9"},
    MappingCase{"EscapeWrapsModuloCodeSpace", {0, 0, 0, 'x', 0xFF, 0x00, 0x00, 0x11}, std::u32string(1, U'\0')},
    MappingCase{"EscapedPadding", {2, 0, 0, 0xFF, 0x00, 0xF6, 0x01, '1'}, U"\U0001F600\U0001F600" U"1"}),
    [](const auto& test) { return std::string(test.param.name); });

// 0x0FE9 is 4073. With "y" the text has 4074 bytes, the shortest ASCII length that the model no
// longer quotes in its message.
TEST(FuzzTextTest, ReachesTheQuotingLimitWithAShortInput) {
  const std::vector<std::uint8_t> input{0xE9, 0x0F, 0, 'x', 'y'};  // 4073 times "x"
  EXPECT_EQ(TextFromFuzzInput(input.data(), input.size()), std::u32string(4073, U'x') + U"y");
}

}  // namespace
