#pragma once

// For tests only: a folder of the test's own under the system's temporary
// folder, and whole-file access to what lies in it.

#include <cstddef>
#include <string>
#include <string_view>

#include "testing/system/Bytes.h"

// Created empty with a name no other test uses (Japanese, so that every path
// in it is); removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring PathOf(std::wstring_view name) const;

 private:
  std::wstring path_;
};

Bytes ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, const Bytes& bytes);

// count bytes in which no byte equals its neighbours and the pattern does not
// repeat on a word boundary, so a word written at the wrong place shows.
Bytes PatternBytes(std::size_t count);
