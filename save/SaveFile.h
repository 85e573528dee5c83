#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Stream.h"

// The one save file a run edits. Every read and write moves exactly one word
// straight to the stream: no buffering, no copy of the contents.
class SaveFile {
 public:
  // Takes the opened stream. A stream too short to hold every word the editor
  // uses is released at once, untouched, and refused with EFOpenError naming
  // the path; one whose size cannot be told, with EReadError. Nothing is
  // opened then.
  // A file opened for reading only refuses every write.
  void Open(std::unique_ptr<TStream> stream, std::wstring_view path, FileAccess access);
  bool IsOpen() const { return stream_ != nullptr; }

  // Each of these throws Exception when no file is open. A word that does not
  // move both of its bytes throws EReadError or EWriteError; what already
  // reached the file stays there. WriteWord on a file opened for reading only
  // throws EWriteError and writes nothing.
  void Seek(std::int32_t offset);
  std::uint16_t ReadWord();
  void WriteWord(std::uint16_t word);

  // Throws WriteWord's refusal when the file is opened for reading only, so
  // that a write can be refused before any text is converted; does nothing
  // otherwise, also when no file is open.
  void RefuseIfReadOnly() const;

 private:
  [[noreturn]] static void ThrowReadError();
  TStream& OpenStream();

  std::unique_ptr<TStream> stream_;
  FileAccess access_ = FileAccess::ReadWrite;
};
