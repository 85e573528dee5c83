/*
 * Drives another process's window through messages, finding its controls by component name. The
 * two ways to make a session differ only in the finder they store: one searches with the form's
 * components, the other turns a table position into a control id. Component asks that finder
 * afresh at each call, and a missing control or an unanswered Send ends in an exception.
 */
#include "EditorSession.h"

#include <commctrl.h>

#include <iterator>
#include <stdexcept>

#include "BareForm.h"
#include "Stopwatch.h"
#include "automation/FormComponents.h"
#include "automation/WindowSearch.h"

namespace {

constexpr UINT kAnswerTimeoutMilliseconds = 10000;

std::string Ascii(std::wstring_view name) { return std::string(name.begin(), name.end()); }

// The bare window numbers its controls from 1 in the order of its table.
HWND FindBareComponent(HWND root, std::wstring_view name) {
  for (std::size_t i = 0; i < std::size(kBareComponents); ++i) {
    if (kBareComponents[i].name == name) return DescendantWithControlId(root, static_cast<int>(i) + 1);
  }
  return nullptr;
}

}  // namespace

// The finder owns the component list, so the list lives as long as the finder does.
EditorSession::EditorSession(HWND mainWindow, FormComponents components)
    : EditorSession(mainWindow, [components = std::move(components)](HWND root, std::wstring_view name) {
        return FindComponent(root, components, name);
      }) {}

EditorSession EditorSession::OfBareWindow(HWND mainWindow) { return EditorSession(mainWindow, FindBareComponent); }

HWND EditorSession::Component(std::wstring_view name) const {
  HWND window = finder_(mainWindow_, name);
  if (window == nullptr) throw std::runtime_error("the window has no component " + Ascii(name));
  return window;
}

LRESULT EditorSession::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  DWORD_PTR result = 0;
  // The return value tells only success, with 0 for a failure or no answer within 10 s; the
  // window's own answer, which may itself be 0, comes through result.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAnswerTimeoutMilliseconds, &result)) {
    throw std::runtime_error("the window did not answer message " + std::to_string(message) + " (is an error box up?)");
  }
  return static_cast<LRESULT>(result);
}

double EditorSession::TimedSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
  // The user works in the window that is timed: it is the active one, as two
  // programs driven in turns would otherwise have one timed in the background
  // and the other's clicks pay for the switch.
  if (GetForegroundWindow() != mainWindow_) {
    SetForegroundWindow(mainWindow_);
    Send(mainWindow_, WM_NULL);
  }
  // Paints what earlier steps left pending, so that it stays out of the measured time.
  RedrawWindow(mainWindow_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const Stopwatch stopwatch;
  Send(window, message, wParam, lParam);
  return stopwatch.Microseconds();
}

void EditorSession::SetText(std::wstring_view component, std::wstring_view text) const {
  // WM_SETTEXT reads up to a terminating null, which a string_view need not have.
  const std::wstring terminated(text);
  Send(Component(component), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()));
}

std::wstring EditorSession::Text(std::wstring_view component) const {
  wchar_t text[256];
  // The 256 counts the terminating null, so at most 255 characters come back.
  const auto length = Send(Component(component), WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return std::wstring(text, static_cast<std::size_t>(length));
}

void EditorSession::ChoosePage(int index) const {
  HWND tab = Component(L"tab");
  // Unlike TCM_SETCURSEL, this makes a tab control without button style send its change
  // notifications, so the program's page handler runs.
  Send(tab, TCM_SETCURFOCUS, static_cast<WPARAM>(index));
  if (Send(tab, TCM_GETCURSEL) != index) throw std::runtime_error("the window did not change its page");
}
