// make-sample-save FOLDER: writes the sample save "雷鳴城S1.QRM" into FOLDER.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sample-save/SampleSave.h"

namespace {

template <typename Char>
int Run(int argc, Char** argv) {
  if (argc != 2) {
    std::fputs("usage: MakeSampleSave FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  if (WriteSampleSave(folder)) return 0;
  const std::u8string path = SampleSavePath(folder).u8string();
  std::fprintf(stderr, "cannot write %s\n", reinterpret_cast<const char*>(path.c_str()));
  return 1;
}

}  // namespace

// The Windows entry takes the wide command line, so that any folder name arrives intact.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) { return Run(argc, argv); }
#else
int main(int argc, char** argv) { return Run(argc, argv); }
#endif
