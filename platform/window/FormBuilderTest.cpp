/*
 * Builds small forms from description text and checks the outcome. One test takes a correct form
 * through to a click that reaches its handler; the table holds forms with one fault each and
 * compares the whole message, line number included. BuildForm is called directly, so neither a
 * resource nor ReadForm's creation of windows is involved.
 */
#include "platform/window/FormBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/TButton.h"
#include "platform/window/TEdit.h"
#include "platform/window/TForm.h"

namespace {

// A form class with two fields and one handler.
class TTestForm : public TForm {
 public:
  // The name given here must match the class in the first line of the description, or the build
  // stops there.
  TTestForm() : TForm(L"TTestForm") {}

  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  int clicks = 0;

  void Button1Click(TObject*) { ++clicks; }

  // The bindings refer to this form's own members, so they are good only while the form lives.
  FormBindings Bindings() {
    return {{FieldOf(L"Edit1", Edit1), FieldOf(L"Button1", Button1)},
            {HandlerOf(L"Button1Click", *this, &TTestForm::Button1Click)}};
  }
};

constexpr const char* kEdit = "  object Edit1: TEdit\n    Left = 8\n  end\n";
constexpr const char* kButton = "  object Button1: TButton\n    OnClick = Button1Click\n  end\n";

std::string Form(const std::string& body) { return "object Form1: TTestForm\n" + body + "end\n"; }

TEST(FormBuilderTest, FillsTheFieldsAndBindsTheHandlers) {
  TTestForm form;
  BuildForm(form, ParseFormDescription(Form(std::string(kEdit) + kButton)), form.Bindings());
  ASSERT_NE(form.Edit1, nullptr);
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Name(), L"Form1");
  EXPECT_EQ(form.Edit1->Name(), L"Edit1");
  EXPECT_EQ(form.Button1->Parent(), &form);
  // Goes through the whole chain: the OnClick property, Bind, the wrapper from HandlerOf and then
  // the member function.
  form.Button1->Click();
  EXPECT_EQ(form.clicks, 1);
}

// One faulty description with the exact message it must give; what names the case in the test
// output.
struct BadForm {
  const char* what;
  std::string text;
  std::wstring message;
};

void PrintTo(const BadForm& bad, std::ostream* out) { *out << bad.what; }

class FormBuilderFaultTest : public testing::TestWithParam<BadForm> {};

// A failure of another type is not caught here and fails the test as well.
TEST_P(FormBuilderFaultTest, StopsTheStartUpWithAClearMessage) {
  const BadForm& bad = GetParam();
  TTestForm form;
  try {
    BuildForm(form, ParseFormDescription(bad.text), form.Bindings());
    FAIL() << "accepted: " << bad.what;
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Message(), bad.message) << bad.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadForms, FormBuilderFaultTest,
    testing::Values(
        BadForm{"unknown class", Form(std::string(kEdit) + kButton + "  object X: TGrid\n  end\n"),
                L"Form description, line 8: unknown class TGrid"},
        BadForm{"unknown property", Form("  object Edit1: TEdit\n    Colour = clWindow\n  end\n" + std::string(kButton)),
                L"Form description, line 3: unknown property Colour of TEdit"},
        BadForm{"unknown property of the form", Form("  Transparent = True\n" + std::string(kEdit) + kButton),
                L"Form description, line 2: unknown property Transparent of TTestForm"},
        BadForm{"property only other classes have", Form(std::string(kEdit) + kButton +
                                                           "  object Label1: TLabel\n    TabOrder = 1\n  end\n"),
                L"Form description, line 9: unknown property TabOrder of TLabel"},
        BadForm{"value of the wrong kind", Form("  object Edit1: TEdit\n    Left = '8'\n  end\n" + std::string(kButton)),
                L"Form description, line 3: Left needs an integer"},
        BadForm{"unknown handler",
                Form(std::string(kEdit) + "  object Button1: TButton\n    OnClick = Button2Click\n  end\n"),
                L"Form description, line 6: TTestForm has no handler Button2Click"},
        BadForm{"unused handler", Form(std::string(kEdit) + "  object Button1: TButton\n  end\n"),
                L"Form description: TTestForm.Button1Click is bound to no event"},
        BadForm{"field without a component", Form(kButton),
                L"Form description: TTestForm.Edit1 has no component of that name"},
        BadForm{"field of another class",
                Form("  object Edit1: TButton\n  end\n" + std::string(kButton)),
                L"Form description: TTestForm.Edit1 is a TEdit, the form has a TButton"},
        BadForm{"component without a field", Form(std::string(kEdit) + kButton + "  object Edit2: TEdit\n  end\n"),
                L"Form description: the component Edit2 has no field in TTestForm"},
        BadForm{"two components of one name", Form(std::string(kEdit) + kButton + "  object Edit1: TEdit\n  end\n"),
                L"Form description, line 8: a second component named Edit1"},
        BadForm{"form of another class", "object Form1: TForm2\nend\n",
                L"Form description, line 1: the form is a TForm2, expected TTestForm"},
        BadForm{"page outside a page control", Form(std::string(kEdit) + kButton + "  object Page: TTabSheet\n  end\n"),
                L"Form description, line 8: a TTabSheet cannot stand in a TTestForm"},
        BadForm{"control inside a button",
                Form(std::string(kEdit) + "  object Button1: TButton\n    OnClick = Button1Click\n"
                                          "    object Inner: TEdit\n    end\n  end\n"),
                L"Form description, line 7: a TEdit cannot stand in a TButton"},
        BadForm{"active page that is no page",
                Form(std::string(kEdit) + kButton + "  object tab: TPageControl\n    ActivePage = Page2\n"
                                                    "    object Page1: TTabSheet\n    end\n  end\n"),
                L"Form description, line 9: Page2 is no page of tab"}));

}  // namespace
