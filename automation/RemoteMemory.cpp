/*
 * Holds a block of memory in another process from construction to destruction and copies bytes in
 * and out of it, checking the range against the block's size before each copy.
 */
#include "automation/RemoteMemory.h"

#include <vector>

#include "automation/DriverError.h"

RemoteMemory::RemoteMemory(HANDLE process, std::size_t size)
    : process_(process),
      size_(size),
      address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
  if (address_ == nullptr) {
    throw DriverError("cannot reserve memory in the editor, error " + std::to_string(GetLastError()));
  }
}

// MEM_RELEASE demands a size of zero and frees the whole block. The process handle is not closed
// here, but it must stay open until this has run.
RemoteMemory::~RemoteMemory() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }

void RemoteMemory::Write(std::size_t offset, const void* bytes, std::size_t size) {
  SIZE_T written = 0;
  if (offset + size > size_ || !WriteProcessMemory(process_, At(offset), bytes, size, &written) ||
      written != size) {
    throw DriverError("cannot write into the editor's memory");
  }
}

void RemoteMemory::Read(std::size_t offset, void* bytes, std::size_t size) const {
  SIZE_T read = 0;
  if (offset + size > size_ || !ReadProcessMemory(process_, At(offset), bytes, size, &read) || read != size) {
    throw DriverError("cannot read the editor's memory");
  }
}

std::wstring RemoteMemory::ReadText(std::size_t offset, std::size_t maxLength) const {
  // The extra zero ends the text even when all maxLength characters are in use. The full length is
  // read however short the text is, so all of it must lie inside the block.
  std::vector<wchar_t> text(maxLength + 1, L'\0');
  Read(offset, text.data(), maxLength * sizeof(wchar_t));
  return std::wstring(text.data());
}
