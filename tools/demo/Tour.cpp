// Tour EDITOR SAVE_FOLDER: shows the editor's pages one after the other for
// screenshots, as a user would: picks the sample save in SAVE_FOLDER in the
// dialog, chooses a character, then moves to each page. For each page
// it prints "shot NAME X Y WIDTH HEIGHT" (the window's frame on the screen)
// and waits for a line on its input. At the end it closes the editor and
// prints "end", or "fail WHY" as soon as a step did not work.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "automation/EditorDriver.h"
#include "automation/ListChoice.h"
#include "automation/Waiting.h"
#include "tools/sample-save/SampleSave.h"

namespace {

template <class Condition>
void WaitFor(const char* what, Condition condition) {
  if (!WaitUntil(condition)) throw DriverError(std::string("no ") + what + " on the screen");
}

void Shot(const Control& window, const char* name) {
  RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Wine hands what was painted to the X server a moment later.
  Sleep(500);
  const RECT frame = window.Frame();
  std::printf("shot %s %ld %ld %ld %ld\n", name, frame.left, frame.top, frame.right - frame.left,
              frame.bottom - frame.top);
  std::fflush(stdout);
  char answer[16];
  if (std::fgets(answer, sizeof answer, stdin) == nullptr) throw DriverError("nobody took the screenshot");
}

// The second character, who is wounded in the sample, so the picture shows
// the hit points below their maximum.
constexpr int kShownCharacter = 1;

void ChooseCharacter(const EditorDriver& editor) {
  ChooseEntry(editor.Component(L"LIST"), kShownCharacter);
  const Control level = editor.Component(L"LV1");
  WaitFor("character's values", [&] { return !level.Text().empty(); });
}

void Tour(const std::wstring& editorPath, const std::filesystem::path& saveFolder) {
  EditorDriver editor(editorPath);
  editor.WaitForFileDialog().ChooseFile(SampleSavePath(saveFolder).wstring());
  const Control window = editor.WaitForMainWindow();
  ChooseCharacter(editor);
  Shot(window, "1-character.png");

  const Control pages = editor.Component(L"tab");
  pages.ChoosePage(1);
  WaitFor("all-characters page", [&] { return pages.ActivePage() == 1; });
  Shot(window, "2-all-characters.png");

  pages.ChoosePage(2);
  const Control budget = editor.Component(L"Edit3");
  WaitFor("budget", [&] { return !budget.Text().empty(); });
  Shot(window, "3-other.png");

  window.SystemCommand(SC_CLOSE);
  const DWORD code = editor.WaitForExit();
  if (code != 0) throw DriverError("the editor ended with code " + std::to_string(code));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::puts("fail usage: Tour EDITOR SAVE_FOLDER");
    return 2;
  }
  try {
    Tour(argv[1], argv[2]);
  } catch (const std::exception& failure) {
    std::printf("fail %s\n", failure.what());
    return 1;
  }
  std::puts("end");
  return 0;
}
