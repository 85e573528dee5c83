// The form description of the editor window against the design's figures:
// every component's kind, parent, place, size, text, tab order and handler.
#include <gtest/gtest.h>

#include <fstream>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/form/FormDescription.h"
#include "save/SaveLayout.h"
#include "ui/StatComponents.h"

namespace {

// The one sentence is broken into four entries, one of them holding nothing but the full stop. The
// notes are compared with this list as a whole, so the breaks and the order count as much as the
// characters. The first entry is also the text given for Memo1, Memo3 and Memo4 in the layout
// table.
const std::vector<std::wstring> kWarningLines{L"各数値は、「６５５３５」までにして下さい", L"。",
                                              L"それ以上の数値を入れるとバグる可能", L"性があります。"};

// The design's figures of every component, by the component that holds it:
// kind (the class in the form description), place and size, the caption,
// text or first note line, and the tab order. The event a component binds
// follows from its kind and the handler from its name (Button2 and OnClick:
// Button2Click).
struct Figures {
  // Also the key under which the parsed component is looked up, and the first half of its
  // handler's name.
  const wchar_t* name;
  const wchar_t* className;
  // A negative left is a marker, not a position: top, width and height are then unread, and the
  // description must hold neither Left nor Width for the component. Zero is an ordinary place, as
  // for Label1.
  int left, top, width, height;
  // May be nullptr only for kinds whose text the placement test does not read, here the page
  // control and the dialog. Any other kind needs a string, because the pointer is turned into a
  // string view or compared by content.
  const wchar_t* text;  // caption, text, or the first memo line
  int tabOrder;         // -1: none
};

// One parent and the components directly inside it. The nesting goes no further in the table: a
// page is listed under tab, and has a Holder of its own for what stands on it.
struct Holder {
  const wchar_t* name;
  std::vector<Figures> components;
};

// Stands for "none" both as a left and as a tab order, and is also what the figure helper further
// down returns for a property that is missing.
constexpr int kNone = -1;
// Only its sign is tested, so it takes the same path as kNone. The separate value tells the reader
// why the bounds are absent.
constexpr int kPageBounds = -2;  // a page takes its bounds from the page control

// clang-format off
const Holder kLayout[] = {
    {L"Form1", {
        {L"tab", L"TPageControl", 0, 8, 353, 409, nullptr, 0},
        {L"OpenDialog1", L"TOpenDialog", kNone, 0, 0, 0, nullptr, kNone},
    }},
    {L"tab", {
        {L"toruga", L"TTabSheet", kPageBounds, 0, 0, 0, L"キャラクター別", kNone},
        {L"TabSheet1", L"TTabSheet", kPageBounds, 0, 0, 0, L"全キャラクター", kNone},
        {L"TabSheet2", L"TTabSheet", kPageBounds, 0, 0, 0, L"その他", kNone},
    }},
    {L"toruga", {
        {L"Label18", L"TLabel", 0, 5, 63, 12, L"キャラクター", kNone},
        {L"LIST", L"TComboBox", 64, 0, 145, 20, L"", 16},
        {L"Label1", L"TLabel", 0, 24, 34, 12, L"LEVEL", kNone},
        {L"LV1", L"TEdit", 0, 40, 121, 20, L"", 0},
        {L"b11", L"TButton", 128, 40, 33, 17, L"書換", 8},
        {L"Label6", L"TLabel", 168, 24, 48, 12, L"攻撃回数", kNone},
        {L"ATIME1", L"TEdit", 168, 40, 121, 20, L"", 5},
        {L"b12", L"TButton", 296, 40, 33, 17, L"書換", 9},
        {L"Label2", L"TLabel", 0, 64, 15, 12, L"HP", kNone},
        {L"HP1", L"TEdit", 0, 80, 121, 20, L"", 1},
        {L"b13", L"TButton", 128, 80, 33, 17, L"書換", 10},
        {L"Label3", L"TLabel", 168, 64, 43, 12, L"最大 HP", kNone},
        {L"MAXHP1", L"TEdit", 168, 80, 121, 20, L"", 2},
        {L"b14", L"TButton", 296, 80, 33, 17, L"書換", 11},
        {L"Label4", L"TLabel", 0, 102, 36, 12, L"攻撃力", kNone},
        {L"AT1", L"TEdit", 0, 120, 121, 20, L"", 3},
        {L"b15", L"TButton", 128, 120, 33, 17, L"書換", 12},
        {L"Label5", L"TLabel", 168, 104, 36, 12, L"防御力", kNone},
        {L"DF1", L"TEdit", 168, 120, 121, 20, L"", 4},
        {L"b16", L"TButton", 296, 120, 33, 17, L"書換", 13},
        {L"Label7", L"TLabel", 0, 144, 24, 12, L"兵力", kNone},
        {L"SOLDIER1", L"TEdit", 0, 160, 121, 20, L"", 6},
        {L"b17", L"TButton", 128, 160, 33, 17, L"書換", 14},
        {L"Label8", L"TLabel", 168, 144, 48, 12, L"兵力最大", kNone},
        {L"MAXSOLDIER1", L"TEdit", 168, 160, 121, 20, L"", 7},
        {L"b18", L"TButton", 296, 160, 33, 17, L"書換", 15},
        {L"Button2", L"TButton", 40, 184, 233, 33, L"全部書換", 18},
        {L"Edit1", L"TEdit", 37, 232, 121, 20, L"", 19},
        {L"Button3", L"TButton", 166, 230, 137, 26, L"全部を左の数値に書換", 20},
        {L"Memo1", L"TMemo", 0, 272, 345, 105, L"各数値は、「６５５３５」までにして下さい", 17},
    }},
    {L"TabSheet1", {
        {L"Memo2", L"TMemo", 0, 0, 313, 33, L"全キャラクターを書き換えます", 7},
        {L"Label9", L"TLabel", 0, 40, 34, 12, L"LEVEL", kNone},
        {L"LV2", L"TEdit", 0, 56, 121, 20, L"", 0},
        {L"Button1", L"TButton", 128, 56, 33, 17, L"書換", 10},
        {L"Label10", L"TLabel", 168, 40, 48, 12, L"攻撃回数", kNone},
        {L"ATIME2", L"TEdit", 168, 56, 121, 20, L"", 1},
        {L"Button4", L"TButton", 296, 56, 33, 17, L"書換", 11},
        {L"Label12", L"TLabel", 0, 80, 15, 12, L"HP", kNone},
        {L"HP2", L"TEdit", 0, 96, 121, 20, L"", 2},
        {L"Button5", L"TButton", 128, 96, 33, 17, L"書換", 12},
        {L"Label11", L"TLabel", 168, 80, 43, 12, L"最大 HP", kNone},
        {L"MAXHP2", L"TEdit", 168, 96, 121, 20, L"", 3},
        {L"Button6", L"TButton", 296, 96, 33, 17, L"書換", 13},
        {L"Label13", L"TLabel", 0, 118, 36, 12, L"攻撃力", kNone},
        {L"AT2", L"TEdit", 0, 136, 121, 20, L"", 4},
        {L"Button7", L"TButton", 128, 136, 33, 17, L"書換", 14},
        {L"Label14", L"TLabel", 168, 120, 36, 12, L"防御力", kNone},
        {L"DF2", L"TEdit", 168, 136, 121, 20, L"", 5},
        {L"Button8", L"TButton", 296, 136, 33, 17, L"書換", 15},
        {L"Label16", L"TLabel", 0, 160, 24, 12, L"兵力", kNone},
        {L"SOLDIER2", L"TEdit", 0, 176, 121, 20, L"", 9},
        {L"Button9", L"TButton", 128, 176, 33, 17, L"書換", 16},
        {L"Label15", L"TLabel", 168, 160, 48, 12, L"兵力最大", kNone},
        {L"MAXSOLDIER2", L"TEdit", 168, 176, 121, 20, L"", 6},
        {L"Button10", L"TButton", 296, 176, 33, 17, L"書換", 17},
        {L"Button11", L"TButton", 16, 200, 273, 25, L"全部書換", 18},
        {L"Edit2", L"TEdit", 32, 232, 121, 20, L"", 20},
        {L"Button12", L"TButton", 168, 232, 137, 25, L"全部を左の数値に書換", 19},
        {L"Memo3", L"TMemo", 0, 272, 345, 105, L"各数値は、「６５５３５」までにして下さい", 8},
    }},
    {L"TabSheet2", {
        {L"Label17", L"TLabel", 8, 8, 24, 12, L"予算", kNone},
        {L"Edit3", L"TEdit", 8, 24, 121, 20, L"", 0},
        {L"Button13", L"TButton", 136, 24, 33, 17, L"書換", 1},
        {L"Memo4", L"TMemo", 0, 272, 345, 105, L"各数値は、「６５５３５」までにして下さい", 2},
    }},
};
// clang-format on

struct Row {
  // Refers into kLayout, which lives as long as the program, so a Row stays valid after Rows() has
  // returned. An entry built from a temporary Figures would dangle.
  const Figures& figures;
  std::wstring parent;
};

// Flattens the table into one row per component, each carrying its holder's name as the expected
// parent. The holders give 2 + 3 + 30 + 29 + 4 = 68 rows.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Holder& holder : kLayout) {
    for (const Figures& figures : holder.components) rows.push_back({figures, holder.name});
  }
  return rows;
}

// The one event a component of that kind binds, or nullptr.
const wchar_t* EventOf(std::wstring_view className) {
  // For the kinds that fall through to nullptr, the placement test takes every property beginning
  // with "On" as an error.
  if (className == L"TButton") return L"OnClick";
  if (className == L"TComboBox" || className == L"TPageControl") return L"OnChange";
  return nullptr;
}

// A component as it was parsed, with the name of the object directly around it. The pointer leads
// into the tree that form_ owns, so it is good until the suite is torn down.
struct Component {
  const FormObject* object;
  std::wstring parent;
};

// The description is read and parsed once for the whole suite, and the tests share the resulting
// tree through form_. They only read it, so they can run in any order. Each test builds its own
// name map with Components() and gets at properties through Find().
class Unit1FormTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Binary mode hands the parser the file's bytes without any translation of line ends.
    std::ifstream file(TORUGA_FORM_FILE, std::ios::binary);
    // A failed assertion here returns at once and leaves form_ null, which SetUp then reports for
    // each test.
    ASSERT_TRUE(file) << "cannot read " << TORUGA_FORM_FILE;
    std::ostringstream text;
    text << file.rdbuf();
    form_ = new FormObject(ParseFormDescription(text.str()));
  }
  static void TearDownTestSuite() {
    // Deleting null is harmless, so this also serves a suite whose file could not be read.
    // Clearing the pointer afterwards keeps a repeated run in the same process from meeting a
    // stale one.
    delete form_;
    form_ = nullptr;
  }
  // A suite whose form was not read fails each test instead of crashing it.
  void SetUp() override { ASSERT_NE(form_, nullptr) << "the form description was not read"; }

  // Maps every component below the form, at whatever depth, by its name. The form itself is not in
  // the map, since the walk begins with its children; its own properties are read straight from
  // form_.
  static std::map<std::wstring, Component> Components() {
    std::map<std::wstring, Component> components;
    Collect(*form_, components);
    return components;
  }

  // Returns null for an absent property. HasInteger and HasText accept that and report "missing",
  // while a caller that reads the value directly has to assert first.
  static const FormValue* Find(const FormObject& object, std::wstring_view property) {
    const FormProperty* found = FindProperty(object, property);
    return found != nullptr ? &found->value : nullptr;
  }

  static FormObject* form_;

 private:
  static void Collect(const FormObject& parent, std::map<std::wstring, Component>& components) {
    for (const FormObject& child : parent.children) {
      // The loop variable is a reference, so this is the address of the child inside the tree and
      // not of a copy. Names serve as keys, so a later component of the same name would replace
      // the earlier one.
      components[child.name] = Component{&child, parent.name};
      Collect(child, components);
    }
  }
};

FormObject* Unit1FormTest::form_ = nullptr;

::testing::AssertionResult HasInteger(const FormValue* value, int expected) {
  // The order matters: null is ruled out before the value is touched, and the kind is checked
  // before the integer is read. Returning an AssertionResult lets EXPECT_TRUE print which of the
  // three went wrong.
  if (value == nullptr) return ::testing::AssertionFailure() << "missing";
  if (value->kind != FormValue::Kind::Integer) return ::testing::AssertionFailure() << "not an integer";
  if (value->integer != expected) return ::testing::AssertionFailure() << value->integer << " instead of " << expected;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult HasText(const FormValue* value, FormValue::Kind kind, std::wstring_view expected) {
  if (value == nullptr) return ::testing::AssertionFailure() << "missing";
  // Strings and identifiers both keep their characters in text, so the kind has to be compared as
  // well: a quoted "True" would not pass for the identifier True.
  if (value->kind != kind) return ::testing::AssertionFailure() << "of another kind";
  if (value->text != expected) return ::testing::AssertionFailure() << "another text";
  return ::testing::AssertionSuccess();
}

TEST_F(Unit1FormTest, HoldsTheWindowSettings) {
  EXPECT_EQ(form_->name, L"Form1");
  EXPECT_EQ(form_->className, L"TForm1");
  using K = FormValue::Kind;
  EXPECT_TRUE(HasText(Find(*form_, L"Caption"), K::String, L"雷鳴城トルガセーブデータ改造  Ver 1.01"));
  EXPECT_TRUE(HasInteger(Find(*form_, L"Width"), 365));
  EXPECT_TRUE(HasInteger(Find(*form_, L"Height"), 447));
  EXPECT_TRUE(HasInteger(Find(*form_, L"Left"), 579));
  EXPECT_TRUE(HasInteger(Find(*form_, L"Top"), 124));
  EXPECT_TRUE(HasText(Find(*form_, L"BorderStyle"), K::Identifier, L"bsSizeable"));
  const FormValue* icons = Find(*form_, L"BorderIcons");
  ASSERT_NE(icons, nullptr);
  // The set's items are compared as a list, so their order in the description matters too.
  EXPECT_EQ(icons->items, (std::vector<std::wstring>{L"biSystemMenu", L"biMinimize", L"biMaximize"}));
  EXPECT_TRUE(HasText(Find(*form_, L"AutoScroll"), K::Identifier, L"True"));
  EXPECT_TRUE(HasText(Find(*form_, L"Position"), K::Identifier, L"poScreenCenter"));
  EXPECT_TRUE(HasText(Find(*form_, L"Color"), K::Identifier, L"clBtnFace"));
  EXPECT_TRUE(HasText(Find(*form_, L"Font.Name"), K::String, L"ＭＳ Ｐゴシック"));
  // A negative font height measures the characters without their internal leading. At the 96
  // pixels per inch checked below, 12 pixels are 12 x 72 / 96 = 9 points.
  EXPECT_TRUE(HasInteger(Find(*form_, L"Font.Height"), -12));
  EXPECT_TRUE(HasText(Find(*form_, L"Font.Charset"), K::Identifier, L"SHIFTJIS_CHARSET"));
  EXPECT_TRUE(HasText(Find(*form_, L"Font.Color"), K::Identifier, L"clWindowText"));
  EXPECT_TRUE(HasInteger(Find(*form_, L"PixelsPerInch"), 96));
  EXPECT_TRUE(HasInteger(Find(*form_, L"TextHeight"), 12));
  EXPECT_TRUE(HasText(Find(*form_, L"OnCreate"), K::Identifier, L"FormCreate"));
  EXPECT_TRUE(HasText(Find(*form_, L"OnShow"), K::Identifier, L"FormShow"));
}

// Each row strikes its name off the map, so whatever is left at the end is in the description but
// not in the tables. The map is therefore a copy that may be changed.
TEST_F(Unit1FormTest, HoldsEveryComponentOfTheTablesAndNoOther) {
  std::map<std::wstring, Component> components = Components();
  const std::vector<Row> rows = Rows();
  EXPECT_EQ(components.size(), rows.size());
  for (const Row& row : rows) {
    const std::wstring name = row.figures.name;
    // erase returns 0 for a name that was not in the map, and also for one already struck off, so
    // a name entered twice in the tables fails as well.
    EXPECT_EQ(components.erase(name), 1u) << "missing: " << testing::PrintToString(name);
  }
  for (const auto& [name, component] : components) ADD_FAILURE() << "not in the tables: " << testing::PrintToString(name);
}

TEST_F(Unit1FormTest, PlacesEachComponentAsTheTablesSay) {
  const std::map<std::wstring, Component> components = Components();
  for (const Row& row : Rows()) {
    const Figures& expected = row.figures;
    const auto found = components.find(expected.name);
    if (found == components.end()) continue;  // reported by the test above
    SCOPED_TRACE(testing::PrintToString(std::wstring(expected.name)));
    const FormObject& object = *found->second.object;
    EXPECT_EQ(object.className, expected.className);
    EXPECT_EQ(found->second.parent, row.parent);
    // Chooses by the marker in left: LV1 with left 0 has all four bounds compared, while toruga
    // with kPageBounds must have none of its own.
    if (expected.left >= 0) {
      EXPECT_TRUE(HasInteger(Find(object, L"Left"), expected.left)) << "Left";
      EXPECT_TRUE(HasInteger(Find(object, L"Top"), expected.top)) << "Top";
      EXPECT_TRUE(HasInteger(Find(object, L"Width"), expected.width)) << "Width";
      EXPECT_TRUE(HasInteger(Find(object, L"Height"), expected.height)) << "Height";
    } else {
      EXPECT_EQ(Find(object, L"Left"), nullptr);
      EXPECT_EQ(Find(object, L"Width"), nullptr);
    }
    // Held as a std::wstring so that the comparisons below go by content and not by pointer.
    const std::wstring kind = expected.className;
    if (kind == L"TLabel" || kind == L"TButton" || kind == L"TTabSheet") {
      EXPECT_TRUE(HasText(Find(object, L"Caption"), FormValue::Kind::String, expected.text)) << "Caption";
    } else if (kind == L"TEdit" || kind == L"TComboBox") {
      EXPECT_TRUE(HasText(Find(object, L"Text"), FormValue::Kind::String, expected.text)) << "Text";
    } else if (kind == L"TMemo") {
      const FormValue* lines = Find(object, L"Lines");
      // An ASSERT ends the whole test, so the components after this one would go unchecked. It is
      // needed because the next lines dereference the pointer.
      ASSERT_NE(lines, nullptr);
      ASSERT_FALSE(lines->items.empty());
      // Only the first line is compared here; the complete notes are checked in
      // GivesTheNotesTheirLinesColourAndFont.
      EXPECT_EQ(lines->items.front(), expected.text);
    }
    if (expected.tabOrder == kNone) {
      EXPECT_EQ(Find(object, L"TabOrder"), nullptr);
    } else {
      EXPECT_TRUE(HasInteger(Find(object, L"TabOrder"), expected.tabOrder)) << "TabOrder";
    }
    const wchar_t* event = EventOf(expected.className);
    // Goes through all properties instead of looking up the expected event, so that a second or
    // unexpected binding is noticed too.
    for (const FormProperty& property : object.properties) {
      if (!property.name.starts_with(L"On")) continue;
      ASSERT_NE(event, nullptr) << testing::PrintToString(property.name);
      EXPECT_EQ(property.name, event);
      // substr(2) drops the "On": LIST with OnChange gives LISTChange, and b11 with OnClick gives
      // b11Click. These are the names the handler list in Unit1.h declares.
      const std::wstring handler = std::wstring(expected.name) + std::wstring(event).substr(2);
      EXPECT_TRUE(HasText(&property.value, FormValue::Kind::Identifier, handler));
    }
    // The loop above is content when a component binds nothing at all, so the presence of the
    // event needs this check of its own.
    if (event != nullptr) {
      EXPECT_NE(Find(object, event), nullptr);
    }
  }
}

TEST_F(Unit1FormTest, OrdersThePagesAndStartsOnTheFirst) {
  // The map is a temporary that is gone after this statement, but the reference leads into the
  // tree behind form_ and stays valid.
  const FormObject& tab = *Components().at(L"tab").object;
  // Guards the three indexed reads below. The order counts beyond this test, as the start-up tests
  // choose pages by number, from 0 to 2.
  ASSERT_EQ(tab.children.size(), 3u);
  EXPECT_EQ(tab.children[0].name, L"toruga");
  EXPECT_EQ(tab.children[1].name, L"TabSheet1");
  EXPECT_EQ(tab.children[2].name, L"TabSheet2");
  EXPECT_TRUE(HasText(Find(tab, L"ActivePage"), FormValue::Kind::Identifier, L"toruga"));
}

TEST_F(Unit1FormTest, GivesTheNotesTheirLinesColourAndFont) {
  const std::map<std::wstring, Component> components = Components();
  for (const wchar_t* name : {L"Memo1", L"Memo3", L"Memo4"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    const FormObject& memo = *components.at(name).object;
    ASSERT_NE(Find(memo, L"Lines"), nullptr);
    EXPECT_EQ(Find(memo, L"Lines")->items, kWarningLines);
    EXPECT_TRUE(HasText(Find(memo, L"Color"), FormValue::Kind::Identifier, L"clBtnFace"));
    EXPECT_TRUE(HasText(Find(memo, L"Font.Name"), FormValue::Kind::String, L"ＭＳ Ｐゴシック"));
    // By the same reckoning as for the window's font, 20 x 72 / 96 = 15 points.
    EXPECT_TRUE(HasInteger(Find(memo, L"Font.Height"), -20));
    EXPECT_TRUE(HasText(Find(memo, L"Font.Charset"), FormValue::Kind::Identifier, L"SHIFTJIS_CHARSET"));
  }
  const FormObject& heading = *components.at(L"Memo2").object;
  EXPECT_EQ(Find(heading, L"Lines")->items, (std::vector<std::wstring>{L"全キャラクターを書き換えます"}));
  EXPECT_TRUE(HasText(Find(heading, L"Color"), FormValue::Kind::Identifier, L"clBtnFace"));
  EXPECT_EQ(Find(heading, L"Font.Height"), nullptr) << "the heading note has the window's font";
}

TEST_F(Unit1FormTest, LeavesTheRosterToTheSaveLayout) {
  const FormObject& list = *Components().at(L"LIST").object;
  // The form's constructor fills the list from Roster(), so names kept here would be a second copy
  // of that table to hold in step.
  EXPECT_EQ(Find(list, L"Items"), nullptr);
  EXPECT_TRUE(HasInteger(Find(list, L"DropDownCount"), 8));
}

// The two value pages label their edits with the save layout's captions.
TEST_F(Unit1FormTest, LabelsEachStatWithItsCaption) {
  const std::map<std::wstring, Component> components = Components();
  // Eight stats with a label on each of two pages make 16 captions. Label17 and Label18 belong to
  // no stat and are covered by the placement test alone.
  for (const StatComponents& stat : kStatComponents) {
    for (const wchar_t* label : {stat.characterLabel, stat.allCharactersLabel}) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(label)));
      EXPECT_TRUE(HasText(Find(*components.at(label).object, L"Caption"), FormValue::Kind::String,
                          StatCaption(stat.key)));
    }
  }
}

// The stat table names the right components: on each page the stat's edit
// stands under its label, and its button beside the edit.
TEST_F(Unit1FormTest, PutsEachStatsEditUnderItsLabelAndItsButtonBesideIt) {
  const std::map<std::wstring, Component> components = Components();
  // A property that is missing counts as kNone. A component that is missing makes at() throw,
  // which fails the test.
  const auto figure = [&](const wchar_t* name, std::wstring_view property) {
    const FormValue* value = Find(*components.at(name).object, property);
    return value != nullptr ? value->integer : kNone;
  };
  for (const StatComponents& stat : kStatComponents) {
    // One pass for each page. Both arrays hold label, edit and button in that order, which is what
    // the names bound here rely on.
    for (const auto& [label, edit, button] :
         {std::array{stat.characterLabel, stat.characterEdit, stat.fieldButton},
          std::array{stat.allCharactersLabel, stat.allCharactersEdit, stat.allCharactersButton}}) {
      SCOPED_TRACE(std::string(stat.keyName) + ", " + testing::PrintToString(std::wstring(edit)));
      EXPECT_EQ(components.at(edit).object->className, L"TEdit");
      EXPECT_EQ(components.at(button).object->className, L"TButton");
      EXPECT_EQ(components.at(label).parent, components.at(edit).parent);
      EXPECT_EQ(components.at(button).parent, components.at(edit).parent);
      EXPECT_EQ(figure(label, L"Left"), figure(edit, L"Left"));
      EXPECT_GT(figure(edit, L"Top"), figure(label, L"Top"));
      // The gap is 16 pixels for most pairs, such as Label1 at 24 over LV1 at 40, but 18 for
      // Label4 at 102 over AT1 at 120, hence a range instead of one exact figure.
      EXPECT_LE(figure(edit, L"Top"), figure(label, L"Top") + 20);
      EXPECT_EQ(figure(button, L"Top"), figure(edit, L"Top"));
      // A button begins 7 pixels after its edit ends: 0 + 121 + 7 = 128 for b11, and 168 + 121 + 7
      // = 296 for b12.
      EXPECT_EQ(figure(button, L"Left"), figure(edit, L"Left") + figure(edit, L"Width") + 7);
    }
  }
}

TEST_F(Unit1FormTest, SetsUpTheSaveFileDialog) {
  const FormObject& dialog = *Components().at(L"OpenDialog1").object;
  using K = FormValue::Kind;
  EXPECT_TRUE(HasText(Find(dialog, L"Title"), K::String, L"セーブデータ選択"));
  // The part before the bar is what the user reads, the part after it the pattern. The question
  // mark stands for a single character here, so 雷鳴城S2.QRM is listed and 雷鳴城S10.QRM is not, as the
  // start-up test expects.
  EXPECT_TRUE(HasText(Find(dialog, L"Filter"), K::String, L"雷鳴城トルガセーブデータ(雷鳴城S?.QRM)|雷鳴城S?.QRM"));
  // Filters are counted from 1, so this selects the only one.
  EXPECT_TRUE(HasInteger(Find(dialog, L"FilterIndex"), 1));
  ASSERT_NE(Find(dialog, L"Options"), nullptr);
  // The property must be there and hold an empty set, which is different from being left out; the
  // assertion before it tells the two apart.
  EXPECT_TRUE(Find(dialog, L"Options")->items.empty());
  EXPECT_TRUE(HasText(Find(dialog, L"Ctl3D"), K::Identifier, L"False"));
  // The starting folder is set at run time, when FormCreate passes on what ReadGameFolder()
  // returns.
  EXPECT_EQ(Find(dialog, L"InitialDir"), nullptr);
  EXPECT_EQ(Find(dialog, L"FileName"), nullptr);
}

}  // namespace
