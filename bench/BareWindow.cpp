// The editor's window made the shortest way Win32 allows: the same 67
// windows of the same system classes, positions, sizes, texts and fonts, the
// same scroll bars where the client area is smaller than the controls take,
// created straight from a table generated from the editor's form file, the
// save named by the first argument opened as the editor opens it, the
// editor's handlers as plain Win32 (BareHandlers), the game's folder read
// from the registry for the open dialog as the editor reads it, the taskbar
// entry an owner window of its own as the editor's is, and a bare message
// loop. What the editor spends beyond this is the price of its layer.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "BareForm.h"
#include "BareHandlers.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/system/ExecutablePath.h"
#include "platform/system/ScopedHandles.h"
#include "platform/window/Dpi.h"
#include "save/GameFolder.h"
#include "save/SaveLayout.h"

namespace {

constexpr wchar_t kOwnerClass[] = L"BareOwner";
constexpr wchar_t kFormClass[] = L"BareForm";
constexpr wchar_t kPageClass[] = L"BarePage";

BareHandlers* handlers = nullptr;

HBRUSH ButtonFaceBrush() { return GetSysColorBrush(COLOR_BTNFACE); }

// The notes are edits drawn in the button-face colour.
LRESULT CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLOREDIT) {
    const auto id = static_cast<std::size_t>(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
    if (id >= 1 && id <= std::size(kBareComponents) && kBareComponents[id - 1].buttonFace) {
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(ButtonFaceBrush());
    }
  }
  if (message == WM_COMMAND && lParam != 0 && handlers != nullptr) {
    handlers->Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  if (message == WM_NOTIFY && handlers != nullptr) {
    handlers->Notify(*reinterpret_cast<const NMHDR*>(lParam));
    return 0;
  }
  return PageProcedure(window, message, wParam, lParam);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ButtonFaceBrush();
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

WindowKind KindOf(const BareComponent& component) {
  constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
  switch (component.kind) {
    case BareKind::PageControl: return {WC_TABCONTROLW, kChild | WS_CLIPCHILDREN | WS_TABSTOP, 0};
    case BareKind::Page: return {kPageClass, kChild | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case BareKind::Label: return {L"STATIC", kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case BareKind::Edit: return {L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case BareKind::Button: return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case BareKind::ComboBox:
      return {L"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case BareKind::Memo:
      return {L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
  }
  return {};
}

HFONT FontOfHeight(int height, int dpi) {
  return CreateFontW(ScaleToDpi(height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     kBareFontName);
}

// A page fills its page control's display area; the combo box's height holds
// its field and the dropped-down entries.
RECT BoundsOf(const BareComponent& component, HWND parent, int dpi) {
  if (component.kind == BareKind::Page) {
    RECT area;
    GetClientRect(parent, &area);
    SendMessageW(parent, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    return area;
  }
  const int left = ScaleToDpi(component.left, dpi);
  const int top = ScaleToDpi(component.top, dpi);
  int height = component.height;
  if (component.kind == BareKind::ComboBox) height += component.dropDownCount * -component.fontHeight + 2;
  return {left, top, left + ScaleToDpi(component.width, dpi), top + ScaleToDpi(height, dpi)};
}

// The taskbar entry is titled with the program's name and the window with
// its caption, as the editor's are: Windows gives an owned window no entry of
// its own, so the entry is an owner window of no size at the screen's centre.
HWND CreateTaskbarOwner() {
  const std::wstring title = ApplicationTitleFromPath(ExecutablePath());
  HWND owner = CreateWindowExW(0, kOwnerClass, title.c_str(),
                               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(owner, SW_SHOW);
  return owner;
}

HWND CreateForm(HWND owner, int dpi) {
  const int width = ScaleToDpi(kBareFormWidth, dpi);
  const int height = ScaleToDpi(kBareFormHeight, dpi);
  const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  return CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, kBareFormCaption,
                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, left, top, width, height, owner, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

std::vector<HWND> CreateComponents(HWND form, int dpi) {
  HFONT formFont = FontOfHeight(kBareFormFontHeight, dpi);
  std::vector<HWND> windows;
  for (const BareComponent& component : kBareComponents) {
    HWND parent = component.parent < 0 ? form : windows[static_cast<std::size_t>(component.parent)];
    const WindowKind kind = KindOf(component);
    const RECT bounds = BoundsOf(component, parent, dpi);
    const auto id = static_cast<UINT_PTR>(windows.size() + 1);
    HWND window = CreateWindowExW(kind.exStyle, kind.className, component.text,
                                  kind.style | (component.visible ? WS_VISIBLE : 0), bounds.left, bounds.top,
                                  bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                  reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
    HFONT font = component.fontHeight == kBareFormFontHeight ? formFont : FontOfHeight(component.fontHeight, dpi);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (component.kind == BareKind::Page) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<wchar_t*>(component.text);
      const LRESULT index = SendMessageW(parent, TCM_GETITEMCOUNT, 0, 0);
      SendMessageW(parent, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
      if (component.visible) SendMessageW(parent, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    if (component.kind == BareKind::ComboBox) {
      for (std::wstring_view name : Roster()) {
        SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(name).c_str()));
      }
    }
    windows.push_back(window);
  }
  return windows;
}

// The form's scroll bars, where its client area is smaller than its controls
// take (as under Wine 10, whose caption is taller than the form was laid out
// for): the editor's form scrolls, and shows them from the start.
void ShowScrollBarsAsNeeded(HWND form, int dpi) {
  SIZE extent{0, 0};
  for (const BareComponent& component : kBareComponents) {
    if (component.parent >= 0) continue;
    extent.cx = std::max<LONG>(extent.cx, ScaleToDpi(component.left + component.width, dpi));
    extent.cy = std::max<LONG>(extent.cy, ScaleToDpi(component.top + component.height, dpi));
  }
  // Showing one bar takes room from the other direction: settle in a few rounds.
  for (int round = 0; round < 3; ++round) {
    RECT client;
    GetClientRect(form, &client);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, extent.cx - 1, static_cast<UINT>(client.right), 0, 0};
    SetScrollInfo(form, SB_HORZ, &info, FALSE);
    info.nMax = extent.cy - 1;
    info.nPage = static_cast<UINT>(client.bottom);
    SetScrollInfo(form, SB_VERT, &info, FALSE);
  }
}

// The game's folder, the default value of its key, where a program with an
// open dialog starts it; "" when there is none.
std::wstring GameFolderFromRegistry() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kGameKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return L"";
  std::wstring folder;
  DWORD size = 0;
  if (RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, nullptr, &size) == ERROR_SUCCESS) {
    folder.resize(size / sizeof(wchar_t));
    if (RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, folder.data(), &size) != ERROR_SUCCESS) size = 0;
    folder.resize(size > 0 ? size / sizeof(wchar_t) - 1 : 0);
  }
  RegCloseKey(key);
  return folder;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (__argc < 2) return 2;
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterWindowClass(kOwnerClass, DefWindowProcW);
  RegisterWindowClass(kFormClass, FormProcedure);
  RegisterWindowClass(kPageClass, PageProcedure);

  const int dpi = GetDeviceCaps(ScopedGetDC(nullptr), LOGPIXELSY);

  HWND form = CreateForm(CreateTaskbarOwner(), dpi);
  const std::vector<HWND> windows = CreateComponents(form, dpi);
  ShowScrollBarsAsNeeded(form, dpi);
  // Read as the editor reads it once its windows are made; the bare window
  // has no dialog to start there.
  const std::wstring gameFolder = GameFolderFromRegistry();
  try {
    BareHandlers pageHandlers(form, windows, __wargv[1]);
    handlers = &pageHandlers;
    ShowWindow(form, SW_SHOW);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    handlers = nullptr;
  } catch (const std::runtime_error&) {
    return 1;
  }
  return 0;
}
