#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The one box that shows every failure: the message with a full stop, the
// application title as caption, the stop icon and OK, modal over every window
// of the program. A failure raised while a box is up shows no second box.
void ShowErrorBox(std::wstring_view message);

// The window that owns every box from now on, and the caption. Until the
// application window gives them, the box has no owner and the title that the
// program file's name makes.
void SetErrorBoxOwner(HWND owner, std::wstring title);
