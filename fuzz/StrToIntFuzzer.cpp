// Feeds each fuzzer input, as a text, to the program's StrToInt and to the
// separate model, and aborts when they disagree on the value, the class of
// the failure or its message.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "fuzz/FuzzText.h"
#include "fuzz/StrToIntModel.h"
#include "platform/core/Exceptions.h"
#include "save/Conversions.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char32_t), "the native build keeps one code point per wchar_t");

struct Outcome {
  std::string failure;  // "none" or the class of the failure
  std::int32_t value = 0;
  std::u32string message;
  bool operator==(const Outcome&) const = default;
};

std::u32string CodePoints(std::wstring_view text) { return {text.begin(), text.end()}; }

Outcome RunProgram(const std::u32string& text) {
  const std::wstring wide(text.begin(), text.end());
  try {
    return {"none", StrToInt(wide), {}};
  } catch (const EConvertError& e) {
    return {"EConvertError", 0, CodePoints(e.Message())};
  } catch (const Exception& e) {
    return {typeid(e).name(), 0, CodePoints(e.Message())};
  } catch (const std::exception& e) {
    return {typeid(e).name(), 0, {}};
  }
}

Outcome RunModel(const std::u32string& text) {
  const ModelOutcome m = ModelStrToInt(text);
  if (m.failure == ModelFailure::None) return {"none", m.value, {}};
  return {"EConvertError", 0, m.message};
}

// Readable and short even for texts of thousands of characters: runs of one
// character are written once with their length.
std::string Describe(const std::u32string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == text[i]) ++run;
    char piece[16];
    const char32_t c = text[i];
    if (c >= 0x21 && c < 0x7F && c != '\\')
      std::snprintf(piece, sizeof piece, "%c", static_cast<char>(c));
    else
      std::snprintf(piece, sizeof piece, "\\u{%X}", static_cast<unsigned>(c));
    if (run >= 4)
      out += std::string(piece) + "{x" + std::to_string(run) + "}";
    else
      for (std::size_t k = 0; k < run; ++k) out += piece;
    i += run;
  }
  return out;
}

void Report(const char* side, const Outcome& o) {
  std::fprintf(stderr, "  %-7s %s value=%d message=\"%s\"\n", side, o.failure.c_str(), o.value,
               Describe(o.message).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u32string text = TextFromFuzzInput(data, size);
  const Outcome program = RunProgram(text);
  const Outcome model = RunModel(text);
  if (program == model) return 0;
  std::fprintf(stderr, "StrToInt and the model differ for the text \"%s\" (%zu characters):\n",
               Describe(text).c_str(), text.size());
  Report("program", program);
  Report("model", model);
  std::abort();
}
