// The faster paths of frame generation against the plain ones they replace:
// each reference below is the straightforward form of the same rule, and the
// results must agree bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <vector>

#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_colour.h"
#include "framegen_history.h"
#include "framegen_pose_blend.h"
#include "framegen_synthesis.h"

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
std::unique_ptr<T, FreeDeleter> zeroed() {
    return std::unique_ptr<T, FreeDeleter>(static_cast<T*>(std::calloc(1, sizeof(T))));
}

struct Rng {
    uint32_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
};

// The block search as a direct loop over actor_block_cost with its early stop.
void reference_motion(const PoseActor& a, const PoseActor& b, int8_t grid[24][24][2]) {
    std::memset(grid, 0, 24 * 24 * 2);
    const int x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0);
    const int x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
    for (int row = y0 / 4; row < (y1 + 3) / 4 && row < 24; ++row)
        for (int col = x0 / 4; col < (x1 + 3) / 4 && col < 24; ++col) {
            int32_t best = actor_block_cost(a, b, 4 * col, 4 * row, 0, 0, 0x40000000);
            if (best == 0) continue;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx) {
                    const int32_t penalty = 12 * (std::abs(dx) + std::abs(dy));
                    const int32_t cost = penalty + actor_block_cost(a, b, 4 * col, 4 * row, dx, dy, best - penalty);
                    if (cost < best) {
                        best = cost;
                        grid[row][col][0] = static_cast<int8_t>(dx);
                        grid[row][col][1] = static_cast<int8_t>(dy);
                    }
                }
        }
}

// A random pose in a box: `fill` of 4 pixels opaque, codes from a few
// colours (nibble 0 included), optionally a shifted copy of another pose.
void random_pose(PoseActor& a, Rng& rng, int x0, int y0, int x1, int y1, int fill, int colours) {
    std::memset(a.mask, 0, sizeof a.mask);
    for (int r = y0; r < y1; ++r)
        for (int c = x0; c < x1; ++c)
            if (static_cast<int>(rng.next() & 3) < fill)
                a.mask[r][c] = static_cast<uint16_t>(0xE680 | (rng.next() % colours));
    a.x0 = x0;
    a.y0 = y0;
    a.x1 = x1;
    a.y1 = y1;
    a.id = 0x3001;
}

TEST(FramegenSpeed, MotionSearchChoosesTheReferenceVectors) {
    auto a = zeroed<PoseActor>(), b = zeroed<PoseActor>();
    int8_t want[24][24][2];
    Rng rng{0x9E3779B9u};
    struct Case {
        int ax0, ay0, ax1, ay1, bx0, by0, bx1, by1, fill, colours, shift;
    };
    // Dense and sparse, whole masks (edges of the search), small and
    // off-centre boxes, few colours (many ties), and shifted copies.
    const Case cases[] = {
        {0, 0, 96, 96, 0, 0, 96, 96, 4, 16, 0},  {0, 0, 96, 96, 0, 0, 96, 96, 1, 16, 0},
        {32, 32, 64, 64, 30, 34, 62, 66, 3, 3, 0}, {0, 70, 20, 96, 4, 66, 26, 96, 2, 2, 0},
        {20, 20, 60, 50, 0, 0, 0, 0, 4, 16, 3},   {40, 10, 90, 60, 0, 0, 0, 0, 3, 4, -5},
        {76, 0, 96, 30, 0, 0, 0, 0, 4, 1, 7},
    };
    uint32_t hash = 100;
    for (const Case& k : cases) {
        random_pose(*a, rng, k.ax0, k.ay0, k.ax1, k.ay1, k.fill, k.colours);
        if (k.shift) {
            // b is a with a shift (diagonal) and a little noise.
            std::memset(b->mask, 0, sizeof b->mask);
            for (int r = 0; r < 96; ++r)
                for (int c = 0; c < 96; ++c) {
                    const int sr = r - k.shift, sc = c - k.shift / 2;
                    if (sr >= 0 && sr < 96 && sc >= 0 && sc < 96) b->mask[r][c] = a->mask[sr][sc];
                    if ((rng.next() & 63) == 0) b->mask[r][c] = static_cast<uint16_t>(0xE681);
                }
            b->x0 = b->y0 = 0;
            b->x1 = b->y1 = 96;
            b->id = 0x3001;
        } else {
            random_pose(*b, rng, k.bx0, k.by0, k.bx1, k.by1, k.fill, k.colours);
        }
        a->hash = ++hash;
        b->hash = ++hash;
        reference_motion(*a, *b, want);
        actor_motion_estimate(5, *a, *b);
        const ActorMotion* m = actor_motion(5);
        EXPECT_EQ(0, std::memcmp(want, m->motion, sizeof want)) << "case box " << k.ax0 << "," << k.ay0;
    }
    actor_motion_table_clear();
}

// The capture check keeps its colour cache from line to line while the
// colour registers stay the same: lines whose CGRAM, brightness, math or
// fixed colour change must still be checked with their own colours. The
// reference colours come from set_pixel_colour, pixel by pixel.
TEST(FramegenSpeed, CaptureCheckUsesEachLinesOwnColours) {
    constexpr int kW = 256;
    framegen_set_capture(false);
    framegen_set_capture(true);
    framegen_begin_frame();
    PoseHistoryEntry& e = *framegen_current_entry();
    e.width = kW;
    e.margin = 0;
    e.stream_layer = -1;
    std::memset(e.actors, 0, sizeof e.actors);
    e.actors_ready = 1;
    CaptureSet& set = e.set_a;
    set.background_captured = 1;
    std::memset(set.line_eligible, 0, sizeof set.line_eligible);
    for (int y = 0; y < kFramegenRows; ++y) {
        LineRecord& r = set.lines[y];
        r = LineRecord{};
        r.tm = 0x01;
        r.brightness = (y >= 100 && y < 110) ? 9 : 15;
        r.right_bound = kW;
        r.sprite_eligible = 1;
        for (int n = 0; n < 256; ++n) r.cgram[n] = static_cast<uint16_t>((n * 37 + (y / 3) * 11) & 0x7FFF);
        if (y >= 150 && y < 160) {
            r.cgadsub = 0x02;  // fixed-colour addition on BG2, changing every other line
            r.fixed_colour = static_cast<uint16_t>(0x0421 * (y / 2 % 4));
        }
        for (int x = 0; x < kW; ++x) {
            const int at = y * kW + x;
            set.main_plane[at] = set.sub_plane[at] = static_cast<uint16_t>(0x0100 | ((x * 7 + y) & 0xFF));
            set.sprite_plane[at] = 0;
        }
    }
    std::vector<uint32_t> image(kW * kFramegenRows), first(image.size()), second(image.size());
    for (int y = 0; y < kFramegenRows; ++y)
        for (int x = 0; x < kW; ++x) image[y * kW + x] = set_pixel_colour(&set, kW, x, y, 0);
    // What a cache kept over a register change would give on line 152.
    std::vector<uint32_t> stale = image;
    for (int x = 0; x < kW; ++x) {
        const int at = 152 * kW + x;
        stale[at] = row_pixel_colour(&set.lines[151], false, set.main_plane[at], set.sub_plane[at]);
    }
    int differ = 0;
    for (int x = 0; x < kW; ++x) differ += stale[152 * kW + x] != image[152 * kW + x];
    ASSERT_GT(differ, 0);

    FramegenStats stats{};
    framegen_synthesize(image.data(), image.data(), true, first.data(), second.data(), &stats);
    EXPECT_EQ(0u, stats.pose_mismatch);
    // The same entry again with the stale line: every differing pixel counts.
    framegen_history()->length = 0;
    framegen_synthesize(stale.data(), stale.data(), true, first.data(), second.data(), &stats);
    EXPECT_EQ(static_cast<uint32_t>(differ), stats.pose_mismatch);
    framegen_set_capture(false);
}

} // namespace
