#pragma once

// For the end-to-end tests: what the editor did to a file, seen from outside.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/ScopedHandles.h"
#include "testing/system/TemporaryFolder.h"

// Whether the file holds exactly these bytes. A failure names the file's size
// or the first offset whose byte differs.
testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected);

// The error another program gets when it opens the file to read, letting
// others do what sharing allows (by default everything); ERROR_SUCCESS when
// it can.
DWORD ErrorOpeningFile(const std::wstring& path,
                       DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);

// Another program of its own (SaveChanger.exe of this build) changes the file
// as a game may when it saves, and ends: it opens the file for itself alone
// and writes the word at offset, low byte first; it renames replacement over
// the file; it deletes the file. Each returns the system's error code of that
// program's step, ERROR_SUCCESS when it worked.
DWORD WriteWordFromAnotherProcess(const std::wstring& path, std::int32_t offset, std::uint16_t word);
DWORD ReplaceFromAnotherProcess(const std::wstring& path, const std::wstring& replacement);
DWORD DeleteFromAnotherProcess(const std::wstring& path);

// How another program shares a file it holds: with nobody, or letting
// others read and write it, as a game that keeps its save open while it runs
// may.
enum class HolderSharing { Nobody, ReadAndWrite };

// The file held open for reading and writing by another program of its own
// (FileHolder.exe of this build) for as long as this lives.
class FileHeldByAnotherProcess {
 public:
  // Returns once the other program holds the file.
  explicit FileHeldByAnotherProcess(const std::wstring& path, HolderSharing sharing = HolderSharing::Nobody);
  ~FileHeldByAnotherProcess();

  FileHeldByAnotherProcess(const FileHeldByAnotherProcess&) = delete;
  FileHeldByAnotherProcess& operator=(const FileHeldByAnotherProcess&) = delete;

  // The other program writes the word at offset, low byte first, through the
  // handle it holds; returns the system's error code of its write,
  // ERROR_SUCCESS when it worked.
  DWORD WriteWord(std::int32_t offset, std::uint16_t word);

 private:
  // The holder's next answer: the system's error code of its open or of a
  // write.
  DWORD Answer();
  void End();

  ScopedProcessInformation holder_;
  ScopedHandle job_;
  // Our ends of the other program's input and output.
  std::optional<ScopedHandle> commands_;
  std::optional<ScopedHandle> answers_;
};
