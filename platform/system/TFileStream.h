#pragma once

#include <string>

#include "platform/core/Stream.h"

// A file on disk, open while the object lives. Every call goes straight to
// the system: nothing is buffered.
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
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::optional<std::int64_t> Size() override;

 private:
  void* handle_;  // the system's file handle; kept untyped so users need no <windows.h>
};
