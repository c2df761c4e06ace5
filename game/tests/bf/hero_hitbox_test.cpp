// The hero hitbox rectangle in level coordinates: the left and upper edges
// from the level x $1B23 and the YReference line, the width and height with
// their wrap-around, the scratch words and the registers left behind.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kCameraLowX = 0x1B23;
constexpr uint16_t kRectLeft = 0x00C5, kRectTop = 0x00C7, kRectWidth = 0x00C9, kRectHeight = 0x00CB;
// Slot 8 goes with HeroIndex 2 here, not with slot - 2 = 6, so the final X and Y checks show which
// word each register was loaded from.
constexpr uint16_t kSlot = 0x0008;

class HeroHitboxTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF8711);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
        // Bit 15 is set so that the closing load of this word leaves a recognisable A and a set N
        // flag; a small y would not tell that load from other results.
        wram_word(wram::SpriteYPos + kSlot, 0x8123);
    }
};

// Inputs first, then expected words, all modulo $10000. Level y grows upwards and the rectangle's
// y downwards, so top is the larger y: rect_left = left - camera, rect_top = yref - top, width =
// right - left, height = top - bottom. In the first row $0200 - $0150 = $00B0 and $0150 - $0120 =
// $0030.
struct BoxCase {
    const char* name;
    uint16_t left, top, right, bottom, yref, camera;
    uint16_t rect_left, rect_top, width, height, dp76, dp78;
};

TEST_F(HeroHitboxTest, RectangleTable) {
    const BoxCase cases[] = {
        {"left edge at the camera bound", 0x0180, 0x0150, 0x01A0, 0x0120, 0x0200, 0x0180,
         0x0000, 0x00B0, 0x0020, 0x0030, 0x00B0, 0x00E0},
        {"left of the camera bound", 0x0100, 0x0150, 0x0110, 0x0120, 0x0200, 0x0180,
         0xFF80, 0x00B0, 0x0010, 0x0030, 0x00B0, 0x00E0},
        {"upper edge above the reference line", 0x0100, 0x0210, 0x0110, 0x0200, 0x0200, 0x0000,
         0x0100, 0xFFF0, 0x0010, 0x0010, 0xFFF0, 0x0000},
        {"width across the wrap", 0xFFF0, 0x0150, 0x0010, 0x0120, 0x0200, 0x0000,
         0xFFF0, 0x00B0, 0x0020, 0x0030, 0x00B0, 0x00E0},
        {"height whatever the reference", 0x0100, 0x0150, 0x0110, 0x0120, 0x1234, 0x0000,
         0x0100, 0x10E4, 0x0010, 0x0030, 0x10E4, 0x1114},
        {"empty box", 0x0300, 0x0180, 0x0300, 0x0180, 0x0200, 0x0100,
         0x0200, 0x0080, 0x0000, 0x0000, 0x0080, 0x0080},
    };
    // No result is clamped: a box left of the camera gives $0100 - $0180 = $FF80, and a box across
    // the wrap still gets the width $0010 - $FFF0 = $0020.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::hitbox::LowX, c.left);
        wram_word(wram::hitbox::HighY, c.top);
        wram_word(wram::hitbox::HighX, c.right);
        wram_word(wram::hitbox::LowY, c.bottom);
        wram_word(wram::sprite_slots::YReference, c.yref);
        wram_word(kCameraLowX, c.camera);
        // The registers enter with values that no row expects back, so a register the routine
        // failed to load cannot pass the checks below.
        Entry e;
        e.a = 0xAAAA;
        e.x = 0xBBBB;
        e.y = 0xCCCC;
        Outcome o = run_differential(lbl::CODE_BF8711, e);
        EXPECT_EQ(word(o, kRectLeft), c.rect_left);
        EXPECT_EQ(word(o, kRectTop), c.rect_top);
        EXPECT_EQ(word(o, kRectWidth), c.width);
        EXPECT_EQ(word(o, kRectHeight), c.height);
        // The scratch words hold the vertical span: $76 repeats the upper edge and $78 is that
        // edge plus the height, which equals yref - bottom. With the reference $1234 that is $10E4
        // + $0030 = $1114.
        EXPECT_EQ(word(o, 0x76), c.dp76);
        EXPECT_EQ(word(o, 0x78), c.dp78);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.y, 2);
        EXPECT_EQ(o.cpu.a, 0x8123);
        EXPECT_TRUE(o.cpu.flag_n);
        EXPECT_FALSE(o.cpu.flag_z);
    }
}

// The left edge, $0120 - $0100 = $0020, is read back from WRAM although DB names another bank, so
// the rectangle stores must carry their own bank.
TEST_F(HeroHitboxTest, LongStoresIgnoreTheDataBankAndYieldsResume) {
    wram_word(wram::hitbox::LowX, 0x0120);
    wram_word(wram::hitbox::HighY, 0x0150);
    wram_word(wram::hitbox::HighX, 0x0140);
    wram_word(wram::hitbox::LowY, 0x0130);
    wram_word(wram::sprite_slots::YReference, 0x0200);
    wram_word(kCameraLowX, 0x0100);
    Entry e;
    e.db = 0xC0; // a ROM-only bank: the absolute forms would miss WRAM
    Outcome o = run_differential(lbl::CODE_BF8711, e);
    EXPECT_EQ(word(o, kRectLeft), 0x0020);
    EXPECT_EQ(word(o, kRectTop), 0x00B0);
    EXPECT_EQ(word(o, kRectWidth), 0x0020);
    EXPECT_EQ(word(o, kRectHeight), 0x0020);
    expect_every_yield_resumes(lbl::CODE_BF8711, e);
}

} // namespace
