#include "platform/core/ApplicationTitle.h"

#include <array>

namespace {

struct UpperCaseRange {
  wchar_t first;
  wchar_t last;
  wchar_t toLower;
};

// The capital letters of the scripts a file name is likely to use, with a
// fixed mapping so that the title does not depend on the C locale.
constexpr std::array<UpperCaseRange, 8> kUpperCaseRanges{{
    {L'A', L'Z', 0x20},
    {L'\u00C0', L'\u00D6', 0x20},  // Latin-1, without the multiplication sign
    {L'\u00D8', L'\u00DE', 0x20},
    {L'\u0391', L'\u03A1', 0x20},  // Greek, without the gap at U+03A2
    {L'\u03A3', L'\u03AB', 0x20},
    {L'\u0400', L'\u040F', 0x50},  // Cyrillic
    {L'\u0410', L'\u042F', 0x20},
    {L'\uFF21', L'\uFF3A', 0x20},  // full-width Latin
}};

wchar_t ToLower(wchar_t character) {
  for (const UpperCaseRange& range : kUpperCaseRanges) {
    if (character >= range.first && character <= range.last) {
      return static_cast<wchar_t>(character + range.toLower);
    }
  }
  return character;
}

}  // namespace

std::wstring ApplicationTitleFromPath(std::wstring_view exePath) {
  std::wstring_view name = exePath.substr(exePath.find_last_of(L'\\') + 1);
  name = name.substr(0, name.find(L'.'));
  std::wstring title(name);
  for (std::size_t index = 1; index < title.size(); ++index) {
    title[index] = ToLower(title[index]);
  }
  return title;
}
