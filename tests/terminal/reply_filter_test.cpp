// The terminal's answers to its start-up queries taken out of what it
// sends, on a clock of the test's own: during the wait, after it, and
// once the late answers' time is over.
#include <gtest/gtest.h>

#include "terminal/terminal_queries.h"

namespace tvx {
namespace {

using namespace std::chrono_literals;

struct ReplyFilterTest : ::testing::Test {
    ReplyFilterTest() { filter.start(t0); }
    std::string at(std::chrono::milliseconds when, std::string_view bytes) {
        return filter.take(bytes, t0 + when);
    }
    ReplyFilter::Clock::time_point t0 = ReplyFilter::Clock::time_point{} + 1h;
    ReplyFilter filter;
};

TEST_F(ReplyFilterTest, AnswersComeOutAndKeysTypedMeanwhileGoOnInOrder) {
    // a key, then an answer cut in two: its start waits for the rest
    EXPECT_EQ(at(0ms, "k\x1b[6;20;"), "k");
    EXPECT_TRUE(filter.awaiting());
    EXPECT_EQ(at(5ms, "10t\x1b[A\x1b[?2;0;1000;1000S\x1b[?63;1;2;4c"), "\x1b[A");
    EXPECT_FALSE(filter.awaiting());  // the device attributes end the wait
    EXPECT_EQ(filter.replies().cell, (CellPixels{10, 20}));
    EXPECT_TRUE(filter.replies().sixel);
    EXPECT_EQ(filter.replies().sixel_limit, (SixelLimit{1000, 1000}));
    EXPECT_EQ(at(10ms, "\x1b[?63;4c"), "\x1b[?63;4c");  // no answer is awaited now
}

TEST_F(ReplyFilterTest, TheWaitEndsAtItsDeadlineAndWhatWaitedGoesOn) {
    EXPECT_EQ(at(0ms, "\x1b["), "");
    EXPECT_EQ(at(999ms, ""), "");
    EXPECT_TRUE(filter.awaiting());
    EXPECT_EQ(at(1000ms, ""), "\x1b[");
    EXPECT_FALSE(filter.awaiting());
    EXPECT_FALSE(filter.replies().attributes_seen);
}

TEST_F(ReplyFilterTest, LateAnswersComingWholeAreStillTakenOutAndSettleNothing) {
    EXPECT_EQ(at(1000ms, "a"), "a");
    ASSERT_FALSE(filter.awaiting());
    EXPECT_TRUE(filter.filtering_late(t0 + 1000ms));
    EXPECT_EQ(at(20s, "\x1b[6;20;10tb\x1b[?63;1;2;4c"), "b");
    EXPECT_FALSE(filter.replies().cell.known());
    EXPECT_FALSE(filter.replies().sixel);
    // the late device attributes were the last answer: what follows is typed
    EXPECT_FALSE(filter.filtering_late(t0 + 20s));
    EXPECT_EQ(at(21s, "\x1b[6;20;10t"), "\x1b[6;20;10t");
}

TEST_F(ReplyFilterTest, AfterTheLateAnswersTimeEverythingIsTyped) {
    EXPECT_EQ(at(2s, "x"), "x");
    EXPECT_EQ(at(30s, "\x1b[6;20;10t"), "\x1b[6;20;10t");
}

TEST_F(ReplyFilterTest, GivingUpHandsOnWhatWaited) {
    EXPECT_EQ(at(0ms, "\x1b[?6"), "");
    EXPECT_EQ(filter.take("", t0, true), "\x1b[?6");
    EXPECT_FALSE(filter.awaiting());
}

}  // namespace
}  // namespace tvx
