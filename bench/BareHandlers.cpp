/*
 * Answers the commands and notifications of a plain Win32 window by reading and writing 16-bit
 * words in a save file. The constructor resolves component names to handles once, and Command and
 * Notify compare incoming handles with these to choose the list, button or page handling. Each
 * word read or written is preceded by a seek to its position. currentCharacter_ decides whose
 * words the single-character actions touch, and settingListText_ mutes the list's edit
 * notifications while the code itself changes the list. An Exception from either entry point ends
 * in a message box.
 */
#include "BareHandlers.h"

#include <commctrl.h>

#include <stdexcept>
#include <string_view>

#include "BareForm.h"
#include "platform/core/Exceptions.h"
#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "ui/StatComponents.h"

namespace {

// The handles run parallel to kBareComponents, so windows must have an entry for each component,
// in the same order.
HWND WindowNamed(std::span<const HWND> windows, std::wstring_view name) {
  for (std::size_t i = 0; i < std::size(kBareComponents); ++i) {
    if (kBareComponents[i].name == name) return windows[i];
  }
  throw std::logic_error("the bare window has no component of that name");
}

std::wstring TextOf(HWND window) {
  // GetWindowTextW also writes a terminator, so the buffer has one character more than the text;
  // the resize then cuts it to the number copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The result -1 lets HandleClick try one group of buttons after the other.
template <std::size_t N>
int IndexOf(const std::array<HWND, N>& windows, HWND window) {
  for (std::size_t i = 0; i < N; ++i) {
    if (windows[i] == window) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

BareHandlers::BareHandlers(HWND form, std::span<const HWND> windows, const std::wstring& savePath)
    : form_(form),
      save_(savePath),
      list_(WindowNamed(windows, L"LIST")),
      fill_(WindowNamed(windows, L"Edit1")),
      allCharactersFill_(WindowNamed(windows, L"Edit2")),
      budget_(WindowNamed(windows, L"Edit3")),
      writeAll_(WindowNamed(windows, L"Button2")),
      fillButton_(WindowNamed(windows, L"Button3")),
      allCharactersWriteAll_(WindowNamed(windows, L"Button11")),
      allCharactersFillButton_(WindowNamed(windows, L"Button12")),
      budgetButton_(WindowNamed(windows, L"Button13")),
      pageControl_(WindowNamed(windows, L"tab")),
      pages_{WindowNamed(windows, L"toruga"), WindowNamed(windows, L"TabSheet1"), WindowNamed(windows, L"TabSheet2")},
      activePage_(pages_[0]) {
  // Handlers use one index for these arrays and for kStatOrder, so the order of kStatComponents
  // has to match that of kStatOrder.
  for (std::size_t i = 0; i < kStats; ++i) {
    characterEdits_[i] = WindowNamed(windows, kStatComponents[i].characterEdit);
    fieldButtons_[i] = WindowNamed(windows, kStatComponents[i].fieldButton);
    allCharactersEdits_[i] = WindowNamed(windows, kStatComponents[i].allCharactersEdit);
    allCharactersButtons_[i] = WindowNamed(windows, kStatComponents[i].allCharactersButton);
  }
  // IsWindowVisible is also false when a parent is hidden, so for a form not yet shown the first
  // page stays the active one.
  for (HWND page : pages_) {
    if (IsWindowVisible(page)) activePage_ = page;
  }
}

std::uint16_t BareHandlers::TypedWord(HWND edit) const { return TextToStatWord(TextOf(edit)); }

bool BareHandlers::TakeListedCharacter() {
  const LRESULT index = SendMessageW(list_, CB_GETCURSEL, 0, 0);
  // Without a selection the character taken before stays current.
  if (index == CB_ERR) return false;
  // The stored value is twice the list index: entry 3 is kept as 6, and the seeks halve it to 3
  // again.
  currentCharacter_ = static_cast<std::int32_t>(index) * 2;
  return true;
}

// As in the editor, the edits are emptied before the words are read.
void BareHandlers::LoadCurrentCharacter() {
  for (HWND edit : characterEdits_) SetWindowTextW(edit, L"");
  // All words are read before the first is shown, so a read that throws leaves the edits empty
  // instead of partly filled.
  std::array<std::uint16_t, kStats> words{};
  for (std::size_t i = 0; i < kStats; ++i) {
    save_.Seek(StatPosition(kStatOrder[i], currentCharacter_ / 2));
    words[i] = save_.ReadWord();
  }
  for (std::size_t i = 0; i < kStats; ++i) SetWindowTextW(characterEdits_[i], StatWordToText(words[i]).c_str());
}

void BareHandlers::WriteCharacterWord(std::size_t stat, std::uint16_t word) {
  save_.Seek(StatPosition(kStatOrder[stat], currentCharacter_ / 2));
  save_.WriteWord(word);
}

// As in the editor, the seek comes before the text is read.
void BareHandlers::WriteCharacterField(std::size_t stat) {
  save_.Seek(StatPosition(kStatOrder[stat], currentCharacter_ / 2));
  save_.WriteWord(TypedWord(characterEdits_[stat]));
}

// A fill starts at character 0; WriteAllCharactersField passes 1 because it has already written
// character 0 itself.
void BareHandlers::WriteAllCharacters(std::size_t stat, std::uint16_t word, int first) {
  for (int index = first; index < kCharacterCount; ++index) {
    save_.Seek(StatPosition(kStatOrder[stat], index));
    save_.WriteWord(word);
  }
}

void BareHandlers::WriteAllCharactersField(std::size_t stat) {
  save_.Seek(StatPosition(kStatOrder[stat], 0));
  // The text is converted once, before any write, so a conversion that throws leaves this stat
  // untouched for all characters.
  const std::uint16_t word = TypedWord(allCharactersEdits_[stat]);
  save_.WriteWord(word);
  WriteAllCharacters(stat, word, 1);
}

void BareHandlers::HandleClick(HWND button) {
  if (const int stat = IndexOf(fieldButtons_, button); stat >= 0) {
    WriteCharacterField(static_cast<std::size_t>(stat));
  } else if (const int allStat = IndexOf(allCharactersButtons_, button); allStat >= 0) {
    WriteAllCharactersField(static_cast<std::size_t>(allStat));
  } else if (button == writeAll_) {
    for (std::size_t i = 0; i < kStats; ++i) WriteCharacterField(i);
  } else if (button == fillButton_) {
    const std::uint16_t fill = TypedWord(fill_);
    for (std::size_t i = 0; i < kStats; ++i) WriteCharacterWord(i, fill);
    // The fill went to the character that was current until now. Only then is the list's selection
    // taken over and loaded, so the edits show what the file holds; without a selection the same
    // character is loaded again.
    TakeListedCharacter();
    LoadCurrentCharacter();
  } else if (button == allCharactersWriteAll_) {
    for (std::size_t i = 0; i < kStats; ++i) WriteAllCharactersField(i);
  } else if (button == allCharactersFillButton_) {
    const std::uint16_t fill = TypedWord(allCharactersFill_);
    for (std::size_t i = 0; i < kStats; ++i) WriteAllCharacters(i, fill);
  } else if (button == budgetButton_) {
    const std::uint16_t budget = TypedWord(budget_);
    save_.Seek(kBudgetOffset);
    save_.WriteWord(budget);
  }
}

void BareHandlers::SetListSelection(int index) {
  // While the flag is up, Command ignores a CBN_EDITCHANGE from the list, so a selection set by
  // code does not load a character.
  settingListText_ = true;
  SendMessageW(list_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  settingListText_ = false;
}

// The new page is shown before the old one is hidden; the keyboard follows
// to the new page's first control, as the editor's page control does.
void BareHandlers::ChangePage() {
  const auto index = static_cast<std::size_t>(SendMessageW(pageControl_, TCM_GETCURSEL, 0, 0));
  // With no tab selected the answer is -1, which becomes a huge unsigned number and fails the same
  // range check.
  if (index >= pages_.size() || pages_[index] == activePage_) return;
  HWND previous = activePage_;
  HWND next = pages_[index];
  // The focus is looked up before the pages change places, while it is still where the user left
  // it.
  const bool focusOnPreviousPage = IsChild(previous, GetFocus());
  // Set ahead of the file access below, so that the member matches the page on show even if that
  // access throws.
  activePage_ = next;
  ShowWindow(next, SW_SHOW);
  ShowWindow(previous, SW_HIDE);
  if (focusOnPreviousPage) {
    HWND first = GetNextDlgTabItem(next, nullptr, FALSE);
    SetFocus(first != nullptr ? first : pageControl_);
  }
  // An index of -1 clears the list's selection; currentCharacter_ keeps its value.
  SetListSelection(-1);
  for (HWND edit : characterEdits_) SetWindowTextW(edit, L"");
  if (next == pages_[2]) {
    // Emptied first, so a read that throws leaves no old number in the field.
    SetWindowTextW(budget_, L"");
    save_.Seek(kBudgetOffset);
    SetWindowTextW(budget_, StatWordToText(save_.ReadWord()).c_str());
  }
}

void BareHandlers::ShowFailure(const Exception& failure) const {
  MessageBoxW(form_, (failure.Message() + L".").c_str(), L"BareWindow", MB_ICONSTOP);
}

void BareHandlers::Command(HWND control, WORD notification) {
  try {
    if (control == list_) {
      if (notification == CBN_SELCHANGE) {
        // The field shows the entry before the character is loaded.
        const LRESULT index = SendMessageW(list_, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR) {
          // The flag keeps a CBN_EDITCHANGE caused by this text from loading the character a
          // second time.
          settingListText_ = true;
          SetWindowTextW(list_, std::wstring(Roster()[static_cast<std::size_t>(index)]).c_str());
          settingListText_ = false;
        }
        if (TakeListedCharacter()) LoadCurrentCharacter();
      } else if (notification == CBN_EDITCHANGE && !settingListText_) {
        // Typed text loads a character only if the list reports a selected entry; otherwise the
        // edits keep their contents.
        if (TakeListedCharacter()) LoadCurrentCharacter();
      }
    } else if (notification == BN_CLICKED) {
      HandleClick(control);
    }
  } catch (const Exception& failure) {
    ShowFailure(failure);
  }
}

void BareHandlers::Notify(const NMHDR& header) {
  if (header.hwndFrom != pageControl_ || header.code != TCN_SELCHANGE) return;
  try {
    ChangePage();
  } catch (const Exception& failure) {
    ShowFailure(failure);
  }
}
