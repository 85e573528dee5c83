// MakeBareForm FORM_FILE HEADER: writes the bare window's component table from
// the editor's form file, read by the editor's own reader. The bare window
// takes every position, size, text and font height from it, so it cannot
// drift from the editor's form. Only what a window shows is kept: the file
// dialog has no window and is left out.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/WideText.h"
#include "platform/form/FormDescription.h"
#include "platform/form/PropertyValues.h"

namespace {

const std::map<std::wstring, std::string> kKinds{
    {L"TPageControl", "PageControl"}, {L"TTabSheet", "Page"},         {L"TLabel", "Label"}, {L"TEdit", "Edit"},
    {L"TButton", "Button"},           {L"TComboBox", "ComboBox"}, {L"TMemo", "Memo"},
};

int Integer(const FormObject& object, std::wstring_view name) {
  const FormProperty* property = FindProperty(object, name);
  if (property == nullptr) throw Exception(object.name + L" has no " + std::wstring(name));
  return IntegerValue(*property);
}

int IntegerOr(const FormObject& object, std::wstring_view name, int otherwise) {
  const FormProperty* property = FindProperty(object, name);
  return property != nullptr ? IntegerValue(*property) : otherwise;
}

std::wstring TextOf(const FormObject& object) {
  if (const FormProperty* lines = FindProperty(object, L"Lines")) {
    std::wstring text;
    for (const std::wstring& line : StringListValue(*lines)) text += (text.empty() ? L"" : L"\r\n") + line;
    return text;
  }
  for (const wchar_t* name : {L"Caption", L"Text"}) {
    if (const FormProperty* property = FindProperty(object, name)) return StringValue(*property);
  }
  return L"";
}

std::string CppString(std::wstring_view text) {
  std::string out = "L\"";
  for (char c : ToUtf8(text)) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out + '"';
}

const char* Bool(bool value) { return value ? "true" : "false"; }

class TableWriter {
 public:
  TableWriter(const FormObject& form, std::FILE* out) : fontName_(StringValue(*FindProperty(form, L"Font.Name"))), out_(out) {}

  void Visit(const FormObject& object, int parent, int parentFont, const std::wstring& activePage) {
    if (object.className == L"TOpenDialog") return;
    const auto kind = kKinds.find(object.className);
    if (kind == kKinds.end()) throw Exception(object.name + L": no bare counterpart of " + object.className);
    if (const FormProperty* font = FindProperty(object, L"Font.Name"); font != nullptr && StringValue(*font) != fontName_) {
      throw Exception(object.name + L": a second font face");
    }
    const int font = IntegerOr(object, L"Font.Height", parentFont);
    const bool page = kind->second == "Page";
    const FormProperty* color = FindProperty(object, L"Color");
    std::fprintf(out_, "    {%s, BareKind::%s, %d, %d, %d, %d, %d, %s, %d, %s, %d, %s},\n", CppString(object.name).c_str(),
                 kind->second.c_str(), parent, page ? 0 : Integer(object, L"Left"), page ? 0 : Integer(object, L"Top"),
                 page ? 0 : Integer(object, L"Width"), page ? 0 : Integer(object, L"Height"),
                 CppString(TextOf(object)).c_str(), font,
                 Bool(color != nullptr && IdentifierValue(*color) == L"clBtnFace"),
                 IntegerOr(object, L"DropDownCount", 0), Bool(!page || object.name == activePage));
    const int index = rows_++;
    const FormProperty* active = FindProperty(object, L"ActivePage");
    for (const FormObject& child : object.children) {
      Visit(child, index, font, active != nullptr ? IdentifierValue(*active) : L"");
    }
  }

  const std::wstring& FontName() const { return fontName_; }

 private:
  std::wstring fontName_;
  std::FILE* out_;
  int rows_ = 0;
};

void WriteHeader(const FormObject& form, std::FILE* out) {
  std::fputs(
      "// Generated from the editor's form file by MakeBareForm: do not edit.\n"
      "#pragma once\n\n"
      "enum class BareKind { PageControl, Page, Label, Edit, Button, ComboBox, Memo };\n\n"
      "struct BareComponent {\n"
      "  const wchar_t* name;\n"
      "  BareKind kind;\n"
      "  int parent;  // index in kBareComponents; -1 for the form\n"
      "  int left, top, width, height;  // 96 DPI; a page fills its page control\n"
      "  const wchar_t* text;\n"
      "  int fontHeight;\n"
      "  bool buttonFace;\n"
      "  int dropDownCount;\n"
      "  bool visible;\n"
      "};\n\n",
      out);
  TableWriter writer(form, out);
  std::fprintf(out, "inline constexpr wchar_t kBareFormCaption[] = %s;\n",
               CppString(StringValue(*FindProperty(form, L"Caption"))).c_str());
  std::fprintf(out, "inline constexpr int kBareFormWidth = %d;\n", Integer(form, L"Width"));
  std::fprintf(out, "inline constexpr int kBareFormHeight = %d;\n", Integer(form, L"Height"));
  std::fprintf(out, "inline constexpr wchar_t kBareFontName[] = %s;\n", CppString(writer.FontName()).c_str());
  std::fprintf(out, "inline constexpr int kBareFormFontHeight = %d;\n\n", Integer(form, L"Font.Height"));
  std::fputs("inline constexpr BareComponent kBareComponents[] = {\n", out);
  for (const FormObject& child : form.children) writer.Visit(child, -1, Integer(form, L"Font.Height"), L"");
  std::fputs("};\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: MakeBareForm FORM_FILE HEADER\n", stderr);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "MakeBareForm: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    const FormObject form = ParseFormDescription(std::string(std::istreambuf_iterator<char>(file), {}));
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
      std::fprintf(stderr, "MakeBareForm: cannot write %s\n", argv[2]);
      return 1;
    }
    WriteHeader(form, out);
    return std::fclose(out) == 0 ? 0 : 1;
  } catch (const Exception& failure) {
    std::fprintf(stderr, "MakeBareForm: %s\n", failure.what());
    return 1;
  }
}
