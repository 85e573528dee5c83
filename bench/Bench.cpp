// The benchmark: the editor against a bare window like its own
// (BareWindow.exe: the same windows made straight with CreateWindowExW, the
// same handlers written as plain Win32), with the file work alone (the same
// calls made here, straight on the file) beside each operation. Each round
// starts both programs, in turns first, on a fresh copy of the sample save
// beside this program, then runs the six operations on both at once, each
// repetition sent to one and then the other, in turns first. The table gives
// the medians over the rounds; its last line sums it up.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "BareForm.h"
#include "ChildProgram.h"
#include "EditorSession.h"
#include "Operations.h"
#include "RawSaveFile.h"
#include "Report.h"
#include "Soak.h"
#include "Stopwatch.h"
#include "platform/system/ExecutablePath.h"
#include "tools/sample-save/SampleSave.h"

namespace {

// Round 0 warms the file cache and Wine up and is not counted.
constexpr int kRounds = 9;
// Start-up varies most from run to run: each program starts this often a round.
constexpr int kStartsPerRound = 3;
constexpr double kStartupTarget = 1.05;
constexpr double kOperationTarget = 1.10;
constexpr double kMemoryTarget = 1.10;
// The shipped program keeps to its cap with each compiler it is built with.
constexpr std::int64_t kExeLimitBytes = TORUGA_PROGRAM_CAP_BYTES;
constexpr int kSoakOperations = 10000;
// What the editor's private memory may grow over the soak beyond the bare window's.
constexpr long long kSoakGrowthBeyondBareKb = 256;

// A save copy of its own for each side, in a folder beside this program.
struct SaveCopy {
  std::wstring folder;
  std::wstring path;
  std::string writer;
};

struct Programs {
  std::wstring folder;  // this program's
  std::wstring editor;  // the editor, choosing the save named on its command line
  std::wstring bare;
  std::wstring shipped;  // the editor as shipped, only weighed
  SaveCopy editorSave;
  SaveCopy bareSave;
  SaveCopy rawSave;
};

SaveCopy SaveCopyIn(const std::wstring& folder, const std::string& writer) {
  CreateDirectoryW(folder.c_str(), nullptr);
  return {folder, SampleSavePath(folder).wstring(), writer};
}

Programs FindPrograms() {
  const std::wstring self = ExecutablePath();
  Programs programs;
  programs.folder = self.substr(0, self.find_last_of(L'\\'));
  programs.editor = programs.folder + L"\\TorugaEditBench.exe";
  programs.bare = programs.folder + L"\\BareWindow.exe";
  programs.shipped = programs.folder + L"\\..\\app\\TorugaEdit.exe";
  programs.editorSave = SaveCopyIn(programs.folder + L"\\editor-save", "the editor");
  programs.bareSave = SaveCopyIn(programs.folder + L"\\bare-save", "the bare window");
  programs.rawSave = SaveCopyIn(programs.folder + L"\\raw-save", "the raw calls");
  return programs;
}

std::int64_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    throw std::runtime_error("a program to weigh is missing");
  }
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void ResetSave(const SaveCopy& save) {
  if (!WriteSampleSave(save.folder)) throw std::runtime_error("the save copy cannot be written");
}

std::vector<std::uint8_t> BytesOf(const SaveCopy& save) {
  std::ifstream file(std::filesystem::path(save.path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void CheckSave(const SaveCopy& save) {
  if (BytesOf(save) != ExpectedSaveAfterOperations()) {
    throw std::runtime_error("after " + save.writer + " the save copy is not as the operations leave it");
  }
}

struct Results {
  Figure startup{"start-up (ms)", kStartupTarget, {}, {}, {}};
  std::vector<Figure> operations;
  Figure memory{"peak working set (MB)", kMemoryTarget, {}, {}, {}};
  int editorWindows = 0;
  int bareWindows = 0;

  Results() {
    for (const Operation& operation : Operations()) {
      operations.push_back({std::string(operation.figure) + " (us)", kOperationTarget, {}, {}, {}});
    }
  }
};

// The start-up and the memory of one program on a fresh save copy.
void StartOnce(const Programs& programs, const std::wstring& executable, const char* label, Figure& startup,
               Figure& memory, std::vector<double> Figure::*side, int& windows) {
  ResetSave(programs.editorSave);
  const ChildProgram program(label, executable, programs.editorSave.path, kBareFormCaption);
  windows = program.DescendantWindowCount();
  (startup.*side).push_back(program.StartupMilliseconds());
  (memory.*side).push_back(static_cast<double>(program.PeakWorkingSetBytes()) / 1e6);
}

// Each program starts several times in a round, the two in turns.
void RunStartups(const Programs& programs, Results& results, bool editorFirst) {
  for (int start = 0; start < kStartsPerRound; ++start) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == (editorFirst == (start % 2 == 0))) {
        StartOnce(programs, programs.editor, "the editor", results.startup, results.memory, &Figure::ours,
                  results.editorWindows);
      } else {
        StartOnce(programs, programs.bare, "the bare window", results.startup, results.memory, &Figure::baseline,
                  results.bareWindows);
      }
    }
  }
}

// Both windows side by side on the screen, so that neither paints for the other.
void PlaceSideBySide(HWND left, HWND right) {
  RECT frame;
  GetWindowRect(left, &frame);
  const int width = frame.right - frame.left;
  const int gap = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - 2 * width) / 3);
  SetWindowPos(left, nullptr, gap, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(right, nullptr, 2 * gap + width, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each repetition goes to both windows, one after the other, the two in turns
// first; the raw calls follow on their own copy.
void RunOperations(const Programs& programs, Results& results, bool editorFirst) {
  for (const SaveCopy* save : {&programs.editorSave, &programs.bareSave, &programs.rawSave}) ResetSave(*save);
  {
    const ChildProgram editor("the editor", programs.editor, programs.editorSave.path, kBareFormCaption);
    const ChildProgram bare("the bare window", programs.bare, programs.bareSave.path, kBareFormCaption);
    PlaceSideBySide(editor.MainWindow(), bare.MainWindow());
    const EditorSession ours(editor.MainWindow(), ReadFormComponents(programs.editor));
    const EditorSession theirs = EditorSession::OfBareWindow(bare.MainWindow());
    RawSaveFile file(programs.rawSave.path);
    for (std::size_t i = 0; i < Operations().size(); ++i) {
      const Operation& operation = Operations()[i];
      operation.prepareWindow(ours);
      operation.prepareWindow(theirs);
      std::vector<double> oursTimes, bareTimes, rawTimes;
      for (int repetition = 0; repetition < operation.repetitions; ++repetition) {
        if ((repetition % 2 == 0) == editorFirst) {
          oursTimes.push_back(operation.windowStep(ours, repetition));
          bareTimes.push_back(operation.windowStep(theirs, repetition));
        } else {
          bareTimes.push_back(operation.windowStep(theirs, repetition));
          oursTimes.push_back(operation.windowStep(ours, repetition));
        }
        rawTimes.push_back(MicrosecondsOf([&] { operation.rawStep(file, repetition); }));
      }
      results.operations[i].ours.push_back(Median(std::move(oursTimes)));
      results.operations[i].baseline.push_back(Median(std::move(bareTimes)));
      results.operations[i].raw.push_back(Median(std::move(rawTimes)));
      operation.checkWindow(ours);
      operation.checkWindow(theirs);
    }
  }
  for (const SaveCopy* save : {&programs.editorSave, &programs.bareSave, &programs.rawSave}) CheckSave(*save);
}

long long Growth(std::size_t before, std::size_t after) {
  return static_cast<long long>(after) - static_cast<long long>(before);
}

long long PrivateGrowthKb(const SoakResult& soak) {
  return Growth(soak.before.privateBytes, soak.after.privateBytes) / 1024;
}

SoakResult SoakOf(SoakedProgram kind, const std::wstring& executable, const SaveCopy& save) {
  ResetSave(save);
  const SoakResult soak = RunSoak(kind, executable, save.path, kSoakOperations, MakeSampleSave());
  if (BytesOf(save) != SaveAfterSoak(MakeSampleSave(), kSoakOperations)) {
    throw std::runtime_error("after the soak of " + save.writer + " the save copy is not as the mix leaves it");
  }
  return soak;
}

void PrintCounts(const char* program, const SoakResult& soak) {
  const ProcessCounts& before = soak.before;
  const ProcessCounts& after = soak.after;
  std::printf("soak: %-15s private %6zu KB, then %6zu KB (%+5lld KB); working set %+5lld KB; handles %+lld, gdi %+lld, "
              "user %+lld, windows %+lld\n",
              program, before.privateBytes / 1024, after.privateBytes / 1024, PrivateGrowthKb(soak),
              Growth(before.workingSetBytes, after.workingSetBytes) / 1024,
              Growth(before.handles, after.handles), Growth(before.gdiObjects, after.gdiObjects),
              Growth(before.userObjects, after.userObjects), Growth(before.windows, after.windows));
}

// The soak's lines: each program's counts, and the editor's growth against
// what Wine itself (or Windows) grows doing the same work in the bare window.
// Judged on the private memory, which a leak grows; the working set also
// holds pages of files that the system drops and reads again at will.
// Returns the editor's growth beyond the bare window's, in KB.
long long RunSoakAndReport(const Programs& programs) {
  const SoakResult editor = SoakOf(SoakedProgram::kEditor, programs.editor, programs.editorSave);
  const SoakResult bare = SoakOf(SoakedProgram::kBareWindow, programs.bare, programs.bareSave);
  std::printf(
      "\nsoak: %d operations of a fixed mix through each program's window, counted after its first round\n"
      "  and at the end; the saves both as the mix leaves them.\n",
      kSoakOperations);
  if (editor.after.handlesFromTable) {
    std::printf(
        "soak: GetProcessHandleCount answers 0 here; the handles are the process's entries in the system's\n"
        "  table of handles.\n");
  }
  if (editor.after.gdiObjects == 0 && editor.after.userObjects == 0) {
    std::printf("soak: GetGuiResources answers 0 GDI and 0 USER objects here; the windows stand in for them.\n");
  }
  PrintCounts("the editor", editor);
  PrintCounts("the bare window", bare);
  const long long beyond = PrivateGrowthKb(editor) - PrivateGrowthKb(bare);
  std::printf("soak: the editor's private memory grows %+lld KB beyond the bare window's (target at most %+lld KB): "
              "%s\n",
              beyond, kSoakGrowthBeyondBareKb, beyond <= kSoakGrowthBeyondBareKb ? "yes" : "NO");
  return beyond;
}

}  // namespace

int wmain() {
  try {
    const Programs programs = FindPrograms();
    Results results;
    for (int round = 0; round <= kRounds; ++round) {
      Results warmUp;
      Results& into = round == 0 ? warmUp : results;
      const bool editorFirst = round % 2 == 0;
      RunStartups(programs, into, editorFirst);
      RunOperations(programs, into, editorFirst);
    }
    if (results.editorWindows != results.bareWindows) {
      throw std::runtime_error("the bare window has " + std::to_string(results.bareWindows) + " windows, the editor " +
                               std::to_string(results.editorWindows));
    }
    std::printf(
        "Medians of %d rounds after a warm-up round; in each round the two sides take turns to go first\n"
        "  (%d start-ups of each program a round).\n"
        "start-up: CreateProcessW until the main window is visible and idle with the save open, against\n"
        "  BareWindow.exe, the same windows (%d below the main window) made straight with CreateWindowExW.\n"
        "operations: a message sent to the editor's window, back after the handler (median of the round's\n"
        "  repetitions), against the same message sent to the bare window, whose own plain handlers make the\n"
        "  same calls; raw calls: the same SetFilePointerEx, ReadFile and WriteFile calls made directly.\n"
        "memory: the peak working set once the window is up; under Wine the VmHWM of the process.\n\n",
        kRounds, kStartsPerRound, results.editorWindows);
    const ProgramSizes sizes{FileSize(programs.shipped), FileSize(programs.bare), kExeLimitBytes};
    PrintTable(results.startup, results.operations, results.memory, sizes);
    const long long soakBeyondBareKb = RunSoakAndReport(programs);
    PrintSummary(results.startup, results.operations, results.memory, sizes, soakBeyondBareKb);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
