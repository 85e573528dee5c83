/*
 * Holds the figures of a font and makes a GDI font from them the first time a DPI is asked for,
 * keeping it in made_ until a figure changes or the object goes.
 */
#include "platform/window/TFont.h"

#include "platform/form/PropertyValues.h"
#include "platform/window/Dpi.h"

// made_ is left out: with the handles copied, both destructors would delete the same fonts.
TFont::TFont(const TFont& other)
    : name_(other.name_),
      height_(other.height_),
      charset_(other.charset_),
      color_(other.color_),
      bold_(other.bold_),
      italic_(other.italic_),
      underline_(other.underline_),
      strikeOut_(other.strikeOut_) {}

TFont::~TFont() { ReleaseHandles(); }

void TFont::ReleaseHandles() {
  for (const Made& made : made_) DeleteObject(made.handle);
  made_.clear();
}

bool TFont::ApplyProperty(std::wstring_view subName, const FormProperty& property) {
  if (subName == L"Name") {
    name_ = StringValue(property);
  } else if (subName == L"Height") {
    height_ = IntegerValue(property);
  } else if (subName == L"Charset") {
    static const BYTE charsets[] = {DEFAULT_CHARSET, ANSI_CHARSET, SHIFTJIS_CHARSET};
    charset_ = charsets[EnumValue(property, {L"DEFAULT_CHARSET", L"ANSI_CHARSET", L"SHIFTJIS_CHARSET"})];
  } else if (subName == L"Color") {
    color_ = ColorValue(property);
  } else if (subName == L"Style") {
    // The set replaces the style as a whole: [fsBold] after [fsItalic] leaves bold alone.
    bold_ = italic_ = underline_ = strikeOut_ = false;
    for (const std::wstring& style : SetValue(property)) {
      if (style == L"fsBold") bold_ = true;
      else if (style == L"fsItalic") italic_ = true;
      else if (style == L"fsUnderline") underline_ = true;
      else if (style == L"fsStrikeOut") strikeOut_ = true;
      else ThrowBadValue(property, L"a set of fsBold, fsItalic, fsUnderline, fsStrikeOut");
    }
  } else {
    return false;
  }
  // Fonts already made carry the old figures. Dropping them makes Handle build new ones, and
  // handles given out earlier are no longer valid.
  ReleaseHandles();
  return true;
}

HFONT TFont::Handle(int dpi) const {
  for (const Made& made : made_) {
    if (made.dpi == dpi) return made.handle;
  }
  // A negative height means character height, not cell height, and keeps its sign when scaled: -11
  // becomes -22 at 192 DPI.
  const HFONT handle = CreateFontW(ScaleToDpi(height_, dpi), 0, 0, 0, bold_ ? FW_BOLD : FW_NORMAL, italic_, underline_,
                                   strikeOut_, charset_, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, name_.c_str());
  made_.push_back({dpi, handle});
  return handle;
}
