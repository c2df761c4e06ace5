// The half tyre: its main's three-way state jump (and a state word past the
// table run by the interpreter), state 0's reactions to a touching hero (the
// catch with its depth and $1631 boundaries and the type-$1F animation, the
// upside-down turn-back, the type-$1C bounce with its 39/40-frame bonus),
// state 1's hold, state 2's countdown (1 and the wrap of 0), a catch, hold,
// launch and countdown over frames, and a type-$1C bounce that leaves the
// tyre waiting. The contact test answers as a stub with the boxes it would
// leave; the landing runs for real.
#include "tyres_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/effects_records.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
namespace hb = wram::hitbox;
using Names = std::vector<std::string>;

// The tyre's slot offset, added to each table's base address; it must differ from the heroes'
// slots 2 and 4, whose words the tests set separately.
constexpr uint16_t kTyre = 0x12;

// The stubs read touching_, launch_, depth_ and hero_ at the moment they are called, so a test
// steers the next frame by changing a member and need not install the stubs again.
class HalfTireTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        // The landing and its exemption scan are listed because a catch runs them for real; the
        // contact test CODE_BFDC08 is left out, as the stub below answers for it.
        rom_listings({lbl::QVR1_NorSpr1B_HalfTire_Main, lbl::CODE_BFDCCB, lbl::CODE_BFDD94, lbl::CODE_BFDDA9,
                      lbl::CODE_BFDC17, lbl::CODE_BFDC5B});
        // The state jump table, one word per state from $BF:DCC5. The table ends right where state
        // 0's code starts, so state 3 would fetch its target from $DCC5 + 6 = $DCCB.
        rom_word(0xBFDCC5, 0xDCCB);
        rom_word(0xBFDCC7, 0xDD94);
        rom_word(0xBFDCC9, 0xDDA9);
        // Carry is the answer. The landing lifts the hero by HighY - CandLowY, which is depth_: 10
        // gives a lower edge of 190 under the top at 200, and -3 gives 203, an edge still above
        // the top.
        stub(lbl::CODE_BFDC08, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            put(cpu, hb::OtherSpriteSlot, touching_ ? hero_ : 0);
            put(cpu, hb::HighY, 200);
            put(cpu, hb::CandLowY, static_cast<uint16_t>(200 - depth_));
        });
        // Stands in for the animation callback, so a launch happens in the middle of the main's
        // frame, at the point where the routine advances its animation.
        stub(lbl::Anim_Advance, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (launch_) launch(cpu);
        });
        // These three do nothing but appear in the call list. Each return kind has to match the
        // call, long or near, or the stack would not be back at $01FF.
        stub(lbl::Anim_Start, StubReturn::kRtl);
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        current(kTyre);
        slot_word(SpriteType, 0x001B);
        hero(2);
        // Bits 3 and 6 set: a catch may clear bit 3, leaving $0040, and bit 6 shows that the other
        // bits stay.
        wram_word(GameStateFlags, 0x0048);
    }
    // Low byte first, into the memory of the run in progress. A stub has to write here, since
    // wram_word() sets up the memory a later run starts from.
    static void put(RecompCpu* cpu, uint16_t at, uint16_t v) {
        cpu->wram[at] = static_cast<uint8_t>(v);
        cpu->wram[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    static uint16_t get(RecompCpu* cpu, uint16_t at) {
        return static_cast<uint16_t>(cpu->wram[at] | cpu->wram[at + 1] << 8);
    }
    // The animation callback's launch: the countdown state with $1375 = 8,
    // the hero thrown upward.
    void launch(RecompCpu* cpu) {
        const uint16_t t = get(cpu, CurrentSpriteSlot);
        put(cpu, SpriteState + t, 2);
        put(cpu, SpriteCountdown + t, 8);
        put(cpu, SpriteYSpeed + hero_, 0x0800);
    }
    // Makes h (2 or 4) the active hero, selector h / 2, falling at speed -$0400. The y of 190
    // agrees with the stub's lower edge for the default depth of 10; it does not follow depth_.
    void hero(uint16_t h) {
        hero_ = h;
        wram_word(ActiveHeroSelector, h / 2);
        wram_word(SpriteYPos + h, 190);
        wram_word(SpriteYSpeed + h, 0xFC00);
    }
    Outcome frame(const Entry& e) { return run_differential(lbl::QVR1_NorSpr1B_HalfTire_Main, e); }
    // A and X enter as 4 x $1B = $6C even in the tests of types $1C and $1F; what tells the types
    // apart there is the slot's type word.
    Entry entry() const { return from_sprite_pass(0x1B); }

    bool touching_ = true, launch_ = false;
    int depth_ = 10;
    uint16_t hero_ = 2;
};

TEST_F(HalfTireTest, StateZeroWithoutContactAnimatesAndChecksTheScreen) {
    touching_ = false;
    Outcome o = frame(entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08", "Anim_Advance", "CODE_BDF4DF"}));
    EXPECT_EQ(slot(o, SpriteState), 0);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
}

TEST_F(HalfTireTest, CatchesAFallingHeroThatLandsOnItsTop) {
    // Speeds are signed with up positive, so $FC00 falls. The depth limit is signed too: 15 and -3
    // catch, 16 does not. The surface word is compared as signed: $FFD0 is -48 and clears bit 3,
    // $FFCF is -49 and does not.
    struct Case {
        const char* what;
        uint16_t type, speed, flags, surface;
        int depth;
        bool caught;
        uint16_t anim, state_flags;
    } cases[] = {
        {"rising hero", 0x1B, 0x0100, 0, 0, 4, false, 0, 0x0048},
        {"hero at rest", 0x1B, 0x0000, 0, 0, 4, false, 0, 0x0048},
        {"15 deep", 0x1B, 0xFC00, 0, 0, 15, true, 0x0116, 0x0040},
        {"16 deep", 0x1B, 0xFC00, 0, 0, 16, false, 0, 0x0048},
        {"lower edge above the top", 0x1B, 0xFC00, 0, 0, -3, true, 0x0116, 0x0040},
        {"standing hero: depth not looked at", 0x1B, 0xFC00, 0x0101, 0, 40, true, 0x0116, 0x0040},
        {"$1631 $FFD0 clears bit 3", 0x1B, 0xFC00, 0, 0xFFD0, 4, true, 0x0116, 0x0040},
        {"$1631 $FFCF keeps it", 0x1B, 0xFC00, 0, 0xFFCF, 4, true, 0x0116, 0x0048},
        {"type $1F", 0x1F, 0xFC00, 0, 0, 4, true, 0x0118, 0x0040},
    };
    // Each frame starts from the seeded memory, not from the previous outcome, so a case that ends
    // in state 1 does not spoil the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot_word(SpriteType, c.type);
        wram_word(SpriteYSpeed + 2, c.speed);
        wram_word(SpriteCollisionFlags + 2, c.flags);
        wram_word(SpriteSurfaceDistance + 2, c.surface);
        depth_ = c.depth;
        Outcome o = frame(entry());
        EXPECT_EQ(slot(o, SpriteState), c.caught ? 1 : 0);
        EXPECT_EQ(word(o, GameStateFlags), c.state_flags);
        if (c.caught) {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08", "Anim_Start"}));
            // calls[0] is the contact test, so calls[1] is Anim_Start with the animation number in
            // A.
            EXPECT_EQ(o.calls[1].a, c.anim);
            // The lift equals the depth, so 15 gives 205, while -3 gives 187: a hero slightly
            // above is pulled down to the top.
            EXPECT_EQ(word(o, SpriteYPos + 2), 190 + c.depth); // set on the top
            // $F800 is still a falling speed, which state 1 needs to go on holding the hero in the
            // next frame.
            EXPECT_EQ(word(o, SpriteYSpeed + 2), 0xF800);      // no upward speed
        } else {
            EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08"})); // no animation, no check
            EXPECT_EQ(word(o, SpriteYPos + 2), 190);
        }
    }
    expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
}

// Bit 15 of the attributes turns the tyre over. The hero's speed is then negated, $0200 to $FE00,
// and no landing moves him. A speed of 0 stays 0 but still sets off the reaction, and all three
// types behave alike, with animation $0116 even for $1F.
TEST_F(HalfTireTest, UpsideDownTyreTurnsBackAHeroThatIsNotFalling) {
    slot_word(SpriteAttributes, 0x8000);
    for (uint16_t type : {0x1B, 0x1C, 0x1F}) {
        slot_word(SpriteType, type);
        struct Case {
            uint16_t speed, after;
            bool reacts;
        } cases[] = {{0x0200, 0xFE00, true}, {0x0000, 0x0000, true}, {0xFC00, 0xFC00, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " speed " << c.speed);
            wram_word(SpriteYSpeed + 2, c.speed);
            Outcome o = frame(entry());
            EXPECT_EQ(word(o, SpriteYSpeed + 2), c.after);
            EXPECT_EQ(slot(o, SpriteState), 0);
            EXPECT_EQ(word(o, SpriteYPos + 2), 190);
            if (c.reacts) {
                EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08", "Anim_Start", "CODE_BFFB2B"}));
                EXPECT_EQ(o.calls[1].a, 0x0116);
                EXPECT_EQ(o.calls[2].a, 0x0001);
            } else {
                EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08"}));
            }
        }
    }
    // The loop ends on a falling hero, who causes no reaction; a rising one sends the yield check
    // down the reacting path.
    wram_word(SpriteYSpeed + 2, 0x0200);
    expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
}

// The age of the press is the frame counter minus the stamp, taken as unsigned 16 bits. Ages up to
// 39 add $0300 to the base speed of $0600.
TEST_F(HalfTireTest, TypeOneCBouncesAtOnceWithTheButtonBonus) {
    slot_word(SpriteType, 0x001C);
    struct Case {
        uint16_t hero, since_press, speed;
    } cases[] = {
        {2, 0, 0x0900}, {2, 39, 0x0900}, {2, 40, 0x0600}, {2, 0xFFFF, 0x0600}, {4, 39, 0x0900}, {4, 40, 0x0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << ", " << c.since_press << " frames");
        hero(c.hero);
        wram_word(FrameCounter, 0x1000);
        // Stamps are one word per hero, at offsets 0 and 2. For $FFFF the subtraction wraps to
        // $1001, a stamp one frame ahead of the counter, which must count as very old and earn no
        // bonus.
        wram_word(HeroPressStamp + c.hero - 2, static_cast<uint16_t>(0x1000 - c.since_press));
        Outcome o = frame(entry());
        EXPECT_EQ(word(o, SpriteYSpeed + c.hero), c.speed);
        EXPECT_EQ(word(o, SpriteEvent + c.hero), 0x0080);
        EXPECT_EQ(word(o, SpriteYPos + c.hero), 200); // set on the top first
        // The bonus alone is left in the scratch word: $0300 or 0.
        EXPECT_EQ(word(o, ScratchPosition), c.speed - 0x0600);
        EXPECT_EQ(slot(o, SpriteState), 0);
        EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08", "Anim_Start", "CODE_BFFB2B"}));
        EXPECT_EQ(o.calls[1].a, 0x0116);
        EXPECT_EQ(o.calls[2].a, 0x0001);
        // Clears this hero's stamp so that it cannot pass for a recent press in the cases of the
        // other hero.
        wram_word(HeroPressStamp + c.hero - 2, 0);
    }
    wram_word(SpriteYSpeed + 4, 0x0100); // a rising hero is not bounced
    Outcome o = frame(entry());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08"}));
    EXPECT_EQ(word(o, SpriteEvent + 4), 0);
    // Hero 4 falls again for the yield check. His stamp is 0 against a counter of $1000, so this
    // is the bounce without the bonus.
    wram_word(SpriteYSpeed + 4, 0xFC00);
    expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
}

// State 1 advances the animation before it tests for contact, the reverse of state 0. A launch
// made by the animation therefore takes effect before the hero could be held.
TEST_F(HalfTireTest, StateOneHoldsAFallingHeroOnly) {
    slot_word(SpriteState, 1);
    struct Case {
        const char* what;
        bool touching;
        uint16_t speed, y;
    } cases[] = {
        {"falling and touching: set on top", true, 0xFC00, 230},
        {"rising", true, 0x0100, 190},
        {"not touching", false, 0xFC00, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touching_ = c.touching;
        depth_ = 40; // no depth test here
        wram_word(SpriteYSpeed + 2, c.speed);
        Outcome o = frame(entry());
        EXPECT_EQ(word(o, SpriteYPos + 2), c.y);
        EXPECT_EQ(slot(o, SpriteState), 1);
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance", "CODE_BFDC08"}));
    }
    // The last case had no contact; restored so that the yield check passes through the landing.
    touching_ = true;
    wram_word(SpriteYSpeed + 2, 0xFC00);
    expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
}

// The count is lowered first and then compared with 0. Starting from 1 ends the state at once,
// whereas starting from 0 wraps to $FFFF and the tyre stays in state 2.
TEST_F(HalfTireTest, StateTwoCountsDown) {
    slot_word(SpriteState, 2);
    struct Case {
        uint16_t count, after, state;
    } cases[] = {{1, 0, 0}, {0, 0xFFFF, 2}, {8, 7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        slot_word(SpriteCountdown, c.count);
        Outcome o = frame(entry());
        EXPECT_EQ(slot(o, SpriteCountdown), c.after);
        EXPECT_EQ(slot(o, SpriteState), c.state);
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance"}));
    }
    // One count for the frame that returns to state 0, one for a frame that goes on counting.
    for (uint16_t count : {1, 8}) {
        slot_word(SpriteCountdown, count);
        expect_every_yield_resumes(lbl::QVR1_NorSpr1B_HalfTire_Main, entry());
    }
}

// State 0 begins with JSR $DC08, bytes 20 08 DC, so its first two bytes read as a word give $0820.
TEST_F(HalfTireTest, AStateWordPastTheTableRunsInTheInterpreter) {
    // State 3 reads the first word of state 0's code, $0820: the interpreter
    // runs whatever lies at $BF:0820 (low work RAM), here LDA #$5A5A; RTL.
    slot_word(SpriteState, 3);
    // $A9 takes a two-byte operand here, which relies on a 16-bit accumulator; $6B returns to the
    // JSL caller and so restores the stack.
    for (uint8_t i = 0; const uint8_t b : {0xA9, 0x5A, 0x5A, 0x6B}) wram_byte(0x0820 + i++, b);
    Outcome o = frame(entry());
    EXPECT_EQ(o.cpu.a, 0x5A5A);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(HalfTireTest, CatchHoldLaunchAndCountdownOverFrames) {
    depth_ = 4;
    Outcome caught = frame(entry());
    ASSERT_EQ(slot(caught, SpriteState), 1);
    ASSERT_EQ(caught.calls.size(), 2u);
    EXPECT_EQ(caught.calls[1].a, 0x0116);
    // Still falling into the tyre: held on its top again.
    Outcome prev = caught;
    // Only the high byte changes, turning the landing's $F800 into $FC00. The y of 194 also fits
    // in its low byte, so one write makes it 180, and the depth of 4 lifts it to 184.
    prev.wram[SpriteYSpeed + 2 + 1] = 0xFC;
    prev.wram[SpriteYPos + 2] = 180;
    // The next frame starts from the given outcome's memory, edits included; the long call and the
    // tail jump have to be set again for the main's entry.
    Entry e = routine_test::continuing(prev);
    e.jsl = e.tail_jump = true;
    Outcome held = frame(e);
    EXPECT_EQ(slot(held, SpriteState), 1);
    EXPECT_EQ(word(held, SpriteYPos + 2), 184);
    // The animation's callback launches the hero and starts the countdown.
    launch_ = true;
    e = routine_test::continuing(held);
    e.jsl = e.tail_jump = true;
    // Within this one frame the callback writes state 2 and the upward speed, then the contact
    // test still reports a touch, but a rising hero is not landed. The countdown stays at 8, as
    // state 2 first runs in the next frame.
    Outcome launched = frame(e);
    // State 2 advances the animation too, so a launch left on would set the countdown back to 8 in
    // every frame.
    launch_ = false;
    EXPECT_EQ(slot(launched, SpriteState), 2);
    EXPECT_EQ(slot(launched, SpriteCountdown), 8);
    EXPECT_EQ(word(launched, SpriteYSpeed + 2), 0x0800); // rising: not held again
    Outcome last = launched;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        e = routine_test::continuing(last);
        e.jsl = e.tail_jump = true;
        Outcome next = frame(e);
        EXPECT_EQ(slot(next, SpriteState), n < 8 ? 2 : 0);
        last = next;
    }
    EXPECT_EQ(slot(last, SpriteCountdown), 0);
}

TEST_F(HalfTireTest, TypeOneCBouncesAndStaysWaitingOverFrames) {
    slot_word(SpriteType, 0x001C);
    wram_word(FrameCounter, 0x0200);
    wram_word(HeroPressStamp, 0x01F0); // B pressed 16 frames ago
    Outcome bounced = frame(entry());
    EXPECT_EQ(word(bounced, SpriteYSpeed + 2), 0x0900);
    EXPECT_EQ(slot(bounced, SpriteState), 0);
    // Next frame the hero rises through the tyre: nothing happens, and with
    // the hero gone the tyre animates and checks the screen again.
    Entry e = routine_test::continuing(bounced);
    e.jsl = e.tail_jump = true;
    // touching_ is still true here; it is the upward speed of $0900 that keeps the tyre from
    // bouncing the hero a second time.
    Outcome rising = frame(e);
    EXPECT_EQ(call_names(rising), (Names{"CODE_BFDC08"}));
    EXPECT_EQ(word(rising, SpriteYSpeed + 2), 0x0900);
    EXPECT_EQ(slot(rising, SpriteState), 0);
    touching_ = false;
    e = routine_test::continuing(rising);
    e.jsl = e.tail_jump = true;
    Outcome apart = frame(e);
    EXPECT_EQ(call_names(apart), (Names{"CODE_BFDC08", "Anim_Advance", "CODE_BDF4DF"}));
    EXPECT_EQ(slot(apart, SpriteState), 0);
}

} // namespace
