// The editor started from a folder that holds other downloads too: beside a
// copy of the program, and in the folder it starts in, lie DLLs under the
// names that the program and the system's dialogs load by name, each of which
// only records that it ran (testing/PlantedDll.cpp). Through the dialog, a
// write, an error box and every page, none of them may run inside the editor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/WideText.h"
#include "testing/PageTestFixture.h"
#include "testing/system/CurrentFolder.h"
#include "testing/system/TemporaryFolder.h"

namespace {

// Where each name comes from, a group each.
const wchar_t* const kPlantedNames[] = {
    // Every DLL that Wine's +loaddll channel shows the editor load in its run
    // through the dialog, a write, an error box and every page (Wine 8; Wine
    // 10 adds coml2.dll and leaves out version.dll): first the program's own
    // imports and what Wine loads with them before the program starts, which
    // Windows takes from its known DLLs (comctl32 from WinSxS, by the
    // manifest); then those of the dialog and the window.
    L"kernelbase.dll", L"kernel32.dll", L"msvcrt.dll", L"ucrtbase.dll", L"sechost.dll", L"advapi32.dll",
    L"zlib1.dll", L"version.dll", L"win32u.dll", L"user32.dll", L"gdi32.dll", L"imm32.dll",
    L"comctl32.dll", L"shcore.dll", L"shlwapi.dll", L"shell32.dll", L"compstui.dll", L"winspool.drv",
    L"comdlg32.dll", L"winex11.drv", L"uxtheme.dll", L"rpcrt4.dll", L"combase.dll", L"coml2.dll",
    L"ole32.dll", L"msimg32.dll",
    // Windows' DLLs that its file dialog, its shell and its window themes load
    // by name and that are not among its known DLLs.
    L"dwmapi.dll", L"propsys.dll", L"cryptbase.dll", L"profapi.dll", L"wtsapi32.dll", L"sspicli.dll",
    L"userenv.dll", L"dbghelp.dll", L"winmm.dll", L"ntmarta.dll", L"secur32.dll", L"edputil.dll",
    L"cscapi.dll", L"linkinfo.dll", L"ntshrui.dll", L"srvcli.dll", L"netutils.dll", L"explorerframe.dll",
    L"windows.storage.dll", L"wintypes.dll", L"msasn1.dll", L"mpr.dll", L"oleacc.dll", L"oleaut32.dll",
    L"textshaping.dll", L"dwrite.dll", L"windowscodecs.dll", L"apphelp.dll", L"duser.dll", L"dui70.dll",
    L"structuredquery.dll", L"iertutil.dll", L"urlmon.dll",
};

// Each planted DLL appends its path to this file in its own folder when it runs.
constexpr wchar_t kRecordName[] = L"planted-dlls-ran.txt";

std::wstring PlantedDllPath() { return BuiltProgramPath(L"testing\\PlantedDll.dll"); }

void CopyOrFail(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), TRUE)) {
    throw DriverError("cannot copy " + ToUtf8(from) + " as " + ToUtf8(to) + ", error " +
                      std::to_string(GetLastError()));
  }
}

// A folder of the game's folder with a planted DLL under every name.
std::wstring PlantedFolder(const std::wstring& path) {
  if (!CreateDirectoryW(path.c_str(), nullptr)) {
    throw DriverError("cannot create " + ToUtf8(path) + ", error " + std::to_string(GetLastError()));
  }
  for (const wchar_t* name : kPlantedNames) CopyOrFail(PlantedDllPath(), path + L"\\" + name);
  return path;
}

// The file names of the planted DLLs of the folder that ran, in their order.
std::vector<std::wstring> DllsThatRanFrom(const std::wstring& folder) {
  const std::wstring record = folder + L"\\" + kRecordName;
  if (GetFileAttributesW(record.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
  const Bytes bytes = ReadWholeFile(record);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  std::vector<std::wstring> names;
  for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    const std::wstring path = text.substr(start, end - start);
    names.push_back(path.substr(path.rfind(L'\\') + 1));
  }
  return names;
}

std::string Listed(const std::vector<std::wstring>& names) {
  std::string list;
  for (const std::wstring& name : names) list += (list.empty() ? "" : ", ") + ToUtf8(name);
  return list;
}

constexpr int kCharacter = 3;
constexpr std::uint16_t kWrittenHp = 4660;

// The program in a download folder, started from another folder; both lie in
// the game's folder, which outlives the editor.
class StartedAmongPlantedDlls : public PageTest {
 protected:
  StartedAmongPlantedDlls()
      : programFolder_(PlantedFolder(game_.Folder().PathOf(L"ダウンロード"))),
        currentFolder_(PlantedFolder(game_.Folder().PathOf(L"作業"))) {
    executable_ = programFolder_ + L"\\TorugaEdit.exe";
    CopyOrFail(BuiltEditorPath(), executable_);
  }

  void SetUp() override {
    const CurrentFolder startedIn(currentFolder_);
    PageTest::SetUp();
  }

  // Also after a failed step: a planted DLL that ran may be what broke it.
  void TearDown() override {
    EXPECT_EQ(Listed(DllsThatRanFrom(programFolder_)), "") << "planted DLLs beside the program ran inside the editor";
    EXPECT_EQ(Listed(DllsThatRanFrom(currentFolder_)), "")
        << "planted DLLs of the folder it started in ran inside the editor";
  }

  std::wstring programFolder_;
  std::wstring currentFolder_;
};

TEST_F(StartedAmongPlantedDlls, NoneRunsThroughTheDialogAWriteAnErrorBoxAndEveryPage) {
  ChooseCharacter(kCharacter);
  Type(L"HP1", std::to_wstring(kWrittenHp));
  Press(L"b13");
  Type(L"LV1", L"x");
  Press(L"b11");
  ExpectErrorBoxQuoting(L"x");
  SwitchTo(Page::AllCharacters);
  SwitchTo(Page::Other);
  SwitchTo(Page::Character);

  Bytes expected = save_;
  PutWord(expected, StatPosition(StatKey::HP, kCharacter), kWrittenHp);
  ExpectSaveAfterClosing(expected);
}

// The test above can fail: a planted DLL that a process loads records it.
TEST(PlantedDll, RecordsThatItRanWhenAProcessLoadsIt) {
  const TemporaryFolder folder;
  const std::wstring planted = folder.PathOf(L"planted.dll");
  CopyOrFail(PlantedDllPath(), planted);
  const HMODULE loaded = LoadLibraryW(planted.c_str());
  ASSERT_NE(loaded, nullptr) << "error " << GetLastError();
  FreeLibrary(loaded);
  EXPECT_EQ(Listed(DllsThatRanFrom(folder.Path())), "planted.dll");
}

}  // namespace
