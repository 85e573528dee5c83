/*
 * Checks both directions of the conversion against one table, and that a read takes just its two
 * bytes.
 */
#include "save/ByteOrder.h"

#include <gtest/gtest.h>

namespace {

struct WordBytes {
  std::uint16_t word;
  std::array<std::uint8_t, 2> bytes;
};

constexpr WordBytes kWordBytes[] = {
    {0x0000, {0x00, 0x00}}, {0x1234, {0x34, 0x12}}, {0x00FF, {0xFF, 0x00}},
    {0xFF00, {0x00, 0xFF}}, {0x8001, {0x01, 0x80}}, {0xFFFF, {0xFF, 0xFF}},
};

TEST(ByteOrder, PutsTheLowByteFirst) {
  for (const WordBytes& c : kWordBytes) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ToLittleEndian(c.word), c.bytes);
    EXPECT_EQ(FromLittleEndian(c.bytes.data()), c.word);
  }
}

TEST(ByteOrder, ReadsOnlyTheTwoBytesAtThePointer) {
  // A read starting one byte off would give 0x34AA or 0xBB12 instead.
  const std::uint8_t buffer[] = {0xAA, 0x34, 0x12, 0xBB};
  EXPECT_EQ(FromLittleEndian(buffer + 1), 0x1234);
}

}  // namespace
