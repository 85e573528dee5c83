#include <windows.h>

#include "platform/ExceptionBarrier.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

// The command line is ignored. Every run ends with 0 but one whose window
// cannot be built, from its description or at all; that failure is shown.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    TApplication application;
    application.CreateForm(Form1);
    application.Run();
  } catch (...) {
    ShowCurrentException();
    return 1;
  }
  return 0;
}
