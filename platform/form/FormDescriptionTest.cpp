/*
 * Feeds literal descriptions to the parser and compares the resulting tree, the numbering of
 * components and the error messages with what is expected. Good inputs have a test each, while bad
 * ones are rows of a table run through one parameterised test. The narrow literals contain
 * Japanese text, so they must be compiled as UTF-8, or the parser would refuse them. Line numbers
 * in the expectations count the \n in the literals.
 */
#include "platform/form/FormDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormDescriptionTest, ReadsNestedObjectsWithEveryKindOfValue) {
  const FormObject form = ParseFormDescription(
      "object Form1: TForm1\n"
      "  Caption = '雷鳴城 ''Ver'''\n"
      "  Left = -12\n"
      "  BorderIcons = [biSystemMenu, biMinimize]\n"
      "  Font.Name = 'ＭＳ Ｐゴシック'\n"
      "  OnCreate = FormCreate\n"
      "  object tab: TPageControl\n"
      "    object page: TTabSheet\n"
      "      Caption = ''\n"
      "      object Memo1: TMemo\n"
      "        Lines = (\n"
      "          '各数値は'\n"
      "          '。')\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  object Dialog: TOpenDialog\n"
      "    Options = []\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(form.name, L"Form1");
  EXPECT_EQ(form.className, L"TForm1");
  ASSERT_EQ(form.properties.size(), 5u);
  EXPECT_EQ(form.properties[0].name, L"Caption");
  EXPECT_EQ(form.properties[0].value.kind, FormValue::Kind::String);
  // The source ends in three quotes: the first two stand for one quote, the third closes the
  // string.
  EXPECT_EQ(form.properties[0].value.text, L"雷鳴城 'Ver'");
  EXPECT_EQ(form.properties[1].value.kind, FormValue::Kind::Integer);
  EXPECT_EQ(form.properties[1].value.integer, -12);
  EXPECT_EQ(form.properties[1].line, 3);
  // Compares addresses, so it shows that the property in the form itself is returned, not a copy.
  EXPECT_EQ(FindProperty(form, L"Left"), &form.properties[1]);
  EXPECT_EQ(FindProperty(form, L"Top"), nullptr);
  EXPECT_EQ(form.properties[2].value.kind, FormValue::Kind::Set);
  EXPECT_EQ(form.properties[2].value.items, (std::vector<std::wstring>{L"biSystemMenu", L"biMinimize"}));
  EXPECT_EQ(form.properties[3].name, L"Font.Name");
  EXPECT_EQ(form.properties[3].value.text, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(form.properties[4].value.kind, FormValue::Kind::Identifier);
  EXPECT_EQ(form.properties[4].value.text, L"FormCreate");

  // Stops the test here if the count is wrong, as children[1] is indexed without a check further
  // down.
  ASSERT_EQ(form.children.size(), 2u);
  const FormObject& page = form.children[0].children.at(0);
  EXPECT_EQ(page.className, L"TTabSheet");
  EXPECT_EQ(page.line, 8);
  // An empty string is still a value: the property is there, with empty text.
  EXPECT_EQ(page.properties.at(0).value.text, L"");
  const FormValue& lines = page.children.at(0).properties.at(0).value;
  EXPECT_EQ(lines.kind, FormValue::Kind::StringList);
  // The line break between the two strings only separates them and adds nothing to either.
  EXPECT_EQ(lines.items, (std::vector<std::wstring>{L"各数値は", L"。"}));
  const FormValue& options = form.children[1].properties.at(0).value;
  EXPECT_EQ(options.kind, FormValue::Kind::Set);
  EXPECT_TRUE(options.items.empty());
}

TEST(FormDescriptionTest, NumbersTheComponentsDepthFirstButNotTheForm) {
  const FormObject form = ParseFormDescription(
      "object Form1: TForm1\n"
      "  object tab: TPageControl\n"
      "    object page1: TTabSheet\n"
      "      object Edit1: TEdit\n"
      "      end\n"
      "      object Button1: TButton\n"
      "      end\n"
      "    end\n"
      "    object page2: TTabSheet\n"
      "      object Edit2: TEdit\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "  object Dialog: TOpenDialog\n"
      "  end\n"
      "end\n");
  constexpr int first = kFirstControlId;
  // The descendants of page1 are numbered before its sibling page2, hence first + 4 for page2.
  // Dialog takes a number like the others, since class names play no part. Form1 is missing on
  // purpose: the maps must be equal, so an ID for the form would fail the test.
  const ControlIdTable expected{{L"tab", first},       {L"page1", first + 1}, {L"Edit1", first + 2},
                                {L"Button1", first + 3}, {L"page2", first + 4}, {L"Edit2", first + 5},
                                {L"Dialog", first + 6}};
  EXPECT_EQ(ControlIds(form), expected);
}

TEST(FormDescriptionTest, ReadsTheLimitsOfAnInteger) {
  const FormObject form = ParseFormDescription("object A: B\n Low = -2147483648\n High = 2147483647\nend");
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would not be
  // an int constant.
  EXPECT_EQ(form.properties.at(0).value.integer, -2147483647 - 1);
  EXPECT_EQ(form.properties.at(1).value.integer, 2147483647);
}

TEST(FormDescriptionTest, SkipsAByteOrderMark) {
  // A hex escape takes in all hex digits that follow; it ends here only because 'o' is not one. A
  // text starting with a letter from a to f would need the literal split.
  EXPECT_EQ(ParseFormDescription("\xEF\xBB\xBFobject A: B\nend").name, L"A");
}

// The fault is the message without its prefix; the test puts "Form description, line N: " in
// front.
struct BadDescription {
  const char* text;
  int line;
  const wchar_t* fault;
};

// GoogleTest finds this by argument type and shows the description itself when a case fails,
// instead of the bytes of the struct.
void PrintTo(const BadDescription& bad, std::ostream* out) { *out << bad.text; }

class FormDescriptionFaultTest : public testing::TestWithParam<BadDescription> {};

TEST_P(FormDescriptionFaultTest, NamesTheLineOfTheFault) {
  const BadDescription& bad = GetParam();
  try {
    ParseFormDescription(bad.text);
    // Reached only when nothing was thrown. An exception of another type passes the handler and
    // fails the test through GoogleTest.
    FAIL() << "accepted: " << bad.text;
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Line(), bad.line) << bad.text;
    const std::wstring expected = L"Form description, line " + std::to_wstring(bad.line) + L": " + bad.fault;
    EXPECT_EQ(error.Message(), expected) << bad.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, FormDescriptionFaultTest,
    testing::Values(
        BadDescription{"", 1, L"expected 'object'"},
        BadDescription{"object A: B\n  X = 1\n", 3, L"missing 'end' of A"},
        BadDescription{"object A: B\nend\nend\n", 3, L"text after the last 'end'"},
        BadDescription{"object A B\nend", 1, L"expected ':'"},
        BadDescription{"object A: 5\nend", 1, L"expected a class name"},
        BadDescription{"object A: B\n  X 1\nend", 2, L"expected '='"},
        BadDescription{"object A: B\n  X =\nend", 3, L"expected a value"},
        BadDescription{"object A: B\n  X = 'open\n  Y = 1\nend", 2, L"unterminated string"},
        BadDescription{"object A: B\n  X = 2147483648\nend", 2, L"integer out of range"},
        BadDescription{"object A: B\n  X = -2147483649\nend", 2, L"integer out of range"},
        BadDescription{"object A: B\n  X = 12ab\nend", 2, L"malformed integer"},
        BadDescription{"object A: B\n\n  X = 1\n  X = 2\nend", 4, L"property X given twice"},
        BadDescription{"object A: B\n  X = [a b]\nend", 2, L"expected ','"},
        BadDescription{"object A: B\n  X = [a,]\nend", 2, L"expected a set member"},
        BadDescription{"object A: B\n  X = ()\nend", 2, L"expected a string"},
        BadDescription{"object A: B\n  X = ('a'\n  'b'\nend", 4, L"expected ')'"},
        BadDescription{"object A: B\n  Font. = 1\nend", 2, L"malformed name Font."},
        BadDescription{"object A: B\n  X = 1 ;\nend", 2, L"unexpected character ';'"},
        BadDescription{"object A: B\n  = 1\nend", 2, L"expected a property, 'object' or 'end'"},
        BadDescription{"object A: B\n  X = 'caf\xC3'\nend", 2, L"the text is not UTF-8"},
        BadDescription{"object A: B\n  X = '\xC0\xAF'\nend", 2, L"the text is not UTF-8"},
        BadDescription{"object A: B\n  X = '\xED\xA0\x80'\nend", 2, L"the text is not UTF-8"}));

}  // namespace
