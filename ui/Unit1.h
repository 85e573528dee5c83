#pragma once

#include <cstdint>

#include "platform/FormBuilder.h"
#include "platform/TButton.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMemo.h"
#include "platform/TOpenDialog.h"
#include "platform/TPageControl.h"
#include "save/SaveFile.h"
#include "save/SaveLayout.h"

// The editor's one window. Every component comes from the form description
// (resource TFORM1) into the field of its name; the save file is chosen with
// choose.
class TForm1 : public TForm {
 public:
  TForm1(FormOwner owner, ChooseFile choose);

  TPageControl* tab = nullptr;
  TTabSheet* toruga = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label12 = nullptr;
  TLabel* Label13 = nullptr;
  TLabel* Label14 = nullptr;
  TLabel* Label15 = nullptr;
  TLabel* Label16 = nullptr;
  TLabel* Label17 = nullptr;
  TLabel* Label18 = nullptr;
  TEdit* LV1 = nullptr;
  TEdit* ATIME1 = nullptr;
  TEdit* HP1 = nullptr;
  TEdit* MAXHP1 = nullptr;
  TEdit* AT1 = nullptr;
  TEdit* DF1 = nullptr;
  TEdit* SOLDIER1 = nullptr;
  TEdit* MAXSOLDIER1 = nullptr;
  TEdit* LV2 = nullptr;
  TEdit* ATIME2 = nullptr;
  TEdit* HP2 = nullptr;
  TEdit* MAXHP2 = nullptr;
  TEdit* AT2 = nullptr;
  TEdit* DF2 = nullptr;
  TEdit* SOLDIER2 = nullptr;
  TEdit* MAXSOLDIER2 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TButton* b11 = nullptr;
  TButton* b12 = nullptr;
  TButton* b13 = nullptr;
  TButton* b14 = nullptr;
  TButton* b15 = nullptr;
  TButton* b16 = nullptr;
  TButton* b17 = nullptr;
  TButton* b18 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button5 = nullptr;
  TButton* Button6 = nullptr;
  TButton* Button7 = nullptr;
  TButton* Button8 = nullptr;
  TButton* Button9 = nullptr;
  TButton* Button10 = nullptr;
  TButton* Button11 = nullptr;
  TButton* Button12 = nullptr;
  TButton* Button13 = nullptr;
  TComboBox* LIST = nullptr;
  TMemo* Memo1 = nullptr;
  TMemo* Memo2 = nullptr;
  TMemo* Memo3 = nullptr;
  TMemo* Memo4 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  // Start-up (Unit1.cpp).
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  // The character page (CharacterPage.cpp).
  void LISTChange(TObject* sender);
  void b11Click(TObject* sender);
  void b12Click(TObject* sender);
  void b13Click(TObject* sender);
  void b14Click(TObject* sender);
  void b15Click(TObject* sender);
  void b16Click(TObject* sender);
  void b17Click(TObject* sender);
  void b18Click(TObject* sender);
  void Button2Click(TObject* sender);
  void Button3Click(TObject* sender);
  // The all-characters page (AllCharactersPage.cpp).
  void Button1Click(TObject* sender);
  void Button4Click(TObject* sender);
  void Button5Click(TObject* sender);
  void Button6Click(TObject* sender);
  void Button7Click(TObject* sender);
  void Button8Click(TObject* sender);
  void Button9Click(TObject* sender);
  void Button10Click(TObject* sender);
  void Button11Click(TObject* sender);
  void Button12Click(TObject* sender);
  // The other page and page switching (OtherPage.cpp).
  void tabChange(TObject* sender);
  void Button13Click(TObject* sender);

 private:
  FormBindings Bindings();

  // The character page.
  TEdit* CharacterEdit(StatKey key) const;
  std::int32_t CurrentCharacterPosition(StatKey key) const;
  bool TakeListedCharacter();
  void LoadCurrentCharacter();
  void WriteCurrentCharacterWord(StatKey key, std::uint16_t word);
  void WriteCharacterField(StatKey key);
  // The all-characters page.
  // The characters from first on.
  void WriteWordToAllCharacters(StatKey key, std::uint16_t word, int first = 0);
  void WriteAllCharactersField(StatKey key, const TEdit* edit);

  SaveFile saveFile_;
  bool choiceCancelled_ = false;
  std::int32_t currentCharacter_ = 0;  // byte distance: character index x 2
};

extern TForm1* Form1;
