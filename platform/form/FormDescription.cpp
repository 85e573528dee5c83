/*
 * Turns UTF-8 text into a tree of FormObject values and gives the components in such a tree their
 * control IDs. The text is decoded whole before the first token is read, so bad UTF-8 is reported
 * ahead of a syntax fault. Parser then pulls tokens from Lexer one at a time and descends
 * recursively, with token_ as its single token of lookahead. A parse method starts with token_ on
 * the first token of its construct and leaves it on the first token after. A fault throws
 * EFormError, so no partial tree is returned.
 */
#include "platform/form/FormDescription.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/core/WideText.h"

namespace {

std::wstring LineText(int line, std::wstring_view fault) {
  if (line == 0) return L"Form description: " + std::wstring(fault);
  return L"Form description, line " + DecimalText(static_cast<std::uint32_t>(line)) + L": " + std::wstring(fault);
}

// The loop relies on DecodeUtf8 to move i past what it decoded, as nothing else here does. Line
// feeds are counted as they are decoded, so a fault carries the line the bad bytes stand on.
std::u32string CodePointsOfUtf8(std::string_view text) {
  std::u32string out;
  int line = 1;
  std::size_t i = 0;
  // Left in, the mark would reach the lexer as an unexpected character before 'object'.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < text.size()) {
    const std::optional<char32_t> codePoint = DecodeUtf8(text, i);
    if (!codePoint) throw EFormError(line, L"the text is not UTF-8");
    if (*codePoint == U'\n') ++line;
    out.push_back(*codePoint);
  }
  return out;
}

struct Token {
  enum class Kind { Identifier, Integer, String, Symbol, End };
  Kind kind = Kind::End;
  std::wstring text;  // identifier, string contents, or the symbol
  std::int32_t integer = 0;
  int line = 0;
};

bool IsIdentifierStart(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// The dot counts as part of a name, so Font.Height arrives as one token; the parser decides where
// a qualified name is allowed.
bool IsIdentifierPart(char32_t c) { return IsIdentifierStart(c) || IsDigit(c) || c == U'.'; }

class Lexer {
 public:
  explicit Lexer(std::u32string text) : text_(std::move(text)) {}

  Token Next() {
    SkipBlanks();
    Token token;
    token.line = line_;
    // The position stays put, so further calls keep returning End.
    if (pos_ == text_.size()) return token;
    const char32_t c = text_[pos_];
    if (IsIdentifierStart(c)) {
      token.kind = Token::Kind::Identifier;
      while (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) AppendCodePoint(token.text, text_[pos_++]);
      // A name cannot start with a dot, so a trailing dot and two in a row are the malformed cases
      // left to refuse.
      if (token.text.back() == L'.' || token.text.find(L"..") != std::wstring::npos) {
        throw EFormError(line_, L"malformed name " + token.text);
      }
    } else if (IsDigit(c) || (c == U'-' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      // A minus sign gets here only with a digit directly after it; otherwise it is refused below
      // as an unexpected character.
      token.kind = Token::Kind::Integer;
      token.integer = ReadInteger();
    } else if (c == U'\'') {
      token.kind = Token::Kind::String;
      token.text = ReadString();
    } else if (std::u32string_view(U":=[](),").find(c) != std::u32string_view::npos) {
      token.kind = Token::Kind::Symbol;
      token.text.push_back(static_cast<wchar_t>(c));
      ++pos_;
    } else {
      std::wstring shown;
      AppendCodePoint(shown, c);
      throw EFormError(line_, L"unexpected character '" + shown + L"'");
    }
    return token;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == U' ' || text_[pos_] == U'\t' || text_[pos_] == U'\r' ||
                                   text_[pos_] == U'\n')) {
      // Line feeds are passed nowhere else, since no token can contain one; a token that could
      // would have to count lines too.
      if (text_[pos_] == U'\n') ++line_;
      ++pos_;
    }
  }

  std::int32_t ReadInteger() {
    const bool negative = text_[pos_] == U'-';
    if (negative) ++pos_;
    // 64 bits leave room for one digit too many: the check in the loop stops the growth just past
    // 2147483648, long before an overflow.
    std::int64_t magnitude = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      magnitude = magnitude * 10 + (text_[pos_++] - U'0');
      // The limit is one above the largest positive value because -2147483648 is valid and its
      // sign is applied later. 2147483648 without a sign passes here and is refused after the
      // loop.
      if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
        throw EFormError(line_, L"integer out of range");
      }
    }
    // Refuses 12ab, and also 1.5, as the dot is a name character.
    if (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) throw EFormError(line_, L"malformed integer");
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) throw EFormError(line_, L"integer out of range");
    return static_cast<std::int32_t>(value);
  }

  // 'text', where '' stands for one quote; a string ends on its own line.
  std::wstring ReadString() {
    std::wstring out;
    ++pos_;
    for (;;) {
      if (pos_ == text_.size() || text_[pos_] == U'\n') throw EFormError(line_, L"unterminated string");
      const char32_t c = text_[pos_++];
      if (c == U'\'') {
        // A quote ends the string unless another follows directly. So 'a''b' yields a'b, '' yields
        // an empty string, and '''' yields a single quote.
        if (pos_ < text_.size() && text_[pos_] == U'\'') {
          out.push_back(L'\'');
          ++pos_;
          continue;
        }
        return out;
      }
      AppendCodePoint(out, c);
    }
  }

  std::u32string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

class Parser {
 public:
  // Reads the first token at once, so constructing a Parser can already throw.
  explicit Parser(std::string_view utf8Text) : lexer_(CodePointsOfUtf8(utf8Text)) { Advance(); }

  FormObject ParseDocument() {
    if (!IsKeyword(L"object")) throw EFormError(token_.line, L"expected 'object'");
    FormObject root = ParseObject();
    if (token_.kind != Token::Kind::End) throw EFormError(token_.line, L"text after the last 'end'");
    return root;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }

  // The comparison is exact: 'Object' or 'END' is an ordinary name, not a keyword.
  bool IsKeyword(std::wstring_view word) const {
    return token_.kind == Token::Kind::Identifier && token_.text == word;
  }
  bool IsSymbol(wchar_t symbol) const {
    return token_.kind == Token::Kind::Symbol && token_.text.size() == 1 && token_.text[0] == symbol;
  }
  void ExpectSymbol(wchar_t symbol) {
    if (!IsSymbol(symbol)) throw EFormError(token_.line, std::wstring(L"expected '") + symbol + L"'");
    Advance();
  }
  // Refuses qualified names and the two keywords. Without the latter, a value left out before
  // 'end' would swallow that 'end' and the fault would surface somewhere else.
  std::wstring ExpectPlainName(std::wstring_view what) {
    if (token_.kind != Token::Kind::Identifier || token_.text.find(L'.') != std::wstring::npos ||
        token_.text == L"object" || token_.text == L"end") {
      throw EFormError(token_.line, L"expected " + std::wstring(what));
    }
    std::wstring name = token_.text;
    Advance();
    return name;
  }

  // At the keyword 'object'.
  FormObject ParseObject() {
    FormObject object;
    object.line = token_.line;
    Advance();
    object.name = ExpectPlainName(L"a component name");
    ExpectSymbol(L':');
    object.className = ExpectPlainName(L"a class name");
    for (;;) {
      // Keywords are identifiers too, so both must be tested before the property branch.
      // Properties and child objects may be mixed in any order, but each kind keeps its own order
      // in its own list.
      if (IsKeyword(L"end")) {
        Advance();
        return object;
      }
      if (IsKeyword(L"object")) {
        object.children.push_back(ParseObject());
      } else if (token_.kind == Token::Kind::Identifier) {
        FormProperty property = ParseProperty();
        // Names are compared whole, so Font.Name and Font.Height can stand side by side. The fault
        // is put on the line of the second occurrence.
        const bool repeated = std::any_of(object.properties.begin(), object.properties.end(),
                                          [&](const FormProperty& p) { return p.name == property.name; });
        if (repeated) throw EFormError(property.line, L"property " + property.name + L" given twice");
        object.properties.push_back(std::move(property));
      } else if (token_.kind == Token::Kind::End) {
        throw EFormError(token_.line, L"missing 'end' of " + object.name);
      } else {
        throw EFormError(token_.line, L"expected a property, 'object' or 'end'");
      }
    }
  }

  FormProperty ParseProperty() {
    FormProperty property;
    property.line = token_.line;
    property.name = token_.text;
    Advance();
    ExpectSymbol(L'=');
    property.value = ParseValue();
    return property;
  }

  FormValue ParseValue() {
    FormValue value;
    switch (token_.kind) {
      case Token::Kind::Integer:
        value.kind = FormValue::Kind::Integer;
        value.integer = token_.integer;
        Advance();
        return value;
      case Token::Kind::String:
        value.kind = FormValue::Kind::String;
        value.text = token_.text;
        Advance();
        return value;
      case Token::Kind::Identifier:
        value.kind = FormValue::Kind::Identifier;
        value.text = ExpectPlainName(L"a value");
        return value;
      case Token::Kind::Symbol:
        if (IsSymbol(L'[')) return ParseSet();
        if (IsSymbol(L'(')) return ParseStringList();
        break;
      case Token::Kind::End:
        break;
    }
    throw EFormError(token_.line, L"expected a value");
  }

  // [name, name, ...]
  FormValue ParseSet() {
    FormValue value;
    value.kind = FormValue::Kind::Set;
    Advance();
    // An empty set is allowed, but after a comma another name must follow, so [a,] is refused.
    if (IsSymbol(L']')) {
      Advance();
      return value;
    }
    for (;;) {
      value.items.push_back(ExpectPlainName(L"a set member"));
      if (IsSymbol(L']')) {
        Advance();
        return value;
      }
      ExpectSymbol(L',');
    }
  }

  // ('line' 'line' ...), one or more strings, usually one to a line.
  FormValue ParseStringList() {
    FormValue value;
    value.kind = FormValue::Kind::StringList;
    Advance();
    // Neighbouring strings need a blank or line break between them: 'a''b' reaches this loop as
    // one string holding a quote.
    while (token_.kind == Token::Kind::String) {
      value.items.push_back(token_.text);
      Advance();
    }
    if (value.items.empty()) throw EFormError(token_.line, L"expected a string");
    ExpectSymbol(L')');
    return value;
  }

  Lexer lexer_;
  Token token_;
};

}  // namespace

EFormError::EFormError(int line, std::wstring_view fault) : Exception(LineText(line, fault)), line_(line) {}

FormObject ParseFormDescription(std::string_view utf8Text) { return Parser(utf8Text).ParseDocument(); }

namespace {

void NumberComponents(const FormObject& object, ControlIdTable& ids) {
  for (const FormObject& child : object.children) {
    // The table's size serves as the counter: the first name gets 100, the next new one 101. A
    // name already present keeps its first ID and uses up no number. The component is entered
    // before its children, which puts a parent ahead of its descendants.
    ids.emplace(child.name, kFirstControlId + static_cast<int>(ids.size()));
    NumberComponents(child, ids);
  }
}

}  // namespace

ControlIdTable ControlIds(const FormObject& form) {
  ControlIdTable ids;
  NumberComponents(form, ids);
  return ids;
}

// The pointer leads into the object's own list, so it lasts only as long as that list lives
// unchanged.
const FormProperty* FindProperty(const FormObject& object, std::wstring_view name) {
  for (const FormProperty& property : object.properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}
