// The per-frame sprite drawing pass, run translated against its assembled
// bytes interpreted; the frame drawers are stubs that take one OAM entry
// and stop after the piece records at offset $30.
#include "hitbox_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"
#include "wram/tilemap_stream.h"

#include "host_calls.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kPosition = 0x08AB;
constexpr uint16_t kDrawn = 0x0CDD;
constexpr uint16_t kDepth = 0x0A7D;
constexpr uint16_t kQueue = wram::SpriteGfxDmaQueue + 2;
constexpr uint16_t kLoaded = wram::sprite_slots::Pose;

class DrawingPassTest : public routine_test::HitboxFixture {
protected:
    void SetUp() override {
        HitboxFixture::SetUp();
        auto drawer = [](RecompCpu* cpu) {
            cpu->y = 0x0030;
            uint16_t p = static_cast<uint16_t>(cpu->wram[0x8E] | cpu->wram[0x8F] << 8);
            p = static_cast<uint16_t>(p + 4);
            cpu->wram[0x8E] = static_cast<uint8_t>(p);
            cpu->wram[0x8F] = static_cast<uint8_t>(p >> 8);
        };
        stub(lbl::CODE_BBAAFE, StubReturn::kRts, drawer);
        // The flipped drawers load the 8-byte header themselves.
        auto header_drawer = [drawer](RecompCpu* cpu) {
            drawer(cpu);
            cpu->wram[0x55] = 2;
            cpu->wram[0x56] = 4;
            cpu->wram[0x57] = 3;
        };
        stub(lbl::CODE_BBAE17, StubReturn::kRts, header_drawer);
        stub(lbl::CODE_BBAFAD, StubReturn::kRts, header_drawer);
        if (stub_flipped_) {
            stub(lbl::CODE_BBAC63, StubReturn::kRts, drawer);
            stub(lbl::CODE_BBAC7E, StubReturn::kRts, header_drawer);
        }
        // A drawer stub reached through a header entry's run-on returns to the pass's translated code.
        stub_jumps_return(true);
        for (uint16_t p = 0; p < 0x34; p += 2) wram_word(0x0AB1 + p, p);  // draw order = slot order
        wram_word(0x8E, 0x0200);
        wram_word(wram::sprite_slots::YReference, 0x0100);
        wram_word(0x3C, 0x002C);
        // Frames: $0010 (5-byte header) and $0090, $2670 (two chunks).
        frame(0x0010, 0xC18000, 0x05);
        frame(0x008C, 0xC18100, 0x06);
        frame(0x0090, 0xC18200, 0x07);
        frame(0x0040, 0xC18300, 0x08);
        frame(0x2670, 0xC18400, 0x09);
        frame(0x26CC, 0xC18500, 0x0A);
        frame(0x266C, 0xC18600, 0x0B);
        frame(0x0094, 0xC18700, 0x0C, 0x00);  // an 8-byte header without chunk 2
    }
    // The definition's header; byte 7 the tile count of chunk 2.
    void frame(uint16_t f, uint32_t def, uint8_t depth, uint8_t chunk2 = 0x03) {
        rom_word(0xBBCC9C + f, static_cast<uint16_t>(def));
        rom_word(0xBBCC9E + f, static_cast<uint16_t>(depth << 8 | def >> 16));
        rom(def, {0x01, 0x02, 0x03, 0x04, 0x05, 0x02, 0x04, chunk2});
    }
    // A used slot at screen position (x', y' = 0) in the normal window.
    void sprite_at(uint16_t slot, uint16_t frame_word, uint16_t attr = 0x0120, uint16_t x = 0x0080,
                   uint16_t y = 0x0080) {
        wram_word(wram::SpriteType + slot, 1);
        wram_word(wram::SpriteFrame + slot, frame_word);
        wram_word(wram::SpriteAttributes + slot, attr);
        wram_word(wram::SpriteXPos + slot, x);
        wram_word(wram::SpriteYPos + slot, y);
        wram_word(0x0B8D + slot, 0x0100);
        wram_word(kDrawn + slot, 0x7777);
    }
    static Entry entry() {
        Entry e = long_entry();
        e.db = 0x80;
        return e;
    }
    Outcome pass() {
        Outcome o = differential(lbl::CODE_BBA849, entry());
        return o;
    }
    bool stub_flipped_ = true;
};

TEST_F(DrawingPassTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(routine_test::kSpriteDrawLabels,
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(DrawingPassTest, FullShadowOnEntryWritesBrightnessAndReturns) {
    wram_word(0x8E, 0x0400);
    wram_word(kPosition, 0x1234);
    wram_word(wram::SpriteGfxDmaQueue, 0x0010);
    sprite_at(4, 0x0010);
    Outcome o = check(lbl::CODE_BBA849, entry());
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2100, 0x07}}));
    EXPECT_EQ(word(o, kPosition), 0);
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0x0010);
    EXPECT_EQ(word(o, kDrawn + 4), 0x7777);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(DrawingPassTest, PassOverASmallSpriteTable) {
    sprite_at(4, 0x0010);                 // drawn from a 5-byte header
    sprite_at(6, 0x0090, 0x8120);         // vertical flip: queues two chunks
    sprite_at(0x0A, 0x0000);              // used, no frame
    sprite_at(0x0C, 0x0010, 0x0120, 0x4000);  // dropped by the window, frame still recorded
    wram_word(wram::SpriteFrame + 8, 0x0010);  // free slot: type 0
    Outcome o = check(lbl::CODE_BBA849, entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BBAAFE", "CODE_BBAE17"}));
    EXPECT_EQ(o.calls[0].x, 0x0010);
    EXPECT_EQ(o.calls[0].y, 5);  // from the 5-byte header entry
    EXPECT_EQ(o.calls[1].y, 6);
    EXPECT_EQ(word(o, 0x8E), 0x0208);
    EXPECT_EQ(word(o, kDrawn + 4), 0x0010);
    EXPECT_EQ(word(o, kDrawn + 6), 0x0090);
    EXPECT_EQ(word(o, kDrawn + 0x0A), 0);
    EXPECT_EQ(word(o, kDrawn + 0x0C), 0x0010);
    EXPECT_EQ(word(o, kDrawn + 8), 0);       // never written
    EXPECT_EQ(word(o, kDepth + 4), 0x0105);
    EXPECT_EQ(word(o, kDepth + 6), 0x0107);
    EXPECT_EQ(word(o, kDepth + 0x0C), 0x0105);
    // Two entries for slot 6: $40 bytes to $1200 from $8230, $60 bytes to $1240 from $8270.
    EXPECT_EQ(word(o, kQueue + 0), 0x0040);
    EXPECT_EQ(word(o, kQueue + 2), 0x1200);
    EXPECT_EQ(word(o, kQueue + 4), 0x8230);
    EXPECT_EQ(word(o, kQueue + 6), 0xFFC1);
    EXPECT_EQ(word(o, kQueue + 8), 0x0060);
    EXPECT_EQ(word(o, kQueue + 10), 0x1240);
    EXPECT_EQ(word(o, kQueue + 12), 0x8270);
    EXPECT_EQ(word(o, kQueue + 14), 0xFFC1);
    EXPECT_EQ(word(o, kQueue + 22), 0);
    EXPECT_EQ(word(o, kLoaded + 6), 0x0090);
    EXPECT_EQ(word(o, kPosition), 0x0034);
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0);
    EXPECT_EQ(o.cpu.db, 0x80);
}

// The drawer by the two flip bits and the frame (below $008C the short
// one), and the graphics-queue step after it: the short drawers of
// unflipped and horizontally flipped sprites go on to the next position,
// every other drawer queues a frame that differs from the loaded one.
TEST_F(DrawingPassTest, EachDrawerAndWhetherItsFrameIsQueued) {
    const struct {
        const char* what;
        uint16_t attr, frame;
        const char* drawer;
        bool queued;
        uint16_t loaded = 0; // the slot's loaded frame before the pass
        bool chunk2 = true;  // a second queue entry when queued (header byte 7 not 0)
    } cases[] = {
        {"unflipped, short", 0x0120, 0x0010, "CODE_BBAAFE", false},
        {"unflipped, from the 8-byte header", 0x0120, 0x0090, "CODE_BBAAFE", true},
        {"unflipped, from an 8-byte header without chunk 2", 0x0120, 0x0094, "CODE_BBAAFE", true, 0, false},
        {"horizontal flip, short", 0x4120, 0x0010, "CODE_BBAC63", false},
        {"horizontal flip, from the 8-byte header", 0x4120, 0x0090, "CODE_BBAC7E", true},
        {"vertical flip, short frame", 0x8120, 0x0010, "CODE_BBAE17", true},
        {"vertical flip, the frame already loaded", 0x8120, 0x0010, "CODE_BBAE17", false, 0x0010},
        {"both flips, short frame", 0xC120, 0x0010, "CODE_BBAFAD", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sprite_at(4, c.frame, c.attr);
        sprite_at(6, 0x0010);  // the next position is still drawn
        wram_word(kLoaded + 4, c.loaded);
        Outcome o = pass();
        EXPECT_EQ(call_names(o), (Names{c.drawer, "CODE_BBAAFE"}));
        EXPECT_EQ(word(o, kLoaded + 4), c.queued ? c.frame : c.loaded);
        EXPECT_EQ(word(o, kQueue) != 0, c.queued);
        EXPECT_EQ(word(o, kQueue + 8) != 0, c.queued && c.chunk2);
        EXPECT_EQ(word(o, kPosition), 0x0034);
    }
}

TEST_F(DrawingPassTest, QueueFullSubstitutesTheLoadedFrame) {
    wram_word(wram::SpriteGfxDmaQueue, 0x002C);
    sprite_at(4, 0x0090);
    wram_word(kLoaded + 4, 0x0040);
    sprite_at(6, 0x008C);
    Outcome o = check(lbl::CODE_BBA849, entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BBAAFE", "CODE_BBAAFE"}));
    EXPECT_EQ(o.calls[0].x, 0x0040);
    EXPECT_EQ(o.calls[0].y, 5);  // 5-byte header
    EXPECT_EQ(o.calls[1].x, 0x008C);
    EXPECT_EQ(o.calls[1].y, 8);  // 8-byte header, no transfer: the queue is full
    EXPECT_EQ(word(o, kDrawn + 4), 0x0040);
    EXPECT_EQ(word(o, kLoaded + 6), 0);
}

TEST_F(DrawingPassTest, HorizontalAndWideWindows) {
    struct Case {
        uint16_t frame;
        int16_t screen_x;  // x minus camera x
        bool drawn;
        int16_t screen_y = 0; // the pass's DP $92: YReference - y - $80 - camera y
    };
    const Case cases[] = {
        {0x0010, -47, true}, {0x0010, -48, false}, {0x0010, 304, true}, {0x0010, 305, false},
        {0x2670, -87, true}, {0x2670, -88, false}, {0x2670, 344, true}, {0x2670, 345, false},
        {0x26CC, -87, false}, {0x266C, 344, false},
        {0x0010, 0, true, 0x9F}, {0x0010, 0, false, 0xA0}, {0x0010, 0, true, -0x90}, {0x0010, 0, false, -0x91},
        {0x2670, 0, true, 0xBF}, {0x2670, 0, false, 0xC0}, {0x2670, 0, true, -0x90}, {0x2670, 0, false, -0x91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.screen_x << " " << c.screen_y);
        wram_word(wram::sprite_slots::CameraX, 0x1000);
        wram_word(wram::sprite_slots::CameraY, 0x1000);
        wram_word(0x0887, 0);
        sprite_at(4, c.frame, 0x0120, static_cast<uint16_t>(0x1000 + c.screen_x),
                  static_cast<uint16_t>(0x0100 - 0x80 - 0x1000 - c.screen_y));
        Outcome o = pass();
        EXPECT_EQ(o.calls.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(word(o, 0x90), static_cast<uint16_t>(c.screen_x - 1 - 0x80));
        }
    }
}

// With the widescreen view widening the window by 64 pixels a side, the
// addends and bounds are the host's (addend + 64, bound + 128); the
// interpreter knows no hook, so the translated run alone is checked.
TEST_F(DrawingPassTest, TheWindowTakesTheHostsBounds) {
    host_value(host_call::x_to_wide, [](RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 64); });
    host_value(host_call::x_right_edge, [](RecompCpu*, uint16_t x) { return static_cast<uint16_t>(x + 128); });
    struct Case {
        uint16_t frame;
        int16_t screen_x;
        bool drawn;
    };
    const Case cases[] = {
        {0x0010, -111, true}, {0x0010, -112, false}, {0x0010, 368, true}, {0x0010, 369, false},
        {0x2670, -151, true}, {0x2670, -152, false}, {0x2670, 408, true}, {0x2670, 409, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.screen_x);
        wram_word(wram::sprite_slots::CameraX, 0x1000);
        sprite_at(4, c.frame, 0x0120, static_cast<uint16_t>(0x1000 + c.screen_x));
        Outcome o = run_translated(lbl::CODE_BBA849, entry());
        EXPECT_EQ(o.calls.size(), c.drawn ? 1u : 0u);
    }
}

class DrawingPassOutOfRoomTest : public DrawingPassTest {
protected:
    void SetUp() override {
        stub_flipped_ = false;
        DrawingPassTest::SetUp();
    }
};

// The real horizontal drawer (entered through CODE_BBAC63) finds the OAM
// write pointer at the last entry: entry 127 plus the frame's one piece
// overflows its 8-bit room sum, so it gives up at group 1, pulls its return
// address and ends the pass through CODE_BBAA37.
TEST_F(DrawingPassOutOfRoomTest, DrawerWithoutRoomEndsThePass) {
    sprite_at(4, 0x0010, 0x4120);  // horizontal flip: the drawer without room
    sprite_at(6, 0x0010);
    wram_word(wram::SpriteGfxDmaQueue, 0x0010);
    wram_word(wram::OamWritePointer, 0x03FC);
    // A holds the return address the drawer pulled: that of the pass's call
    // at $BB:A95F (JSR $AC63).
    Outcome o = run_differential(lbl::CODE_BBA849, entry());
    EXPECT_EQ(o.cpu.a, 0xA961);
    EXPECT_TRUE(o.calls.empty());  // slot 6 is not drawn
    EXPECT_EQ(word(o, kPosition), 0x0004);
    EXPECT_EQ(word(o, wram::SpriteGfxDmaQueue), 0);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(word(o, wram::OamWritePointer), 0x03FC);  // nothing written
}

} // namespace
