#pragma once

#include <windows.h>

// Win32 handles that give back what they hold when they go out of scope, the
// way the call that made them requires, also when an exception passes.

// A kernel object (file, process, thread, job, snapshot), closed. Either
// value the system returns for a failure is left alone.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (IsValid()) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  bool IsValid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  operator HANDLE() const { return handle_; }

 private:
  HANDLE handle_;
};

// What CreateProcessW fills in, its process and thread handles closed.
struct ScopedProcessInformation : PROCESS_INFORMATION {
  ScopedProcessInformation() : PROCESS_INFORMATION{} {}
  ~ScopedProcessInformation() {
    const ScopedHandle thread(hThread), process(hProcess);
  }
  ScopedProcessInformation(const ScopedProcessInformation&) = delete;
  ScopedProcessInformation& operator=(const ScopedProcessInformation&) = delete;
};

// The device context of a window, or of the screen for no window, released.
class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~ScopedGetDC() { ReleaseDC(window_, dc_); }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;

  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory device context like that of the given one (the screen's for
// none), deleted.
class ScopedMemoryDC {
 public:
  explicit ScopedMemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~ScopedMemoryDC() { DeleteDC(dc_); }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;

  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// An object selected into a device context, and the one it displaced put back.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelectObject() { SelectObject(dc_, previous_); }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A font, pen, brush or bitmap of our own, deleted.
template <typename GdiObject>
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(GdiObject object) : object_(object) {}
  ~ScopedGdiObject() { DeleteObject(object_); }
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

  operator GdiObject() const { return object_; }

 private:
  GdiObject object_;
};
