// The small callback families of $BE:D37C-$BE:E5F9 (animation starts,
// state-word writes, word clears, turn checks and toggles) and the two
// facing checks: what each leaves on the current sprite, and that a long
// call's script goes on after the ones that start nothing.
#include "sprite_callbacks3_fixture.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using namespace callbacks3_test;

// Everything comes from the base fixture. call() enters a routine as a script callback and
// per_frame() enters it with data bank $80; started() then tells which animation began, with $FFFF
// for none.
class TurnStartCallbackTest : public Callbacks3Test {};

TEST_F(TurnStartCallbackTest, AnimationStartsByTailJumpOrCall) {
    struct Case {
        const KitLabel* l;
        uint16_t anim;
    };
    const Case cases[] = {{&lbl::CODE_BEDAD0, 0x0148}, {&lbl::CODE_BEDAED, 0x014E}, {&lbl::CODE_BEDC46, 0x015A},
                          {&lbl::bank_BE_DE0E, 0x0166}, {&lbl::CODE_BEE186, 0x0178}, {&lbl::CODE_BEE1CF, 0x0176},
                          {&lbl::CODE_BEE415, 0x0185}, {&lbl::CODE_BEE551, 0x015E}, {&lbl::CODE_BEE5F9, 0x0192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l->name);
        // Rate, timer and routine bank begin with values a fresh start must replace, so leftovers
        // of an earlier animation would be noticed.
        slot_word(wram::AnimRate, 0x0040);
        slot_word(wram::AnimTimer, 0x0080);
        slot_word(wram::AnimRoutineBank, 0x00BE);
        Outcome o = call(*c.l);
        EXPECT_EQ(started(o), c.anim);
        EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
        EXPECT_EQ(slot(o, wram::AnimRoutineBank), 0);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), anim_test::kScript7 + 3);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0081);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The JSL forms leave what Anim_Start itself leaves.
    for (const Case& c : {cases[4], cases[5]}) {
        SCOPED_TRACE(c.l->name);
        Outcome by_call = call(*c.l);
        Entry e = script_call();
        e.a = c.anim;
        Outcome direct = run_translated(lbl::Anim_Start, e);
        // The two routes nest their calls differently and leave different bytes in the unused
        // stack area, which would upset the comparison of the whole WRAM.
        clear_dead_stack(by_call);
        clear_dead_stack(direct);
        EXPECT_EQ(by_call.wram, direct.wram);
    }
}

TEST_F(TurnStartCallbackTest, StateWritesAndClearsLeaveTheScriptRunning) {
    struct Case {
        const KitLabel* l;
        uint16_t state, target, speed;
    };
    // Each callback writes exactly one of the three words; the other two must keep the values
    // seeded in the loop, $7777, $5555 or $6666.
    const Case cases[] = {{&lbl::CODE_BEDCA1, 0x0000, 0x5555, 0x6666}, {&lbl::CODE_BEDFD2, 0x0001, 0x5555, 0x6666},
                          {&lbl::CODE_BEE2A1, 0x0002, 0x5555, 0x6666}, {&lbl::CODE_BED72A, 0x7777, 0x0000, 0x6666},
                          {&lbl::bank_BE_D72E, 0x7777, 0x5555, 0x0000}};
    constexpr uint16_t kCallScript = 0xC500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l->name);
        // A long call of the routine, then a frame entry.
        rom(0xBE0000 | kCallScript, {0x81, static_cast<uint8_t>(c.l->addr), static_cast<uint8_t>(c.l->addr >> 8), 0xBE,
                                     0x02, 0x55, 0x00, 0x80});
        slot_word(wram::AnimScriptPointer, kCallScript);
        slot_word(wram::AnimTimer, 0);
        slot_word(wram::AnimRate, 0x0100);
        slot_word(wram::SpriteState, 0x7777);
        // The seeds differ from one another, so a store to the wrong word cannot pass for the
        // right one.
        slot_word(wram::SpriteXTargetSpeed, 0x5555);
        slot_word(wram::SpriteXSpeed, 0x6666);
        Outcome o = run_translated(lbl::Anim_Advance, far_call());
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), c.target);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.speed);
        EXPECT_EQ(slot(o, wram::SpriteFrame), 0x0055);  // stepped on in the same tick
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kCallScript + 7);
    }
    Entry e = script_call();
    e.a = 0x1234;
    EXPECT_EQ(run_translated(lbl::CODE_BEDCA1, e).cpu.a, 0x1234);  // a store of zero
    // The engine's yield walk stops at the callback's entry (and at its own
    // blocks); resumed there, the interpreter runs the callback's listed
    // bytes (STZ $1029,X; RTL).
    rom_listing(lbl::CODE_BEDCA1);
    // The same script again, with $BE:DCA1 written out low byte first.
    rom(0xBE0000 | kCallScript, {0x81, 0xA1, 0xDC, 0xBE, 0x02, 0x55, 0x00, 0x80});
    slot_word(wram::AnimScriptPointer, kCallScript);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::Anim_Advance, far_call())) stops.push_back(p.block);
    // The callback's entry must appear exactly once among the stops. Otherwise the walk on the
    // next line could pass without ever resuming inside the callback.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), lbl::CODE_BEDCA1.addr), 1);
    expect_every_yield_resumes(lbl::Anim_Advance, far_call());
}

TEST_F(TurnStartCallbackTest, TurnChecksStartWhenDrivenAgainstTheFacing) {
    struct Check {
        const KitLabel* l;
        uint16_t anim;
    };
    const Check checks[] = {{&lbl::CODE_BED37C, 0x0120}, {&lbl::CODE_BEDF48, 0x016B}, {&lbl::CODE_BEE062, 0x0170},
                            {&lbl::CODE_BEE0E1, 0x0173}, {&lbl::CODE_BEDB1E, 0x014F}, {&lbl::CODE_BEDC6B, 0x015B},
                            {&lbl::CODE_BEE57A, 0x015D}};
    struct Case {
        uint16_t target, attr;
        bool turns;
    };
    // The target is read as signed and compared with bit 14. $8000 is negative, so it turns a
    // sprite facing right ($0000) but not one facing left ($4000). $7FFF is positive and does the
    // opposite, and a target of 0 never turns.
    const Case cases[] = {{0x0000, 0x0000, false}, {0x0000, 0x4000, false}, {0x8000, 0x0000, true},
                          {0xFFFF, 0xBFFF, true},  {0x8000, 0x4000, false}, {0xFFFF, 0xFFFF, false},
                          {0x0001, 0x4000, true},  {0x7FFF, 0xFFFF, true},  {0x0001, 0x0000, false},
                          {0x7FFF, 0xBFFF, false}};
    for (const Check& k : checks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << k.l->name << std::hex << " target " << c.target << " attr " << c.attr);
            slot_word(wram::SpriteXTargetSpeed, c.target);
            slot_word(wram::SpriteAttributes, c.attr);
            Outcome o = per_frame(*k.l);
            EXPECT_EQ(started(o), c.turns ? k.anim : 0xFFFF);
            // A check only starts the turn animation; the facing bit itself is left alone here and
            // is reversed by the toggles tested below.
            EXPECT_EQ(slot(o, wram::SpriteAttributes), c.attr);
            // Without a turn the routine returns with A at 0 and the zero flag set, so its caller
            // can tell the two results apart.
            if (!c.turns) {
                EXPECT_EQ(o.cpu.a, 0);
                EXPECT_TRUE(o.cpu.flag_z);
            }
        }
    }
}

TEST_F(TurnStartCallbackTest, TogglesReverseTheFacingAndStart) {
    struct Case {
        const KitLabel* l;
        uint16_t anim;
    };
    for (const Case& c : {Case{&lbl::CODE_BED3B0, 0x011F}, Case{&lbl::CODE_BEDF7F, 0x016A},
                          Case{&lbl::CODE_BEE08A, 0x016F}, Case{&lbl::CODE_BEE118, 0x0172}}) {
        SCOPED_TRACE(c.l->name);
        // Flipping bit 14 turns $9234 into $D234 and a second flip brings it back. The other set
        // bits show that nothing else is touched.
        slot_word(wram::SpriteAttributes, 0x9234);
        Outcome once = call(*c.l);
        EXPECT_EQ(slot(once, wram::SpriteAttributes), 0xD234);
        EXPECT_EQ(started(once), c.anim);
        // The second run has to see the $D234 left by the first; call() would start from $9234
        // again and prove nothing about reversing.
        Entry again = routine_test::continuing(once);
        again.jsl = true;
        again.x = kSlot;
        again.db = 0xBE;
        again.s = 0x01FF;
        Outcome twice = run_translated(*c.l, again);
        EXPECT_EQ(slot(twice, wram::SpriteAttributes), 0x9234);
    }
}

TEST_F(TurnStartCallbackTest, FacingChecksOfTheAnimationData) {
    struct Face {
        uint16_t target, attr, after;
    };
    // The same sign rule, now with the facing corrected at once: $8000 sets bit 14 of $8321 to
    // give $C321, and $0001 clears it in $7FFF to give $3FFF. Zero keeps either facing, and no
    // animation starts.
    for (const Face& f : {Face{0x0000, 0x4321, 0x4321}, Face{0x0000, 0x0321, 0x0321}, Face{0x8000, 0x8321, 0xC321},
                          Face{0x0001, 0x7FFF, 0x3FFF}, Face{0x7FFF, 0x0321, 0x0321}, Face{0xFC00, 0x4000, 0x4000}}) {
        SCOPED_TRACE(testing::Message() << std::hex << f.target << " " << f.attr);
        slot_word(wram::SpriteXTargetSpeed, f.target);
        slot_word(wram::SpriteAttributes, f.attr);
        Outcome o = per_frame(lbl::CODE_BEE1F2);
        EXPECT_EQ(slot(o, wram::SpriteAttributes), f.after);
        EXPECT_EQ(started(o), 0xFFFF);
    }
    // The hero's facing against the sprite's, X taken from CurrentSpriteSlot.
    struct Hero {
        uint16_t hero_attr, attr, entry_x, current;
        bool starts;
    };
    // Only bit 14 is compared: hero $0000 and sprite $BFFF face the same way, so nothing starts.
    // An entry X of $0030 makes no difference. In the last case the current sprite is the hero,
    // who is compared with himself and never differs.
    for (const Hero& h : {Hero{0x4000, 0x4000, kSlot, kSlot, false}, Hero{0x0000, 0xBFFF, kSlot, kSlot, false},
                          Hero{0x4000, 0x0000, kSlot, kSlot, true}, Hero{0x0000, 0x4000, 0x0030, kSlot, true},
                          Hero{0x4000, 0x0000, 0x0030, kSlot, true}, Hero{0x4000, 0x0000, kSlot, kHero, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << h.hero_attr << " " << h.attr << " x " << h.entry_x);
        wram_word(wram::SpriteAttributes + kHero, h.hero_attr);
        slot_word(wram::SpriteAttributes, h.attr);
        wram_word(wram::CurrentSpriteSlot, h.current);
        // The last case reads the hero's animation number, so it too must begin as none.
        wram_word(wram::AnimNumber + kHero, 0xFFFF);
        Entry e = script_call(h.entry_x);
        Outcome o = run_translated(lbl::CODE_BEE5C0, e);
        EXPECT_EQ(word(o, wram::AnimNumber + h.current), h.starts ? 0x0193 : 0xFFFF);
    }
    // The last case left the hero as the current sprite. Putting kSlot back makes the facings
    // differ again, so the walk covers the path that starts the animation.
    wram_word(wram::CurrentSpriteSlot, kSlot);
    Entry e = script_call();
    expect_every_yield_resumes(lbl::CODE_BEE5C0, e);
}

} // namespace
