/*
 * Hands out the value of a parsed property as the type a caller needs, after checking its kind.
 * Text and lists are returned as references into the property, so they must not outlive it.
 * Mismatches go through ThrowBadValue, which names the property and carries its line.
 */
#include "platform/form/PropertyValues.h"

#include <algorithm>

namespace {

const FormValue& ValueOfKind(const FormProperty& property, FormValue::Kind kind, std::wstring_view expected) {
  if (property.value.kind != kind) ThrowBadValue(property, expected);
  return property.value;
}

}  // namespace

void ThrowBadValue(const FormProperty& property, std::wstring_view expected) {
  throw EFormError(property.line, property.name + L" needs " + std::wstring(expected));
}

std::int32_t IntegerValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Integer, L"an integer").integer;
}

const std::wstring& StringValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::String, L"a quoted string").text;
}

const std::wstring& IdentifierValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Identifier, L"a name").text;
}

bool BooleanValue(const FormProperty& property) {
  // The position in the list is the truth value, so False must stay first. Case matters: 'true' is
  // refused.
  return EnumValue(property, {L"False", L"True"}) == 1;
}

const std::vector<std::wstring>& SetValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::Set, L"a set [...]").items;
}

const std::vector<std::wstring>& StringListValue(const FormProperty& property) {
  return ValueOfKind(property, FormValue::Kind::StringList, L"a list of strings (...)").items;
}

std::size_t EnumValue(const FormProperty& property, const std::vector<std::wstring_view>& names) {
  // Built before the checks because both failures show it, as in "Visible needs one of False
  // True".
  std::wstring expected = L"one of";
  for (std::wstring_view name : names) expected += L" " + std::wstring(name);
  if (property.value.kind != FormValue::Kind::Identifier) ThrowBadValue(property, expected);
  const auto found = std::find(names.begin(), names.end(), property.value.text);
  if (found == names.end()) ThrowBadValue(property, expected);
  return static_cast<std::size_t>(found - names.begin());
}
