/*
 * Turns a parsed form description into live components. ReadForm loads and parses the resource,
 * and BuildForm hands the result to a Builder, which walks the object tree, creates each component
 * by its class name, applies its properties and gives it to the form. Event properties come back
 * to the Builder through Bind. Once the tree is complete, the Builder matches it against the
 * fields and handlers of the form's class, and any mismatch throws EFormError. ReadForm creates
 * windows only after all that has passed.
 */
#include "platform/window/FormBuilder.h"

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/window/TButton.h"
#include "platform/window/TComboBox.h"
#include "platform/window/TEdit.h"
#include "platform/window/TForm.h"
#include "platform/window/TLabel.h"
#include "platform/window/TMemo.h"
#include "platform/window/TOpenDialog.h"
#include "platform/window/TPageControl.h"

namespace {

// The text of an RCDATA resource of the program file.
std::string_view LoadFormResource(const wchar_t* name) {
  HRSRC resource = FindResourceW(nullptr, name, RT_RCDATA);
  HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw EFormError(0, L"the program file holds no resource " + std::wstring(name));
  // The view points straight into the loaded resource, which stays valid while the program runs
  // and needs no release. The length comes from the resource because the text need not end with a
  // zero.
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}

template <class Component>
std::unique_ptr<TComponent> Make() {
  return std::make_unique<Component>();
}

std::unique_ptr<TComponent> CreateComponent(const FormObject& object) {
  // Maps a class name in the description to the function that makes it. A new component class must
  // be added here, or its objects fail as unknown.
  static const std::map<std::wstring_view, std::unique_ptr<TComponent> (*)()> factories{
      {TButton::kClassName, &Make<TButton>},       {TComboBox::kClassName, &Make<TComboBox>},
      {TEdit::kClassName, &Make<TEdit>},           {TLabel::kClassName, &Make<TLabel>},
      {TMemo::kClassName, &Make<TMemo>},           {TOpenDialog::kClassName, &Make<TOpenDialog>},
      {TPageControl::kClassName, &Make<TPageControl>}, {TTabSheet::kClassName, &Make<TTabSheet>},
  };
  const auto factory = factories.find(object.className);
  if (factory == factories.end()) throw EFormError(object.line, L"unknown class " + object.className);
  return factory->second();
}

// Serves for one build: used_ and ids_ collect what belongs to a single description. It keeps
// references to the form and the bindings, so both must outlive it.
class Builder : public EventBinder {
 public:
  Builder(TForm& form, const FormBindings& bindings) : form_(form), bindings_(bindings) {}

  void Build(const FormObject& description) {
    if (description.className != form_.ClassName()) {
      throw EFormError(description.line, L"the form is a " + description.className + L", expected " +
                                             std::wstring(form_.ClassName()));
    }
    form_.SetName(description.name);
    // Made from the whole description before any component exists, so BuildComponent can look up
    // each control's number by name.
    ids_ = ControlIds(description);
    ApplyProperties(form_, description);
    for (const FormObject& child : description.children) BuildComponent(child, form_);
    // The form's Loaded runs after that of every component in it. The two checks follow because
    // they need the full set of components and of bound handlers.
    form_.Loaded();
    CheckFields();
    CheckHandlersUsed();
  }

  TNotifyEvent Bind(const FormProperty& property) override {
    const std::wstring& name = IdentifierValue(property);
    for (const NamedHandler& handler : bindings_.handlers) {
      if (handler.name == name) {
        // Noted for CheckHandlersUsed. The set holds views of the names in bindings_, not copies.
        used_.insert(handler.name);
        return handler.handler;
      }
    }
    throw EFormError(property.line, std::wstring(form_.ClassName()) + L" has no handler " + name);
  }

 private:
  void ApplyProperties(TComponent& component, const FormObject& object) {
    for (const FormProperty& property : object.properties) {
      // False means that the component does not know the property. The Builder goes along as the
      // EventBinder, through which an event property reaches Bind.
      if (!component.ApplyProperty(property, *this)) {
        throw EFormError(property.line, L"unknown property " + property.name + L" of " +
                                            std::wstring(component.ClassName()));
      }
    }
  }

  void BuildComponent(const FormObject& object, TControl& parent) {
    // Names are unique over the whole form, not just within one parent, and the form's own name
    // counts as taken.
    if (object.name == form_.Name() || form_.FindComponent(object.name) != nullptr) {
      throw EFormError(object.line, L"a second component named " + object.name);
    }
    std::unique_ptr<TComponent> component = CreateComponent(object);
    component->SetName(object.name);
    TComponent& added = *component;
    auto* control = dynamic_cast<TControl*>(&added);
    // A control needs a parent that accepts it; a component that is no control may stand directly
    // in the form and nowhere else.
    if (control != nullptr ? !parent.AcceptsChild(*control) : &parent != &form_) {
      throw EFormError(object.line, L"a " + object.className + L" cannot stand in a " +
                                        std::wstring(parent.ClassName()));
    }
    if (control != nullptr) {
      control->SetParent(parent);
      control->SetControlId(ids_.at(object.name));
    }
    // The form takes ownership here, while the reference added stays usable. The component is in
    // the form before its children are built, so a child with its container's name is refused.
    form_.AddComponent(std::move(component));
    ApplyProperties(added, object);
    // Must stand before the loop, which dereferences control.
    if (!object.children.empty() && control == nullptr) {
      throw EFormError(object.children.front().line, L"a " + object.className + L" holds no components");
    }
    for (const FormObject& child : object.children) BuildComponent(child, *control);
    // Called once the children stand in the component, so inner components are loaded before outer
    // ones.
    added.Loaded();
  }

  void CheckFields() {
    std::set<std::wstring_view> fieldNames;
    for (const NamedField& field : bindings_.fields) {
      fieldNames.insert(field.name);
      TComponent* component = form_.FindComponent(field.name);
      if (component == nullptr) {
        throw EFormError(0, std::wstring(form_.ClassName()) + L"." + std::wstring(field.name) +
                                L" has no component of that name");
      }
      if (!field.bind(*component)) {
        throw EFormError(0, std::wstring(form_.ClassName()) + L"." + std::wstring(field.name) + L" is a " +
                                std::wstring(field.className) + L", the form has a " +
                                std::wstring(component->ClassName()));
      }
    }
    for (const auto& component : form_.Components()) {
      if (fieldNames.count(component->Name()) == 0) {
        throw EFormError(0, L"the component " + component->Name() + L" has no field in " +
                                std::wstring(form_.ClassName()));
      }
    }
  }

  void CheckHandlersUsed() const {
    for (const NamedHandler& handler : bindings_.handlers) {
      if (used_.count(handler.name) == 0) {
        throw EFormError(0, std::wstring(form_.ClassName()) + L"." + std::wstring(handler.name) +
                                L" is bound to no event");
      }
    }
  }

  TForm& form_;
  const FormBindings& bindings_;
  std::set<std::wstring_view> used_;
  ControlIdTable ids_;
};

}  // namespace

// When this throws, the components added so far remain in the form.
void BuildForm(TForm& form, const FormObject& description, const FormBindings& bindings) {
  Builder(form, bindings).Build(description);
}

void ReadForm(TForm& form, const wchar_t* resourceName, const FormBindings& bindings) {
  BuildForm(form, ParseFormDescription(LoadFormResource(resourceName)), bindings);
  form.CreateHandle();
}
