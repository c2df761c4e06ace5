// Pose actors: clustering of touching sprites, the masks drawn in priority
// order, slot and source matching between entries, and the history restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framegen_capture.h"
#include "framegen_history.h"
#include "framegen_pose.h"
#include "snes/ppu/ppu.h"

namespace {

// Each test places sprites straight into OAM, runs capture() for one emulated frame and inspects
// the actors of the returned entry. Sprites and wram persist between captures, so a loop case
// starts from what the previous one left behind.
struct FramegenPoseTest : ::testing::Test {
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    uint32_t frame_no = 100;

    void SetUp() override {
        framegen_set_capture(false);
        ppu = ppu_create();
        // With 43 extra columns on each side the frame is 256 + 2 * 43 = 342 wide, and screen x =
        // 10 becomes column x' = 53 in the captured entry.
        ppu->margin_capacity = 43;
        ppu->obsel = 0;  // 8 / 16 pixel sprites, name base 0
        // Tile 0 and every tile not set below: colour 1 on every pixel.
        for (int i = 0; i < 32768; ++i) ppu->mem.vram[i] = (i & 8) ? 0 : 0x00FF;
        // A tile takes 16 words, and its first eight carry bit plane 0 in the low byte and plane 1
        // in the high byte. 0xFF00 therefore sets plane 1 alone, which is colour 2.
        for (int w = 0; w < 8; ++w) {
            ppu->mem.vram[2 * 16 + w] = 0xFF00;  // tile 2: colour 2
            ppu->mem.vram[3 * 16 + w] = 0xFFFF;  // tile 3: colour 3
        }
        for (int i = 0; i < 128; ++i) put_sprite(i, 0, 240, 0, false);  // off screen
        framegen_set_capture(true);
    }
    void TearDown() override {
        framegen_set_capture(false);
        ppu_free(ppu);
    }
    void put_sprite(int i, int x, int y, uint16_t attr, bool large) {
        uint8_t* oam = reinterpret_cast<uint8_t*>(ppu->mem.oam);
        const int x9 = x & 0x1FF;
        oam[4 * i] = static_cast<uint8_t>(x9);
        oam[4 * i + 1] = static_cast<uint8_t>(y);
        oam[4 * i + 2] = static_cast<uint8_t>(attr);
        oam[4 * i + 3] = static_cast<uint8_t>(attr >> 8);
        // Four sprites share a byte here, two bits each: bit 8 of x, then the size bit. Sprite 5
        // uses bits 2 and 3 of byte 1, and the mask keeps its neighbours' bits.
        uint8_t& high = ppu->mem.oam_high[i >> 2];
        const int shift = (i & 3) * 2;
        high = static_cast<uint8_t>((high & ~(3 << shift)) | ((x9 >> 8) & 1) << shift | (large ? 2 : 0) << shift);
    }
    // One emulated frame: open an entry, store the record (which captures the
    // actors) and mark the entry synthesized as the synthesis would.
    PoseHistoryEntry& capture() {
        framegen_begin_frame();
        // The frame number must rise by exactly one per capture, since a skipped number restarts
        // the history.
        framegen_store_frame_record(ppu, wram.data(), frame_no++, 342, 0);
        PoseHistoryEntry& e = *framegen_current_entry();
        e.synthesized = 1;
        FramegenHistory* h = framegen_history();
        h->length = std::min(h->length + 1, 16);
        return e;
    }
    // An id of 0 marks a free slot.
    static int actor_count(const PoseHistoryEntry& e) {
        int n = 0;
        for (const PoseActor& a : e.actors) n += a.id != 0;
        return n;
    }
    // Returns the occupied slot with the lowest index, or null if there is none. The pointer
    // refers into the entry itself, so subtracting e.actors gives the slot number.
    static const PoseActor* first_actor(const PoseHistoryEntry& e) {
        for (const PoseActor& a : e.actors)
            if (a.id) return &a;
        return nullptr;
    }
};

// The first sprite covers x = 10..25. A second at 27 leaves only column 26 empty and joins it; at
// 28 two columns are empty and the sprites become separate actors.
TEST_F(FramegenPoseTest, GapsOfOneAndTwoPixels) {
    struct Case {
        int second_x;
        int actors;
    } cases[] = {{27, 1}, {28, 2}};
    for (const Case& c : cases) {
        put_sprite(0, 10, 50, 0x3000, true);
        put_sprite(1, c.second_x, 50, 0x3000, true);
        const PoseHistoryEntry& e = capture();
        EXPECT_EQ(c.actors, actor_count(e)) << c.second_x;
        EXPECT_TRUE(e.actors_ready);
    }
    // One actor over both: centre between x' = 53 and 53 + 33, id from the
    // attribute bits, bounds over the drawn pixels.
    put_sprite(1, 27, 50, 0x3000, true);
    const PoseActor* a = first_actor(capture());
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0x3001, a->id);
    EXPECT_EQ((53 + 86) / 2, a->centre_x);
    EXPECT_EQ(58, a->centre_y);
    // The centre, (53 + 86) / 2 = 69 after integer division, lies on mask column 48. The left edge
    // at 53 thus falls on column 48 - 16 = 32, and x1 = 65 is exclusive.
    EXPECT_EQ(48 - (a->centre_x - 53), a->x0);
    EXPECT_EQ(a->x0 + 33, a->x1);
    // Column 47 is x' = 68, the last pixel of the first sprite; column 48 is x' = 69, between the
    // two.
    EXPECT_EQ(0xE681, a->mask[48][47]);  // rank 14, layer 6, palette 0, colour 1
    EXPECT_EQ(0, a->mask[48][48]);       // the gap column
}

// The sprites overlap at x = 20..25, so distance cannot separate them and only the differing
// attribute bits decide.
TEST_F(FramegenPoseTest, AttributeBitsDecideTheCluster) {
    struct Case {
        const char* what;
        uint16_t second_attr;
        int actors;
    } cases[] = {
        {"tile number", 0x3005, 1}, {"name table", 0x3100, 1}, {"palette", 0x3200, 2},
        {"priority", 0x2000, 2},    {"hflip", 0x7000, 2},      {"vflip", 0xB000, 2},
    };
    for (const Case& c : cases) {
        put_sprite(0, 10, 50, 0x3000, true);
        put_sprite(1, 20, 50, c.second_attr, true);
        EXPECT_EQ(c.actors, actor_count(capture())) << c.what;
    }
}

TEST_F(FramegenPoseTest, ClustersWiderThan84AreDropped) {
    // Five large sprites fill x = 0..79 and the small one adds 8 pixels from last_x. Starting at
    // 76 it ends the cluster at width 84, which is kept; at 77 the width is 85 and the whole
    // cluster yields no actor.
    for (int last_x : {76, 77}) {
        for (int i = 0; i < 5; ++i) put_sprite(i, 16 * i, 60, 0x3000, true);
        put_sprite(5, last_x, 60, 0x3000, false);
        EXPECT_EQ(last_x == 76 ? 1 : 0, actor_count(capture())) << last_x;
    }
}

TEST_F(FramegenPoseTest, PriorityRotationPutsItsFirstSpriteInFront) {
    put_sprite(5, 40, 40, 0x3000 | 1, false);
    put_sprite(10, 40, 40, 0x3000 | 2, false);
    put_sprite(15, 40, 40, 0x3000 | 3, false);
    const PoseActor* a = first_actor(capture());
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(5, a->depth);
    EXPECT_EQ(1, a->mask[a->y0][a->x0] & 15);  // sprite 5 in front

    // Bit 7 turns priority rotation on. The OAM address counts words, two per sprite, so 20 makes
    // sprite 10 the first in order and its depth 0, while sprite 5 moves behind it.
    ppu->oamaddh = 0x80;
    ppu->oamaddl = 20;
    a = first_actor(capture());
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(0, a->depth);
    EXPECT_EQ(2, a->mask[a->y0][a->x0] & 15);  // sprite 10 in front
}

TEST_F(FramegenPoseTest, MovesUpTo48KeepSlotAndSource) {
    // The limit is inclusive. The second pass begins by moving the sprite back from 108 to 60,
    // again 48 pixels.
    for (int step : {48, 49}) {
        put_sprite(0, 60, 80, 0x3000, true);
        const PoseHistoryEntry& p = capture();
        const PoseActor before = *first_actor(p);
        const int slot_before = static_cast<int>(first_actor(p) - p.actors);
        put_sprite(0, 60 + step, 80, 0x3000, true);
        const PoseHistoryEntry& e = capture();
        const PoseActor* a = first_actor(e);
        ASSERT_NE(nullptr, a);
        if (step == 48) {
            EXPECT_EQ(slot_before, a - e.actors);
            EXPECT_EQ(before.source, a->source);
            EXPECT_EQ(before.centre_x + 48, a->centre_x);
        } else {
            EXPECT_NE(slot_before, a - e.actors);  // a slot the previous entry left free
            EXPECT_NE(before.source, a->source);
        }
    }
}

TEST_F(FramegenPoseTest, DiscontinuitiesRestartTheHistory) {
    struct Case {
        const char* what;
        void (*change)(FramegenPoseTest&);
        bool restarts;
    } cases[] = {
        {"camera 48", [](FramegenPoseTest& t) { t.wram[0x088B] += 48; }, false},
        {"camera 49", [](FramegenPoseTest& t) { t.wram[0x088B] += 49; }, true},
        {"camera y -49", [](FramegenPoseTest& t) { t.wram[0x0895] -= 49; }, true},
        {"BG1SC", [](FramegenPoseTest& t) { t.ppu->bgsc[0] ^= 4; }, true},
        {"forced blank", [](FramegenPoseTest& t) { t.ppu->inidisp |= 0x80; }, true},
        {"frame skipped", [](FramegenPoseTest& t) { ++t.frame_no; }, true},
    };
    // Changes accumulate over the cases, so each is measured against the two fresh captures before
    // it. Those also rebuild the length after a restart.
    for (const Case& c : cases) {
        capture();
        capture();
        ASSERT_GE(framegen_history()->length, 2);
        c.change(*this);
        // capture() is not used here because it raises the length after storing, which would hide
        // the 0 that signals a restart.
        framegen_begin_frame();
        framegen_store_frame_record(ppu, wram.data(), frame_no++, 342, 0);
        EXPECT_EQ(c.restarts, framegen_history()->length == 0) << c.what;
        framegen_current_entry()->synthesized = 1;
        // Forced blank is lifted again so that it cannot affect the following case.
        ppu->inidisp &= 0x7F;
    }
}

// Centres may differ by up to 64 on each axis, inclusive, in either direction. Each later check
// breaks one condition while the others hold.
TEST_F(FramegenPoseTest, ActorSameNeedsIdSourceAndNearCentres) {
    PoseActor a = {}, b = {};
    a.id = b.id = 0x3001;
    a.source = b.source = 7;
    b.centre_x = 64;
    b.centre_y = -64;
    EXPECT_TRUE(pose_actor_same(a, b));
    b.centre_x = 65;
    EXPECT_FALSE(pose_actor_same(a, b));
    b.centre_x = 0;
    b.source = 8;
    EXPECT_FALSE(pose_actor_same(a, b));
    // Two free slots never count as the same actor, even with equal sources and centres in range.
    a.id = b.id = 0;
    b.source = 7;
    EXPECT_FALSE(pose_actor_same(a, b));
}

} // namespace
