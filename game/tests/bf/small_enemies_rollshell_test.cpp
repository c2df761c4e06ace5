// The walking enemy with knock-back (type $2F): the dispatch through its
// five-word table, the hit reaction (event 4 knocks back by the hitter's
// flip, again on a repeat; any other event defeats; the word is cleared),
// the order of each state's frame, the decay of the knock-back speed to 0,
// the wall turn one frame after the wall, the one-frame start state and
// the yield policy. The gravity steps, the speed approach, the ageing of
// the collision flags and the enemy's own routines run for real; the
// terrain step, animation, sound, contact and off-screen callees are
// recording stubs.
#include "small_enemies_fixture.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_enemies;
using namespace wram;
using namespace wram::sprite_states;

constexpr uint32_t kTable = 0xBFEFC9;
constexpr uint16_t kHitter = 0x1E;

class RollshellTest : public SmallEnemiesTest {
protected:
    void SetUp() override {
        SmallEnemiesTest::SetUp();
        table(kTable, {0xEFD3, 0xEFE7, 0xEFF6, 0xF005, 0xF01F});
        // The speed approach's rate table (cartridge data) and the shift
        // chain it enters (rate index 1: four LSR A, RTS).
        table(0xBFB255, {0xB278, 0xB277, 0xB276, 0xB275, 0xB274, 0xB273, 0xB279, 0xB27A, 0xB267});
        // The shift chain as listed.
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
        callee(lbl::Player_CallStateRoutine, StubReturn::kRts);
        callee(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        callee(lbl::Anim_Advance, StubReturn::kRtl);
        callee(lbl::Anim_Start, StubReturn::kRtl);
        callee(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        callee(lbl::CODE_BFFA85, StubReturn::kRtl);
        callee(lbl::CODE_BFC70F, StubReturn::kRts);
        callee(lbl::CODE_BDF4DF, StubReturn::kRtl);
        callee(lbl::CODE_BDF4EE, StubReturn::kRtl);
        callee(lbl::CODE_BDF421, StubReturn::kRtl);
        wram_word(SpriteType + kSlot, 0x002F);
        slot_word(hitbox::CollisionClass, 0x0021);
        slot_word(SpriteXTargetSpeed, 0x0100);
        slot_word(SpriteXSpeed, 0x0100);
        slot_word(SpriteWorkWord, 0x0100);
        slot_word(SpriteFlagWord, 0x00F7);
        slot_word(SpriteEventSource, kHitter);
    }
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        return run(lbl::QVR1_NorSpr2F_Rollshell_Main, main_entry(0x2F));
    }
    Outcome next(const Outcome& previous) { return run(lbl::QVR1_NorSpr2F_Rollshell_Main, next_frame(previous, 0x2F)); }
};

TEST_F(RollshellTest, TheTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    const KitLabel* states[] = {&lbl::CODE_BFEFD3, &lbl::CODE_BFEFE7, &lbl::CODE_BFEFF6, &lbl::CODE_BFF005,
                                &lbl::CODE_BFF01F};
    for (const KitLabel* s : states) stub(*s, StubReturn::kRtl);
    for (uint16_t state = 0; state < 5; ++state) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        Outcome o = run_translated(lbl::QVR1_NorSpr2F_Rollshell_Main, main_entry(0x2F));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, states[state]->addr);
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    unknown_target(kTable + 2 * 4);
    Outcome o = frame(4);
    EXPECT_TRUE(ran_unknown_target(o));
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(RollshellTest, HitReactionKnocksBackOnFourAndDefeatsOnAnyOther) {
    const struct {
        const char* what;
        uint16_t event, hitter_attr;
        bool carry;
        uint16_t state, y_speed, x_speed, target, saved, flags, klass;
        Names calls;
        uint16_t anim;
    } cases[] = {
        {"no event", 0x0000, 0x0000, false, 0, 0, 0x0100, 0x0100, 0, 0x00F7, 0x0021, {}, 0},
        {"event 4, hitter not flipped", 0x0004, 0x0000, true, 4, 0x0400, 0x0400, 0, 0x0100, 0x00F4, 0x0021,
         {"Anim_Start", "CODE_BFFA85"}, 0x013C},
        {"event 4, hitter flipped", 0x0004, 0x4000, true, 4, 0x0400, 0xFC00, 0, 0x0100, 0x00F4, 0x0021,
         {"Anim_Start", "CODE_BFFA85"}, 0x013C},
        {"event 1", 0x0001, 0x4000, true, 1, 0x0600, 0x0100, 0x0100, 0, 0x00F7, 0,
         {"Anim_Start", "Sound_QueueSFX_Far", "CODE_BFFA85"}, 0x013A},
        {"event $20", 0x0020, 0x0000, true, 1, 0x0600, 0x0100, 0x0100, 0, 0x00F7, 0,
         {"Anim_Start", "Sound_QueueSFX_Far", "CODE_BFFA85"}, 0x013A},
        {"event 5", 0x0005, 0x0000, true, 1, 0x0600, 0x0100, 0x0100, 0, 0x00F7, 0,
         {"Anim_Start", "Sound_QueueSFX_Far", "CODE_BFFA85"}, 0x013A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteEvent, c.event);
        wram_word(SpriteAttributes + kHitter, c.hitter_attr);
        Entry e;
        e.x = e.y = 0x0F0F;
        Outcome o = run(lbl::CODE_BFF03C, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(slot(o, SpriteEvent), 0);
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(slot(o, SpriteYSpeed), c.y_speed);
        EXPECT_EQ(slot(o, SpriteXSpeed), c.x_speed);
        EXPECT_EQ(slot(o, SpriteXTargetSpeed), c.target);
        EXPECT_EQ(slot(o, TypeParam1491), c.saved);
        EXPECT_EQ(slot(o, SpriteFlagWord), c.flags);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), c.klass);
        EXPECT_EQ(seen_names(), c.calls);
        if (!c.calls.empty()) {
            EXPECT_EQ(seen_[0].a, c.anim);
        }
        if (c.calls.size() == 3) {
            EXPECT_EQ(seen_[1].a, 0x0047);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // A repeated event 4 saves the 0 the first knock-back left as target.
    slot_word(SpriteEvent, 0x0004);
    Outcome first = frame(4);
    EXPECT_EQ(slot(first, TypeParam1491), 0x0100);
    set_slot(first, SpriteEvent, 0x0004);
    Outcome again = next(first);
    EXPECT_EQ(slot(again, TypeParam1491), 0);
    EXPECT_EQ(slot(again, SpriteXSpeed), 0x0400);
    EXPECT_EQ(slot(again, SpriteState), 4);
    EXPECT_EQ(seen_names(), (Names{"Anim_Start", "CODE_BFFA85"}));
}

TEST_F(RollshellTest, EachStateFrameInItsOrder) {
    const Names walk = {"Sprite_TerrainCollisionB", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4DF"};
    const Names defeat = {"Anim_Start", "Sound_QueueSFX_Far", "CODE_BFFA85"};
    const struct {
        const char* what;
        uint16_t state, event;
        Names calls;
    } cases[] = {
        {"walking", 0, 0, walk},
        {"walking, hit after the move", 0, 1,
         {"Sprite_TerrainCollisionB", "Anim_Advance", "Anim_Start", "Sound_QueueSFX_Far", "CODE_BFFA85"}},
        {"defeated", 1, 1, {"Player_CallStateRoutine", "Anim_Advance", "CODE_BDF421"}},
        {"start", 2, 1, {}},
        {"light gravity", 3, 0, {"Sprite_TerrainCollisionB", "Anim_Advance", "CODE_BFC70F", "CODE_BDF4EE"}},
        {"light gravity, hit before any move", 3, 1, defeat},
        {"knock-back, no contact test", 4, 0, {"Sprite_TerrainCollisionB", "Anim_Advance", "CODE_BDF4EE"}},
        {"knock-back, hit before any move", 4, 1, defeat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteEvent, c.event);
        Outcome o = frame(c.state);
        EXPECT_EQ(seen_names(), c.calls);
        if (c.state == 1) {
            EXPECT_EQ(seen_[0].a, 100);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(RollshellTest, StartStateChangesOnlyTheSpeedWordsAndTheState) {
    slot_word(SpriteXTargetSpeed, 0xFF40);
    slot_word(SpriteYSpeed, 0x0123);
    Outcome o = frame(2);
    EXPECT_EQ(slot(o, SpriteWorkWord), 0xFF40);
    EXPECT_EQ(slot(o, SpriteXTargetSpeed), 0);
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0x0100);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x0123);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(RollshellTest, KnockBackSpeedDecaysToZeroBelowSixteen) {
    slot_word(SpriteEvent, 0x0004);
    std::vector<Outcome> frames;
    frames.reserve(80);
    frames.push_back(frame(0)); // the hit: speed $0400, target 0
    uint16_t expected = 0x0400;
    EXPECT_EQ(slot(frames.back(), SpriteXSpeed), expected);
    while (expected != 0) {
        expected = expected < 0x0010 ? 0 : static_cast<uint16_t>(expected - (expected >> 4));
        frames.push_back(next(frames.back()));
        ASSERT_EQ(slot(frames.back(), SpriteXSpeed), expected) << frames.size();
        ASSERT_LT(frames.size(), 80u);
    }
    EXPECT_EQ(slot(frames.back(), SpriteState), 4);
}

TEST_F(RollshellTest, WallTurnsTheWalkerOneFrameLate) {
    // The terrain stand-in reports a wall (clearing the speeds) when told to.
    bool wall = true;
    callee(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [&wall](RecompCpu* cpu) {
        if (!wall) return;
        const uint16_t f = static_cast<uint16_t>(kit_rd16(cpu, SpriteCollisionFlags + kSlot) | 0x0002);
        kit_wr16(cpu, SpriteCollisionFlags + kSlot, f);
        kit_wr16(cpu, SpriteXSpeed + kSlot, 0);
        kit_wr16(cpu, SpriteXTargetSpeed + kSlot, 0);
    });
    Outcome hit_wall = frame(0);
    EXPECT_EQ(slot(hit_wall, SpriteWorkWord), 0x0100); // no turn yet
    wall = false;
    Outcome turned = next(hit_wall);
    EXPECT_EQ(slot(turned, SpriteWorkWord), 0xFF00);
    EXPECT_EQ(slot(turned, SpriteXTargetSpeed), 0xFF00);
    EXPECT_EQ(slot(turned, SpriteXSpeed), 0xFFF0); // from 0 towards $FF00 by a sixteenth
    Outcome on = next(turned);
    EXPECT_EQ(slot(on, SpriteWorkWord), 0xFF00); // the aged flags hold no wall any more
    // A walking speed of 0 stays 0; states 3 and 4 do not turn.
    wall = true;
    for (uint16_t state : {0, 3, 4}) {
        SCOPED_TRACE(state);
        slot_word(SpriteWorkWord, state == 0 ? 0 : 0x0100);
        slot_word(SpriteCollisionFlags, 0x0002);
        Outcome o = frame(state);
        EXPECT_EQ(slot(o, SpriteWorkWord), state == 0 ? 0 : 0x0100);
    }
}

TEST_F(RollshellTest, ResumesFromEveryYield) {
    for (uint16_t state = 0; state < 5; ++state) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::QVR1_NorSpr2F_Rollshell_Main, main_entry(0x2F));
    }
    // The hit reaction on its own: no event, a defeat, the knock-back.
    for (uint16_t event : {0x0000, 0x0001, 0x0004}) {
        SCOPED_TRACE(event);
        slot_word(SpriteEvent, event);
        run_differential(lbl::CODE_BFF03C, Entry{});
        expect_every_yield_resumes(lbl::CODE_BFF03C, Entry{});
    }
}

} // namespace
