/*
 * Moves single words between the editor and a stream, low byte first. Open checks the size before
 * it keeps the stream; later seeks, reads and writes reach it through OpenStream, which throws
 * when there is none.
 */
#include "save/SaveFile.h"

#include <array>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/MessageText.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"

void SaveFile::Open(std::unique_ptr<TStream> stream, std::wstring_view path, FileAccess access) {
  const std::optional<std::int64_t> size = stream->Size();
  if (!size) {
    stream.reset();
    ThrowReadError();
  }
  if (*size < kSaveFileMinimumSize) {
    stream.reset();
    ThrowFormatted<EFOpenError>(L"ﾌｧｲﾙ %s はセーブデータとして短すぎます", path);
  }
  // Reached only after both checks, so a refused stream leaves a file opened earlier in place.
  stream_ = std::move(stream);
  access_ = access;
}

void SaveFile::Seek(std::int32_t offset) { OpenStream().Seek(offset); }

std::uint16_t SaveFile::ReadWord() {
  std::array<std::uint8_t, 2> bytes{};
  if (OpenStream().Read(bytes.data(), bytes.size()) != bytes.size()) ThrowReadError();
  return FromLittleEndian(bytes.data());
}

void SaveFile::WriteWord(std::uint16_t word) {
  const std::array<std::uint8_t, 2> bytes = ToLittleEndian(word);
  // Comes before the read-only test, so that without an open file the failure reported is the
  // missing file.
  TStream& stream = OpenStream();
  RefuseIfReadOnly();
  if (stream.Write(bytes.data(), bytes.size()) != bytes.size()) {
    throw EWriteError(L"セーブデータへの書き込みに失敗しました");
  }
}

void SaveFile::RefuseIfReadOnly() const {
  if (access_ == FileAccess::ReadOnly) throw EWriteError(L"セーブデータは読み取り専用で開かれています");
}

void SaveFile::ThrowReadError() { throw EReadError(L"セーブデータの読み込みに失敗しました"); }

TStream& SaveFile::OpenStream() {
  if (!stream_) throw Exception(L"セーブデータが開かれていません");
  return *stream_;
}
