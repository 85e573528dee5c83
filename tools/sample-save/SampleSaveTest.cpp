/*
 * Checks the sample save in two stages. The first tests look at the bytes in memory: their
 * repeatability, their values read back through the save layout, and the zeros around them. The
 * file tests then write into a folder of their own and compare what lies on disk with a freshly
 * made sample.
 */
#include "tools/sample-save/SampleSave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "save/ByteOrder.h"
#include "save/SaveLayout.h"

namespace {

// FNV-1a, 64 bits: pins the sample's bytes, so a change to the sample shows
// here before it changes what other tests and the demo see.
std::uint64_t Digest(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t byte : bytes) {
    // The byte goes in before the multiplication, as FNV-1a requires; the unsigned product wraps
    // at 64 bits by definition.
    hash = (hash ^ byte) * 1099511628211ull;
  }
  return hash;
}

std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::int32_t offset) {
  return FromLittleEndian(&bytes[offset]);
}

std::uint16_t Stat(const std::vector<std::uint8_t>& bytes, StatKey key, int index) {
  return WordAt(bytes, StatPosition(key, index));
}

TEST(SampleSave, IsTheSameFileEveryTime) {
  const std::vector<std::uint8_t> first = MakeSampleSave();
  const std::vector<std::uint8_t> second = MakeSampleSave();
  ASSERT_EQ(first.size(), kSampleSaveSize);
  EXPECT_EQ(first, second);
  // Comparing two fresh samples cannot show a change that affects both, but this fixed number can.
  // A deliberate change to the sample needs a new number here.
  EXPECT_EQ(Digest(first), 0x02855f8734f30aacull);
}

TEST(SampleSave, CharactersHavePlausibleValuesThroughTheLayout) {
  const std::vector<std::uint8_t> bytes = MakeSampleSave();
  std::set<std::uint16_t> levels;
  int wounded = 0;
  int shortOfTroops = 0;
  for (int index = 0; index < kCharacterCount; ++index) {
    // Adds the character's index to a failure message inside the loop.
    SCOPED_TRACE(index);
    const std::uint16_t level = Stat(bytes, StatKey::LV, index);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 99);
    levels.insert(level);
    EXPECT_GE(Stat(bytes, StatKey::ATIME, index), 1);
    EXPECT_LE(Stat(bytes, StatKey::ATIME, index), 5);
    EXPECT_GE(Stat(bytes, StatKey::HP, index), 1);
    EXPECT_LE(Stat(bytes, StatKey::HP, index), Stat(bytes, StatKey::MAXHP, index));
    EXPECT_GE(Stat(bytes, StatKey::AT, index), 1);
    EXPECT_GE(Stat(bytes, StatKey::DF, index), 1);
    EXPECT_GE(Stat(bytes, StatKey::SOLDIER, index), 1);
    EXPECT_LE(Stat(bytes, StatKey::SOLDIER, index), Stat(bytes, StatKey::MAXSOLDIER, index));
    // The comparison counts as 0 or 1, so this totals the characters below their maximum.
    wounded += Stat(bytes, StatKey::HP, index) < Stat(bytes, StatKey::MAXHP, index);
    shortOfTroops += Stat(bytes, StatKey::SOLDIER, index) < Stat(bytes, StatKey::MAXSOLDIER, index);
  }
  // A roster of identical characters would not show whether the pages read
  // the right one.
  EXPECT_EQ(levels.size(), static_cast<std::size_t>(kCharacterCount));
  // Both bounds matter: the sample must hold wounded and unhurt characters, and likewise for
  // troops below.
  EXPECT_GT(wounded, 0);
  EXPECT_LT(wounded, kCharacterCount);
  EXPECT_GT(shortOfTroops, 0);
  EXPECT_LT(shortOfTroops, kCharacterCount);
  EXPECT_GT(WordAt(bytes, kBudgetOffset), 0);
}

TEST(SampleSave, EveryByteOutsideTheEditedWordsIsZero) {
  const std::vector<std::uint8_t> bytes = MakeSampleSave();
  std::vector<bool> edited(bytes.size(), false);
  // A stat word covers two bytes, and both must be exempt from the zero check.
  auto markWord = [&](std::int32_t offset) { edited[offset] = edited[offset + 1] = true; };
  for (StatKey key : kStatOrder) {
    for (int index = 0; index < kCharacterCount; ++index) markWord(StatPosition(key, index));
  }
  markWord(kBudgetOffset);
  for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
    if (!edited[offset] && bytes[offset] != 0) {
      // The conversion to int prints a number where a raw byte would print as a character. The
      // return after it reports only the first stray byte instead of possibly thousands.
      ADD_FAILURE() << "byte " << offset << " is " << int{bytes[offset]};
      return;
    }
  }
}

// Gives each file test a new folder, with a random number in its name to keep runs apart. TearDown
// also runs after a failed ASSERT, so the folder goes then too.
class SampleSaveFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sample-save-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directory(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};

TEST_F(SampleSaveFile, IsWrittenUnderTheGamesSaveName) {
  ASSERT_TRUE(WriteSampleSave(folder_));
  // Spelled out here rather than taken from SampleSavePath, so a wrong name or a wrong conversion
  // to UTF-8 shows.
  const std::filesystem::path expected = folder_ / u8"雷鳴城S1.QRM";
  EXPECT_EQ(SampleSavePath(folder_), expected);
  EXPECT_EQ(ReadWhole(expected), MakeSampleSave());
  // Exactly one entry means that writing left no second file beside the save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(SampleSaveFile, ReplacesALongerFileOfTheSameName) {
  // The temporary stream closes at the end of this statement, so the old file is complete before
  // it is replaced. Its extra 1000 bytes would remain at the end if the writer did not truncate.
  std::ofstream(SampleSavePath(folder_), std::ios::binary) << std::string(kSampleSaveSize + 1000, '\x5A');
  ASSERT_TRUE(WriteSampleSave(folder_));
  EXPECT_EQ(ReadWhole(SampleSavePath(folder_)), MakeSampleSave());
}

TEST_F(SampleSaveFile, FailsForAMissingFolderAndCreatesNothing) {
  // Opening an output stream creates a file but no folder, so the write fails and the parent
  // folder stays empty.
  EXPECT_FALSE(WriteSampleSave(folder_ / "missing"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace
