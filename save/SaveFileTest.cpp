/*
 * Runs SaveFile against a stream held in memory, so that a test can look at the bytes, the stream
 * calls and the release of the stream. A test fills a StreamRecord, hands Open a MemoryStream that
 * shares it, and afterwards compares the record with the bytes it expects. The record outlives the
 * stream because test and stream hold it together, while the stream itself passes to the save
 * file. The cases go from words at known offsets, over short reads and a full disk, to read-only
 * files, a file that is not open and files that Open refuses.
 */
#include "save/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/core/Exceptions.h"
#include "save/SaveLayout.h"
#include "testing/TestFailure.h"

namespace {

// What a MemoryStream did, kept by the test after the save file has released it.
struct StreamRecord {
  std::vector<std::uint8_t> bytes;
  // Room for all writes together, not for each one: Write subtracts what it took. With 1, the
  // first word gets one byte through and later writes move nothing.
  std::size_t bytesTheDiskTakes = std::numeric_limits<std::size_t>::max();
  // Counts calls, also those that move no byte. Size is left out, so asking for the length does
  // not disturb a test that expects 0.
  int seeksReadsAndWrites = 0;
  bool sizeKnown = true;
  bool released = false;
};

// Behaves like a file: a position past the end is allowed, reading there
// delivers nothing, writing there makes the file longer.
class MemoryStream : public TStream {
 public:
  explicit MemoryStream(std::shared_ptr<StreamRecord> record) : record_(std::move(record)) {}
  // The stream is gone by the time a test looks, so its end is noted in the shared record.
  ~MemoryStream() override { record_->released = true; }

  void Seek(std::int32_t offset) override {
    ++record_->seeksReadsAndWrites;
    position_ = static_cast<std::size_t>(offset);
  }

  std::size_t Read(void* buffer, std::size_t count) override {
    ++record_->seeksReadsAndWrites;
    const std::vector<std::uint8_t>& bytes = record_->bytes;
    // The comparison must come before the subtraction, which is unsigned: with 10 bytes and
    // position 12 it would wrap to a huge number instead of giving 0.
    const std::size_t available = position_ < bytes.size() ? bytes.size() - position_ : 0;
    const std::size_t moved = std::min(count, available);
    // An empty vector may have a null data(), and memcpy must not get a null pointer even for 0
    // bytes.
    if (moved > 0) std::memcpy(buffer, bytes.data() + position_, moved);
    position_ += moved;
    return moved;
  }

  std::size_t Write(const void* buffer, std::size_t count) override {
    ++record_->seeksReadsAndWrites;
    // A full disk shows as a smaller count, not as an exception; turning that into a failure is
    // the caller's part.
    const std::size_t moved = std::min(count, record_->bytesTheDiskTakes);
    record_->bytesTheDiskTakes -= moved;
    std::vector<std::uint8_t>& bytes = record_->bytes;
    // A gap left by a seek past the end is filled with zeros by resize. A write inside the file
    // leaves its length alone.
    if (position_ + moved > bytes.size()) bytes.resize(position_ + moved);
    if (moved > 0) std::memcpy(bytes.data() + position_, buffer, moved);
    position_ += moved;
    return moved;
  }

  std::optional<std::int64_t> Size() override {
    if (!record_->sizeKnown) return std::nullopt;
    return static_cast<std::int64_t>(record_->bytes.size());
  }

 private:
  std::shared_ptr<StreamRecord> record_;
  std::size_t position_ = 0;
};

// No file of this path is opened, since the stream is supplied apart from it. The path matters as
// text: the test of short files expects it quoted in the message.
constexpr std::wstring_view kPath = L"C:\\ゲーム\\雷鳴城S1.QRM";

// Contents that differ from byte to byte, so that a stray write shows.
std::vector<std::uint8_t> MadeUpSave(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The cast keeps the low 8 bits: 3, 10, 17 and so on. As 7 and 256 have no common factor, a
  // value comes back only after 256 bytes.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

std::shared_ptr<StreamRecord> RecordOf(std::vector<std::uint8_t> bytes) {
  auto record = std::make_shared<StreamRecord>();
  record->bytes = std::move(bytes);
  return record;
}

// Starts each test with a file of exactly the minimum size, open for reading and writing. The
// members are initialised in the order of their declaration, so expected_ must stay after record_,
// whose bytes it copies. A test edits expected_ by hand and compares the whole file.
class OpenSaveFile : public testing::Test {
 protected:
  OpenSaveFile() : record_(RecordOf(MadeUpSave(kSaveFileMinimumSize))), expected_(record_->bytes) {
    file_.Open(std::make_unique<MemoryStream>(record_), kPath, FileAccess::ReadWrite);
  }

  std::shared_ptr<StreamRecord> record_;
  std::vector<std::uint8_t> expected_;
  SaveFile file_;
};

TEST_F(OpenSaveFile, ReadsWordsLowByteFirstAndLeavesTheFileAsItWas) {
  const std::int32_t offset = StatPosition(StatKey::HP, 3);
  record_->bytes[offset] = 0x34;
  record_->bytes[offset + 1] = 0x12;
  // The second word has its top bit set, so a signed result would show: 0xFEFF must come back as
  // 65279, not as -257.
  record_->bytes[offset + 2] = 0xFF;
  record_->bytes[offset + 3] = 0xFE;
  expected_ = record_->bytes;

  // One Seek serves both reads; the second has to begin where the first ended, at offset + 2.
  file_.Seek(offset);
  EXPECT_EQ(file_.ReadWord(), 0x1234);
  EXPECT_EQ(file_.ReadWord(), 0xFEFF);
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, WritesTheTwoBytesOfAWordAndNoOther) {
  file_.Seek(StatPosition(StatKey::HP, 3));
  file_.WriteWord(4660);
  // 4660 is 0x1234. The offset is spelled out, 271254 + 2 * 3 = 271260, so that a mistake in
  // StatPosition cannot move the write and the expectation together.
  expected_[271260] = 0x34;
  expected_[271261] = 0x12;
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, WritesTheBudgetWord) {
  file_.Seek(kBudgetOffset);
  file_.WriteWord(0xFFFF);
  expected_[1310] = 0xFF;
  expected_[1311] = 0xFF;
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, WritesTheHighestWordAndReadsItBack) {
  // LV is the array that lies furthest back: 272294 + 2 * 49 = 272392. This word takes the last
  // two bytes of a file of minimum size.
  file_.Seek(StatPosition(StatKey::LV, kCharacterCount - 1));
  file_.WriteWord(0xA55A);
  // The write left the position behind the word, so reading it back needs a new Seek.
  file_.Seek(StatPosition(StatKey::LV, kCharacterCount - 1));
  EXPECT_EQ(file_.ReadWord(), 0xA55A);
  expected_[272392] = 0x5A;
  expected_[272393] = 0xA5;
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, WriteAtTheEndMakesTheFileEndAfterTheWord) {
  // An offset equal to the size is one past the last byte, so both bytes of the word are appended.
  file_.Seek(static_cast<std::int32_t>(kSaveFileMinimumSize));
  file_.WriteWord(0x0102);
  expected_.push_back(0x02);
  expected_.push_back(0x01);
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, ReadThatDeliversFewerThanTwoBytesFails) {
  const std::int32_t end = static_cast<std::int32_t>(kSaveFileMinimumSize);
  // The first offset has one byte left to deliver, the other two have none.
  for (const std::int32_t offset : {end - 1, end, end + 100}) {
    SCOPED_TRACE(offset);
    file_.Seek(offset);
    EXPECT_EQ(MessageOfFailure<EReadError>([&] { file_.ReadWord(); }),
              L"セーブデータの読み込みに失敗しました");
  }
  EXPECT_EQ(record_->bytes, expected_);
}

TEST_F(OpenSaveFile, WriteThatDoesNotWriteBothBytesFailsAndKeepsWhatReachedTheFile) {
  // Enough for half a word: the stream takes one byte and reports 1 instead of 2.
  record_->bytesTheDiskTakes = 1;
  file_.Seek(StatPosition(StatKey::SOLDIER, 0));
  EXPECT_EQ(MessageOfFailure<EWriteError>([&] { file_.WriteWord(0xBBAA); }),
            L"セーブデータへの書き込みに失敗しました");
  // The low byte goes first, so 0xAA has arrived and is not taken back; the byte after it keeps
  // its old value.
  expected_[270006] = 0xAA;
  EXPECT_EQ(record_->bytes, expected_);

  // The room is used up now, so this write moves 0 bytes and must fail in the same way.
  file_.Seek(StatPosition(StatKey::SOLDIER, 1));
  EXPECT_EQ(MessageOfFailure<EWriteError>([&] { file_.WriteWord(0xBBAA); }),
            L"セーブデータへの書き込みに失敗しました");
  EXPECT_EQ(record_->bytes, expected_);
}

// A save opened for reading only reads as any other; a write is refused
// before a byte moves, and the file stays as it was.
TEST(SaveFileReadOnly, ReadsAndRefusesEveryWrite) {
  const auto record = RecordOf(MadeUpSave(kSaveFileMinimumSize));
  const std::vector<std::uint8_t> expected = record->bytes;
  SaveFile file;
  file.Open(std::make_unique<MemoryStream>(record), kPath, FileAccess::ReadOnly);
  file.Seek(kBudgetOffset);
  // The shift binds tighter than the bitwise or. Bytes 1310 and 1311 of the made-up save are 0xD5
  // and 0xDC, so the word is 0xDCD5.
  EXPECT_EQ(file.ReadWord(), expected[kBudgetOffset] | expected[kBudgetOffset + 1] << 8);
  // The last offset is the end of the file, where a write that got through would make it longer.
  for (const std::int32_t offset : {StatPosition(StatKey::LV, 0), kBudgetOffset,
                                    static_cast<std::int32_t>(kSaveFileMinimumSize)}) {
    SCOPED_TRACE(offset);
    file.Seek(offset);
    // Taken after the Seek, so that only calls made on behalf of WriteWord can raise it.
    const int before = record->seeksReadsAndWrites;
    EXPECT_EQ(MessageOfFailure<EWriteError>([&] { file.WriteWord(0x1234); }),
              L"セーブデータは読み取り専用で開かれています");
    EXPECT_EQ(record->seeksReadsAndWrites, before) << "the stream was asked to write";
  }
  EXPECT_EQ(record->bytes, expected);
  EXPECT_TRUE(file.IsOpen());
}

// The refusal on its own, for handlers that refuse before they convert a text:
// only a file opened for reading only refuses.
TEST(SaveFileReadOnly, RefusesAheadOfAWriteOnlyWhenOpenedForReadingOnly) {
  SaveFile notOpen;
  // Having no file is no reason to refuse here; that failure comes from Seek, ReadWord and
  // WriteWord.
  EXPECT_NO_THROW(notOpen.RefuseIfReadOnly());
  SaveFile writable;
  writable.Open(std::make_unique<MemoryStream>(RecordOf(MadeUpSave(kSaveFileMinimumSize))), kPath,
                FileAccess::ReadWrite);
  EXPECT_NO_THROW(writable.RefuseIfReadOnly());
  const auto record = RecordOf(MadeUpSave(kSaveFileMinimumSize));
  SaveFile readOnly;
  readOnly.Open(std::make_unique<MemoryStream>(record), kPath, FileAccess::ReadOnly);
  EXPECT_EQ(MessageOfFailure<EWriteError>([&] { readOnly.RefuseIfReadOnly(); }),
            L"セーブデータは読み取り専用で開かれています");
  EXPECT_EQ(record->seeksReadsAndWrites, 0);
}

// The failure is the plain Exception, not one of the stream failures.
TEST(SaveFileNotOpen, SeekReadAndWriteFailAndTouchNothing) {
  SaveFile file;
  EXPECT_FALSE(file.IsOpen());
  const std::function<void()> operations[] = {
      [&] { file.Seek(kBudgetOffset); },
      [&] { file.ReadWord(); },
      [&] { file.WriteWord(1); },
  };
  for (const auto& operation : operations) {
    try {
      operation();
      // ADD_FAILURE records the failure without throwing an Exception, so the handler below does
      // not run for it.
      ADD_FAILURE() << "nothing was thrown";
    } catch (const Exception& failure) {
      // The handler would also take a derived exception. typeid of the reference gives the type
      // really thrown, so an EReadError or EWriteError fails here.
      EXPECT_EQ(typeid(failure), typeid(Exception));
      EXPECT_EQ(failure.Message(), L"セーブデータが開かれていません");
    }
  }
}

TEST(SaveFileOpening, AcceptsEveryFileThatHoldsTheHighestWord) {
  for (const std::size_t size : {std::size_t{kSaveFileMinimumSize}, std::size_t{kSaveFileMinimumSize} + 1000}) {
    SCOPED_TRACE(size);
    const auto record = RecordOf(MadeUpSave(size));
    SaveFile file;
    file.Open(std::make_unique<MemoryStream>(record), kPath, FileAccess::ReadWrite);
    EXPECT_TRUE(file.IsOpen());
    // The save file is still in scope and must be holding the stream.
    EXPECT_FALSE(record->released);
    EXPECT_EQ(record->seeksReadsAndWrites, 0);
  }
}

TEST(SaveFileOpening, RefusesAShortFileAndReleasesItUntouched) {
  for (const FileAccess access : {FileAccess::ReadWrite, FileAccess::ReadOnly})
  for (const std::size_t size : {std::size_t{0}, std::size_t{kSaveFileMinimumSize} - 1}) {
    SCOPED_TRACE(size);
    SCOPED_TRACE(access == FileAccess::ReadOnly ? "read-only" : "read and write");
    const auto record = RecordOf(MadeUpSave(size));
    const std::vector<std::uint8_t> expected = record->bytes;
    SaveFile file;
    EXPECT_EQ(MessageOfFailure<EFOpenError>(
                  [&] { file.Open(std::make_unique<MemoryStream>(record), kPath, access); }),
              L"ﾌｧｲﾙ C:\\ゲーム\\雷鳴城S1.QRM はセーブデータとして短すぎます");
    // Looked at while the SaveFile still exists, so the release comes from the refused Open and
    // not from its destructor.
    EXPECT_TRUE(record->released);
    EXPECT_EQ(record->seeksReadsAndWrites, 0);
    EXPECT_EQ(record->bytes, expected);
    EXPECT_FALSE(file.IsOpen());
  }
}

// A size that cannot be read is a failed read, not a short file.
TEST(SaveFileOpening, RefusesAFileWhoseSizeCannotBeReadAndReleasesItUntouched) {
  const auto record = RecordOf(MadeUpSave(kSaveFileMinimumSize));
  // The bytes themselves are long enough, which leaves the unknown size as the only reason to
  // refuse.
  record->sizeKnown = false;
  const std::vector<std::uint8_t> expected = record->bytes;
  SaveFile file;
  EXPECT_EQ(MessageOfFailure<EReadError>([&] { file.Open(std::make_unique<MemoryStream>(record), kPath, FileAccess::ReadWrite); }),
            L"セーブデータの読み込みに失敗しました");
  EXPECT_TRUE(record->released);
  EXPECT_EQ(record->seeksReadsAndWrites, 0);
  EXPECT_EQ(record->bytes, expected);
  EXPECT_FALSE(file.IsOpen());
}

TEST(SaveFileOpening, ReleasesAShortFileAlsoWhenItsPathIsTooLongToQuote) {
  const auto record = RecordOf(MadeUpSave(10));
  // 5003 characters, more than the 4096 the message may have. Building the refusal then fails
  // itself, and the stream must be released on that way out too.
  const std::wstring path = L"C:\\" + std::wstring(5000, L'x');
  SaveFile file;
  EXPECT_EQ(MessageOfFailure<EConvertError>(
                [&] { file.Open(std::make_unique<MemoryStream>(record), path, FileAccess::ReadWrite); }),
            L"結果が 4096 文字以上あります");
  EXPECT_TRUE(record->released);
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
