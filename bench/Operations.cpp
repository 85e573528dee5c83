#include "Operations.h"

#include <commctrl.h>

#include <array>
#include <stdexcept>
#include <string>

#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "testing/sample-save/SampleSave.h"

namespace {

// What the operations write: the fill of all characters, each stat's own
// value for all characters (1101 for LV, 1102 for ATIME, ...), and the fill
// of the chosen character. The list switches between two entries.
constexpr std::uint16_t kAllCharactersFill = 12;
constexpr std::uint16_t kFirstStatValue = 1101;
constexpr std::uint16_t kCharacterFill = 3;
constexpr int kChosenCharacter = 10;
constexpr int kOtherCharacter = kChosenCharacter + 1;

constexpr std::array<const wchar_t*, 8> kAllCharactersEdits{
    L"LV2", L"ATIME2", L"HP2", L"MAXHP2", L"AT2", L"DF2", L"SOLDIER2", L"MAXSOLDIER2",
};
constexpr int kCharacterPage = 0;
constexpr int kAllCharactersPage = 1;
constexpr int kOtherPage = 2;

std::uint16_t StatValue(std::size_t orderIndex) { return static_cast<std::uint16_t>(kFirstStatValue + orderIndex); }

double TimedClick(const EditorSession& editor, const wchar_t* button) {
  return editor.TimedSend(editor.Component(button), BM_CLICK);
}

void Expect(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("the editor's window does not show ") + what);
}

std::uint16_t SampleBudget() { return FromLittleEndian(MakeSampleSave().data() + kBudgetOffset); }

// The file calls of the editor's handlers.

void WriteAllCharacters(RawSaveFile& file, StatKey key, std::uint16_t word) {
  for (int index = 0; index < kCharacterCount; ++index) {
    file.Seek(StatPosition(key, index));
    file.WriteWord(word);
  }
}

void WriteCharacter(RawSaveFile& file, int index, std::uint16_t word) {
  for (StatKey key : kStatOrder) {
    file.Seek(StatPosition(key, index));
    file.WriteWord(word);
  }
}

void ReadCharacter(RawSaveFile& file, int index) {
  for (StatKey key : kStatOrder) {
    file.Seek(StatPosition(key, index));
    file.ReadWord();
  }
}

int ListedCharacter(int repetition) { return repetition % 2 == 0 ? kOtherCharacter : kChosenCharacter; }

// The operations, in the order they run.

void PrepareFillAll(const EditorSession& editor) {
  editor.ChoosePage(kAllCharactersPage);
  editor.SetText(L"Edit2", std::to_wstring(kAllCharactersFill));
}

void PrepareWriteAll(const EditorSession& editor) {
  editor.ChoosePage(kAllCharactersPage);
  for (std::size_t i = 0; i < kAllCharactersEdits.size(); ++i) {
    editor.SetText(kAllCharactersEdits[i], std::to_wstring(StatValue(i)));
  }
}

// The list's text field, where the user's keys go.
HWND ListField(const EditorSession& editor) {
  HWND field = FindWindowExW(editor.Component(L"LIST"), nullptr, L"Edit", nullptr);
  if (field == nullptr) throw std::runtime_error("the editor's list has no text field");
  return field;
}

// A click into the field gives it the focus, as the user's does before
// choosing with the keys.
void PrepareListChange(const EditorSession& editor) {
  editor.ChoosePage(kCharacterPage);
  editor.Send(editor.Component(L"LIST"), CB_SETCURSEL, kChosenCharacter);
  HWND field = ListField(editor);
  editor.Send(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  editor.Send(field, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// Down selects the next entry, Up the one before: each press is a real
// selection change that the list reports before the sent key returns.
double ListChangeStep(const EditorSession& editor, int repetition) {
  return editor.TimedSend(ListField(editor), WM_KEYDOWN, repetition % 2 == 0 ? VK_DOWN : VK_UP);
}

void CheckListChange(const EditorSession& editor) {
  Expect(editor.Send(editor.Component(L"LIST"), CB_GETCURSEL) == kChosenCharacter, "the chosen entry");
  Expect(editor.Text(L"LV1") == std::to_wstring(StatValue(0)), "the chosen character's level");
}

void PrepareFillCharacter(const EditorSession& editor) { editor.SetText(L"Edit1", std::to_wstring(kCharacterFill)); }

void CheckFillCharacter(const EditorSession& editor) {
  Expect(editor.Text(L"LV1") == std::to_wstring(kCharacterFill), "the filled character's level");
}

void PrepareNothing(const EditorSession&) {}
void CheckNothing(const EditorSession&) {}

// The switch back to the first page is not timed; it is the way to the next
// switch to the other page.
double OtherPageStep(const EditorSession& editor, int) {
  HWND tab = editor.Component(L"tab");
  editor.Send(tab, TCM_SETCURFOCUS, kCharacterPage);
  return editor.TimedSend(tab, TCM_SETCURFOCUS, kOtherPage);
}

void CheckOtherPage(const EditorSession& editor) {
  Expect(editor.Text(L"Edit3") == std::to_wstring(SampleBudget()), "the budget");
}

const Operation kOperations[] = {
    {"Button12Click (400 writes)", 60, PrepareFillAll,
     [](const EditorSession& editor, int) { return TimedClick(editor, L"Button12"); }, CheckNothing,
     [](RawSaveFile& file, int) {
       for (StatKey key : kStatOrder) WriteAllCharacters(file, key, kAllCharactersFill);
     }},
    {"Button11Click (400 writes)", 60, PrepareWriteAll,
     [](const EditorSession& editor, int) { return TimedClick(editor, L"Button11"); }, CheckNothing,
     [](RawSaveFile& file, int) {
       for (std::size_t i = 0; i < kStatOrder.size(); ++i) WriteAllCharacters(file, kStatOrder[i], StatValue(i));
     }},
    {"LISTChange (8 reads)", 60, PrepareListChange, ListChangeStep, CheckListChange,
     [](RawSaveFile& file, int repetition) { ReadCharacter(file, ListedCharacter(repetition)); }},
    {"Button3Click (8 writes, 8 reads)", 60, PrepareFillCharacter,
     [](const EditorSession& editor, int) { return TimedClick(editor, L"Button3"); }, CheckFillCharacter,
     [](RawSaveFile& file, int) {
       WriteCharacter(file, kChosenCharacter, kCharacterFill);
       ReadCharacter(file, kChosenCharacter);
     }},
    {"Button2Click (8 writes)", 100, PrepareNothing,
     [](const EditorSession& editor, int) { return TimedClick(editor, L"Button2"); }, CheckFillCharacter,
     [](RawSaveFile& file, int) { WriteCharacter(file, kChosenCharacter, kCharacterFill); }},
    {"tabChange to TabSheet2 (1 read)", 20, PrepareNothing, OtherPageStep, CheckOtherPage,
     [](RawSaveFile& file, int) {
       file.Seek(kBudgetOffset);
       file.ReadWord();
     }},
};

}  // namespace

std::span<const Operation> Operations() { return kOperations; }

std::vector<std::uint8_t> ExpectedSaveAfterOperations() {
  std::vector<std::uint8_t> bytes = MakeSampleSave();
  for (std::size_t i = 0; i < kStatOrder.size(); ++i) {
    for (int index = 0; index < kCharacterCount; ++index) {
      const std::uint16_t word = index == kChosenCharacter ? kCharacterFill : StatValue(i);
      const std::array<std::uint8_t, 2> stored = ToLittleEndian(word);
      const std::int32_t offset = StatPosition(kStatOrder[i], index);
      bytes[static_cast<std::size_t>(offset)] = stored[0];
      bytes[static_cast<std::size_t>(offset) + 1] = stored[1];
    }
  }
  return bytes;
}
