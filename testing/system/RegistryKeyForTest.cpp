/*
 * Creates, fills and removes one registry key for a test. Construction and destruction both go
 * through Delete, which asks Exists for the outcome, so a key that was never there counts as
 * deleted. SetValue creates the key when needed.
 */
#include "testing/system/RegistryKeyForTest.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "automation/DriverError.h"

RegistryKeyForTest::RegistryKeyForTest(std::wstring path) : path_(std::move(path)) {
  if (!Delete()) throw DriverError("cannot delete the test key left by an earlier test");
}

// A destructor cannot throw: the key left behind fails the test that made it.
RegistryKeyForTest::~RegistryKeyForTest() {
  if (!Delete()) ADD_FAILURE() << "cannot delete the test key";
}

void RegistryKeyForTest::SetValue(std::wstring_view name, DWORD type, const Bytes& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    throw DriverError("cannot create the test key");
  }
  // A string_view need not end in a zero, which the registry call relies on.
  const std::wstring valueName(name);
  const LSTATUS set = RegSetValueExW(key, valueName.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
  // Closed before the result is looked at, so the throw below leaks no handle.
  RegCloseKey(key);
  if (set != ERROR_SUCCESS) throw DriverError("cannot set a test value, error " + std::to_string(set));
}

bool RegistryKeyForTest::Exists() const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

bool RegistryKeyForTest::Delete() {
  SHDeleteKeyW(HKEY_CURRENT_USER, path_.c_str());  // the key and all inside it
  return !Exists();
}

Bytes TextBytes(std::wstring_view text) {
  // The size is in bytes: with two-byte units, "ab" becomes 61 00 62 00.
  Bytes bytes(text.size() * sizeof(wchar_t));
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}
