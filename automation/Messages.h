#pragma once

// Messages to the editor's windows.

#include <windows.h>

#include <string>
#include <string_view>

// Sends a message and returns the answer; fails when the editor does not
// answer within a few seconds, so a hung editor cannot hang the test.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Posts a message and returns at once: for actions whose handling may show a
// modal box, which would hold a sent message until someone closes it.
void Tell(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The window's text (WM_GETTEXT).
std::wstring TextOf(HWND window);

void SetTextOf(HWND window, std::wstring_view text);
