// The all-characters page: one stat, or all eight, set to one number for
// every character. It only writes; nothing here reads the save file.
#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "ui/Unit1.h"

void TForm1::WriteWordToAllCharacters(StatKey key, std::uint16_t word, int first) {
  for (int index = first; index < kCharacterCount; ++index) {
    saveFile_.Seek(StatPosition(key, index));
    saveFile_.WriteWord(word);
  }
}

// The refusal of a read-only save and the first character's seek come before
// the text is converted, so that a save that cannot be written is what the
// user hears of; the text is read and converted once.
void TForm1::WriteAllCharactersField(StatKey key, const TEdit* edit) {
  saveFile_.RefuseIfReadOnly();
  saveFile_.Seek(StatPosition(key, 0));
  const std::uint16_t word = TextToStatWord(edit->Text());
  saveFile_.WriteWord(word);
  WriteWordToAllCharacters(key, word, 1);
}

// Button1Click and Button4Click to Button10Click: each writes its own stat's
// field to every character.
#define TORUGA_ALL_CHARACTERS_BUTTON_CLICK(key, characterLabel, characterEdit, fieldButton, allCharactersLabel, \
                                           allCharactersEdit, allCharactersButton)                              \
  void TForm1::allCharactersButton##Click(TObject*) { WriteAllCharactersField(StatKey::key, allCharactersEdit); }
TORUGA_STAT_COMPONENTS(TORUGA_ALL_CHARACTERS_BUTTON_CLICK)
#undef TORUGA_ALL_CHARACTERS_BUTTON_CLICK

// Each button's own click, in the stat order; the first failure stops the rest.
void TForm1::Button11Click(TObject*) {
  for (const StatFields& stat : kStatFields) (this->*stat.allCharactersButton)->Click();
}

void TForm1::Button12Click(TObject*) {
  saveFile_.RefuseIfReadOnly();
  const std::uint16_t fill = TextToStatWord(Edit2->Text());
  for (StatKey key : kStatOrder) WriteWordToAllCharacters(key, fill);
}
