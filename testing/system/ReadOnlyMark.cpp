#include "testing/system/ReadOnlyMark.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <utility>

#include "automation/UnixProgram.h"
#include "platform/system/ScopedHandles.h"

namespace {

bool IsWritable(const std::wstring& path) {
  const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.IsValid();
}

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Sleep(10);
  }
  return true;
}

}  // namespace

ReadOnlyMark::ReadOnlyMark(const TemporaryFolder& folder, std::wstring name)
    : folder_(folder), name_(std::move(name)), path_(folder.PathOf(name_)) {
  SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_READONLY);
  if (!IsWritable(path_)) return;
  immutable_ = true;
  RunChattr(L"+i");
  WaitUntil([&] { return !IsWritable(path_); });
}

ReadOnlyMark::~ReadOnlyMark() {
  if (immutable_) RunChattr(L"-i");
  // An immutable file refuses new attributes too, so this also awaits chattr.
  WaitUntil([&] { return SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL) != 0; });
}

bool ReadOnlyMark::Holds() const { return !IsWritable(path_); }

void ReadOnlyMark::RunChattr(const std::wstring& flag) const {
  // The name is given relative to the folder, the Unix program's working
  // folder, so no Windows path has to be turned into a Unix one.
  StartUnixProgram(L"Z:\\usr\\bin\\chattr " + flag + L" \"" + name_ + L"\"", folder_.Path());
}
