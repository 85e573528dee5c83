#include "testing/system/OtherProcess.h"

#include <windows.h>

#include <string>

#include "automation/DriverError.h"

DWORD ExitCodeOfRun(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    throw DriverError("cannot start a process, error " + std::to_string(GetLastError()));
  }
  DWORD exitCode = 1;
  const bool finished = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
  if (finished) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!finished) throw DriverError("a process did not finish");
  return exitCode;
}

bool AnotherProcessCanRead(const std::wstring& path) {
  return ExitCodeOfRun(L"cmd.exe /c type \"" + path + L"\" >nul 2>nul") == 0;
}
