#pragma once

#include <string>
#include <string_view>

// The title the program shows on its taskbar entry and its error boxes: the
// executable's file name up to its first dot, lower case after the first
// character.
std::wstring ApplicationTitleFromPath(std::wstring_view exePath);
