// The Bruiser of bank $B6 (sprite types $46 and $78): its state dispatcher
// CODE_B685C0, the normal, knocked-out and recoil states with their shared
// return CODE_B685E9, and the hit reaction CODE_B68613. The shared state
// routines, the animation calls, the contact test, the window tests and the
// sound entry are stubs.
#include "routine_harness.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// A slot is a byte offset into columns of 16-bit words, so it is even and is added to a column's
// base: the state word of this slot is $1029 + $12 = $103B. Slots 2 and 4 are the first and second
// hero in the cases below.
constexpr uint16_t kSlot = 0x0012;
constexpr uint16_t kMount = 0x000A; // a sprite a hero rides
constexpr uint16_t kX = 0x0B19, kDrawOrder = 0x0B8D, kAttr = 0x0C69, kType = 0x0D45, kXSpeed = 0x0E89;
constexpr uint16_t kYSpeed = 0x0EF1, kTargetX = 0x0F25, kState = 0x1029, kAnim = 0x10D1, kClass = 0x11A1;
constexpr uint16_t kSavedTarget = 0x1491, kShared = 0x152D, kEvent = 0x1595, kAttacker = 0x15C9;
constexpr uint16_t kRides = 0x0512; // HeroInputWords: the slot each hero rides

uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
void wr(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

// Fixture with one sprite in slot $12 in its normal state. Neither the state nor the event word is
// written here, so tests that set neither rely on both reading 0.
class BruiserTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B685C0, lbl::CODE_B685D1, lbl::CODE_B685E9, lbl::CODE_B685EA, lbl::CODE_B685FA,
                      lbl::CODE_B68613, lbl::QVR1_NorSpr46_BlueBruiser_Main, lbl::QVR1_NorSpr78_GreyBruiser_Main});
        // The dispatch table holds the low words of the three state routines in bank $B6, indexed
        // by twice the state: state 2 reads $B685CB + 4 = $B685CF.
        rom_word(0xB685CB, 0x85D1);
        rom_word(0xB685CD, 0x85EA);
        rom_word(0xB685CF, 0x85FA);
        // This stub and the next leave different junk in X, so code that goes on using X as the
        // slot without reloading it would touch the wrong memory.
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x7777; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666; });
        // Here X comes back as the current slot, which the hit reaction test expects in X on
        // return.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = rd(cpu, wram::CurrentSpriteSlot); });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // Reports a contact through carry and leaves an event in the first hero's slot, not in the
        // Bruiser's, so the contact itself does not make the Bruiser react.
        stub(lbl::CODE_BFC703, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->flag_c = 1;
            wr(cpu, 0x1595 + 2, 1); // the hero's hit event
        });
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        // The narrow window test frees the slot when x lies left of 0.
        stub(lbl::CODE_BDF421, StubReturn::kRtl, [](RecompCpu* cpu) {
            if (rd(cpu, kX + kSlot) & 0x8000) wr(cpu, kType + kSlot, 0);
        });
        // The starting values are nonzero, so a field that was cleared can be told from one left
        // alone. The hit tests compare against these same numbers.
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(kType + kSlot, 0x0046);
        wram_word(kShared + kSlot, 0x0021);
        wram_word(kXSpeed + kSlot, 0x0180);
        wram_word(kTargetX + kSlot, 0x0200);
        wram_word(kYSpeed + kSlot, 0xFF00);
        wram_word(kClass + kSlot, 0x0023);
        wram_word(kDrawOrder + kSlot, 0x00D0);
        wram_word(kAttr + kSlot, 0x3000);
        wram_word(kX + kSlot, 0x0300);
    }
    // The type main's long jump inside the sprite pass's JSL.
    static Entry from_type_main() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        // On entry X holds four times the sprite type, $118 for type $46, and not the slot. The
        // code has to fetch the slot itself.
        e.x = 4 * 0x46;
        return e;
    }
    // Starts another frame on the memory the previous one left, with the stack pointer set back to
    // $01FF. The scenario depends on this chaining.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = true;
        e.s = 0x01FF;
        return e;
    }
};

// Event $20 knocks out whatever the attacker. Event 1 does so when the first hero plays animation
// $66 or the attacking hero rides a type 9 or $0B; the other rows recoil. Event 1 also clears the
// attacker word, so the flip is then compared with slot 0: equal flips turn $3000 into $7000,
// different ones leave it.
TEST_F(BruiserTest, HitReactionsByEventAndAttacker) {
    struct Case {
        const char* what;
        uint16_t state, event, attacker, rides, mount_type, hero1_anim, slot0_attr, attr;
        uint16_t state_after, attacker_after, attr_after;
    };
    // K: knocked out (state 1), R: recoil (state 2).
    const Case cases[] = {
        {"thrown object $20", 0, 0x20, 0x000C, 0, 0, 0, 0, 0x3000, 1, 0x000C, 0x3000},
        {"event 4, same flip", 0, 4, 0x000C, 0, 0, 0, 0, 0x3000, 2, 0x000C, 0x7000},
        {"event 4 from slot 0, other flip", 0, 4, 0x0000, 0, 0, 0, 0x4000, 0x3000, 2, 0x0000, 0x3000},
        {"second hero, no mount", 0, 1, 0x0004, 0, 0, 0, 0x0000, 0x3000, 2, 0, 0x7000},
        {"slot 0's flip decides", 0, 1, 0x0004, 0, 0, 0, 0x4000, 0x3000, 2, 0, 0x3000},
        {"first hero, animation $66", 0, 1, 0x0002, 0, 0, 0x66, 0, 0x3000, 1, 0, 0x3000},
        {"first hero, animation $67", 0, 1, 0x0002, 0, 0, 0x67, 0, 0x3000, 2, 0, 0x7000},
        {"second hero on a type 9", 0, 1, 0x0004, kMount, 9, 0, 0, 0x3000, 1, 0, 0x3000},
        {"first hero on a type $0B", 0, 1, 0x0002, kMount, 0x0B, 0x67, 0, 0x3000, 1, 0, 0x3000},
        {"first hero on a type 8", 0, 1, 0x0002, kMount, 8, 0x67, 0, 0x3000, 2, 0, 0x7000},
        {"another sprite", 0, 1, 0x000C, 0, 0, 0, 0, 0x3000, 2, 0, 0x7000},
        {"no attacker", 0, 1, 0x0000, 0, 0, 0, 0, 0x3000, 2, 0, 0x7000},
        {"recoiling, recoil again", 2, 4, 0x000C, 0, 0, 0, 0, 0x3000, 2, 0x000C, 0x3000},
        {"recoiling, knocked out", 2, 0x20, 0x000C, 0, 0, 0, 0, 0x3000, 1, 0x000C, 0x3000},
    };
    // Class, speeds, target and draw order are not rewritten per row. The expectations rely on a
    // run leaving the fixture's memory as it was: the first row clears the class in its outcome,
    // yet the second expects $0023.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kState + kSlot, c.state);
        wram_word(kEvent + kSlot, c.event);
        wram_word(kAttacker + kSlot, c.attacker);
        // The mount goes into the word of the attacking hero, $0514 for the second and $0512
        // otherwise. The other word keeps what an earlier row put there.
        wram_word(kRides + (c.attacker == 4 ? 2 : 0), c.rides);
        wram_word(kType + kMount, c.mount_type);
        wram_word(kAnim + 2, c.hero1_anim);
        wram_word(kAttr + 0, c.slot0_attr);
        wram_word(kAttr + 0x000C, 0x0000);
        wram_word(kAttr + kSlot, c.attr);
        // A marker that shows whether the target was saved during this run.
        wram_word(kSavedTarget + kSlot, 0x1111);
        Entry e;
        e.x = 0x4444;
        Outcome o = run_differential(lbl::CODE_B68613, e);
        EXPECT_TRUE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(word(o, kState + kSlot), c.state_after);
        EXPECT_EQ(word(o, kEvent + kSlot), 0);
        EXPECT_EQ(word(o, kAttacker + kSlot), c.attacker_after);
        EXPECT_EQ(word(o, kAttr + kSlot), c.attr_after);
        EXPECT_EQ(call_names(o), (Names{"Anim_Start", "Sound_QueueSFX_Far"}));
        const bool out = c.state_after == 1;
        ASSERT_GE(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].a, out ? 0x0150 : 0x0151);
        EXPECT_EQ(o.calls[1].a, out ? 0x0053 : 0x0063);
        // The target is saved and the speed cleared just on going into recoil from another state.
        // A second hit during recoil must not save again, since the target is already 0 by then
        // and would replace the real $0200.
        const bool set_up = !out && c.state != 2;
        EXPECT_EQ(word(o, kXSpeed + kSlot), set_up ? 0 : 0x0180);
        EXPECT_EQ(word(o, kTargetX + kSlot), set_up ? 0 : 0x0200);
        EXPECT_EQ(word(o, kSavedTarget + kSlot), set_up ? 0x0200 : 0x1111);
        EXPECT_EQ(word(o, kClass + kSlot), out ? 0 : 0x0023);
        EXPECT_EQ(word(o, kYSpeed + kSlot), out ? 0x0600 : 0xFF00);
        EXPECT_EQ(word(o, kDrawOrder + kSlot), out ? 0x00F4 : 0x00D0);
    }
    // Uses the memory of the last row, so the path resumed at each stop is a knock-out out of
    // recoil.
    expect_every_yield_resumes(lbl::CODE_B68613, Entry{});
}

TEST_F(BruiserTest, NoEventReturnsCarryClear) {
    Outcome o = run_differential(lbl::CODE_B68613, Entry{});
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(o.cpu.a, 0);
    EXPECT_TRUE(o.calls.empty());
}

// The normal state moves and animates before it looks at the event, while recoil looks first, so a
// hit there skips the move. In both, a hit also skips the contact test and CODE_BDF4EE.
TEST_F(BruiserTest, StatesRunTheirStepsInOrder) {
    struct Case {
        const char* what;
        uint16_t state, event;
        Names calls;
        uint16_t shared;
    };
    const Case cases[] = {
        {"normal", 0, 0, {"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC703", "CODE_BDF4EE"}, 0x0021},
        {"normal, hit", 0, 4, {"Player_CallStateRoutine_Far", "Anim_Advance", "Anim_Start", "Sound_QueueSFX_Far"}, 0x0021},
        {"knocked out", 1, 4, {"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}, 0x0064},
        {"recoil", 2, 0, {"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BFC703", "CODE_BDF4EE"}, 0x0065},
        {"recoil, hit", 2, 4, {"Anim_Start", "Sound_QueueSFX_Far"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(kState + kSlot, c.state);
        wram_word(kEvent + kSlot, c.event);
        wram_word(kAttacker + kSlot, 0x000C);
        Outcome o = run_differential(lbl::CODE_B685C0, from_type_main());
        EXPECT_EQ(call_names(o), c.calls);
        // Zero marks the row whose first call is Anim_Start, where there is no state routine
        // number to check. The normal state passes the slot's own $0021; the other two pass fixed
        // numbers.
        if (c.shared) {
            ASSERT_GE(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, c.shared);
        }
        EXPECT_EQ(word(o, kEvent + kSlot), c.state == 1 ? c.event : 0); // knocked out: hits not examined
        expect_every_yield_resumes(lbl::CODE_B685C0, from_type_main());
    }
}

TEST_F(BruiserTest, BothTypesRunTheSameCode) {
    wram_word(kEvent + kSlot, 4);
    wram_word(kAttacker + kSlot, 0x000C);
    Entry e46;
    e46.jsl = true;
    e46.x = 4 * 0x46;
    Outcome a = run_differential(lbl::QVR1_NorSpr46_BlueBruiser_Main, e46);
    wram_word(kType + kSlot, 0x0078);
    Entry e78 = e46;
    e78.x = 4 * 0x78;
    Outcome b = run_differential(lbl::QVR1_NorSpr78_GreyBruiser_Main, e78);
    EXPECT_EQ(call_names(a), call_names(b));
    EXPECT_EQ(word(a, kState + kSlot), 2);
    EXPECT_EQ(word(b, kState + kSlot), 2);
    EXPECT_EQ(word(a, kAttr + kSlot), word(b, kAttr + kSlot));
}

TEST_F(BruiserTest, UnknownStateWordRunsInTheInterpreter) {
    rom(0xB6FFD0, {0xA9, 0x42, 0x42, 0x6B}); // LDA #$4242, RTL
    // Points the table entry of state 2 at the small routine above, an address with no translated
    // routine listed in the fixture. The $4242 in A shows that it ran.
    rom_word(0xB685CF, 0xFFD0);
    wram_word(kState + kSlot, 2);
    Outcome o = run_direct(CODE_B685C0_M0X0, lbl::CODE_B685C0, from_type_main());
    EXPECT_EQ(o.cpu.a, 0x4242);
}

// ---- Scenario (c): a thrown object hits; recoil; a second throw knocks it out -------------------

TEST_F(BruiserTest, ThrownObjectMakesItRecoilThenKnocksItOut) {
    Outcome walk = run_translated(lbl::CODE_B685C0, from_type_main());
    EXPECT_EQ(word(walk, kState + kSlot), 0);
    // A thrown object in slot $0C hits it with event 1.
    walk.wram[kEvent + kSlot] = 1;
    // Writing the low byte is enough because the high byte is still 0. The hit clears this word
    // again, so the later event $20 arrives with attacker 0 and still knocks out.
    walk.wram[kAttacker + kSlot] = 0x0C;
    Outcome hit = run_translated(lbl::CODE_B685C0, next(walk));
    EXPECT_EQ(word(hit, kState + kSlot), 2);
    EXPECT_EQ(word(hit, kTargetX + kSlot), 0);
    EXPECT_EQ(word(hit, kSavedTarget + kSlot), 0x0200);
    Outcome recoil = run_translated(lbl::CODE_B685C0, next(hit));
    EXPECT_EQ(call_names(recoil)[0], "Player_CallStateRoutine_Far");
    ASSERT_GE(recoil.calls.size(), 1u);
    EXPECT_EQ(recoil.calls[0].a, 0x0065);
    // A second throw: event $20 knocks it out.
    recoil.wram[kEvent + kSlot] = 0x20;
    Outcome out = run_translated(lbl::CODE_B685C0, next(recoil));
    EXPECT_EQ(word(out, kState + kSlot), 1);
    EXPECT_EQ(word(out, kYSpeed + kSlot), 0x0600);
    // Knocked out, it falls off screen and is freed.
    out.wram[kX + kSlot + 1] = 0xFF;
    // The high byte just written turns x from $0300 into $FF00. Bit 15 is set, so the window stub
    // clears the type, which frees the slot.
    Outcome gone = run_translated(lbl::CODE_B685C0, next(out));
    EXPECT_EQ(call_names(gone), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    EXPECT_EQ(word(gone, kType + kSlot), 0);
}

} // namespace
