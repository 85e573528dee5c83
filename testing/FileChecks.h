#pragma once

// For the end-to-end tests: what the editor did to a file, seen from outside.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/TemporaryFolder.h"

// Whether the file holds exactly these bytes. A failure names the file's size
// or the first offset whose byte differs.
testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected);

// The error another program gets when it opens the file to read, letting
// everybody else read, write and delete; ERROR_SUCCESS when it can.
DWORD ErrorOpeningFile(const std::wstring& path);

// The file held open by this process with no sharing, as another program
// holds it, for as long as this lives.
class FileHeldOpen {
 public:
  explicit FileHeldOpen(const std::wstring& path);
  ~FileHeldOpen();

  FileHeldOpen(const FileHeldOpen&) = delete;
  FileHeldOpen& operator=(const FileHeldOpen&) = delete;

 private:
  HANDLE file_;
};
