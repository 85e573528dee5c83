/*
 * Starts a command line through CreateProcessW and reports only whether that call succeeded.
 */
#include "automation/UnixProgram.h"

#include <windows.h>

#include "platform/system/ScopedHandles.h"

bool StartUnixProgram(std::wstring commandLine, const std::wstring& workingFolder) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ScopedProcessInformation process;
  // CreateProcessW may write into the command line, so it gets the function's own copy.
  return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, workingFolder.c_str(),
                        &startup, &process) != FALSE;
}
