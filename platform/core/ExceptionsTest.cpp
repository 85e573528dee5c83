/*
 * Runs one typed test over Exception and five classes derived from it, to show that both forms of
 * the message survive a catch by the base class.
 */
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The elements of a u8 literal are char8_t in C++20, which std::string does not take directly, so
// they are copied one by one.
std::string Bytes(std::u8string_view text) { return std::string(text.begin(), text.end()); }

template <class E>
class ExceptionClassTest : public testing::Test {};

using ExceptionClasses =
    testing::Types<Exception, EConvertError, EFOpenError, ERegistryException, EReadError, EWriteError>;
TYPED_TEST_SUITE(ExceptionClassTest, ExceptionClasses);

TYPED_TEST(ExceptionClassTest, CarriesItsMessageWhenCaughtAsTheBase) {
  const std::wstring message = L"ﾌｧｲﾙ C:\\ゲーム\\雷鳴城S1.QRM は開けません";
  try {
    throw TypeParam(message);
  } catch (const Exception& caught) {
    EXPECT_EQ(caught.Message(), message);
    EXPECT_STREQ(caught.what(), Bytes(u8"ﾌｧｲﾙ C:\\ゲーム\\雷鳴城S1.QRM は開けません").c_str());
  }
}

}  // namespace
