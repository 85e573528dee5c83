/*
 * Drives one deterministic sequence of edits twice: through a running program's window, and on a
 * byte copy of the save alone. Mix derives each step purely from the operation number, so RunSoak
 * and SaveAfterSoak given the same save and count go through identical edits. A step that edits
 * changes the bytes first, then, if there is a window, repeats the edit there; some steps compare
 * what the window shows with those bytes. The steps of a round depend on their order, because
 * pages are switched and the list's choice is lost between them. RunSoak also counts the process's
 * resources after the first round and after the last operation.
 */
#include "Soak.h"

#include <commctrl.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "BareForm.h"
#include "ChildProgram.h"
#include "EditorSession.h"
#include "automation/WindowSearch.h"
#include "save/ByteOrder.h"
#include "save/SaveLayout.h"
#include "ui/StatComponents.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One round is steps 0 to 11 of Run's switch. A step added there needs this number raised, or it
// is never reached.
constexpr int kOperationsPerRound = 12;
// Applies separately to the box coming up and to its going away.
constexpr auto kBoxTimeout = std::chrono::seconds(10);
constexpr wchar_t kNoInteger[] = L"abc";
// Quotes kNoInteger and ends with a full stop. The box's text is compared whole, so the two
// constants change together.
constexpr wchar_t kNoIntegerMessage[] = L"'abc' は整数ではありません.";
constexpr int kCharacterPage = 0;
constexpr int kAllCharactersPage = 1;
constexpr int kOtherPage = 2;

// A word and a text that converts to it, in one of the forms the user may
// type: decimal, "$" and hexadecimal, or a negative number whose low 16 bits
// are the word.
struct Typed {
  std::uint16_t word;
  std::wstring text;
};

// The multiplication is unsigned, so it wraps instead of overflowing, and the cast keeps the low
// 16 bits. Seed 1 gives 40503, typed as "$9E37"; seed 2 gives 81006 - 65536 = 15470, typed as
// "-50066"; seed 3 gives 55973, typed in decimal.
Typed TypedWord(int seed) {
  const auto word = static_cast<std::uint16_t>(seed * 40503u);
  switch (seed % 3) {
    case 0:
      return {word, std::to_wstring(word)};
    case 1: {
      // The longest text, "$FFFF", takes six characters with its terminating zero.
      wchar_t hex[8];
      std::swprintf(hex, 8, L"$%X", word);
      return {word, hex};
    }
    default:
      return {word, std::to_wstring(static_cast<int>(word) - 65536)};
  }
}

std::array<Typed, kStatOrder.size()> TypedWords(int seed) {
  std::array<Typed, kStatOrder.size()> typed;
  // 11 leaves remainder 2 when divided by 3, so neighbouring stats get different forms and any
  // three in a row cover all of them.
  for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = TypedWord(seed + static_cast<int>(i) * 11);
  return typed;
}

// The mix, step by step, on the save's bytes; and, when it has one, on the
// program's window, each step checked against what the bytes say it shows.
class Mix {
 public:
  // The window is borrowed and must outlive the Mix. With a null window only the bytes change, and
  // the process is not used, so it may be null too.
  Mix(Bytes save, const EditorSession* window, HANDLE process)
      : save_(std::move(save)), window_(window), process_(process) {}

  const Bytes& Save() const { return save_; }

  // Operation 37 is round 3, step 1: it writes stat 3 (MAXHP1) with TypedWord(3), the text
  // "55973". Steps 0 to 5 need the character page, 7 and 8 the all-characters page, and 10 the
  // page with the budget; step 11 restores the character page for the next round.
  void Run(int operation) {
    const int round = operation / kOperationsPerRound;
    const auto stat = static_cast<std::size_t>(round % 8);
    switch (operation % kOperationsPerRound) {
      case 0:
        ChooseCharacter(round * 7 % kCharacterCount);
        break;
      case 1:
        WriteField(stat, TypedWord(round));
        break;
      case 2:
        ChooseCharacter((round * 7 + 3) % kCharacterCount);
        break;
      case 3:
        WriteCharacter(TypedWords(round + 1));
        break;
      case 4:
        FillCharacter(TypedWord(round + 2));
        break;
      case 5:
        // Uses another stat than the round's own: in round 6 it is (6 + 3) % 8 = 1, the pair
        // ATIME1 and b12.
        FailConversion(kStatComponents[(stat + 3) % 8].characterEdit, kStatComponents[(stat + 3) % 8].fieldButton);
        break;
      case 6:
        SwitchPage(kAllCharactersPage);
        break;
      case 7:
        // Of every ten rounds, the one ending in 0 fills all characters with one word, the one
        // ending in 5 writes a word per stat, and the other eight write a single stat.
        if (round % 10 == 0) {
          FillAllCharacters(TypedWord(round + 3));
        } else if (round % 10 == 5) {
          WriteAllForAllCharacters(TypedWords(round + 4));
        } else {
          WriteStatForAllCharacters(stat, TypedWord(round + 5));
        }
        break;
      case 8:
        FailConversion(kStatComponents[stat].allCharactersEdit, kStatComponents[stat].allCharactersButton);
        break;
      case 9:
        SwitchPage(kOtherPage);
        break;
      case 10:
        WriteBudget(TypedWord(round + 6));
        break;
      default:
        SwitchPage(kCharacterPage);
        break;
    }
  }

 private:
  std::uint16_t WordAt(std::int32_t offset) const {
    return FromLittleEndian(save_.data() + static_cast<std::size_t>(offset));
  }

  void Put(std::int32_t offset, std::uint16_t word) {
    const std::array<std::uint8_t, 2> bytes = ToLittleEndian(word);
    save_[static_cast<std::size_t>(offset)] = bytes[0];
    save_[static_cast<std::size_t>(offset) + 1] = bytes[1];
  }

  // Takes an index into kStatOrder, which kStatComponents shares, so the same number finds both
  // the bytes and the controls.
  void PutForAll(std::size_t stat, std::uint16_t word) {
    for (int index = 0; index < kCharacterCount; ++index) Put(StatPosition(kStatOrder[stat], index), word);
  }

  void Expect(bool holds, const std::string& what) const {
    if (!holds) throw std::runtime_error("soak: the window does not show " + what);
  }

  // The expected text is the unsigned decimal form, whatever form was typed: after "-50066" the
  // field must read "15470". It relies on current_ and save_ being updated before the call.
  void ExpectCharacterShown() const {
    for (std::size_t i = 0; i < kStatOrder.size(); ++i) {
      Expect(window_->Text(kStatComponents[i].characterEdit) ==
                 std::to_wstring(WordAt(StatPosition(kStatOrder[i], current_))),
             "the stats of the current character");
    }
  }

  // Sent, not posted, so the button's handler has finished when this returns. A button whose
  // handler opens a modal box would block here, which is why FailConversion does not use it.
  void Click(const wchar_t* button) const { window_->Send(window_->Component(button), BM_CLICK); }

  // The list's neighbouring entry is selected quietly; one key press from
  // there is the user's choice, which the list reports.
  void ChooseCharacter(int index) {
    // Set even without a window, because the later writes of the round take their offsets from it.
    current_ = index;
    if (window_ == nullptr) return;
    HWND list = window_->Component(L"LIST");
    HWND field = FindWindowExW(list, nullptr, L"Edit", nullptr);
    if (field == nullptr) throw std::runtime_error("soak: the list has no field");
    const bool fromBelow = index > 0;
    // CB_SETCURSEL raises no selection-change notification, so the program does not react yet.
    // Entry 5 is reached from 4 with the Down key; entry 0 has nothing above it and is reached
    // from 1 with Up.
    window_->Send(list, CB_SETCURSEL, static_cast<WPARAM>(fromBelow ? index - 1 : index + 1));
    window_->Send(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    window_->Send(field, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    window_->Send(field, WM_KEYDOWN, fromBelow ? VK_DOWN : VK_UP);
    Expect(window_->Send(list, CB_GETCURSEL) == index, "the chosen entry");
    ExpectCharacterShown();
  }

  void WriteField(std::size_t stat, const Typed& typed) {
    Put(StatPosition(kStatOrder[stat], current_), typed.word);
    if (window_ == nullptr) return;
    // Nothing is read back here. The word is compared when this character is next chosen, if no
    // later step has overwritten it, and in the save's final bytes.
    window_->SetText(kStatComponents[stat].characterEdit, typed.text);
    Click(kStatComponents[stat].fieldButton);
  }

  void WriteCharacter(const std::array<Typed, kStatOrder.size()>& typed) {
    for (std::size_t i = 0; i < typed.size(); ++i) Put(StatPosition(kStatOrder[i], current_), typed[i].word);
    if (window_ == nullptr) return;
    // All fields are filled before the one click, since Button2 writes the whole character at
    // once.
    for (std::size_t i = 0; i < typed.size(); ++i) window_->SetText(kStatComponents[i].characterEdit, typed[i].text);
    Click(L"Button2");
  }

  void FillCharacter(const Typed& typed) {
    for (StatKey key : kStatOrder) Put(StatPosition(key, current_), typed.word);
    if (window_ == nullptr) return;
    window_->SetText(L"Edit1", typed.text);
    Click(L"Button3");
    // The typed text went into Edit1, so this checks that the button also refreshed the
    // character's own fields.
    ExpectCharacterShown();
  }

  void WriteStatForAllCharacters(std::size_t stat, const Typed& typed) {
    PutForAll(stat, typed.word);
    if (window_ == nullptr) return;
    window_->SetText(kStatComponents[stat].allCharactersEdit, typed.text);
    Click(kStatComponents[stat].allCharactersButton);
  }

  void WriteAllForAllCharacters(const std::array<Typed, kStatOrder.size()>& typed) {
    for (std::size_t i = 0; i < typed.size(); ++i) PutForAll(i, typed[i].word);
    if (window_ == nullptr) return;
    for (std::size_t i = 0; i < typed.size(); ++i)
      window_->SetText(kStatComponents[i].allCharactersEdit, typed[i].text);
    Click(L"Button11");
  }

  void FillAllCharacters(const Typed& typed) {
    for (std::size_t i = 0; i < kStatOrder.size(); ++i) PutForAll(i, typed.word);
    if (window_ == nullptr) return;
    window_->SetText(L"Edit2", typed.text);
    Click(L"Button12");
  }

  void WriteBudget(const Typed& typed) {
    Put(kBudgetOffset, typed.word);
    if (window_ == nullptr) return;
    window_->SetText(L"Edit3", typed.text);
    Click(L"Button13");
  }

  // Leaves the bytes alone. Each switch must clear the list's choice, so step 0 has to choose a
  // character again before the round's first write.
  void SwitchPage(int page) {
    if (window_ == nullptr) return;
    window_->ChoosePage(page);
    Expect(window_->Send(window_->Component(L"LIST"), CB_GETCURSEL) == CB_ERR, "the list without a choice");
    // Step 10 writes the budget only after this check, so what is compared here is the word from
    // the previous round, or the original one in round 0.
    if (page == kOtherPage) Expect(window_->Text(L"Edit3") == std::to_wstring(WordAt(kBudgetOffset)), "the budget");
  }

  // The click is posted: its handler shows the box and returns only once
  // the box is closed.
  void FailConversion(const wchar_t* edit, const wchar_t* button) {
    // A failed conversion must not alter the save, so there is no byte change to make; had the
    // program written something anyway, the final comparison of the file would differ.
    if (window_ == nullptr) return;
    window_->SetText(edit, kNoInteger);
    PostMessageW(window_->Component(button), BM_CLICK, 0, 0);
    HWND box = WaitForBox();
    wchar_t text[128]{};
    // 0xFFFF is the identifier of the control that holds a message box's text; WaitForBox
    // recognises the box by it.
    GetDlgItemTextW(box, 0xFFFF, text, 128);
    Expect(std::wstring(text) == kNoIntegerMessage, "the conversion error's box");
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + kBoxTimeout;
    while (IsWindow(box)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("soak: the box stayed after OK");
      Sleep(1);
    }
    // Back once the click's handler has returned.
    window_->Send(window_->MainWindow(), WM_NULL);
  }

  // Polls every millisecond, since the posted click gives no sign of when the box appears.
  // Invisible windows are passed over, so a box still being created is not taken too early.
  HWND WaitForBox() const {
    const DWORD processId = GetProcessId(process_);
    const auto deadline = std::chrono::steady_clock::now() + kBoxTimeout;
    for (;;) {
      for (HWND window : TopLevelWindowsOf(processId)) {
        if (IsWindowVisible(window) && GetDlgItem(window, 0xFFFF) != nullptr) return window;
      }
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("soak: no error box came up");
      Sleep(1);
    }
  }

  Bytes save_;
  // Not owned; null when only the bytes are wanted.
  const EditorSession* window_;
  HANDLE process_;
  int current_ = 0;  // the current character's index
};

constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

DWORD HandlesInSystemTable(DWORD processId) {
  std::vector<std::uint8_t> buffer(1 << 16);
  ULONG needed = 0;
  NTSTATUS status;
  // The table covers the whole system and can grow between two calls, so the size is asked for
  // again until it fits. Doubling guarantees progress even when the reported size is too small:
  // 65536 bytes become at least 131072.
  while ((status = NtQuerySystemInformation(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                                            &needed)) == kInfoLengthMismatch) {
    buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
  }
  if (status < 0) throw std::runtime_error("soak: the system's table of handles cannot be read");
  const auto& table = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
  DWORD count = 0;
  for (ULONG i = 0; i < table.Count; ++i) count += table.Handle[i].OwnerPid == processId ? 1 : 0;
  return count;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<DWORD*>(count);
  // TRUE keeps the enumeration going; FALSE would end the count early.
  return TRUE;
}

DWORD WindowsOf(DWORD processId) {
  DWORD count = 0;
  for (HWND window : TopLevelWindowsOf(processId)) {
    ++count;
    // EnumChildWindows also descends into the children's children, so no recursion is needed here.
    EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

}  // namespace

ProcessCounts CountsOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  DWORD handles = 0;
  if (!GetProcessMemoryInfo(process, &memory, sizeof memory) || !GetProcessHandleCount(process, &handles)) {
    throw std::runtime_error("soak: the program's counts cannot be read");
  }
  const DWORD processId = GetProcessId(process);
  // A running program with a window holds handles, so 0 means the call gave no real count.
  const bool fromTable = handles == 0;
  if (fromTable) handles = HandlesInSystemTable(processId);
  // Filled by position, in the field order of ProcessCounts. Several neighbours are DWORDs, so a
  // swapped pair would still compile.
  return {memory.WorkingSetSize,
          memory.PagefileUsage,
          handles,
          fromTable,
          GetGuiResources(process, GR_GDIOBJECTS),
          GetGuiResources(process, GR_USEROBJECTS),
          WindowsOf(processId)};
}

SoakResult RunSoak(SoakedProgram kind, const std::wstring& executable, const std::wstring& savePath, int operations,
                   const Bytes& original) {
  // The first round only warms the program up; the second guarantees a full round between the two
  // counts.
  if (operations < 2 * kOperationsPerRound) throw std::invalid_argument("soak: fewer operations than two rounds");
  const bool bare = kind == SoakedProgram::kBareWindow;
  const ChildProgram program(bare ? "the bare window" : "the editor", executable, savePath, kBareFormCaption);
  const EditorSession window = bare ? EditorSession::OfBareWindow(program.MainWindow())
                                    : EditorSession(program.MainWindow(), ReadFormComponents(executable));
  // Mix keeps a pointer to window, so window is declared first and destroyed after it.
  Mix mix(original, &window, program.Process());
  SoakResult result{};
  for (int operation = 0; operation < operations; ++operation) {
    // Taken before operation 12 runs, when exactly steps 0 to 11 are done. With 500 operations,
    // 488 more follow before the second count.
    if (operation == kOperationsPerRound) result.before = CountsOf(program.Process());
    mix.Run(operation);
  }
  // Must come while program is still in scope, so that there is a live process to count.
  result.after = CountsOf(program.Process());
  return result;
}

// Must get the same original bytes and operation count as RunSoak for the result to match the file
// that run leaves.
Bytes SaveAfterSoak(Bytes original, int operations) {
  Mix mix(std::move(original), nullptr, nullptr);
  for (int operation = 0; operation < operations; ++operation) mix.Run(operation);
  return mix.Save();
}
