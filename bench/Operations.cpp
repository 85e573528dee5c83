#include "Operations.h"

#include <commctrl.h>

#include <array>
#include <stdexcept>
#include <string>

#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "tools/sample-save/SampleSave.h"
#include "ui/StatComponents.h"

namespace {

// What the operations write: the fill of all characters, each stat's own
// value for all characters (1101 for LV, 1102 for ATIME, ...), and the fill
// of the chosen character. The list switches between two entries.
constexpr std::uint16_t kAllCharactersFill = 12;
constexpr std::uint16_t kFirstStatValue = 1101;
constexpr std::uint16_t kCharacterFill = 3;
constexpr int kChosenCharacter = 10;
constexpr int kOtherCharacter = kChosenCharacter + 1;

constexpr int kCharacterPage = 0;
constexpr int kAllCharactersPage = 1;
constexpr int kOtherPage = 2;

std::uint16_t StatValue(std::size_t orderIndex) { return static_cast<std::uint16_t>(kFirstStatValue + orderIndex); }

double TimedClick(const EditorSession& window, const wchar_t* button) {
  return window.TimedSend(window.Component(button), BM_CLICK);
}

void Expect(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("the window does not show ") + what);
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

void PrepareFillAll(const EditorSession& window) {
  window.ChoosePage(kAllCharactersPage);
  window.SetText(L"Edit2", std::to_wstring(kAllCharactersFill));
}

void PrepareWriteAll(const EditorSession& window) {
  window.ChoosePage(kAllCharactersPage);
  for (std::size_t i = 0; i < kStatComponents.size(); ++i) {
    window.SetText(kStatComponents[i].allCharactersEdit, std::to_wstring(StatValue(i)));
  }
}

// The list's text field, where the user's keys go.
HWND ListField(const EditorSession& window) {
  HWND field = FindWindowExW(window.Component(L"LIST"), nullptr, L"Edit", nullptr);
  if (field == nullptr) throw std::runtime_error("the list has no text field");
  return field;
}

// A click into the field gives it the focus, as the user's does before
// choosing with the keys.
void ClickIntoListField(const EditorSession& window) {
  HWND field = ListField(window);
  window.Send(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  window.Send(field, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

void PrepareListChange(const EditorSession& window) {
  window.ChoosePage(kCharacterPage);
  window.Send(window.Component(L"LIST"), CB_SETCURSEL, kChosenCharacter);
  ClickIntoListField(window);
}

// Down selects the next entry, Up the one before: each press is a real
// selection change that the list reports before the sent key returns. The
// field has the focus for each press, also after the other program's turn.
double ListChangeStep(const EditorSession& window, int repetition) {
  ClickIntoListField(window);
  return window.TimedSend(ListField(window), WM_KEYDOWN, repetition % 2 == 0 ? VK_DOWN : VK_UP);
}

void CheckListChange(const EditorSession& window) {
  Expect(window.Send(window.Component(L"LIST"), CB_GETCURSEL) == kChosenCharacter, "the chosen entry");
  Expect(window.Text(L"LV1") == std::to_wstring(StatValue(0)), "the chosen character's level");
}

void PrepareFillCharacter(const EditorSession& window) { window.SetText(L"Edit1", std::to_wstring(kCharacterFill)); }

void CheckFillCharacter(const EditorSession& window) {
  Expect(window.Text(L"LV1") == std::to_wstring(kCharacterFill), "the filled character's level");
}

void PrepareNothing(const EditorSession&) {}
void CheckNothing(const EditorSession&) {}

// The switch back to the first page is not timed; it is the way to the next
// switch to the other page.
double OtherPageStep(const EditorSession& window, int) {
  HWND tab = window.Component(L"tab");
  window.Send(tab, TCM_SETCURFOCUS, kCharacterPage);
  return window.TimedSend(tab, TCM_SETCURFOCUS, kOtherPage);
}

void CheckOtherPage(const EditorSession& window) {
  Expect(window.Text(L"Edit3") == std::to_wstring(SampleBudget()), "the budget");
}

const Operation kOperations[] = {
    {"Button12Click (400 writes)", 60, PrepareFillAll,
     [](const EditorSession& window, int) { return TimedClick(window, L"Button12"); }, CheckNothing,
     [](RawSaveFile& file, int) {
       for (StatKey key : kStatOrder) WriteAllCharacters(file, key, kAllCharactersFill);
     }},
    {"Button11Click (400 writes)", 60, PrepareWriteAll,
     [](const EditorSession& window, int) { return TimedClick(window, L"Button11"); }, CheckNothing,
     [](RawSaveFile& file, int) {
       for (std::size_t i = 0; i < kStatOrder.size(); ++i) WriteAllCharacters(file, kStatOrder[i], StatValue(i));
     }},
    {"LISTChange (8 reads)", 60, PrepareListChange, ListChangeStep, CheckListChange,
     [](RawSaveFile& file, int repetition) { ReadCharacter(file, ListedCharacter(repetition)); }},
    {"Button3Click (8 writes, 8 reads)", 60, PrepareFillCharacter,
     [](const EditorSession& window, int) { return TimedClick(window, L"Button3"); }, CheckFillCharacter,
     [](RawSaveFile& file, int) {
       WriteCharacter(file, kChosenCharacter, kCharacterFill);
       ReadCharacter(file, kChosenCharacter);
     }},
    {"Button2Click (8 writes)", 100, PrepareNothing,
     [](const EditorSession& window, int) { return TimedClick(window, L"Button2"); }, CheckFillCharacter,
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
