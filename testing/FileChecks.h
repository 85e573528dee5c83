#pragma once

// For the end-to-end tests: what the editor did to a file, seen from outside.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/system/ScopedHandles.h"
#include "testing/system/TemporaryFolder.h"

// Whether the file holds exactly these bytes. A failure names the file's size
// or the first offset whose byte differs.
testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected);

// The error another program gets when it opens the file to read, letting
// everybody else read, write and delete; ERROR_SUCCESS when it can.
DWORD ErrorOpeningFile(const std::wstring& path);

// Another program of its own (SaveChanger.exe of this build) changes the file
// as a game may when it saves, and ends: it opens the file for itself alone
// and writes the word at offset, low byte first; it renames replacement over
// the file; it deletes the file. Each returns the system's error code of that
// program's step, ERROR_SUCCESS when it worked.
DWORD WriteWordFromAnotherProcess(const std::wstring& path, std::int32_t offset, std::uint16_t word);
DWORD ReplaceFromAnotherProcess(const std::wstring& path, const std::wstring& replacement);
DWORD DeleteFromAnotherProcess(const std::wstring& path);

// The file held open, shared with nobody, by another program of its own
// (FileHolder.exe of this build) for as long as this lives.
class FileHeldByAnotherProcess {
 public:
  // Returns once the other program holds the file.
  explicit FileHeldByAnotherProcess(const std::wstring& path);
  ~FileHeldByAnotherProcess();

  FileHeldByAnotherProcess(const FileHeldByAnotherProcess&) = delete;
  FileHeldByAnotherProcess& operator=(const FileHeldByAnotherProcess&) = delete;

 private:
  void End();

  ScopedProcessInformation holder_;
  ScopedHandle job_;
};
