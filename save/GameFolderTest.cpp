/*
 * Checks that ReadGameFolder takes the default value of its key, gives "" without it and fails on
 * a number.
 */
#include "save/GameFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "testing/TestFailure.h"
#include "testing/system/RegistryKeyForTest.h"

namespace {

using namespace std::string_literals;

class GameFolderTest : public ::testing::Test {
 protected:
  // Spelled out rather than taken from kGameKey, so a change to that constant makes a test fail.
  RegistryKeyForTest key_{L"Software\\Vantorel\\雷鳴城トルガ"};
};

TEST_F(GameFolderTest, IsTheDefaultValueOfTheGamesKey) {
  // The s suffix keeps the \0 as part of the string, so the stored data carries its terminator.
  key_.SetValue(L"", REG_SZ, TextBytes(L"C:\\ゲーム\\雷鳴城トルガ\0"s));
  key_.SetValue(L"Folder", REG_SZ, TextBytes(L"C:\\別\0"s));
  EXPECT_EQ(ReadGameFolder(), L"C:\\ゲーム\\雷鳴城トルガ");
}

TEST_F(GameFolderTest, IsEmptyWithoutTheKeyAndLeavesTheRegistryAlone) {
  EXPECT_EQ(ReadGameFolder(), L"");
  EXPECT_FALSE(key_.Exists());
}

TEST_F(GameFolderTest, IsEmptyWhenOnlyOtherValuesExist) {
  key_.SetValue(L"Folder", REG_SZ, TextBytes(L"C:\\別\0"s));
  EXPECT_EQ(ReadGameFolder(), L"");
}

TEST_F(GameFolderTest, NumberFailsWithNothingBetweenTheQuotes) {
  key_.SetValue(L"", REG_DWORD, {1, 0, 0, 0});
  EXPECT_EQ(MessageOfFailure<ERegistryException>([] { ReadGameFolder(); }),
            L"'' のﾃﾞｰﾀ型が不正です");
}

}  // namespace
