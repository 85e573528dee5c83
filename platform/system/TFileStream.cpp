/*
 * Implements a file stream in two modes, told apart by handle_. For reading and writing, the
 * constructor's handle stays open and the system keeps the position. For reading only, handle_
 * stays null, readOnlyPosition_ keeps the position, and Read and Size open the file for the length
 * of the call. After construction, failures show as a count of 0 or an empty size, not as
 * exceptions.
 */
#include "platform/system/TFileStream.h"

#include <windows.h>

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/MessageText.h"
#include "platform/system/ScopedHandles.h"

namespace {

HANDLE OpenFile(const std::wstring& path, FileAccess access) {
  if (access == FileAccess::ReadOnly) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  // Sharing nothing makes the open fail while another handle to the file has read or write access.
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// One ReadFile or WriteFile moves at most this much; a larger request comes
// back short, which the stream's contract allows.
DWORD BytesForOneCall(std::size_t count) {
  return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
}

// Only a negative offset can fail, and it leaves the position as it was.
void SeekFromStart(HANDLE file, std::int32_t offset) {
  LARGE_INTEGER position;
  position.QuadPart = offset;
  SetFilePointerEx(file, position, nullptr, FILE_BEGIN);
}

std::size_t ReadFrom(HANDLE file, void* buffer, std::size_t count) {
  // Stays 0 if ReadFile fails, so callers see a failure the same way as the end of the file.
  DWORD moved = 0;
  ReadFile(file, buffer, BytesForOneCall(count), &moved, nullptr);
  return moved;
}

std::optional<std::int64_t> SizeOf(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  return size.QuadPart;
}

}  // namespace

TFileStream::TFileStream(const std::wstring& path, FileAccess access) : path_(path) {
  const HANDLE file = OpenFile(path, access);
  if (file == INVALID_HANDLE_VALUE) ThrowFormatted<EFOpenError>(L"ﾌｧｲﾙ %s は開けません", path);
  // For reading only, the open was just a test that the file can be opened now; later calls open
  // it again.
  if (access == FileAccess::ReadOnly) {
    CloseHandle(file);
  } else {
    handle_ = file;
  }
}

TFileStream::~TFileStream() {
  if (handle_) CloseHandle(handle_);
}

void TFileStream::Seek(std::int32_t offset) {
  if (handle_) {
    SeekFromStart(handle_, offset);
  } else if (offset >= 0) {
    // A negative offset is ignored, as in the other mode.
    readOnlyPosition_ = offset;
  }
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  if (handle_) return ReadFrom(handle_, buffer, count);
  const ScopedHandle file(OpenFile(path_, FileAccess::ReadOnly));
  if (!file.IsValid()) return 0;
  // A new handle starts at offset 0, so the remembered position has to be set first.
  SeekFromStart(file, readOnlyPosition_);
  const std::size_t moved = ReadFrom(file, buffer, count);
  readOnlyPosition_ += static_cast<std::int32_t>(moved);
  return moved;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  if (!handle_) return 0;
  DWORD moved = 0;
  WriteFile(handle_, buffer, BytesForOneCall(count), &moved, nullptr);
  return moved;
}

std::optional<std::int64_t> TFileStream::Size() {
  if (handle_) return SizeOf(handle_);
  const ScopedHandle file(OpenFile(path_, FileAccess::ReadOnly));
  if (!file.IsValid()) return std::nullopt;
  return SizeOf(file);
}
