#pragma once

// For tests only: a registry key under HKEY_CURRENT_USER that a test fills.

#include <windows.h>

#include <string>
#include <string_view>

#include "testing/system/Bytes.h"

// The key is deleted, with everything in it, when this is made and again when
// it goes; it exists in between only once a value has been set.
class RegistryKeyForTest {
 public:
  explicit RegistryKeyForTest(std::wstring path);
  ~RegistryKeyForTest();

  RegistryKeyForTest(const RegistryKeyForTest&) = delete;
  RegistryKeyForTest& operator=(const RegistryKeyForTest&) = delete;

  // The empty name sets the default value.
  void SetValue(std::wstring_view name, DWORD type, const Bytes& data);
  bool Exists() const;

 private:
  // Whether the key is gone.
  bool Delete();

  std::wstring path_;
};

// The UTF-16 code units of text as the registry stores them. No terminating
// zero is added: put one in text where a case needs it.
Bytes TextBytes(std::wstring_view text);
