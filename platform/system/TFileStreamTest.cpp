/*
 * Runs the stream against real files in a temporary folder and checks positions, short reads,
 * writes, refused opens and the sharing of both access modes. The tests expect byte n of
 * PatternBytes to have the value n, so the bytes read tell where they came from. While a ReadWrite
 * stream lives, nobody else can open its file, so tests that check the contents afterwards close
 * the stream first by ending an inner scope.
 */
#include "platform/system/TFileStream.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/system/ScopedHandles.h"
#include "testing/TestFailure.h"
#include "testing/system/OtherProcess.h"
#include "testing/system/ReadOnlyMark.h"
#include "testing/system/TemporaryFolder.h"

namespace {

constexpr wchar_t kSaveName[] = L"雷鳴城S1.QRM";

class TFileStreamTest : public ::testing::Test {
 protected:
  std::wstring MakeFile(const Bytes& contents) {
    WriteWholeFile(path_, contents);
    return path_;
  }

  // Must be declared before path_, whose initialiser uses it; members are initialised in order of
  // declaration.
  TemporaryFolder folder_;
  std::wstring path_ = folder_.PathOf(kSaveName);
};

TEST_F(TFileStreamTest, ReadsFromWhereItSeeksAndMovesOn) {
  const Bytes contents = PatternBytes(64);
  TFileStream stream(MakeFile(contents), FileAccess::ReadWrite);
  EXPECT_EQ(stream.Size(), 64);

  std::array<std::uint8_t, 3> bytes{};
  stream.Seek(10);
  ASSERT_EQ(stream.Read(bytes.data(), 3), 3u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{10, 11, 12}));
  // No seek in between: the second read has to go on at 13, where the first one stopped.
  ASSERT_EQ(stream.Read(bytes.data(), 3), 3u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{13, 14, 15}));
  stream.Seek(2);
  ASSERT_EQ(stream.Read(bytes.data(), 3), 3u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{2, 3, 4}));
}

TEST_F(TFileStreamTest, ReadAtTheEndMovesOnlyWhatIsThere) {
  TFileStream stream(MakeFile(PatternBytes(64)), FileAccess::ReadWrite);
  // The filler shows which bytes were touched: reading two bytes at 63 of 64 replaces the first
  // and leaves 0xAA in the second.
  std::array<std::uint8_t, 2> bytes{0xAA, 0xAA};
  stream.Seek(63);
  EXPECT_EQ(stream.Read(bytes.data(), 2), 1u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{63, 0xAA}));
  stream.Seek(64);
  EXPECT_EQ(stream.Read(bytes.data(), 2), 0u);
  // Seeking far past the end is no error; the read there just moves nothing.
  stream.Seek(1000);
  EXPECT_EQ(stream.Read(bytes.data(), 2), 0u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{63, 0xAA}));
}

TEST_F(TFileStreamTest, WritesWhereItSeeksAndMovesOn) {
  Bytes expected = PatternBytes(64);
  {
    TFileStream stream(MakeFile(expected), FileAccess::ReadWrite);
    const std::array<std::uint8_t, 2> word{0x34, 0x12};
    stream.Seek(20);
    EXPECT_EQ(stream.Write(word.data(), 2), 2u);
    // Follows the first write without a seek, so it must land on bytes 22 and 23.
    EXPECT_EQ(stream.Write(word.data(), 2), 2u);
    stream.Seek(0);
    EXPECT_EQ(stream.Write(word.data(), 1), 1u);
  }
  expected[0] = 0x34;
  expected[20] = 0x34;
  expected[21] = 0x12;
  expected[22] = 0x34;
  expected[23] = 0x12;
  EXPECT_EQ(ReadWholeFile(path_), expected);
}

TEST_F(TFileStreamTest, WritePastTheEndMakesTheFileEndAfterIt) {
  Bytes expected = PatternBytes(8);
  {
    TFileStream stream(MakeFile(expected), FileAccess::ReadWrite);
    const std::array<std::uint8_t, 2> word{0xEF, 0xBE};
    // Three bytes past the end of an 8-byte file. The write makes the size 11 + 2 = 13, and the
    // gap at 8 to 10 reads as zeros.
    stream.Seek(11);
    EXPECT_EQ(stream.Write(word.data(), 2), 2u);
    EXPECT_EQ(stream.Size(), 13);
  }
  expected.insert(expected.end(), {0, 0, 0, 0xEF, 0xBE});
  EXPECT_EQ(ReadWholeFile(path_), expected);
}

struct UnopenableCase {
  const char* label;
  // A function and not a path, because the cases are set up before the fixture has created its
  // temporary folder.
  std::function<std::wstring(const TemporaryFolder&)> pathIn;

  friend void PrintTo(const UnopenableCase& unopenable, std::ostream* out) {
    *out << unopenable.label;
  }
};

// Takes the parameter interface on top of the fixture, so these cases share its folder_ and plain
// TEST_F tests can go on using the fixture.
class TFileStreamUnopenableTest : public TFileStreamTest,
                                  public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(TFileStreamUnopenableTest, FailsNamingTheWholePath) {
  const std::wstring path = GetParam().pathIn(folder_);
  EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { TFileStream stream(path, FileAccess::ReadWrite); }),
            L"ﾌｧｲﾙ " + path + L" は開けません");
}

// The labels become part of the test names, so they must be unique and free of blanks. No case
// creates its file first. The last one passes the folder itself, which CreateFileW does not open
// without a special flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, TFileStreamUnopenableTest,
    ::testing::Values(
        UnopenableCase{"MissingFile", [](const TemporaryFolder& f) { return f.PathOf(kSaveName); }},
        UnopenableCase{"MissingFolder",
                       [](const TemporaryFolder& f) { return f.PathOf(L"無い\\雷鳴城S2.QRM"); }},
        UnopenableCase{"Folder", [](const TemporaryFolder& f) { return f.Path(); }}),
    [](const ::testing::TestParamInfo<UnopenableCase>& testCase) { return testCase.param.label; });

TEST_F(TFileStreamTest, EmptyNameFailsWithTwoBlanksAndNoName) {
  // The two blanks are those on either side of the name in the message, with nothing between them.
  EXPECT_EQ(MessageOfFailure<EFOpenError>([] { TFileStream stream(L"", FileAccess::ReadWrite); }), L"ﾌｧｲﾙ  は開けません");
}

TEST_F(TFileStreamTest, ReadOnlyFileFailsNamingItAndStaysUnchanged) {
  const Bytes contents = PatternBytes(64);
  MakeFile(contents);
  {
    ReadOnlyMark readOnly(folder_, kSaveName);
    // Where the mark does not take hold, the skip leaves the whole test, the final comparison
    // included.
    if (!readOnly.Holds()) GTEST_SKIP() << ReadOnlyMark::kWhyNotHeld;
    EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { TFileStream stream(path_, FileAccess::ReadWrite); }),
              L"ﾌｧｲﾙ " + path_ + L" は開けません");
  }
  EXPECT_EQ(ReadWholeFile(path_), contents);
}

TEST_F(TFileStreamTest, SecondOpenInTheSameProcessFails) {
  MakeFile(PatternBytes(8));
  // Sharing is settled between handles, not processes, so the first stream shuts out a second one
  // in its own program too.
  TFileStream first(path_, FileAccess::ReadWrite);
  EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { TFileStream second(path_, FileAccess::ReadWrite); }),
            L"ﾌｧｲﾙ " + path_ + L" は開けません");
}

TEST_F(TFileStreamTest, FileHeldOpenElsewhereFailsWhateverSharingItAllows) {
  MakeFile(PatternBytes(8));
  // This handle permits everything, yet the stream must still fail: it asks to share nothing,
  // which conflicts with read access already granted.
  const ScopedHandle other(CreateFileW(path_.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(other.IsValid());
  EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { TFileStream stream(path_, FileAccess::ReadWrite); }),
            L"ﾌｧｲﾙ " + path_ + L" は開けません");
}

TEST_F(TFileStreamTest, AnotherProcessCannotReadTheFileWhileItIsOpen) {
  MakeFile(PatternBytes(8));
  // Shows that the helper can read the file at all; otherwise the refusal below would prove
  // nothing.
  ASSERT_TRUE(AnotherProcessCanRead(path_));
  // An optional lets the test close the stream halfway, and in_place builds it there, as the
  // stream cannot be copied.
  std::optional<TFileStream> stream(std::in_place, path_, FileAccess::ReadWrite);
  EXPECT_FALSE(AnotherProcessCanRead(path_));
  stream.reset();
  EXPECT_TRUE(AnotherProcessCanRead(path_));
}

// Read-only, the file is held by nobody between calls: another program may
// take it for itself alone, write it anew, rename a new file over it and
// delete it, and each read sees the file as it is then.
TEST_F(TFileStreamTest, ReadOnlyHoldsNobodyAndReadsTheFileAsItIsAtEachRead) {
  TFileStream stream(MakeFile(PatternBytes(64)), FileAccess::ReadOnly);
  std::array<std::uint8_t, 2> bytes{};

  {
    // Opening with no sharing succeeds only if no other handle is reading or writing the file, so
    // this also proves that the stream holds none.
    const ScopedHandle alone(CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(alone.IsValid()) << "error " << GetLastError();
    // The seek touches no file and works while the file is locked. Only the read needs to open it,
    // and it reports 0 bytes without throwing.
    stream.Seek(10);
    EXPECT_EQ(stream.Read(bytes.data(), 2), 0u) << "read while another program has the file alone";
  }
  // Twelve bytes, with the new values at offsets 10 and 11, where the pattern had 10 and 11.
  WriteWholeFile(path_, Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xAB, 0xCD});
  stream.Seek(10);
  ASSERT_EQ(stream.Read(bytes.data(), 2), 2u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{0xAB, 0xCD}));

  const std::wstring replacement = folder_.PathOf(L"雷鳴城S2.QRM");
  WriteWholeFile(replacement, Bytes{7, 8, 9});
  ASSERT_TRUE(MoveFileExW(replacement.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING)) << GetLastError();
  // The path now leads to another file, and the same stream reports that file's size.
  EXPECT_EQ(stream.Size(), 3);
  stream.Seek(1);
  ASSERT_EQ(stream.Read(bytes.data(), 2), 2u);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{8, 9}));
  // The position is 1 + 2 = 3, the end of the new file, though the first file had 64 bytes.
  EXPECT_EQ(stream.Read(bytes.data(), 2), 0u) << "read past the new end";

  ASSERT_TRUE(DeleteFileW(path_.c_str())) << GetLastError();
  stream.Seek(0);
  EXPECT_EQ(stream.Read(bytes.data(), 2), 0u);
  // Tells a missing file from an empty one, which a read of 0 bytes cannot do.
  EXPECT_EQ(stream.Size(), std::nullopt);
}

TEST_F(TFileStreamTest, ReadOnlyWritesNothing) {
  const Bytes contents = PatternBytes(8);
  TFileStream stream(MakeFile(contents), FileAccess::ReadOnly);
  const std::array<std::uint8_t, 2> word{0xEF, 0xBE};
  stream.Seek(2);
  EXPECT_EQ(stream.Write(word.data(), 2), 0u);
  // The stream is still alive here; that is no obstacle, as a read-only one keeps no handle.
  EXPECT_EQ(ReadWholeFile(path_), contents);
}

}  // namespace
