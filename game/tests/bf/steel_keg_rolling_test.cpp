// The keg's rolling state CODE_BFCF53, entered through the main routine as
// the sprite pass does (state 2 in the fixture's table): the throw
// countdown, the event frame, the bounce, turn and hit outcomes by type,
// the keg dangerous to the heroes, the landing of a falling hero and the
// ends of the frame. The rolling step, the wall turn, the hit tests, the
// rider placement, the hitbox and overlap tests and the window tests are
// stubs answering as the fixture says.
#include "steel_keg_fixture.h"

#include <algorithm>

namespace {

using namespace steel_keg;

class SteelKegRollingTest : public SteelKegTest {
protected:
    static constexpr uint16_t kRolling = 2;

    static Names breakup(uint16_t type) {
        if (type == 0x27) return {"Sprite_Despawn", "CODE_BE96FA", "CODE_BFD298", "CODE_B58000", "CODE_B58000"};
        if (type == 0x26) return {"CODE_BCBC37", "Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"};
        return {"Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"};
    }
    static Names rolls_on(uint16_t type) {
        return {"CODE_BBA4C8", "CODE_BBA574", type == 0x26 ? "CODE_BDF7D0" : "CODE_BDF435"};
    }
    static Names cat(Names a, const Names& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The hit test a frame used.
    static const char* hit_test(const Outcome& o) {
        for (const auto* l : {&lbl::CODE_BFD2AB, &lbl::CODE_BFD2B0, &lbl::CODE_BFD30D})
            for (const auto& c : o.calls)
                if (c.target == l->addr) return l->name;
        return "none";
    }
};

// From $0010: record 13 for frames 1-16, class $0030 in frame 16, record 3
// and a countdown of $FFFF from frame 17 on. The frames continue.
TEST_F(SteelKegRollingTest, ThrowCountdownOverFrames) {
    wram_word(kCountdown + kKeg, 0x0010);
    state(kRolling);
    Outcome prev = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, from_sprite_pass());
    for (int f = 1; f <= 18; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        if (f > 1) {
            Entry e = routine_test::continuing(prev);
            const Entry pass = from_sprite_pass();
            e.jsl = pass.jsl, e.tail_jump = pass.tail_jump, e.a = pass.a, e.x = pass.x, e.y = pass.y;
            Outcome next = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, e);
            prev = std::move(next);
        }
        EXPECT_STREQ(hit_test(prev), f <= 16 ? "CODE_BFD2AB" : "CODE_BFD2B0");
        EXPECT_EQ(word(prev, kCountdown + kKeg), f <= 16 ? 0x0010 - f : 0xFFFF);
        EXPECT_EQ(word(prev, wram::hitbox::CollisionClass + kKeg), f < 16 ? 0x0071 : 0x0030);
        EXPECT_EQ(prev.cpu.s, 0x01FF);
    }
}

// Countdown 0 turns negative without a class; a negative one stays; an
// event frame counts down (and may set the class) and ends in CODE_BFCF42.
TEST_F(SteelKegRollingTest, CountdownEdgesAndTheEventFrame) {
    struct Case {
        uint16_t countdown, code, countdown_after, class_after;
        Names calls;
    };
    const Names plain{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD2B0", "CODE_BBA4C8", "CODE_BBA574", "CODE_BDF435"};
    const Case cases[] = {
        {0x0000, 0, 0xFFFF, 0x0071, plain},
        {0x8000, 0, 0x8000, 0x0071, plain},
        {0xFFFF, 0, 0xFFFF, 0x0071, plain},
        {0x0002, 0x0020, 0x0000, 0x0000, {"Anim_Start", "Anim_Advance", "CODE_BDF4EE"}},
        {0x0002, 0x0010, 0x0001, 0x0021, {"Anim_Start", "Anim_Advance", "CODE_BDF4EE"}},
        {0x0001, 0x0010, 0x0000, 0x0020, {"Anim_Start", "Anim_Advance", "CODE_BDF4EE"}}, // $30 less bits 4, 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "countdown " << c.countdown << " code " << c.code);
        wram_word(kCountdown + kKeg, c.countdown);
        wram_word(wram::SpriteEvent + kKeg, c.code);
        Outcome o = frame(kRolling);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, kCountdown + kKeg), c.countdown_after);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), c.class_after);
    }
}

// Bounce, wall turn and hit by type: $24, $26, $27 break after a bounce
// (hitbox 10 first) or a hit; every type but $22 breaks after a turn.
TEST_F(SteelKegRollingTest, BounceTurnAndHitByType) {
    wram_word(wram::GameStateFlags, 0x0001); // no partner release in these
    const Names bounce{"CODE_BFD1EA"}, turned{"CODE_BFD1EA", "CODE_BFD1C3"};
    const Names hit{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD2AB"};
    for (uint16_t t : {0x22, 0x24, 0x25, 0x26, 0x27}) {
        const bool fragile = t == 0x24 || t == 0x26 || t == 0x27;
        struct Case {
            bool bounce, turn, hit;
            Names calls;
        };
        const Case cases[] = {
            {true, false, false, fragile ? cat(cat(bounce, {"CODE_BFD2B3"}), breakup(t)) : cat(hit, rolls_on(t))},
            {false, true, false, t != 0x22 ? cat(cat(turned, {"CODE_BFD2B3"}), breakup(t)) : cat(hit, rolls_on(t))},
            {false, false, true, fragile ? cat(hit, breakup(t)) : cat(hit, rolls_on(t))},
            {true, true, true, t == 0x22 ? cat(hit, rolls_on(t)) : Names{}},
        };
        for (const Case& c : cases) {
            if (c.calls.empty()) continue;
            SCOPED_TRACE(testing::Message() << "type " << t << " bounce " << c.bounce << " turn " << c.turn
                                            << " hit " << c.hit);
            type(t);
            bounce_ = c.bounce, turn_ = c.turn, hit_ = c.hit;
            Outcome o = frame(kRolling);
            EXPECT_EQ(call_names(o), c.calls);
            const auto d2b3 = std::find(c.calls.begin(), c.calls.end(), "CODE_BFD2B3");
            if (d2b3 != c.calls.end()) {
                EXPECT_EQ(o.calls[d2b3 - c.calls.begin()].a, 0x000A);
            }
            // The yield walk stops after the bounce call.
            bool after_bounce = false;
            for (const auto& p : yield_points(lbl::QVR1_NorSpr22_SteelKeg_Main, from_sprite_pass(t)))
                after_bounce |= p.block == 0xBFCF6D;
            EXPECT_TRUE(after_bounce);
        }
    }
}

// A keg dangerous to the heroes tests the active hero, rolls on after
// hitting it (type $22), is never landed on and always ends in the removal
// jump, type $26 too; a hit still breaks the fragile types.
TEST_F(SteelKegRollingTest, DangerousKegHitsTheHero) {
    wram_word(wram::GameStateFlags, 0x0001);
    wram_word(wram::SpriteControl + kKeg, 0x8000);
    contact_ = true;
    const Names head{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD30D"};
    struct Case {
        uint16_t type;
        bool hit;
        Names calls;
    };
    const Case cases[] = {
        {0x22, true, cat(head, {"CODE_BDF415"})},
        {0x22, false, cat(head, {"CODE_BDF415"})},
        {0x26, false, cat(head, {"CODE_BDF415"})},
        {0x26, true, cat(head, breakup(0x26))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " hit " << c.hit);
        type(c.type);
        hit_ = c.hit;
        wram_word(kCountdown + kKeg, 0x0008); // not negative: the hero test all the same
        Outcome o = frame(kRolling);
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::SpriteEvent + 2), c.hit ? 0x0020 : 0);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), kRolling);
    }
}

// Every landing condition: not dangerous, contact with the active hero
// under mask $40, the hero falling, type $22, no buddy, the hero at least
// 4 above the keg's y. The hero lands beside the keg's x by its facing.
TEST_F(SteelKegRollingTest, FallingHeroLandsOnTheKeg) {
    struct Case {
        const char* what;
        uint16_t selector, hero, hero_y, y_speed, mount, attr, type, control;
        bool contact, lands;
    };
    const Case cases[] = {
        {"lands", 1, 2, 0x0124, 0xFF80, 0, 0x3A10, 0x22, 0, true, true},
        {"lands facing left", 1, 2, 0x0124, 0xFF80, 0, 0x7A10, 0x22, 0, true, true},
        {"second hero lands", 2, 4, 0x0200, 0x8000, 0, 0x3A10, 0x22, 0, true, true},
        {"3 above", 1, 2, 0x0123, 0xFF80, 0, 0x3A10, 0x22, 0, true, false},
        {"far below", 1, 2, 0x8200, 0xFF80, 0, 0x3A10, 0x22, 0, true, false},
        {"Y speed 0", 1, 2, 0x0124, 0x0000, 0, 0x3A10, 0x22, 0, true, false},
        {"rising", 1, 2, 0x0124, 0x0010, 0, 0x3A10, 0x22, 0, true, false},
        {"on a buddy", 1, 2, 0x0124, 0xFF80, 0x0016, 0x3A10, 0x22, 0, true, false},
        {"no contact", 1, 2, 0x0124, 0xFF80, 0, 0x3A10, 0x22, 0, false, false},
        {"partner alone", 1, 4, 0x0124, 0xFF80, 0, 0x3A10, 0x22, 0, true, false},
        {"type $25", 1, 2, 0x0124, 0xFF80, 0, 0x3A10, 0x25, 0, true, false},
        {"control $7FFF", 1, 2, 0x0124, 0xFF80, 0, 0x3A10, 0x22, 0x7FFF, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::ActiveHeroSelector, c.selector);
        hero_slot_ = c.hero;
        contact_ = c.contact;
        wram_word(wram::SpriteYPos + c.hero, c.hero_y);
        wram_word(wram::SpriteYSpeed + c.hero, c.y_speed);
        wram_word(wram::HeroInputWords + c.hero - 2, c.mount);
        wram_word(wram::SpriteAttributes + kKeg, c.attr);
        wram_word(wram::SpriteControl + kKeg, c.control);
        type(c.type);
        Outcome o = frame(kRolling);
        const Names head{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD2AB", "CODE_BBA4C8", "CODE_BBA574"};
        EXPECT_EQ(call_names(o), c.lands ? cat(head, {"CODE_BFD195", "CODE_BFFB2B", "CODE_BDF435"})
                                         : cat(head, {"CODE_BDF435"}));
        EXPECT_EQ(o.calls[3].a, 0x0004);
        EXPECT_EQ(o.calls[4].a, 0x0040);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), c.lands ? 3 : kRolling);
        EXPECT_EQ(word(o, wram::SpriteEvent + c.hero), c.lands ? 0x0040 : 0);
        if (c.lands) {
            EXPECT_EQ(o.calls[5].y, c.hero);
            EXPECT_EQ(word(o, wram::SpriteXPos + c.hero), c.attr & 0x4000 ? 0x0488 : 0x0478);
            EXPECT_EQ(word(o, wram::SpriteYPos + c.hero), 0x0130);
            EXPECT_EQ(o.calls[6].a, c.hero == 2 ? 0x3F : 0x3E);
            bool after_contact = false;
            for (const auto& p : yield_points(lbl::QVR1_NorSpr22_SteelKeg_Main, from_sprite_pass()))
                after_contact |= p.block == 0xBFCFD8;
            EXPECT_TRUE(after_contact);
        }
    }
}

// Type $26 ends in the normal window test: inside, RTL; outside, it is
// destroyed (hitbox 10, then the break-up with the partner release).
TEST_F(SteelKegRollingTest, TypeTwentySixIsDestroyedOutsideTheWindow) {
    type(0x26);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "inside");
        outside_ = outside;
        Outcome o = frame(kRolling);
        const Names head{"CODE_BFD1EA", "CODE_BFD1C3", "CODE_BFD2AB", "CODE_BBA4C8", "CODE_BBA574", "CODE_BDF7D0"};
        EXPECT_EQ(call_names(o),
                  outside ? cat(head, {"CODE_BFD2B3", "CODE_BCBC37", "Anim_Start", "Player_GetIndexOffset_Far",
                                       "CODE_BFFB2B", "Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"})
                          : head);
        EXPECT_EQ(word(o, wram::SpriteType + kKeg), outside ? 0 : 0x26);
    }
}

} // namespace
