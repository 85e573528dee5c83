#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/AutoScroll.h"
#include "platform/window/Dpi.h"
#include "platform/window/TControl.h"

// The application window as a form sees it: the owner of the form's window
// and of the dialogs the form opens, and the icon of the form's window class.
struct FormOwner {
  HWND window = nullptr;
  HICON icon = nullptr;
};

// A top-level window owned by the application window, built from a form
// description, which also owns every component of it.
class TForm : public TControl {
 public:
  // className: the class in the form description, also the window class.
  explicit TForm(std::wstring className, FormOwner owner = {});
  ~TForm() override;

  HWND OwnerWindow() const { return owner_.window; }
  // The application's main form: its close ends the program and its minimise
  // minimises the program, as these do.
  void MakeMainForm(std::function<void()> endProgram, std::function<void()> minimizeProgram);

  std::wstring_view ClassName() const override { return className_; }

  // Runs OnCreate; a failure is shown and the creation goes on.
  void DoCreate();
  // The first time: OnShow, then the centring and the scroll bars; a failure in
  // OnShow is shown and the showing goes on. A form closed meanwhile never
  // becomes visible.
  void Show();
  // The main form's close ends the program.
  void Close();

  // Tab and Shift+Tab move through the tab order, Ctrl+Tab and Ctrl+Shift+Tab
  // switch the pages of the page control that holds the focus.
  bool HandleTabKey(bool shift, bool control);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

  void AddComponent(std::unique_ptr<TComponent> component);
  TComponent* FindComponent(std::wstring_view name) const;
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

  bool AcceptsChild(const TControl& child) const override;
  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;
  int Dpi() const override { return dpi_; }

 protected:
  WindowParams Params() const override;
  HWND ParentWindow() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void HandleCreated() override;

 private:
  void ChangeDpi(int dpi, const RECT& frame);
  void CentreOnScreen();
  void RestoreFocus();
  SIZE ControlsExtent() const;

  std::wstring className_;
  FormOwner owner_;
  std::function<void()> endProgram_;
  std::function<void()> minimizeProgram_;
  bool sizeable_ = true;
  bool systemMenu_ = true;
  bool minimizeBox_ = true;
  bool maximizeBox_ = true;
  bool autoScroll_ = false;
  bool screenCenter_ = false;
  bool shown_ = false;
  bool closing_ = false;
  HWND lastFocus_ = nullptr;
  AutoScroll scroll_;
  int dpi_ = SystemDpi();
  std::vector<std::unique_ptr<TComponent>> components_;
};
