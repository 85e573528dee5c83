#pragma once

// For the end-to-end tests of the three pages: the editor started over a save
// in which every stat word differs from every other, acted on as the user
// acts, and the whole save compared once the editor has ended.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "automation/ClickInProgress.h"
#include "automation/EditorDriver.h"
#include "save/SaveLayout.h"
#include "testing/GameInstallation.h"
#include "testing/system/Bytes.h"
#include "ui/StatComponents.h"

// The pages in the order of their tabs.
enum class Page { Character, AllCharacters, Other };

// The page's sheet in the form: toruga, TabSheet1, TabSheet2.
std::wstring_view SheetName(Page page);
void PrintTo(Page page, std::ostream* out);

// The texts of one edit per stat, in the stat order.
using StatTexts = std::array<std::wstring, kStatOrder.size()>;

void PrintTo(const StatComponents& stat, std::ostream* out);
std::string StatLabel(const testing::TestParamInfo<StatComponents>& stat);

// The word the fixture's save holds for a stat of a character; no two of the
// 400 are alike, so a word read from a wrong place or shown in a wrong edit
// shows.
std::uint16_t FixtureWord(StatKey key, int characterIndex);

// What the eight stat edits show for a character of the fixture's save.
StatTexts FixtureTexts(int characterIndex);

// What the eight stat edits show for a character of a save.
StatTexts ShownTexts(const Bytes& save, int characterIndex);

// The word's two bytes put at offset, low byte first.
void PutWord(Bytes& bytes, std::int32_t offset, std::uint16_t word);

class PageTest : public testing::Test {
 protected:
  PageTest();

  // Starts the editor over save_, chooses the save in its dialog (ticking
  // its read-only box first when tickReadOnly_ is set) and waits for its
  // window.
  void SetUp() override;
  // Called by SetUp once the save is written, before the editor starts.
  virtual void BeforeTheEditorStarts() {}

  Control Component(std::wstring_view name) const { return editor_->Component(name); }
  std::wstring TextOf(std::wstring_view name) const { return Component(name).Text(); }
  void Type(std::wstring_view edit, std::wstring_view text) const { Component(edit).SetText(text); }

  // Clicks the button and returns once its handler has ended, or once it
  // shows an error box, which the test then reads with ExpectErrorBoxQuoting.
  void Press(std::wstring_view button);
  // The one error box a click brought up says that the text is no integer;
  // OK closes it, and the click's handler then ends with no further box.
  void ExpectErrorBoxQuoting(std::wstring_view text);
  // The same with the box's whole text.
  void ExpectErrorBoxSaying(std::wstring_view boxText);
  // The one error box that a choice in the list or a page switch brought up
  // says the text; OK closes it, and the window then takes input again with
  // no further box.
  void ExpectChoiceErrorBoxSaying(std::wstring_view boxText) const;

  // A switch to the page by its tab, as the user makes it.
  void SwitchTo(Page page) const;
  // A real key press, to the editor in the foreground.
  void PressKey(WORD key, Modifier modifier = Modifier::None) const { editor_->PressKey(key, modifier); }
  std::wstring FocusedComponent() const { return editor_->FocusedComponent(); }
  // Chooses the character's entry in the list as the user does, from the
  // keyboard; returns once the list has reported the choice.
  void ChooseCharacter(int characterIndex) const;
  // The eight stat edits of the character page, in the stat order.
  StatTexts CharacterEditTexts() const;

  // Closes the window as the user does; the editor must end with code 0.
  void CloseTheEditor();
  // The same, and the save must then hold exactly these bytes.
  void ExpectSaveAfterClosing(const Bytes& expected);

  GameInstallation game_;
  // The save as the editor finds it; a test may change it before SetUp.
  Bytes save_;
  // The program started: the build's editor, or a copy of it that a test puts
  // elsewhere before SetUp.
  std::wstring executable_ = BuiltEditorPath();
  bool tickReadOnly_ = false;

 private:
  std::optional<EditorDriver> editor_;
  // A click whose handler waits on an error box.
  std::optional<ClickInProgress> waitingClick_;
};
