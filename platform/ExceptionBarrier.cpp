#include "platform/ExceptionBarrier.h"

#include <windows.h>

#include <exception>
#include <string>

#include "platform/ErrorBox.h"
#include "platform/Exceptions.h"

namespace {

std::wstring FromUtf8(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (length <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(length - 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  return wide;
}

}  // namespace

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
