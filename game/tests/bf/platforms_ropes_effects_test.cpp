// The four simple effect sprites ($32, $3B, $3C move and animate, $3A only
// animates), reached as the sprite pass reaches them, and the barrel
// cannon's hero entry test CODE_BFE9BC. The animation tick, the hitbox
// builder and the contact search answer as stubs; the velocity step runs
// for real.
#include "routine_harness.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x0014;

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

Entry from_sprite_pass(uint8_t type) {
    Entry e;
    e.jsl = true;
    e.tail_jump = true;
    e.a = e.x = static_cast<uint16_t>(4 * type);
    e.y = 0x4444;
    e.db = 0x80;
    return e;
}

class EffectSpritesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr32_Explosion_Main, lbl::QVR1_NorSpr3B_SmallSmokePuff_Main,
                      lbl::QVR1_NorSpr3C_Sparkle_Main, lbl::QVR1_NorSpr3A_UnknownSprite_Main,
                      lbl::Sprite_ApplyVelocity});
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x1111; });
        wram_word(wram::SignExtendPads + 0, 0x0000);
        wram_word(wram::SignExtendPads + 2, 0xFF00);
        wram_word(wram::SignExtendPads + 4, 0x0000);
        wram_word(wram::SignExtendPads + 6, 0x0000);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteXPos + kSlot, 0x0100);
        wram_word(wram::SpriteXFraction + kSlot, 0x4000);
        wram_word(wram::SpriteXSpeed + kSlot, 0x0180);
        wram_word(wram::SpriteYPos + kSlot, 0x0200);
        wram_word(wram::SpriteYFraction + kSlot, 0x0000);
        wram_word(wram::SpriteYSpeed + kSlot, 0xFF00);
    }
};

struct MovingType {
    const KitLabel* main;
    uint8_t type;
    uint16_t jsr_return; // the return address the JSR pushes
};

TEST_F(EffectSpritesTest, MovingTypesMoveOnceAFrameThenAnimateThroughTheirTailJump) {
    const MovingType kTypes[] = {
        {&lbl::QVR1_NorSpr32_Explosion_Main, 0x32, 0xEC55},
        {&lbl::QVR1_NorSpr3C_Sparkle_Main, 0x3C, 0xEF57},
        {&lbl::QVR1_NorSpr3B_SmallSmokePuff_Main, 0x3B, 0xEF5E},
    };
    for (const MovingType& t : kTypes) {
        SCOPED_TRACE(t.main->name);
        Entry e = from_sprite_pass(t.type);
        Outcome first = run_differential(*t.main, e);
        EXPECT_EQ(call_names(first), (Names{"Anim_Advance"}));
        ASSERT_EQ(first.calls.size(), 1u);
        EXPECT_EQ(first.calls[0].s, 0x01FC); // the pass's own frame, handed on by the JML
        EXPECT_EQ(first.calls[0].pb, 0xBE);
        EXPECT_EQ(first.wram[0x01FC], t.jsr_return >> 8); // what the JSR pushed below it
        EXPECT_EQ(first.wram[0x01FB], t.jsr_return & 0xFF);
        EXPECT_EQ(word(first, wram::SpriteXPos + kSlot), 0x0101);
        EXPECT_EQ(word(first, wram::SpriteXFraction + kSlot), 0xC000);
        EXPECT_EQ(word(first, wram::SpriteYPos + kSlot), 0x01FF);
        EXPECT_EQ(first.cpu.a, 0x1111);
        EXPECT_EQ(first.cpu.s, 0x01FF);
        // $0180 a frame: after two frames the pixel word has grown by 3 and
        // the fraction is back where it was.
        Entry next = routine_test::continuing(first);
        next.jsl = next.tail_jump = true;
        Outcome second = run_differential(*t.main, next);
        EXPECT_EQ(word(second, wram::SpriteXPos + kSlot), 0x0103);
        EXPECT_EQ(word(second, wram::SpriteXFraction + kSlot), 0x4000);
        EXPECT_EQ(word(second, wram::SpriteYPos + kSlot), 0x01FE);
        // A yield at the second block resumes at the JML: the speeds are not
        // applied a second time.
        expect_every_yield_resumes(*t.main, e);
    }
}

TEST_F(EffectSpritesTest, TypeThreeAOnlyAnimatesAndReturnsItself) {
    Entry e = from_sprite_pass(0x3A);
    Outcome o = run_differential(lbl::QVR1_NorSpr3A_UnknownSprite_Main, e);
    EXPECT_EQ(call_names(o), (Names{"Anim_Advance"}));
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].s, 0x01F9); // its own JSL on top of the pass's
    EXPECT_EQ(o.calls[0].pb, 0xBE);
    EXPECT_EQ(o.wram[0x01FC], 0xBF);
    EXPECT_EQ(o.wram[0x01FB], 0xEA);
    EXPECT_EQ(o.wram[0x01FA], 0x07);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0100);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x0200);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr3A_UnknownSprite_Main, e);
}

// ---- The barrel cannon's entry test -------------------------------------------------

class BarrelEntryTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BFE9BC);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::hitbox::Owner, kSlot); });
        // The active hero's contact: found_ = its slot offset, 0 = no contact.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            wr(cpu, wram::hitbox::ClassMask, cpu->a);
            cpu->flag_c = found_ != 0;
            if (found_ != 0) wr(cpu, wram::hitbox::OtherSpriteSlot, found_);
            cpu->y = 0x0777;
        });
    }
    uint16_t found_ = 0;
};

struct EntryCase {
    const char* what;
    uint16_t hero;  // the slot the contact test reports, 0 = none
    uint16_t state; // that hero's state word
    uint16_t flags; // the cannon's $145D
    bool enters;
};

TEST_F(BarrelEntryTest, RefusesByHeroStateAndByTheBarringBits) {
    const EntryCase kCases[] = {
        {"no contact", 0, 0x0001, 0x0000, false},
        {"free, hero 2", 2, 0x0001, 0x0000, true},
        {"free, hero 4", 4, 0x0026, 0xCFFF, true},
        {"state $53", 2, 0x0053, 0x0000, false},
        {"state $56", 4, 0x0056, 0x0000, false},
        {"state $0A", 2, 0x000A, 0x0000, false},
        {"state $0E", 4, 0x000E, 0x3000, false},
        {"bit 12, hero 2", 2, 0x0001, 0x1000, false},
        {"bit 12, hero 4", 4, 0x0001, 0x1000, true},
        {"bit 13, hero 4", 4, 0x0001, 0x2000, false},
        {"bit 13, hero 2", 2, 0x0001, 0x2000, true},
        {"both bits, hero 2", 2, 0x0001, 0x3000, false},
        {"both bits, hero 4", 4, 0x0001, 0x3000, true},
    };
    for (const EntryCase& c : kCases) {
        SCOPED_TRACE(c.what);
        found_ = c.hero;
        wram_word(wram::SpriteState + 2, c.hero == 2 ? c.state : 0x0001);
        wram_word(wram::SpriteState + 4, c.hero == 4 ? c.state : 0x0001);
        wram_word(wram::SpriteWorkWord + kSlot, c.flags);
        Entry e;
        e.x = kSlot;
        e.flags = 0x01; // the carry comes in set: every path sets it itself
        Outcome o = run_differential(lbl::CODE_BFE9BC, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.enters);
        EXPECT_EQ(word(o, wram::hitbox::ClassMask), 0x0041);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574"}));
        if (c.hero != 0) {
            EXPECT_EQ(word(o, wram::hitbox::OtherSpriteSlot), c.hero);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFE9BC, e);
    }
}

} // namespace
