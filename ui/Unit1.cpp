#include "ui/Unit1.h"

#include <utility>

#include "save/GameFolder.h"
#include "save/SaveFileOpening.h"
#include "save/SaveLayout.h"

TForm1* Form1 = nullptr;

#define TORUGA_FIELD(name) FieldOf(L## #name, name)
#define TORUGA_HANDLER(name) HandlerOf(L## #name, *this, &TForm1::name)

TForm1::TForm1(FormOwner owner, ChooseFile choose) : TForm(L"TForm1", owner) {
  ReadForm(*this, L"TFORM1", Bindings());
  OpenDialog1->SetChooser(OwnerWindow(), std::move(choose));
  // The one roster table is the save layout's; the form description holds no copy.
  for (std::wstring_view name : Roster()) LIST->AddItem(name);
}

FormBindings TForm1::Bindings() {
  return {
      {
          TORUGA_FIELD(tab),         TORUGA_FIELD(toruga),      TORUGA_FIELD(TabSheet1),
          TORUGA_FIELD(TabSheet2),   TORUGA_FIELD(Label1),      TORUGA_FIELD(Label2),
          TORUGA_FIELD(Label3),      TORUGA_FIELD(Label4),      TORUGA_FIELD(Label5),
          TORUGA_FIELD(Label6),      TORUGA_FIELD(Label7),      TORUGA_FIELD(Label8),
          TORUGA_FIELD(Label9),      TORUGA_FIELD(Label10),     TORUGA_FIELD(Label11),
          TORUGA_FIELD(Label12),     TORUGA_FIELD(Label13),     TORUGA_FIELD(Label14),
          TORUGA_FIELD(Label15),     TORUGA_FIELD(Label16),     TORUGA_FIELD(Label17),
          TORUGA_FIELD(Label18),     TORUGA_FIELD(LV1),         TORUGA_FIELD(ATIME1),
          TORUGA_FIELD(HP1),         TORUGA_FIELD(MAXHP1),      TORUGA_FIELD(AT1),
          TORUGA_FIELD(DF1),         TORUGA_FIELD(SOLDIER1),    TORUGA_FIELD(MAXSOLDIER1),
          TORUGA_FIELD(LV2),         TORUGA_FIELD(ATIME2),      TORUGA_FIELD(HP2),
          TORUGA_FIELD(MAXHP2),      TORUGA_FIELD(AT2),         TORUGA_FIELD(DF2),
          TORUGA_FIELD(SOLDIER2),    TORUGA_FIELD(MAXSOLDIER2), TORUGA_FIELD(Edit1),
          TORUGA_FIELD(Edit2),       TORUGA_FIELD(Edit3),       TORUGA_FIELD(b11),
          TORUGA_FIELD(b12),         TORUGA_FIELD(b13),         TORUGA_FIELD(b14),
          TORUGA_FIELD(b15),         TORUGA_FIELD(b16),         TORUGA_FIELD(b17),
          TORUGA_FIELD(b18),         TORUGA_FIELD(Button1),     TORUGA_FIELD(Button2),
          TORUGA_FIELD(Button3),     TORUGA_FIELD(Button4),     TORUGA_FIELD(Button5),
          TORUGA_FIELD(Button6),     TORUGA_FIELD(Button7),     TORUGA_FIELD(Button8),
          TORUGA_FIELD(Button9),     TORUGA_FIELD(Button10),    TORUGA_FIELD(Button11),
          TORUGA_FIELD(Button12),    TORUGA_FIELD(Button13),    TORUGA_FIELD(LIST),
          TORUGA_FIELD(Memo1),       TORUGA_FIELD(Memo2),       TORUGA_FIELD(Memo3),
          TORUGA_FIELD(Memo4),       TORUGA_FIELD(OpenDialog1),
      },
      {
          TORUGA_HANDLER(FormCreate),    TORUGA_HANDLER(FormShow),     TORUGA_HANDLER(LISTChange),
          TORUGA_HANDLER(b11Click),      TORUGA_HANDLER(b12Click),     TORUGA_HANDLER(b13Click),
          TORUGA_HANDLER(b14Click),      TORUGA_HANDLER(b15Click),     TORUGA_HANDLER(b16Click),
          TORUGA_HANDLER(b17Click),      TORUGA_HANDLER(b18Click),     TORUGA_HANDLER(Button2Click),
          TORUGA_HANDLER(Button3Click),  TORUGA_HANDLER(Button1Click), TORUGA_HANDLER(Button4Click),
          TORUGA_HANDLER(Button5Click),  TORUGA_HANDLER(Button6Click), TORUGA_HANDLER(Button7Click),
          TORUGA_HANDLER(Button8Click),  TORUGA_HANDLER(Button9Click), TORUGA_HANDLER(Button10Click),
          TORUGA_HANDLER(Button11Click), TORUGA_HANDLER(Button12Click), TORUGA_HANDLER(tabChange),
          TORUGA_HANDLER(Button13Click),
      },
  };
}

// The save-file choice: the dialog starts in the game's folder. A registry
// value that is not text ends it before the dialog.
void TForm1::FormCreate(TObject*) {
  OpenDialog1->SetInitialDir(ReadGameFolder());
  currentCharacter_ = 0;
  choiceCancelled_ = false;
  choiceCancelled_ = !OpenDialog1->Execute();
}

// The save-file opening, or the end of the program when no file was chosen.
// A player who ticked the dialog's read-only box gets a save that every
// write refuses and that locks nobody out.
void TForm1::FormShow(TObject*) {
  if (choiceCancelled_) {
    Close();
  } else {
    OpenSaveFile(saveFile_, OpenDialog1->FileName(),
                 OpenDialog1->ReadOnlyTicked() ? FileAccess::ReadOnly : FileAccess::ReadWrite);
  }
}
