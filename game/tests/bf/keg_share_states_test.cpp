// The keg's later state routines (countdown, touch break, carried, falling
// away, ape-held, and the jump stub between them) and the rider placement.
// The routines they reach outside themselves are the fixture's stubs.
#include "keg_share_fixture.h"

namespace {

using namespace keg_share;

class KegShareStateTest : public KegShareTest {};

// From $0050: $0300 in the frame that stores $0030, negated in each of the
// 48 frames after it, the break-up in frame 81 with $1491 left at 0.
TEST_F(KegShareStateTest, CountdownTremblesThenBreaks) {
    wram_word(kCountdown + kKeg, 0x0050);
    wram_word(wram::SpriteXSpeed + kKeg, 0x0123);
    Outcome o = run_translated(lbl::CODE_BFD0DD, state_entry());
    for (int f = 1; f <= 81; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        if (f > 1) {
            Outcome n = next(lbl::CODE_BFD0DD, o);
            o = std::move(n);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (f == 81) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFCD16", "CODE_BFD06E"}));
            EXPECT_EQ(word(o, kCountdown + kKeg), 0);
            break;
        }
        EXPECT_EQ(call_names(o), (Names{"CODE_BFCD16", "CODE_BFCF39"}));
        EXPECT_EQ(word(o, kCountdown + kKeg), 0x0050 - f);
        const uint16_t speed = f < 32 ? 0x0123 : (f - 32) % 2 == 0 ? 0x0300 : 0xFD00;
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kKeg), speed);
    }
}

// 0 and $8001-$FFFF end at once; $8000 counts on as $7FFF; an event frame
// leaves the countdown and the speed alone.
TEST_F(KegShareStateTest, CountdownEdges) {
    struct Case {
        uint16_t countdown;
        bool event;
        uint16_t after;
        const char* tail;
    };
    const Case cases[] = {{0x0000, false, 0x0000, "CODE_BFD06E"}, {0x8001, false, 0x8001, "CODE_BFD06E"},
                          {0xFFFF, false, 0xFFFF, "CODE_BFD06E"}, {0x8000, false, 0x7FFF, "CODE_BFCF39"},
                          {0x0031, false, 0x0030, "CODE_BFCF39"}, {0x0031, true, 0x0031, "CODE_BFCF42"},
                          {0x0000, true, 0x0000, "CODE_BFCF42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "countdown " << c.countdown << " event " << c.event);
        event_ = c.event;
        wram_word(kCountdown + kKeg, c.countdown);
        Outcome o = run_translated(lbl::CODE_BFD0DD, state_entry());
        EXPECT_EQ(call_names(o), (Names{"CODE_BFCD16", c.tail}));
        EXPECT_EQ(word(o, kCountdown + kKeg), c.after);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + kKeg), c.after == 0x0030 && !c.event ? 0x0300 : 0x0180);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Touch break: only contact with the active hero (mask 1) matters; an
// event stays pending.
TEST_F(KegShareStateTest, TouchBreak) {
    wram_word(wram::SpriteEvent + kKeg, 0x0010);
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "contact" : "no contact");
        found_ = contact, found_slot_ = 2;
        Outcome o = run_translated(lbl::CODE_BFD10C, state_entry());
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", contact ? "CODE_BFD044" : "CODE_BFCF42"}));
        EXPECT_EQ(o.calls[1].a, 0x0001);
        EXPECT_EQ(word(o, wram::SpriteEvent + kKeg), 0x0010);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Carried: an event ends in the animation tail; otherwise placed and hit
// tested (record 13); a hit releases a steel keg, and any other type is
// unlinked at $16F5 + link - 2 and breaks.
TEST_F(KegShareStateTest, CarriedAndApeHeld) {
    struct Case {
        uint16_t type, link;
        bool event, hit;
        Names calls;
        bool unlinked;
    };
    const Case cases[] = {
        {0x22, 2, true, false, {"CODE_BFCD72", "CODE_BFCF19"}, false},
        {0x22, 2, false, false, {"CODE_BFCD72", "CODE_BFCCDB", "CODE_BBA4C8", "CODE_BBA58D", "CODE_BFCF19"}, false},
        {0x22, 2, false, true,
         {"CODE_BFCD72", "CODE_BFCCDB", "CODE_BBA4C8", "CODE_BBA58D", "CODE_B5802F", "CODE_BFCEDD"}, false},
        {0x24, 4, false, true,
         {"CODE_BFCD72", "CODE_BFCCDB", "CODE_BBA4C8", "CODE_BBA58D", "CODE_B5802F", "CODE_BFD04A"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " event " << c.event << " hit " << c.hit);
        event_ = c.event, found_ = c.hit, found_slot_ = 0x0016;
        wram_word(wram::SpriteType + kKeg, c.type);
        wram_word(kLink + kKeg, c.link);
        wram_word(wram::HeroLinkedSlot + c.link - 2, kKeg);
        Outcome o = run_translated(lbl::CODE_BFD11F, state_entry());
        EXPECT_EQ(call_names(o), c.calls);
        if (c.calls.size() > 2) {
            EXPECT_EQ(o.calls[2].a, 0x000D);
        }
        EXPECT_EQ(word(o, wram::HeroLinkedSlot + c.link - 2), c.unlinked ? 0 : kKeg);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }

    // Held by the ape: placed and contact tested while the holder links back
    // and is of type $50; otherwise removed at once.
    constexpr uint16_t kApe = 0x0020;
    struct Ape {
        uint16_t back, type;
        bool event, contact;
        Names calls;
    };
    const Ape apes[] = {
        {kKeg, 0x50, true, false, {"CODE_BFCD72", "CODE_BFCF19"}},
        {kKeg, 0x50, false, false, {"CODE_BFCD72", "CODE_BFCCDB", "Sprite_ComputeHitbox", "CODE_BBA574"}},
        {kKeg, 0x50, false, true,
         {"CODE_BFCD72", "CODE_BFCCDB", "Sprite_ComputeHitbox", "CODE_BBA574", "CODE_BFC745"}},
        {0x0014, 0x50, false, true, {"CODE_BFCD72", "Sprite_Despawn"}},
        {kKeg, 0x51, false, true, {"CODE_BFCD72", "Sprite_Despawn"}},
    };
    for (const Ape& a : apes) {
        SCOPED_TRACE(testing::Message() << "back " << a.back << " type " << a.type << " event " << a.event);
        event_ = a.event, found_ = a.contact, found_slot_ = 2;
        wram_word(kLink + kKeg, kApe);
        wram_word(kLink + kApe, a.back);
        wram_word(wram::SpriteType + kApe, a.type);
        Outcome o = run_translated(lbl::CODE_BFD164, state_entry());
        EXPECT_EQ(call_names(o), a.calls);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// Falling away: gravity, speed, the move without terrain, the animation
// tick, the narrow window; its own RTL.
TEST_F(KegShareStateTest, FallingAwayNeverTestsTheTerrain) {
    Outcome o = run_translated(lbl::CODE_BFD14E, state_entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFB12B", "CODE_BFB18C", "Sprite_ApplyVelocity", "Anim_Advance",
                                    "CODE_BDF421"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The rider copy: the facing bit only, y + 16 wrapping with carry, the
// flags and both X speeds; X = the keg, Y unchanged.
TEST_F(KegShareStateTest, RiderTakesTheKegsFacingHeightFlagsAndSpeeds) {
    struct Case {
        uint16_t keg_attr, rider_attr, keg_y, rider_attr_after, rider_y;
        bool carry;
    };
    const Case cases[] = {{0x3A10, 0x4200, 0x0120, 0x0200, 0x0130, false},
                          {0x7A10, 0x0200, 0x0120, 0x4200, 0x0130, false},
                          {0x4000, 0xC3FF, 0xFFF8, 0xC3FF, 0x0008, true},
                          {0x0000, 0x8001, 0x7FF8, 0x8001, 0x8008, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keg attr " << c.keg_attr << " y " << c.keg_y);
        wram_word(wram::SpriteAttributes + kKeg, c.keg_attr);
        wram_word(wram::SpriteAttributes + 4, c.rider_attr);
        wram_word(wram::SpriteYPos + kKeg, c.keg_y);
        wram_word(wram::SpriteCollisionFlags + kKeg, 0x0301);
        wram_word(wram::SpriteXPos + 4, 0x0444);
        wram_word(wram::SpriteYSpeed + 4, 0xFF80);
        Entry e;
        e.y = 4;
        e.x = 0x9999;
        Outcome o = run_translated(lbl::CODE_BFD195, e);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 4), c.rider_attr_after);
        EXPECT_EQ(word(o, wram::SpriteYPos + 4), c.rider_y);
        EXPECT_EQ(o.cpu.flag_c, c.carry ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + 4), 0x0301);
        EXPECT_EQ(word(o, wram::SpriteXTargetSpeed + 4), 0x0200);
        EXPECT_EQ(word(o, wram::SpriteXSpeed + 4), 0x0180);
        EXPECT_EQ(word(o, wram::SpriteXPos + 4), 0x0444);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + 4), 0xFF80);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kKeg), c.keg_attr);
        EXPECT_EQ(o.cpu.x, kKeg);
        EXPECT_EQ(o.cpu.y, 4);
        EXPECT_EQ(o.cpu.a, 0x0180);
    }
}

} // namespace
