/*
 * Checks that a log capture records lines with their level while it is in scope, and that one
 * opened afterwards starts empty instead of inheriting them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"

namespace {

TEST(Log, CaptureSeesLinesUntilItEnds) {
  {
    engine::LogCapture capture;
    engine::Log::Info("Call RefreshCoins event.");
    engine::Log::Warning("careful");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.Count("Call RefreshCoins event."), 1);
    EXPECT_TRUE(capture.Contains("care"));
  }
  engine::LogCapture later;
  EXPECT_TRUE(later.lines().empty());
}

}  // namespace
