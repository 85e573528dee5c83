#pragma once

// For the end-to-end tests: what the editor did to a file, seen from outside.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/ScopedHandles.h"
#include "testing/system/TemporaryFolder.h"

// Whether the file holds exactly these bytes. A failure names the file's size
// or the first offset whose byte differs.
testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected);

// The error another program gets when it opens the file to read, letting
// everybody else read, write and delete; ERROR_SUCCESS when it can.
DWORD ErrorOpeningFile(const std::wstring& path);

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
