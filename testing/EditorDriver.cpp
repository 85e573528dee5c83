/*
 * Starts the editor as a process of its own and drives it through its windows. Either constructor
 * puts the process into a job that ends it together with the test. The waiting methods then poll
 * the top-level windows of that process with one of the predicates below, and the window found is
 * wrapped for the test to use. Components are looked up inside the main window with the form data
 * read at construction. A step that fails throws DriverError, often with the text of open error
 * boxes added.
 */
#include "testing/EditorDriver.h"

#include <tlhelp32.h>

#include <cwchar>

#include "platform/ExecutablePath.h"
#include "platform/WideText.h"
#include "testing/Waiting.h"
#include "testing/system/UnixProgram.h"
#include "testing/WindowSearch.h"

namespace {

// A window can exist before it is shown, so the class alone would match too early.
bool IsVisibleMainWindow(HWND window) { return ClassOf(window) == L"TForm1" && IsWindowVisible(window); }

bool IsApplicationWindow(HWND window) { return ClassOf(window) == L"TApplication"; }

bool IsVisibleFileDialog(HWND window) { return IsWindowVisible(window) && FileDialog::IsFileDialog(window); }

bool IsVisibleErrorBox(HWND window) { return IsWindowVisible(window) && ErrorBox::IsErrorBox(window); }

// Compares the file name without its folder and without regard to case, and takes the first match.
// 0 means that none was found.
DWORD FindProcessNamed(const std::wstring& name) {
  const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  // The size must be filled in before the first call, or Process32FirstW fails.
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) found = entry.th32ProcessID;
  }
  return found;
}

// The thread snapshot covers the whole system whatever process id it is given, so the owner of
// each entry has to be compared. Gives 0 if the process has no thread in it.
DWORD FirstThreadOf(DWORD processId) {
  const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more && found == 0; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == processId) found = entry.th32ThreadID;
  }
  return found;
}

// Wine's own function; no other system has one.
std::wstring UnixPathOf(const std::wstring& path) {
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  // Looked up at run time: a direct import would keep the test program from loading where the
  // function does not exist.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (found == nullptr) throw DriverError("not under Wine: no Linux side to start a program from");
  char* unixPath = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(found))(path.c_str());
  if (unixPath == nullptr) throw DriverError("no Linux path for " + ToUtf8(path));
  // Wine allocates the name on the process heap and leaves freeing it to the caller, so the text
  // is copied first.
  const std::wstring wide = FromUtf8(unixPath);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return wide;
}

}  // namespace

// When the last handle to the job closes, the system ends the processes in it. That also holds
// when the test crashes, since its handles are closed then. The caller has to keep the handle for
// as long as the program shall run.
HANDLE JobThatEndsWithTheTest() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job == nullptr ||
      !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    throw DriverError("cannot make a job for a program of the test, error " + std::to_string(GetLastError()));
  }
  return job;
}

// Goes up one folder from the running program and leaves the dots in the path: from
// C:\\b\\tests\\t.exe, app\\x.exe gives C:\\b\\tests\\..\\app\\x.exe.
std::wstring BuiltProgramPath(std::wstring_view pathInBuild) {
  std::wstring folder = ExecutablePath();
  folder.erase(folder.rfind(L'\\'));
  return folder + L"\\..\\" + std::wstring(pathInBuild);
}

std::wstring BuiltEditorPath() { return BuiltProgramPath(L"app\\TorugaEdit.exe"); }

Editor::Editor(const std::wstring& executable)
    : components_(ReadFormComponents(executable)), job_(JobThatEndsWithTheTest()) {
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
  // line, so it needs a string of its own.
  std::wstring commandLine = L"\"" + executable + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Suspended until it belongs to the job, so that the editor runs no code and starts no other
  // process outside it.
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &process_)) {
    throw DriverError("cannot start " + ToUtf8(executable) + ", error " + std::to_string(GetLastError()));
  }
  AssignProcessToJobObject(job_, process_.hProcess);
  ResumeThread(process_.hThread);
}

// Goes through Wine's launcher, which hands back no process handle, so the process has to be found
// by its file name. The form components come from the built editor, not from the executable given.
Editor::Editor(const std::wstring& executable, FromTheLinuxSide)
    : components_(ReadFormComponents(BuiltEditorPath())), job_(JobThatEndsWithTheTest()) {
  const std::wstring name = executable.substr(executable.rfind(L'\\') + 1);
  // The search below knows only the name and would take an older instance for the new one.
  if (FindProcessNamed(name) != 0) throw DriverError("a program named " + ToUtf8(name) + " runs already");
  if (!StartUnixProgram(L"/usr/bin/wine \"" + UnixPathOf(executable) + L"\"", L"C:\\")) {
    throw DriverError("cannot start " + ToUtf8(executable) + " with Wine's launcher");
  }
  if (!WaitUntil([&] { return (process_.dwProcessId = FindProcessNamed(name)) != 0; })) {
    throw DriverError(ToUtf8(executable) + " did not come up");
  }
  process_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_.dwProcessId);
  process_.dwThreadId = FirstThreadOf(process_.dwProcessId);
  process_.hThread = OpenThread(THREAD_ALL_ACCESS, FALSE, process_.dwThreadId);
  if (process_.hProcess == nullptr) throw DriverError("cannot reach " + ToUtf8(executable));
  AssignProcessToJobObject(job_, process_.hProcess);
}

Editor::~Editor() {
  if (IsRunning()) {
    TerminateProcess(process_.hProcess, 1);
    // TerminateProcess returns before the process is gone. The wait, 5 seconds at most, keeps a
    // following Editor from meeting it by name.
    WaitForSingleObject(process_.hProcess, 5000);
  }
}

HWND Editor::FindTopLevel(bool (*matches)(HWND)) const {
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    if (matches(window)) return window;
  }
  return nullptr;
}

HWND Editor::WaitForTopLevel(std::wstring_view description, bool (*matches)(HWND)) const {
  HWND found = nullptr;
  // Also stops when the editor has ended, so a crash is reported at once instead of after the full
  // waiting time. The result is not needed, as found tells the outcome.
  WaitUntil([&] {
    found = FindTopLevel(matches);
    return found != nullptr || !IsRunning();
  });
  if (found == nullptr) {
    throw DriverError("no " + ToUtf8(description) + " came up" +
                      (IsRunning() ? "" : " (the editor ended with code " + std::to_string(WaitForExit()) + ")") +
                      OpenBoxTexts());
  }
  return found;
}

FileDialog Editor::WaitForFileDialog() const {
  return FileDialog(WaitForTopLevel(L"file dialog", IsVisibleFileDialog), process_.hProcess);
}

// Looks once without waiting and counts a hidden dialog too, unlike WaitForFileDialog.
bool Editor::HasFileDialog() const { return FindTopLevel(FileDialog::IsFileDialog) != nullptr; }

ErrorBox Editor::WaitForErrorBox() const { return ErrorBox(WaitForTopLevel(L"error box", IsVisibleErrorBox)); }

// No box within the time is an answer here, not a failure, so nothing is thrown for it.
std::optional<std::wstring> Editor::ErrorBoxTextWithin(std::chrono::milliseconds time) const {
  HWND box = nullptr;
  WaitUntil([&] { return (box = FindTopLevel(IsVisibleErrorBox)) != nullptr; }, time);
  if (box == nullptr) return std::nullopt;
  return ErrorBox(box).Text();
}

Control Editor::WaitForMainWindow() const {
  return Control(WaitForTopLevel(L"main window", IsVisibleMainWindow), process_.hProcess);
}

bool Editor::HasVisibleMainWindow() const { return FindTopLevel(IsVisibleMainWindow) != nullptr; }

Control Editor::ApplicationWindow() const {
  return Control(WaitForTopLevel(L"application window", IsApplicationWindow), process_.hProcess);
}

// Waits for the main window first, so it can be called right after the start.
Control Editor::Component(std::wstring_view name) const {
  HWND window = FindComponent(WaitForMainWindow().Handle(), components_, name);
  if (window == nullptr) throw DriverError("the main window has no component " + ToUtf8(name));
  return Control(window, process_.hProcess);
}

HWND Editor::FocusedWindow() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Focus belongs to the input state of a thread; GetFocus would only see that of the test itself.
  if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
  return info.hwndFocus;
}

std::wstring Editor::FocusedComponent() const { return ComponentHolding(FocusedWindow(), components_); }

bool Editor::FocusComesTo(std::wstring_view name) const {
  return WaitUntil([&] { return FocusedComponent() == name; });
}

void Editor::PressKey(WORD virtualKey, Modifier modifier) const {
  HWND main = WaitForMainWindow().Handle();
  DWORD foregroundProcess = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
  // Any window of the editor in front will do. Bringing up the main window regardless could take
  // the foreground from an open dialog.
  if (foregroundProcess != process_.dwProcessId && !SetForegroundWindow(main)) {
    throw DriverError("cannot bring the editor to the foreground");
  }
  ::PressKey(virtualKey, modifier);
}

std::wstring Editor::PressTab(Modifier modifier) const {
  HWND before = FocusedWindow();
  PressKey(VK_TAB, modifier);
  // Windows are compared, not component names, and polled because the editor handles the key in
  // its own time.
  if (!WaitUntil([&] { return FocusedWindow() != before; })) {
    throw DriverError("the focus stayed on " + ToUtf8(ComponentHolding(before, components_)) + " after Tab" + OpenBoxTexts());
  }
  return FocusedComponent();
}

// A process handle is signalled once the process has ended, so a wait of 0 that times out means it
// still runs.
bool Editor::IsRunning() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD Editor::WaitForExit() const {
  // The exit code is final only after the end; before that GetExitCodeProcess reports
  // STILL_ACTIVE.
  if (!WaitUntil([&] { return !IsRunning(); })) throw DriverError("the editor did not end" + OpenBoxTexts());
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// What the user would see in front when a step fails: often the reason.
std::string Editor::OpenBoxTexts() const {
  // Stays empty when no error box is open, so callers append it to their message without a check.
  std::string texts;
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    if (ErrorBox::IsErrorBox(window)) texts += "; an error box says: " + ToUtf8(ErrorBox(window).Text());
  }
  return texts;
}
