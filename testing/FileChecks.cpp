/*
 * Compares a file's bytes from the test's own process, and runs helper programs that change the
 * file or hold it open. Each change builds a command line, runs the helper to its end and takes
 * its exit code as the system error. The holder keeps running instead: its constructor polls with
 * the same open probe the tests use until that fails with a sharing violation, and its destructor
 * ends the process.
 */
#include "testing/FileChecks.h"

#include <algorithm>

#include "automation/DriverError.h"
#include "automation/EditorDriver.h"
#include "automation/Waiting.h"
#include "platform/core/WideText.h"
#include "testing/system/OtherProcess.h"

namespace {

// The quotes keep a path with spaces a single argument of the helper.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

DWORD RunSaveChanger(const std::wstring& arguments) {
  return ExitCodeOfRun(Quoted(BuiltProgramPath(L"testing\\SaveChanger.exe")) + L" " + arguments);
}

}  // namespace

testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return testing::AssertionFailure() << ToUtf8(path) << " does not exist";
  }
  const Bytes actual = ReadWholeFile(path);
  // With both ends given, mismatch stops at the shorter range. For {1,2,3} against {1,2} it stops
  // at index 2, and a file that is merely cut short yields actual.end(), so the sizes have to be
  // compared as well.
  const auto differs = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
  if (actual.size() == expected.size() && differs == actual.end()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << ToUtf8(path) << " holds " << actual.size() << " bytes";
  if (actual.size() != expected.size()) failure << " instead of " << expected.size();
  // The offset must lie inside both arrays, because the message reads expected there too.
  if (differs != actual.end() && static_cast<std::size_t>(differs - actual.begin()) < expected.size()) {
    const auto offset = static_cast<std::size_t>(differs - actual.begin());
    failure << "; the first difference is at offset " << offset << ": " << int{actual[offset]} << " instead of "
            << int{expected[offset]};
  }
  return failure;
}

DWORD ErrorOpeningFile(const std::wstring& path) {
  // Sharing everything here means that a sharing violation comes from the way the other side
  // opened the file.
  const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.IsValid() ? ERROR_SUCCESS : GetLastError();
}

DWORD WriteWordFromAnotherProcess(const std::wstring& path, std::int32_t offset, std::uint16_t word) {
  return RunSaveChanger(L"write " + Quoted(path) + L" " + std::to_wstring(offset) + L" " + std::to_wstring(word));
}

DWORD ReplaceFromAnotherProcess(const std::wstring& path, const std::wstring& replacement) {
  return RunSaveChanger(L"replace " + Quoted(path) + L" " + Quoted(replacement));
}

DWORD DeleteFromAnotherProcess(const std::wstring& path) { return RunSaveChanger(L"delete " + Quoted(path)); }

FileHeldByAnotherProcess::FileHeldByAnotherProcess(const std::wstring& path) : job_(JobThatEndsWithTheTest()) {
  const std::wstring holder = BuiltProgramPath(L"testing\\FileHolder.exe");
  // CreateProcessW may write into its command line, so it gets a mutable string.
  std::wstring commandLine = L"\"" + holder + L"\" \"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(holder.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &holder_)) {
    throw DriverError("cannot start " + ToUtf8(holder) + ", error " + std::to_string(GetLastError()));
  }
  AssignProcessToJobObject(job_, holder_.hProcess);
  const auto holderRuns = [&] { return WaitForSingleObject(holder_.hProcess, 0) == WAIT_TIMEOUT; };
  // A holder that ends early also stops the wait. The wait's own result is not used, so both
  // conditions are tested again below.
  WaitUntil([&] { return ErrorOpeningFile(path) == ERROR_SHARING_VIOLATION || !holderRuns(); });
  if (!holderRuns() || ErrorOpeningFile(path) != ERROR_SHARING_VIOLATION) {
    DWORD code = 0;
    GetExitCodeProcess(holder_.hProcess, &code);
    // A constructor that throws gets no destructor call, so the process is ended here, after its
    // exit code was read; ending it first would replace a running holder's code with 0.
    End();
    throw DriverError("the holder did not take " + ToUtf8(path) + " (it ended with code " + std::to_string(code) +
                      " or still runs)");
  }
}

FileHeldByAnotherProcess::~FileHeldByAnotherProcess() { End(); }

void FileHeldByAnotherProcess::End() {
  TerminateProcess(holder_.hProcess, 0);
  // TerminateProcess only starts the ending. Waiting up to five seconds lets the system close the
  // holder's handle on the file before the test goes on.
  WaitForSingleObject(holder_.hProcess, 5000);
}
