#pragma once

#include <array>

#include "save/SaveLayout.h"

// The components of each stat on the two pages that show stats, by their
// form names, in the stat order.
struct StatComponents {
  const wchar_t* characterEdit;
  const wchar_t* fieldButton;
  const wchar_t* allCharactersEdit;
  const wchar_t* allCharactersButton;
};

inline constexpr std::array<StatComponents, kStatOrder.size()> kStatComponents{{
    {L"LV1", L"b11", L"LV2", L"Button1"},
    {L"ATIME1", L"b12", L"ATIME2", L"Button4"},
    {L"HP1", L"b13", L"HP2", L"Button5"},
    {L"MAXHP1", L"b14", L"MAXHP2", L"Button6"},
    {L"AT1", L"b15", L"AT2", L"Button7"},
    {L"DF1", L"b16", L"DF2", L"Button8"},
    {L"SOLDIER1", L"b17", L"SOLDIER2", L"Button9"},
    {L"MAXSOLDIER1", L"b18", L"MAXSOLDIER2", L"Button10"},
}};
