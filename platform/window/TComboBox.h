#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window/TControl.h"

// An editable drop-down list, not sorted.
class TComboBox : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TComboBox";
  TComboBox() : TControl(TColor{COLOR_WINDOW}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  void AddItem(std::wstring_view item);
  // -1 while no entry is selected.
  int ItemIndex() const;
  // From the program: no change event. -1 also empties the field.
  void SetItemIndex(int index);
  std::wstring Text() const { return TextOfWindow(); }
  // From the program: no change event.
  void SetText(std::wstring_view text);

  // Runs when the user selects an entry (after the field shows its text) and
  // when the user changes the text in the field.
  TNotifyEvent OnChange;

  bool IsTabStop() const override { return true; }
  void FocusByKeyboard() override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  void HandleCreated() override;
  void HandleDpiChanged() override { FitHeights(); }
  bool HandleCommand(WORD notification) override;

 private:
  void FitHeights();
  void Change();

  std::vector<std::wstring> items_;
  int dropDownCount_ = 8;
  bool settingText_ = false;
};
