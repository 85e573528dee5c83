#pragma once

#include <string>

#include "save/SaveFile.h"

// Opens the chosen file on disk as the open save file: for reading and
// writing, shared with no other program, or for reading only, shared with
// everybody but those who delete. Fails with EFOpenError naming path when the
// file cannot be opened or is too short; file stays closed then.
void OpenSaveFile(SaveFile& file, const std::wstring& path, FileAccess access);
