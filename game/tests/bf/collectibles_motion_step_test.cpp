// The two hero motion step entries: the speed approach, the flag ageing and
// the x and y moves, with the gravity step first in CODE_BF8573 (so the new
// vertical speed already moves the hero), and no terrain test at all.
#include "sprite_physics_fixture.h"
#include "wram/hero.h"

#include <string>
#include <vector>

namespace {

using namespace physics_test;

class HeroMotionStepTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rom_listings({lbl::CODE_BF8573, lbl::CODE_BF8576, lbl::Sprite_CycleCollisionFlags});
        // The approach takes the target at once here: X speed = $0200.
        stub(lbl::CODE_BFB159, StubReturn::kRtl,
             [](RecompCpu* cpu) { kit_wr16(cpu, 0x7E0000 + wram::SpriteXSpeed + kSlot, 0x0200); });
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::HeroFlags, 0);
        wram_word(wram::SpriteXPos + kSlot, 0x0300);
        wram_word(wram::SpriteYPos + kSlot, 0x0040);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0000);
        wram_word(wram::SpriteYSpeed + kSlot, 0xF900);
        wram_word(wram::SpriteCollisionFlags + kSlot, 0x0031);
    }
    static Entry far_call() {
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        return e;
    }
};

TEST_F(HeroMotionStepTest, GravityFirstThenTheMotionStep) {
    struct Case {
        const KitLabel* entry;
        uint16_t y_speed, y_after;
    };
    // $F900 + $FF90 = $F890 (above $F800): y moves by -8 + the fraction $90.
    for (const Case& c : {Case{&lbl::CODE_BF8573, 0xF890, 0x0040 - 8}, Case{&lbl::CODE_BF8576, 0xF900, 0x0040 - 7}}) {
        SCOPED_TRACE(c.entry->name);
        Outcome o = run_differential(*c.entry, far_call());
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFB159"})); // no terrain query
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kSlot), c.y_speed);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.y_after);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0302); // the new X speed already applied
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + kSlot), 0x3103);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*c.entry, far_call());
    }
}

// Falling below a ground the hero stood on: nothing stops it.
TEST_F(HeroMotionStepTest, NoTerrainStopsTheHero) {
    terrain = [](uint16_t, uint16_t) -> uint16_t { return 0x0040; };
    Outcome o = run_translated(lbl::CODE_BF8573, far_call());
    for (int n = 0; n < 8; ++n) {
        Outcome prev = o;
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.s = 0x01FF;
        o = run_translated(lbl::CODE_BF8573, e);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFB159"}));
    }
    EXPECT_LT(static_cast<int16_t>(word(o, wram::SpriteYPos + kSlot)), 0x0040 - 60);
}

} // namespace
