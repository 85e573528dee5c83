#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/FormDescription.h"
#include "platform/TColor.h"

// A font of the form description, scaled to the system DPI when first used.
class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other);
  TFont& operator=(const TFont&) = delete;
  ~TFont();

  // subName is what follows "Font." in the property name.
  bool ApplyProperty(std::wstring_view subName, const FormProperty& property);

  HFONT Handle() const;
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
  mutable HFONT handle_ = nullptr;
};
