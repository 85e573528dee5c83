/*
 * Collects the settings of a file choice from the form description and hands them to the function
 * set by SetChooser, without which Execute returns false at once.
 */
#include "platform/window/TOpenDialog.h"

#include <utility>

bool TOpenDialog::ApplyProperty(const FormProperty& property, EventBinder&) {
  const std::wstring& name = property.name;
  if (name == L"Title") {
    title_ = StringValue(property);
  } else if (name == L"Filter") {
    filter_ = StringValue(property);
  } else if (name == L"FilterIndex") {
    filterIndex_ = IntegerValue(property);
  } else if (name == L"InitialDir") {
    initialDir_ = StringValue(property);
  } else if (name == L"Options") {
    // The dialog always runs with OFN_EXPLORER alone.
    if (!SetValue(property).empty()) ThrowBadValue(property, L"no options: []");
  } else if (name == L"Ctl3D") {
    // Changes only the look of the old-style dialog, which is never shown.
    BooleanValue(property);
  } else {
    return false;
  }
  return true;
}

void TOpenDialog::SetChooser(HWND owner, ChooseFile choose) {
  owner_ = owner;
  choose_ = std::move(choose);
}

bool TOpenDialog::Execute() {
  if (!choose_) return false;
  // The texts are passed as views into this object, and fileName_ carries the file chosen before.
  std::optional<ChosenFile> chosen = choose_({owner_, title_, filter_, filterIndex_, initialDir_, fileName_});
  if (!chosen) return false;
  // Reached only with a file chosen, so a cancelled or failed choice keeps the earlier path and
  // tick.
  fileName_ = std::move(chosen->path);
  readOnlyTicked_ = chosen->readOnly;
  return true;
}
