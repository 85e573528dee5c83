#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"

// The stored description of a form: nested `object Name: TClass` ... `end`
// blocks holding `Property = value` lines, read from UTF-8 text.

struct FormValue {
  enum class Kind { Integer, String, Identifier, Set, StringList };

  Kind kind = Kind::Integer;
  std::int32_t integer = 0;         // Integer
  std::wstring text;                // String, Identifier
  std::vector<std::wstring> items;  // Set (identifiers), StringList (strings)
};

struct FormProperty {
  std::wstring name;  // may be qualified, as in Font.Height
  FormValue value;
  int line = 0;
};

struct FormObject {
  std::wstring name;
  std::wstring className;
  int line = 0;
  std::vector<FormProperty> properties;
  std::vector<FormObject> children;
};

// The object's property of that name, or nullptr.
const FormProperty* FindProperty(const FormObject& object, std::wstring_view name);

// A form description that cannot be read or does not fit the program. Line 0
// stands for a fault of the whole description.
class EFormError : public Exception {
 public:
  EFormError(int line, std::wstring_view fault);
  int Line() const { return line_; }

 private:
  int line_;
};

// Reads the one top-level object. Throws EFormError naming the line of the
// first fault.
FormObject ParseFormDescription(std::string_view utf8Text);

// The control ID of every component inside the form by its name: its place
// in the description, depth first, counted from kFirstControlId, so that
// GetDlgItem finds each control's window. The form itself has none. The IDs
// stay clear of the system's own (IDOK is 1) and of the controls' inner
// windows (a combo box's edit is 1001).
inline constexpr int kFirstControlId = 100;
using ControlIdTable = std::map<std::wstring, int, std::less<>>;
ControlIdTable ControlIds(const FormObject& form);
