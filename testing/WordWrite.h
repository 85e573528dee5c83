#pragma once

// For the tests' other programs: one word written into a file they have open,
// as the game writes a value.

#include <windows.h>

// Writes the word at offset, low byte first. Returns the system's error code,
// ERROR_SUCCESS when both bytes were written.
inline DWORD WriteWordAt(HANDLE file, LONG offset, unsigned word) {
  const BYTE bytes[2] = {static_cast<BYTE>(word & 0xFF), static_cast<BYTE>(word >> 8)};
  DWORD written = 0;
  if (SetFilePointer(file, offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
      !WriteFile(file, bytes, 2, &written, nullptr)) {
    return GetLastError();
  }
  return written == 2 ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
