// The diagonal speeds and the flip pattern, and the flag-gated, deferred
// sound and lives-display callbacks.
#include "sprite_callbacks3_fixture.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hitbox.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace {

using namespace callbacks3_test;
using namespace wram::sprite_states;

// The outside_ member chooses the window test's answer for the next run, so each case sets it
// before calling a routine.
class FlipLivesCallbackTest : public Callbacks3Test {
protected:
    void SetUp() override {
        Callbacks3Test::SetUp();
        // What bank_BE_DFD9's listing leaves to the cartridge ($BE:DFDC on):
        // its steps in the bank's forms (BIT / BVC and BIT / BPL, EOR #$FFFF
        // and INC A), the window test and the sound.
        rom(0xBEDFDC, {0xBD, 0x75, 0x13, 0x3C, 0x69, 0x0C, 0x50, 0x04, 0x49, 0xFF, 0xFF, 0x1A,   // x speed
                       0x9D, 0x89, 0x0E, 0xBD, 0x75, 0x13, 0x3C, 0x69, 0x0C, 0x10, 0x04, 0x49,   // y speed
                       0xFF, 0xFF, 0x1A, 0x9D, 0xF1, 0x0E, 0x22, 0xD0, 0xF7, 0xBD, 0xB0, 0x07,   // JSL $BD:F7D0
                       0xA9, 0x57, 0x00, 0x22, 0x09, 0xFB, 0xBF, 0x6B});                       // the sound; RTL
    }
    // Calls a routine on the memory that prev left, as a later script step would. X, the data bank
    // and the stack pointer are set again because the registers at the end of a run need not suit
    // a new call.
    Outcome again(const KitLabel& l, const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.x = kSlot;
        e.db = 0xBE;
        e.s = 0x01FF;
        return run_translated(l, e);
    }
};

TEST_F(FlipLivesCallbackTest, DiagonalSpeedsFromTheFlipBits) {
    struct Case {
        uint16_t size, attr, xspeed, yspeed;
        bool outside;
    };
    // Bit 14 of the attributes negates the x speed and bit 15 the y speed, by inverting and adding
    // 1: $0200 becomes $FDFF, then $FE00. $3FFF sets every other bit and must negate neither. A
    // size of 0 goes through $FFFF back to 0, so it stays at rest even with both flips.
    for (const Case& c : {Case{0x0200, 0x0000, 0x0200, 0x0200, false}, Case{0x0200, 0x4000, 0xFE00, 0x0200, false},
                          Case{0x0200, 0x8000, 0x0200, 0xFE00, true}, Case{0x0200, 0xC000, 0xFE00, 0xFE00, false},
                          Case{0x0200, 0x3FFF, 0x0200, 0x0200, true}, Case{0x0000, 0xC000, 0x0000, 0x0000, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.size << " " << c.attr << " outside " << c.outside);
        outside_ = c.outside;
        slot_word(TypeParam1375, c.size);
        slot_word(wram::SpriteAttributes, c.attr);
        // A non-zero state, so that the expected 0 proves the routine cleared it.
        slot_word(wram::SpriteState, 5);
        Outcome o = run_differential(lbl::bank_BE_DFD9, script_call(kSlot));
        expect_every_yield_resumes(lbl::bank_BE_DFD9, script_call(kSlot));
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.xspeed);
        EXPECT_EQ(slot(o, wram::SpriteYSpeed), c.yspeed);
        EXPECT_EQ(slot(o, wram::SpriteState), 0);
        // The flip bits are tested with BIT and never written back.
        EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr);
        // The window test reports "outside" in the carry, and BCS then jumps over the seven bytes
        // that load and queue the sound, straight to the RTL. The speeds are set before the test,
        // so they are expected in both cases.
        if (c.outside) {
            EXPECT_EQ(call_names(o), Names{"CODE_BDF7D0"});
        } else {
            ASSERT_EQ(call_names(o), (Names{"CODE_BDF7D0", "Sound_QueueSFX_Far"}));
            EXPECT_EQ(o.calls[1].a, 0x0057);
        }
    }
}

TEST_F(FlipLivesCallbackTest, FlipPatternStepsAndRotates) {
    // $4000: the first step turns the sprite, the next three change no flip.
    slot_word(TypeParam13E9, 0x4000);
    slot_word(wram::SpriteAttributes, 0x1234);
    std::vector<Outcome> runs;
    runs.reserve(4);
    runs.push_back(call(lbl::bank_BE_E00E));
    // Each step rotates the pattern left by four bits, so the top digit comes back at the bottom:
    // $4000 becomes $0004, and three more steps bring it round to $4000.
    const uint16_t patterns[] = {0x0004, 0x0040, 0x0400, 0x4000};
    for (int k = 0; k < 4; ++k) {
        if (k > 0) runs.push_back(again(lbl::bank_BE_E00E, runs.back()));
        EXPECT_EQ(slot(runs.back(), TypeParam13E9), patterns[k]) << k;
        // The first step inverts bit 14, $1234 to $5234. The next three start from $0004, $0040
        // and $0400, whose top two bits are clear, so the flips hold.
        EXPECT_EQ(slot(runs.back(), wram::SpriteAttributes), 0x5234) << k;
        // The scratch word keeps the pattern as it was before this step's rotation.
        EXPECT_EQ(word(runs.back(), wram::ScratchPointer), k == 0 ? 0x4000 : patterns[k - 1]) << k;
    }
    // Both top bits invert both flips; four steps restore any pattern.
    for (uint16_t p : {0xC000, 0x9ABC, 0x0000, 0xFFFF}) {
        SCOPED_TRACE(p);
        slot_word(TypeParam13E9, p);
        slot_word(wram::SpriteAttributes, 0x1234);
        Outcome o = call(lbl::bank_BE_E00E);
        // The top two bits of the pattern line up with the two flip bits. $9ABC has just bit 15
        // set there, so $1234 becomes $9234.
        EXPECT_EQ(slot(o, wram::SpriteAttributes), 0x1234 ^ (p & 0xC000));
        // The shift is done in int, so the cast drops the digit that moved above bit 15: $9ABC
        // gives $9ABC0, cut to $ABC0, and the old top digit makes it $ABC9.
        EXPECT_EQ(slot(o, TypeParam13E9), static_cast<uint16_t>(p << 4 | p >> 12));
        // With the call above this makes four steps of four bits, a full turn of the 16-bit word.
        for (int k = 0; k < 3; ++k) o = again(lbl::bank_BE_E00E, o);
        EXPECT_EQ(slot(o, TypeParam13E9), p);
    }
}

TEST_F(FlipLivesCallbackTest, ReptileFlagAndLivesDisplay) {
    // The two values differ in bit 6 alone. The class is masked with $0040, not replaced by it, so
    // the results are $0040 and 0.
    for (uint16_t cls : {0xFFFF, 0xFFBF}) {
        slot_word(wram::hitbox::CollisionClass, cls);
        slot_word(wram::SpriteFlagWord, 0x1234);
        slot_word(wram::SpriteState, 1);
        Outcome o = call(lbl::bank_BE_E3CA);
        EXPECT_EQ(slot(o, wram::hitbox::CollisionClass), cls & 0x0040);
        EXPECT_EQ(slot(o, wram::SpriteFlagWord), 0);
        EXPECT_EQ(slot(o, wram::SpriteState), 0);
        EXPECT_EQ(started(o), 0x0185);
    }
    // Bit 9 of GameStateFlags: clear, the long call's script goes on; set,
    // animation $0188 replaces it.
    constexpr uint16_t kCallScript = 0xC500;
    // The call byte $81 is followed by the address $BE:E3BA, low byte first; then comes an entry
    // of duration 2 showing frame $55, which is reached only if the callback lets this script go
    // on.
    rom(0xBE0000 | kCallScript, {0x81, 0xBA, 0xE3, 0xBE, 0x02, 0x55, 0x00, 0x80});
    // $FDFF sets every bit but 9 and $0200 sets bit 9 alone, so no other flag can decide the
    // outcome.
    for (uint16_t flags : {0xFDFF, 0x0000, 0x0200, 0xFFFF}) {
        SCOPED_TRACE(flags);
        wram_word(wram::GameStateFlags, flags);
        slot_word(wram::AnimScriptPointer, kCallScript);
        // A timer at 0 makes this one advance step the script at once, so the call runs within the
        // single run below.
        slot_word(wram::AnimTimer, 0);
        slot_word(wram::AnimRate, 0x0100);
        Entry e = far_call();
        Outcome o = run_translated(lbl::Anim_Advance, e);
        const bool set = flags & 0x0200;
        EXPECT_EQ(started(o), set ? 0x0188 : 0xFFFF);
        EXPECT_EQ(slot(o, wram::SpriteFrame), set ? 0x0081 : 0x0055);
    }
    struct Lives {
        uint16_t before, after;
    };
    // The count is lowered with no floor: 3 becomes 2, and 0 wraps to $FFFF.
    for (const Lives& l : {Lives{0, 0xFFFF}, Lives{3, 2}}) {
        wram_word(wram::LivesShown, l.before);
        slot_word(wram::SpriteSlideWord, 0x0AC0);
        slot_word(wram::SpriteState, 2);
        Outcome o = call(lbl::CODE_BEE474);
        EXPECT_EQ(word(o, wram::LivesShown), l.after);
        EXPECT_EQ(slot(o, wram::SpriteSlideWord), 0x0760);
        EXPECT_EQ(slot(o, wram::SpriteState), 0);
        EXPECT_EQ(started(o), 0x0189);
    }
}

TEST_F(FlipLivesCallbackTest, DeferredSoundOnlyInView) {
    struct Case {
        bool outside;
        uint16_t before, after;
    };
    // In view the request becomes $8033 even over a pending $8012, so the newer request wins.
    // Outside, both a pending and an empty request stay as they were.
    for (const Case& c : {Case{true, 0x8012, 0x8012}, Case{true, 0x0000, 0x0000}, Case{false, 0x8012, 0x8033},
                          Case{false, 0x0000, 0x8033}}) {
        SCOPED_TRACE(testing::Message() << c.outside << std::hex << " " << c.before);
        outside_ = c.outside;
        wram_word(wram::QueuedSoundRequest, c.before);
        Outcome o = call(lbl::CODE_BEE33D);
        EXPECT_EQ(word(o, wram::QueuedSoundRequest), c.after);
        // The window test is the sole call: the sound is left in the request word and not queued
        // through a sound routine.
        EXPECT_EQ(call_names(o), Names{"CODE_BDF7D0"});
        EXPECT_EQ(started(o), 0xFFFF);
    }
}

} // namespace
