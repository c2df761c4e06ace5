// The camera object's box test (edges, reversed and equal bounds, the exit
// rule word's four outcomes, the nine-bit copy of the saved byte) and its
// removal rule, and the revealed item's speed step, flight, ground and
// final phases. The hero lookup, window tests, slot release, movement,
// terrain, palette and init-script services answer as stubs.
#include "small_objects_i_fixture.h"
#include "listing_check.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace small_objects_i;
using namespace wram;

// Runs two sprite mains for single frames: CODE_B6BBDB, which tracks whether the hero is in a box
// spanned by the object's position and a second corner, and CODE_B6BC48, which goes through a
// three-entry state table. The stubs' answers come from outside_ and flags_, and the results are
// read from the Outcome's memory and its ordered calls. The box flag lasts between frames as bit 0
// of kBoxFlags, whose high byte holds a saved value that must survive. A run does not change the
// fixture's own memory, so a word written in SetUp serves each case until a test overwrites it.
constexpr uint16_t kBoundX = 0x1375;
constexpr uint16_t kBoundY = 0x13E9;
constexpr uint16_t kRule = 0x145D;
constexpr uint16_t kBoxFlags = 0x1E11;
constexpr uint16_t kCameraState = 0x1E0F;

class CameraObjectTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BBDB, lbl::CODE_B6BBF5});
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        // Carry set is the answer for an object outside the window.
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_ ? 1 : 0; });
        stub(lbl::CODE_BDF6D4, StubReturn::kRtl);
        // The box runs from 100 to 200 across and from 50 to 150 in height. The $EEEE put in the
        // camera word below tells a frame that left it alone from one that wrote it.
        slot_word(SpriteXPos, 100);
        slot_word(kBoundX, 200);
        slot_word(SpriteYPos, 50);
        slot_word(kBoundY, 150);
        wram_word(kCameraState, 0xEEEE);
    }
    bool outside_ = false;
};

TEST_F(CameraObjectTest, BoxOutcomes) {
    struct Case {
        const char* what;
        uint16_t obj_x, bound_x, hero_x, hero_y, flag, rule;
        uint16_t flag_after;
        bool writes;
    };
    // Across, the smaller bound belongs to the box and the larger does not, in whichever order
    // they are given: x = 100 is inside, 200 is outside, and equal bounds hold nothing. With the
    // flag clear, a hero outside brings a camera write only when level with the box. When the flag
    // is set and the hero is outside, the flag is cleared and the rule word decides: bit 15 picks
    // the vertical test over the horizontal one, and bit 0 inverts the outcome.
    const Case cases[] = {
        {"inside", 100, 200, 150, 100, 0, 0, 1, false},
        {"on the object's x", 100, 200, 100, 100, 0, 0, 1, false},
        {"on the bound: outside, level", 100, 200, 200, 100, 0, 0, 0, true},
        {"reversed bounds, inside", 200, 100, 150, 100, 0, 0, 1, false},
        {"reversed bounds, on the larger", 200, 100, 200, 100, 0, 0, 0, true},
        {"equal x bounds, level", 100, 100, 100, 100, 0, 0, 0, true},
        {"flag clear, beside", 100, 200, 250, 100, 0, 0, 0, true},
        {"flag clear, above", 100, 200, 150, 200, 0, 0, 0, false},
        {"rule 0, x at or beyond", 100, 200, 150, 200, 1, 0x0000, 0, true},
        {"rule 1, x at or beyond", 100, 200, 150, 200, 1, 0x0001, 0, false},
        {"rule 0, x before", 100, 200, 50, 100, 1, 0x0000, 0, false},
        {"rule 1, x before", 100, 200, 50, 100, 1, 0x0001, 0, true},
        {"rule $8000, level", 100, 200, 250, 100, 1, 0x8000, 0, true},
        {"rule $8000, above", 100, 200, 150, 200, 1, 0x8000, 0, false},
        {"rule $8001, above", 100, 200, 150, 200, 1, 0x8001, 0, true},
        {"rule $8001, level", 100, 200, 250, 100, 1, 0x8001, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteXPos, c.obj_x);
        slot_word(kBoundX, c.bound_x);
        slot_word(kRule, c.rule);
        hero_word(SpriteXPos, c.hero_x);
        hero_word(SpriteYPos, c.hero_y);
        wram_word(kBoxFlags, static_cast<uint16_t>(0x8100 | c.flag)); // saved byte $81
        Entry e = main_entry(0x5D);
        Outcome o = run_differential(lbl::CODE_B6BBDB, e);
        // The high byte has to come through unchanged while bit 0 is set or cleared.
        EXPECT_EQ(word(o, kBoxFlags), 0x8100 | c.flag_after);
        // $81 shifted left by one is $0102. The top bit of the saved byte lands in bit 8, so an
        // eight-bit copy would lose it and leave $02.
        EXPECT_EQ(word(o, kCameraState), c.writes ? 0x0102 : 0xEEEE);
        expect_every_yield_resumes(lbl::CODE_B6BBDB, e);
    }
}

TEST_F(CameraObjectTest, RemovesItselfOnlyWithTheFlagClearAndOffScreen) {
    struct Case {
        uint16_t hero_x;
        bool outside;
        Names calls;
    };
    // The calls show the order of the decision: hero lookup, then the window test if the hero is
    // outside the box, then the slot release if that test sets carry. At x = 150 the frame sets
    // the flag, so the window test is never asked, although outside_ is true.
    const Case cases[] = {
        {150, true, {"Player_GetIndexOffset_Far"}}, // the hero inside keeps it
        {250, false, {"Player_GetIndexOffset_Far", "CODE_BDF7D0"}},
        {250, true, {"Player_GetIndexOffset_Far", "CODE_BDF7D0", "CODE_BDF6D4"}},
    };
    hero_word(SpriteYPos, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_x);
        outside_ = c.outside;
        hero_word(SpriteXPos, c.hero_x);
        Outcome o = run_differential(lbl::CODE_B6BBDB, main_entry(0x5D));
        EXPECT_EQ(call_names(o), c.calls);
        expect_every_yield_resumes(lbl::CODE_B6BBDB, main_entry(0x5D));
    }
}

// The same slot word serves as the camera object's x bound above; what it holds depends on the
// sprite type in the slot.
constexpr uint16_t kKind = 0x1375;

class RevealedItemTest : public SmallObjectsITest {
protected:
    void SetUp() override {
        SmallObjectsITest::SetUp();
        rom_listings({lbl::CODE_B6BC48, lbl::CODE_B6BC58, lbl::CODE_B6BC67, lbl::CODE_B6BC84, lbl::CODE_B6BCD4});
        table(0xB6BC52, {0xBC58, 0xBC67, 0xBC84});
        // This stub returns with RTS and the others with RTL. The kind must match the call that
        // reaches it, or the stack would be left unbalanced.
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = kSlot; });
        // The flags are written during the call, so a test sets flags_ and not the slot word. X
        // comes back as $4444, and a slot write after the call must load the slot again.
        stub(lbl::CODE_BFFB78, StubReturn::kRtl, [this](RecompCpu* cpu) {
            put(cpu, SpriteCollisionFlags + kSlot, flags_);
            cpu->x = 0x4444;
        });
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        // X returns as $0E, not the item's slot $0C, so the final phase cannot use it for its own
        // slot words.
        stub(lbl::CODE_BDF2D6, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x000E; });
        stub(lbl::CODE_B58052, StubReturn::kRtl);
    }
    uint16_t flags_ = 0;
};

TEST_F(RevealedItemTest, ListingsStayWhole) {
    routine_test::expect_rom_holds_listings({"CODE_B6BC48", "CODE_B6BC58", "CODE_B6BC84", "CODE_B6BCD4"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(RevealedItemTest, FlightPhaseSpeedStep) {
    struct Case {
        uint16_t ys, after;
        bool ends;
    };
    // Each frame takes $40 from the speed, and the phase ends when the result is negative: $0040
    // gives 0 and stays, $0020 gives $FFE0 and ends. Results below $FA00 are held there, as with
    // $FA20 - $40 = $F9E0. The subtraction wraps, so $8000 becomes $7FC0, which counts as positive
    // and neither ends the phase nor meets the limit.
    const Case cases[] = {{0x0040, 0x0000, false}, {0x0020, 0xFFE0, true}, {0xFA00, 0xFA00, true},
                          {0xFA20, 0xFA00, true},  {0xF000, 0xFA00, true}, {0x8000, 0x7FC0, false},
                          {0x803F, 0x7FFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ys);
        slot_word(SpriteState, 0);
        slot_word(SpriteYSpeed, c.ys);
        Entry e = main_entry(0x5E);
        Outcome o = run_differential(lbl::CODE_B6BC48, e);
        EXPECT_EQ(slot(o, SpriteYSpeed), c.after);
        EXPECT_EQ(slot(o, SpriteState), c.ends ? 1 : 0);
        EXPECT_EQ(call_names(o), Names{"Sprite_ApplyVelocity_Map"});
        expect_every_yield_resumes(lbl::CODE_B6BC48, e);
    }
}

TEST_F(RevealedItemTest, GroundPhaseNeedsTwoFramesOfContact) {
    // Landing needs bit 0 of both bytes of the flags word. $0001 and $0100 have one each and stay
    // in state 1; $1F1F has both, and its other bits do not matter.
    for (const uint16_t flags : {0x0001, 0x0100, 0x0101, 0x1F1F}) {
        SCOPED_TRACE(flags);
        flags_ = flags;
        slot_word(SpriteState, 1);
        slot_word(SpriteYSpeed, 0x0100);
        Entry e = main_entry(0x5E);
        Outcome o = run_differential(lbl::CODE_B6BC48, e);
        const bool lands = (flags & 0x0101) == 0x0101;
        EXPECT_EQ(slot(o, SpriteState), lands ? 2 : 1);
        // The $40 step goes on in this phase, landing or not: $0100 - $40 = $00C0.
        EXPECT_EQ(slot(o, SpriteYSpeed), 0x00C0);
        EXPECT_EQ(call_names(o), lands ? Names{"CODE_BFFB78"} : (Names{"CODE_BFFB78", "CODE_BDF421"}));
        expect_every_yield_resumes(lbl::CODE_B6BC48, e);
    }
}

TEST_F(RevealedItemTest, FinalPhaseBecomesTheKindsSprite) {
    // The four words differ so that the script address passed in Y tells which entry was read.
    // Kind $8003 must pick the fourth, $9103: doubled in sixteen bits it gives offset 6, and bit
    // 15 drops out.
    for (uint16_t i = 0; i < 4; ++i) rom_word(0xB6BCA8 + 2 * i, static_cast<uint16_t>(0x9100 + i));
    for (const uint16_t kind : {0x0001, 0x8003}) {
        SCOPED_TRACE(kind);
        slot_word(SpriteState, 2);
        slot_word(kKind, kind);
        slot_word(SpriteAttributes, 0x3A21);
        // A stale slot number that the routine must replace with the item's own, $0C, so that the
        // init script works on this slot and the item changes in place.
        wram_word(SpawnedSpriteSlot, 0x0030);
        Entry e = main_entry(0x5E);
        e.db = 0x7E; // the kind table is read long, whatever the data bank
        Outcome o = run_differential(lbl::CODE_B6BC48, e);
        ASSERT_EQ(call_names(o), (Names{"CODE_BDF2D6", "CODE_B58052"}));
        EXPECT_EQ(o.calls[0].a, 0x3A21);
        EXPECT_EQ(o.calls[1].y, 0x9100 + (kind & 3));
        EXPECT_EQ(word(o, SpawnedSpriteSlot), kSlot);
        EXPECT_EQ(slot(o, 0x15FD), 0x8000);
        EXPECT_EQ(slot(o, SpriteState), 2);
        expect_every_yield_resumes(lbl::CODE_B6BC48, e);
    }
}

} // namespace
