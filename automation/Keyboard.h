#pragma once

// Real key presses, through the system's input queue, to the window in the
// foreground.

#include <windows.h>

enum class Modifier { None, Shift, Control, ControlShift };

// Presses and releases the key, holding the modifiers meanwhile. Returns when
// the input is queued, not when the editor has handled it.
void PressKey(WORD virtualKey, Modifier modifier = Modifier::None);
