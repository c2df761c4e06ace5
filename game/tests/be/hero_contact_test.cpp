// The hero contact per-frame routine of the animation scripts, run translated
// against its listed bytes interpreted; the box computation and the overlap
// search are stubs that report the sprite a case touches.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Drives CODE_BE94A7 through its three results: nothing to do, an event sent to the touched
// sprite, or a rebound of the hero. Each test sets found_ and the WRAM words, then check() runs
// the routine and repeats it for the yield points. The search stub turns found_ into the carry and
// direct-page result that the routine reads. The recorded calls show which path was taken, and the
// seeded words show what that path wrote or left alone.
constexpr uint16_t kHero = 4;       // slot offset of the second hero
// Two less than the slot offset. With the second hero neither offset is its table's first hero
// entry, so a store that ignores the index is noticed.
constexpr uint16_t kHeroIndex = 2;  // its HeroRecord offset
constexpr uint16_t kOther = 0x0A;   // slot offset of the touched sprite

class HeroContactTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BE94A7);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // The lambda reads found_ when the routine calls it, so a test may change found_ between
        // runs. Carry set means a hit, and $88-$89 hold the slot offset as a word; only the low
        // byte of found_ is passed, so offsets must stay below 0x100.
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = found_ ? 1 : 0;
            cpu->wram[0x88] = static_cast<uint8_t>(found_);
            cpu->wram[0x89] = 0;
        });
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        stub(lbl::CODE_BFFA68, StubReturn::kRtl);
        stub(lbl::Player_SetAnimation, StubReturn::kRtl);
        wram_word(wram::CurrentSpriteSlot, kHero);
        wram_word(wram::HeroIndex, kHeroIndex);
    }
    static Entry entry() {
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        return e;
    }
    // Seed everything before calling this, because both the comparison and the yield check run the
    // routine on those seeds.
    Outcome check() {
        Outcome o = run_differential(lbl::CODE_BE94A7, entry());
        expect_every_yield_resumes(lbl::CODE_BE94A7, entry());
        return o;
    }
    uint16_t found_ = 0;  // 0: the search finds nothing
};

TEST_F(HeroContactTest, NoContactOrAnotherHeroWritesNothing) {
    // 0 leaves the carry clear, while 2 reports a hit on the first hero's slot. Both must end
    // after the search with HeroAction untouched.
    for (uint16_t found : {0, 2}) {
        SCOPED_TRACE(found);
        found_ = found;
        wram_word(wram::HeroAction + kHeroIndex, 0x1234);
        Outcome o = check();
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA58D"}));
        EXPECT_EQ(o.calls[1].a, 2);  // class mask
        EXPECT_EQ(word(o, wram::HeroAction + kHeroIndex), 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        bool at_94B2 = false;
        for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BE94A7, entry())) at_94B2 |= p.block == 0xBE94B2;
        EXPECT_TRUE(at_94B2);
    }
}

TEST_F(HeroContactTest, EventOutcome) {
    found_ = kOther;
    // Bit 0 starts set and bit 1 clear, the reverse of the expected 0xFFFE, so the check proves
    // that the word was rewritten.
    wram_word(wram::SpritePassFlags, 0x0011);
    wram_word(wram::SpriteEventSource + kOther, 0x5555);
    Outcome o = check();
    EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA58D", "CODE_B5802F", "CODE_BFFA68"}));
    EXPECT_EQ(o.calls[2].y, 0x884B);
    EXPECT_EQ(word(o, wram::SpriteEvent + kOther), 1);
    // This path sends event 1 without naming a source, unlike the rebound, which stores the hero's
    // slot there.
    EXPECT_EQ(word(o, wram::SpriteEventSource + kOther), 0x5555);
    EXPECT_EQ(word(o, wram::HeroAction + kHeroIndex), 2);
    EXPECT_EQ(word(o, wram::SpritePassFlags), 0xFFFE);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroContactTest, ReboundOutcome) {
    struct Case {
        const char* name;
        uint16_t hero_speed, other_speed, attr;
        uint16_t other_class;
        uint16_t timer, flags;
        uint16_t speed, timer_after, flags_after;
    };
    // The push goes against the facing: negative when attribute bit 14 is clear, positive when it
    // is set. Its size is 0x0200 when the two speeds have the same sign and 0x0280 when they
    // differ, with zero counted as positive. So 0x0000 against 0xFF00, unflipped, gives -0x0280 =
    // 0xFD80. The timer is raised to at least 16 by a signed comparison: 15 becomes 16, 0x0200
    // stays, and 0x9000, being negative, becomes 16. Flag bit 7 is cleared and the other bits are
    // kept.
    const Case cases[] = {
        {"same sign, facing right", 0x0100, 0x0200, 0x0000, 0, 15, 0x00FF, 0xFE00, 16, 0x007F},
        {"same sign, flipped", 0x0100, 0x0200, 0x4000, 4, 16, 0xFF7F, 0x0200, 16, 0xFF7F},
        {"different signs, facing right", 0x0000, 0xFF00, 0x0000, 6, 0x0200, 0x0080, 0xFD80, 0x0200, 0x0000},
        {"different signs, flipped", 0x8000, 0x0000, 0x4000, 2, 0x9000, 0x0000, 0x0280, 16, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        found_ = kOther;
        wram_word(wram::SpriteFlagWord + kOther, 0x0002);
        wram_word(wram::SpriteXSpeed + kHero, c.hero_speed);
        wram_word(wram::SpriteXSpeed + kOther, c.other_speed);
        wram_word(wram::SpriteAttributes + kHero, c.attr);
        wram_word(wram::hitbox::CollisionClass + kHero, 0x00FF);
        wram_word(wram::hitbox::CollisionClass + kOther, c.other_class);
        // 0x7777 is neither an expected event nor a slot, so it shows whether these words were
        // written.
        wram_word(wram::SpriteEvent + kOther, 0x7777);
        wram_word(wram::SpriteEventSource + kOther, 0x7777);
        wram_word(wram::HeroAction + kHeroIndex, 0x1234);
        wram_word(wram::HeroTimer + kHeroIndex, c.timer);
        wram_word(wram::HeroFlags + kHeroIndex, c.flags);
        wram_word(wram::SpritePassFlags, 0x0011);
        Outcome o = check();
        EXPECT_EQ(call_names(o),
                  (Names{"Sprite_ComputeHitbox", "CODE_BBA58D", "CODE_B5802F", "Player_SetAnimation"}));
        EXPECT_EQ(o.calls[2].y, 0x884B);
        EXPECT_EQ(o.calls[3].a, 8);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kHero), 0x0300);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kHero), c.speed);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kHero), c.speed);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kHero), 0);
        EXPECT_EQ(word(o, wram::SpriteState + kHero), 0x000F);
        // Bit 2 of the touched sprite's class decides whether it is told of the rebound: classes 4
        // and 6 receive event 4 from the hero, classes 0 and 2 keep their seeds.
        bool event = (c.other_class & 4) != 0;
        EXPECT_EQ(word(o, wram::SpriteEvent + kOther), event ? 4 : 0x7777);
        EXPECT_EQ(word(o, wram::SpriteEventSource + kOther), event ? kHero : 0x7777);
        EXPECT_EQ(word(o, wram::HeroAction + kHeroIndex), 0);
        EXPECT_EQ(word(o, wram::HeroTimer + kHeroIndex), c.timer_after);
        EXPECT_EQ(word(o, wram::HeroFlags + kHeroIndex), c.flags_after);
        EXPECT_EQ(word(o, wram::SpritePassFlags), 0x0011);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

} // namespace
