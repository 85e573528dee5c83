/*
 * Starts the editor as a process of its own and works it through its windows. Both constructors
 * read the form's components, make a job and fill process_, whose id limits the window searches to
 * this editor and whose handle tells whether it still runs. Waiting calls poll its top-level
 * windows with a predicate and wrap the handle they find; a component is then looked up below the
 * main window. When a window, a focus move or the exit does not come in time, the DriverError also
 * quotes the error boxes then open.
 */
#include "automation/EditorDriver.h"

#include <tlhelp32.h>

#include <cwchar>

#include "automation/UnixProgram.h"
#include "automation/Waiting.h"
#include "automation/WindowSearch.h"
#include "platform/core/WideText.h"
#include "platform/system/ExecutablePath.h"

namespace {

bool IsVisibleMainWindow(HWND window) { return ClassOf(window) == L"TForm1" && IsWindowVisible(window); }

// Visibility is not asked for here, unlike with the other three predicates, so a hidden
// application window is found too.
bool IsApplicationWindow(HWND window) { return ClassOf(window) == L"TApplication"; }

bool IsVisibleFileDialog(HWND window) { return IsWindowVisible(window) && FileDialog::IsFileDialog(window); }

bool IsVisibleErrorBox(HWND window) { return IsWindowVisible(window) && ErrorBoxWindow::IsErrorBox(window); }

// Compares file names without a folder and ignores case; 0 means that no process has the name.
// dwSize must be set before the first call, or the walk fails at once.
DWORD FindProcessNamed(const std::wstring& name) {
  const ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) found = entry.th32ProcessID;
  }
  return found;
}

DWORD FirstThreadOf(DWORD processId) {
  // A thread snapshot covers the whole system whatever process id it is given, so the loop
  // compares each thread's owner.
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
  // Looked up at run time: as an import, the function would keep the test program from starting on
  // Windows.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (found == nullptr) throw DriverError("not under Wine: no Linux side to start a program from");
  char* unixPath = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(found))(path.c_str());
  if (unixPath == nullptr) throw DriverError("no Linux path for " + ToUtf8(path));
  const std::wstring wide = FromUtf8(unixPath);
  // The string comes from the process heap and belongs to the caller, so it is freed here, after
  // the copy into wide.
  HeapFree(GetProcessHeap(), 0, unixPath);
  return wide;
}

}  // namespace

HANDLE JobThatEndsWithTheTest() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // The limit acts when the last handle to the job closes. The handle is made without security
  // attributes, so no child process inherits a copy that would keep the job open. The caller owns
  // it.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job == nullptr ||
      !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    throw DriverError("cannot make a job for a program of the test, error " + std::to_string(GetLastError()));
  }
  return job;
}

std::wstring BuiltProgramPath(std::wstring_view pathInBuild) {
  std::wstring folder = ExecutablePath();
  // Cuts the test program's file name off: C:\build\tests\t.exe gives C:\build\tests, and the
  // result for app\TorugaEdit.exe is C:\build\tests\..\app\TorugaEdit.exe.
  folder.erase(folder.rfind(L'\\'));
  return folder + L"\\..\\" + std::wstring(pathInBuild);
}

std::wstring BuiltEditorPath() { return BuiltProgramPath(L"app\\TorugaEdit.exe"); }

EditorDriver::EditorDriver(const std::wstring& executable)
    : components_(ReadFormComponents(executable)), job_(JobThatEndsWithTheTest()) {
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
  // line, so it gets a buffer of its own and not a constant.
  std::wstring commandLine = L"\"" + executable + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Started suspended, so that the program is put into the job before it runs any code; processes
  // it starts later then belong to the job as well.
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &process_)) {
    throw DriverError("cannot start " + ToUtf8(executable) + ", error " + std::to_string(GetLastError()));
  }
  AssignProcessToJobObject(job_, process_.hProcess);
  ResumeThread(process_.hThread);
}

EditorDriver::EditorDriver(const std::wstring& executable, FromTheLinuxSide)
    : components_(ReadFormComponents(BuiltEditorPath())), job_(JobThatEndsWithTheTest()) {
  const std::wstring name = executable.substr(executable.rfind(L'\\') + 1);
  // The new process can be recognised only by its file name, since the launcher gives no id back.
  // One that already runs under that name would be mistaken for it.
  if (FindProcessNamed(name) != 0) throw DriverError("a program named " + ToUtf8(name) + " runs already");
  if (!StartUnixProgram(L"/usr/bin/wine \"" + UnixPathOf(executable) + L"\"", L"C:\\")) {
    throw DriverError("cannot start " + ToUtf8(executable) + " with Wine's launcher");
  }
  // The lambda stores the id as it polls; it stays 0 until the process shows up in a snapshot.
  if (!WaitUntil([&] { return (process_.dwProcessId = FindProcessNamed(name)) != 0; })) {
    throw DriverError(ToUtf8(executable) + " did not come up");
  }
  process_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_.dwProcessId);
  process_.dwThreadId = FirstThreadOf(process_.dwProcessId);
  process_.hThread = OpenThread(THREAD_ALL_ACCESS, FALSE, process_.dwThreadId);
  if (process_.hProcess == nullptr) throw DriverError("cannot reach " + ToUtf8(executable));
  AssignProcessToJobObject(job_, process_.hProcess);
}

EditorDriver::~EditorDriver() {
  if (IsRunning()) {
    TerminateProcess(process_.hProcess, 1);
    // TerminateProcess returns before the process is gone, so its end is awaited, for five seconds
    // at most.
    WaitForSingleObject(process_.hProcess, 5000);
  }
}

HWND EditorDriver::FindTopLevel(bool (*matches)(HWND)) const {
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    if (matches(window)) return window;
  }
  return nullptr;
}

HWND EditorDriver::WaitForTopLevel(std::wstring_view description, bool (*matches)(HWND)) const {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindTopLevel(matches);
    // An editor that has ended can show no window, so the wait stops then instead of using up its
    // time. If it ended with code 1, the message reads "no main window came up (the editor ended
    // with code 1)".
    return found != nullptr || !IsRunning();
  });
  if (found == nullptr) {
    throw DriverError("no " + ToUtf8(description) + " came up" +
                      (IsRunning() ? "" : " (the editor ended with code " + std::to_string(WaitForExit()) + ")") +
                      OpenBoxTexts());
  }
  return found;
}

FileDialog EditorDriver::WaitForFileDialog() const {
  return FileDialog(WaitForTopLevel(L"file dialog", IsVisibleFileDialog), process_.hProcess);
}

// Looks once, without waiting, and counts a dialog that is not visible yet or any more.
bool EditorDriver::HasFileDialog() const { return FindTopLevel(FileDialog::IsFileDialog) != nullptr; }

ErrorBoxWindow EditorDriver::WaitForErrorBox() const {
  return ErrorBoxWindow(WaitForTopLevel(L"error box", IsVisibleErrorBox));
}

std::optional<std::wstring> EditorDriver::ErrorBoxTextWithin(std::chrono::milliseconds time) const {
  HWND box = nullptr;
  // No box is a valid outcome here, so running out of time gives nullopt and not an error.
  WaitUntil([&] { return (box = FindTopLevel(IsVisibleErrorBox)) != nullptr; }, time);
  if (box == nullptr) return std::nullopt;
  return ErrorBoxWindow(box).Text();
}

Control EditorDriver::WaitForMainWindow() const {
  return Control(WaitForTopLevel(L"main window", IsVisibleMainWindow), process_.hProcess);
}

bool EditorDriver::HasVisibleMainWindow() const { return FindTopLevel(IsVisibleMainWindow) != nullptr; }

Control EditorDriver::ApplicationWindow() const {
  return Control(WaitForTopLevel(L"application window", IsApplicationWindow), process_.hProcess);
}

Control EditorDriver::Component(std::wstring_view name) const {
  HWND window = FindComponent(WaitForMainWindow().Handle(), components_, name);
  if (window == nullptr) throw DriverError("the main window has no component " + ToUtf8(name));
  return Control(window, process_.hProcess);
}

HWND EditorDriver::FocusedWindow() const {
  // GetFocus would answer only for the calling thread, so the editor's thread is asked by its id.
  // A failed query counts as no focus.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
  return info.hwndFocus;
}

std::wstring EditorDriver::FocusedComponent() const { return ComponentHolding(FocusedWindow(), components_); }

bool EditorDriver::FocusComesTo(std::wstring_view name) const {
  return WaitUntil([&] { return FocusedComponent() == name; });
}

void EditorDriver::PressKey(WORD virtualKey, Modifier modifier) const {
  HWND main = WaitForMainWindow().Handle();
  DWORD foregroundProcess = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
  // A real key goes to whatever window is in front. The process is compared and not the window, so
  // a dialog or box of the editor keeps the foreground and gets the key.
  if (foregroundProcess != process_.dwProcessId && !SetForegroundWindow(main)) {
    throw DriverError("cannot bring the editor to the foreground");
  }
  ::PressKey(virtualKey, modifier);
}

// A component may pass the focus on to a window of its own a moment after it
// got it (the list to its text field): the focus has moved once another
// component holds it, not when another window does.
std::wstring EditorDriver::PressTab(Modifier modifier) const {
  const std::wstring before = FocusedComponent();
  PressKey(VK_TAB, modifier);
  std::wstring after;
  if (!WaitUntil([&] {
        after = FocusedComponent();
        // An empty name means that no component holds the focus at that moment, so the polling
        // goes on.
        return !after.empty() && after != before;
      })) {
    throw DriverError("the focus did not move from " + ToUtf8(before) + " to another component after Tab" +
                      OpenBoxTexts());
  }
  return after;
}

bool EditorDriver::IsRunning() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD EditorDriver::WaitForExit() const {
  if (!WaitUntil([&] { return !IsRunning(); })) throw DriverError("the editor did not end" + OpenBoxTexts());
  DWORD code = 0;
  // Read only after the end: a process that still runs would report 259 (STILL_ACTIVE) as its
  // code.
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

// What the user would see in front when a step fails: often the reason.
std::string EditorDriver::OpenBoxTexts() const {
  std::string texts;
  for (HWND window : TopLevelWindowsOf(process_.dwProcessId)) {
    if (ErrorBoxWindow::IsErrorBox(window)) texts += "; an error box says: " + ToUtf8(ErrorBoxWindow(window).Text());
  }
  return texts;
}
