#pragma once

// A click of a button whose end the caller can see. The click is sent, not
// posted, with a callback for the answer, so the caller learns when the
// click's handler has returned, also when the handler first shows an error
// box and returns only once the box is closed.

#include <windows.h>

class ClickInProgress {
 public:
  // Clicks the button; returns at once.
  explicit ClickInProgress(HWND button);

  ClickInProgress(const ClickInProgress&) = delete;
  ClickInProgress& operator=(const ClickInProgress&) = delete;

  // Whether the click's handler has returned. Takes the editor's answer
  // when it has come, so it must be asked on the thread that clicked.
  bool HasEnded() const;

 private:
  ULONG_PTR serial_;
};
