/*
 * Reads the form description out of a program file without running it, and links component names
 * to live windows through control ids. The table made by ReadFormComponents serves both
 * directions: FindComponent goes from a name down to a window, ComponentHolding from a window up
 * to a name.
 */
#include "automation/FormComponents.h"

#include <vector>

#include "automation/DriverError.h"
#include "automation/WindowSearch.h"
#include "platform/core/WideText.h"

namespace {

std::string FormTextOf(HMODULE program) {
  struct Listing {
    std::vector<std::wstring> names;
    CallbackFailure failure;
  } listing;
  EnumResourceNamesW(
      program, RT_RCDATA,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) noexcept CALLBACK -> BOOL {
        auto& l = *reinterpret_cast<Listing*>(found);
        return l.failure.Run([&] {
          // A resource may be identified by a number in place of a name; the pointer is then no
          // string and must not be read as one.
          if (!IS_INTRESOURCE(name)) l.names.emplace_back(name);
          return true;
        });
      },
      reinterpret_cast<LONG_PTR>(&listing));
  listing.failure.RethrowIfAny();
  const std::vector<std::wstring>& names = listing.names;
  if (names.size() != 1) throw DriverError("the program holds " + std::to_string(names.size()) + " form descriptions");
  HRSRC resource = FindResourceW(program, names.front().c_str(), RT_RCDATA);
  HGLOBAL loaded = resource != nullptr ? LoadResource(program, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw DriverError("cannot read the form description " + ToUtf8(names.front()));
  // Copied with its size, because the resource's memory is valid only until ReadFormComponents
  // unloads the module.
  return std::string(static_cast<const char*>(data), SizeofResource(program, resource));
}

}  // namespace

FormComponents ReadFormComponents(const std::wstring& executable) {
  HMODULE program = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (program == nullptr) {
    throw DriverError("cannot read " + ToUtf8(executable) + ", error " + std::to_string(GetLastError()));
  }
  struct Unload {
    HMODULE module;
    ~Unload() { FreeLibrary(module); }
  } unload{program};
  FormComponents components{ParseFormDescription(FormTextOf(program)), {}};
  components.ids = ControlIds(components.form);
  return components;
}

HWND FindComponent(HWND root, const FormComponents& components, std::wstring_view name) {
  if (name == components.form.name) return root;
  const auto id = components.ids.find(name);
  if (id == components.ids.end()) return nullptr;
  return DescendantWithControlId(root, id->second);
}

std::wstring ComponentHolding(HWND window, const FormComponents& components) {
  for (HWND w = window; w != nullptr; w = GetParent(w)) {
    // The climb ends at the first window that is not a child, as only child windows have control
    // ids. A window without a known id, such as a text field inside a list, passes the question on
    // to its parent.
    if ((GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) == 0) {
      return ClassOf(w) == components.form.className ? components.form.name : std::wstring();
    }
    const int id = GetDlgCtrlID(w);
    for (const auto& [name, componentId] : components.ids) {
      if (componentId == id) return name;
    }
  }
  return {};
}
