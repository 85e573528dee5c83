/*
 * Enters a folder and returns to the earlier one on destruction; the setting is process-wide, so
 * nested objects must end in reverse order.
 */
#include "testing/system/CurrentFolder.h"

#include <windows.h>

#include "automation/DriverError.h"
#include "platform/core/WideText.h"

CurrentFolder::CurrentFolder(const std::wstring& folder) : before_(GetCurrentDirectoryW(0, nullptr), L'\0') {
  // The first call's size counts the terminating null, this one's does not, so the resize drops
  // it.
  before_.resize(GetCurrentDirectoryW(static_cast<DWORD>(before_.size()), before_.data()));
  if (!SetCurrentDirectoryW(folder.c_str())) {
    throw DriverError("cannot enter " + ToUtf8(folder) + ", error " + std::to_string(GetLastError()));
  }
}

CurrentFolder::~CurrentFolder() { SetCurrentDirectoryW(before_.c_str()); }
