/*
 * Sends a key press to the system's input queue, optionally with Shift or Control held around it.
 * The events are built in order and handed over in one call; SendInput reports how many it
 * inserted, and a smaller count becomes a DriverError.
 */
#include "testing/Keyboard.h"

#include <vector>

#include "testing/DriverError.h"

namespace {

INPUT KeyInput(WORD virtualKey, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return input;
}

WORD ModifierKey(Modifier modifier) {
  switch (modifier) {
    case Modifier::Shift: return VK_SHIFT;
    case Modifier::Control: return VK_CONTROL;
    case Modifier::None: break;
  }
  return 0;
}

}  // namespace

void PressKey(WORD virtualKey, Modifier modifier) {
  std::vector<INPUT> inputs;
  const WORD held = ModifierKey(modifier);
  if (held != 0) inputs.push_back(KeyInput(held, false));
  inputs.push_back(KeyInput(virtualKey, false));
  inputs.push_back(KeyInput(virtualKey, true));
  if (held != 0) inputs.push_back(KeyInput(held, true));
  // Control with a key makes four events: Control down, key down, key up, Control up. A single
  // call keeps other input from slipping in between.
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) throw DriverError("the system took no key input, error " + std::to_string(GetLastError()));
}
