// The keg's movement step and its tails: the run-on chain CODE_BFCF32 ->
// CODE_BFCF39 -> CODE_BFCF42, the JSL copy CODE_BFCF1D, the animation
// tails CODE_BFCF19 / CODE_BFCF08 and the release for break-up
// CODE_BFCF0A. The gravity step runs for real; the speed approach, the
// flag ageing, terrain collision B, the slope push, the animation tick and
// the removal test are stubs.
#include "steel_keg_fixture.h"

namespace {

using namespace steel_keg;

class SteelKegMotionTest : public SteelKegTest {};

const Names kFullStep{"CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB", "CODE_BFA575",
                      "Anim_Advance", "CODE_BDF4EE"};

// Gravity adds $FF90 and floors a fall at $F800; the whole step runs
// before the animation, the removal test last.
TEST_F(SteelKegMotionTest, GravityThenTheWholeStep) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {{0xF870, 0xF800}, {0xF860, 0xF800}, {0x0040, 0xFFD0}, {0x0070, 0x0000},
                          {0x0000, 0xFF90}, {0xF890, 0xF820}, {0x7FF0, 0x7F80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Y speed " << c.before);
        wram_word(wram::SpriteYSpeed + kKeg, c.before);
        const Entry e = state_entry();
        Outcome o = run_differential(lbl::CODE_BFCF32, e);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), c.after);
        EXPECT_EQ(call_names(o), kFullStep);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFCF32, e);
    }
}

// Each way into the chain runs what follows it; bit 15 of $1271 leaves the
// removal test out (the animation still ticks).
TEST_F(SteelKegMotionTest, EntriesOfTheChainAndTheRemovalExemption) {
    struct Case {
        const KitLabel& entry;
        uint16_t control;
        Names calls;
    };
    const Case cases[] = {
        {lbl::CODE_BFCF32, 0x8000, {"CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                                    "CODE_BFA575", "Anim_Advance"}},
        {lbl::CODE_BFCF39, 0x0000, {"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB", "CODE_BFA575",
                                    "Anim_Advance", "CODE_BDF4EE"}},
        {lbl::CODE_BFCF42, 0x7FFF, {"Anim_Advance", "CODE_BDF4EE"}},
        {lbl::CODE_BFCF42, 0xFFFF, {"Anim_Advance"}},
        {lbl::CODE_BFCF19, 0x0000, {"Anim_Advance"}},
        {lbl::CODE_BFCF08, 0x0000, {"Anim_Advance"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry.name << " control " << c.control);
        wram_word(wram::SpriteControl + kKeg, c.control);
        const Entry e = state_entry();
        Outcome o = run_differential(c.entry, e);
        EXPECT_EQ(call_names(o), c.calls);
        if (&c.entry != &lbl::CODE_BFCF32) {
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0xFF00);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(c.entry, e);
    }
}

// The JSL copy: the same step and animation tick, no removal test, and its
// RTL returns to its caller.
TEST_F(SteelKegMotionTest, LongCopyHasNoRemovalTest) {
    wram_word(wram::SpriteYSpeed + kKeg, 0xF870);
    Entry e;
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_BFCF1D, e);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                                    "CODE_BFA575", "Anim_Advance"}));
    EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0xF800);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFCF1D, e);
}

// A carried sprite of another type: its hero lets go of it, then it breaks.
TEST_F(SteelKegMotionTest, ReleaseForBreakUpUnlinksTheHeroFirst) {
    uint16_t linked_at_despawn = 0xFFFF;
    stub(lbl::Sprite_Despawn, StubReturn::kRtl, [&linked_at_despawn](RecompCpu* cpu) {
        linked_at_despawn = get(cpu, wram::HeroLinkedSlot + 2);
        set(cpu, wram::SpriteType + kKeg, 0);
    });
    type(0x24);
    wram_word(kLink + kKeg, 0x0004);
    wram_word(wram::HeroLinkedSlot + 2, kKeg);
    wram_word(wram::HeroLinkedSlot, 0x0014);
    Entry e = state_entry();
    e.x = kKeg;
    Outcome o = run_differential(lbl::CODE_BFCF0A, e);
    EXPECT_EQ(linked_at_despawn, 0);
    EXPECT_EQ(call_names(o), (Names{"Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"}));
    EXPECT_EQ(word(o, wram::HeroLinkedSlot + 2), 0);
    EXPECT_EQ(word(o, wram::HeroLinkedSlot), 0x0014);
    EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0071);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFCF0A, e);
}

} // namespace
