#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "RawSaveFile.h"

class Exception;

// The editor's page handlers written as plain Win32 on the bare window's own
// controls: the same notifications, the same texts read and converted by the
// same rules, the same seeks and two-byte reads and writes on the save, the
// same fields set and the same pages shown and hidden. A failure shows a
// plain message box.
class BareHandlers {
 public:
  // windows: the bare window's controls, in the order of its table.
  BareHandlers(HWND form, std::span<const HWND> windows, const std::wstring& savePath);

  // WM_COMMAND that a control below a page sends to its page.
  void Command(HWND control, WORD notification);
  // WM_NOTIFY that the page control sends to the form.
  void Notify(const NMHDR& header);

 private:
  static constexpr std::size_t kStats = 8;
  using StatWindows = std::array<HWND, kStats>;

  std::uint16_t TypedWord(HWND edit) const;
  bool TakeListedCharacter();
  void LoadCurrentCharacter();
  void WriteCharacterWord(std::size_t stat, std::uint16_t word);
  void WriteCharacterField(std::size_t stat);
  void WriteAllCharactersField(std::size_t stat);
  void WriteAllCharacters(std::size_t stat, std::uint16_t word, int first = 0);
  void HandleClick(HWND button);
  void ChangePage();
  void SetListSelection(int index);
  void ShowFailure(const Exception& failure) const;

  HWND form_;
  RawSaveFile save_;
  // Indexed in the stat order.
  StatWindows characterEdits_{}, fieldButtons_{}, allCharactersEdits_{}, allCharactersButtons_{};
  HWND list_, fill_, allCharactersFill_, budget_;
  HWND writeAll_, fillButton_, allCharactersWriteAll_, allCharactersFillButton_, budgetButton_;
  HWND pageControl_;
  std::array<HWND, 3> pages_{};
  HWND activePage_;
  bool settingListText_ = false;
  std::int32_t currentCharacter_ = 0;  // byte distance: character index x 2, as the editor holds it
};
