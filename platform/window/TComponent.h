#pragma once

#include <string>
#include <string_view>

#include "platform/form/FormDescription.h"
#include "platform/form/PropertyValues.h"
#include "platform/form/TObject.h"

// A named part of a form, created from the form description.
class TComponent : public TObject {
 public:
  const std::wstring& Name() const { return name_; }
  void SetName(std::wstring name) { name_ = std::move(name); }

  virtual std::wstring_view ClassName() const = 0;

  // Applies one property of the form description; false when the class has
  // no property of that name.
  virtual bool ApplyProperty(const FormProperty& property, EventBinder& events) = 0;

  // Runs once the component and everything nested in it have been read.
  virtual void Loaded() {}

 private:
  std::wstring name_;
};
