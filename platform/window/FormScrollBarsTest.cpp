// A form that scrolls its controls has its scroll bars, each with the range
// of what its controls take, by the time its window becomes visible: a bar
// shown on the screen later would change the frame and paint the whole
// window once more. A form whose controls fit has none; made smaller and
// larger again, it shows them and then none again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/window/FormBuilder.h"
#include "platform/window/TButton.h"
#include "platform/window/TForm.h"

namespace {

class TScrolledForm : public TForm {
 public:
  TScrolledForm() : TForm(L"TScrolledForm") {}

  TButton* Button1 = nullptr;

  FormBindings Bindings() { return {{FieldOf(L"Button1", Button1)}, {}}; }
};

std::string FormWithButtonAt(int left, int top) {
  return "object Form1: TScrolledForm\n  Width = 240\n  Height = 200\n  AutoScroll = True\n"
         "  object Button1: TButton\n    Left = " +
         std::to_string(left) + "\n    Top = " + std::to_string(top) +
         "\n    Width = 60\n    Height = 20\n  end\nend\n";
}

// The form's style as its window is about to become visible.
DWORD styleWhenShown = 0;
HWND watchedForm = nullptr;

LRESULT CALLBACK WatchShowing(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message.hwnd == watchedForm && message.message == WM_SHOWWINDOW && message.wParam) {
    styleWhenShown = static_cast<DWORD>(GetWindowLongPtrW(message.hwnd, GWL_STYLE));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct ButtonPlace {
  const char* what;
  int left, top;
  bool horizontalBar, verticalBar;
};

void PrintTo(const ButtonPlace& place, std::ostream* out) { *out << place.what; }

class FormScrollBars : public testing::TestWithParam<ButtonPlace> {};

TEST_P(FormScrollBars, AreInPlaceBeforeTheWindowShows) {
  const ButtonPlace& place = GetParam();
  TScrolledForm form;
  BuildForm(form, ParseFormDescription(FormWithButtonAt(place.left, place.top)), form.Bindings());
  form.CreateHandle();
  watchedForm = form.Handle();
  styleWhenShown = 0;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchShowing, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  form.Show();
  UnhookWindowsHookEx(hook);

  ASSERT_NE(styleWhenShown, 0u) << "no WM_SHOWWINDOW reached the form";
  EXPECT_EQ((styleWhenShown & WS_HSCROLL) != 0, place.horizontalBar);
  EXPECT_EQ((styleWhenShown & WS_VSCROLL) != 0, place.verticalBar);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(form.Handle(), GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL),
            styleWhenShown & (WS_HSCROLL | WS_VSCROLL));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE;
  if (place.horizontalBar) {
    ASSERT_TRUE(GetScrollInfo(form.Handle(), SB_HORZ, &info));
    EXPECT_EQ(info.nMax, place.left + 60 - 1);
  }
  if (place.verticalBar) {
    ASSERT_TRUE(GetScrollInfo(form.Handle(), SB_VERT, &info));
    EXPECT_EQ(info.nMax, place.top + 20 - 1);
  }
}

DWORD BarsOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & (WS_HSCROLL | WS_VSCROLL);
}

TEST(FormScrollBarsOnResize, ComeWithTheSmallerWindowAndGoWithTheLargerOne) {
  TScrolledForm form;
  BuildForm(form, ParseFormDescription(FormWithButtonAt(100, 100)), form.Bindings());
  form.CreateHandle();
  form.Show();
  ASSERT_EQ(BarsOf(form.Handle()), 0u);

  SetWindowPos(form.Handle(), nullptr, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(BarsOf(form.Handle()), DWORD{WS_HSCROLL | WS_VSCROLL});
  RECT client;
  GetClientRect(form.Handle(), &client);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(form.Handle(), SB_VERT, &info));
  EXPECT_EQ(info.nMax, 100 + 20 - 1);
  EXPECT_EQ(info.nPage, static_cast<UINT>(client.bottom));

  SetWindowPos(form.Handle(), nullptr, 0, 0, 240, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(BarsOf(form.Handle()), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, FormScrollBars,
                         testing::Values(ButtonPlace{"Fits", 8, 8, false, false},
                                         ButtonPlace{"BeyondTheRight", 400, 8, true, false},
                                         ButtonPlace{"BelowTheBottom", 8, 400, false, true},
                                         ButtonPlace{"BeyondBoth", 400, 400, true, true}),
                         [](const testing::TestParamInfo<ButtonPlace>& place) { return place.param.what; });

}  // namespace
