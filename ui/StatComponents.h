#pragma once

#include <array>
#include <cstddef>

#include "save/SaveLayout.h"

// Each stat's components on the two pages that show stats, by their names in
// the form description: its label, edit and button on the character page,
// then the same on the all-characters page. This one list makes the table of
// names below, which the tests and the benchmark take without the window, and
// the window's own table of the same fields with its stat buttons' handlers.
#define TORUGA_STAT_COMPONENTS(X)                                        \
  X(LV, Label1, LV1, b11, Label9, LV2, Button1)                          \
  X(ATIME, Label6, ATIME1, b12, Label10, ATIME2, Button4)                \
  X(HP, Label2, HP1, b13, Label12, HP2, Button5)                         \
  X(MAXHP, Label3, MAXHP1, b14, Label11, MAXHP2, Button6)                \
  X(AT, Label4, AT1, b15, Label13, AT2, Button7)                         \
  X(DF, Label5, DF1, b16, Label14, DF2, Button8)                         \
  X(SOLDIER, Label7, SOLDIER1, b17, Label16, SOLDIER2, Button9)          \
  X(MAXSOLDIER, Label8, MAXSOLDIER1, b18, Label15, MAXSOLDIER2, Button10)

struct StatComponents {
  StatKey key;
  const char* keyName;
  const wchar_t* characterLabel;
  const wchar_t* characterEdit;
  const wchar_t* fieldButton;
  const wchar_t* allCharactersLabel;
  const wchar_t* allCharactersEdit;
  const wchar_t* allCharactersButton;
};

#define TORUGA_STAT_COMPONENT_NAMES(key, characterLabel, characterEdit, fieldButton, allCharactersLabel, \
                                    allCharactersEdit, allCharactersButton)                              \
  {StatKey::key, #key, L"" #characterLabel, L"" #characterEdit, L"" #fieldButton,                     \
   L"" #allCharactersLabel, L"" #allCharactersEdit, L"" #allCharactersButton},

// Indexed by StatKey, which is also the stat order.
inline constexpr std::array<StatComponents, kStatOrder.size()> kStatComponents{
    {TORUGA_STAT_COMPONENTS(TORUGA_STAT_COMPONENT_NAMES)}};

#undef TORUGA_STAT_COMPONENT_NAMES

static_assert(
    [] {
      for (std::size_t i = 0; i < kStatComponents.size(); ++i) {
        if (kStatComponents[i].key != static_cast<StatKey>(i) || kStatComponents[i].key != kStatOrder[i]) return false;
      }
      return true;
    }(),
    "kStatComponents must be indexed by StatKey and follow the stat order");
