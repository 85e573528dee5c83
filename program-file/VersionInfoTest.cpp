// What Windows shows in the program file's properties, read back from the
// built file as Explorer reads it, and the same version in the window's
// caption and in the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "automation/EditorDriver.h"
#include "platform/core/WideText.h"

namespace {

// The whole version resource is copied into block_, and an empty block stands for a file whose
// resource could not be read. Callers ask Exists first. What Fixed returns points into the block,
// so it lasts only as long as this object.
class VersionInfo {
 public:
  explicit VersionInfo(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return;
    block_.resize(size);
    // The block already has its full size here, so a failed read must empty it again, or Exists
    // would take the zeros for a resource.
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block_.data())) block_.clear();
  }

  bool Exists() const { return !block_.empty(); }

  const VS_FIXEDFILEINFO* Fixed() const {
    return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", sizeof(VS_FIXEDFILEINFO)));
  }

  // The languages and code pages the strings are given in.
  std::vector<DWORD> Translations() const {
    UINT length = 0;
    const void* data = Query(L"\\VarFileInfo\\Translation", 0, &length);
    // A failed query leaves length at 0 and so gives an empty list. Each entry takes four bytes,
    // the language in the low word and the code page in the high one.
    std::vector<DWORD> translations(length / sizeof(DWORD));
    if (data) std::memcpy(translations.data(), data, translations.size() * sizeof(DWORD));
    return translations;
  }

  // A string of the Japanese (0x0411), UTF-16 (code page 1200) table.
  std::wstring Japanese(const wchar_t* name) const {
    UINT length = 0;
    const void* text = Query(std::wstring(L"\\StringFileInfo\\041104B0\\") + name, 0, &length);
    if (!text || length == 0) return L"";
    // For a string the length counts characters with the closing null: "1.01" reports 5 and yields
    // 4. The test for 0 above keeps the subtraction from wrapping.
    return std::wstring(static_cast<const wchar_t*>(text), length - 1);
  }

 private:
  // Gives null for a missing item or one shorter than leastLength, and then leaves *length alone,
  // so callers set it to 0 beforehand.
  const void* Query(const std::wstring& item, UINT leastLength, UINT* length = nullptr) const {
    void* data = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block_.data(), item.c_str(), &data, &size) || size < leastLength) return nullptr;
    if (length) *length = size;
    return data;
  }

  std::vector<BYTE> block_;
};

// A resource of the program file, as its bytes.
std::string Resource(const std::wstring& path, const wchar_t* name, const wchar_t* type) {
  // Mapped as data, the program file gives up its resources without any of its code being run.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return "";
  std::string bytes;
  if (HRSRC found = FindResourceW(module, name, type)) {
    if (HGLOBAL loaded = LoadResource(module, found)) {
      // The bytes are copied because the locked pointer leads into the mapping that FreeLibrary
      // ends.
      bytes.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    }
  }
  FreeLibrary(module);
  return bytes;
}

// path_ must stay declared before info_, which is initialised from it.
class ProgramFile : public testing::Test {
 protected:
  const std::wstring path_ = BuiltEditorPath();
  const VersionInfo info_{path_};
};

TEST_F(ProgramFile, NamesItselfInJapanese) {
  ASSERT_TRUE(info_.Exists()) << "no version resource; error " << GetLastError();
  // Exactly one translation is expected: 1200 is 0x04B0, so the value is 0x04B00411, matching the
  // table name 041104B0 that Japanese reads.
  EXPECT_EQ(info_.Translations(), std::vector<DWORD>{MAKELONG(0x0411, 1200)});
  EXPECT_EQ(info_.Japanese(L"ProductName"), L"雷鳴城トルガセーブデータ改造");
  EXPECT_EQ(info_.Japanese(L"FileDescription"), L"雷鳴城トルガのセーブデータ改造ツール");
  EXPECT_EQ(info_.Japanese(L"OriginalFilename"), L"TorugaEdit.exe");
  EXPECT_EQ(info_.Japanese(L"InternalName"), L"TorugaEdit");
  EXPECT_EQ(info_.Japanese(L"LegalCopyright"), L"© 2026 TorugaEdit プロジェクト");
}

// The release is named 1.01 for the numbers 1.0.1.0: minor and patch written
// as two digits after the major version.
TEST_F(ProgramFile, GivesOneVersionInNumbersAndInText) {
  ASSERT_TRUE(info_.Exists()) << "no version resource; error " << GetLastError();
  const VS_FIXEDFILEINFO* fixed = info_.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "neither a debug nor a pre-release build";
  const unsigned major = HIWORD(fixed->dwFileVersionMS), minor = LOWORD(fixed->dwFileVersionMS);
  const unsigned patch = HIWORD(fixed->dwFileVersionLS), build = LOWORD(fixed->dwFileVersionLS);
  EXPECT_EQ(build, 0u);
  // Minor and patch must be single digits for the joined text to be unambiguous: 1.1.10 and 1.11.0
  // would both read "1.110".
  ASSERT_LT(minor, 10u);
  ASSERT_LT(patch, 10u);
  const std::wstring release = std::to_wstring(major) + L"." + std::to_wstring(minor) + std::to_wstring(patch);
  EXPECT_EQ(release, L"1.01");
  EXPECT_EQ(info_.Japanese(L"FileVersion"), release);
  EXPECT_EQ(info_.Japanese(L"ProductVersion"), release);

  const std::string numbers = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch) + ".0";
  // A resource that is missing comes back as "", in which the search finds nothing, so the
  // expectation fails for that too.
  const std::string manifest = Resource(path_, MAKEINTRESOURCEW(1), RT_MANIFEST);
  EXPECT_NE(manifest.find("name=\"TorugaEdit\" version=\"" + numbers + "\""), std::string::npos) << manifest;
  const std::string form = Resource(path_, L"TFORM1", RT_RCDATA);
  const std::string caption =
      "Caption = '" + ToUtf8(info_.Japanese(L"ProductName")) + "  Ver " + ToUtf8(release) + "'";
  EXPECT_NE(form.find(caption), std::string::npos) << "the window's caption is not " << caption;
}

}  // namespace
