#include "platform/system/TFileStream.h"

#include <windows.h>

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/MessageText.h"

namespace {

// One ReadFile or WriteFile moves at most this much; a larger request comes
// back short, which the stream's contract allows.
DWORD BytesForOneCall(std::size_t count) {
  return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
}

}  // namespace

TFileStream::TFileStream(const std::wstring& path, FileAccess access)
    : handle_(access == FileAccess::ReadOnly
                  ? CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                  : CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (handle_ == INVALID_HANDLE_VALUE) {
    ThrowFormatted<EFOpenError>(L"ﾌｧｲﾙ %s は開けません", path);
  }
}

TFileStream::~TFileStream() { CloseHandle(handle_); }

void TFileStream::Seek(std::int32_t offset) {
  LARGE_INTEGER position;
  position.QuadPart = offset;
  // Only a negative offset can fail, and it leaves the position as it was.
  SetFilePointerEx(handle_, position, nullptr, FILE_BEGIN);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  DWORD moved = 0;
  ReadFile(handle_, buffer, BytesForOneCall(count), &moved, nullptr);
  return moved;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  DWORD moved = 0;
  WriteFile(handle_, buffer, BytesForOneCall(count), &moved, nullptr);
  return moved;
}

std::optional<std::int64_t> TFileStream::Size() {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle_, &size)) return std::nullopt;
  return size.QuadPart;
}
