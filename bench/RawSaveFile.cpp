/*
 * Moves 16-bit words in and out of one file in little-endian order. Reads and writes go on from
 * the file position, so Seek comes before a word that does not follow the last one.
 */
#include "RawSaveFile.h"

#include <windows.h>

#include <array>
#include <stdexcept>

#include "save/ByteOrder.h"

RawSaveFile::RawSaveFile(const std::wstring& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
  // A throw here skips the destructor, so CloseHandle gets only a handle that was opened.
  if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("the save copy cannot be opened");
}

RawSaveFile::~RawSaveFile() { CloseHandle(handle_); }

void RawSaveFile::Seek(std::int32_t offset) {
  LARGE_INTEGER position;
  position.QuadPart = offset;
  SetFilePointerEx(handle_, position, nullptr, FILE_BEGIN);
}

std::uint16_t RawSaveFile::ReadWord() {
  std::array<std::uint8_t, 2> bytes{};
  DWORD moved = 0;
  ReadFile(handle_, bytes.data(), 2, &moved, nullptr);
  return FromLittleEndian(bytes.data());
}

void RawSaveFile::WriteWord(std::uint16_t word) {
  const std::array<std::uint8_t, 2> bytes = ToLittleEndian(word);
  DWORD moved = 0;
  WriteFile(handle_, bytes.data(), 2, &moved, nullptr);
}
