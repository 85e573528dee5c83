#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A long run of the editor, or of the bare window, through its real window, a
// fixed mix of what a user does: list choices, field writes, write-alls,
// fills, page switches, and conversion errors whose box is opened and closed.
// Each step checks what the window shows; the whole file is checked once the
// program is gone. The bare window's run is what Wine itself keeps of the
// same work.

// What a program's process holds, as the system counts it.
struct ProcessCounts {
  std::size_t workingSetBytes;
  // The memory of the process's own, which no other process shares and the
  // system cannot drop and read again from a file (PagefileUsage; under Wine
  // the resident and swapped anonymous memory of the process).
  std::size_t privateBytes;
  // GetProcessHandleCount, or where that answers 0 (as Wine's does), the
  // process's entries in the system's table of handles.
  DWORD handles;
  bool handlesFromTable;
  // GetGuiResources; Wine answers 0 for both.
  DWORD gdiObjects;
  DWORD userObjects;
  // The process's windows, top-level and below: the user objects one can
  // count from outside wherever GetGuiResources answers 0.
  DWORD windows;
};

ProcessCounts CountsOf(HANDLE process);

struct SoakResult {
  // Taken after the first round of the mix, which loads what the program
  // loads once (the error box, each page's first painting); and at the end.
  ProcessCounts before;
  ProcessCounts after;
};

enum class SoakedProgram { kEditor, kBareWindow };

// Starts the program on the save at savePath, which holds original, runs the
// first operations of the mix through its window, the character page shown
// with nothing chosen at the start, and ends it. Throws on a step that does
// not have its effect.
SoakResult RunSoak(SoakedProgram kind, const std::wstring& executable, const std::wstring& savePath, int operations,
                   const std::vector<std::uint8_t>& original);

// What the save holds after the first operations of the mix.
std::vector<std::uint8_t> SaveAfterSoak(std::vector<std::uint8_t> original, int operations);
