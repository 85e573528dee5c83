#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/form/FormDescription.h"
#include "platform/form/TObject.h"

class TComponent;
class TForm;

// A handler of the form's class, by the name the description binds it with.
struct NamedHandler {
  std::wstring_view name;
  TNotifyEvent handler;
};

// A component field of the form's class: the component of this name in the
// description goes into it; bind refuses a component of another class.
struct NamedField {
  std::wstring_view name;
  std::wstring_view className;
  std::function<bool(TComponent&)> bind;
};

template <class Component>
NamedField FieldOf(std::wstring_view name, Component*& field) {
  return {name, Component::kClassName, [&field](TComponent& component) {
            field = dynamic_cast<Component*>(&component);
            return field != nullptr;
          }};
}

template <class Form>
NamedHandler HandlerOf(std::wstring_view name, Form& form, void (Form::*handler)(TObject*)) {
  return {name, [&form, handler](TObject* sender) { (form.*handler)(sender); }};
}

struct FormBindings {
  std::vector<NamedField> fields;
  std::vector<NamedHandler> handlers;
};

// Creates every component of the description with its settings, and fills
// the form's fields and event bindings. Throws EFormError for an unknown class
// or property, a handler the form does not define or never uses, and a field
// without a component of its name and class or a component without a field.
void BuildForm(TForm& form, const FormObject& description, const FormBindings& bindings);

// Builds the form from the description in the program file's resource
// (RCDATA) of that name, then creates its windows. Throws EFormError.
void ReadForm(TForm& form, const wchar_t* resourceName, const FormBindings& bindings);
