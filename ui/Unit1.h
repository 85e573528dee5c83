#pragma once

#include <array>
#include <cstdint>

#include "platform/window/FormBuilder.h"
#include "platform/window/TButton.h"
#include "platform/window/TComboBox.h"
#include "platform/window/TEdit.h"
#include "platform/window/TForm.h"
#include "platform/window/TLabel.h"
#include "platform/window/TMemo.h"
#include "platform/window/TOpenDialog.h"
#include "platform/window/TPageControl.h"
#include "save/SaveFile.h"
#include "save/SaveLayout.h"
#include "ui/StatComponents.h"

// Every component of the window, by its class and its name in the form
// description, and every handler the description binds, each named once:
// the lists make the fields and the handlers' declarations below and the
// binding table in Unit1.cpp.
#define TORUGA_FORM1_COMPONENTS(X) \
  X(TPageControl, tab)        \
  X(TTabSheet, toruga)        \
  X(TTabSheet, TabSheet1)     \
  X(TTabSheet, TabSheet2)     \
  X(TLabel, Label1)           \
  X(TLabel, Label2)           \
  X(TLabel, Label3)           \
  X(TLabel, Label4)           \
  X(TLabel, Label5)           \
  X(TLabel, Label6)           \
  X(TLabel, Label7)           \
  X(TLabel, Label8)           \
  X(TLabel, Label9)           \
  X(TLabel, Label10)          \
  X(TLabel, Label11)          \
  X(TLabel, Label12)          \
  X(TLabel, Label13)          \
  X(TLabel, Label14)          \
  X(TLabel, Label15)          \
  X(TLabel, Label16)          \
  X(TLabel, Label17)          \
  X(TLabel, Label18)          \
  X(TEdit, LV1)               \
  X(TEdit, ATIME1)            \
  X(TEdit, HP1)               \
  X(TEdit, MAXHP1)            \
  X(TEdit, AT1)               \
  X(TEdit, DF1)               \
  X(TEdit, SOLDIER1)          \
  X(TEdit, MAXSOLDIER1)       \
  X(TEdit, LV2)               \
  X(TEdit, ATIME2)            \
  X(TEdit, HP2)               \
  X(TEdit, MAXHP2)            \
  X(TEdit, AT2)               \
  X(TEdit, DF2)               \
  X(TEdit, SOLDIER2)          \
  X(TEdit, MAXSOLDIER2)       \
  X(TEdit, Edit1)             \
  X(TEdit, Edit2)             \
  X(TEdit, Edit3)             \
  X(TButton, b11)             \
  X(TButton, b12)             \
  X(TButton, b13)             \
  X(TButton, b14)             \
  X(TButton, b15)             \
  X(TButton, b16)             \
  X(TButton, b17)             \
  X(TButton, b18)             \
  X(TButton, Button1)         \
  X(TButton, Button2)         \
  X(TButton, Button3)         \
  X(TButton, Button4)         \
  X(TButton, Button5)         \
  X(TButton, Button6)         \
  X(TButton, Button7)         \
  X(TButton, Button8)         \
  X(TButton, Button9)         \
  X(TButton, Button10)        \
  X(TButton, Button11)        \
  X(TButton, Button12)        \
  X(TButton, Button13)        \
  X(TComboBox, LIST)          \
  X(TMemo, Memo1)             \
  X(TMemo, Memo2)             \
  X(TMemo, Memo3)             \
  X(TMemo, Memo4)             \
  X(TOpenDialog, OpenDialog1)

#define TORUGA_FORM1_HANDLERS(X) \
  /* start-up (Unit1.cpp) */                              \
  X(FormCreate)                                           \
  X(FormShow)                                             \
  /* the character page (CharacterPage.cpp) */            \
  X(LISTChange)                                           \
  X(b11Click)                                             \
  X(b12Click)                                             \
  X(b13Click)                                             \
  X(b14Click)                                             \
  X(b15Click)                                             \
  X(b16Click)                                             \
  X(b17Click)                                             \
  X(b18Click)                                             \
  X(Button2Click)                                         \
  X(Button3Click)                                         \
  /* the all-characters page (AllCharactersPage.cpp) */   \
  X(Button1Click)                                         \
  X(Button4Click)                                         \
  X(Button5Click)                                         \
  X(Button6Click)                                         \
  X(Button7Click)                                         \
  X(Button8Click)                                         \
  X(Button9Click)                                         \
  X(Button10Click)                                        \
  X(Button11Click)                                        \
  X(Button12Click)                                        \
  /* the other page and page switching (OtherPage.cpp) */ \
  X(tabChange)                                            \
  X(Button13Click)

// The editor's one window. Every component comes from the form description
// (resource TFORM1) into the field of its name; the save file is chosen with
// choose.
class TForm1 : public TForm {
 public:
  TForm1(FormOwner owner, ChooseFile choose);

#define TORUGA_COMPONENT_FIELD(Class, name) Class* name = nullptr;
  TORUGA_FORM1_COMPONENTS(TORUGA_COMPONENT_FIELD)
#undef TORUGA_COMPONENT_FIELD

#define TORUGA_HANDLER_DECLARATION(name) void name(TObject* sender);
  TORUGA_FORM1_HANDLERS(TORUGA_HANDLER_DECLARATION)
#undef TORUGA_HANDLER_DECLARATION

 private:
  FormBindings Bindings();

  // The character page.
  TEdit* CharacterEdit(StatKey key) const;
  std::int32_t CurrentCharacterPosition(StatKey key) const;
  bool TakeListedCharacter();
  void ClearCharacterEdits();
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

// The window's fields of each stat's character edit and all-characters
// button, made from the list of kStatComponents and indexed like it.
struct StatFields {
  TEdit* TForm1::*characterEdit;
  TButton* TForm1::*allCharactersButton;
};

#define TORUGA_STAT_FIELDS(key, characterLabel, characterEdit, fieldButton, allCharactersLabel, allCharactersEdit, \
                           allCharactersButton)                                                                   \
  {&TForm1::characterEdit, &TForm1::allCharactersButton},
inline constexpr std::array<StatFields, kStatComponents.size()> kStatFields{
    {TORUGA_STAT_COMPONENTS(TORUGA_STAT_FIELDS)}};
#undef TORUGA_STAT_FIELDS

extern TForm1* Form1;
