// The steel keg's main routine with its state table, the resting, free and
// carried states with the release CODE_BFCEDD, and the state that carries
// a hero standing on the keg (CODE_BFD09E). Every run enters the main
// routine as the sprite pass does; the later keg routines are stubs.
#include "steel_keg_fixture.h"

namespace {

using namespace steel_keg;

class SteelKegStateTest : public SteelKegTest {};

// The later states are reached through their table words with Y = the
// slot and X = 2 x state; a word naming no known routine runs in the
// interpreter; both end the pass's frame.
TEST_F(SteelKegStateTest, StateWordPicksTheTableEntry) {
    struct Case {
        uint16_t state;
        const char* stub;
    };
    const Case cases[] = {{4, "CODE_BFD0DD"}, {6, "CODE_BFD10C"}, {7, "CODE_BFD14E"}, {8, "CODE_BFD11F"},
                          {9, "CODE_BFD164"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state);
        Outcome o = frame(c.state);
        EXPECT_EQ(call_names(o), Names{c.stub});
        EXPECT_EQ(o.calls[0].y, kKeg);
        EXPECT_EQ(o.calls[0].x, 2 * c.state);
        EXPECT_EQ(o.calls[0].a, 2 * c.state);
        EXPECT_EQ(o.calls[0].s, 0x01FC);
    }
    rom(0xBFFFA0, {0xA9, 0x55, 0x55, 0x6B}); // LDA #$5555, RTL
    rom_word(0xBFCE9E + 2 * 5, 0xFFA0);
    Outcome o = frame(5);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.a, 0x5555);
}

// Resting set-up: class $10, state 0, target 0, then the free keg in the
// same frame (an event pending then is taken at once).
TEST_F(SteelKegStateTest, RestingSetUpRunsTheFreeKeg) {
    for (uint16_t code : {0x0000, 0x0010}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        wram_word(wram::SpriteEvent + kKeg, code);
        Outcome o = frame(0);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kKeg), 0);
        if (code == 0) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                                            "CODE_BFA575", "Anim_Advance", "CODE_BDF4EE"}));
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 0);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0010);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0xFE90);
        } else {
            EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Anim_Advance", "CODE_BDF4EE"}));
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 1);
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0x0000); // $10 less bits 4 and 6
        }
    }
}

// The free keg: an event frame only animates and runs the removal test;
// a frame without one runs gravity and the whole step first.
TEST_F(SteelKegStateTest, FreeKegMovesOnlyWithoutAnEvent) {
    for (uint16_t code : {0x0000, 0x0020}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        wram_word(wram::SpriteEvent + kKeg, code);
        Outcome o = frame(5);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), code ? 0xFF00 : 0xFE90);
        const Names event{"Anim_Start", "Anim_Advance", "CODE_BDF4EE"};
        const Names step{"CODE_BFB18C", "Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                         "CODE_BFA575", "Anim_Advance", "CODE_BDF4EE"};
        EXPECT_EQ(call_names(o), code ? event : step);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), code ? 7 : 5);
    }
}

// The carried keg: an event frame only animates; without one it is placed
// at its hero and tested with hitbox record 3; a hit releases a steel keg
// upward (state 7, no animation tick) and breaks up any other type; both
// unlink the carrier.
TEST_F(SteelKegStateTest, CarriedKegFollowsItsHeroUntilAHit) {
    enum Result { kEvent, kCarried, kReleased, kBroken };
    struct Case {
        uint16_t type, code;
        bool hit;
        Result result;
        Names calls;
    };
    const Case cases[] = {
        {0x22, 0x0004, true, kEvent, {"Anim_Advance"}},
        {0x22, 0x0080, false, kEvent, {"Anim_Start", "Anim_Advance"}},
        {0x22, 0, false, kCarried, {"CODE_BFD2B0", "Anim_Advance"}},
        {0x22, 0, true, kReleased, {"CODE_BFD2B0"}},
        {0x24, 0, true, kBroken, {"CODE_BFD2B0", "Sprite_Despawn", "CODE_BFD283", "Sound_QueueSFX"}},
        {0x27, 0, true, kBroken, {"CODE_BFD2B0", "Sprite_Despawn", "CODE_BE96FA", "CODE_BFD298", "CODE_B58000",
                                  "CODE_B58000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " code " << c.code << " hit " << c.hit);
        type(c.type);
        hit_ = c.hit;
        wram_word(wram::SpriteEvent + kKeg, c.code);
        wram_word(wram::SpriteXPos + kKeg, 0x0999);
        wram_word(wram::SpriteYPos + kKeg, 0x0999);
        Outcome o = frame(1);
        const bool placed = c.result != kEvent || c.code == 4; // at the hero: $0470 + $10, $0118 + 8
        EXPECT_EQ(call_names(o), c.calls);
        EXPECT_EQ(word(o, wram::SpriteXPos + kKeg), placed ? 0x0480 : 0x0999);
        EXPECT_EQ(word(o, wram::SpriteYPos + kKeg), placed ? 0x0120 : 0x0999);
        EXPECT_EQ(word(o, wram::HeroLinkedSlot), c.result == kReleased || c.result == kBroken ? 0 : kKeg);
        if (c.result == kReleased) {
            EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kKeg), 0);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0x0500);
            EXPECT_EQ(word(o, wram::SpriteXSpeed + kKeg), 0);
            EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + kKeg), 0);
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 7);
            EXPECT_EQ(word(o, kLink + kKeg), 0x0002);
        }
        if (c.result == kCarried) {
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 1);
            EXPECT_EQ(word(o, wram::SpriteYSpeed + kKeg), 0xFF00);
        }
        if (c.result == kBroken) {
            EXPECT_EQ(word(o, wram::SpriteType + kKeg), 0);
        }
    }
}

class SteelKegRiderTest : public SteelKegTest {
protected:
    void SetUp() override {
        SteelKegTest::SetUp();
        contact_ = true;
        wram_word(wram::SpriteYSpeed + 2, 0xFF80); // the hero falls onto the keg
    }
};

// The keg carries the active hero while it touches it, rides nothing and
// falls; otherwise the state word becomes 2. Either way the keg moves,
// turns and hits in the same frame; an event frame runs CODE_BFCF42 only.
TEST_F(SteelKegRiderTest, CarriesTheFallingActiveHero) {
    const Names step{"CODE_BBA4C8", "CODE_BBA574", "CODE_BFD221", "CODE_BFD1C3", "CODE_BFD2B0"};
    const Names carried{"CODE_BBA4C8", "CODE_BBA574", "CODE_BFD195", "CODE_BFD221", "CODE_BFD1C3", "CODE_BFD2B0"};
    struct Case {
        const char* what;
        uint16_t code, hero_slot, mount, y_speed;
        bool contact;
        const Names* calls;
    };
    const Case cases[] = {
        {"carried", 0, 2, 0, 0xFF80, true, &carried},      {"no contact", 0, 2, 0, 0xFF80, false, &step},
        {"riding a buddy", 0, 2, 0x0016, 0xFF80, true, &step}, {"Y speed 0", 0, 2, 0, 0x0000, true, &step},
        {"rising", 0, 2, 0, 0x0100, true, &step},          {"partner alone", 0, 4, 0, 0xFF80, true, &step},
        {"event", 0x0020, 2, 0, 0xFF80, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        contact_ = c.contact;
        hero_slot_ = c.hero_slot;
        wram_word(wram::HeroInputWords + c.hero_slot - 2, c.mount);
        wram_word(wram::SpriteYSpeed + c.hero_slot, c.y_speed);
        wram_word(wram::SpriteEvent + kKeg, c.code);
        Outcome o = frame(3);
        if (!c.calls) {
            EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Anim_Advance", "CODE_BDF4EE"}));
            EXPECT_EQ(word(o, wram::SpriteState + kKeg), 7);
            continue;
        }
        EXPECT_EQ(call_names(o), *c.calls);
        EXPECT_EQ(o.calls[0].a, 0x0004);
        EXPECT_EQ(o.calls[1].a, 0x0040);
        EXPECT_EQ(word(o, wram::SpriteState + kKeg), c.calls == &carried ? 3 : 2);
        if (c.calls == &carried) {
            EXPECT_EQ(o.calls[2].y, 0x0002);
            EXPECT_EQ(word(o, wram::SpriteYPos + 2), 0x0130);
        }
    }
}

} // namespace
