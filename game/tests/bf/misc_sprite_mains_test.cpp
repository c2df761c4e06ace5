// Main routines of sprite types $75 (the per-line window sprite), $73 (a
// sign) and $44 (off-screen placement only), reached as the sprite pass
// reaches them: a JSL into the type dispatcher, which jumps on.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// The fixture replaces the routines these three mains jump or call on to, so each test sees just
// the main's own writes and the order in which it hands over.
class MiscSpriteMainsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr75_UnknownSprite_Main, lbl::QVR1_NorSpr73_Sign_Main,
                      lbl::QVR1_NorSpr44_UnknownSprite_Main});
        // Each stub leaves its own value in A ($1111, $2222, $3333), so the A a main returns tells
        // which callee ran last and that nothing changed it afterwards.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x1111; });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0x2222;
            cpu->flag_c = 1;
        });
        stub(lbl::CODE_BDF500, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x3333; });
    }
    // Builds the register state the type dispatcher leaves: A and X hold four times the type, as a
    // word. Type $75 gives $01D4, which would not fit in a byte.
    static Entry from_sprite_pass(uint8_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x7E;
        return e;
    }
};

TEST_F(MiscSpriteMainsTest, WindowSpriteMarksItselfAndHoldsItsRow) {
    wram_word(wram::CurrentSpriteSlot, 0x0020);
    wram_word(wram::SpriteYPos + 0x20, 0x1234);
    // The neighbouring slot gets an ordinary Y, so the second run has a value to replace with
    // $5000.
    wram_word(wram::SpriteYPos + 0x24, 0x0042);
    wram_word(wram::SpriteXPos + 0x20, 0x0777);
    Outcome first = run_differential(lbl::QVR1_NorSpr75_UnknownSprite_Main, from_sprite_pass(0x75));
    EXPECT_EQ(word(first, wram::RasterAnchorX), 0x0020);
    EXPECT_EQ(word(first, wram::SpriteYPos + 0x20), 0x5000);
    EXPECT_EQ(word(first, wram::SpriteXPos + 0x20), 0x0777);
    EXPECT_EQ(first.cpu.x, 0x0020);
    EXPECT_EQ(first.cpu.s, 0x01FF);
    // A second window sprite running later in the pass takes dp $DD over.
    wram_word(wram::RasterAnchorX, 0x0020);
    // The mark from the first run is written in by hand above; the run for slot $0024 must replace
    // $0020, not keep the first owner.
    wram_word(wram::CurrentSpriteSlot, 0x0024);
    Outcome second = run_differential(lbl::QVR1_NorSpr75_UnknownSprite_Main, from_sprite_pass(0x75));
    EXPECT_EQ(word(second, wram::RasterAnchorX), 0x0024);
    EXPECT_EQ(word(second, wram::SpriteYPos + 0x24), 0x5000);
    expect_every_yield_resumes(lbl::QVR1_NorSpr75_UnknownSprite_Main, from_sprite_pass(0x75));
}

TEST_F(MiscSpriteMainsTest, SignAnimatesThenLeavesThroughTheOffScreenCheck) {
    wram_word(wram::CurrentSpriteSlot, 0x0030);
    Entry e = from_sprite_pass(0x73);
    Outcome o = run_differential(lbl::QVR1_NorSpr73_Sign_Main, e);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Anim_Advance", "CODE_BDF4EE"}));
    ASSERT_EQ(o.calls.size(), 2u);
    // The stack starts at $01FF. The pass's JSL pushes three bytes, giving $01FC, and the inner
    // JSL three more, giving $01F9; a JML pushes nothing, so the second call sees $01FC again.
    EXPECT_EQ(o.calls[0].s, 0x01F9); // the JSL at $BF:844E on top of the pass's
    EXPECT_EQ(o.calls[1].s, 0x01FC); // the JML hands the pass's frame on
    EXPECT_EQ(o.calls[1].pb, 0xBD);
    // $2222 and the set carry come from the off-screen stub, so the main adds nothing after its
    // jump.
    EXPECT_EQ(o.cpu.a, 0x2222);
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr73_Sign_Main, e);
}

TEST_F(MiscSpriteMainsTest, TypeFortyFourForwardsToThePlacementHandling) {
    Entry e = from_sprite_pass(0x44);
    // A marker in Y, which must reach the placement routine unchanged.
    e.y = 0x5555;
    Outcome o = run_differential(lbl::QVR1_NorSpr44_UnknownSprite_Main, e);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].target, lbl::CODE_BDF500.addr);
    EXPECT_EQ(o.calls[0].pb, 0xBD);
    EXPECT_EQ(o.calls[0].s, 0x01FC);
    EXPECT_EQ(o.calls[0].y, 0x5555);
    EXPECT_EQ(o.cpu.a, 0x3333);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr44_UnknownSprite_Main, e);
}

} // namespace
