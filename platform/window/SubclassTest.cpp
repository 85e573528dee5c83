// Our controls under a subclass that someone else puts on their windows
// after us, as a tooltip with TTF_SUBCLASS, an input method or an
// accessibility tool does: clicks and notifications still reach the handlers.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/window/FormBuilder.h"
#include "platform/window/TButton.h"
#include "platform/window/TComboBox.h"
#include "platform/window/TForm.h"
#include "platform/window/TPageControl.h"

namespace {

// Builds one form with a button, a combo box and two tab sheets, lays a pass-through procedure
// over a chosen set of its windows, and runs the same three tests for each set. The handlers only
// count their calls, so a test sends one message to a control and reads the counter. The fixture
// is made anew for each test, so the counts start at 0.
class TSubclassForm : public TForm {
 public:
  TSubclassForm() : TForm(L"TSubclassForm") {}

  TPageControl* Pages = nullptr;
  TTabSheet* Sheet1 = nullptr;
  TTabSheet* Sheet2 = nullptr;
  TButton* Button1 = nullptr;
  TComboBox* List1 = nullptr;
  int clicks = 0;
  int listChanges = 0;
  int pageChanges = 0;

  void Button1Click(TObject*) { ++clicks; }
  void List1Change(TObject*) { ++listChanges; }
  void PagesChange(TObject*) { ++pageChanges; }

  FormBindings Bindings() {
    // The names must match the object names and the On... values in kForm.
    return {{FieldOf(L"Pages", Pages), FieldOf(L"Sheet1", Sheet1), FieldOf(L"Sheet2", Sheet2),
             FieldOf(L"Button1", Button1), FieldOf(L"List1", List1)},
            {HandlerOf(L"Button1Click", *this, &TSubclassForm::Button1Click),
             HandlerOf(L"List1Change", *this, &TSubclassForm::List1Change),
             HandlerOf(L"PagesChange", *this, &TSubclassForm::PagesChange)}};
  }
};

// Sheet1 starts as the active page, so that going to Sheet2 is a real change.
constexpr char kForm[] = R"(object Form1: TSubclassForm
  Width = 300
  Height = 240
  object Pages: TPageControl
    Width = 280
    Height = 200
    ActivePage = Sheet1
    OnChange = PagesChange
    object Sheet1: TTabSheet
      Caption = 'One'
      object Button1: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = 'Button'
        OnClick = Button1Click
      end
      object List1: TComboBox
        Left = 8
        Top = 48
        Width = 120
        Height = 21
        OnChange = List1Change
      end
    end
    object Sheet2: TTabSheet
      Caption = 'Two'
    end
  end
end
)";

// Passes everything on, as a subclass that only watches does.
LRESULT CALLBACK PassThrough(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // Hands the message to the next procedure in the chain; without this the control's own would
  // never see it.
  return DefSubclassProc(window, message, wParam, lParam);
}

struct Subclassed {
  const char* what;
  std::vector<const wchar_t*> windows;  // by component name
};

// Also gives each test its name suffix, so what must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Subclassed& subclassed, std::ostream* out) { *out << subclassed.what; }

class SubclassTest : public testing::TestWithParam<Subclassed> {
 protected:
  SubclassTest() {
    BuildForm(form_, ParseFormDescription(kForm), form_.Bindings());
    form_.CreateHandle();
    form_.List1->AddItem(L"First");
    form_.List1->AddItem(L"Second");
    for (const wchar_t* name : GetParam().windows) {
      // Only after CreateHandle is there a window to subclass, and coming last puts PassThrough
      // ahead of the control's own procedure.
      EXPECT_TRUE(SetWindowSubclass(WindowOf(name), PassThrough, 1, 0)) << testing::PrintToString(name);
    }
  }

  HWND WindowOf(std::wstring_view name) const {
    if (name == form_.Name()) return form_.Handle();
    return dynamic_cast<const TControl&>(*form_.FindComponent(name)).Handle();
  }

  // Reads the sheet's own style bit, as IsWindowVisible would also depend on its parents.
  bool IsShown(const TControl& control) const { return (GetWindowLongW(control.Handle(), GWL_STYLE) & WS_VISIBLE) != 0; }

  TSubclassForm form_;
};

TEST_P(SubclassTest, ButtonClickReachesItsHandler) {
  // The button reports the click to its parent window, so the subclass on Sheet1 matters here too.
  SendMessageW(form_.Button1->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form_.clicks, 1);
}

// The arrow key in the field takes the next entry, as a player's does.
TEST_P(SubclassTest, ListSelectionReachesItsHandler) {
  // Nothing is selected yet, so Down goes from -1 to entry 0. The count of exactly 1 also shows
  // that filling the field with the entry's text raises no second change.
  SendMessageW(form_.List1->Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(form_.List1->ItemIndex(), 0);
  EXPECT_EQ(form_.listChanges, 1);
}

// TCM_SETCURFOCUS selects a tab as a click on it does, with TCN_SELCHANGE.
TEST_P(SubclassTest, PageChangeReachesItsHandlerAndShowsThePage) {
  // Tabs count from 0, so 1 is Sheet2.
  SendMessageW(form_.Pages->Handle(), TCM_SETCURFOCUS, 1, 0);
  EXPECT_EQ(form_.pageChanges, 1);
  EXPECT_EQ(form_.Pages->ActivePage(), form_.Sheet2);
  EXPECT_TRUE(IsShown(*form_.Sheet2));
  EXPECT_FALSE(IsShown(*form_.Sheet1));
}

// None is the baseline without a subclass; seven sets by three tests make 21 runs.
INSTANTIATE_TEST_SUITE_P(
    Subclasses, SubclassTest,
    testing::Values(Subclassed{"None", {}}, Subclassed{"Button", {L"Button1"}}, Subclassed{"List", {L"List1"}},
                    Subclassed{"PageControl", {L"Pages"}}, Subclassed{"Page", {L"Sheet1"}},
                    Subclassed{"Form", {L"Form1"}},
                    Subclassed{"EveryWindow", {L"Form1", L"Pages", L"Sheet1", L"Button1", L"List1"}}),
    testing::PrintToStringParamName());

}  // namespace
