#pragma once

#include <string>
#include <vector>

#include "platform/window/TControl.h"

class TPageControl;

// One page of a page control; it fills the control's display area and is
// visible only while it is the active page.
class TTabSheet : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TTabSheet";
  TTabSheet() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  const std::wstring& Caption() const { return text_; }
  TPageControl* PageControl() const;

  bool AcceptsChild(const TControl& child) const override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

 protected:
  WindowParams Params() const override;
  RECT Bounds() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Tabs in one row, each as wide as its caption, over the pages they select.
class TPageControl : public TControl {
 public:
  static constexpr std::wstring_view kClassName = L"TPageControl";
  TPageControl() : TControl(TColor{COLOR_BTNFACE}) {}
  std::wstring_view ClassName() const override { return kClassName; }

  TTabSheet* ActivePage() const { return activePage_; }
  // Moves to the next or previous page as Ctrl+Tab and Ctrl+Shift+Tab do,
  // round from the last to the first.
  void SelectNextPage(bool forward);
  // Where the pages go, in this control's client area.
  RECT DisplayRect() const;

  // Runs after the user has moved to another page; never for a change made
  // by the program or for the first page shown.
  TNotifyEvent OnChange;

  bool IsTabStop() const override { return true; }
  bool AcceptsChild(const TControl& child) const override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;
  void Loaded() override;

 protected:
  WindowParams Params() const override;
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool HandleNotify(const NMHDR& header, LRESULT& result) override;

 private:
  std::vector<TTabSheet*> Pages() const;
  int SelectedIndex() const;
  // Left and Right on the tab row: to the neighbouring page, none past the ends.
  void SelectNeighbourPage(bool right);
  void SelectPageByUser(int index);
  void ChangeActivePageByUser(int index);
  void PlacePages();

  TTabSheet* activePage_ = nullptr;
  std::wstring activePageName_;
  int activePageLine_ = 0;
};
