/*
 * Makes a folder of its own for a test, reads and writes whole files as raw bytes, and supplies
 * recognisable test data. The constructor tries numbered names until one is free, and the
 * destructor removes the tree.
 */
#include "testing/system/TemporaryFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "automation/DriverError.h"

namespace {

std::wstring SystemTemporaryFolder() {
  // Asked with size 0, the call returns the length with the terminating zero; the second call
  // returns it without, so resize drops that zero: 9, then 8 for an eight-character path.
  std::wstring folder(GetTempPathW(0, nullptr), L'\0');
  folder.resize(GetTempPathW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  const std::wstring base = SystemTemporaryFolder() + L"トルガ試験-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-";
  // An existing name only moves on to the next number; another error would recur without end, so
  // it throws.
  for (int attempt = 0;; ++attempt) {
    path_ = base + std::to_wstring(attempt);
    if (CreateDirectoryW(path_.c_str(), nullptr)) return;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      throw DriverError("cannot create a temporary folder, error " + std::to_string(GetLastError()));
    }
  }
}

// A destructor cannot throw: the folder left behind fails the test that made it.
TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  std::filesystem::remove_all(std::filesystem::path(path_), error);
  if (error) ADD_FAILURE() << "temporary folder left behind: " << error.message();
}

std::wstring TemporaryFolder::PathOf(std::wstring_view name) const {
  return path_ + L"\\" + std::wstring(name);
}

Bytes ReadWholeFile(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) throw DriverError("cannot read back a test file");
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::wstring& path, const Bytes& bytes) {
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open shows here too, since writing to a failed stream leaves it failed.
  if (!file) throw DriverError("cannot write a test file");
}

Bytes PatternBytes(std::size_t count) {
  Bytes bytes(count);
  // Values run from 0 to 250, so byte 251 is 0 again and byte 256 holds 5, not 0.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
  return bytes;
}
