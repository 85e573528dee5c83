// The other page (the budget) and what every page switch does.
#include "save/Conversions.h"
#include "save/SaveLayout.h"
#include "ui/Unit1.h"

// Every switch leaves the character page without a chosen entry and with
// empty fields; the current character is kept.
void TForm1::tabChange(TObject*) {
  LIST->SetItemIndex(-1);
  for (StatKey key : kStatOrder) CharacterEdit(key)->SetText(L"");
  if (tab->ActivePage() == TabSheet2) {
    saveFile_.Seek(kBudgetOffset);
    Edit3->SetText(StatWordToText(saveFile_.ReadWord()));
  }
}

void TForm1::Button13Click(TObject*) {
  const std::uint16_t budget = TextToStatWord(Edit3->Text());
  saveFile_.Seek(kBudgetOffset);
  saveFile_.WriteWord(budget);
}
