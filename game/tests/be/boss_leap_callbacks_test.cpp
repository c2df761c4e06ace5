// The twin spawn and the boss's leap callbacks: aimed leaps by the hero's
// distance, plain leaps by the leap speed, a new series, the replay counter
// and the camera fix, and a boss series over several frames.
#include "sprite_callbacks3_fixture.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace callbacks3_test;
using namespace wram::sprite_states;

constexpr uint16_t kBossX = 0x0200;

// Each test seeds the boss's parameter words, runs one callback and checks speeds, state, counters
// and calls. Boss and hero start at the same x position, so the distance is 0 until a test moves
// the hero.
class BossLeapCallbackTest : public Callbacks3Test {
protected:
    void SetUp() override {
        Callbacks3Test::SetUp();
        stub(lbl::CODE_B6FC74, StubReturn::kRtl);
        slot_word(wram::SpriteXPos, kBossX);
        wram_word(wram::SpriteXPos + kHero, kBossX);
        // Plain leaps add this word to half the horizontal speed to get the vertical speed.
        slot_word(TypeParam14C5, 0x0300);
        // State 9 differs from the states the callbacks set, so a missing write cannot pass
        // unnoticed.
        slot_word(wram::SpriteState, 0x0009);
    }
    // The next call of the scenario, from where the last one ended.
    Outcome next(const KitLabel& l, const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.x = kSlot;
        e.db = 0xBE;
        e.s = 0x01FF;
        return run_translated(l, e);
    }
};

TEST_F(BossLeapCallbackTest, TwinSpawnInOrderWithItsSound) {
    struct Case {
        uint16_t free_from;  // first free slot offset among 30-50, 0 for none
        uint16_t first_type, second_type, spawned;
    };
    // With no free slot both spawns fail, with only slot 50 free the second fails, and with 48 and
    // 50 free both succeed. The spawned-slot word reflects the last attempt, so it is 0 in the
    // middle case although one sprite was made.
    for (const Case& c : {Case{0, 0x0001, 0x0001, 0x0000}, Case{50, kSpawnType, 0x0001, 0x0000},
                          Case{48, kSpawnType, kSpawnType, 50}}) {
        SCOPED_TRACE(c.free_from);
        fill_slots(30, 50);
        if (c.free_from) {
            for (uint16_t s = c.free_from; s <= 50; s += 2) wram_word(wram::SpriteType + s, 0);
        }
        slot_word(wram::SpriteXSpeed, 0x1234);
        Outcome o = call(lbl::CODE_BEE636);
        // Both spawns are tried and the sound is queued even when no slot is free.
        ASSERT_EQ(call_names(o), (Names{"CODE_B5801C", "CODE_B5801C", "Sound_QueueSFX_Far"}));
        EXPECT_EQ(o.calls[0].y, 0xF8E5);
        EXPECT_EQ(o.calls[1].y, 0xF8F9);
        EXPECT_EQ(o.calls[2].a, 0x005F);
        if (c.free_from) {
            EXPECT_EQ(word(o, wram::SpriteType + c.free_from), c.first_type);
            if (c.free_from < 50) {
                EXPECT_EQ(word(o, wram::SpriteType + 50), c.second_type);
            }
        }
        EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), c.spawned);
        EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BossLeapCallbackTest, AimedLeapsByTheHerosDistance) {
    struct Case {
        int d;
        uint16_t speed;
    };
    // The speed is about five and a quarter times the distance: 100 gives 400 + 100 + 25 = 525, or
    // $020D. Rounding differs by side, since -100 gives -524 and -1 gives -4 where 1 gives 5.
    for (const Case& c : {Case{100, 0x020D}, Case{-100, 0xFDF4}, Case{2, 0x000B}, Case{-1, 0xFFFC}, Case{0, 0x0000},
                          Case{1, 0x0005}, Case{-4, 0xFFEC}}) {
        SCOPED_TRACE(c.d);
        wram_word(wram::SpriteXPos + kHero, static_cast<uint16_t>(kBossX + c.d));
        // A nonzero counter selects the aimed leap, which takes one off it and uses the fixed
        // vertical speed $0A80.
        slot_word(TypeParam1491, 0x0003);
        Outcome o = call(lbl::bank_BE_E667);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.speed);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.speed);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), 0x0A80);
        EXPECT_EQ(slot(o, TypeParam1491), 0x0002);
        EXPECT_EQ(slot(o, wram::SpriteState), 6);
        EXPECT_EQ(word(o, wram::ScratchPointer), static_cast<uint16_t>(c.d));
        EXPECT_EQ(call_names(o), (Names{"CODE_B5801C", "CODE_B5801C", "Sound_QueueSFX_Far"}));
        EXPECT_EQ(started(o), 0xFFFF);
    }
    // The loop ended with the hero 4 to the left, so a distance of 100 is seeded again for the
    // yield check.
    wram_word(wram::SpriteXPos + kHero, kBossX + 100);
    slot_word(TypeParam1491, 0x0003);
    Entry e = script_call();
    expect_every_yield_resumes(lbl::bank_BE_E667, e);
}

TEST_F(BossLeapCallbackTest, PlainLeapsAndTheLeapSpeed) {
    struct Plain {
        uint16_t leap, attr, xspeed, xspeed_after, target_after, yspeed;
    };
    // A leap speed of 0 keeps the current x speed and leaves the target alone. Otherwise the
    // magnitude of the leap speed is used, negative when facing left. The vertical speed is half
    // the magnitude plus $0300: $FD00 gives $0180 + $0300 = $0480. For $8000 the magnitude stays
    // $8000, and halving it unsigned gives $4000 + $0300.
    for (const Plain& p : {Plain{0x0000, 0x0000, 0xFE00, 0xFE00, 0x5555, 0x0400},
                           Plain{0x0000, 0x0000, 0x8000, 0x8000, 0x5555, 0x4300},
                           Plain{0xFD00, 0x0000, 0x1111, 0x0300, 0x0300, 0x0480},
                           Plain{0xFD00, 0x4000, 0x1111, 0xFD00, 0xFD00, 0x0480},
                           Plain{0x0200, 0x4000, 0x1111, 0xFE00, 0xFE00, 0x0400}}) {
        SCOPED_TRACE(testing::Message() << std::hex << p.leap << " " << p.attr << " " << p.xspeed);
        slot_word(TypeParam1491, 0);
        slot_word(TypeParam145D, p.leap);
        slot_word(wram::SpriteAttributes, p.attr);
        slot_word(wram::SpriteXSpeed, p.xspeed);
        slot_word(wram::SpriteXTargetSpeed, 0x5555);
        Outcome o = call(lbl::bank_BE_E667);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), p.xspeed_after);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), p.target_after);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), p.yspeed);
        EXPECT_EQ(slot(o, wram::SpriteState), 6);
        // The counter must stay at 0 and not wrap to $FFFF, since a nonzero value would turn the
        // next leap into an aimed one.
        EXPECT_EQ(slot(o, TypeParam1491), 0);
        EXPECT_TRUE(call_names(o).empty());
    }
    // The subroutine alone (by JSR) and with its animation.
    for (uint16_t attr : {0x0000, 0x4000}) {
        slot_word(TypeParam145D, 0xFD00);
        slot_word(wram::SpriteAttributes, attr);
        Entry e;
        e.x = kSlot;
        e.db = 0xBE;
        Outcome o = run_translated(lbl::CODE_BEE6C4, e);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), attr ? 0xFD00 : 0x0300);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), attr ? 0xFD00 : 0x0300);
        Outcome with_anim = call(lbl::CODE_BEE7F7);
        EXPECT_EQ(slot(with_anim, wram::SpriteXSpeed), attr ? 0xFD00 : 0x0300);
        EXPECT_EQ(started(with_anim), 0x0194);
    }
}

TEST_F(BossLeapCallbackTest, NewSeriesTurnsTowardTheHero) {
    struct Case {
        int d;
        uint16_t attr, attr_after, speeds;
    };
    // Attribute bit 14 is cleared only when the hero is to the right; distance 0 counts as left.
    // The other bits stay. Both speeds equal the new attribute word, negated when facing left, so
    // $7000 gives $9000.
    for (const Case& c : {Case{0, 0x0000, 0x4000, 0xC000}, Case{1, 0x3000, 0x3000, 0x3000},
                          Case{-1, 0x3000, 0x7000, 0x9000}, Case{40, 0x4001, 0x0001, 0x0001}}) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << std::hex << " attr " << c.attr);
        wram_word(wram::SpriteXPos + kHero, static_cast<uint16_t>(kBossX + c.d));
        slot_word(wram::SpriteAttributes, c.attr);
        slot_word(TypeParam145D, 0xFF00);
        slot_word(wram::SpritePartnerSlot, 0x0040);
        slot_word(wram::SpriteSeriesCount, 3);
        slot_word(wram::SpriteSeriesGrowth, 2);
        slot_word(wram::SpriteStateTimer, 0x0077);
        Outcome o = call(lbl::bank_BE_E801);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr_after);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.speeds);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.speeds);
        // The leap speed becomes its magnitude plus the word in the partner field: $0100 + $0040.
        EXPECT_EQ(slot(o, TypeParam145D), 0x0140);
        // The aimed-leap counter takes the series count before the growth is added, so it gets 3
        // while the count moves on to 5.
        EXPECT_EQ(slot(o, TypeParam1491), 3);
        EXPECT_EQ(slot(o, wram::SpriteSeriesCount), 5);
        EXPECT_EQ(slot(o, wram::SpriteStateTimer), 0);
        EXPECT_EQ(started(o), 0x0194);
    }
}

TEST_F(BossLeapCallbackTest, StateSoundSpawnReplayAndCamera) {
    fill_slots(2, 28);
    Outcome o = call(lbl::CODE_BEE761);
    EXPECT_EQ(slot(o, wram::SpriteState), 4);
    ASSERT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far", "CODE_B5804C"}));
    EXPECT_EQ(o.calls[0].a, 0x0003);
    EXPECT_EQ(o.calls[1].y, 0xF8C9);

    struct Replay {
        uint16_t count, after;
        bool replays;
    };
    // The count is lowered first and then compared with 0. A start of 1 therefore ends the
    // replays, while a start of 0 wraps to $FFFF and replays.
    for (const Replay& r : {Replay{1, 0, false}, Replay{0, 0xFFFF, true}, Replay{5, 4, true}}) {
        SCOPED_TRACE(r.count);
        slot_word(TypeParam14F9, r.count);
        slot_word(wram::hitbox::CollisionClass, 0x00C1);
        slot_word(wram::SpriteStateTimer, 0x0030);
        Outcome e = call(lbl::bank_BE_E776);
        EXPECT_EQ(slot(e, TypeParam14F9), r.after);
        EXPECT_EQ(started(e), r.replays ? 0x0196 : 0xFFFF);
        EXPECT_EQ(slot(e, wram::hitbox::CollisionClass), r.replays ? 0x00C1 : 0);
        EXPECT_EQ(slot(e, wram::SpriteStateTimer), r.replays ? 0x0030 : 0);
        // Only the final pass clears the collision class and the timer and makes the camera call.
        EXPECT_EQ(call_names(e), r.replays ? Names{} : Names{"CODE_B6FC74"});
    }

    slot_word(wram::SpriteSubStateWord, 1);
    Outcome sub = call(lbl::bank_BE_E93B);
    EXPECT_EQ(slot(sub, wram::SpriteSubStateWord), 4);
    EXPECT_EQ(started(sub), 0x0199);
}

// A series: a new series, aimed leaps until the counter is 0, then plain
// leaps; the next series starts faster and with more aimed leaps.
TEST_F(BossLeapCallbackTest, ASeriesOverSeveralFrames) {
    slot_word(TypeParam145D, 0x0200);
    slot_word(wram::SpritePartnerSlot, 0x0040);
    slot_word(wram::SpriteSeriesCount, 2);
    slot_word(wram::SpriteSeriesGrowth, 1);
    slot_word(TypeParam14C5, 0x0100);
    wram_word(wram::SpriteXPos + kHero, kBossX + 100);
    std::vector<Outcome> runs;
    // Seven outcomes are stored in all. Room for eight keeps the vector from moving them while the
    // next call still refers to the last one.
    runs.reserve(8);
    runs.push_back(call(lbl::bank_BE_E801));
    EXPECT_EQ(slot(runs.back(), TypeParam145D), 0x0240);
    EXPECT_EQ(slot(runs.back(), TypeParam1491), 2);
    // No movement runs between the calls, so the distance stays 100 and both aimed leaps get the
    // same speed.
    for (uint16_t left : {1, 0}) {
        runs.push_back(next(lbl::bank_BE_E667, runs.back()));
        EXPECT_EQ(slot(runs.back(), TypeParam1491), left);
        EXPECT_EQ(slot(runs.back(), wram::SpriteYSpeed), 0x0A80);
        EXPECT_EQ(slot(runs.back(), wram::SpriteXSpeed), 0x020D);
    }
    for (int k = 0; k < 2; ++k) {  // plain from now on, toward the hero (facing right)
        runs.push_back(next(lbl::bank_BE_E667, runs.back()));
        EXPECT_EQ(slot(runs.back(), TypeParam1491), 0);
        EXPECT_EQ(slot(runs.back(), wram::SpriteXSpeed), 0x0240);
        // Half of the leap speed $0240 is $0120, and $0100 is the base seeded above.
        EXPECT_EQ(slot(runs.back(), wram::SpriteYSpeed), 0x0120 + 0x0100);
        EXPECT_TRUE(call_names(runs.back()).empty());
    }
    runs.push_back(next(lbl::bank_BE_E801, runs.back()));
    EXPECT_EQ(slot(runs.back(), TypeParam145D), 0x0280);
    // The first series raised the count from 2 to 3, so this one has three aimed leaps, and the
    // leap speed grows by another $40.
    EXPECT_EQ(slot(runs.back(), TypeParam1491), 3);
    EXPECT_EQ(slot(runs.back(), wram::SpriteSeriesCount), 4);
    runs.push_back(next(lbl::bank_BE_E667, runs.back()));
    EXPECT_EQ(slot(runs.back(), TypeParam1491), 2);
    EXPECT_EQ(slot(runs.back(), wram::SpriteYSpeed), 0x0A80);
}

} // namespace
