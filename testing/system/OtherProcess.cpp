/*
 * Starts a child process, waits for it and reads its exit code; the file check is one such run, in
 * which 0 means the file could be opened.
 */
#include "testing/system/OtherProcess.h"

#include <windows.h>

#include <string>

#include "automation/DriverError.h"
#include "platform/system/ScopedHandles.h"

DWORD ExitCodeOfRun(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ScopedProcessInformation process;
  // CreateProcessW may write into the command line's buffer, so it gets this function's own copy
  // through data().
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    throw DriverError("cannot start a process, error " + std::to_string(GetLastError()));
  }
  DWORD exitCode = 1;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    // Without this the child would outlive the exception and could keep files open.
    TerminateProcess(process.hProcess, 1);
    throw DriverError("a process did not finish");
  }
  return exitCode;
}

bool AnotherProcessCanRead(const std::wstring& path) {
  return ExitCodeOfRun(L"cmd.exe /c type \"" + path + L"\" >nul 2>nul") == 0;
}
