#pragma once

#include <cstdint>
#include <vector>

// For tests only: the raw contents of a file or a registry value.
using Bytes = std::vector<std::uint8_t>;
