#include "testing/system/OtherProcess.h"

#include <gtest/gtest.h>

#include "platform/ScopedHandles.h"

DWORD ExitCodeOfRun(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ScopedProcessInformation process;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start a process, error " << GetLastError();
    return 1;
  }
  DWORD exitCode = 1;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    ADD_FAILURE() << "a process did not finish";
    TerminateProcess(process.hProcess, 1);
  }
  return exitCode;
}

bool AnotherProcessCanRead(const std::wstring& path) {
  return ExitCodeOfRun(L"cmd.exe /c type \"" + path + L"\" >nul 2>nul") == 0;
}
