// The other page (the budget) and what every page switch does.
#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "ui/Unit1.h"

// Every switch leaves the character page without a chosen entry and with
// empty fields; the current character is kept. Edit3 is emptied before the
// budget is read, so that a failed read leaves no earlier budget to write back.
void TForm1::tabChange(TObject*) {
  LIST->SetItemIndex(-1);
  ClearCharacterEdits();
  if (tab->ActivePage() == TabSheet2) {
    Edit3->SetText(L"");
    saveFile_.Seek(kBudgetOffset);
    Edit3->SetText(StatWordToText(saveFile_.ReadWord()));
  }
}

void TForm1::Button13Click(TObject*) {
  saveFile_.RefuseIfReadOnly();
  const std::uint16_t budget = TextToStatWord(Edit3->Text());
  saveFile_.Seek(kBudgetOffset);
  saveFile_.WriteWord(budget);
}
