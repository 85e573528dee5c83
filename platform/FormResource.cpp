/*
 * Gives access to an RCDATA resource of the running executable as a view of its bytes in place,
 * with no copy made.
 */
#include "platform/FormResource.h"

#include <windows.h>

#include <string>

#include "platform/FormDescription.h"

std::string_view LoadFormResource(const wchar_t* name) {
  HRSRC resource = FindResourceW(nullptr, name, RT_RCDATA);
  HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) throw EFormError(0, L"the program file holds no resource " + std::wstring(name));
  // The length comes from the resource entry, so the data needs no terminating zero.
  return {static_cast<const char*>(data), SizeofResource(nullptr, resource)};
}
