#pragma once

#include <cstdint>
#include <string>

// The save file opened as the editor opens it (read and write, shared with
// nobody), with the three calls every word access of the editor comes down
// to: SetFilePointerEx from the start, ReadFile and WriteFile of two bytes.
class RawSaveFile {
 public:
  explicit RawSaveFile(const std::wstring& path);
  ~RawSaveFile();

  RawSaveFile(const RawSaveFile&) = delete;
  RawSaveFile& operator=(const RawSaveFile&) = delete;

  void Seek(std::int32_t offset);
  std::uint16_t ReadWord();
  void WriteWord(std::uint16_t word);

 private:
  void* handle_;
};
