#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Engine;

TEST(Log, CaptureSeesLinesFromEveryThreadAndNests)
{
    LogCapture outer;
    {
        LogCapture inner;
        std::thread worker([] { Log::WarningF("worker {0}", 7); });
        worker.join();
        Log::Error("main");
        EXPECT_TRUE(inner.Contains("worker 7", LogLevel::Warning));
        EXPECT_TRUE(inner.Contains("main", LogLevel::Error));
        EXPECT_FALSE(inner.Contains("worker 7", LogLevel::Error));
    }
    Log::Info("after");
    EXPECT_EQ(outer.Lines().size(), 3u);
    EXPECT_EQ(outer.Lines().back().level, LogLevel::Info);
}
