#include "testing/system/OtherProcess.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/ScopedHandles.h"

bool AnotherProcessCanRead(const std::wstring& path) {
  std::wstring commandLine = L"cmd.exe /c type \"" + path + L"\" >nul 2>nul";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ScopedProcessInformation process;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start cmd.exe, error " << GetLastError();
    return false;
  }
  DWORD exitCode = 1;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    ADD_FAILURE() << "cmd.exe did not finish";
    TerminateProcess(process.hProcess, 1);
  }
  return exitCode == 0;
}
