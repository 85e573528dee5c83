#pragma once

// For tests only: what another program sees of a file.

#include <string>

// Whether a separate process (the command interpreter's "type", which asks
// only to read and lets others read and write) can open the file right now.
bool AnotherProcessCanRead(const std::wstring& path);
