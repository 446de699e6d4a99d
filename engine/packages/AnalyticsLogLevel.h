#pragma once

namespace engine {

/// How much the analytics client writes to the log, from everything to errors only.
enum class AnalyticsLogLevel : int { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

}  // namespace engine
