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

void TForm1::Button1Click(TObject*) { WriteAllCharactersField(StatKey::LV, LV2); }
void TForm1::Button4Click(TObject*) { WriteAllCharactersField(StatKey::ATIME, ATIME2); }
void TForm1::Button5Click(TObject*) { WriteAllCharactersField(StatKey::HP, HP2); }
void TForm1::Button6Click(TObject*) { WriteAllCharactersField(StatKey::MAXHP, MAXHP2); }
void TForm1::Button7Click(TObject*) { WriteAllCharactersField(StatKey::AT, AT2); }
void TForm1::Button8Click(TObject*) { WriteAllCharactersField(StatKey::DF, DF2); }
void TForm1::Button9Click(TObject*) { WriteAllCharactersField(StatKey::SOLDIER, SOLDIER2); }
void TForm1::Button10Click(TObject*) { WriteAllCharactersField(StatKey::MAXSOLDIER, MAXSOLDIER2); }

// Each button's own click, in the stat order; the first failure stops the rest.
void TForm1::Button11Click(TObject*) {
  for (TButton* button : {Button1, Button4, Button5, Button6, Button7, Button8, Button9, Button10})
    button->Click();
}

void TForm1::Button12Click(TObject*) {
  saveFile_.RefuseIfReadOnly();
  const std::uint16_t fill = TextToStatWord(Edit2->Text());
  for (StatKey key : kStatOrder) WriteWordToAllCharacters(key, fill);
}
