#include "testing/system/OtherProcess.h"

#include <windows.h>

#include "automation/DriverError.h"

bool AnotherProcessCanRead(const std::wstring& path) {
  std::wstring commandLine = L"cmd.exe /c type \"" + path + L"\" >nul 2>nul";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    throw DriverError("cannot start cmd.exe, error " + std::to_string(GetLastError()));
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
  if (!finished) throw DriverError("cmd.exe did not finish");
  return exitCode == 0;
}
