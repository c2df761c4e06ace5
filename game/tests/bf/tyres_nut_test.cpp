// The vulture's nut, written by its effect: the main's three states, the
// landing bounce (speed $0500, sound 8, bounce height, nothing else that
// frame), the free arc over frames (highest on the 11th frame, back to state
// 0 on the 30th at 54 pixels below with $F800), the depth test's carry (-1
// and $0030), the despawn on any event in every state, the contact in
// states 0 and 2 (every frame) but not in state 1, the straight flight, and
// the yield policy (only at each routine's entry). Gravity and the moves
// run for real; the terrain, contact, animation and off-screen services
// answer as stubs.
#include "tyres_fixture.h"
#include "wram/effects_records.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
using Names = std::vector<std::string>;

// Slots are byte offsets into tables of words, so a slot's field lies at its table's base plus
// 0x20.
constexpr uint16_t kNut = 0x20;
constexpr uint16_t kHome = 1000;

// The stubs read landing_ and contact_ when they are called, so a test can change either between
// frames without installing them again.
class NutTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        // The main's jump table by state: $DA4D for state 0, $DA8A for state 1 and $DAC5 for state
        // 2.
        rom_word(0xBFDA2B, 0xDA4D);
        rom_word(0xBFDA2D, 0xDA8A);
        rom_word(0xBFDA2F, 0xDAC5);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        // The landing answer is the carry alone: set means the nut has landed and takes the
        // bounce, clear lets state 0 run on to the contact test.
        stub(lbl::CODE_BFD357, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = landing_ ? 1 : 0; });
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        // Carry set reports a contact. The other sprite's slot is written only then, so a miss
        // leaves the old value in place.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = contact_ ? 1 : 0;
            if (contact_) cpu->wram[hitbox::OtherSpriteSlot] = 2;
        });
        stub(lbl::CODE_BFC745, StubReturn::kRts, [](RecompCpu* cpu) { cpu->flag_c = 1; });
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        // The event word is read inside the stub because the order matters: it must already be
        // zero when the despawn is called, which the state after the frame could not show.
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint8_t* w = cpu->wram + SpriteEvent + kNut;
            event_at_despawn_ = static_cast<uint16_t>(w[0] | w[1] << 8);
        });
        current(kNut);
        slot_word(SpriteType, 0x0010);
        slot_word(SpriteXPos, 500);
        slot_word(SpriteYPos, kHome);
        wram_word(SignExtendPads + 2, 0xFF00); // the moves' sign-extension words, as the game sets them
    }
    // Runs the main once and checks that the stack pointer ends at $01FF, so a path that leaves a
    // byte pushed fails in whichever test reaches it.
    Outcome frame(const Entry& e) {
        Outcome o = run_translated(lbl::QVR1_NorSpr10_BaldwingNut_Main, e);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        return o;
    }
    // Starts a frame from the memory the previous one left, so speeds, position and state build
    // up. Passing entry() instead starts again from the fixture's own memory.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = e.tail_jump = true;
        return e;
    }
    Entry entry() const { return from_sprite_pass(0x10); }
    bool landing_ = false, contact_ = false;
    // Starts at a value other than 0, so that reading 0 proves both that the despawn ran and that
    // the event was cleared.
    uint16_t event_at_despawn_ = 0xFFFF;
};

TEST_F(NutTest, LandingBouncesAndDoesNothingElseThatFrame) {
    landing_ = true;
    slot_word(SpriteYSpeed, 0xF900);
    Outcome o = frame(entry());
    // The list ends with the sound: the contact test, the animation and the off-screen check are
    // all skipped in the landing frame.
    EXPECT_EQ(call_names(o), (Names{"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB", "CODE_BFD357",
                                    "Sound_QueueSFX"}));
    EXPECT_EQ(o.calls[3].a, 0x0008);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x0500);
    EXPECT_EQ(slot(o, SpriteState), 1);
    // The landing stores the Y position as the bounce height, which state 1 later measures its
    // fall against.
    EXPECT_EQ(slot(o, SpriteHomeY), kHome);
}

TEST_F(NutTest, FallingWithoutLandingTestsContactEveryFrame) {
    contact_ = true;
    slot_word(SpriteYSpeed, 0xFC00);
    Outcome first = frame(entry());
    const Names tail{"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB", "CODE_BFD357", "CODE_BBA4C8",
                     "CODE_BBA574", "CODE_BFC745", "Anim_Advance", "CODE_BDF421"};
    EXPECT_EQ(call_names(first), tail);
    EXPECT_EQ(first.calls[3].a, 0x0006);
    EXPECT_EQ(first.calls[4].a, 0x0001);
    // Gravity takes $0070 a frame: $FC00 - $0070 = $FB90.
    EXPECT_EQ(slot(first, SpriteYSpeed), 0xFB90); // gravity
    Outcome second = frame(next(first));            // no cool-down
    EXPECT_EQ(call_names(second), tail);
    EXPECT_EQ(slot(second, SpriteState), 0);
    contact_ = false;
    Outcome apart = frame(entry());
    EXPECT_EQ(call_names(apart), (Names{"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB", "CODE_BFD357",
                                        "CODE_BBA4C8", "CODE_BBA574", "Anim_Advance", "CODE_BDF421"}));
}

TEST_F(NutTest, FreeArcOverFramesReturnsToStateZero) {
    landing_ = true;
    contact_ = true; // state 1 passes through the hero
    // Sets bits in both bytes of the flags, so that the zero expected on the 30th frame must come
    // from the nut's own clearing.
    slot_word(SpriteCollisionFlags, 0x0101);
    Outcome o = frame(entry());
    ASSERT_EQ(slot(o, SpriteState), 1);
    landing_ = false;
    int highest = 0, highest_frame = 0;
    // Gravity acts before the move, so frame n moves by $0500 - n * $0070. Frame 11 still rises by
    // $0030 and frame 12 falls by $0040. The first eleven moves add up to 6688 / 256 = 26.1
    // pixels, hence the peak of 26.
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        Outcome f = frame(next(o));
        const int height = static_cast<int16_t>(slot(f, SpriteYPos) - kHome);
        if (height > highest) {
            highest = height;
            highest_frame = n;
        }
        // The sum of the moves first turns negative here: 22 * 1280 - 112 * 253 = -176, less than
        // a pixel below the bounce height, which the whole-pixel position shows as -1.
        if (n == 22) {
            EXPECT_LT(height, 0);
        }
        if (n < 30) {
            EXPECT_EQ(slot(f, SpriteState), 1);
            EXPECT_EQ(call_names(f), (Names{"Anim_Advance", "CODE_BDF421"}));
        } else {
            EXPECT_EQ(slot(f, SpriteState), 0);
            // Frame 29 ends 46 pixels below, still short of the 48 that end the arc, and the next
            // move of 8 pixels passes it. The speed would be $F7E0 by gravity alone but is held at
            // $F800.
            EXPECT_EQ(height, -54);
            EXPECT_EQ(slot(f, SpriteYSpeed), 0xF800);
            EXPECT_EQ(slot(f, SpriteCollisionFlags), 0); // the ground bit too
            EXPECT_TRUE(f.calls.empty());                // no animation, no check
        }
        o = f;
    }
    EXPECT_EQ(highest, 26);
    EXPECT_EQ(highest_frame, 11);
}

TEST_F(NutTest, DepthTestTakesTheCarryOfTheVerticalMove) {
    slot_word(SpriteState, 1);
    slot_word(SpriteHomeY, kHome);
    // Gravity runs before each depth is taken. $0070 becomes 0, a move without a carry, so the
    // depth at the bounce height comes out one low, as -1. $FE70 becomes $FE00, two pixels down
    // with the carry set, so 46 below becomes exactly 48. The -1 must compare as signed, or it
    // would end the arc at once.
    struct Case {
        const char* what;
        uint16_t y, speed, state, depth;
    } cases[] = {
        {"rising to the bounce height: -1", kHome, 0x0070, 1, 0xFFFF},
        {"falling to 48 below: $0030", kHome - 46, 0xFE70, 0, 0x0030},
        {"falling to 47 below", kHome - 45, 0xFE70, 1, 0x002F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteYPos, c.y);
        slot_word(SpriteYSpeed, c.speed);
        Outcome o = frame(entry());
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(o.cpu.a, c.depth); // the stubs after the test keep A
    }
}

TEST_F(NutTest, AnyEventDespawnsAtTheStartOfTheRun) {
    slot_word(SpriteYSpeed, 0x0300);
    slot_word(SpriteXSpeed, 0x0200);
    // Low, middle and top bits of the event word are tried in each state, so a test of selected
    // bits or of one byte would fail.
    for (uint16_t state : {0, 1, 2}) {
        for (uint16_t event : {0x0001, 0x0020, 0x8000}) {
            SCOPED_TRACE(testing::Message() << "state " << state << " event " << event);
            slot_word(SpriteState, state);
            slot_word(SpriteEvent, event);
            event_at_despawn_ = 0xFFFF;
            Outcome o = frame(entry());
            EXPECT_EQ(call_names(o), (Names{"Sprite_Despawn"}));
            EXPECT_EQ(event_at_despawn_, 0); // cleared before the despawn
            // Speed, position and state stay as they were: the event is handled before the state
            // routine, so neither gravity nor a move runs.
            EXPECT_EQ(slot(o, SpriteYSpeed), 0x0300);
            EXPECT_EQ(slot(o, SpriteXPos), 500);
            EXPECT_EQ(slot(o, SpriteState), state);
        }
    }
}

TEST_F(NutTest, StraightFlightKeepsItsSpeedsAndTestsContact) {
    slot_word(SpriteState, 2);
    slot_word(SpriteXSpeed, 0xFE80);
    slot_word(SpriteYSpeed, 0x0100);
    contact_ = true;
    Outcome o = frame(entry());
    // With the frame above this makes five. The X moves total -7.5 pixels, and the position keeps
    // the fraction, so its whole part reads 492, or 500 - 8.
    for (int n = 0; n < 4; ++n) o = frame(next(o));
    EXPECT_EQ(call_names(o), (Names{"CODE_BBA4C8", "CODE_BBA574", "CODE_BFC745", "Anim_Advance", "CODE_BDF421"}));
    EXPECT_EQ(slot(o, SpriteXPos), 500 - 8); // five frames of -1.5 pixels
    EXPECT_EQ(slot(o, SpriteYPos), kHome + 5);
    EXPECT_EQ(slot(o, SpriteXSpeed), 0xFE80);
    EXPECT_EQ(slot(o, SpriteYSpeed), 0x0100);
    EXPECT_EQ(slot(o, SpriteState), 2);
}

TEST_F(NutTest, EachRoutineResumesFromEveryYield) {
    contact_ = true;
    for (uint16_t state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        slot_word(SpriteState, state);
        expect_every_yield_resumes(lbl::QVR1_NorSpr10_BaldwingNut_Main, entry());
    }
    // The landing branch leaves state 0 before the contact test, so it needs a run of its own to
    // have its yields covered.
    landing_ = true;
    slot_word(SpriteState, 0);
    expect_every_yield_resumes(lbl::QVR1_NorSpr10_BaldwingNut_Main, entry());
    Entry far = by_jsr();
    // These routines are entered with a long return frame, while the two in the last loop are
    // entered by a plain JSR. The entry must match the way each routine returns.
    far.jsl = true;
    for (const KitLabel* l : {&lbl::CODE_BFDA4D, &lbl::CODE_BFDA8A, &lbl::CODE_BFDAC5, &lbl::CODE_BFDA31,
                              &lbl::CODE_BFDA85})
        expect_every_yield_resumes(*l, far);
    for (const KitLabel* l : {&lbl::CODE_BFDA6F, &lbl::CODE_BFDAB7}) expect_every_yield_resumes(*l, by_jsr());
}

} // namespace
