#pragma once

#include <windows.h>

#include <string_view>

// Where the program's DLLs come from. A player starts it from wherever a
// browser unpacked it, often a folder of other downloads, and no DLL that lies
// there, nor in the folder it is started in, may run inside it.

// Restricts, for the rest of the process, the search for each DLL loaded by
// name, a DLL's own imports among them, to the system folder. Windows offers
// that from 8 on, and on 7 and Vista with their update of 2011; on an older
// system only the current folder leaves the search, and the program's own
// folder stays first in it for every DLL that is not one of the system's
// known DLLs. To be called first, before anything loads a DLL that the
// program does not import; what it imports, loaded before it starts, every
// Windows takes from its own folders.
void RestrictDllSearchToSystemFolder();

// The system's DLL of that file name, loaded from the system folder by its
// full path and kept for the rest of the process; nullptr when it cannot be.
HMODULE LoadSystemDll(std::wstring_view fileName);
