// The hero event word and its two event animations: every event value on
// the ground and in the air, the standing test of event 2, the release of
// the held sprite by LevelFlags bit 5, the hold flag from GameStateFlags
// bit 0, the second hero's animation record, the shared word, and the
// forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// One word serves both heroes: it is not indexed by slot, so the hero that takes an event also
// clears it for the other.
constexpr uint16_t kEventWord = 0x1E2B;
// Slots are even because they are byte offsets into arrays of words. Neither slot equals a
// HeroIndex value used here (0 or 2), so an access indexed by the wrong one lands on a different
// word.
constexpr uint16_t kSlot = 0x0004;
constexpr uint16_t kOtherSlot = 0x0006;

// Starts each test from a hero in state 2 with no event written. The two callees are stubs, so the
// call list shows which animation was asked for and whether the held sprite was released.
class HeroEventWordTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF876C, lbl::CODE_BFFD24, lbl::CODE_BFFD2B, lbl::CODE_BFFD3E});
        // Records the number as passed in the hero's animation word, as the
        // real routine does before it starts the hero's own version.
        stub(lbl::Player_SetAnimation, StubReturn::kRtl, [](RecompCpu* cpu) {
            // HeroIndex is a byte offset, 0 or 2, and picks the hero's word in HeroAnimation.
            uint16_t hero = kit_rd16(cpu, 0x7E0000 + wram::HeroIndex);
            kit_wr16(cpu, 0x7E0000 + wram::HeroAnimation + hero, cpu->a);
        });
        // Does nothing; only its presence in the call list matters.
        stub(lbl::CODE_BFA260, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        // State 2 and class 3 differ from the values the events write ($11, $55 or $4E, and 0), so
        // an untouched word can be told from a written one.
        wram_word(wram::SpriteState + kSlot, 0x0002);
        wram_word(wram::hitbox::CollisionClass + kSlot, 0x0003);
        wram_word(wram::InidispShadow, 0x000F);
    }
    // Marker values in the registers, unrelated to the slot, HeroIndex or event.
    static Entry entry() {
        Entry e;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        return e;
    }
};

TEST_F(HeroEventWordTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF876C", "CODE_BFFD24", "CODE_BFFD2B", "CODE_BFFD3E"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// One row: the inputs, then what memory and the call list must hold after a single run.
struct EventCase {
    const char* name;
    uint16_t event, flags, level_flags;
    uint16_t state, word_after, class_after;
    std::vector<std::string> calls;
    uint16_t animation; // A passed to Player_SetAnimation, 0 when not called
};

TEST_F(HeroEventWordTest, EventTable) {
    // The flag values separate two ground tests. Events 1 and 3 need only bit 0, so $1001 passes
    // for event 1; event 2 also refuses bit 12, so $1001 fails while $0101 passes. Event 4 looks
    // at neither, and leaves its word and the collision class as they were.
    const std::vector<EventCase> cases = {
        {"nothing pending", 0, 0x0001, 0, 0x0002, 0, 0x0003, {}, 0},
        {"value 5 is left in place", 5, 0x0001, 0, 0x0002, 5, 0x0003, {}, 0},
        {"$8001 is left in place", 0x8001, 0x0001, 0, 0x0002, 0x8001, 0x0003, {}, 0},
        {"event 1 in the air waits", 1, 0x0000, 0, 0x0002, 1, 0x0003, {}, 0},
        {"event 3 in the air waits", 3, 0x1000, 0, 0x0002, 3, 0x0003, {}, 0},
        {"event 1 on the ground", 1, 0x0001, 0, 0x0011, 0, 0, {"Player_SetAnimation", "CODE_BFA260"}, 0x63},
        {"event 1 tests bit 0 alone", 1, 0x1001, 0, 0x0011, 0, 0, {"Player_SetAnimation", "CODE_BFA260"}, 0x63},
        {"event 3 on the ground", 3, 0x0001, 0, 0x0055, 0, 0, {"Player_SetAnimation", "CODE_BFA260"}, 0x63},
        {"event 1 keeps the held sprite", 1, 0x0001, 0x0020, 0x0011, 0, 0, {"Player_SetAnimation"}, 0x63},
        {"event 3 keeps the held sprite", 3, 0x0001, 0x0020, 0x0055, 0, 0, {"Player_SetAnimation"}, 0x63},
        {"event 2 not standing", 2, 0x1001, 0, 0x0002, 2, 0x0003, {}, 0},
        {"event 2 in the air", 2, 0x0000, 0, 0x0002, 2, 0x0003, {}, 0},
        {"event 2 standing", 2, 0x0001, 0, 0x0011, 0, 0, {"Player_SetAnimation"}, 0x64},
        {"event 2 standing, other bits", 2, 0x0101, 0, 0x0011, 0, 0, {"Player_SetAnimation"}, 0x64},
        {"event 4 in the air", 4, 0x0000, 0, 0x004E, 4, 0x0003, {}, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(kEventWord, c.event);
        wram_word(wram::SpriteCollisionFlags + kSlot, c.flags);
        wram_word(wram::LevelFlags, c.level_flags);
        // State and class are not set again between rows, so each run must start from the
        // fixture's memory and leave its results in the outcome alone. Otherwise the rows
        // expecting state 2 would fail after one that wrote $55.
        Outcome o = run_differential(lbl::CODE_BF876C, entry());
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.state);
        EXPECT_EQ(word(o, kEventWord), c.word_after);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kSlot), c.class_after);
        EXPECT_EQ(call_names(o), c.calls);
        if (c.animation != 0) {
            // Stops the test before calls[0] is read from an empty list.
            ASSERT_FALSE(o.calls.empty());
            EXPECT_EQ(o.calls[0].a, c.animation);
            EXPECT_EQ(word(o, wram::HeroAnimation), c.animation);
        }
        // Event 4 alone starts the fade: $000F becomes $820F, with the brightness in the low byte
        // unchanged.
        EXPECT_EQ(word(o, wram::InidispShadow), c.event == 4 ? 0x820F : 0x000F);
    }
}

// Event 4 does not clear its word, so a second call sets the state and restarts the fade, whatever
// happened in between.
TEST_F(HeroEventWordTest, EventFourIsTakenAgainAtEveryCall) {
    wram_word(kEventWord, 4);
    Outcome first = run_differential(lbl::CODE_BF876C, entry());
    first.wram[wram::SpriteState + kSlot] = 0x02; // the state moved on meanwhile
    // Only the low byte is replaced, so the word goes from $820F to $820A, and the second run must
    // bring it back to $820F.
    first.wram[wram::InidispShadow] = 0x0A;       // the fade ran
    Entry next = routine_test::continuing(first);
    Outcome second = run_differential(lbl::CODE_BF876C, next);
    EXPECT_EQ(word(second, wram::SpriteState + kSlot), 0x004E);
    EXPECT_EQ(word(second, wram::InidispShadow), 0x820F);
    EXPECT_EQ(word(second, kEventWord), 4);
}

// Bit 0 set adds bit 13, so $0001 becomes $2001. Bit 0 clear leaves the word alone: $2000 keeps
// its bit 13 rather than losing it.
TEST_F(HeroEventWordTest, HoldFlagFollowsGameStateBitZero) {
    const struct {
        uint16_t before, after;
    } cases[] = {{0x0001, 0x2001}, {0x2000, 0x2000}, {0x0000, 0x0000}, {0x2001, 0x2001}};
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    // Events 1 and 2 start different animations, $63 and $64, so the flag is checked on both
    // paths.
    for (uint16_t event : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "event " << event << " flags " << c.before);
            wram_word(kEventWord, event);
            wram_word(wram::GameStateFlags, c.before);
            Outcome o = run_differential(lbl::CODE_BF876C, entry());
            EXPECT_EQ(word(o, wram::GameStateFlags), c.after);
        }
    }
}

// The number passed is the same for either hero; only the word it is recorded in moves, by
// HeroIndex.
TEST_F(HeroEventWordTest, SecondHeroRecordsTheNumberAsPassed) {
    wram_word(wram::HeroIndex, 2);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    for (uint16_t event : {1, 2, 3}) {
        SCOPED_TRACE(event);
        wram_word(kEventWord, event);
        Outcome o = run_differential(lbl::CODE_BF876C, entry());
        uint16_t number = event == 2 ? 0x64 : 0x63;
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls[0].a, number);
        EXPECT_EQ(word(o, wram::HeroAnimation + 2), number);
        // The first hero's word must stay untouched.
        EXPECT_EQ(word(o, wram::HeroAnimation), 0);
    }
}

TEST_F(HeroEventWordTest, FirstHeroToTakeTheEventLeavesNothingForTheOther) {
    wram_word(kEventWord, 1);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    // The second hero also stands on the ground in state 2, so only the cleared event word can
    // keep it from reacting.
    wram_word(wram::SpriteCollisionFlags + kOtherSlot, 0x0001);
    wram_word(wram::SpriteState + kOtherSlot, 0x0002);
    Outcome first = run_differential(lbl::CODE_BF876C, entry());
    EXPECT_EQ(word(first, wram::SpriteState + kSlot), 0x0011);
    // Writing the low byte is enough, as the slot and HeroIndex both have a zero high byte.
    first.wram[wram::CurrentSpriteSlot] = kOtherSlot;
    first.wram[wram::HeroIndex] = 2;
    Entry next = routine_test::continuing(first);
    Outcome second = run_differential(lbl::CODE_BF876C, next);
    EXPECT_EQ(word(second, wram::SpriteState + kOtherSlot), 0x0002);
    EXPECT_TRUE(call_names(second).empty());
}

TEST_F(HeroEventWordTest, ForcedYieldsResumeOnEveryPath) {
    // With bit 0 set, the runs that start an animation also pass through the write of the hold
    // flag.
    wram_word(wram::GameStateFlags, 0x0001);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0001);
    for (uint16_t event : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(event);
        wram_word(kEventWord, event);
        expect_every_yield_resumes(lbl::CODE_BF876C, entry());
    }
    // The remaining path: event 1 in the air, which waits and starts nothing.
    wram_word(kEventWord, 1);
    wram_word(wram::SpriteCollisionFlags + kSlot, 0x0000);
    expect_every_yield_resumes(lbl::CODE_BF876C, entry());
}

} // namespace
