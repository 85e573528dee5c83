// The benchmark: the editor against the physical limit of a window like its
// own (BareWindow.exe: the same windows made straight with CreateWindowExW)
// and of its file access (the same calls made here, straight on the file).
// Each round starts both programs, in turns first, on a fresh copy of the
// sample save beside this program, and runs the six operations on the editor
// and as raw calls, also in turns first. The table gives the medians over
// the rounds; its last line sums it up.
#include <windows.h>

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
#include "Stopwatch.h"
#include "platform/ExecutablePath.h"
#include "testing/sample-save/SampleSave.h"

namespace {

// Round 0 warms the file cache and Wine up and is not counted.
constexpr int kRounds = 9;
// Start-up varies most from run to run: each program starts this often a round.
constexpr int kStartsPerRound = 3;
constexpr int kDispatchRepetitions = 1000;
constexpr double kStartupTarget = 1.15;
constexpr double kOperationTarget = 1.10;
constexpr double kMemoryTarget = 1.15;
constexpr std::int64_t kExeLimitBytes = 512 * 1024;

struct Programs {
  std::wstring folder;   // this program's, which also holds the save copy
  std::wstring editor;   // the editor, choosing the save named on its command line
  std::wstring bare;
  std::wstring shipped;  // the editor as shipped, only weighed
  std::wstring save;
};

Programs FindPrograms() {
  const std::wstring self = ExecutablePath();
  Programs programs;
  programs.folder = self.substr(0, self.find_last_of(L'\\'));
  programs.editor = programs.folder + L"\\TorugaEditBench.exe";
  programs.bare = programs.folder + L"\\BareWindow.exe";
  programs.shipped = programs.folder + L"\\..\\app\\TorugaEdit.exe";
  programs.save = SampleSavePath(programs.folder).wstring();
  return programs;
}

std::int64_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    throw std::runtime_error("the shipped TorugaEdit.exe is missing");
  }
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void ResetSave(const Programs& programs) {
  if (!WriteSampleSave(programs.folder)) throw std::runtime_error("the save copy cannot be written");
}

void CheckSave(const Programs& programs, const std::string& writer) {
  std::ifstream file(std::filesystem::path(programs.save), std::ios::binary);
  const std::vector<std::uint8_t> found{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (found != ExpectedSaveAfterOperations()) {
    throw std::runtime_error("after " + writer + " the save copy is not as the operations leave it");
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

double MedianOfRepetitions(int repetitions, auto&& timedRepetition) {
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(repetitions));
  for (int repetition = 0; repetition < repetitions; ++repetition) times.push_back(timedRepetition(repetition));
  return Median(std::move(times));
}

// The start-up and the memory of one program on a fresh save copy.
void StartOnce(const Programs& programs, const std::wstring& executable, const char* label, Figure& startup,
               Figure& memory, std::vector<double> Figure::*side, int& windows) {
  ResetSave(programs);
  const ChildProgram program(label, executable, programs.save, kBareFormCaption);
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

void RunEditorOperations(const Programs& programs, Results& results) {
  ResetSave(programs);
  {
    const ChildProgram editor("the editor", programs.editor, programs.save, kBareFormCaption);
    const EditorSession session(editor.MainWindow(), ReadFormComponents(programs.editor));
    const double dispatch = MedianOfRepetitions(kDispatchRepetitions, [&](int) {
      return session.TimedSend(session.MainWindow(), WM_NULL);
    });
    for (std::size_t i = 0; i < Operations().size(); ++i) {
      const Operation& operation = Operations()[i];
      operation.prepareEditor(session);
      results.operations[i].ours.push_back(MedianOfRepetitions(
          operation.repetitions, [&](int repetition) { return operation.editorStep(session, repetition); }));
      results.operations[i].dispatchFloor.push_back(dispatch);
      operation.checkEditor(session);
    }
  }
  CheckSave(programs, "the editor");
}

void RunRawCalls(const Programs& programs, Results& results) {
  ResetSave(programs);
  {
    RawSaveFile file(programs.save);
    std::size_t i = 0;
    for (const Operation& operation : Operations()) {
      const double time = MedianOfRepetitions(operation.repetitions, [&](int repetition) {
        return MicrosecondsOf([&] { operation.rawStep(file, repetition); });
      });
      results.operations[i].baseline.push_back(time);
      ++i;
    }
  }
  CheckSave(programs, "the raw calls");
}

}  // namespace

int wmain() {
  try {
    const Programs programs = FindPrograms();
    Results results;
    for (int round = 0; round <= kRounds; ++round) {
      Results warmUp;
      Results& into = round == 0 ? warmUp : results;
      if (round % 2 == 0) {
        RunStartups(programs, into, true);
        RunEditorOperations(programs, into);
        RunRawCalls(programs, into);
      } else {
        RunRawCalls(programs, into);
        RunEditorOperations(programs, into);
        RunStartups(programs, into, false);
      }
    }
    if (results.editorWindows != results.bareWindows) {
      throw std::runtime_error("the bare window has " + std::to_string(results.bareWindows) + " windows, the editor " +
                               std::to_string(results.editorWindows));
    }
    std::printf("Medians of %d rounds after a warm-up round; in each round the two sides take turns to go first\n"
                "  (%d start-ups of each program a round).\n"
                "start-up: CreateProcessW until the main window is visible and idle with the save open, against\n"
                "  BareWindow.exe, the same windows (%d below the main window) made straight with CreateWindowExW.\n"
                "operations: a message sent to the editor's window, back after the handler (median of the round's\n"
                "  repetitions), against the same SetFilePointerEx, ReadFile and WriteFile calls made directly.\n"
                "memory: the peak working set once the window is up; under Wine the VmHWM of the process.\n\n",
                kRounds, kStartsPerRound, results.editorWindows);
    PrintReport(results.startup, results.operations, results.memory, FileSize(programs.shipped), kExeLimitBytes);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
