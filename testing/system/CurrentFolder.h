#pragma once

// For tests only: the test process's current folder, which every program it
// starts inherits, changed for a while.

#include <string>

// The folder is the current one while this lives; the one before comes back
// afterwards.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::wstring& folder);
  ~CurrentFolder();

  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::wstring before_;
};
