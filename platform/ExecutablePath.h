#pragma once

#include <string>

// The full path of the running program, however long: the program declares
// long paths, so it may lie deeper than the system's old limit of 260.
std::wstring ExecutablePath();
