/*
 * Delivers window messages in two ways, sent with a time limit or posted without an answer. The
 * text functions use the sent kind with local buffers, which works across processes because the
 * system itself copies the texts of WM_GETTEXT and WM_SETTEXT.
 */
#include "automation/Messages.h"

#include <vector>

#include "automation/DriverError.h"

namespace {

constexpr UINT kAnswerTimeoutMs = 5000;

}  // namespace

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR answer = 0;
  // The return value only tells whether the call succeeded; the window's answer arrives
  // separately, so an answer of zero is no failure.
  if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                          &answer) == 0) {
    throw DriverError("the editor did not answer message " + std::to_string(message) +
                      ", error " + std::to_string(GetLastError()));
  }
  return static_cast<LRESULT>(answer);
}

void Tell(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PostMessageW(window, message, wParam, lParam)) {
    throw DriverError("cannot post message " + std::to_string(message) + ", error " +
                      std::to_string(GetLastError()));
  }
}

std::wstring TextOf(HWND window) {
  const auto length = static_cast<std::size_t>(Ask(window, WM_GETTEXTLENGTH));
  // The reported length leaves out the terminator, hence one character more.
  std::vector<wchar_t> text(length + 1, L'\0');
  const auto copied =
      static_cast<std::size_t>(Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return std::wstring(text.data(), copied);
}

void SetTextOf(HWND window, std::wstring_view text) {
  // A string_view need not end in a zero, which WM_SETTEXT relies on.
  const std::wstring terminated(text);
  if (!Ask(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()))) {
    throw DriverError("the editor refused a text");
  }
}
