#pragma once

#include <array>
#include <cstdint>

// Stat words are stored low byte first, whatever the byte order of the host.

constexpr std::array<std::uint8_t, 2> ToLittleEndian(std::uint16_t word) {
  return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

constexpr std::uint16_t FromLittleEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}
