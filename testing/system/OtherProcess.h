#pragma once

// For tests only: what another program sees of a file.

#include <windows.h>

#include <string>

// Runs the command line as a separate process without a window and returns
// its exit code once it ends; a program that cannot start or does not end
// within 30 seconds throws DriverError.
DWORD ExitCodeOfRun(std::wstring commandLine);

// Whether a separate process (the command interpreter's "type", which asks
// only to read and lets others read and write) can open the file right now.
bool AnotherProcessCanRead(const std::wstring& path);
