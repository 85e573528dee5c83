#include "testing/system/RegistryKeyForTest.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

RegistryKeyForTest::RegistryKeyForTest(std::wstring path) : path_(std::move(path)) { Delete(); }

RegistryKeyForTest::~RegistryKeyForTest() { Delete(); }

void RegistryKeyForTest::SetValue(std::wstring_view name, DWORD type, const Bytes& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    ADD_FAILURE() << "cannot create the test key";
    return;
  }
  const std::wstring valueName(name);
  if (RegSetValueExW(key, valueName.c_str(), 0, type, data.data(),
                     static_cast<DWORD>(data.size())) != ERROR_SUCCESS) {
    ADD_FAILURE() << "cannot set a test value";
  }
  RegCloseKey(key);
}

bool RegistryKeyForTest::Exists() const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

void RegistryKeyForTest::Delete() {
  SHDeleteKeyW(HKEY_CURRENT_USER, path_.c_str());  // the key and all inside it
  if (Exists()) ADD_FAILURE() << "cannot delete the test key";
}

Bytes TextBytes(std::wstring_view text) {
  Bytes bytes(text.size() * sizeof(wchar_t));
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}
