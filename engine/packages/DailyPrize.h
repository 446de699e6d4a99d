#pragma once
#include <string>

namespace engine {

template <class S>
class StructBuilder;

/// One day's prize of the daily-reward calendar: an amount and the text that names what it is.
struct DailyPrize {
  int reward = 0;
  std::string unit;

  static void Describe(StructBuilder<DailyPrize>& s);
};

}  // namespace engine
