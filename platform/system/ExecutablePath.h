#pragma once

#include <string>

// The full path of this process's program file.
std::wstring ExecutablePath();
