#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/TColor.h"
#include "platform/window/TComponent.h"
#include "platform/window/TFont.h"
#include "platform/window/WindowProcedure.h"

// A component with a window. Positions, sizes and fonts are kept as the form
// description gives them (96 DPI) and scaled to the form's DPI, when the
// window is created and again from the same figures when that DPI changes.
class TControl : public TComponent, public WindowObject {
 public:
  HWND Handle() const { return WindowHandle(); }
  static TControl* FromHandle(HWND window);

  TControl* Parent() const { return parent_; }
  // Before the window exists. The control shares its parent's font until a
  // Font property of its own is read.
  void SetParent(TControl& parent);
  virtual bool AcceptsChild(const TControl&) const { return false; }

  // The controls inside this one by TabOrder; those without one follow in the
  // order they were read.
  std::vector<TControl*> ControlsInTabOrder() const;

  virtual bool IsTabStop() const { return false; }
  int TabOrder() const { return tabOrder_; }
  // The visible, enabled controls from here on that Tab visits, in order.
  virtual void AppendFocusChain(std::vector<TControl*>& chain);
  // Takes the focus as the Tab key gives it.
  virtual void FocusByKeyboard();
  bool ContainsWindow(HWND window) const;

  bool ApplyProperty(const FormProperty& property, EventBinder& events) override;

  // Before the window exists: the ID GetDlgItem finds its window by.
  void SetControlId(int id) { controlId_ = id; }
  // Creates the window, then those of the controls inside in tab order, so
  // that the z-order follows the tab order.
  void CreateHandle();

  const TFont& Font() const { return *font_; }

  // In the parent's client area, scaled; a top-level window's on the screen.
  virtual RECT Bounds() const;
  // The resolution the control is laid out for: its form's.
  virtual int Dpi() const;
  // After the form's DPI has changed: the place, the size and the font at
  // the new DPI, for this control and every control inside it.
  void ApplyDpi();

 protected:
  explicit TControl(TColor color) : color_(color) {}
  ~TControl() override = default;

  struct WindowParams {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
  };
  virtual WindowParams Params() const = 0;
  // The parent window, or the owner of a top-level window.
  virtual HWND ParentWindow() const { return parent_ != nullptr ? parent_->Handle() : nullptr; }
  virtual void HandleCreated() {}
  // After ApplyDpi has placed the control and given it its font.
  virtual void HandleDpiChanged() {}

  // Passes the notifications a window gets about a control to that control.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual bool HandleCommand(WORD /*notification*/) { return false; }
  virtual bool HandleNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  // WM_CTLCOLOR*: the control's colour behind its font's colour.
  virtual HBRUSH HandleControlColor(HDC dc);
  void EraseBackground(HDC dc);

  std::wstring TextOfWindow() const;
  void SetTextOfWindow(std::wstring_view text);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  std::wstring text_;  // the window text it is created with

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int tabOrder_ = -1;
  TColor color_;
  std::shared_ptr<TFont> font_ = std::make_shared<TFont>();
  bool parentFont_ = true;
  int controlId_ = 0;
};
