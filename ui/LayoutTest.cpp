// The window as the form lays it out at the screen's DPI: the outer size,
// every component's place and size, and the fonts; and after the window has
// come to a monitor of 144 DPI and back. A prefix of the test's own may run
// it at another DPI, named in TORUGA_DPI.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "automation/EditorDriver.h"
#include "automation/Messages.h"
#include "platform/system/ScopedHandles.h"
#include "platform/window/Dpi.h"
#include "testing/FileChecks.h"
#include "testing/GameInstallation.h"

namespace {

// Vista's, so looked up: the build has Windows XP's headers.
void MakeProcessDpiAware() {
  using SetProcessDpiAwareFunction = BOOL(WINAPI*)();
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware");
  ASSERT_NE(found, nullptr);
  reinterpret_cast<SetProcessDpiAwareFunction>(reinterpret_cast<void (*)()>(found))();
}

int ScreenDpiOfTheTest() {
  const wchar_t* dpi = _wgetenv(L"TORUGA_DPI");
  return dpi != nullptr && *dpi != L'\0' ? _wtoi(dpi) : kDesignDpi;
}

const FormProperty* PropertyOf(const FormObject& object, std::wstring_view name) {
  for (const FormProperty& property : object.properties) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

std::optional<int> IntegerOf(const FormObject& object, std::wstring_view name) {
  const FormProperty* property = PropertyOf(object, name);
  if (property == nullptr) return std::nullopt;
  return property->value.integer;
}

// A component's font: its own or the nearest one above it.
struct FontFigures {
  std::wstring name;
  int height;
};

FontFigures FontWithin(const FormObject& object, const FontFigures& inherited) {
  FontFigures font = inherited;
  if (const FormProperty* name = PropertyOf(object, L"Font.Name")) font.name = name->value.text;
  if (const auto height = IntegerOf(object, L"Font.Height")) font.height = *height;
  return font;
}

class MeasuringFont {
 public:
  MeasuringFont(const FontFigures& figures, int dpi)
      : font_(CreateFontW(ScaleToDpi(figures.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          figures.name.c_str())),
        dc_(nullptr),
        selected_(dc_, font_) {}

  SIZE Extent(const std::wstring& text) const {
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return SIZE{rect.right, rect.bottom};
  }
  int LineHeight() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
  }

 private:
  ScopedGdiObject<HFONT> font_;
  ScopedGetDC dc_;
  ScopedSelectObject selected_;
};

RECT InParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

POINT PositionOfCharacter(HWND edit, int index) {
  const auto position = static_cast<DWORD>(Ask(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index)));
  return POINT{static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
}

class Layout : public testing::Test {
 protected:
  Layout() {
    // Figures in the pixels of the screen, not scaled for a program that
    // knows no DPI.
    MakeProcessDpiAware();
    game_.RegisterFolder();
    editor_.emplace();
    editor_->WaitForFileDialog().ChooseFile(GameInstallation::kSaveName);
    window_.emplace(editor_->WaitForMainWindow());
  }

  // Off by a pixel at most where a figure scaled to another DPI is rounded;
  // exactly the form's figure at 96.
  void ExpectLaidOutFor(int dpi) const {
    SCOPED_TRACE("at " + std::to_string(dpi) + " DPI");
    const int slack = dpi == kDesignDpi ? 0 : 1;
    const FormObject& form = editor_->Components().form;
    RECT frame = window_->Frame();
    EXPECT_NEAR(frame.right - frame.left, ScaleToDpi(*IntegerOf(form, L"Width"), dpi), slack);
    EXPECT_NEAR(frame.bottom - frame.top, ScaleToDpi(*IntegerOf(form, L"Height"), dpi), slack);
    const FontFigures formFont = FontWithin(form, {L"", 0});
    for (const FormObject& child : form.children) ExpectComponentLaidOut(child, formFont, dpi, slack);
  }

  void ExpectComponentLaidOut(const FormObject& object, const FontFigures& inherited, int dpi, int slack) const {
    // The file dialog is no window of the form.
    if (object.className == L"TOpenDialog") return;
    SCOPED_TRACE(testing::PrintToString(object.name));
    const FontFigures font = FontWithin(object, inherited);
    const MeasuringFont measuring(font, dpi);
    HWND window = editor_->Component(object.name).Handle();
    const RECT rect = InParent(window);
    if (const auto left = IntegerOf(object, L"Left")) {
      EXPECT_NEAR(rect.left, ScaleToDpi(*left, dpi), slack);
    }
    if (const auto top = IntegerOf(object, L"Top")) {
      EXPECT_NEAR(rect.top, ScaleToDpi(*top, dpi), slack);
    }
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    if (object.className == L"TLabel") {
      // Its caption's room in its font at that DPI, which is the stored size
      // in the font the form was made with.
      const SIZE caption = measuring.Extent(PropertyOf(object, L"Caption")->value.text);
      EXPECT_EQ(size.cx, caption.cx);
      EXPECT_EQ(size.cy, caption.cy);
    } else if (const auto width = IntegerOf(object, L"Width")) {
      EXPECT_NEAR(size.cx, ScaleToDpi(*width, dpi), slack);
      // Wine keeps a list's field a pixel higher than its 20 at 96 DPI: no
      // lower with that font.
      const int fieldSlack = object.className == L"TComboBox" ? slack + 1 : slack;
      EXPECT_NEAR(size.cy, ScaleToDpi(*IntegerOf(object, L"Height"), dpi), fieldSlack);
    }
    if (object.className == L"TEdit") {
      SetTextOf(window, L"1111");
      EXPECT_EQ(PositionOfCharacter(window, 3).x - PositionOfCharacter(window, 0).x, measuring.Extent(L"111").cx)
          << "the edit's font";
      SetTextOf(window, L"");
    } else if (object.className == L"TMemo" && Ask(window, EM_GETLINECOUNT) > 1) {
      const auto secondLine = static_cast<int>(Ask(window, EM_LINEINDEX, 1));
      EXPECT_EQ(PositionOfCharacter(window, secondLine).y - PositionOfCharacter(window, 0).y, measuring.LineHeight())
          << "the note's font";
    } else if (object.className == L"TComboBox") {
      EXPECT_EQ(static_cast<int>(Ask(window, CB_GETITEMHEIGHT, 0)), measuring.LineHeight()) << "the list's font";
    }
    for (const FormObject& child : object.children) ExpectComponentLaidOut(child, font, dpi, slack);
  }

  void ChangeDpi(int dpi) const {
    RECT frame = window_->Frame();
    const FormObject& form = editor_->Components().form;
    frame.right = frame.left + ScaleToDpi(*IntegerOf(form, L"Width"), dpi);
    frame.bottom = frame.top + ScaleToDpi(*IntegerOf(form, L"Height"), dpi);
    window_->ChangeDpi(dpi, frame);
  }

  void CloseAndExpectTheSaveUnchanged() const {
    window_->SystemCommand(SC_CLOSE);
    EXPECT_EQ(editor_->WaitForExit(), 0u);
    EXPECT_TRUE(FileHolds(game_.SavePath(), game_.SaveBytes()));
  }

  GameInstallation game_;
  std::optional<EditorDriver> editor_;
  std::optional<Control> window_;
};

TEST_F(Layout, AtTheScreensDpi) {
  ExpectLaidOutFor(ScreenDpiOfTheTest());
  CloseAndExpectTheSaveUnchanged();
}

// At the end exactly the form's own figures again: nothing is scaled from a
// figure already rounded for another DPI.
TEST_F(Layout, ToAMonitorOf144DpiAndBack) {
  ASSERT_EQ(ScreenDpiOfTheTest(), kDesignDpi) << "this way there and back starts at 96 DPI";
  ChangeDpi(144);
  ExpectLaidOutFor(144);
  ChangeDpi(kDesignDpi);
  ExpectLaidOutFor(kDesignDpi);
  CloseAndExpectTheSaveUnchanged();
}

}  // namespace
