// In-between classification: the rejections, the half-step scroll offsets,
// the sprite matching with its moved OAM copies, and the boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "framegen_capture.h"
#include "framegen_classify.h"
#include "framegen_history.h"
#include "framegen_motion.h"
#include "snes/ppu/ppu.h"

namespace {

// Feeds small made-up frames to the classifier and checks what it decides about the in-between
// picture. Each test sets PPU registers, OAM and work RAM, stores them with frame(), and then
// classify() compares the two latest records. The result and its statistics land in the shared
// capture object, where reject() reads the reason for a refusal. Register, OAM and RAM changes
// must come before the frame() call that is meant to record them, and they persist into later
// frames until overwritten.
struct FramegenClassifyTest : ::testing::Test {
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    std::unique_ptr<FramegenCapture> capture = std::make_unique<FramegenCapture>();
    void SetUp() override {
        framegen_set_capture(false);
        framegen_set_capture(true);
        ppu = ppu_create();
        ppu->bgmode = 1;
        // Every sprite parked below the screen, alike.
        for (int i = 0; i < 128; ++i) put_sprite(i, 0, 240, 0);
    }
    void TearDown() override {
        framegen_set_capture(false);
        ppu_free(ppu);
    }
    // OAM seen as bytes, four per sprite: x low, y, then the two attribute bytes, low one first.
    uint8_t* oam() { return reinterpret_cast<uint8_t*>(ppu->mem.oam); }
    void put_sprite(int i, int x9, int y, uint16_t attr) {
        oam()[4 * i] = static_cast<uint8_t>(x9);
        oam()[4 * i + 1] = static_cast<uint8_t>(y);
        oam()[4 * i + 2] = static_cast<uint8_t>(attr);
        oam()[4 * i + 3] = static_cast<uint8_t>(attr >> 8);
        uint8_t& high = ppu->mem.oam_high[i >> 2];
        const int shift = (i & 3) * 2;
        // Both of the sprite's bits are cleared but only x bit 8 is written back, so the size bit
        // is always 0 and a sprite is 8 pixels wide here. Sprite 7 uses bits 6-7 of oam_high[1].
        high = static_cast<uint8_t>((high & ~(3 << shift)) | ((x9 >> 8) & 1) << shift);
    }
    // Stores low byte first, as the 65816 does; a + 1 must stay inside the 0x20000 bytes.
    void put_word(uint32_t a, uint16_t v) {
        wram[a] = static_cast<uint8_t>(v);
        wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    // One frame record with the BG1 scroll h on every line (or only on
    // `line` when it is given).
    void frame(uint32_t number, uint16_t h, int width = 342, int line = -1) {
        for (int j = 0; j < kFramegenLines; ++j) {
            // With a single `line` given, the other lines record scroll 0, so one line alone can
            // carry the largest step of the frame.
            ppu->hofs[0] = (line < 0 || line == j) ? h : 0;
            framegen_record_line_scroll(ppu, j);
        }
        framegen_store_frame_record(ppu, wram.data(), number, width, 0);
    }
    bool classify() { return framegen_capture_actors(capture.get()); }
    const char* reject() const { return capture->stats.interp_reject; }
};

TEST_F(FramegenClassifyTest, RejectionTable) {
    frame(10, 0);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("no history", reject());
    // Frame 11 is left out on purpose: 10 to 12 is not a step of one.
    frame(12, 0);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("discontinuous", reject());
    // The number now follows on, so only the change from 342 to 308 can refuse the pair. Frame 14
    // repeats 308 and passes.
    frame(13, 0, 308);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("width", reject());
    frame(14, 0, 308);
    EXPECT_TRUE(classify());
    EXPECT_EQ(1, capture->ok);
    EXPECT_EQ(nullptr, reject());

    ppu->inidisp = 0x80;
    frame(15, 0, 308);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("forced blank", reject());
    EXPECT_EQ(0, capture->ok);
    ppu->inidisp = 0x0F;
    frame(16, 0, 308);
    EXPECT_FALSE(classify());  // the one before is still blanked
    EXPECT_STREQ("forced blank", reject());
    // Records a pair that differs in one register. The defaults are put back afterwards so the
    // next pair again differs in its own register only; the return to number 100 does no harm
    // because classify() runs only after 101.
    const auto registers = [&](auto change) {
        frame(100, 0, 308);
        change();
        frame(101, 0, 308);
        EXPECT_FALSE(classify());
        EXPECT_STREQ("registers", reject());
        ppu->bgmode = 1;
        ppu->obsel = 0;
        ppu->tile_bases = 0;
        ppu->tm = ppu->ts = 0;
        ppu->bgsc[3] = 0;
    };
    registers([&] { ppu->bgmode = 3; });
    registers([&] { ppu->obsel = 0x20; });
    registers([&] { ppu->tile_bases = 0x0100; });
    registers([&] { ppu->tm = 1; });
    registers([&] { ppu->ts = 1; });
    registers([&] { ppu->bgsc[3] = 4; });

    frame(200, 0, 308);
    frame(201, 49, 308, 120);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("scroll cut", reject());
    EXPECT_EQ(49u, capture->stats.max_scroll_step);
    frame(202, 97, 308, 120);
    EXPECT_TRUE(classify());
    EXPECT_EQ(48u, capture->stats.max_scroll_step);

    // The scroll stays at 97, so the 49-pixel jump of the camera word is the only thing left to
    // refuse.
    put_word(0x0895, 49);
    frame(203, 97, 308, 120);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("camera cut", reject());
    EXPECT_EQ(49, capture->stats.camera_dy);

    framegen_set_capture(false);
    EXPECT_FALSE(classify());
    EXPECT_STREQ("disabled", reject());
    EXPECT_FALSE(framegen_capture_actors(nullptr));
}

TEST_F(FramegenClassifyTest, ScrollAndCameraSteps) {
    struct Case {
        uint16_t from, to;
        int step, offset;
    };
    // Steps wrap modulo 1024: 0x7FE to 0x002 is -2044, which becomes 4. The offset is minus half
    // the step, rounded towards zero, so 3 gives -1, -3 gives 1, and a step of 1 gives 0.
    const Case cases[] = {{0x3FF, 0x000, 1, 0}, {0x000, 0x3FF, -1, 0}, {10, 13, 3, -1},
                          {13, 10, -3, 1},      {0x7FE, 0x002, 4, -2}, {0, 48, 48, -24}};
    uint32_t n = 1000;
    for (const Case& c : cases) {
        // Each case records its own pair under consecutive numbers. The jump from the previous
        // case's last scroll is never classified.
        frame(n++, c.from);
        frame(n++, c.to);
        ASSERT_TRUE(classify()) << c.from << " " << c.to;
        EXPECT_EQ(static_cast<uint32_t>(std::abs(c.step)), capture->stats.max_scroll_step);
        EXPECT_EQ(c.offset, capture->hoffset[0][77]);
        EXPECT_EQ(0, capture->hoffset[1][77]);
        EXPECT_EQ(0, capture->voffset[0][77]);
    }
    // The camera word wraps at 16 bits: 0xFFF0 is -16, so going to 0x0010 is a step of 32 and not
    // a cut.
    put_word(0x088B, 0xFFF0);
    frame(n++, 0);
    put_word(0x088B, 0x0010);
    frame(n++, 0);
    ASSERT_TRUE(classify());
    EXPECT_EQ(32, capture->stats.camera_dx);
    EXPECT_EQ(0, capture->stats.camera_dy);
}

TEST_F(FramegenClassifyTest, ActorCandidateMovesTheSpriteHalfWay) {
    // Slot offset 2: an actor moving 4 pixels right with a still camera.
    put_word(0x0D45 + 2, 0x0033);
    put_word(0x0B19 + 2, 100);
    put_word(0x0BC1 + 2, 60);
    // The sprite sits 4 pixels left of and above the actor, and keeps that distance in the next
    // frame. That is why it counts as an exact match although the pose changes.
    put_sprite(7, 96, 56, 0x3120);
    frame(1, 0);
    put_word(0x0B19 + 2, 104);
    put_word(0x0AE5 + 2, 9);  // a new pose
    put_sprite(7, 100, 56, 0x3120);
    frame(2, 0);
    ASSERT_TRUE(classify());
    const FramegenStats& st = capture->stats;
    EXPECT_EQ(1u, st.actors_tracked);
    EXPECT_EQ(1u, st.poses_changed);
    // The 127 parked sprites, which did not move, plus sprite 7.
    EXPECT_EQ(128u, st.sprites_exact);
    EXPECT_EQ(0u, st.sprites_tween);
    EXPECT_EQ(0, capture->box_count);
    // Halfway between 96 and 100. The copy of the previous OAM is moved to the same place, so both
    // poses can be drawn at one position.
    EXPECT_EQ(98, capture->oam[4 * 7]);
    EXPECT_EQ(56, capture->oam[4 * 7 + 1]);
    EXPECT_EQ(98, capture->previous_oam[4 * 7]);
    EXPECT_EQ(0, capture->oam[4 * 6]);  // the parked sprites stay
    EXPECT_EQ(240, capture->oam[4 * 6 + 1]);
}

TEST_F(FramegenClassifyTest, LookAlikesLeaveTheSpriteUnmatchedWithABox) {
    put_sprite(3, 100, 50, 0x3140);
    put_sprite(4, 103, 50, 0x3140);
    frame(1, 0);
    put_sprite(3, 0, 240, 0);
    // Both earlier sprites share these attributes and lie close by (2 and 1 pixels away in x, 3 in
    // y). With two candidates none is chosen, not even the closer one, and the sprite keeps its
    // own x of 102.
    put_sprite(4, 102, 53, 0x3140);
    frame(2, 0);
    ASSERT_TRUE(classify());
    const FramegenStats& st = capture->stats;
    EXPECT_EQ(1u, st.sprites_unmatched);
    EXPECT_EQ(1u, st.sprites_tween);
    EXPECT_EQ(0u, st.sprites_nearest);
    EXPECT_EQ(102, capture->oam[4 * 4]);
    // The new sprite's box, then the two untaken previous sprites'.
    ASSERT_EQ(3, capture->box_count);
    EXPECT_EQ(102, capture->boxes[0].x);
    EXPECT_EQ(53, capture->boxes[0].y);
    EXPECT_EQ(8, capture->boxes[0].width);
    EXPECT_EQ(100, capture->boxes[1].x);
    EXPECT_EQ(103, capture->boxes[2].x);
    EXPECT_EQ(3u, st.tween_rects);

    // With one look-alike only, the sprite moves half of the way to it.
    put_sprite(4, 100, 50, 0x3140);
    put_sprite(3, 0, 240, 0);
    frame(3, 0);
    put_sprite(4, 104, 52, 0x3140);
    // From (100, 50) to (104, 52), so the midpoint is (102, 51). No actor is set up in RAM, which
    // leaves the look-alike search to find the match.
    frame(4, 0);
    ASSERT_TRUE(classify());
    EXPECT_EQ(1u, capture->stats.sprites_nearest);
    EXPECT_EQ(102, capture->oam[4 * 4]);
    EXPECT_EQ(51, capture->oam[4 * 4 + 1]);
}

TEST_F(FramegenClassifyTest, OamPositionsAndTheMarginMask) {
    uint8_t oam[512] = {}, high[32] = {}, mask[16] = {};
    struct Case {
        int x;
        uint8_t low, high_bit, mask_bit;
    };
    // x is held to -256..511 before it is cut to nine bits: 600 becomes 511 (0xFF, high bit 1) and
    // -400 becomes -256 (0x00, high bit 1). The mask bit is set for 280, inside the right margin
    // that ends at 256 + 43 = 299, and clear for 300.
    const Case cases[] = {{300, 300 & 0xFF, 1, 0}, {280, 280 & 0xFF, 1, 1}, {-5, 0xFB, 1, 0},
                          {40, 40, 0, 0},          {600, 0xFF, 1, 0},       {-400, 0x00, 1, 0}};
    for (const Case& c : cases) {
        // Starting from all ones shows that the call clears the bit itself and leaves the
        // neighbouring byte alone. `high` is carried over, so x = 40 must also clear the bit left
        // by -5.
        std::memset(mask, 0xFF, sizeof mask);
        // Sprite 9 means OAM bytes 36 and 37, bit 2 of high[2] and bit 1 of mask[1].
        oam_set_position(oam, high, mask, 43, 9, c.x, 70);
        EXPECT_EQ(c.low, oam[36]) << c.x;
        EXPECT_EQ(70, oam[37]);
        EXPECT_EQ(c.high_bit, (high[2] >> 2) & 1) << c.x;
        EXPECT_EQ(c.mask_bit, (mask[1] >> 1) & 1) << c.x;
        EXPECT_EQ(0xFF, mask[0]);
    }
}

TEST_F(FramegenClassifyTest, BoxClippingAndTheCap) {
    capture->box_count = 0;
    struct Case {
        int x, y, size;
        bool kept;
    };
    // A box is kept if at least one pixel falls in x -96..351 and y 0..223. At x = -104 an 8-pixel
    // box ends at -97 and is dropped; at -103 its last column is -96.
    const Case cases[] = {{-104, 0, 8, false}, {-103, 0, 8, true}, {352, 0, 8, false}, {351, 0, 8, true},
                          {0, -8, 8, false},   {0, -7, 8, true},   {0, 224, 8, false}, {0, 223, 8, true}};
    for (const Case& c : cases) {
        const int before = capture->box_count;
        capture_add_box(capture.get(), c.x, c.y, c.size);
        EXPECT_EQ(c.kept ? before + 1 : before, capture->box_count) << c.x << "," << c.y;
    }
    for (int i = 0; i < 300; ++i) capture_add_box(capture.get(), i, 10, 16);
    EXPECT_EQ(kFramegenMaxBoxes, capture->box_count);
    // Four boxes were kept above, so index 255 holds i = 251. Boxes added once the list is full
    // are dropped and overwrite nothing.
    EXPECT_EQ(251, capture->boxes[255].x);
    EXPECT_EQ(16, capture->boxes[255].height);
}

} // namespace
