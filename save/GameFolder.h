#pragma once

#include <string>

// The key that the game's installer makes under HKEY_CURRENT_USER.
inline constexpr wchar_t kGameKey[] = L"Software\\Vantorel\\雷鳴城トルガ";

// The game's folder as the game recorded it in the registry (the default value
// of its key under HKEY_CURRENT_USER), where the save-file dialog starts. The
// registry is only read. "" when the key or the value is missing or empty; a
// value that is not text fails with ERegistryException.
std::wstring ReadGameFolder();
