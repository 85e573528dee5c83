#include <windows.h>

#include "app/Editor.h"
#include "platform/SystemFileDialog.h"

// The command line is ignored: the save file is chosen in the system's dialog.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunEditor(ChooseInSystemDialog); }
