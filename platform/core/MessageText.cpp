/*
 * Fills in message patterns and holds them to the byte limit, counting bytes by rule instead of
 * converting the text.
 */
#include "platform/core/MessageText.h"

#include "platform/core/Exceptions.h"
#include "platform/core/WideText.h"

namespace {

constexpr std::wstring_view kPlaceholder = L"%s";

std::size_t Cp932Bytes(char32_t codePoint) {
  const bool singleByte = codePoint <= 0x7F || (codePoint >= 0xFF61 && codePoint <= 0xFF9F);
  if (singleByte) return 1;
  const bool doubleByte = codePoint <= 0xFFFF && !IsSurrogate(codePoint);
  return doubleByte ? 2 : 1;
}

}  // namespace

std::size_t Cp932ByteLength(std::wstring_view text) {
  std::size_t bytes = 0;
  // DecodeCodePoint moves index on by one or two units, so a surrogate pair is counted once.
  for (std::size_t index = 0; index < text.size();) {
    bytes += Cp932Bytes(DecodeCodePoint(text, index));
  }
  return bytes;
}

std::wstring FormatMessageText(std::wstring_view pattern, std::wstring_view argument) {
  std::wstring result(pattern);
  const std::size_t placeholder = result.find(kPlaceholder);
  // Without a placeholder the argument is dropped, but the limit still applies. The replacement is
  // done once, so a "%s" inside the argument stays as text.
  if (placeholder != std::wstring::npos) {
    result.replace(placeholder, kPlaceholder.size(), argument);
  }
  // The longest result accepted takes 4096 bytes, one less than the buffer.
  if (Cp932ByteLength(result) >= kMessageBufferBytes) {
    throw EConvertError(L"結果が 4096 文字以上あります");
  }
  return result;
}
