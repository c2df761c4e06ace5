// The breakable wall (type $14): the state dispatch over its nine-word
// table, the standing and hidden sections' hit reactions (any non-zero
// event), the break effects (five spawns whatever fails, shake, placement
// mark, sounds), the passage distance, the exit at brightness 0, the
// direction test, the two opening states (hero states $28, $11 and 3,
// masks 3 and $43, placement marking in state 8 only) and the entry start
// (hero state $1F, entry height, progress record), the yield policy with
// the hero lookup translated, and a scenario over frames from the hit to
// the level exit. The callees are recording stubs, except the hero lookup
// and, in the scenario, the VRAM block and palette release, the shake and
// the sound pair, which run for real.
#include "small_objects_ii_fixture.h"
#include "wram/effects_records.h"
#include "wram/hitbox.h"
#include "wram/level_flow.h"
#include "wram/level_frame.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_ii;
using namespace wram;
using namespace wram::sprite_states;

constexpr uint32_t kWallTable = 0xB6C4DA;
constexpr uint16_t kDestination = 0x0021;
// The flags are words indexed by entrance number: 0x81D102 + 2 * 0x21 = 0x81D144.
constexpr uint32_t kDestinationFlags = 0x81D102 + 2 * kDestination;

// SetUp puts a standing wall and a hero at the same x, on the ground and at rest, with the passage
// to the right. A test then changes only what its case is about.
class BreakableWallTest : public SmallObjectsIITest {
protected:
    void SetUp() override {
        SmallObjectsIITest::SetUp();
        // A table for the tests: standing, idle, passage, exit, second
        // opening, hiding, waiting for the hit, first opening, second opening.
        table(kWallTable, {0xC4EC, 0xC521, 0xC522, 0xC562, 0xC694, 0xC62D, 0xC638, 0xC599, 0xC694});
        for (const KitLabel* l : {&lbl::CODE_BDF4DF, &lbl::CODE_BCBC37, &lbl::Anim_Start, &lbl::CODE_BBA4C8,
                                  &lbl::CODE_BDF6D4, &lbl::CODE_BCB912, &lbl::Level_HandleExit})
            callee(*l, StubReturn::kRtl);
        // The virtual call picks the derived class's answer because SetUp runs on the finished
        // object; in a base constructor it would not. With real services only the two sound queue
        // routines are stubbed, so that the sound numbers can still be recorded.
        if (real_services()) {
            callee(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
            callee(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        } else {
            for (const KitLabel* l : {&lbl::CODE_BDF388, &lbl::CODE_BDF2D6, &lbl::CODE_BE96FA, &lbl::CODE_BFFAE7})
                callee(*l, StubReturn::kRtl);
        }
        spawns(5);
        window(false);
        contact(false);
        wram_word(ActiveHeroSelector, 0);
        wram_word(SpriteType + kSlot, 0x0014);
        // The class, slide word, frame and pose start non-zero so that a hit which fails to clear
        // or replace them is noticed.
        slot_word(hitbox::CollisionClass, 0x0023);
        slot_word(SpriteSlideWord, 0x0030);
        slot_word(SpriteFrame, 0x0010);
        slot_word(sprite_slots::Pose, 0x0011);
        slot_word(SpriteAttributes, 0x0A40);
        slot_word(SpriteXPos, 0x0600);
        slot_word(SpriteYPos, 0x0080);
        slot_word(TypeParam1375, kDestination);
        slot_word(TypeParam13E9, 0x0044);
        slot_word(TypeParam145D, 0x0000);
        slot_word(TypeParam1491, 0x0000);
        // 0xF7FF has every bit set but 0x0800, the one that would suppress the progress record.
        rom_word(kDestinationFlags, 0xF7FF);
        hero_word(SpriteState, 0x0005);
        hero_word(SpriteCollisionFlags, 0x0001);
        hero_word(SpriteXPos, 0x0600);
        hero_word(SpriteYPos, 0x0090);
        hero_word(SpriteXSpeed, 0x0000);
    }
    // The spawn entry with `free` free slots.
    void spawns(int free) {
        callee(lbl::CODE_B5802F, StubReturn::kRtl, [this, free](RecompCpu* cpu) {
            // The count goes up on failed calls too. With two free slots, calls 1 and 2 return
            // carry clear and calls 3 to 5 return it set.
            cpu->flag_c = spawned_++ < free ? 0 : 1;
        });
        spawned_ = 0;
    }
    void window(bool outside) {
        callee(lbl::CODE_BDF7D0, StubReturn::kRtl, [outside](RecompCpu* cpu) { cpu->flag_c = outside ? 1 : 0; });
    }
    void contact(bool found) {
        callee(lbl::CODE_BBA574, StubReturn::kRtl, [found](RecompCpu* cpu) {
            cpu->flag_c = found ? 1 : 0;
            if (found) kit_wr16(cpu, hitbox::OtherSpriteSlot, kHero);
        });
    }
    Outcome frame(uint16_t state) {
        slot_word(SpriteState, state);
        // The count restarts with each frame, so one frame's spawns do not use up the next one's
        // slots. Code that calls run() directly does not get this reset.
        spawned_ = 0;
        return run(lbl::CODE_B6C4CF, main_entry(0x14));
    }
    // The order matters, as tests compare it exactly: five spawns, the shake, the placement mark,
    // then the sounds.
    static Names effects() {
        return {"CODE_B5802F", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F",
                "CODE_BE96FA", "CODE_BCBC37", "CODE_BFFAE7"};
    }
    // The scenario's fixture lets the VRAM block and palette release, the
    // shake and the sound pair run for real.
    virtual bool real_services() const { return false; }
    int spawned_ = 0;
};

// Only the choice of stubs differs from the base fixture, so the scenario can check the memory
// these services change instead of their calls.
class BreakableWallScenarioTest : public BreakableWallTest {
protected:
    bool real_services() const override { return true; }
};

TEST_F(BreakableWallTest, TheTableLeadsToEachStateAndAnUnknownWordToTheInterpreter) {
    const KitLabel* states[] = {&lbl::CODE_B6C4EC, &lbl::CODE_B6C521, &lbl::CODE_B6C522, &lbl::CODE_B6C562,
                                &lbl::CODE_B6C694, &lbl::CODE_B6C62D, &lbl::CODE_B6C638, &lbl::CODE_B6C599};
    // The handlers themselves are stubbed, so each run records just the dispatch and the registers
    // it hands over.
    for (const KitLabel* l : states) stub(*l, StubReturn::kRtl);
    for (uint16_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        slot_word(SpriteState, n);
        Outcome o = run_translated(lbl::CODE_B6C4CF, main_entry(0x14));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, states[n]->addr);
        // X still holds the byte offset into the word table, for example 6 for state 3, while Y
        // carries the slot.
        EXPECT_EQ(o.calls[0].x, 2 * n);
        EXPECT_EQ(o.calls[0].y, kSlot);
        // The handler starts three bytes below 0x01FF, the level at which whole frames end.
        EXPECT_EQ(o.calls[0].s, 0x01FC);
    }
    // State 8 is left out of the loop because its word is the same as that of state 4; here it is
    // replaced by an address with no translation.
    unknown_target(kWallTable + 2 * 8);
    EXPECT_TRUE(ran_unknown_target(frame(8)));
}

TEST_F(BreakableWallTest, StandingWallVanishesOnAnyHit) {
    {
        SCOPED_TRACE("no hit");
        Outcome o = frame(0);
        EXPECT_EQ(seen_names(), Names{"CODE_BDF4DF"});
        EXPECT_EQ(slot(o, SpriteState), 0);
    }
    // The events share no bit, so a handler that tested a particular one would fail at least two
    // rows.
    for (uint16_t event : {0x0001, 0x0020, 0x8000}) {
        SCOPED_TRACE(event);
        slot_word(SpriteEvent, event);
        Outcome o = frame(0);
        Names expected = {"CODE_BDF388", "CODE_BDF2D6"};
        for (const std::string& n : effects()) expected.push_back(n);
        EXPECT_EQ(seen_names(), expected); // no off-screen check
        ASSERT_GE(seen_.size(), 2u);
        // The second call is CODE_BDF2D6, and it must receive the attributes word that SetUp
        // stored in the slot.
        EXPECT_EQ(seen_[1].a, 0x0A40);
        // State 7 is the first opening, so the same slot goes on as the passage once the wall is
        // gone.
        EXPECT_EQ(slot(o, SpriteState), 7);
        EXPECT_EQ(slot(o, SpriteEvent), 0);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), 0);
        EXPECT_EQ(slot(o, SpriteSlideWord), 0x00EC);
        EXPECT_EQ(slot(o, SpriteFrame), 0);
        EXPECT_EQ(slot(o, sprite_slots::Pose), 0);
        EXPECT_EQ(slot(o, SpriteType), 0x0014); // the slot stays allocated
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BreakableWallTest, BreakEffectsGoOnWhenSpawnsFail) {
    for (int free : {5, 2, 0}) {
        SCOPED_TRACE(free);
        spawns(free);
        slot_word(SpriteEvent, 0x0001);
        Outcome o = frame(6);
        // The number of calls is the same for five, two or no free slots: a failed spawn must not
        // cut the sequence short.
        EXPECT_EQ(seen_names().size(), 9u); // Anim_Start and the eight effects
        const uint16_t scripts[] = {0x8985, 0x8B01, 0x8B17, 0x8B2D, 0x8B43};
        ASSERT_GE(o.calls.size(), 6u);
        // Call 0 is Anim_Start, so the spawns are calls 1 to 5, each with its own value in Y.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(o.calls[1 + i].y, scripts[i]);
        ASSERT_GE(seen_.size(), 7u);
        // After Anim_Start and the five spawns, index 6 is CODE_BE96FA, which gets 0x0500 in A.
        EXPECT_EQ(seen_[6].a, 0x0500);
        EXPECT_EQ(spawned_, 5);
    }
}

TEST_F(BreakableWallTest, HiddenSectionHidesThenWaitsForItsHit) {
    {
        SCOPED_TRACE("hiding step, no hit");
        // State 5 clears frame and pose, moves on to state 6 and still makes the CODE_BDF4DF call
        // in the same frame.
        Outcome o = frame(5);
        EXPECT_EQ(seen_names(), Names{"CODE_BDF4DF"});
        EXPECT_EQ(slot(o, SpriteState), 6);
        EXPECT_EQ(slot(o, SpriteFrame), 0);
        EXPECT_EQ(slot(o, sprite_slots::Pose), 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    {
        SCOPED_TRACE("hit");
        slot_word(SpriteEvent, 0x0004);
        Outcome o = frame(6);
        Names expected = {"Anim_Start"};
        for (const std::string& n : effects()) expected.push_back(n);
        EXPECT_EQ(seen_names(), expected);
        ASSERT_GE(seen_.size(), 1u);
        EXPECT_EQ(seen_[0].a, 0x0157);
        // The hidden section leads to the second opening, state 4, where the standing wall leads
        // to state 7.
        EXPECT_EQ(slot(o, SpriteState), 4);
        EXPECT_EQ(slot(o, SpriteEvent), 0);
        EXPECT_EQ(slot(o, hitbox::CollisionClass), 0);
        EXPECT_EQ(slot(o, SpriteSlideWord), 0x00C0);
        EXPECT_EQ(slot(o, SpriteFrame), 0x0010); // the waiting state alone keeps the frame
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BreakableWallTest, PassageDistance) {
    // The wall is at 0x0600 and the hero must be at least 4 beyond it: 0x0604 passes, 0x0603 does
    // not. Bit 0 of the side picks the direction, so 0xFFFE means right like 0, and for 1 the hero
    // must reach 0x05FC. The distance is signed: 0x85FF gives 0x7FFF and passes, but 0x8600 gives
    // 0x8000, which is negative.
    const struct {
        uint16_t side, hero_x;
        bool passes;
    } cases[] = {
        {0x0000, 0x0603, false}, {0x0000, 0x0604, true}, {0x0000, 0x05FF, false}, {0xFFFE, 0x0604, true},
        {0x0000, 0x8600, false}, {0x0000, 0x85FF, true}, {0x0001, 0x05FD, false}, {0x0001, 0x05FC, true},
        {0x0001, 0x0601, false},
    };
    wram_word(InidispShadow, 0x000F);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.hero_x);
        slot_word(TypeParam145D, c.side);
        hero_word(SpriteXPos, c.hero_x);
        Outcome o = frame(2);
        EXPECT_TRUE(seen_.empty());
        EXPECT_EQ(slot(o, SpriteState), c.passes ? 3 : 2);
        EXPECT_EQ(hero(o, SpriteState), c.passes ? 0x24 : 0x05);
        EXPECT_EQ(word(o, SpritePassFlags), c.passes ? 1 : 0);
        // The brightness of 0x0F in the low byte is kept; only the high byte becomes 0x82.
        EXPECT_EQ(word(o, InidispShadow), c.passes ? 0x820F : 0x000F);
        EXPECT_EQ(slot(o, TypeParam145D), c.side); // read, never shifted in memory
    }
}

TEST_F(BreakableWallTest, ExitAtBrightnessZero) {
    // Only the low four bits count as brightness. 0x8280 leaves although bit 7 is set, whereas
    // 0x8201 still waits. The record's address moves with the hero selector: 0x1705 for 0 and
    // 0x1707 for 2.
    const struct {
        uint16_t inidisp, selector, record;
        bool leaves;
    } cases[] = {
        {0x820F, 0, 0x1705, false}, {0x8201, 0, 0x1705, false}, {0x8280, 0, 0x1705, true},
        {0x0000, 0, 0x1705, true},  {0x0080, 2, 0x1707, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inidisp << " " << c.selector);
        wram_word(InidispShadow, c.inidisp);
        wram_word(ActiveHeroSelector, c.selector);
        Outcome o = frame(3);
        EXPECT_EQ(seen_names(), c.leaves ? Names{"Level_HandleExit"} : Names{});
        EXPECT_EQ(word(o, c.record), c.leaves ? kDestination : 0);
        EXPECT_EQ(word(o, AreaReturnEntrance), c.leaves ? 0x0044 : 0);
        // The state stays 3 even on the frame that leaves.
        EXPECT_EQ(slot(o, SpriteState), 3);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BreakableWallTest, DirectionTest) {
    // For side 1 the speed is judged with its sign reversed, and the result must not be negative.
    // 0xFFFF becomes 1 and passes. 0x8000 has no positive counterpart in 16 bits and stays
    // negative, so it fails while 0x8001 passes.
    const struct {
        uint16_t side, speed;
        bool passes;
    } cases[] = {
        {1, 0x0000, true},  {1, 0xFFFF, true},  {1, 0x8001, true}, {1, 0x0001, false}, {1, 0x8000, false},
        {0, 0x0000, true},  {0, 0x7FFF, true},  {0, 0x8000, false}, {0, 0xFFFF, false}, {0xFFFE, 0x0100, true},
    };
    Entry e;
    e.x = kHero;
    // Y enters with a value that is no slot; the routine must return the wall's slot in it and
    // leave the hero's in X.
    e.y = 0x0F0F;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.speed);
        slot_word(TypeParam145D, c.side);
        hero_word(SpriteXSpeed, c.speed);
        Outcome o = run(lbl::CODE_B6C614, e);
        // Carry clear means that the hero's direction is accepted.
        EXPECT_EQ(o.cpu.flag_c == 0, c.passes);
        EXPECT_EQ(o.cpu.x, kHero);
        EXPECT_EQ(o.cpu.y, kSlot);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BreakableWallTest, OpeningStatesTestTheActiveHero) {
    // Bit 0 of the collision flags stands for the ground here, so 0x0100 counts as in the air.
    // State 0x28 is exempt from that condition, while 0x11 and 3 are refused even on the ground.
    // With the passage to the right, a speed of 0xFF00 moves away from it.
    const struct {
        const char* what;
        uint16_t state, ground, speed;
        bool tested;
    } cases[] = {
        {"standing", 0x05, 1, 0x0000, true},     {"in the air", 0x05, 0x0100, 0x0000, false},
        {"state $28 in the air", 0x28, 0, 0x0000, true}, {"state $11", 0x11, 1, 0x0000, false},
        {"state 3", 0x03, 1, 0x0000, false},    {"moving away", 0x05, 1, 0xFF00, false},
    };
    wram_word(ActiveHeroSelector, 1); // the first hero: the lookup's A is 2, kept in dp $76
    for (uint16_t wall_state : {7, 4}) {
        const bool first = wall_state == 7;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << wall_state << ": " << c.what);
            hero_word(SpriteState, c.state);
            hero_word(SpriteCollisionFlags, c.ground);
            hero_word(SpriteXSpeed, c.speed);
            Outcome o = frame(wall_state);
            Names expected;
            if (c.tested) expected = {"CODE_BBA4C8", "CODE_BBA574"};
            // No contact is found in these runs, so each ends with its state's own off-screen
            // check, whether or not the hero was tested.
            expected.push_back(first ? "CODE_BDF4DF" : "CODE_BDF7D0");
            EXPECT_EQ(seen_names(), expected);
            if (c.tested) {
                ASSERT_GE(seen_.size(), 2u);
                EXPECT_EQ(seen_[0].a, 7);
                EXPECT_EQ(seen_[1].a, first ? 0x0003 : 0x0043); // $43 accepts class bit 6
            }
            EXPECT_EQ(slot(o, SpriteState), wall_state);
            EXPECT_EQ(word(o, 0x0076), 0x0002);
        }
    }
    window(true);
    // The last row left the hero in state 5 on the ground, so clearing its speed is enough to have
    // it tested again. Being outside the window then adds the call to CODE_BDF6D4.
    hero_word(SpriteXSpeed, 0x0000);
    frame(4);
    EXPECT_EQ(seen_names(), (Names{"CODE_BBA4C8", "CODE_BBA574", "CODE_BDF7D0", "CODE_BDF6D4"}));
}

TEST_F(BreakableWallTest, EntryStartAndPlacementMarking) {
    contact(true);
    slot_word(TypeParam145D, 0xFFFE);
    slot_word(TypeParam12D9, 5);
    // States 4 and 8 share one handler, which must tell them apart by the state number to mark the
    // placement only in state 8.
    for (uint16_t wall_state : {7, 4, 8}) {
        SCOPED_TRACE(wall_state);
        Outcome o = frame(wall_state);
        Names expected = {"CODE_BBA4C8", "CODE_BBA574"};
        if (wall_state == 8) expected.push_back("CODE_BCBC37");
        expected.push_back("CODE_BCB912"); // no off-screen check on the entry frame
        EXPECT_EQ(seen_names(), expected);
        ASSERT_FALSE(seen_.empty());
        EXPECT_EQ(seen_.back().a, 5);
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(o.calls.back().p & 0x01, 0); // the carry of the doubled entrance number
        EXPECT_EQ(hero(o, SpriteState), 0x1F);
        EXPECT_EQ(slot(o, SpriteState), 2);
        // The side word is copied whole to the hero, not reduced to its bit 0.
        EXPECT_EQ(hero(o, TypeParam145D), 0xFFFE);
        EXPECT_EQ(hero(o, SpriteYPos), 0x007F); // $1491 = 0: one pixel above the wall's y
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(BreakableWallTest, EntryHeightAndProgressRecord) {
    // The hero's y is the wall's y + offset - 1 in 16 bits: 0x80 + 0x10 - 1 = 0x8F, and 0x80 +
    // 0xFF00 - 1 = 0xFF7F. The record needs two things: flag 0x0800 clear at the destination and a
    // non-zero TypeParam12D9. Row 2 fails the first, row 3 the second.
    const struct {
        uint16_t offset, bit, flags;
        uint16_t y;
        bool recorded;
    } cases[] = {
        {0x0010, 5, 0xF7FF, 0x008F, true},
        {0xFF00, 5, 0x0800, 0xFF7F, false},
        {0x0000, 0, 0x0000, 0x007F, false},
    };
    contact(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        slot_word(TypeParam1491, c.offset);
        slot_word(TypeParam12D9, c.bit);
        rom_word(kDestinationFlags, c.flags);
        Outcome o = frame(7);
        EXPECT_EQ(hero(o, SpriteYPos), c.y);
        ASSERT_FALSE(seen_.empty());
        EXPECT_EQ(seen_names().back() == "CODE_BCB912", c.recorded);
        EXPECT_EQ(hero(o, SpriteState), 0x1F); // the entry happens either way
    }
}

TEST_F(BreakableWallTest, ResumesFromEveryBlockWithATranslatedCallee) {
    // These runs have no hit and no contact, so they cover the waiting paths. The second loop
    // covers the hit in states 0 and 6, the exit in state 3 and the entry with its placement mark
    // in state 8.
    for (uint16_t state : {0, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::CODE_B6C4CF, main_entry(0x14));
    }
    contact(true);
    slot_word(SpriteEvent, 1);
    wram_word(InidispShadow, 0);
    // Every spawn succeeds, in every run of the walk (the counting stub would run out).
    callee(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = 0; });
    for (uint16_t state : {0, 3, 6, 8}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::CODE_B6C4CF, main_entry(0x14));
    }
}

TEST_F(BreakableWallScenarioTest, FromTheHitToTheLevelExit) {
    // Palette entry $0A held once, VRAM block 4 owned.
    wram_word(sprite_slots::PaletteCounts + 0x0A, 1);
    wram_word(sprite_slots::PaletteIds + 0x0A, 0x1234);
    wram_word(sprite_slots::VramBlocks + 4, kSlot);
    wram_word(InidispShadow, 0x000F);
    slot_word(SpriteEvent, 0x0001);
    slot_word(SpriteState, 0);

    Outcome hit = run(lbl::CODE_B6C4CF, main_entry(0x14));
    EXPECT_EQ(slot(hit, SpriteState), 7);
    EXPECT_EQ(word(hit, sprite_slots::VramBlocks + 4), 0);
    EXPECT_EQ(word(hit, sprite_slots::PaletteIds + 0x0A), 0);
    EXPECT_EQ(word(hit, ScreenShakeAmplitude), 0x0500);
    EXPECT_EQ(word(hit, ScreenShakeAmplitude + 2), 0);
    // Routines that run for real are not in this list. The block and palette releases and the
    // shake show only in memory, and the sound pair shows as its two queue calls.
    EXPECT_EQ(seen_names(), (Names{"CODE_B5802F", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F", "CODE_B5802F",
                                   "CODE_BCBC37", "Sound_QueueSFX_Far", "Sound_QueueSFX_Alt2_Far"}));
    ASSERT_GE(seen_.size(), 8u);
    EXPECT_EQ(seen_[6].a, 10);
    EXPECT_EQ(seen_[7].a, 11);

    contact(true); // the hero walks into the opening
    // Unlike frame(), which writes the state itself, this goes on from the hit frame's memory, so
    // state 7 must have been left there by the wall.
    Outcome entered = run(lbl::CODE_B6C4CF, next_frame(hit, 0x14));
    EXPECT_EQ(hero(entered, SpriteState), 0x1F);
    EXPECT_EQ(slot(entered, SpriteState), 2);

    set_word(entered, SpriteXPos + kHero, 0x0604); // 4 pixels beyond, passage to the right
    Outcome passed = run(lbl::CODE_B6C4CF, next_frame(entered, 0x14));
    EXPECT_EQ(hero(passed, SpriteState), 0x24);
    EXPECT_EQ(word(passed, InidispShadow), 0x820F);
    EXPECT_EQ(word(passed, SpritePassFlags), 1);
    EXPECT_EQ(slot(passed, SpriteState), 3);

    // Brightness is still 0x0F, so state 3 waits without calling anything.
    Outcome fading = run(lbl::CODE_B6C4CF, next_frame(passed, 0x14));
    EXPECT_TRUE(seen_.empty());
    // No fade code runs in this test, so the brightness is set by hand; the low four bits of
    // 0x8200 are 0, which lets the next frame leave.
    set_word(fading, InidispShadow, 0x8200); // the fade step brought the brightness to 0

    Outcome left = run(lbl::CODE_B6C4CF, next_frame(fading, 0x14));
    EXPECT_EQ(seen_names(), Names{"Level_HandleExit"});
    EXPECT_EQ(word(left, HeroExitEntrance), kDestination);
    EXPECT_EQ(word(left, AreaReturnEntrance), 0x0044);
    EXPECT_EQ(left.cpu.s, 0x01FF);
}

} // namespace
