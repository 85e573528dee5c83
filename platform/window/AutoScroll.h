#pragma once

#include <windows.h>

// The scroll bars of a window whose client area may be smaller than what its
// controls take: shown only then, and scrolling the controls with them.
class AutoScroll {
 public:
  // extent: the right and bottom edges of the controls at scroll position 0.
  void Update(HWND window, SIZE extent);
  // WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) with its request code; a
  // line is that many pixels.
  void Scroll(HWND window, int bar, WORD request, int line);
  // Back to the start, where the controls stand at their own places.
  void ScrollHome(HWND window);

 private:
  void MoveTo(HWND window, int x, int y);

  int x_ = 0;
  int y_ = 0;
  bool updating_ = false;
};
