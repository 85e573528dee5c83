/*
 * Keeps the application object inside the try block, so it is already destroyed when the handler
 * shows the failure and returns 1.
 */
#include "app/EditorProgram.h"

#include <utility>

#include "platform/system/SystemDlls.h"
#include "platform/window/ExceptionBarrier.h"
#include "platform/window/TApplication.h"
#include "ui/Unit1.h"

int RunEditor(ChooseFile choose) {
  RestrictDllSearchToSystemFolder();
  try {
    TApplication application;
    application.CreateForm(Form1, std::move(choose));
    application.Run();
  } catch (...) {
    ShowCurrentException();
    return 1;
  }
  return 0;
}
