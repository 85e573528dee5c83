// The character page: one character's eight stat words, read when a
// character is chosen and written field by field, all at once, or filled.
#include <array>
#include <cstddef>

#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "ui/Unit1.h"

TEdit* TForm1::CharacterEdit(StatKey key) const {
  return this->*kStatFields[static_cast<std::size_t>(key)].characterEdit;
}

std::int32_t TForm1::CurrentCharacterPosition(StatKey key) const {
  return StatPosition(key, currentCharacter_ / 2);
}

// With no entry selected (typed text, or after a page switch) the current
// character stays as it was, so it never points outside the stat arrays.
bool TForm1::TakeListedCharacter() {
  const int index = LIST->ItemIndex();
  if (index < 0) return false;
  currentCharacter_ = index * 2;
  return true;
}

void TForm1::ClearCharacterEdits() {
  for (StatKey key : kStatOrder) CharacterEdit(key)->SetText(L"");
}

// The edits are emptied first: the current character is already the new
// one, and a load that fails must not leave the one before's values there
// for a write into the new one.
void TForm1::LoadCurrentCharacter() {
  ClearCharacterEdits();
  std::array<std::uint16_t, kStatOrder.size()> words{};
  for (std::size_t i = 0; i < kStatOrder.size(); ++i) {
    saveFile_.Seek(CurrentCharacterPosition(kStatOrder[i]));
    words[i] = saveFile_.ReadWord();
  }
  for (std::size_t i = 0; i < kStatOrder.size(); ++i)
    CharacterEdit(kStatOrder[i])->SetText(StatWordToText(words[i]));
}

void TForm1::WriteCurrentCharacterWord(StatKey key, std::uint16_t word) {
  saveFile_.Seek(CurrentCharacterPosition(key));
  saveFile_.WriteWord(word);
}

// The refusal of a read-only save and the seek come first: without a save
// to write no text matters.
void TForm1::WriteCharacterField(StatKey key) {
  saveFile_.RefuseIfReadOnly();
  saveFile_.Seek(CurrentCharacterPosition(key));
  saveFile_.WriteWord(TextToStatWord(CharacterEdit(key)->Text()));
}

void TForm1::LISTChange(TObject*) {
  if (TakeListedCharacter()) LoadCurrentCharacter();
}

// b11Click to b18Click: each writes its own stat's field.
#define TORUGA_FIELD_BUTTON_CLICK(key, characterLabel, characterEdit, fieldButton, ...) \
  void TForm1::fieldButton##Click(TObject*) { WriteCharacterField(StatKey::key); }
TORUGA_STAT_COMPONENTS(TORUGA_FIELD_BUTTON_CLICK)
#undef TORUGA_FIELD_BUTTON_CLICK

// Stops at the first field that is not an integer; the stats before it stay written.
void TForm1::Button2Click(TObject*) {
  for (StatKey key : kStatOrder) WriteCharacterField(key);
}

// The fill takes its number from Edit1 alone; the stat fields play no part
// until the load shows what was written.
void TForm1::Button3Click(TObject*) {
  saveFile_.RefuseIfReadOnly();
  const std::uint16_t fill = TextToStatWord(Edit1->Text());
  for (StatKey key : kStatOrder) WriteCurrentCharacterWord(key, fill);
  TakeListedCharacter();
  LoadCurrentCharacter();
}
