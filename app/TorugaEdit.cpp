#include <windows.h>

#include "app/EditorProgram.h"
#include "platform/window/SystemFileDialog.h"

// The command line is ignored: the save file is chosen in the system's dialog.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunEditor(ChooseInSystemDialog); }
