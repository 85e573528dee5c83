/*
 * Tries OpenSaveFile and SaveFile on real files in a temporary folder. A typical test writes a
 * patterned file, works on it through a SaveFile and compares the whole contents afterwards, so
 * that a stray byte shows. Other tests check what the rest of the system may do with the file
 * meanwhile, and that a failed opening neither holds a file nor makes one.
 */
#include "save/SaveFileOpening.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/system/ScopedHandles.h"
#include "testing/TestFailure.h"
#include "testing/system/OtherProcess.h"
#include "testing/system/ReadOnlyMark.h"
#include "testing/system/TemporaryFolder.h"

namespace {

// The word of character 49's level ends the highest position the editor uses.
constexpr std::size_t kShortestSaveFile = 272394;

class SaveFileOpeningTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  // Built from folder_, so it has to stay declared after it: members are initialised in the order
  // of their declaration.
  std::wstring path_ = folder_.PathOf(L"雷鳴城S1.QRM");
};

TEST_F(SaveFileOpeningTest, WordsLandLowByteFirstAtTheirOffsetsAndNowhereElse) {
  Bytes expected = PatternBytes(kShortestSaveFile);
  WriteWholeFile(path_, expected);
  {
    // The block closes the file before ReadWholeFile opens it again, since a file open for writing
    // is shared with nobody.
    SaveFile file;
    OpenSaveFile(file, path_, FileAccess::ReadWrite);
    ASSERT_TRUE(file.IsOpen());
    // The offsets jump back and forth, so Seek has to count from the start of the file. 272392 is
    // the last offset where a whole word fits: 272392 + 2 = 272394.
    file.Seek(271260);
    file.WriteWord(0x1234);
    file.Seek(1310);
    file.WriteWord(0x00FF);
    file.Seek(272392);
    file.WriteWord(0xBEEF);
  }
  expected[271260] = 0x34;
  expected[271261] = 0x12;
  expected[1310] = 0xFF;
  expected[1311] = 0x00;
  expected[272392] = 0xEF;
  expected[272393] = 0xBE;
  EXPECT_EQ(ReadWholeFile(path_), expected);
}

TEST_F(SaveFileOpeningTest, ReadsWordsLowByteFirst) {
  Bytes contents = PatternBytes(kShortestSaveFile);
  contents[270006] = 0xFF;
  contents[270007] = 0xFF;
  contents[1310] = 0x34;
  contents[1311] = 0x12;
  contents[272392] = 0x01;
  contents[272393] = 0x80;
  WriteWholeFile(path_, contents);
  SaveFile file;
  OpenSaveFile(file, path_, FileAccess::ReadWrite);
  file.Seek(270006);
  EXPECT_EQ(file.ReadWord(), 0xFFFF);
  file.Seek(272392);
  EXPECT_EQ(file.ReadWord(), 0x8001);
  file.Seek(1310);
  EXPECT_EQ(file.ReadWord(), 0x1234);
}

TEST_F(SaveFileOpeningTest, ReadAtTheEndFailsAndChangesNothing) {
  const Bytes contents = PatternBytes(kShortestSaveFile);
  WriteWholeFile(path_, contents);
  {
    SaveFile file;
    OpenSaveFile(file, path_, FileAccess::ReadWrite);
    // One byte is left at 272393 and none at 272394; half a word has to fail just as an empty read
    // does.
    file.Seek(272393);
    EXPECT_THROW(file.ReadWord(), EReadError);
    file.Seek(272394);
    EXPECT_THROW(file.ReadWord(), EReadError);
  }
  EXPECT_EQ(ReadWholeFile(path_), contents);
}

class SaveFileOpeningShortTest : public SaveFileOpeningTest,
                                 public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SaveFileOpeningShortTest, FailsNamingThePathAndLeavesTheFileAsItWas) {
  const Bytes contents = PatternBytes(GetParam());
  WriteWholeFile(path_, contents);
  for (const FileAccess access : {FileAccess::ReadWrite, FileAccess::ReadOnly}) {
    SCOPED_TRACE(access == FileAccess::ReadOnly ? "read-only" : "read and write");
    SaveFile file;
    EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { OpenSaveFile(file, path_, access); }),
              L"ﾌｧｲﾙ " + path_ + L" はセーブデータとして短すぎます");
    EXPECT_FALSE(file.IsOpen());
    // Asked while file still exists, so the stream must have been released by Open and not by a
    // destructor at the end of the loop.
    EXPECT_TRUE(AnotherProcessCanRead(path_)) << "the refused file is still held open";
  }
  EXPECT_EQ(ReadWholeFile(path_), contents);
}

// An empty file, a single word, and one byte below the minimum, where a size check off by one
// would show.
INSTANTIATE_TEST_SUITE_P(Sizes, SaveFileOpeningShortTest,
                         ::testing::Values(std::size_t{0}, std::size_t{2}, kShortestSaveFile - 1));

TEST_F(SaveFileOpeningTest, MissingFileFailsNamingTheWholePath) {
  for (const FileAccess access : {FileAccess::ReadWrite, FileAccess::ReadOnly}) {
    SaveFile file;
    EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { OpenSaveFile(file, path_, access); }),
              L"ﾌｧｲﾙ " + path_ + L" は開けません");
    EXPECT_FALSE(file.IsOpen());
  }
  EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES) << "a file was made";
}

// Read-only, the save locks nobody out: another program may take it for
// itself alone and write it, and what it writes is what the editor reads; a
// save cut short or deleted meanwhile gives the failed read.
TEST_F(SaveFileOpeningTest, ReadOnlyLetsOthersTakeTheSaveAndReadsWhatItHoldsThen) {
  Bytes contents = PatternBytes(kShortestSaveFile);
  WriteWholeFile(path_, contents);
  SaveFile file;
  OpenSaveFile(file, path_, FileAccess::ReadOnly);
  {
    // A share mode of 0 asks for the file alone, so this succeeds only if the read-only SaveFile
    // has no handle open on it at this moment.
    const ScopedHandle other(CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(other.IsValid()) << "error " << GetLastError();
    SetFilePointer(other, 1310, nullptr, FILE_BEGIN);
    const BYTE word[] = {0x34, 0x12};
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(other, word, 2, &written, nullptr));
  }
  file.Seek(1310);
  EXPECT_EQ(file.ReadWord(), 0x1234);
  // The write is refused at the very word just read, so the comparison below would show it had it
  // reached the file.
  file.Seek(1310);
  EXPECT_THROW(file.WriteWord(0), EWriteError);
  contents[1310] = 0x34;
  contents[1311] = 0x12;
  EXPECT_EQ(ReadWholeFile(path_), contents);

  // 1310 bytes end exactly where the next word would start. The size was checked only at opening,
  // so it is the read that has to notice.
  const Bytes shortened(contents.begin(), contents.begin() + 1310);
  WriteWholeFile(path_, shortened);
  file.Seek(1310);
  EXPECT_EQ(MessageOfFailure<EReadError>([&] { file.ReadWord(); }), L"セーブデータの読み込みに失敗しました");
  EXPECT_EQ(ReadWholeFile(path_), shortened);
  ASSERT_TRUE(DeleteFileW(path_.c_str())) << GetLastError();
  // Offset 0 lay inside even the shortened file, so this failure comes from the deletion alone.
  file.Seek(0);
  EXPECT_EQ(MessageOfFailure<EReadError>([&] { file.ReadWord(); }), L"セーブデータの読み込みに失敗しました");
  EXPECT_EQ(GetFileAttributesW(path_.c_str()), INVALID_FILE_ATTRIBUTES) << "a file was made";
}

// A save the system marks read-only opens for reading, not for writing.
TEST_F(SaveFileOpeningTest, AFileMarkedReadOnlyOpensForReadingOnly) {
  const Bytes contents = PatternBytes(kShortestSaveFile);
  WriteWholeFile(path_, contents);
  {
    ReadOnlyMark mark(folder_, L"雷鳴城S1.QRM");
    // Where the mark has no effect, the writable opening could succeed, so the test is skipped
    // rather than failed.
    if (!mark.Holds()) GTEST_SKIP() << ReadOnlyMark::kWhyNotHeld;
    SaveFile writable;
    EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { OpenSaveFile(writable, path_, FileAccess::ReadWrite); }),
              L"ﾌｧｲﾙ " + path_ + L" は開けません");
    SaveFile readable;
    OpenSaveFile(readable, path_, FileAccess::ReadOnly);
    readable.Seek(272392);
    // << binds tighter than |, so this is the low byte joined with the high byte shifted up.
    EXPECT_EQ(readable.ReadWord(), contents[272392] | contents[272393] << 8);
  }
  EXPECT_EQ(ReadWholeFile(path_), contents);
}

TEST_F(SaveFileOpeningTest, NoOtherProgramCanOpenTheSaveFileWhileItIsOpen) {
  WriteWholeFile(path_, PatternBytes(kShortestSaveFile));
  // SaveFile has no method to close it; the optional lets the test destroy it at a chosen point.
  std::optional<SaveFile> file(std::in_place);
  OpenSaveFile(*file, path_, FileAccess::ReadWrite);
  EXPECT_FALSE(AnotherProcessCanRead(path_));
  // The lock holds against a second opening in the same process too.
  SaveFile second;
  EXPECT_EQ(MessageOfFailure<EFOpenError>([&] { OpenSaveFile(second, path_, FileAccess::ReadWrite); }),
            L"ﾌｧｲﾙ " + path_ + L" は開けません");
  // Destroying the SaveFile destroys its stream, which has to give the file back at once.
  file.reset();
  EXPECT_TRUE(AnotherProcessCanRead(path_));
}

}  // namespace
