#include "save/GameFolder.h"

#include "platform/TRegistry.h"

std::wstring ReadGameFolder() {
  TRegistry registry;
  // A key that does not open reads as "", which is what a missing key means.
  registry.OpenKeyReadOnly(L"\\Software\\Vantorel\\雷鳴城トルガ");
  return registry.ReadString(L"");
}
