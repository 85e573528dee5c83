/*
 * Decodes fuzzer bytes into a text in one forward pass: the header, then body tokens until the
 * bytes run out, and last the padding goes in. TokenReader holds the one cursor, so the order of
 * the reads is the input format.
 */
#include "fuzz/FuzzText.h"

#include <array>

namespace {

// Count and position. The padding token comes after them, so an input of exactly three bytes is
// still a body.
constexpr std::size_t kHeaderBytes = 3;
// Padding beyond 255 only for a high count byte up to 0x1F: long texts are
// slow to check, so most random inputs stay short.
constexpr unsigned kLongCountHighByte = 0x1F;
constexpr std::uint8_t kEscape = 0xFF;
constexpr std::uint32_t kCodePoints = 0x110000;

// Indexed by token byte minus 0x80. Built at compile time, so one character too many or too few
// stops the build. The order is part of the input format: 0x96 is entry 22, the ideographic space.
constexpr std::array<char32_t, 0x7F> kHighTokens = [] {
  std::array<char32_t, 0x7F> table{};
  std::size_t i = 0;
  for (char32_t c = U'０'; c <= U'９'; ++c) table[i++] = c;
  for (char32_t c = U'Ａ'; c <= U'Ｆ'; ++c) table[i++] = c;
  for (char32_t c = U'ａ'; c <= U'ｆ'; ++c) table[i++] = c;
  for (char32_t c : {U'\u3000', U'＋', U'－', U'＄', U'\u00A0', U'\u2212', U'\uFEFF', U'\u0080',
                     U'\u00FF', U'\u0100', U'\u07FF', U'\u0800', U'\uFF60', U'\uFFA0', U'\uFFFF',
                     U'\U00010000', U'\U0001F600', U'\U0010FFFF', char32_t{0xD800}, char32_t{0xDBFF},
                     char32_t{0xDC00}, char32_t{0xDFFF}})
    table[i++] = c;
  for (char32_t c = U'\u0660'; c <= U'\u0669'; ++c) table[i++] = c;  // Arabic-Indic digits
  for (char32_t c : {U'は', U'整', U'\uFF5E', U'\u2000', U'\u2007', U'\u0085', U'\u1680', U'\uFE63',
                     U'\uFFFD', U'\uE000'})
    table[i++] = c;
  for (char32_t c = U'\uFF61'; c <= U'\uFF9F'; ++c) table[i++] = c;  // half-width katakana
  if (i != table.size()) throw "every high token needs a character";
  return table;
}();

class TokenReader {
 public:
  TokenReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return next_ == size_; }

  // Gives 0 past the end, so a cut-off escape still decodes: FF 41 is read as 0x000041, "A".
  std::uint8_t Byte() { return AtEnd() ? 0 : data_[next_++]; }

  char32_t Token() {
    const std::uint8_t b = Byte();
    if (b < 0x80) return b;
    if (b != kEscape) return kHighTokens[b - 0x80];
    // Three statements, because the operands of | may be evaluated in either order.
    const std::uint32_t low = Byte();
    const std::uint32_t middle = Byte();
    const std::uint32_t high = Byte();
    return (low | middle << 8 | high << 16) % kCodePoints;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

}  // namespace

std::u32string TextFromFuzzInput(const std::uint8_t* data, std::size_t size) {
  TokenReader reader(data, size);
  std::size_t count = 0;
  std::size_t position = 0;
  char32_t padding = 0;
  if (size > kHeaderBytes) {
    const unsigned low = reader.Byte();
    const unsigned high = reader.Byte();
    count = high <= kLongCountHighByte ? low | high << 8 : low;
    position = reader.Byte();
    padding = reader.Token();
  }
  std::u32string text;
  while (!reader.AtEnd()) text += reader.Token();
  // The + 1 allows a place after the last character and avoids a modulo by zero when the body is
  // empty.
  text.insert(position % (text.size() + 1), count, padding);
  return text;
}
