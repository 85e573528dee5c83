#include "ui/Unit1.h"

#include <string_view>
#include <utility>

#include "save/GameFolder.h"
#include "save/SaveFileOpening.h"
#include "save/SaveLayout.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(FormOwner owner, ChooseFile choose) : TForm(L"TForm1", owner) {
  ReadForm(*this, L"TFORM1", Bindings());
  OpenDialog1->SetChooser(OwnerWindow(), std::move(choose));
  // The one roster table is the save layout's; the form description holds no copy.
  for (std::wstring_view name : Roster()) LIST->AddItem(name);
}

// Each name as a string_view literal, whose length the compiler counts: made
// from a bare literal, a string_view counts it when the program runs, a call
// for each of the many bindings.
FormBindings TForm1::Bindings() {
  using namespace std::string_view_literals;
#define TORUGA_FIELD(Class, name) FieldOf(L## #name ## sv, name),
#define TORUGA_HANDLER(name) HandlerOf(L## #name ## sv, *this, &TForm1::name),
  return {{TORUGA_FORM1_COMPONENTS(TORUGA_FIELD)}, {TORUGA_FORM1_HANDLERS(TORUGA_HANDLER)}};
#undef TORUGA_FIELD
#undef TORUGA_HANDLER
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
