#include "platform/system/SystemDlls.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "automation/EditorDriver.h"
#include "platform/system/ExecutablePath.h"
#include "testing/system/CurrentFolder.h"
#include "testing/system/TemporaryFolder.h"

namespace {

// The search stays restricted for the rest of the test program once the
// first test has restricted it, as in the editor; each restricts it first.
class SystemDlls : public testing::Test {
 protected:
  void SetUp() override { RestrictDllSearchToSystemFolder(); }
};

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

// The test's own DLL under a name that no system folder holds.
class PlantedDll {
 public:
  PlantedDll(const std::wstring& folder, const wchar_t* name) : path_(folder + L"\\" + name) {
    // This test program lies two folders deep in the build.
    const std::wstring built = BuiltProgramPath(L"..\\testing\\PlantedDll.dll");
    // Over one that a failed run left loaded, and so undeleted.
    if (!CopyFileW(built.c_str(), path_.c_str(), FALSE)) {
      throw DriverError("cannot plant a DLL, error " + std::to_string(GetLastError()));
    }
  }
  ~PlantedDll() { DeleteFileW(path_.c_str()); }
  PlantedDll(const PlantedDll&) = delete;
  PlantedDll& operator=(const PlantedDll&) = delete;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
};

// Each load that works is undone, so that the planted DLL can go.
void ExpectLoaded(HMODULE module, bool expected, const char* how) {
  EXPECT_EQ(module != nullptr, expected) << how;
  if (module != nullptr) FreeLibrary(module);
}

// Afterwards the DLL is loaded once by its path: it is one that loads, so that
// its name alone found nothing.
void ExpectNotFoundByName(const PlantedDll& planted, const wchar_t* name) {
  ExpectLoaded(LoadLibraryW(name), false, "loaded by its name alone");
  ExpectLoaded(LoadSystemDll(name), false, "loaded as the system's");
  ExpectLoaded(LoadLibraryW(planted.Path().c_str()), true, "the planted DLL does not load even by its path");
}

TEST_F(SystemDlls, NoDllOfTheCurrentFolderLoadsByName) {
  const TemporaryFolder current;
  constexpr wchar_t kName[] = L"toruga-planted-in-the-current-folder.dll";
  const PlantedDll planted(current.Path(), kName);
  const CurrentFolder entered(current.Path());
  ExpectNotFoundByName(planted, kName);
}

TEST_F(SystemDlls, NoDllBesideTheProgramLoadsByName) {
  constexpr wchar_t kName[] = L"toruga-planted-beside-the-program.dll";
  const PlantedDll planted(FolderOf(ExecutablePath()), kName);
  ExpectNotFoundByName(planted, kName);
}

TEST_F(SystemDlls, ASystemDllComesFromTheSystemFolder) {
  const HMODULE comdlg32 = LoadSystemDll(L"comdlg32.dll");
  ASSERT_NE(comdlg32, nullptr) << "error " << GetLastError();
  wchar_t system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  wchar_t loaded[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(comdlg32, loaded, MAX_PATH), 0u);
  EXPECT_EQ(_wcsicmp(FolderOf(loaded).c_str(), system), 0)
      << "comdlg32.dll came from " << testing::PrintToString(std::wstring(loaded));
  EXPECT_NE(GetProcAddress(comdlg32, "GetOpenFileNameW"), nullptr);
}

}  // namespace
