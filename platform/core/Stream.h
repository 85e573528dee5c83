#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// How a file is opened: for reading and writing and shared with nobody, or
// for reading only, locking nobody out.
enum class FileAccess { ReadWrite, ReadOnly };

// A positioned byte stream. Read and Write move the position on by the bytes
// they move and return that count; a short count is the caller's to judge.
class TStream {
 public:
  virtual ~TStream() = default;

  // Absolute position from the start; a position past the end is allowed.
  virtual void Seek(std::int32_t offset) = 0;
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  // Empty when the system cannot tell.
  virtual std::optional<std::int64_t> Size() = 0;
};
