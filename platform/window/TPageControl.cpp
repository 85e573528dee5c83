/*
 * Keeps three things in step: the tab selected in the system control, the remembered active page,
 * and the page window that is visible. The tab control knows pages only by index, so the order of
 * Pages() has to be the order in which the tabs are inserted. Loaded settles the active page
 * first; window creation then reads it to select a tab and to decide which page starts visible.
 * Later moves by key, by click or through SelectNextPage end in ChangeActivePageByUser, which
 * swaps the windows, carries the focus over and runs OnChange.
 */
#include "platform/window/TPageControl.h"

#include <commctrl.h>

#include <algorithm>

std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  // The unchecked cast relies on AcceptsChild, which admits only TTabSheet children.
  for (TControl* control : ControlsInTabOrder()) pages.push_back(static_cast<TTabSheet*>(control));
  return pages;
}

int TPageControl::SelectedIndex() const { return static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0)); }

void TPageControl::SelectNextPage(bool forward) {
  const auto count = static_cast<int>(Pages().size());
  if (count < 2) return;
  // C++ % keeps the sign of the dividend, so count is added before a second %. With 3 pages, back
  // from 0 gives -1, then (-1 + 3) % 3 = 2; forward from 2 gives 3 % 3 = 0.
  SelectPageByUser(((SelectedIndex() + (forward ? 1 : -1)) % count + count) % count);
}

void TPageControl::SelectNeighbourPage(bool right) {
  const int next = SelectedIndex() + (right ? 1 : -1);
  if (next >= 0 && next < static_cast<int>(Pages().size())) SelectPageByUser(next);
}

void TPageControl::SelectPageByUser(int index) {
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page has to be changed by the call that follows.
  SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  ChangeActivePageByUser(index);
}

RECT TPageControl::DisplayRect() const {
  RECT rect;
  GetClientRect(Handle(), &rect);
  SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

bool TPageControl::AcceptsChild(const TControl& child) const {
  return dynamic_cast<const TTabSheet*>(&child) != nullptr;
}

bool TPageControl::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"ActivePage") {
    // The name is only noted here and looked up in Loaded; the line is kept so that an unknown
    // name can be reported where it was written.
    activePageName_ = IdentifierValue(property);
    activePageLine_ = property.line;
  } else if (property.name == L"OnChange") {
    OnChange = events.Bind(property);
  } else {
    return TControl::ApplyProperty(property, events);
  }
  return true;
}

void TPageControl::Loaded() {
  const std::vector<TTabSheet*> pages = Pages();
  if (activePageName_.empty()) {
    activePage_ = pages.empty() ? nullptr : pages.front();
    return;
  }
  const auto found = std::find_if(pages.begin(), pages.end(),
                                  [&](const TTabSheet* page) { return page->Name() == activePageName_; });
  if (found == pages.end()) throw EFormError(activePageLine_, activePageName_ + L" is no page of " + Name());
  activePage_ = *found;
}

TControl::WindowParams TPageControl::Params() const {
  RegisterControlClass(kClassName.data(), WC_TABCONTROLW);
  return {kClassName.data(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP, 0};
}

void TPageControl::HandleCreated() {
  const std::vector<TTabSheet*> pages = Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // pszText wants a writable buffer, so the caption is copied; the copy lives until SendMessageW
    // has returned.
    std::wstring caption = pages[i]->Caption();
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(Handle(), TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    if (pages[i] == activePage_) SendMessageW(Handle(), TCM_SETCURSEL, i, 0);
  }
}

LRESULT TPageControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The arrow keys change the page as Ctrl+Tab does, not through the tab
  // control: Wine's moves only the selection on them and keeps its mark on
  // the tab last chosen otherwise, and then drops the next click on another
  // tab while that mark is off the selection.
  if (message == WM_KEYDOWN && (wParam == VK_LEFT || wParam == VK_RIGHT)) {
    SelectNeighbourPage(wParam == VK_RIGHT);
    return 0;
  }
  // The tab control handles WM_SIZE first, so that it has laid out its tabs for the new size
  // before PlacePages asks it for the display area.
  const LRESULT result = TControl::HandleMessage(message, wParam, lParam);
  if (message == WM_SIZE) PlacePages();
  return result;
}

bool TPageControl::HandleNotify(const NMHDR& header, LRESULT& result) {
  if (header.code != TCN_SELCHANGE) return false;
  ChangeActivePageByUser(SelectedIndex());
  result = 0;
  return true;
}

void TPageControl::ChangeActivePageByUser(int index) {
  const std::vector<TTabSheet*> pages = Pages();
  // Also catches -1, which SelectedIndex gives when no tab is selected.
  if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
  TTabSheet* previous = activePage_;
  TTabSheet* next = pages[static_cast<std::size_t>(index)];
  if (next == previous) return;
  const bool focusOnPreviousPage = previous != nullptr && previous->ContainsWindow(GetFocus());
  activePage_ = next;
  ShowWindow(next->Handle(), SW_SHOW);
  if (previous != nullptr) ShowWindow(previous->Handle(), SW_HIDE);
  // A hidden window would keep the keyboard; the focus moves to the new page.
  if (focusOnPreviousPage) {
    std::vector<TControl*> chain;
    next->AppendFocusChain(chain);
    if (chain.empty()) {
      SetFocus(Handle());
    } else {
      chain.front()->FocusByKeyboard();
    }
  }
  // Runs last, so a handler already finds the new page in ActivePage() and the focus moved.
  if (OnChange) OnChange(this);
}

void TPageControl::PlacePages() {
  const RECT area = DisplayRect();
  for (TTabSheet* page : Pages()) {
    // A page whose window is not made yet is skipped; it gets its place from Bounds().
    if (page->Handle() != nullptr) {
      SetWindowPos(page->Handle(), nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

bool TTabSheet::AcceptsChild(const TControl& child) const { return dynamic_cast<const TTabSheet*>(&child) == nullptr; }

bool TTabSheet::ApplyProperty(const FormProperty& property, EventBinder& events) {
  if (property.name == L"Caption") {
    text_ = StringValue(property);
    return true;
  }
  // A page takes its place from its page control.
  if (property.name == L"Left" || property.name == L"Top" || property.name == L"Width" ||
      property.name == L"Height") {
    return false;
  }
  return TControl::ApplyProperty(property, events);
}

TControl::WindowParams TTabSheet::Params() const {
  RegisterOwnWindowClass(kClassName.data(), nullptr, nullptr);
  // The active page is made visible from the start, so Loaded has to run before the windows are
  // created.
  const bool active = PageControl() != nullptr && PageControl()->ActivePage() == this;
  return {kClassName.data(), WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (active ? DWORD{WS_VISIBLE} : DWORD{0}),
          WS_EX_CONTROLPARENT};
}

RECT TTabSheet::Bounds() const { return PageControl()->DisplayRect(); }

LRESULT TTabSheet::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    EraseBackground(reinterpret_cast<HDC>(wParam));
    // A nonzero result tells Windows that the background is done; the class itself has no brush to
    // erase with.
    return 1;
  }
  return TControl::HandleMessage(message, wParam, lParam);
}
