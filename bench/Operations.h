#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "EditorSession.h"
#include "RawSaveFile.h"

// The six operations compared: performed through a window, the editor's or
// the bare window's (a sent message that returns after the handler), and as
// the same SetFilePointerEx, ReadFile and WriteFile calls made straight on
// the file. Run in the order given, on the sample save, each leaves the file
// as ExpectedSaveAfterOperations says.
struct Operation {
  const char* figure;
  int repetitions;
  // Brings the window to where the user performs the operation; not timed.
  void (*prepareWindow)(const EditorSession& window);
  // One repetition; returns the microseconds of its timed part.
  double (*windowStep)(const EditorSession& window, int repetition);
  // Fails unless the operation had its effect on the window.
  void (*checkWindow)(const EditorSession& window);
  void (*rawStep)(RawSaveFile& file, int repetition);
};

std::span<const Operation> Operations();

std::vector<std::uint8_t> ExpectedSaveAfterOperations();
