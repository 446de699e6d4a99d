#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

/// A parameterised case must say what it tests: an index or the bytes of a struct tell a reader
/// of the ctest list nothing, and the bytes of a pointer change from one build to the next.
TEST(CaseNames, EveryParameterisedCaseIsNamedByAWord) {
  const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(t);
      if (!test.value_param()) continue;
      const std::string name = test.name();
      const std::string last = name.substr(name.rfind('/') + 1);
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(last.front())))
          << suite.name() << "." << name << " is named by an index; give its suite a name generator";
    }
  }
}

}  // namespace
