/*
 * Wraps the file at a path in a stream for SaveFile.
 */
#include "save/SaveFileOpening.h"

#include <memory>

#include "platform/system/TFileStream.h"

void OpenSaveFile(SaveFile& file, const std::wstring& path, FileAccess access) {
  file.Open(std::make_unique<TFileStream>(path, access), path, access);
}
