#include "platform/window/AutoScroll.h"

#include <algorithm>


namespace {

// A bar set again as it is would still be drawn again: only a change is set.
void SetRange(HWND window, int bar, LONG extent, LONG page) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  const UINT pageSize = static_cast<UINT>(std::max<LONG>(page, 0));
  if (GetScrollInfo(window, bar, &info) && info.nMin == 0 && info.nMax == extent - 1 && info.nPage == pageSize) return;
  info.nMin = 0;
  info.nMax = extent - 1;
  info.nPage = pageSize;
  SetScrollInfo(window, bar, &info, TRUE);
}

}  // namespace

void AutoScroll::Update(HWND window, SIZE extent) {
  if (updating_) return;
  updating_ = true;
  // Showing one bar takes room from the other direction: settle in a few rounds.
  for (int round = 0; round < 3; ++round) {
    RECT client;
    GetClientRect(window, &client);
    SetRange(window, SB_HORZ, extent.cx, client.right);
    SetRange(window, SB_VERT, extent.cy, client.bottom);
  }
  updating_ = false;
  // The system keeps each position within the new range.
  MoveTo(window, GetScrollPos(window, SB_HORZ), GetScrollPos(window, SB_VERT));
}

void AutoScroll::Scroll(HWND window, int bar, WORD request, int line) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  // The last position puts the end of the contents at the window's edge: range 0 to 499 with page
  // 200 gives 499 - 200 + 1 = 300. A page larger than the range would give a limit below nMin,
  // which clamp does not allow, hence the max.
  position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - page + 1));
  SetScrollPos(window, bar, position, TRUE);
  if (bar == SB_HORZ) {
    MoveTo(window, position, y_);
  } else {
    MoveTo(window, x_, position);
  }
}

void AutoScroll::ScrollHome(HWND window) {
  SetScrollPos(window, SB_HORZ, 0, FALSE);
  SetScrollPos(window, SB_VERT, 0, FALSE);
  MoveTo(window, 0, 0);
}

void AutoScroll::MoveTo(HWND window, int x, int y) {
  if (x == x_ && y == y_) return;
  // Scrolling from 0 to 30 moves the contents by -30, child windows included.
  ScrollWindowEx(window, x_ - x, y_ - y, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  x_ = x;
  y_ = y;
}
