#pragma once

// For tests only: a file that nobody may write to, not even root.

#include <string>

#include "testing/system/TemporaryFolder.h"

// Marks a file in the folder read-only for as long as this lives. The tests
// may run as root, who writes to a read-only file regardless; then the file
// system's immutable flag is set too, by the Unix chattr, and its effect is
// awaited.
class ReadOnlyMark {
 public:
  ReadOnlyMark(const TemporaryFolder& folder, std::wstring name);
  ~ReadOnlyMark();

  ReadOnlyMark(const ReadOnlyMark&) = delete;
  ReadOnlyMark& operator=(const ReadOnlyMark&) = delete;

  // Whether the file really refuses to be opened for writing; when it does
  // not, the caller skips with kWhyNotHeld.
  bool Holds() const;

  static constexpr const char* kWhyNotHeld =
      "cannot make a file unwritable here: the tests run as root, who writes to read-only files, "
      "and the immutable flag (chattr +i through drive Z:) did not take";

 private:
  void RunChattr(const std::wstring& flag) const;

  const TemporaryFolder& folder_;
  std::wstring name_;
  std::wstring path_;
  bool immutable_ = false;
};
