/*
 * Turns a key and its modifiers into one batch of input events. The whole batch goes to SendInput
 * in a single call, so that no other input can slip in between a modifier and its key.
 */
#include "automation/Keyboard.h"

#include <vector>

#include "automation/DriverError.h"

namespace {

INPUT KeyInput(WORD virtualKey, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return input;
}

std::vector<WORD> HeldKeys(Modifier modifier) {
  switch (modifier) {
    case Modifier::Shift: return {VK_SHIFT};
    case Modifier::Control: return {VK_CONTROL};
    case Modifier::ControlShift: return {VK_CONTROL, VK_SHIFT};
    case Modifier::None: break;
  }
  return {};
}

}  // namespace

void PressKey(WORD virtualKey, Modifier modifier) {
  const std::vector<WORD> held = HeldKeys(modifier);
  std::vector<INPUT> inputs;
  for (WORD key : held) inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(virtualKey, false));
  inputs.push_back(KeyInput(virtualKey, true));
  // Modifiers are released in reverse order. ControlShift gives six events: Control down, Shift
  // down, key down, key up, Shift up, Control up.
  for (auto key = held.rbegin(); key != held.rend(); ++key) inputs.push_back(KeyInput(*key, true));
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) throw DriverError("the system took no key input, error " + std::to_string(GetLastError()));
}
