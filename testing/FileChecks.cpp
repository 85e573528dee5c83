#include "testing/FileChecks.h"

#include <algorithm>

#include "platform/WideText.h"
#include "testing/DriverError.h"

testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return testing::AssertionFailure() << ToUtf8(path) << " does not exist";
  }
  const Bytes actual = ReadWholeFile(path);
  const auto differs = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
  if (actual.size() == expected.size() && differs == actual.end()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << ToUtf8(path) << " holds " << actual.size() << " bytes";
  if (actual.size() != expected.size()) failure << " instead of " << expected.size();
  if (differs != actual.end() && static_cast<std::size_t>(differs - actual.begin()) < expected.size()) {
    const auto offset = static_cast<std::size_t>(differs - actual.begin());
    failure << "; the first difference is at offset " << offset << ": " << int{actual[offset]} << " instead of "
            << int{expected[offset]};
  }
  return failure;
}

DWORD ErrorOpeningFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(file);
  return ERROR_SUCCESS;
}

FileHeldOpen::FileHeldOpen(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr)) {
  if (file_ == INVALID_HANDLE_VALUE) {
    throw DriverError("cannot hold " + ToUtf8(path) + " open, error " + std::to_string(GetLastError()));
  }
}

FileHeldOpen::~FileHeldOpen() { CloseHandle(file_); }
