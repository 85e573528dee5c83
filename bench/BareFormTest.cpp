// The bare window's table against the editor's own window, which the editor
// builds from the same form with its own components: the same windows in the
// same order, each with the editor's parent, class, place, size, text,
// visibility and list length. What the editor's windows do not tell from
// outside (the font, the colour) is taken from the form as the editor's
// program holds it. Nothing here reads the form the way the table's
// generator does, so a fault of its reading shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BareForm.h"
#include "ChildProgram.h"
#include "EditorSession.h"
#include "automation/EditorDriver.h"
#include "automation/FormComponents.h"
#include "automation/WindowSearch.h"
#include "platform/core/WideText.h"
#include "platform/form/PropertyValues.h"
#include "testing/FileChecks.h"
#include "testing/system/TemporaryFolder.h"
#include "tools/sample-save/SampleSave.h"

namespace {

// The object of that name in the form and the font height that holds for it:
// its own, or the nearest one above it.
struct FoundObject {
  const FormObject* object;
  int fontHeight;
};

std::optional<FoundObject> FindInForm(const FormObject& object, std::wstring_view name, int fontHeight) {
  if (const FormProperty* height = FindProperty(object, L"Font.Height")) fontHeight = IntegerValue(*height);
  if (object.name == name) return FoundObject{&object, fontHeight};
  for (const FormObject& child : object.children) {
    if (auto found = FindInForm(child, name, fontHeight)) return found;
  }
  return std::nullopt;
}

RECT InParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The editor over a copy of the sample save, which it must leave as it is.
class BareFormTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteWholeFile(save_, MakeSampleSave());
    editor_.emplace("the editor", program_, save_, StringValue(*FindProperty(form_, L"Caption")));
    session_.emplace(editor_->MainWindow(), components_);
  }

  void TearDown() override {
    session_.reset();
    editor_.reset();
    EXPECT_TRUE(FileHolds(save_, MakeSampleSave()));
  }

  const std::wstring program_ = BuiltProgramPath(L"bench\\TorugaEditBench.exe");
  const FormComponents components_ = ReadFormComponents(program_);
  const FormObject& form_ = components_.form;
  TemporaryFolder folder_;
  const std::wstring save_ = folder_.PathOf(L"editor.QRM");
  std::optional<ChildProgram> editor_;
  std::optional<EditorSession> session_;
};

TEST_F(BareFormTest, TheFormItself) {
  EXPECT_EQ(kBareFormCaption, session_->Text(form_.name));
  RECT frame;
  ASSERT_TRUE(GetWindowRect(session_->MainWindow(), &frame));
  EXPECT_EQ(kBareFormWidth, frame.right - frame.left);
  EXPECT_EQ(kBareFormHeight, frame.bottom - frame.top);
  EXPECT_EQ(kBareFontName, StringValue(*FindProperty(form_, L"Font.Name")));
  EXPECT_EQ(kBareFormFontHeight, IntegerValue(*FindProperty(form_, L"Font.Height")));
}

TEST_F(BareFormTest, EveryWindowAsTheEditorShowsIt) {
  // The editor's components that have a window, by their control IDs, which
  // follow the form depth first.
  std::vector<std::pair<int, std::wstring>> byId;
  for (const auto& [name, id] : components_.ids) {
    if (FindComponent(session_->MainWindow(), components_, name) != nullptr) byId.emplace_back(id, name);
  }
  std::sort(byId.begin(), byId.end());
  std::vector<std::wstring> editorNames;
  for (const auto& [id, name] : byId) editorNames.push_back(name);
  std::vector<std::wstring> bareNames;
  for (const BareComponent& bare : kBareComponents) bareNames.emplace_back(bare.name);
  ASSERT_EQ(bareNames, editorNames);

  for (const BareComponent& bare : kBareComponents) {
    SCOPED_TRACE(ToUtf8(bare.name));
    const std::optional<FoundObject> found =
        FindInForm(form_, bare.name, IntegerValue(*FindProperty(form_, L"Font.Height")));
    ASSERT_TRUE(found);
    const HWND window = session_->Component(bare.name);
    const HWND parent =
        bare.parent < 0 ? session_->MainWindow() : session_->Component(kBareComponents[bare.parent].name);
    EXPECT_EQ(GetParent(window), parent);
    if (bare.kind != BareKind::Page) {
      const RECT rect = InParent(window);
      EXPECT_EQ(bare.left, rect.left);
      EXPECT_EQ(bare.top, rect.top);
      // The editor gives a label the room of its caption, and the list's field
      // the height its font needs (under Wine a pixel more): their figures are
      // the form's.
      const auto formFigure = [&](const wchar_t* name) { return IntegerValue(*FindProperty(*found->object, name)); };
      const bool sizedByText = bare.kind == BareKind::Label;
      EXPECT_EQ(bare.width, sizedByText ? formFigure(L"Width") : rect.right - rect.left);
      EXPECT_EQ(bare.height, sizedByText || bare.kind == BareKind::ComboBox ? formFigure(L"Height")
                                                                            : rect.bottom - rect.top);
    }
    EXPECT_EQ(bare.text, session_->Text(bare.name));
    EXPECT_EQ(bare.visible, (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0);
    if (bare.kind == BareKind::ComboBox) {
      EXPECT_EQ(bare.dropDownCount, session_->Send(window, CB_GETMINVISIBLE));
    }
    EXPECT_EQ(bare.fontHeight, found->fontHeight);
    const FormProperty* color = FindProperty(*found->object, L"Color");
    EXPECT_EQ(bare.buttonFace, color != nullptr && IdentifierValue(*color) == L"clBtnFace");
  }
}

TEST_F(BareFormTest, EachKindIsTheEditorsClass) {
  const std::pair<BareKind, const wchar_t*> kinds[] = {
      {BareKind::PageControl, L"TPageControl"}, {BareKind::Page, L"TTabSheet"}, {BareKind::Label, L"TLabel"},
      {BareKind::Edit, L"TEdit"},     {BareKind::Button, L"TButton"},     {BareKind::ComboBox, L"TComboBox"},
      {BareKind::Memo, L"TMemo"},
  };
  for (const BareComponent& bare : kBareComponents) {
    const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                   [&](const auto& entry) { return entry.first == bare.kind; });
    ASSERT_NE(kind, std::end(kinds));
    EXPECT_EQ(kind->second, ClassOf(session_->Component(bare.name))) << ToUtf8(bare.name);
  }
}

}  // namespace
