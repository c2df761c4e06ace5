// The screen-centre arrival state and its state-and-animation step: the
// arrival test on the hero's distance from the camera (negative, $7F, $80,
// $7FFF, $8000), the hand-over to states $42 and $43 with animation $61, the
// partner only while bit 0 of GameStateFlags is set, dp $82 and dp $84
// around each animation start and after the state, and the yield policy.
// Every callee but CODE_BF9C86 is a recording stub.
#include "hero_effect_state_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

namespace {

using namespace hero_effect;
using namespace wram;

// A hero sits in slot 2 or 4, and slot ^ 6 gives the other one: 2 ^ 6 = 4 and 4 ^ 6 = 2. The stubs
// log their calls with A, dp $82 and dp $84 in seen_, which the cases compare in call order.
class HeroCentreArrivalTest : public HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        callee(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Player_SetAnimation, StubReturn::kRtl);
        // The release: the hero's state 0, a partner in state $32 to 2; X = the partner.
        callee(lbl::CODE_BF98F7, StubReturn::kRts, [](RecompCpu* cpu) {
            // One byte is enough here, because the slot numbers 2 and 4 leave the high byte of dp
            // $82 zero.
            uint16_t hero = cpu->wram[0x82], partner = hero ^ 6;
            cpu->wram[0x1029 + hero] = 0;
            if (cpu->wram[0x1029 + partner] == 0x32) cpu->wram[0x1029 + partner] = 2;
            cpu->x = partner;
        });
        // With the camera at $0100 the tested distance is x - $0100, so x = $0180 means $80.
        wram_word(sprite_slots::CameraX, 0x0100);
        hero(2);
    }
    void hero(uint16_t slot) {
        wram_word(CurrentSpriteSlot, slot);
        wram_word(HeroIndex, slot - 2);
        // The hero starts in the arrival state $40 and the partner in $32, the one state that the
        // release stub changes to 2.
        wram_word(SpriteState + slot, 0x0040);
        wram_word(SpriteState + (slot ^ 6), 0x0032);
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
};

TEST_F(HeroCentreArrivalTest, HandsOverOnceTheHeroReachesTheMiddle) {
    const struct {
        // The difference is judged as a signed word: $0050 - $0100 = $FF50 is negative, $017F
        // gives $7F and falls one short, $0180 gives $80 and arrives, $80FF gives $7FFF and still
        // arrives, and $8100 gives $8000, which is negative again.
        uint16_t x;
        bool arrives;
    } cases[] = {{0x0050, false}, {0x0100, false}, {0x017F, false}, {0x0180, true}, {0x80FF, true}, {0x8100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "x " << c.x);
        wram_word(SpriteXPos + 2, c.x);
        // The states are not set again between cases, yet $8100 expects $40 right after $80FF
        // produced $42. A run's writes therefore stay in its Outcome and do not reach the next
        // case.
        Outcome o = run(lbl::CODE_BF9C4F, state_entry());
        Names calls{"Sprite_ApplyVelocity", "Anim_Advance"};
        if (c.arrives) calls.insert(calls.end(), {"CODE_BF98F7", "Player_SetAnimation"});
        EXPECT_EQ(seen_names(), calls);
        EXPECT_EQ(word(o, SpriteState + 2), c.arrives ? 0x0042 : 0x0040);
        // With bit 0 of GameStateFlags not set by this test, the partner keeps the 2 from the
        // release stub and gets no animation start.
        EXPECT_EQ(word(o, SpriteState + 4), c.arrives ? 0x0002 : 0x0032);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCentreArrivalTest, PartnerGetsState43WhileItTakesPart) {
    for (uint16_t slot : {2, 4}) {
        hero(slot);
        wram_word(SpriteXPos + slot, 0x0180);
        // Bit 7 is set as well, so comparing the whole word with 1 instead of testing bit 0 would
        // fail here.
        wram_word(GameStateFlags, 0x0081);
        SCOPED_TRACE(slot);
        const uint16_t partner = slot ^ 6;
        Outcome o = run(lbl::CODE_BF9C4F, state_entry());
        ASSERT_EQ(seen_names(), (Names{"Sprite_ApplyVelocity", "Anim_Advance", "CODE_BF98F7", "Player_SetAnimation",
                                       "Player_SetAnimation"}));
        EXPECT_EQ(seen_[3].a, 0x0061);
        EXPECT_EQ(seen_[3].dp82, slot);
        EXPECT_EQ(seen_[3].dp84, slot - 2);
        EXPECT_EQ(seen_[4].a, 0x0061);
        EXPECT_EQ(seen_[4].dp82, partner);
        EXPECT_EQ(seen_[4].dp84, partner - 2);
        EXPECT_EQ(word(o, SpriteState + slot), 0x0042);
        // State $43 replaces the 2 that the release stub stored just before, so the state step has
        // to come after the release.
        EXPECT_EQ(word(o, SpriteState + partner), 0x0043);
        EXPECT_EQ(word(o, CurrentSpriteSlot), partner); // left at the partner
        EXPECT_EQ(word(o, HeroIndex), slot - 2);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCentreArrivalTest, StateStepKeepsXAndRestoresHeroIndex) {
    // $1234 is no hero index. Finding it again afterwards proves that the old word was put back,
    // since recomputing slot - 2 would leave 2.
    wram_word(HeroIndex, 0x1234);
    Entry e = sub_entry();
    e.a = 0x0043;
    e.x = 4;
    Outcome o = run(lbl::CODE_BF9C86, e);
    EXPECT_EQ(seen_names(), Names{"Player_SetAnimation"});
    EXPECT_EQ(seen_[0].a, 0x0061);
    EXPECT_EQ(seen_[0].dp82, 4);
    EXPECT_EQ(seen_[0].dp84, 2);
    EXPECT_EQ(word(o, SpriteState + 4), 0x0043);
    EXPECT_EQ(o.cpu.x, 4);
    EXPECT_EQ(word(o, CurrentSpriteSlot), 4);
    EXPECT_EQ(word(o, HeroIndex), 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(HeroCentreArrivalTest, YieldOnlyAtTheirEntries) {
    // Distance 0 takes the waiting path. The second setup, at distance $80 with bit 0 set, takes
    // the longest path, through both animation starts.
    wram_word(SpriteXPos + 2, 0x0100);
    expect_every_yield_resumes(lbl::CODE_BF9C4F, state_entry());
    wram_word(SpriteXPos + 2, 0x0180);
    wram_word(GameStateFlags, 1);
    expect_every_yield_resumes(lbl::CODE_BF9C4F, state_entry());
    Entry e = sub_entry();
    e.x = 2;
    expect_every_yield_resumes(lbl::CODE_BF9C86, e);
}

} // namespace
