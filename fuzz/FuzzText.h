#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Turns a fuzzer input into a text, so that short inputs reach every kind of
// character the conversion must tell apart, and long texts cost a few bytes.
//
// Input: count (2 bytes, little-endian; the high byte counts only up to 0x1F,
// a larger one is ignored, so most inputs get at most 255), position (1 byte),
// padding character (one token), then the body, a sequence of tokens. The text
// is the body with the padding character repeated count times and inserted
// before body token (position modulo body length + 1).
//
// A token is one byte: 0x00..0x7F stand for themselves; 0x80..0xFE pick from a
// table of full-width digits and signs, blanks other than 32, half-width
// katakana, boundary characters, lone surrogates and characters beyond the
// BMP; 0xFF takes the next three bytes, little-endian, as a code point modulo
// 0x110000. An input too short for the header is a body of its own.
std::u32string TextFromFuzzInput(const std::uint8_t* data, std::size_t size);
