// In-between synthesis on synthetic histories: the delay of the shown entry,
// the pose timelines and their alpha, the cases that leave actors as
// captured, the exact capture check and the second half's fallback.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_history.h"
#include "framegen_pose_blend.h"
#include "framegen_synthesis.h"

namespace {

constexpr int kWidth = 256;
constexpr int kPixels = kWidth * kFramegenRows;

struct Actor {
    int slot;
    int x, y;
    uint32_t pose;  // pose number; the mask colour and the hash follow it
};

struct FramegenSynthesisTest : ::testing::Test {
    std::vector<uint32_t> black = std::vector<uint32_t>(kPixels, 0);
    std::vector<uint32_t> first = std::vector<uint32_t>(kPixels, 0);
    std::vector<uint32_t> second = std::vector<uint32_t>(kPixels, 0);
    FramegenStats stats = {};

    void SetUp() override {
        framegen_set_capture(false);
        framegen_set_capture(true);
    }
    void TearDown() override { framegen_set_capture(false); }

    static void fill_set(CaptureSet& set) {
        set.background_captured = 1;
        for (int i = 0; i < kPixels; ++i) {
            set.main_plane[i] = set.sub_plane[i] = set.sprite_plane[i] = 0x0500;
            set.image[i] = 0;
        }
        std::memset(set.line_eligible, 0, sizeof set.line_eligible);
        for (LineRecord& r : set.lines) {
            r = LineRecord{};
            r.tm = 0x11;
            r.brightness = 15;
            r.right_bound = kWidth;
            r.sprite_eligible = 1;
        }
    }
    // An 8 x 8 actor drawn into the mask and into both sets' sprite planes.
    static void put_actor(PoseHistoryEntry& e, const Actor& a) {
        PoseActor& p = e.actors[a.slot];
        std::memset(&p, 0, sizeof p);
        p.id = 0x3001;
        p.source = static_cast<uint16_t>(10 + a.slot);
        p.centre_x = a.x;
        p.centre_y = a.y;
        p.depth = a.slot;
        p.hash = 0x1000 + a.pose;
        const uint16_t code = static_cast<uint16_t>(0xE680 | (1 + a.pose % 15));
        for (int r = 44; r < 52; ++r)
            for (int c = 44; c < 52; ++c) {
                p.mask[r][c] = code;
                const int at = (r + a.y - 48) * kWidth + (c + a.x - 48);
                e.set_a.sprite_plane[at] = e.set_b.sprite_plane[at] = code;
            }
        p.x0 = p.y0 = 44;
        p.x1 = p.y1 = 52;
    }
    // One emulated frame with the given actors, synthesized.
    PoseHistoryEntry& frame(std::vector<Actor> actors, bool inbetween_valid = true,
                            const std::vector<uint32_t>* inbetween = nullptr) {
        framegen_begin_frame();
        PoseHistoryEntry& e = *framegen_current_entry();
        e.width = kWidth;
        e.margin = 0;
        e.sprite_x_offset = 0;
        e.stream_layer = -1;
        std::memset(e.actors, 0, sizeof e.actors);
        fill_set(e.set_a);
        fill_set(e.set_b);
        for (const Actor& a : actors) put_actor(e, a);
        e.actors_ready = 1;
        framegen_synthesize(black.data(), inbetween ? inbetween->data() : black.data(), inbetween_valid,
                            first.data(), second.data(), &stats);
        return e;
    }
    // Poses by sequence number 1..n for one actor in slot 0.
    void run(const std::vector<uint32_t>& poses, int x = 100) {
        for (uint32_t p : poses) frame({{0, x, 100, p}});
    }
    float alpha_of(uint32_t seq, uint32_t other, int half, int slot = 0) {
        std::vector<uint32_t> out(kPixels);
        pose_synthesize_half(pose_history_find(seq), pose_history_find(other), half, out.data());
        float alpha = -1.0f;
        return pose_synthesis_blend(slot, &alpha) ? alpha : -1.0f;
    }
};

TEST_F(FramegenSynthesisTest, ShowsTheEntryFourBehind) {
    const uint32_t expected[] = {1, 1, 1, 1, 1, 2, 3};
    for (uint32_t want : expected) {
        frame({{0, 100, 100, 0}});
        EXPECT_EQ(want, stats.pose_source_frame);
    }
    EXPECT_EQ(7, framegen_history()->length);
}

TEST_F(FramegenSynthesisTest, PoseTimelineAlpha) {
    // Pose 1 from sequence 2 to 6, pose 2 from 7: shown 5 is two frames
    // before the change in a run that began three frames back.
    run({0, 1, 1, 1, 1, 1, 2, 2, 2});
    EXPECT_FLOAT_EQ(0.5f, alpha_of(5, 4, 0));
    EXPECT_FLOAT_EQ(0.625f, alpha_of(6, 5, 1));
    EXPECT_EQ(0x1001u, actor_motion(0)->from_hash);
    EXPECT_EQ(0x1002u, actor_motion(0)->to_hash);
    // The pair driver's own halves: shown 5, both redrawn.
    EXPECT_EQ(5u, stats.pose_source_frame);
    EXPECT_EQ(2u, stats.pose_actors);
    EXPECT_EQ(0u, stats.pose_mismatch);
    // Past the change (alpha 1.125 for an in-between after the end) the
    // actor stays as captured.
    EXPECT_FLOAT_EQ(-1.0f, alpha_of(8, 6, 1));
}

TEST_F(FramegenSynthesisTest, ChangesMoreThanFourAheadWait) {
    run({1, 1, 1, 1, 1, 1, 2});
    EXPECT_FLOAT_EQ(-1.0f, alpha_of(1, 0, 0));  // six ahead: start = end - 4 = 3
    EXPECT_FLOAT_EQ(-1.0f, alpha_of(3, 2, 0));  // t = start
    EXPECT_FLOAT_EQ(0.25f, alpha_of(4, 3, 0));
}

TEST_F(FramegenSynthesisTest, NoPoseChangeAheadIsNotRedrawn) {
    run({3, 3, 3, 3, 3, 3});
    EXPECT_FLOAT_EQ(-1.0f, alpha_of(2, 1, 0));
    EXPECT_EQ(0u, stats.pose_actors);
    // Moved without a pose change: only the in-between half moves it.
    frame({{0, 104, 100, 3}});
    EXPECT_FLOAT_EQ(-1.0f, alpha_of(7, 6, 0));
    EXPECT_FLOAT_EQ(0.5f, alpha_of(7, 6, 1));
}

TEST_F(FramegenSynthesisTest, OverlappingActorsStayAsCaptured) {
    for (int far : {0, 1}) {
        framegen_set_capture(false);
        framegen_set_capture(true);
        const int x2 = far ? 200 : 104;
        const uint32_t poses[] = {0, 1, 1, 1, 1, 1, 2, 2, 2};
        for (uint32_t p : poses) frame({{0, 100, 100, p}, {1, x2, 100, p}});
        EXPECT_EQ(far ? 0.5f : -1.0f, alpha_of(5, 4, 0, 0)) << far;
        EXPECT_EQ(far ? 0.5f : -1.0f, alpha_of(5, 4, 0, 1)) << far;
    }
}

TEST_F(FramegenSynthesisTest, OneMismatchLeavesTheHalfUntouched) {
    run({0, 1, 1, 1, 1, 1, 2, 2, 2});
    PoseHistoryEntry* shown = pose_history_find(5);
    shown->set_a.image[123 * kWidth + 7] = 0x000001;
    std::vector<uint32_t> out(kPixels, 0xABCDEF);
    EXPECT_EQ(0u, pose_synthesize_half(shown, pose_history_find(4), 0, out.data()));
    EXPECT_EQ(0, std::memcmp(out.data(), shown->set_a.image, kPixels * 4));
    EXPECT_FALSE(pose_synthesis_blend(0, nullptr));
    // The other half still blends.
    EXPECT_FLOAT_EQ(0.625f, alpha_of(6, 5, 1));
    // Through the pair driver's call: counted once.
    pose_history_find(6)->set_a.image[5] = 0x010000;
    frame({{0, 100, 100, 2}});
    EXPECT_EQ(6u, stats.pose_source_frame);
    EXPECT_EQ(1u, stats.pose_mismatch);
}

TEST_F(FramegenSynthesisTest, MissingInbetweenRepeatsTheFirstHalf) {
    const std::vector<uint32_t> grey(kPixels, 0x000100);
    for (int valid : {1, 0}) {
        framegen_set_capture(false);
        framegen_set_capture(true);
        for (int i = 1; i <= 6; ++i) frame({{0, 100, 100, 0}}, i == 3 ? valid != 0 : true, &grey);
        EXPECT_EQ(2u, stats.pose_source_frame);
        // Without a valid in-between in the entry after the shown one the
        // second output repeats the first.
        if (valid)
            EXPECT_EQ(grey, second);  // not reproduced by the planes: shown as captured
        else
            EXPECT_EQ(first, second);
    }
}

TEST_F(FramegenSynthesisTest, NothingWithoutCaptureOrHistory) {
    framegen_set_capture(false);
    std::vector<uint32_t> out(kPixels, 7);
    framegen_synthesize(black.data(), black.data(), true, out.data(), out.data(), &stats);
    EXPECT_EQ(7u, out[0]);
}

} // namespace
