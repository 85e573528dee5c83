// For the end-to-end tests: another program that has a file open, as the game
// or a backup tool might, and keeps it open until it is ended:
//
//   FileHolder PATH                     for reading and writing, shared with
//                                       nobody
//   FileHolder --share-read-write PATH  for reading and writing, letting
//                                       others read and write it too, as a
//                                       game that keeps its save open while
//                                       it runs may
//
// It answers with a line of the system's error code (0 when it worked) once
// it has opened the file, and for each "OFFSET WORD" line of its input, whose
// word it writes there into the file it holds, low byte first. It ends with
// the code when it cannot open the file (2 for wrong arguments).
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "testing/WordWrite.h"

namespace {

void Answer(DWORD error) {
  std::printf("%lu\n", error);
  std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool shared = argc == 3 && std::wstring_view(argv[1]) == L"--share-read-write";
  if (argc != 2 && !shared) return 2;
  const HANDLE file = CreateFileW(argv[argc - 1], GENERIC_READ | GENERIC_WRITE,
                                  shared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD opened = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  Answer(opened);
  if (opened != ERROR_SUCCESS) return static_cast<int>(opened);
  long offset = 0;
  unsigned word = 0;
  while (std::scanf("%ld %u", &offset, &word) == 2) {
    Answer(WriteWordAt(file, offset, static_cast<std::uint16_t>(word)));
  }
  Sleep(INFINITE);
  return 0;
}
