// The bare window's table, generated from the form file by its own small
// reader, against the form as the editor's reader parses it: the same
// windows in the same order, each with the editor's place, size, text, font
// height and colour.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BareForm.h"
#include "platform/form/FormDescription.h"
#include "platform/form/PropertyValues.h"

namespace {

// The caller chooses what a missing property means: the tests pass -1 for places and sizes and 0
// for DropDownCount.
int IntegerOr(const FormObject& object, std::wstring_view name, int otherwise) {
  const FormProperty* property = FindProperty(object, name);
  return property != nullptr ? IntegerValue(*property) : otherwise;
}

std::wstring TextOf(const FormObject& object) {
  if (const FormProperty* lines = FindProperty(object, L"Lines")) {
    std::wstring text;
    // The lines "a" and "b" become a, CR LF, b, with no line break after the last.
    for (const std::wstring& line : StringListValue(*lines)) text += (text.empty() ? L"" : L"\r\n") + line;
    return text;
  }
  // Caption wins when an object has both properties.
  for (const wchar_t* name : {L"Caption", L"Text"}) {
    if (const FormProperty* property = FindProperty(object, name)) return StringValue(*property);
  }
  return L"";
}

// One window the table is expected to hold. The parent is an index into the same vector, or -1 for
// a window directly on the form. The object pointer leads into the parsed form, which must
// therefore stay alive and unchanged.
struct Window {
  const FormObject* object;
  int parent;
  int fontHeight;
  bool visible;
};

// In the order of the file, without the file dialog, which has no window.
void CollectWindows(const FormObject& object, int parent, int fontHeight, const std::wstring& activePage,
                    std::vector<Window>& windows) {
  // Leaving before the push gives the dialog no index, which would otherwise shift the index of
  // each window after it.
  if (object.className == L"TOpenDialog") return;
  // An object without a font height of its own takes its parent's, and passes the result on to its
  // children.
  const int height = IntegerOr(object, L"Font.Height", fontHeight);
  // Only a tab sheet can count as hidden: it is visible when its name is the one its parent gives
  // as ActivePage.
  const bool visible = object.className != L"TTabSheet" || object.name == activePage;
  windows.push_back({&object, parent, height, visible});
  const FormProperty* active = FindProperty(object, L"ActivePage");
  // The index must be taken before the children are appended. With a page control at 0 and its
  // first page at 1, that page gets parent 0 and the controls on it get parent 1.
  const int index = static_cast<int>(windows.size()) - 1;
  for (const FormObject& child : object.children) {
    CollectWindows(child, index, height, active != nullptr ? IdentifierValue(*active) : L"", windows);
  }
}

// Parses the form file anew for each test and flattens the tree below the form into windows_. The
// form itself is not in that list, so its values are compared in a test of their own.
class BareFormTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(TORUGA_FORM_FILE, std::ios::binary);
    // A fatal failure here ends the setup, and the test body is then not run on an empty form.
    ASSERT_TRUE(file) << "cannot read " << TORUGA_FORM_FILE;
    form_ = ParseFormDescription(std::string(std::istreambuf_iterator<char>(file), {}));
    for (const FormObject& child : form_.children) {
      CollectWindows(child, -1, IntegerValue(*FindProperty(form_, L"Font.Height")), L"", windows_);
    }
  }

  FormObject form_;
  std::vector<Window> windows_;
};

TEST_F(BareFormTest, TheFormItself) {
  EXPECT_EQ(kBareFormCaption, StringValue(*FindProperty(form_, L"Caption")));
  EXPECT_EQ(kBareFormWidth, IntegerValue(*FindProperty(form_, L"Width")));
  EXPECT_EQ(kBareFormHeight, IntegerValue(*FindProperty(form_, L"Height")));
  EXPECT_EQ(kBareFontName, StringValue(*FindProperty(form_, L"Font.Name")));
  EXPECT_EQ(kBareFormFontHeight, IntegerValue(*FindProperty(form_, L"Font.Height")));
}

TEST_F(BareFormTest, EveryWindowAsTheFormDescribesIt) {
  // The check is fatal because the loop uses one index for both sequences.
  ASSERT_EQ(std::size(kBareComponents), windows_.size());
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    const FormObject& object = *windows_[i].object;
    const BareComponent& bare = kBareComponents[i];
    SCOPED_TRACE(testing::Message() << "window " << i);
    EXPECT_EQ(bare.name, object.name);
    EXPECT_EQ(bare.parent, windows_[i].parent);
    // This compares two truth values, so a page on one side only fails, whichever side it is.
    EXPECT_EQ(bare.kind == BareKind::Page, object.className == L"TTabSheet");
    if (bare.kind != BareKind::Page) {
      EXPECT_EQ(bare.left, IntegerOr(object, L"Left", -1));
      EXPECT_EQ(bare.top, IntegerOr(object, L"Top", -1));
      EXPECT_EQ(bare.width, IntegerOr(object, L"Width", -1));
      EXPECT_EQ(bare.height, IntegerOr(object, L"Height", -1));
    }
    EXPECT_EQ(bare.text, TextOf(object));
    EXPECT_EQ(bare.fontHeight, windows_[i].fontHeight);
    const FormProperty* color = FindProperty(object, L"Color");
    // A form object without a Color property expects the flag to be false.
    EXPECT_EQ(bare.buttonFace, color != nullptr && IdentifierValue(*color) == L"clBtnFace");
    EXPECT_EQ(bare.dropDownCount, IntegerOr(object, L"DropDownCount", 0));
    EXPECT_EQ(bare.visible, windows_[i].visible);
  }
}

// Table and windows share their index, so the kind at i can be looked up here and its class name
// compared with the form object at i.
TEST_F(BareFormTest, EachKindIsTheEditorsClass) {
  const std::pair<BareKind, const wchar_t*> kinds[] = {
      {BareKind::PageControl, L"TPageControl"}, {BareKind::Page, L"TTabSheet"}, {BareKind::Label, L"TLabel"},
      {BareKind::Edit, L"TEdit"},     {BareKind::Button, L"TButton"},     {BareKind::ComboBox, L"TComboBox"},
      {BareKind::Memo, L"TMemo"},
  };
  ASSERT_EQ(std::size(kBareComponents), windows_.size());
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    for (const auto& [kind, className] : kinds) {
      if (kBareComponents[i].kind == kind) {
        EXPECT_EQ(className, windows_[i].object->className) << "window " << i;
      }
    }
  }
}

}  // namespace
