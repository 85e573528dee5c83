#pragma once

// For the tests' other programs: one word written into a file they have open,
// as the game writes a value.

#include <windows.h>

#include <cstdint>

#include "save/ByteOrder.h"

// Writes the word at offset in the save's byte order. Returns the system's
// error code, ERROR_SUCCESS when both bytes were written.
inline DWORD WriteWordAt(HANDLE file, LONG offset, std::uint16_t word) {
  const auto bytes = ToLittleEndian(word);
  DWORD written = 0;
  if (SetFilePointer(file, offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !WriteFile(file, bytes.data(), bytes.size(), &written, nullptr)) {
    return GetLastError();
  }
  return written == bytes.size() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
