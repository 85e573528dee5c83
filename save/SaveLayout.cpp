/*
 * Supplies the character names from one constant table that lives as long as the program, so
 * callers may keep the reference and the views in it.
 */
#include "save/SaveLayout.h"

const std::array<std::wstring_view, kCharacterCount>& Roster() {
  // The position is the characterIndex of StatPosition: entry 3 has its HP word at 271254 + 2 * 3
  // = 271260. Reordering names would attach them to other characters' words.
  static constexpr std::array<std::wstring_view, kCharacterCount> kRoster{
      L"トルガ",       L"ミェナ",       L"ゴルデン",   L"ナディム",     L"フィオネ",
      L"ドミトル",     L"ヴァン",       L"ザルモン",   L"ブラッグス",   L"ティエラ",
      L"ユノア",       L"カミーユ",     L"ロザンヌ",   L"ジェロ",       L"竹之丞",
      L"セリナ",       L"小百合",       L"グレイブ",   L"モーリア",     L"オズワン",
      L"ベルトラン",   L"イヴァネク",   L"カトリナ",   L"ノエ",         L"ピピ",
      L"月影将軍",     L"八兵衛",       L"ヴェスパ",   L"ルミエ",       L"ボルグ",
      L"誠之助",       L"沙耶",         L"アデーレ",   L"ヘンリエッタ", L"シャルロテ",
      L"ケストナー",   L"ロドリゴ",     L"文乃",       L"エルザ",       L"ソラ",
      L"ベアトリス",   L"ベルタ姉妹",   L"ヘルムート", L"レオポルト",   L"ディートリヒ",
      L"パメラ",       L"ゲオルグ",     L"モグラ大公", L"エミール",     L"マルタ",
  };
  return kRoster;
}
