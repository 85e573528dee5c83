#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/form/FormDescription.h"
#include "platform/form/TObject.h"

// Typed reading of a property of the form description; a value of another
// kind is an EFormError on the property's line.
std::int32_t IntegerValue(const FormProperty& property);
const std::wstring& StringValue(const FormProperty& property);
const std::wstring& IdentifierValue(const FormProperty& property);
bool BooleanValue(const FormProperty& property);
const std::vector<std::wstring>& SetValue(const FormProperty& property);
const std::vector<std::wstring>& StringListValue(const FormProperty& property);

// An identifier that must be one of the given names; returns its position.
std::size_t EnumValue(const FormProperty& property, const std::vector<std::wstring_view>& names);

[[noreturn]] void ThrowBadValue(const FormProperty& property, std::wstring_view expected);

// Turns a handler name of the form description into the handler it names.
class EventBinder {
 public:
  virtual TNotifyEvent Bind(const FormProperty& property) = 0;

 protected:
  ~EventBinder() = default;
};
