#pragma once

#include <string>

#include "save/SaveFile.h"

// Opens the chosen file on disk as the open save file: for reading and
// writing, shared with no other program, or for reading only, held by nobody
// between reads, so that another program may write, replace or delete it
// meanwhile; a read of a file gone or cut short then fails as a short read.
// Fails with EFOpenError naming path when the file cannot be opened or is too
// short; file stays closed then.
void OpenSaveFile(SaveFile& file, const std::wstring& path, FileAccess access);
