#pragma once
#include <gtest/gtest.h>

#include <string>

namespace tarmac::test {

/// Names a parameterised case after its `name` field, or after the text it is, so that ctest
/// and --gtest_filter list cases by what they test rather than by an index or the bytes of the case.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    if constexpr (requires { info.param.name; }) return std::string(info.param.name);
    else return std::string(info.param);
  }
};

}  // namespace tarmac::test
