#pragma once

#include "platform/window/TOpenDialog.h"

// The editor from its start to its end, its save file chosen with choose: the
// whole of each program's entry, so that the shipped program and the
// benchmark's copy start alike, with the DLL search restricted before
// anything else. Ends with 0 but when its window cannot be built, from its
// description or at all; that failure is shown, and the result is 1.
int RunEditor(ChooseFile choose);
