#pragma once

// Memory inside the editor's process.

#include <windows.h>

#include <cstddef>
#include <string>

// Some messages to common controls and dialogs carry a pointer that the
// system does not translate between processes; the pointer must then point
// into the receiver's own memory. Released when this goes.
class RemoteMemory {
 public:
  RemoteMemory(HANDLE process, std::size_t size);
  ~RemoteMemory();

  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  // The address as the editor sees it, offset bytes in.
  void* At(std::size_t offset) const { return static_cast<char*>(address_) + offset; }

  void Write(std::size_t offset, const void* bytes, std::size_t size);
  void Read(std::size_t offset, void* bytes, std::size_t size) const;
  // A zero-terminated text of at most maxLength characters.
  std::wstring ReadText(std::size_t offset, std::size_t maxLength) const;

 private:
  HANDLE process_;
  std::size_t size_;
  void* address_;
};
