#pragma once

#include <string>
#include <string_view>

struct HKEY__;  // the system's registry key type, so users need no <windows.h>

// Reads text values under HKEY_CURRENT_USER. It never creates a key and never
// writes anything.
class TRegistry {
 public:
  TRegistry() = default;
  ~TRegistry();

  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Opens key, a path from HKEY_CURRENT_USER (a leading "\" is allowed), for
  // reading. Whatever key was open before is closed, also when this fails.
  bool OpenKeyReadOnly(std::wstring_view key);

  // The text of the named value of the open key; the empty name is the key's
  // default value. Text kinds (REG_SZ, and REG_EXPAND_SZ left unexpanded) end
  // at their first zero. No open key, no such value, or a value without data
  // of any kind gives "". Data of another kind fails with ERegistryException.
  std::wstring ReadString(std::wstring_view name);

 private:
  void CloseKey();

  HKEY__* key_ = nullptr;
};
