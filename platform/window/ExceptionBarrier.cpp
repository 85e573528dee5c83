#include "platform/window/ExceptionBarrier.h"

#include <exception>

#include "platform/core/Exceptions.h"
#include "platform/core/WideText.h"
#include "platform/window/ErrorBox.h"

void ShowCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const Exception& failure) {
      ShowErrorBox(failure.Message());
    } catch (const std::exception& failure) {
      ShowErrorBox(FromUtf8(failure.what()));
    } catch (...) {
      ShowErrorBox(L"不明なエラーが発生しました");
    }
  } catch (...) {
    // Not even the text of the box could be made (out of memory); the program goes on.
  }
}
