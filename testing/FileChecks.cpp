/*
 * Compares a file with expected bytes and has other processes change it or hold it open. The
 * one-shot changes each run SaveChanger and return its exit code. A holder instead stays alive
 * behind two pipes: the constructor starts it and reads the answer to its open, each WriteWord
 * sends one line and reads one answer, and End terminates it. Commands and answers must stay
 * paired, or a later call would read the result of an earlier one.
 */
#include "testing/FileChecks.h"

#include <algorithm>

#include "automation/DriverError.h"
#include "automation/EditorDriver.h"
#include "platform/core/WideText.h"
#include "testing/system/OtherProcess.h"

namespace {

// Keeps a path with blanks a single argument. A Windows file name cannot contain a quotation mark,
// so none inside needs escaping.
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

DWORD RunSaveChanger(const std::wstring& arguments) {
  return ExitCodeOfRun(Quoted(BuiltProgramPath(L"testing\\SaveChanger.exe")) + L" " + arguments);
}

// Starts the program with its input and output on pipes whose other ends
// come back as commands and answers. Its own ends are closed here once it has
// them, so that answers ends when the program does.
void StartWithPipes(const std::wstring& program, std::wstring commandLine, PROCESS_INFORMATION& process,
                    std::optional<ScopedHandle>& commands, std::optional<ScopedHandle>& answers) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE input[2]{}, output[2]{};
  if (!CreatePipe(&input[0], &input[1], &inherited, 0)) throw DriverError("cannot make a pipe");
  // Each end gets its owner at once, so that a failure further down does not leak the ends already
  // made.
  const ScopedHandle programInput(input[0]);
  commands.emplace(input[1]);
  if (!CreatePipe(&output[0], &output[1], &inherited, 0)) throw DriverError("cannot make a pipe");
  answers.emplace(output[0]);
  const ScopedHandle programOutput(output[1]);
  // Both pipes were made inheritable for the program's sake. Our ends must not be: a program
  // holding a copy of the writing end of its own input would never see that input end.
  SetHandleInformation(*commands, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(*answers, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = programInput;
  startup.hStdOutput = programOutput;
  // Error output goes into the same pipe, so whatever the program writes there is read as part of
  // an answer.
  startup.hStdError = programOutput;
  // Handle inheritance must be on for the pipe ends to reach the program. CreateProcessW may write
  // into the command line, which is why it is taken by value.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    throw DriverError("cannot start " + ToUtf8(program) + ", error " + std::to_string(GetLastError()));
  }
}

}  // namespace

testing::AssertionResult FileHolds(const std::wstring& path, const Bytes& expected) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return testing::AssertionFailure() << ToUtf8(path) << " does not exist";
  }
  const Bytes actual = ReadWholeFile(path);
  // The comparison stops at the end of the shorter sequence, so equal contents also need the equal
  // sizes tested next.
  const auto differs = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
  if (actual.size() == expected.size() && differs == actual.end()) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << ToUtf8(path) << " holds " << actual.size() << " bytes";
  if (actual.size() != expected.size()) failure << " instead of " << expected.size();
  // An offset is named only if both sides have a byte there. With 1 2 3 4 against an expected 1 2
  // 3, differs stands at offset 3, past the expected bytes, and the sizes alone tell the
  // difference.
  if (differs != actual.end() && static_cast<std::size_t>(differs - actual.begin()) < expected.size()) {
    const auto offset = static_cast<std::size_t>(differs - actual.begin());
    failure << "; the first difference is at offset " << offset << ": " << int{actual[offset]} << " instead of "
            << int{expected[offset]};
  }
  return failure;
}

DWORD ErrorOpeningFile(const std::wstring& path, DWORD sharing) {
  const ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.IsValid() ? ERROR_SUCCESS : GetLastError();
}

DWORD WriteWordFromAnotherProcess(const std::wstring& path, std::int32_t offset, std::uint16_t word) {
  return RunSaveChanger(L"write " + Quoted(path) + L" " + std::to_wstring(offset) + L" " + std::to_wstring(word));
}

DWORD ReplaceFromAnotherProcess(const std::wstring& path, const std::wstring& replacement) {
  return RunSaveChanger(L"replace " + Quoted(path) + L" " + Quoted(replacement));
}

DWORD DeleteFromAnotherProcess(const std::wstring& path) { return RunSaveChanger(L"delete " + Quoted(path)); }

FileHeldByAnotherProcess::FileHeldByAnotherProcess(const std::wstring& path, HolderSharing sharing)
    : job_(JobThatEndsWithTheTest()) {
  const bool shared = sharing == HolderSharing::ReadAndWrite;
  const std::wstring holder = BuiltProgramPath(L"testing\\FileHolder.exe");
  const std::wstring commandLine = Quoted(holder) + (shared ? L" --share-read-write " : L" ") + Quoted(path);
  StartWithPipes(holder, commandLine, holder_, commands_, answers_);
  AssignProcessToJobObject(job_, holder_.hProcess);
  // Waits for the holder to report on its open; only after that does probing the file mean
  // anything.
  const DWORD opened = Answer();
  // Held, the file is refused to every reader while the holder shares it
  // with nobody, and to one that lets others only read while it shares it.
  const DWORD refusedSharing = shared ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // The holder has the file open for writing, which a probe sharing only reading conflicts with.
  // If the probe shared writing too, a sharing holder would let it in and nothing would be proved.
  if (opened != ERROR_SUCCESS || ErrorOpeningFile(path, refusedSharing) != ERROR_SHARING_VIOLATION) {
    // A constructor that throws gets no destructor call, so the holder is ended here.
    End();
    throw DriverError("the holder did not take " + ToUtf8(path) + " (its open answered error " +
                      std::to_string(opened) + ")");
  }
}

FileHeldByAnotherProcess::~FileHeldByAnotherProcess() { End(); }

DWORD FileHeldByAnotherProcess::WriteWord(std::int32_t offset, std::uint16_t word) {
  // One command is one line: offset 1310 and word 500 are sent as "1310 500" and a newline.
  const std::string command = std::to_string(offset) + " " + std::to_string(word) + "\n";
  DWORD moved = 0;
  if (!WriteFile(*commands_, command.data(), static_cast<DWORD>(command.size()), &moved, nullptr) ||
      moved != command.size()) {
    throw DriverError("cannot tell the holder to write");
  }
  return Answer();
}

// The holder's output closes when it ends.
DWORD FileHeldByAnotherProcess::Answer() {
  std::string answer;
  char character = 0;
  DWORD moved = 0;
  // Reading byte by byte takes nothing beyond the newline, which leaves a following answer in the
  // pipe for the next call.
  while (ReadFile(*answers_, &character, 1, &moved, nullptr) && moved == 1 && character != '\n') {
    answer += character;
  }
  // Without a newline as the last character read, the pipe closed before the line was complete.
  if (character != '\n') throw DriverError("the holder ended without an answer");
  return static_cast<DWORD>(std::stoul(answer));
}

void FileHeldByAnotherProcess::End() {
  TerminateProcess(holder_.hProcess, 0);
  // TerminateProcess only starts the ending. The wait, five seconds at most, gives the system time
  // to close the holder's handle to the file before the test goes on.
  WaitForSingleObject(holder_.hProcess, 5000);
}
