// The steel keg over frames, each frame continuing from the last, with the
// later keg routines stubbed: a free keg is lifted and carried, thrown into
// the rolling state, rolls, turns at a wall, bounces and knocks a sprite
// away; a type-$26 keg breaks outside the window and sends the partner hero
// toward the active one. Between frames the test writes what the heroes'
// own routines would (the codes they post, the carry links).
#include "steel_keg_fixture.h"

namespace {

using namespace steel_keg;

class SteelKegScenarioTest : public SteelKegTest {
protected:
    // The next frame of the main routine, from the previous outcome.
    Outcome next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        const Entry pass = from_sprite_pass(type_);
        e.jsl = pass.jsl, e.tail_jump = pass.tail_jump, e.a = pass.a, e.x = pass.x, e.y = pass.y;
        Outcome o = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, e);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        return o;
    }
    static void poke(Outcome& o, uint16_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
};

TEST_F(SteelKegScenarioTest, LiftedCarriedThrownAndRolling) {
    // Frame 1: the resting keg; the hero's lifting action has posted $10
    // and linked the keg to itself.
    wram_word(wram::SpriteEvent + kKeg, 0x0010);
    wram_word(kLinkX + kKeg, 0);
    wram_word(kLinkY + kKeg, 0x0010);
    state(0);
    Outcome o = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, from_sprite_pass());
    EXPECT_EQ(word(o, wram::SpriteState + kKeg), 1);
    EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0); // $10 less bits 4 and 6

    // Frames 2-3: carried at the hero, who walks on.
    for (uint16_t hero_x : {0x0500, 0x0508}) {
        poke(o, wram::SpriteXPos + 2, hero_x);
        o = next(o);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFD2B0", "Anim_Advance"}));
        EXPECT_EQ(word(o, wram::SpriteXPos + kKeg), hero_x);
        EXPECT_EQ(word(o, wram::SpriteYPos + kKeg), 0x0128);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), 1);
    }

    // Frame 4: the hero throws (its callback posts 8 and gives the speeds).
    poke(o, wram::SpriteEvent + kKeg, 0x0008);
    poke(o, wram::SpriteXSpeed + kKeg, 0x1000);
    poke(o, wram::SpriteXTargetSpeed + kKeg, 0x0380);
    o = next(o);
    EXPECT_EQ(word(o, wram::SpriteState + kKeg), 2);
    EXPECT_EQ(word(o, kCountdown + kKeg), 0x0010);
    EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0020);
    EXPECT_EQ(a_of(o, lbl::Anim_Start), std::vector<uint16_t>{0x00DD});

    // Frames 5-8: rolling; a wall, a hard landing, a sprite in the way.
    struct Step {
        bool turn, bounce, hit;
    };
    for (const Step s : {Step{false, false, false}, Step{true, false, false}, Step{false, true, false},
                         Step{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "turn " << s.turn << " bounce " << s.bounce << " hit " << s.hit);
        turn_ = s.turn, bounce_ = s.bounce, hit_ = s.hit;
        const uint16_t attr = word(o, wram::SpriteAttributes + kKeg);
        const uint16_t countdown = word(o, kCountdown + kKeg);
        o = next(o);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD2AB", "CODE_BBA4C8", "CODE_BBA574",
                                        "CODE_BDF435"}));
        EXPECT_EQ(word(o, wram::SpriteAttributes + kKeg), s.turn ? attr ^ 0x4000 : attr);
        EXPECT_EQ(word(o, kCountdown + kKeg), countdown - 1);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), 2);
        EXPECT_EQ(word(o, wram::SpriteType + kKeg), 0x22);
    }
}

TEST_F(SteelKegScenarioTest, TypeTwentySixBreaksOutsideTheWindowAndReleasesThePartner) {
    type(0x26);
    wram_word(kCountdown + kKeg, 0xFFFF);
    wram_word(wram::ActiveHeroSelector, 2); // the second hero plays; the first is in the keg
    wram_word(wram::GameStateFlags, 0x0400);
    state(2);
    Outcome o = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, from_sprite_pass(0x26));
    EXPECT_EQ(word(o, wram::SpriteType + kKeg), 0x26);
    EXPECT_EQ(call_names(o).back(), "CODE_BDF7D0");

    outside_ = true;
    o = next(o);
    EXPECT_EQ(word(o, wram::SpriteType + kKeg), 0);
    EXPECT_EQ(word(o, wram::GameStateFlags), 0x0001);
    EXPECT_EQ(word(o, wram::SpriteState + 2), 0x0023);
    EXPECT_EQ(word(o, wram::SpriteXPos + 2), 0x0480);
    EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 2), 0xFF80); // toward the active hero at $0400
    EXPECT_EQ(word(o, kArcX + 2), 0xFFE0);
    EXPECT_EQ(word(o, kWord1491 + 2), 0x0400);
    EXPECT_EQ(word(o, wram::HeroAnimation), 0x0017);
    EXPECT_EQ(a_of(o, lbl::CODE_BFFB2B), std::vector<uint16_t>{0x003F});
    EXPECT_EQ(a_of(o, lbl::Sound_QueueSFX), std::vector<uint16_t>{0x0014});
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kKeg);
}

} // namespace
