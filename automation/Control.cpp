/*
 * Drives a window of another process by messages, either asked, where the answer is needed, or
 * told, where the caller does not wait for the handler. Windows carries the text of the combo box
 * messages across processes by itself, so those use local buffers. It does not do so for the tab
 * control's messages, so their structures are placed in the editor's memory through RemoteMemory,
 * and the message carries an address that is valid there.
 */
#include "automation/Control.h"

#include <commctrl.h>

#include "automation/DriverError.h"
#include "automation/Messages.h"
#include "automation/RemoteMemory.h"
#include "automation/Waiting.h"
#include "platform/window/Dpi.h"

std::wstring Control::Text() const { return TextOf(window_); }

void Control::SetText(std::wstring_view text) const { SetTextOf(window_, text); }

void Control::Click() const { Tell(window_, BM_CLICK); }

bool Control::IsVisible() const { return IsWindowVisible(window_) != FALSE; }

bool Control::IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }

RECT Control::Frame() const {
  RECT frame{};
  GetWindowRect(window_, &frame);
  return frame;
}

std::vector<std::wstring> Control::Items() const {
  // CB_ERR is -1, so a failed count skips the loop and gives an empty list, as 0 does.
  const auto count = static_cast<int>(Ask(window_, CB_GETCOUNT));
  std::vector<std::wstring> items;
  for (int i = 0; i < count; ++i) {
    const LRESULT length = Ask(window_, CB_GETLBTEXTLEN, i);
    // One character more than the text, for the closing null; an error length of -1 still gives a
    // valid buffer and is reported below.
    std::wstring item(length > 0 ? length + 1 : 1, L'\0');
    const LRESULT copied = Ask(window_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    if (length < 0 || copied != length) throw DriverError("the list gave no text for entry " + std::to_string(i));
    item.resize(static_cast<std::size_t>(copied));
    items.push_back(item);
  }
  return items;
}

int Control::SelectedIndex() const { return static_cast<int>(Ask(window_, CB_GETCURSEL)); }

std::vector<std::wstring> Control::PageCaptions() const {
  constexpr std::size_t kCaptionLength = 256;
  // The block holds the TCITEMW first and the caption's characters directly after it, with room
  // for a closing null.
  RemoteMemory memory(process_, sizeof(TCITEMW) + (kCaptionLength + 1) * sizeof(wchar_t));
  const auto count = static_cast<int>(Ask(window_, TCM_GETITEMCOUNT));
  std::vector<std::wstring> captions;
  for (int i = 0; i < count; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // An address in the editor's process: it must not be dereferenced here, only handed over and
    // read back through memory.
    item.pszText = static_cast<wchar_t*>(memory.At(sizeof item));
    item.cchTextMax = kCaptionLength;
    memory.Write(0, &item, sizeof item);
    if (!Ask(window_, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(memory.At(0)))) {
      throw DriverError("the page control gave no caption for page " + std::to_string(i));
    }
    captions.push_back(memory.ReadText(sizeof item, kCaptionLength));
  }
  return captions;
}

int Control::ActivePage() const { return static_cast<int>(Ask(window_, TCM_GETCURSEL)); }

void Control::ChoosePage(int index) const {
  // TCM_SETCURFOCUS makes the control notify its parent of the change, which TCM_SETCURSEL does
  // not. The change is awaited because telling does not wait for it.
  Tell(window_, TCM_SETCURFOCUS, index);
  if (!WaitUntil([&] { return ActivePage() == index; })) {
    throw DriverError("page " + std::to_string(index) + " did not become active");
  }
}

void Control::ClickPageTab(int index) const {
  RemoteMemory memory(process_, sizeof(RECT));
  if (!Ask(window_, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(memory.At(0)))) {
    throw DriverError("the page control has no tab " + std::to_string(index));
  }
  RECT tab{};
  memory.Read(0, &tab, sizeof tab);
  // The click goes to the tab's middle in the control's own coordinates: a tab from 2 to 62 across
  // and 2 to 20 down is clicked at (32, 11).
  const LPARAM centre = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  Tell(window_, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  Tell(window_, WM_LBUTTONUP, 0, centre);
}

void Control::SystemCommand(WPARAM command) const { Tell(window_, WM_SYSCOMMAND, command); }

// A minimised window still counts as visible for IsWindowVisible, hence the second test.
bool Control::IsOnScreen() const { return IsWindowVisible(window_) && !IsIconic(window_); }

// The message's rectangle is read where the window lives.
void Control::ChangeDpi(int dpi, const RECT& suggestedFrame) const {
  RemoteMemory frame(process_, sizeof suggestedFrame);
  frame.Write(0, &suggestedFrame, sizeof suggestedFrame);
  // Asked rather than told, so that the remote copy still exists while the editor reads it. The
  // low and high words carry the DPI across and down, which are equal here.
  Ask(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(frame.At(0)));
}
