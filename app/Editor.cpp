/*
 * Runs the whole program inside one try block: an exception that escapes start-up or the message
 * loop is shown and becomes exit code 1.
 */
#include "app/Editor.h"

#include <utility>

#include "platform/ExceptionBarrier.h"
#include "platform/TApplication.h"
#include "ui/Unit1.h"

int RunEditor(ChooseFile choose) {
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
