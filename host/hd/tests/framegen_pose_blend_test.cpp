// Actor pose blending: the cached block motions between two poses, the
// bilinear mask sampler and the compositor over the re-composed background.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "framegen_background.h"
#include "framegen_history.h"
#include "framegen_pose_blend.h"

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
std::unique_ptr<T, FreeDeleter> zeroed() {
    return std::unique_ptr<T, FreeDeleter>(static_cast<T*>(std::calloc(1, sizeof(T))));
}

// A square of one code at mask columns x..x+side-1, rows y..y+side-1.
void square(PoseActor& a, int x, int y, int side, uint16_t code, uint32_t hash) {
    std::memset(a.mask, 0, sizeof a.mask);
    for (int r = y; r < y + side; ++r)
        for (int c = x; c < x + side; ++c) a.mask[r][c] = code;
    a.x0 = x;
    a.y0 = y;
    a.x1 = x + side;
    a.y1 = y + side;
    a.id = 0x3001;
    a.hash = hash;
}

bool grid_is_zero(const ActorMotion* m) {
    for (const auto& row : m->motion)
        for (const auto& cell : row)
            if (cell[0] || cell[1]) return false;
    return true;
}

TEST(FramegenPoseBlend, MotionGridFindsShiftAndIsCachedByHashes) {
    auto a = zeroed<PoseActor>(), b = zeroed<PoseActor>(), c = zeroed<PoseActor>();
    actor_motion_table_clear();
    square(*a, 40, 40, 12, 0xE681, 11);
    square(*b, 43, 40, 12, 0xE681, 22);  // moved 3 to the right
    actor_motion_estimate(3, *a, *b);
    const ActorMotion* m = actor_motion(3);
    EXPECT_EQ(11u, m->from_hash);
    EXPECT_EQ(22u, m->to_hash);
    // The block at the square's left edge matches 3 pixels to the right.
    EXPECT_EQ(3, m->motion[10][10][0]);
    EXPECT_EQ(0, m->motion[10][10][1]);
    EXPECT_FALSE(grid_is_zero(m));

    // The same pair of hashes is not searched again, whatever the masks.
    square(*c, 40, 40, 12, 0xE681, 22);
    actor_motion_estimate(3, *a, *c);
    EXPECT_FALSE(grid_is_zero(actor_motion(3)));

    // Identical masks under another pair of hashes: every block agrees.
    c->hash = 33;
    actor_motion_estimate(3, *a, *c);
    EXPECT_TRUE(grid_is_zero(actor_motion(3)));
    EXPECT_EQ(33u, actor_motion(3)->to_hash);

    actor_motion_table_clear();
    EXPECT_EQ(0u, actor_motion(3)->from_hash);
}

TEST(FramegenPoseBlend, BlockCostStopsAtTheLimit) {
    auto a = zeroed<PoseActor>(), b = zeroed<PoseActor>();
    square(*a, 40, 40, 8, 0xE681, 1);
    square(*b, 40, 40, 8, 0xE684, 2);  // same shape, colour 4 against 1
    EXPECT_EQ(0, actor_block_cost(*a, *a, 40, 40, 0, 0, 1 << 30));
    EXPECT_EQ(36 * 9, actor_block_cost(*a, *b, 40, 40, 0, 0, 1 << 30));  // 6 x 6 opaque overlap, 3 x 3 each
    auto empty = zeroed<PoseActor>();
    EXPECT_EQ(36 * 64, actor_block_cost(*a, *empty, 40, 40, 0, 0, 1 << 30));  // opaque against transparent
    EXPECT_EQ(18, actor_block_cost(*a, *b, 40, 40, 0, 0, 10));              // stops on passing the limit
}

TEST(FramegenPoseBlend, MaskSampleWeights) {
    auto a = zeroed<PoseActor>();
    square(*a, 40, 40, 8, 0x0081, 1);
    uint16_t cgram[256] = {};
    cgram[0x81] = 31 | 10 << 5 | 2 << 10;
    struct Case {
        float x, y, weight;
    } cases[] = {
        {42.5f, 43.25f, 1.0f},   // between four opaque pixels
        {47.5f, 43.0f, 0.5f},    // half over the right edge
        {47.5f, 47.5f, 0.25f},   // the corner
        {39.5f, 43.0f, 0.5f},    // half over the left edge
        {95.5f, 10.0f, 0.0f},    // outside the mask
    };
    for (const Case& c : cases) {
        const ActorMaskSample s = actor_mask_sample(*a, c.x, c.y, cgram);
        EXPECT_FLOAT_EQ(c.weight, s.weight) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(31.0f * c.weight, s.r);
        EXPECT_FLOAT_EQ(10.0f * c.weight, s.g);
        EXPECT_FLOAT_EQ(2.0f * c.weight, s.b);
        EXPECT_EQ(c.weight > 0 ? 0x81 : 0, s.code);
    }
}

struct ComposeFixture : ::testing::Test {
    std::unique_ptr<CaptureSet, FreeDeleter> set = zeroed<CaptureSet>();
    static constexpr int kWidth = 256;
    void SetUp() override {
        framegen_layered_clear(kFramegenMaxWidth);
        for (int y = 0; y < kFramegenRows; ++y) {
            LineRecord& r = set->lines[y];
            r.tm = 0x11;
            r.brightness = 15;
            r.right_bound = kWidth;
            r.cgram[0x81] = 31;  // red
        }
        for (int i = 0; i < kFramegenPlane; ++i) set->main_plane[i] = set->sub_plane[i] = 0x0500;
    }
    LayeredPixel& layered(int x, int y) { return framegen_layered_pixels()[y * kWidth + x]; }
};

TEST_F(ComposeFixture, SampleOverLayeredBackground) {
    LayeredPixel& lp = layered(10, 20);
    lp.valid = 1;
    lp.colour = 0x204060;
    for (LayeredPlane& p : lp.planes) p = {0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(0x204060u, pose_base_colour(*set, kWidth, 10, 20));

    ActorMaskSample s = {31.0f, 0.0f, 0.0f, 1.0f, 0xE681};
    EXPECT_EQ(0xFF0000u, pose_composite_pixel(*set, kWidth, 10, 20, s));
    s = {15.5f, 0.0f, 0.0f, 0.5f, 0xE681};  // half covered: half background
    EXPECT_EQ(static_cast<uint32_t>(static_cast<int>(255 * 0.5f + 0x20 * 0.5f + 0.5f)) << 16 | 0x2030u,
              pose_composite_pixel(*set, kWidth, 10, 20, s));
    // A background layer in front of priority 3 lets a quarter through.
    lp.planes[3] = {40.0f, 0.0f, 0.0f, 0.25f};
    s = {31.0f, 0.0f, 0.0f, 1.0f, 0xE681};
    EXPECT_EQ(static_cast<uint32_t>(static_cast<int>(255 * 0.25f + 40.0f + 0.5f)) << 16,
              pose_composite_pixel(*set, kWidth, 10, 20, s));
    // Brightness 7 scales the expanded channel.
    set->lines[20].brightness = 7;
    lp.planes[3] = {0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(static_cast<uint32_t>(255 * 7 / 15) << 16, pose_composite_pixel(*set, kWidth, 10, 20, s));
}

TEST_F(ComposeFixture, BackgroundWinsWithoutSpritesOrWeight) {
    LayeredPixel& lp = layered(30, 40);
    lp.valid = 1;
    lp.colour = 0x102030;
    for (LayeredPlane& p : lp.planes) p = {0.0f, 0.0f, 0.0f, 1.0f};
    const ActorMaskSample full = {31.0f, 0.0f, 0.0f, 1.0f, 0xE681};
    const ActorMaskSample faint = {0.0009f * 31, 0.0f, 0.0f, 0.0009f, 0xE681};
    EXPECT_EQ(0x102030u, pose_composite_pixel(*set, kWidth, 30, 40, faint));
    set->lines[40].tm = 0x01;  // sprites off the main screen
    EXPECT_EQ(0x102030u, pose_composite_pixel(*set, kWidth, 30, 40, full));
    // Without a re-composed pixel a background code in front keeps it.
    set->lines[40].tm = 0x11;
    lp.valid = 0;
    set->main_plane[40 * kWidth + 30] = 0xF001;
    EXPECT_EQ(pose_base_colour(*set, kWidth, 30, 40), pose_composite_pixel(*set, kWidth, 30, 40, full));
}

} // namespace
