#include "save/GameFolder.h"

#include "platform/system/TRegistry.h"

std::wstring ReadGameFolder() {
  TRegistry registry;
  // A key that does not open reads as "", which is what a missing key means.
  registry.OpenKeyReadOnly(std::wstring(L"\\") + kGameKey);
  return registry.ReadString(L"");
}
