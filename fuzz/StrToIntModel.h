#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A second, separate reading of the text-to-integer rules, for comparing with
// the program's StrToInt. It works on code points and checks each rule on its
// own; the number is kept as a digit string until it is known to fit.

enum class ModelFailure { None, ConvertError };

struct ModelOutcome {
  ModelFailure failure = ModelFailure::None;
  std::int32_t value = 0;    // when failure is None
  std::u32string message;    // when failure is not None

  static ModelOutcome Value(std::int32_t v) { return {ModelFailure::None, v, {}}; }
  static ModelOutcome Failed(std::u32string text) {
    return {ModelFailure::ConvertError, 0, std::move(text)};
  }
  bool operator==(const ModelOutcome&) const = default;
};

ModelOutcome ModelStrToInt(std::u32string_view text);

// Bytes a text takes in code page 932, counted character by character; a
// high surrogate directly followed by a low one counts as one character.
std::size_t ModelCp932Bytes(std::u32string_view text);
