/*
 * Checks TRegistry against a real key under HKEY_CURRENT_USER. Each test gets its own fixture,
 * whose key_ writes raw values that a TRegistry then reads back. Opening and closing have plain
 * tests; the text kinds and the refused kinds come from two tables, and each row runs once for the
 * default value and once for a named one.
 */
#include "platform/system/TRegistry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/Exceptions.h"
#include "testing/TestFailure.h"
#include "testing/system/RegistryKeyForTest.h"

namespace {

using namespace std::string_literals;

// The game's own key: the editor's window tests use it too, hence the lock on
// this test program.
constexpr wchar_t kKeyFromRoot[] = L"\\Software\\Vantorel\\雷鳴城トルガ";
// The same path without the leading backslash, so the two constants cover both forms that
// OpenKeyReadOnly takes.
constexpr wchar_t kKey[] = L"Software\\Vantorel\\雷鳴城トルガ";

class TRegistryTest : public ::testing::Test {
 protected:
  // Uses a new TRegistry for each read, so no open handle passes from one read to the next. The
  // check is EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value. A
  // failure of ReadString passes through to the caller, which the kind tests rely on.
  std::wstring ReadFromGameKey(std::wstring_view name) {
    TRegistry registry;
    EXPECT_TRUE(registry.OpenKeyReadOnly(kKeyFromRoot));
    return registry.ReadString(name);
  }

  RegistryKeyForTest key_{kKey};
};

TEST_F(TRegistryTest, MissingKeyReadsEmptyAndIsNotCreated) {
  TRegistry registry;
  EXPECT_FALSE(registry.OpenKeyReadOnly(kKeyFromRoot));
  // The failed open left no key, so this read must give "" and not fail.
  EXPECT_EQ(registry.ReadString(L""), L"");
  EXPECT_FALSE(key_.Exists());
}

TEST_F(TRegistryTest, KeyWithoutTheValueReadsEmpty) {
  // The s suffix keeps the written zero as part of the string: five code units here, the last one
  // zero. Without it the text would end before that zero.
  key_.SetValue(L"Other", REG_SZ, TextBytes(L"C:\\x\0"s));
  EXPECT_EQ(ReadFromGameKey(L""), L"");
  EXPECT_EQ(ReadFromGameKey(L"Missing"), L"");
}

TEST_F(TRegistryTest, KeyOpensWithoutTheLeadingBackslashToo) {
  key_.SetValue(L"", REG_SZ, TextBytes(L"C:\\ゲーム\0"s));
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
  EXPECT_EQ(registry.ReadString(L""), L"C:\\ゲーム");
}

TEST_F(TRegistryTest, FailedOpenClosesTheKeyOpenBefore) {
  key_.SetValue(L"", REG_SZ, TextBytes(L"C:\\ゲーム\0"s));
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kKeyFromRoot));
  // The parent key still holds its default value, so a handle kept from the first open would make
  // the next read return that text.
  EXPECT_FALSE(registry.OpenKeyReadOnly(L"\\Software\\Vantorel\\雷鳴城トルガ\\無い"));
  EXPECT_EQ(registry.ReadString(L""), L"");
}

struct TextCase {
  const char* label;
  DWORD type;
  std::wstring stored;  // code units as stored, zeros included
  std::wstring expected;

  friend void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.label; }
};

// Adds the table rows to the shared fixture, so the tests below keep key_ and ReadFromGameKey.
class TRegistryTextTest : public TRegistryTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TRegistryTextTest, ReadsTheDefaultValue) {
  key_.SetValue(L"", GetParam().type, TextBytes(GetParam().stored));
  EXPECT_EQ(ReadFromGameKey(L""), GetParam().expected);
}

TEST_P(TRegistryTextTest, ReadsANamedValue) {
  key_.SetValue(L"InstallDir", GetParam().type, TextBytes(GetParam().stored));
  EXPECT_EQ(ReadFromGameKey(L"InstallDir"), GetParam().expected);
}

// With its zero this makes 70,001 code units or 140,002 bytes, so the read works only if the
// buffer takes the size the system reports.
const std::wstring kLongText(70000, L'長');

INSTANTIATE_TEST_SUITE_P(
    Cases, TRegistryTextTest,
    ::testing::Values(
        TextCase{"Text", REG_SZ, L"C:\\ゲーム\\雷鳴城トルガ\0"s, L"C:\\ゲーム\\雷鳴城トルガ"},
        TextCase{"ExpandableLeftUnexpanded", REG_EXPAND_SZ, L"%WINDIR%\\x\0"s,
                 L"%WINDIR%\\x"},
        TextCase{"CutAtEmbeddedZero", REG_SZ, L"C:\\a\0C:\\b\0"s, L"C:\\a"},
        TextCase{"WithoutTerminatingZero", REG_SZ, L"C:\\a", L"C:\\a"},
        TextCase{"OnlyTheZero", REG_SZ, L"\0"s, L""},
        TextCase{"NoData", REG_SZ, L"", L""},
        TextCase{"NoDataOfKindNone", REG_NONE, L"", L""},
        TextCase{"NoDataOfKindNumber", REG_DWORD, L"", L""},
        TextCase{"LongerThanAnyBuffer", REG_SZ, kLongText + L'\0', kLongText}),
    [](const ::testing::TestParamInfo<TextCase>& testCase) { return testCase.param.label; });

struct KindCase {
  const char* label;
  DWORD type;
  Bytes data;

  friend void PrintTo(const KindCase& kindCase, std::ostream* out) { *out << kindCase.label; }
};

class TRegistryKindTest : public TRegistryTest, public ::testing::WithParamInterface<KindCase> {};

// The default value has the empty name, which leaves the quotes in the message empty.
TEST_P(TRegistryKindTest, DefaultValueOfAnotherKindFailsWithNothingBetweenTheQuotes) {
  key_.SetValue(L"", GetParam().type, GetParam().data);
  EXPECT_EQ(MessageOfFailure<ERegistryException>([&] { ReadFromGameKey(L""); }),
            L"'' のﾃﾞｰﾀ型が不正です");
}

TEST_P(TRegistryKindTest, NamedValueOfAnotherKindFailsNamingIt) {
  key_.SetValue(L"InstallDir", GetParam().type, GetParam().data);
  EXPECT_EQ(MessageOfFailure<ERegistryException>([&] { ReadFromGameKey(L"InstallDir"); }),
            L"'InstallDir' のﾃﾞｰﾀ型が不正です");
}

// The type decides, not the content: raw bytes that would make readable text are refused too.
// REG_NONE fails here because it has two bytes of data; without data the same kind reads as "" in
// the table above.
INSTANTIATE_TEST_SUITE_P(
    Cases, TRegistryKindTest,
    ::testing::Values(KindCase{"Number", REG_DWORD, {0x2A, 0, 0, 0}},
                      KindCase{"LongNumber", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}},
                      KindCase{"RawBytes", REG_BINARY, {'C', 0, ':', 0, 0, 0}},
                      KindCase{"TextList", REG_MULTI_SZ, TextBytes(L"C:\\a\0\0"s)},
                      KindCase{"NoneWithData", REG_NONE, {1, 2}}),
    [](const ::testing::TestParamInfo<KindCase>& testCase) { return testCase.param.label; });

}  // namespace
