#pragma once

// A program of the Linux system under Wine, started from its path on drive Z:.

#include <string>

// Starts the program in the folder and returns at once. Wine neither waits
// for a Unix program nor reports its exit code, so a caller awaits the
// program's effect. Returns whether the program could be started.
bool StartUnixProgram(std::wstring commandLine, const std::wstring& workingFolder);
