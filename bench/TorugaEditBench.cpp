// The benchmark's copy of the editor: the path given as the first argument is
// chosen at once, with no dialog; without one the choice counts as cancelled.
#include <windows.h>

#include <cstdlib>

#include "app/EditorProgram.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return RunEditor([](const OpenFileRequest&) -> std::optional<ChosenFile> {
    if (__argc < 2) return std::nullopt;
    return ChosenFile{std::wstring(__wargv[1]), false};
  });
}
