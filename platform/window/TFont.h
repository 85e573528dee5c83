#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/form/FormDescription.h"
#include "platform/window/TColor.h"

// A font of the form description, made for each DPI it is asked for.
class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other);
  TFont& operator=(const TFont&) = delete;
  ~TFont();

  // subName is what follows "Font." in the property name.
  bool ApplyProperty(std::wstring_view subName, const FormProperty& property);

  // The font at that resolution. It lives as long as this object, so that a
  // window still holding it while its form changes DPI never draws with a
  // deleted font.
  HFONT Handle(int dpi) const;
  TColor Color() const { return color_; }

 private:
  std::wstring name_ = L"MS Shell Dlg";
  int height_ = -11;
  BYTE charset_ = DEFAULT_CHARSET;
  TColor color_{COLOR_WINDOWTEXT};
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  void ReleaseHandles();

  struct Made {
    int dpi;
    HFONT handle;
  };
  mutable std::vector<Made> made_;
};
