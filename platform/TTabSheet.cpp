/*
 * Ties a page to the TPageControl that is its parent: bounds and initial visibility come from that
 * control, and position properties of the form description are turned down. The page paints its
 * own background, since its window class has no brush.
 */
#include "platform/TTabSheet.h"

#include "platform/TPageControl.h"

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

// Pages do not nest; any other control may be a child.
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
  // Runs for each page, but registers only once: a name already registered is left alone.
  RegisterOwnWindowClass(L"TTabSheet", nullptr, nullptr);
  const bool active = PageControl() != nullptr && PageControl()->ActivePage() == this;
  // WS_EX_CONTROLPARENT lets the dialog's Tab key navigation reach the controls on the page.
  return {L"TTabSheet", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (active ? DWORD{WS_VISIBLE} : DWORD{0}),
          WS_EX_CONTROLPARENT};
}

// Needs a page control as parent.
RECT TTabSheet::InitialBounds() const { return PageControl()->DisplayRect(); }

LRESULT TTabSheet::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    EraseBackground(reinterpret_cast<HDC>(wParam));
    // Nonzero tells Windows that the background is done.
    return 1;
  }
  return TControl::HandleMessage(message, wParam, lParam);
}
