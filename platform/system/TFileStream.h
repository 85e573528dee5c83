#pragma once

#include <string>

#include "platform/core/Stream.h"

// A file on disk. Every call goes straight to the system: nothing is buffered.
// For reading and writing the file is held, shared with nobody, while the
// object lives. For reading only it is held by nobody: each read and each
// size opens it anew, sharing everything, and closes it again, so that
// another program may meanwhile write, replace or delete it, and each read
// sees what the file holds then.
class TFileStream : public TStream {
 public:
  // Opens an existing file only. Fails with EFOpenError naming the path when
  // the file is missing or denied, when it is marked read-only and is to be
  // written, or when another program holds it in a way the access excludes.
  TFileStream(const std::wstring& path, FileAccess access);
  ~TFileStream() override;

  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  void Seek(std::int32_t offset) override;
  // Read-only, a file that can no longer be opened moves nothing.
  std::size_t Read(void* buffer, std::size_t count) override;
  // Read-only, nothing is written.
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::optional<std::int64_t> Size() override;

 private:
  std::wstring path_;
  // The system's file handle while it is held, null when read-only; kept
  // untyped so users need no <windows.h>.
  void* handle_ = nullptr;
  std::int32_t readOnlyPosition_ = 0;
};
