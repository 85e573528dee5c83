/*
 * Reads text from the registry in two steps: OpenKeyReadOnly stores an open handle in key_, then
 * ReadString has QueryValue fetch the raw bytes of one value, checks their type and cuts them at
 * the first zero. A null key_ means that no key is open, so CloseKey clears it along with the
 * handle and a read after a failed open gives "".
 */
#include "platform/system/TRegistry.h"

#include <windows.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/MessageText.h"

namespace {

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// Asks for the size, then for the data, and again while the value grows in
// between. Nothing when the value cannot be read at all.
std::optional<RegistryValue> QueryValue(HKEY key, const std::wstring& name) {
  RegistryValue value;
  for (;;) {
    DWORD size = static_cast<DWORD>(value.data.size());
    const LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type,
                                            value.data.empty() ? nullptr : value.data.data(), &size);
    // The first round passes no buffer, so a 10-byte value reports success with size 10 against 0
    // bytes held. The buffer grows to 10 and the second round fetches the data.
    if (status == ERROR_SUCCESS && size <= value.data.size()) {
      value.data.resize(size);
      return value;
    }
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) return std::nullopt;
    value.data.resize(size);
  }
}

std::wstring TextUpToFirstZero(const std::vector<BYTE>& data) {
  // An odd last byte is dropped: 5 bytes give 2 characters.
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  return text.substr(0, text.find(L'\0'));
}

}  // namespace

TRegistry::~TRegistry() { CloseKey(); }

bool TRegistry::OpenKeyReadOnly(std::wstring_view key) {
  CloseKey();
  if (key.starts_with(L'\\')) key.remove_prefix(1);
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, std::wstring(key).c_str(), 0, KEY_READ, &opened) !=
      ERROR_SUCCESS) {
    return false;
  }
  key_ = opened;
  return true;
}

std::wstring TRegistry::ReadString(std::wstring_view name) {
  if (key_ == nullptr) return {};
  const std::optional<RegistryValue> value = QueryValue(key_, std::wstring(name));
  // Comes before the type check, so a number value without data reads as "" and does not throw.
  if (!value || value->data.empty()) return {};
  if (value->type != REG_SZ && value->type != REG_EXPAND_SZ) {
    ThrowFormatted<ERegistryException>(L"'%s' のﾃﾞｰﾀ型が不正です", name);
  }
  return TextUpToFirstZero(value->data);
}

void TRegistry::CloseKey() {
  if (key_ == nullptr) return;
  RegCloseKey(key_);
  key_ = nullptr;
}
