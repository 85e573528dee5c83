#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// A synthetic save file for the demo and for tests: zero everywhere except the
// eight stat arrays of the 50 characters and the budget word, which hold
// plausible values. Every byte is made here; it is the same file every time.

inline constexpr std::size_t kSampleSaveSize = 300000;

// The name the game gives its first save slot.
inline constexpr std::wstring_view kFirstSaveSlotName = L"雷鳴城S1.QRM";

std::vector<std::uint8_t> MakeSampleSave();

std::filesystem::path SampleSavePath(const std::filesystem::path& folder);

// Writes the sample save into an existing folder, replacing a file of the same
// name. Returns false if the file could not be written completely.
bool WriteSampleSave(const std::filesystem::path& folder);
