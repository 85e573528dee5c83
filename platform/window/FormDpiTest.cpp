// A form's controls at every DPI its window comes to: places, sizes and
// fonts scaled from the form's own figures, also after several changes.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/ScopedHandles.h"
#include "platform/window/Dpi.h"
#include "platform/window/FormBuilder.h"
#include "platform/window/TButton.h"
#include "platform/window/TComboBox.h"
#include "platform/window/TEdit.h"
#include "platform/window/TForm.h"
#include "platform/window/TLabel.h"
#include "platform/window/TMemo.h"
#include "platform/window/TPageControl.h"

namespace {

class TDpiForm : public TForm {
 public:
  TDpiForm() : TForm(L"TDpiForm") {}

  TPageControl* Pages = nullptr;
  TTabSheet* Sheet1 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TButton* Button1 = nullptr;
  TComboBox* List1 = nullptr;
  TMemo* Memo1 = nullptr;

  FormBindings Bindings() {
    return {{FieldOf(L"Pages", Pages), FieldOf(L"Sheet1", Sheet1), FieldOf(L"Label1", Label1),
             FieldOf(L"Edit1", Edit1), FieldOf(L"Button1", Button1), FieldOf(L"List1", List1),
             FieldOf(L"Memo1", Memo1)},
            {}};
  }
};

// Odd figures, so that scaling a scaled figure again would show. The list's
// field is high enough for the system to let it take that height at every
// DPI here.
constexpr char kForm[] = R"(object Form1: TDpiForm
  Left = 0
  Top = 0
  Width = 365
  Height = 447
  Caption = 'DPI'
  Font.Height = -13
  Font.Name = 'Tahoma'
  PixelsPerInch = 96
  TextHeight = 13
  object Pages: TPageControl
    Left = 3
    Top = 9
    Width = 353
    Height = 409
    ActivePage = Sheet1
    TabOrder = 0
    object Sheet1: TTabSheet
      Caption = 'Sheet'
      object Label1: TLabel
        Left = 5
        Top = 7
        Width = 63
        Height = 13
        Caption = 'A label of some length'
      end
      object List1: TComboBox
        Left = 65
        Top = 29
        Width = 145
        Height = 33
        TabOrder = 0
        Text = ''
      end
      object Edit1: TEdit
        Left = 37
        Top = 233
        Width = 121
        Height = 21
        TabOrder = 1
      end
      object Button1: TButton
        Left = 167
        Top = 231
        Width = 137
        Height = 27
        Caption = 'Button'
        TabOrder = 2
      end
      object Memo1: TMemo
        Left = 1
        Top = 273
        Width = 345
        Height = 105
        Font.Height = -21
        Font.Name = 'Tahoma'
        Lines = (
          'A note')
        TabOrder = 3
      end
    end
  end
end
)";

struct Figures {
  const wchar_t* name;
  int left, top, width, height;
};

const std::vector<Figures> kSized{
    {L"Pages", 3, 9, 353, 409},    {L"List1", 65, 29, 145, 33},    {L"Edit1", 37, 233, 121, 21},
    {L"Button1", 167, 231, 137, 27}, {L"Memo1", 1, 273, 345, 105},
};

RECT InParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

LONG FontHeightOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

SIZE CaptionExtent(const wchar_t* caption, int fontHeight) {
  const ScopedGdiObject<HFONT> font(CreateFontW(fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                DEFAULT_PITCH | FF_DONTCARE, L"Tahoma"));
  const ScopedGetDC dc(nullptr);
  const ScopedSelectObject selected(dc, font);
  RECT text{0, 0, 0, 0};
  DrawTextW(dc, caption, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return SIZE{text.right, text.bottom};
}

class FormDpi : public testing::Test {
 protected:
  FormDpi() {
    BuildForm(form_, ParseFormDescription(kForm), form_.Bindings());
    form_.CreateHandle();
  }

  // As the system sends it when the window comes to a monitor of that DPI,
  // with the frame it suggests there.
  void ChangeDpi(int dpi) {
    RECT frame;
    GetWindowRect(form_.Handle(), &frame);
    frame.right = frame.left + ScaleToDpi(365, dpi);
    frame.bottom = frame.top + ScaleToDpi(447, dpi);
    SendMessageW(form_.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
  }

  // Every figure at that DPI, scaled once from the form's own.
  void ExpectLaidOutFor(int dpi) const {
    SCOPED_TRACE(dpi);
    RECT frame;
    GetWindowRect(form_.Handle(), &frame);
    EXPECT_EQ(frame.right - frame.left, ScaleToDpi(365, dpi));
    EXPECT_EQ(frame.bottom - frame.top, ScaleToDpi(447, dpi));
    for (const Figures& figures : kSized) {
      SCOPED_TRACE(testing::PrintToString(figures.name));
      const auto* control = dynamic_cast<const TControl*>(form_.FindComponent(figures.name));
      ASSERT_NE(control, nullptr);
      const RECT rect = InParent(control->Handle());
      EXPECT_EQ(rect.left, ScaleToDpi(figures.left, dpi));
      EXPECT_EQ(rect.top, ScaleToDpi(figures.top, dpi));
      EXPECT_EQ(rect.right - rect.left, ScaleToDpi(figures.width, dpi));
      EXPECT_EQ(rect.bottom - rect.top, ScaleToDpi(figures.height, dpi));
    }
    // The label takes its caption's room in the scaled font.
    const RECT label = InParent(form_.Label1->Handle());
    const SIZE caption = CaptionExtent(L"A label of some length", ScaleToDpi(-13, dpi));
    EXPECT_EQ(label.left, ScaleToDpi(5, dpi));
    EXPECT_EQ(label.top, ScaleToDpi(7, dpi));
    EXPECT_EQ(label.right - label.left, caption.cx);
    EXPECT_EQ(label.bottom - label.top, caption.cy);
    // The page fills the page control's display area.
    RECT display;
    GetClientRect(form_.Pages->Handle(), &display);
    SendMessageW(form_.Pages->Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const RECT sheet = InParent(form_.Sheet1->Handle());
    EXPECT_EQ(sheet.left, display.left);
    EXPECT_EQ(sheet.top, display.top);
    EXPECT_EQ(sheet.right, display.right);
    EXPECT_EQ(sheet.bottom, display.bottom);
    for (const auto& [control, designHeight] : FontedControls()) {
      EXPECT_EQ(FontHeightOf(control->Handle()), ScaleToDpi(designHeight, dpi))
          << testing::PrintToString(control->Name());
    }
  }

  // Each control with a font and that font's height in the description: the
  // form's, or the memo's own.
  std::vector<std::pair<const TControl*, int>> FontedControls() const {
    return {{form_.Pages, -13}, {form_.Label1, -13}, {form_.List1, -13},
            {form_.Edit1, -13}, {form_.Button1, -13}, {form_.Memo1, -21}};
  }

  TDpiForm form_;
};

TEST_F(FormDpi, IsLaidOutForTheScreensDpiWhenCreated) { ExpectLaidOutFor(SystemDpi()); }

// 120 on the way, where a figure scaled from the rounded one of the DPI
// before would come out a pixel off at 144.
TEST_F(FormDpi, FollowsEveryChangeAndComesBackToItsOwnFigures) {
  for (const int dpi : {120, 144, 96, 144, SystemDpi()}) {
    ChangeDpi(dpi);
    ExpectLaidOutFor(dpi);
  }
}

// A window that goes back and forth between two monitors gets again the
// fonts it had on each: a font made anew on every return would be one more
// GDI object a move, as the old one stays until the form goes.
TEST_F(FormDpi, MakesEachDpisFontsOnlyOnce) {
  std::map<std::pair<int, const TControl*>, HFONT> firstFonts;
  for (int move = 0; move < 6; ++move) {
    const int dpi = move % 2 == 0 ? 120 : 144;
    SCOPED_TRACE(testing::Message() << "move " << move << " to " << dpi);
    ChangeDpi(dpi);
    for (const auto& [control, designHeight] : FontedControls()) {
      const auto font = reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0));
      const HFONT first = firstFonts.emplace(std::pair(dpi, control), font).first->second;
      EXPECT_EQ(font, first) << testing::PrintToString(control->Name());
    }
  }
}

}  // namespace
