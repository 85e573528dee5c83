#pragma once

#include <string_view>

// The one box that shows every failure: the message with a full stop, the
// application title as caption, the stop icon and OK, modal over every window
// of the program. A failure raised while a box is up shows no second box.
void ShowErrorBox(std::wstring_view message);
