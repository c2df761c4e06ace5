// Frame-generation capture: the switch, the frame records with their decoded
// sprite table and hash chains, the pose-history window and the line capture.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framegen_capture.h"
#include "framegen_history.h"
#include "snes/ppu/ppu.h"

namespace {

// Each test sets PPU registers, sprite memory or WRAM by hand, runs the capture calls and reads
// the result back through framegen_frame_record, framegen_history or the current entry. The
// capture state is global and outlives the fixture, so it is switched off before and after each
// test, which empties the history and the records. Tests that need capture switch it on
// themselves.
struct FramegenCaptureTest : ::testing::Test {
    PpuState* ppu = nullptr;
    std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
    void SetUp() override {
        framegen_set_capture(false);
        ppu = ppu_create();
    }
    void TearDown() override {
        framegen_set_capture(false);
        ppu_free(ppu);
    }
    uint8_t* oam() { return reinterpret_cast<uint8_t*>(ppu->mem.oam); }
    // Writes one sprite in the OAM layout: four bytes in the low table, then two bits in the high
    // table, which packs four sprites to a byte. Sprite 5 uses byte 1 at shift 2. An x of 300 is
    // stored as 44 with the ninth bit set; only the sprite's own two bits are replaced, so its
    // neighbours keep theirs.
    void put_sprite(int i, int x9, int y, uint16_t attr, bool large) {
        oam()[4 * i] = static_cast<uint8_t>(x9);
        oam()[4 * i + 1] = static_cast<uint8_t>(y);
        oam()[4 * i + 2] = static_cast<uint8_t>(attr);
        oam()[4 * i + 3] = static_cast<uint8_t>(attr >> 8);
        uint8_t& high = ppu->mem.oam_high[i >> 2];
        const int shift = (i & 3) * 2;
        high = static_cast<uint8_t>((high & ~(3 << shift)) | ((x9 >> 8) & 1) << shift | (large ? 2 : 0) << shift);
    }
    // The width of 342 is 256 plus a margin of 43 on each side. Each call adds a record, and the
    // newest is always index 0.
    void store(uint32_t frame = 10) { framegen_store_frame_record(ppu, wram.data(), frame, 342, 0); }
};

TEST_F(FramegenCaptureTest, CaptureOffChangesNothing) {
    EXPECT_FALSE(framegen_capture_on());
    // A copy, not the pointer: the history is changed in place, so only a snapshot can show a
    // difference.
    const FramegenHistory before = *framegen_history();
    framegen_begin_frame();
    ppu->hofs[0] = 77;
    framegen_record_line_scroll(ppu, 5);
    framegen_capture_line(ppu, 5, 0);
    store();
    EXPECT_EQ(0, std::memcmp(&before, framegen_history(), sizeof before));
    EXPECT_EQ(nullptr, framegen_frame_record(0));
}

TEST_F(FramegenCaptureTest, SwitchingOnTwiceResetsOnce) {
    framegen_set_capture(true);
    ASSERT_TRUE(framegen_capture_on());
    framegen_begin_frame();
    store();
    EXPECT_EQ(1u, framegen_history()->sequence_counter);
    // Switching on while already on must keep the sequence counter and the stored record; it is
    // switching off that clears both.
    framegen_set_capture(true);
    EXPECT_EQ(1u, framegen_history()->sequence_counter);
    EXPECT_NE(nullptr, framegen_frame_record(0));
    framegen_set_capture(false);
    EXPECT_EQ(0u, framegen_history()->sequence_counter);
    EXPECT_EQ(nullptr, framegen_frame_record(0));
}

TEST_F(FramegenCaptureTest, SpriteDecodeTable) {
    framegen_set_capture(true);
    // The right edge is 256 + 43 = 299. Sprite 0 at 300 lies past it and wraps to 300 - 512 =
    // -212, while 280 is still inside the margin and stays.
    ppu->margin_right = 43;
    ppu->obsel = 0;  // 8 / 16
    put_sprite(0, 300, 10, 0x3001, false);
    put_sprite(1, 280, 20, 0x3002, true);
    put_sprite(2, 280, 230, 0x3003, false);
    put_sprite(3, 40, 50, 0x3004, false);
    store();
    const FrameRecord* r = framegen_frame_record(0);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(-212, r->sprites[0].x);
    EXPECT_EQ(280, r->sprites[1].x);  // no margin mask in force
    EXPECT_EQ(16, r->sprites[1].size);
    EXPECT_EQ(8, r->sprites[0].size);
    // A y of 230 wraps to 230 - 256 = -26, a sprite entering from above the top edge.
    EXPECT_EQ(-26, r->sprites[2].y);
    EXPECT_EQ(40, r->sprites[3].x);
    EXPECT_EQ(0x3004, r->sprites[3].attr);

    uint8_t mask[16] = {};
    // The mask has one bit per sprite, lowest bit first. With it in force, sprite 2 at 280 is no
    // longer taken as a right margin sprite and wraps to 280 - 512 = -232.
    mask[0] = 0x02;  // entry 1 kept, entry 2 not
    ppu_set_sprite_keep_mask(ppu, mask);
    store(11);
    // Fetched again because the second store moved frame 10 to index 1.
    r = framegen_frame_record(0);
    EXPECT_EQ(280, r->sprites[1].x);
    EXPECT_EQ(-232, r->sprites[2].x);
    EXPECT_EQ(1, r->margin_mask_valid);
    EXPECT_EQ(11, r->frame);
    EXPECT_EQ(10, framegen_frame_record(1)->frame);
}

TEST_F(FramegenCaptureTest, HashChainsRunFromTheHighestIndexAndHonourTakenMarks) {
    framegen_set_capture(true);
    // The 126 sprites left alike have equal hashes and so share one bucket, which gives the walk
    // below a long chain.
    for (int i = 0; i < 128; ++i) put_sprite(i, 0, 240, 0, false);  // all off screen alike
    put_sprite(5, 100, 60, 0x2110, false);
    put_sprite(9, 100, 60, 0x2110, false);
    store();
    const FrameRecord* r = framegen_frame_record(0);
    uint8_t taken[128] = {};
    // Sprites 5 and 9 are identical, so the chain order decides and 9 is found first. A taken mark
    // passes the search on to 5, but with both taken it falls back to 9 instead of failing. A
    // different x or size gives -1.
    EXPECT_EQ(9, frame_record_find_sprite(r, 0x2110, 8, 100, 60, nullptr));
    EXPECT_EQ(9, frame_record_find_sprite(r, 0x2110, 8, 100, 60, taken));
    taken[9] = 1;
    EXPECT_EQ(5, frame_record_find_sprite(r, 0x2110, 8, 100, 60, taken));
    taken[5] = 1;
    EXPECT_EQ(9, frame_record_find_sprite(r, 0x2110, 8, 100, 60, taken));
    EXPECT_EQ(-1, frame_record_find_sprite(r, 0x2110, 8, 101, 60, taken));
    EXPECT_EQ(-1, frame_record_find_sprite(r, 0x2110, 16, 100, 60, taken));
    // Every chain ends in -1 and lists its sprites in falling order.
    int seen = 0;
    for (int b = 0; b < kFramegenHashBuckets; ++b)
        for (int i = r->sprite_hash_heads[b], last = 128; i >= 0; last = i, i = r->sprites[i].next) {
            EXPECT_LT(i, last);
            EXPECT_EQ(static_cast<uint32_t>(b), sprite_hash(r->sprites[i].attr, r->sprites[i].size, r->sprites[i].x,
                                                            r->sprites[i].y));
            ++seen;
        }
    EXPECT_EQ(128, seen);
}

TEST_F(FramegenCaptureTest, ActorSlotsAndCamera) {
    framegen_set_capture(true);
    const auto put = [&](uint32_t a, uint16_t v) {
        wram[a] = static_cast<uint8_t>(v);
        wram[a + 1] = static_cast<uint8_t>(v >> 8);
    };
    // Offset 4 is the second actor slot, as slots start at 2 and step by 2, so it lands in
    // actors[1]. Slot 2 stays zero and actors[0] is therefore not present.
    put(0x0D45 + 4, 0x1234);
    put(0x0AE5 + 4, 7);
    put(0x15FD + 4, 3);
    put(0x0B19 + 4, 0xFFF0);
    put(0x0BC1 + 4, 99);
    put(0x0D45 + 0, 0x5555);  // slot 0 is not an actor slot
    put(0x088B, 0x0100);
    put(0x0895, 0x0020);
    store();
    const FrameRecord* r = framegen_frame_record(0);
    EXPECT_EQ(0, r->actors[0].present);
    ASSERT_EQ(1, r->actors[1].present);
    EXPECT_EQ(0x1234, r->actors[1].id);
    EXPECT_EQ(7, r->actors[1].pose);
    EXPECT_EQ(3, r->actors[1].source);
    // Positions stay unsigned words; 0xFFF0 is not turned into -16.
    EXPECT_EQ(0xFFF0, r->actors[1].x);
    EXPECT_EQ(99, r->actors[1].y);
    EXPECT_EQ(0x100, r->camera_x);
    EXPECT_EQ(0x20, r->camera_y);
}

TEST_F(FramegenCaptureTest, PoseHistoryFindWindow) {
    framegen_set_capture(true);
    FramegenHistory* h = framegen_history();
    for (int i = 0; i < 20; ++i) {
        framegen_begin_frame();
        PoseHistoryEntry* e = framegen_current_entry();
        // Both flags are needed for an entry to be found, and an entry left unsynthesized would
        // break the history at the next begin.
        e->actors_ready = 1;
        e->synthesized = 1;
    }
    EXPECT_EQ(20u, h->sequence_counter);
    // The length is set by hand, since opening entries does not advance it. With the counter at 20
    // and a length of 4, the window is 17 to 20.
    h->length = 4;
    EXPECT_EQ(nullptr, pose_history_find(0));
    EXPECT_EQ(nullptr, pose_history_find(21));
    EXPECT_EQ(nullptr, pose_history_find(16));  // older than the length
    for (uint32_t s = 17; s <= 20; ++s) {
        ASSERT_NE(nullptr, pose_history_find(s)) << s;
        EXPECT_EQ(s, pose_history_find(s)->sequence);
    }
    framegen_current_entry()->synthesized = 0;
    EXPECT_EQ(nullptr, pose_history_find(20));
    // An entry opened after one that was never synthesized breaks the history.
    framegen_begin_frame();
    EXPECT_EQ(0, h->length);
}

TEST_F(FramegenCaptureTest, LineCaptureAndTheWidthLimit) {
    framegen_set_capture(true);
    // 43 gives a width of 342, the widest that is captured; 44 gives 344 and must leave the entry
    // untouched.
    for (int margin : {43, 44}) {
        framegen_begin_frame();
        PoseHistoryEntry* e = framegen_current_entry();
        // The checks for zero further down rely on planes that start out cleared.
        std::memset(e->set_a.main_plane, 0, sizeof e->set_a.main_plane);
        std::memset(e->set_a.sprite_plane, 0, sizeof e->set_a.sprite_plane);
        ppu_set_margins(ppu, margin);
        ppu->bgmode = 1;
        ppu->hofs[0] = 0x4FF;
        const int width = 256 + 2 * margin;
        for (int x = 0; x < kPpuLineWords; ++x) {
            // Each word encodes its own buffer position, so a plane value shows which column it
            // came from; the two bases tell the planes apart.
            ppu->line_buf[kPpuBufMain][x] = static_cast<uint16_t>(0x100 + x);
            ppu->line_buf[kPpuBufSprites][x] = static_cast<uint16_t>(0x400 + x);
        }
        framegen_capture_line(ppu, 0, 1);    // line 0 is never shown
        framegen_capture_line(ppu, 3, 1);
        framegen_capture_line(ppu, 3, 0);
        framegen_capture_line(ppu, 225, 0);  // past the last line
        if (margin == 44) {
            EXPECT_EQ(0, e->set_a.background_captured);
            EXPECT_EQ(0, e->set_a.main_plane[2 * width]);
            continue;
        }
        EXPECT_EQ(1, e->set_a.background_captured);
        EXPECT_EQ(0x100 + kPpuLineOrigin - margin, e->set_a.main_plane[2 * width]);
        EXPECT_EQ(0x100 + kPpuLineOrigin - margin + width - 1, e->set_a.main_plane[2 * width + width - 1]);
        EXPECT_EQ(0x400 + kPpuLineOrigin - margin, e->set_a.sprite_plane[2 * width]);
        EXPECT_EQ(0, e->set_a.main_plane[width]);
        // The scroll is cut to ten bits: 0x4FF becomes 0xFF.
        EXPECT_EQ(0xFF, e->set_a.layer_hscroll[0][2]);
        EXPECT_EQ(1, e->set_a.line_eligible[2]);
        EXPECT_EQ(1, e->set_a.lines[2].sprite_eligible);
        // Bounds count in captured columns, not screen positions: 0 to 342 for a margin of 43.
        EXPECT_EQ(margin - margin, e->set_a.lines[2].left_bound);
        EXPECT_EQ(margin + margin + 256, e->set_a.lines[2].right_bound);
        EXPECT_EQ(0, e->set_b.background_captured);
        // The calls with 0 and 1 filled set_a alone; a last argument of 3 reaches set_b.
        framegen_capture_line(ppu, 3, 3);
        EXPECT_EQ(1, e->set_b.background_captured);
        e->synthesized = 1;
    }
}

TEST_F(FramegenCaptureTest, ScrollTablesGoIntoTheRecord) {
    framegen_set_capture(true);
    for (int line = 0; line < kFramegenLines; ++line) {
        for (int l = 0; l < 4; ++l) {
            ppu->hofs[l] = static_cast<uint16_t>(line + 1000 * l);
            ppu->vofs[l] = static_cast<uint16_t>(line * 2 + l);
        }
        framegen_record_line_scroll(ppu, line);
    }
    framegen_record_line_scroll(ppu, 225);  // ignored
    store();
    const FrameRecord* r = framegen_frame_record(0);
    // Unlike the line capture, the record keeps the full register value: 3224 is beyond ten bits.
    EXPECT_EQ(224 + 3000, r->hscroll[3][224]);
    EXPECT_EQ(2 * 17 + 1, r->vscroll[1][17]);
    EXPECT_EQ(0, r->hscroll[0][0]);
}

} // namespace
