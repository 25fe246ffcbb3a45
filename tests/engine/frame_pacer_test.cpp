#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FramePacer, TenSecondsAreSixHundredFramesOnAnyDisplay) {
    for (int rate : {30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        for (int i = 0; i < 10 * rate; ++i) {
            frames += pacer.Advance(1.0 / rate);
        }
        EXPECT_EQ(frames, 600) << rate;
    }
}

TEST(FramePacer, AStallIsForgottenAndJitterDoesNotStutter) {
    FramePacer pacer;
    EXPECT_EQ(pacer.Advance(3), 4);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(pacer.Advance(1.0 / 60 + (i % 2 ? 0.002 : -0.002)), 1);
    }
}

}  // namespace
}  // namespace app
