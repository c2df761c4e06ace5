// The automatic walk state and the end of the walk: the facing of both
// heroes, the arrival test by the sign of the difference (on the target in
// both directions, X speed 0, positions $FC00-$FFFF, a target $8000+ ahead),
// the priority value by scene mode, the ridden animal and state $14, the
// partner's hand-over from state $32 only, and the yield policy. Every
// callee but CODE_BF9D30 is a recording stub.
#include "hero_effect_state_fixture.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

// The stubs record their calls without doing the callees' work, so a changed word comes from the
// code under test or from the one stub in SetUp that writes memory.
class HeroAutoWalkTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        rom_listing(lbl::CODE_BF9CDA);
        callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        callee(lbl::CODE_BFAA82, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        // Stands in for the partner's hand-over: it picks state $36 in scene 3 and state 2
        // elsewhere, writes it to the slot in X and leaves it in A. Only the low byte is stored,
        // which is enough because the partner's state word has a zero high byte.
        callee(lbl::CODE_BFA02C, StubReturn::kRts, [](RecompCpu* cpu) {
            uint16_t state = cpu->wram[0x32] == 3 ? 0x36 : 2;
            cpu->wram[0x1029 + cpu->x] = static_cast<uint8_t>(state);
            cpu->a = state;
        });
        callee(lbl::CODE_BCB864, StubReturn::kRtl);
        hero(2);
        wram_word(SceneMode, 1);
        wram_word(SpritePassFlags, 1);
    }
    // Sets up a walking hero and a waiting partner. The exclusive-or with 6 turns slot 2 into 4
    // and 4 into 2. The partner starts in state $32, which allows the hand-over, and its speed and
    // distance are nonzero so that a word left alone differs from one that was reset.
    void hero(uint16_t slot) {
        const uint16_t partner = slot ^ 6;
        wram_word(CurrentSpriteSlot, slot);
        wram_word(HeroIndex, slot - 2);
        wram_word(SpriteState + slot, 0x0045);
        wram_word(SpriteState + partner, 0x0032);
        // The two words start with different bits on purpose: the hero already has $1000 of the
        // priority field, and the partner has the facing bit $4000, which a walk to the right must
        // clear.
        wram_word(SpriteAttributes + slot, 0x1001);
        wram_word(SpriteAttributes + partner, 0x4002);
        wram_word(SpriteYSpeed + slot, 0x0000);
        wram_word(SpriteYSpeed + partner, 0x0123);
        wram_word(SpriteSurfaceDistance + slot, 0x0010);
        wram_word(SpriteSurfaceDistance + partner, 0x0020);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

// The sign of the 16-bit difference X minus target decides. With speed $0300, $01FF - $0200 =
// $FFFF is negative and the walk goes on, while $0200 - $0200 = 0 ends it. With speed $FD00 the
// difference must be negative, so standing on the target is not yet an arrival. From X $FC00 up
// there is no arrival, whatever the sign. A target $8100 ahead gives $0100 - $8200 = $7F00, which
// counts as reached.
TEST_F(HeroAutoWalkTest, ArrivalTestAndFacing) {
    const struct {
        uint16_t speed, x, target;
        bool arrives;
    } cases[] = {
        {0x0000, 0x0200, 0x0200, true},  {0x0000, 0x01FF, 0x0200, false}, {0xFD00, 0x0200, 0x0200, false},
        {0xFD00, 0x01FF, 0x0200, true},  {0x0300, 0x0200, 0x0200, true},  {0x0300, 0x01FF, 0x0200, false},
        {0x0300, 0xFC00, 0xFB00, false}, {0xFD00, 0xFFFF, 0x0100, false}, {0xFD00, 0xFC00, 0xFD00, false},
        {0x0300, 0xFBFF, 0xFB00, true},  {0x0300, 0x0100, 0x8200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "speed " << c.speed << " x " << c.x << " target " << c.target);
        wram_word(SpriteXSpeed + 2, c.speed);
        wram_word(SpriteXPos + 2, c.x);
        wram_word(SpriteCountdown + 2, c.target);
        Outcome o = run(lbl::CODE_BF9CDA, state_entry());
        Names calls{"Sprite_ApplyVelocity", "CODE_BFAA82", "Anim_Advance"};
        // The hand-over calls follow on arrival because SetUp left the partner in state $32.
        if (c.arrives) calls.insert(calls.end(), {"Sprite_TerrainCollisionB", "CODE_BFA02C", "CODE_BCB864"});
        EXPECT_EQ(seen_names(), calls);
        const uint16_t facing = c.speed & 0x8000 ? 0x4000 : 0;
        const uint16_t priority = c.arrives ? 0x3000 : 0;
        EXPECT_EQ(word(o, SpriteAttributes + 2), (0x1001 | facing | priority));
        // The partner takes its facing from the walking hero's speed, not from its own: $4002
        // becomes $0002 with speed $0300, or $3002 once the priority bits are added on arrival.
        EXPECT_EQ(word(o, SpriteAttributes + 4), (0x0002 | facing | priority));
        EXPECT_EQ(word(o, SpriteState + 2), c.arrives ? 0 : 0x0045);
        EXPECT_EQ(word(o, SpriteXPos + 2), c.x); // the move is the stub's
        EXPECT_EQ(word(o, SpriteXSpeed + 2), c.speed);
        EXPECT_EQ(word(o, SpriteCountdown + 2), c.target);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Enters the end of the walk directly, with the hero's slot in X. Scenes 7 and $0C give priority
// $2000, scenes 1 and 3 give $3000. A nonzero mount word selects state $14 instead of 0.
TEST_F(HeroAutoWalkTest, EndOfTheWalk) {
    const struct {
        const char* name;
        uint16_t slot, scene, mount, partner_state;
        uint16_t priority, state, partner_after;
    } cases[] = {
        {"on foot", 2, 1, 0, 0x32, 0x3000, 0x00, 0x02},
        {"riding", 2, 1, 0x0A, 0x32, 0x3000, 0x14, 0x02},
        {"scene $0C", 2, 0x0C, 0, 0x32, 0x2000, 0x00, 0x02},
        {"scene 7", 4, 7, 0x0C, 0x32, 0x2000, 0x14, 0x02},
        {"scene 3", 2, 3, 0, 0x32, 0x3000, 0x00, 0x36},
        {"partner busy", 4, 1, 0, 0x05, 0x3000, 0x00, 0x05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero(c.slot);
        const uint16_t partner = c.slot ^ 6;
        wram_word(SceneMode, c.scene);
        wram_word(HeroInputWords + c.slot - 2, c.mount);
        wram_word(HeroInputWords + (partner - 2), 0x0E); // the partner's mount is not looked at
        wram_word(SpriteAttributes + 0x0A, 0x0001);
        // Starts with $1000 set, so the result shows that the priority is ORed in: with $2000 the
        // word must end as $3001, not $2001.
        wram_word(SpriteAttributes + 0x0C, 0x1001);
        wram_word(SpriteAttributes + 0x0E, 0x0003);
        wram_word(SpriteState + partner, c.partner_state);
        Entry e = sub_entry();
        e.x = c.slot;
        Outcome o = run(lbl::CODE_BF9D30, e);
        const bool hands_over = c.partner_state == 0x32;
        Names calls{"Sprite_TerrainCollisionB"};
        if (hands_over) calls.insert(calls.end(), {"CODE_BFA02C", "CODE_BCB864"});
        // Must be an ASSERT, because the partner check below indexes the second recorded call.
        ASSERT_EQ(seen_names(), calls);
        if (hands_over) {
            EXPECT_EQ(o.calls[1].x, partner);
        }
        EXPECT_EQ(word(o, SpriteAttributes), c.priority); // the scratch word of slot 0
        EXPECT_EQ(word(o, SpriteAttributes + c.slot), 0x1001 | c.priority);
        EXPECT_EQ(word(o, SpriteAttributes + partner), 0x4002 | c.priority);
        EXPECT_EQ(word(o, SpriteAttributes + 0x0A), c.mount == 0x0A ? (0x0001 | c.priority) : 0x0001);
        EXPECT_EQ(word(o, SpriteAttributes + 0x0C), c.mount == 0x0C ? (0x1001 | c.priority) : 0x1001);
        EXPECT_EQ(word(o, SpriteAttributes + 0x0E), 0x0003);
        EXPECT_EQ(word(o, SpriteState + c.slot), c.state);
        EXPECT_EQ(word(o, SpritePassFlags), 0);
        EXPECT_EQ(word(o, SpriteSurfaceDistance + c.slot), 0);
        EXPECT_EQ(word(o, SpriteYSpeed + c.slot), 0xFE0C);
        EXPECT_EQ(word(o, SpriteState + partner), c.partner_after);
        // A partner in another state keeps its distance and speed, although its attributes still
        // receive the priority. $FE0C is -500 as a signed word.
        EXPECT_EQ(word(o, SpriteSurfaceDistance + partner), hands_over ? 0 : 0x0020);
        EXPECT_EQ(word(o, SpriteYSpeed + partner), hands_over ? 0xFE0C : 0x0123);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroAutoWalkTest, MatchTheInterpreterAndResumeFromEveryYield) {
    wram_word(SpriteXSpeed + 2, 0x0300);
    wram_word(SpriteXPos + 2, 0x0100);
    wram_word(SpriteCountdown + 2, 0x0200);
    for (uint16_t speed : {0x0300, 0xFD00}) {
        wram_word(SpriteXSpeed + 2, speed);
        // With the target at $0200, each direction sees both outcomes: $0100 is still short of it
        // for speed $0300 but past it for $FD00, and $0200 is the reverse.
        for (uint16_t x : {0x0100, 0x0200}) {
            wram_word(SpriteXPos + 2, x);
            run_differential(lbl::CODE_BF9CDA, state_entry());
            expect_every_yield_resumes(lbl::CODE_BF9CDA, state_entry());
        }
    }
    Entry e = sub_entry();
    e.x = 2;
    // A partner in state 5 takes the path without the hand-over, while the arrivals in the loop
    // above take the one with it.
    wram_word(SpriteState + 4, 0x0005);
    expect_every_yield_resumes(lbl::CODE_BF9D30, e);
}

} // namespace
