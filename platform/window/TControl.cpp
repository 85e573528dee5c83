/*
 * Builds a tree of windows from figures kept at 96 DPI. SetParent links the controls,
 * ApplyProperty fills in their figures, and CreateHandle then makes the windows from the parent
 * down. ApplyDpi later goes through the tree, also parent first, and scales the same stored
 * figures again. Messages a parent window gets about a child are matched to it by window handle,
 * with default handling when the child declines.
 */
#include "platform/window/TControl.h"

#include <algorithm>
#include <climits>

#include "platform/core/Exceptions.h"
#include "platform/window/Dpi.h"

TControl* TControl::FromHandle(HWND window) { return dynamic_cast<TControl*>(WindowObject::FromHandle(window)); }

void TControl::SetParent(TControl& parent) {
  parent_ = &parent;
  parent.controls_.push_back(this);
  // Shares the pointer, not a copy: if the parent reads its first Font property later, it gets a
  // new font and this control stays on the old one.
  if (parentFont_) font_ = parent.font_;
}

std::vector<TControl*> TControl::ControlsInTabOrder() const {
  std::vector<TControl*> ordered = controls_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const TControl* a, const TControl* b) {
    // No tab order counts as the highest: orders 2, -1, 0 come out as 0, 2, -1, and the stable
    // sort keeps equal ones in reading order.
    return (a->tabOrder_ < 0 ? INT_MAX : a->tabOrder_) < (b->tabOrder_ < 0 ? INT_MAX : b->tabOrder_);
  });
  return ordered;
}

void TControl::AppendFocusChain(std::vector<TControl*>& chain) {
  // A hidden or disabled control takes everything inside it out of the chain too.
  if (!IsWindowVisible(Handle()) || !IsWindowEnabled(Handle())) return;
  if (IsTabStop()) chain.push_back(this);
  for (TControl* child : ControlsInTabOrder()) child->AppendFocusChain(chain);
}

void TControl::FocusByKeyboard() { SetFocus(Handle()); }

bool TControl::ContainsWindow(HWND window) const {
  // Without the null tests, no focus at all would match a control whose window is not yet created.
  return window != nullptr && Handle() != nullptr && (window == Handle() || IsChild(Handle(), window));
}

bool TControl::ApplyProperty(const FormProperty& property, EventBinder&) {
  const std::wstring& name = property.name;
  if (name == L"Left") {
    left_ = IntegerValue(property);
  } else if (name == L"Top") {
    top_ = IntegerValue(property);
  } else if (name == L"Width") {
    width_ = IntegerValue(property);
  } else if (name == L"Height") {
    height_ = IntegerValue(property);
  } else if (name == L"TabOrder" && IsTabStop()) {
    // Controls that are no tab stop do not get here; for them TabOrder ends in false like an
    // unknown name.
    tabOrder_ = IntegerValue(property);
    if (tabOrder_ < 0) ThrowBadValue(property, L"a tab order of 0 or more");
  } else if (name == L"Color") {
    color_ = ColorValue(property);
  } else if (name.starts_with(L"Font.")) {
    if (parentFont_) {
      // The first Font property copies the shared font, since changing it in place would also
      // change the parent's; later ones change the copy.
      font_ = std::make_shared<TFont>(*font_);
      parentFont_ = false;
    }
    return font_->ApplyProperty(std::wstring_view(name).substr(5), property);
  } else {
    return false;
  }
  return true;
}

RECT TControl::Bounds() const {
  const int dpi = Dpi();
  const int left = ScaleToDpi(left_, dpi);
  const int top = ScaleToDpi(top_, dpi);
  return RECT{left, top, left + ScaleToDpi(width_, dpi), top + ScaleToDpi(height_, dpi)};
}

int TControl::Dpi() const { return parent_ != nullptr ? parent_->Dpi() : kDesignDpi; }

void TControl::ApplyDpi() {
  const RECT bounds = Bounds();
  SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->Handle(Dpi())), TRUE);
  HandleDpiChanged();
  for (TControl* child : controls_) child->ApplyDpi();
}

void TControl::CreateHandle() {
  const WindowParams params = Params();
  if (CreateWindowFor(params.exStyle, params.className, text_.c_str(), params.style, Bounds(),
                      ParentWindow(), controlId_) == nullptr) {
    throw Exception(L"The window of " + Name() + L" cannot be created");
  }
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->Handle(Dpi())), FALSE);
  // Runs before the children are made, so that a form correcting its DPI here has them created at
  // the new one.
  HandleCreated();
  for (TControl* child : ControlsInTabOrder()) child->CreateHandle();
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        if (child->HandleCommand(HIWORD(wParam))) return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (TControl* child = FromHandle(header.hwndFrom)) {
        LRESULT result = 0;
        if (child->HandleNotify(header, result)) return result;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (TControl* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = child->HandleControlColor(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
  }
  return DefaultHandling(message, wParam, lParam);
}

HBRUSH TControl::HandleControlColor(HDC dc) {
  SetTextColor(dc, font_->Color().Rgb());
  SetBkColor(dc, color_.Rgb());
  return color_.Brush();
}

void TControl::EraseBackground(HDC dc) {
  RECT client;
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, color_.Brush());
}

std::wstring TControl::TextOfWindow() const {
  // One extra place for the terminator; the resize then cuts the text to the count really copied,
  // as the length reported beforehand may be too high.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void TControl::SetTextOfWindow(std::wstring_view text) { SetWindowTextW(Handle(), std::wstring(text).c_str()); }
