// The large animal-buddy token: dispatch, contact with its two sounds and
// the bonus flag, the 61-run blink, the 80-run countdown with its ticks,
// the reward table and the effect sprites; differential runs on the listed
// bytes and forced yields (the reward block holds the 8-bit stretch).
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

// Slots are byte offsets into the per-sprite word tables. The two differ, so a write meant for the
// effect sprite cannot be mistaken for one to the token.
constexpr uint16_t kToken = 0x28;
constexpr uint16_t kEffect = 0x20;
// These are table bases to which the token's slot is added, except kFlag, a single word that is
// read and written without a slot.
constexpr uint16_t kState = 0x1029, kX = 0x0B19, kWait = 0x145D, kOut = 0x1491, kSteps = 0x14C5, kSnap = 0x13E9,
                   kCount = 0x1375, kFlag = 0x0685;

inline uint16_t rd(RecompCpu* cpu, uint32_t addr) { return kit_rd16(cpu, 0x7E0000 + addr); }
inline void wr(RecompCpu* cpu, uint32_t addr, uint16_t v) { kit_wr16(cpu, 0x7E0000 + addr, v); }

// The stubs are steered by words in work RAM: $90 reports a contact, $92 makes the spawn fail, and
// $1F00 onwards lists the values that CODE_BFFA4D hands out, with the position in that list at
// $1F20. Because this lives in RAM, it is carried along when a run continues from an earlier
// outcome.
class LargeTokenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6FA24, lbl::CODE_B6FA36, lbl::CODE_B6FA7D, lbl::CODE_B6FAC7, lbl::CODE_B6FAEC,
                      lbl::CODE_B6FB3B, lbl::CODE_B6F9E9, lbl::CODE_B6FA16});
        // One word per state, 0 to 3, each the bank $B6 address of a routine listed above.
        const uint16_t table[] = {0xFA36, 0xFA7D, 0xFAC7, 0xFAEC};
        for (int i = 0; i < 4; ++i) rom_word(0xB6FA2E + 2 * i, table[i]);
        wram_word(wram::CurrentSpriteSlot, kToken);
        wram_word(wram::SpriteType + kToken, 0x0076);
        wram_word(kX + kToken, 0x0120);
        wram_word(wram::FrameCounter, 0x0001);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->flag_c = rd(cpu, 0x90) != 0; });
        // A failed spawn sets the carry and reports slot 0. Success places the effect at $0100,
        // $0200, the base from which the offset test measures. A is cleared in both cases, so the
        // caller cannot count on it across the call.
        stub(lbl::CODE_B5801C, StubReturn::kRtl, [](RecompCpu* cpu) {
            const bool none = rd(cpu, 0x92) != 0;
            wr(cpu, wram::SpawnedSpriteSlot, none ? 0 : kEffect);
            if (!none) {
                wr(cpu, wram::SpriteXPos + kEffect, 0x0100);
                wr(cpu, wram::SpriteYPos + kEffect, 0x0200);
            }
            cpu->a = 0;
            cpu->flag_c = none;
        });
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t i = rd(cpu, 0x1F20);
            cpu->a = rd(cpu, static_cast<uint16_t>(0x1F00 + 2 * i));
            wr(cpu, 0x1F20, static_cast<uint16_t>(i + 1));
        });
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    }
    void slot(uint16_t w, uint16_t v) { wram_word(static_cast<uint16_t>(w + kToken), v); }
    static uint16_t t(const Outcome& o, uint16_t w) { return word(o, static_cast<uint16_t>(w + kToken)); }
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.db = 0x80;
        return e;
    }
    // Continues from the memory of the previous run, but with a plain long call and the stack
    // pointer back at $01FF, so that many runs in a row start from the same depth.
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.tail_jump = false;
        e.s = 0x01FF;
        return e;
    }
};

TEST_F(LargeTokenTest, ContactOnlyWhenThePassAllowsIt) {
    // The contact stub would report a touch throughout this test. With pass flags $0008 the hitbox
    // and contact calls are missing altogether, so it is the flags that hold the contact back and
    // not the stub.
    wram_word(0x90, 1);
    wram_word(wram::FrameCounter, 0x0010);
    wram_word(wram::SpritePassFlags, 0x0008);
    Outcome o = run_differential(lbl::CODE_B6FA24, from_sprite_pass());
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B5801C", "CODE_BFFA4D", "CODE_BFFA4D"}));
    EXPECT_EQ(t(o, kState), 0);
    expect_every_yield_resumes(lbl::CODE_B6FA24, from_sprite_pass());
    // Contact: the blink counters, the bonus flag with the mask, two sounds, no effect sprite.
    wram_word(wram::SpritePassFlags, 0x0010);
    slot(kSnap, 0x0300);
    wram_word(kFlag, 0x0001);
    slot(kWait, 7);
    Outcome c = run_differential(lbl::CODE_B6FA24, from_sprite_pass());
    EXPECT_EQ(call_names(c), (std::vector<std::string>{"Sprite_ComputeHitbox", "CODE_BBA574", "Sound_QueueSFX_Alt_Far",
                                                       "Sound_QueueSFX_Far"}));
    ASSERT_GE(c.calls.size(), 4u);
    EXPECT_EQ(c.calls[2].a, 0x0A);
    EXPECT_EQ(c.calls[3].a, 0x0B);
    EXPECT_EQ(t(c, kState), 1);
    // $0001 was there before, $0300 comes from the slot's mask and $0080 is added by the contact:
    // together $0381.
    EXPECT_EQ(word(c, kFlag), 0x0381);
    EXPECT_EQ(t(c, kWait), 0);
    EXPECT_EQ(t(c, kSteps), 0x0012);
    EXPECT_EQ(c.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_B6FA24, from_sprite_pass());
}

TEST_F(LargeTokenTest, BlinkCountdownAndReward) {
    // The reward is the snapshot added to the banana count at the end, capped at 999. 400 with 5
    // more collected gives 400 + 405 = 805, and 600 + 600 stops at 999.
    struct Case {
        uint16_t snapshot, collected, reward;
    };
    for (const Case& c : {Case{400, 0, 800}, Case{600, 0, 999}, Case{400, 5, 805}, Case{999, 0, 999}}) {
        SCOPED_TRACE(c.snapshot * 100 + c.collected);
        slot(kState, 1);
        slot(kSteps, 0x0012);
        slot(kWait, 0);
        slot(kOut, 0);
        slot(kSnap, 0x0300);
        wram_word(kFlag, 0x0381);
        wram_word(wram::BananaCount, c.snapshot);
        // The fill of $FF shows which bytes get written: $C7 and $C8 still hold it afterwards,
        // while $C4 to $C6, $C9 and $CA have changed.
        wram_word(0xC4, 0xFFFF);
        wram_word(0xC6, 0xFFFF);
        wram_word(0xC8, 0xFFFF);
        wram_word(0xCA, 0xFFFF);
        Outcome o = run_translated(lbl::CODE_B6FA24, from_sprite_pass());
        int runs = 1;
        for (; t(o, kState) != 3 && runs < 100; ++runs) o = run_translated(lbl::CODE_B6FA24, next(o));
        EXPECT_EQ(runs, 61);
        EXPECT_EQ(t(o, kX), 0x4120); // ends displaced
        EXPECT_EQ(t(o, kOut), 19);
        EXPECT_EQ(t(o, kSteps), 0xFFFF);
        EXPECT_EQ(t(o, kCount), 80);
        // The word that held the mask $0300 now holds the banana count taken at the end of the
        // blink, so the mask can no longer be read from it during the countdown.
        EXPECT_EQ(t(o, kSnap), c.snapshot);
        EXPECT_EQ(o.wram[0xC4], 3);
        EXPECT_EQ(o.wram[0xC5], 0);
        EXPECT_EQ(o.wram[0xC6], 0);
        EXPECT_EQ(o.wram[0xC7], 0xFF);
        EXPECT_EQ(o.wram[0xC8], 0xFF);
        EXPECT_EQ(o.wram[0xC9], 0);
        EXPECT_EQ(o.wram[0xCA], 0);
        EXPECT_EQ(word(o, wram::HudCounterTimer), 60);
        // The countdown: 80 runs, $052F 8 and 0 in phases of 8, four ticks.
        o.wram[wram::BananaCount] = static_cast<uint8_t>(c.snapshot + c.collected);
        o.wram[wram::BananaCount + 1] = static_cast<uint8_t>((c.snapshot + c.collected) >> 8);
        int ticks = 0;
        std::vector<uint16_t> shown;
        for (int run = 1; run <= 80; ++run) {
            o = run_translated(lbl::CODE_B6FA24, next(o));
            for (const auto& call : o.calls) ticks += call.target == lbl::Sound_QueueSFX_Alt_Far.addr && call.a == 0x60;
            // The pattern is bit 3 of the counter after its decrement: 79 down to 72 have it set
            // and show 8, while 71 down to 64 have it clear and show 0.
            if (run <= 16) shown.push_back(word(o, wram::HudCounterTimer));
            if (run < 80) {
                EXPECT_EQ(t(o, kState), 3);
            }
        }
        EXPECT_EQ(ticks, 4);
        EXPECT_EQ(shown, (std::vector<uint16_t>{8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(word(o, wram::BananaCount), c.reward);
        EXPECT_EQ(word(o, wram::HudCounterDigits), c.reward);
        // Only $0080 is taken back out of $0381. The mask bits and the bit that was there before
        // the contact remain.
        EXPECT_EQ(word(o, kFlag), 0x0301);
        EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sound_QueueSFX_Alt_Far", "Sprite_Despawn"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x61);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LargeTokenTest, RewardAndBlinkStepsResumeFromEveryYield) {
    Entry e = from_sprite_pass();
    // A count of 1 makes this the last run, which pays the reward, and 600 + 600 sends it through
    // the cap. With 16 and 9 the countdown goes on.
    for (uint16_t count : {uint16_t{1}, uint16_t{16}, uint16_t{9}}) {
        SCOPED_TRACE(count);
        slot(kState, 3);
        slot(kCount, count);
        slot(kSnap, 600);
        wram_word(wram::BananaCount, 600);
        run_differential(lbl::CODE_B6FA24, e);
        expect_every_yield_resumes(lbl::CODE_B6FA24, e);
    }
    for (uint16_t state : {uint16_t{1}, uint16_t{2}}) {
        for (uint16_t steps : {uint16_t{0}, uint16_t{5}}) {
            slot(kState, state);
            slot(kWait, 0);
            slot(kSteps, steps);
            slot(kOut, 9);
            wram_word(wram::FrameCounter, 0x0020);
            Outcome o = run_differential(lbl::CODE_B6FA24, e);
            // X starts at $0120 for both states and ends at $4120 in both, so states 1 and 2
            // displace the token with the same change of $4000.
            EXPECT_EQ(t(o, kX), 0x4120);
            // In state 2 the wait is the step count shifted right by 3, which is 0 for both 0 and
            // 5. In state 1 it is 1 whatever the step count.
            EXPECT_EQ(t(o, kWait), state == 1 ? 1 : steps >> 3);
            expect_every_yield_resumes(lbl::CODE_B6FA24, e);
        }
    }
}

TEST_F(LargeTokenTest, EffectSpriteOffsets) {
    struct Case {
        uint16_t r1, r2, x, y;
    };
    // The offsets are the low 6 bits of the first value less 16 and the low 5 bits of the second
    // less 8. $FFC0 and $FFE0 mask to 0 and give -16 and -8, while $003F and $001F give the other
    // ends, 47 and 23.
    for (const Case& c : {Case{0xFFC0, 0xFFE0, 0x00F0, 0x01F8}, Case{0x003F, 0x001F, 0x012F, 0x0217}}) {
        wram_word(0x1F00, c.r1);
        wram_word(0x1F02, c.r2);
        wram_word(wram::FrameCounter, 0x0030);
        Entry e;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B6FB3B, e);
        EXPECT_EQ(word(o, wram::SpriteXPos + kEffect), c.x);
        EXPECT_EQ(word(o, wram::SpriteYPos + kEffect), c.y);
        // X must hold the token's slot again after the spawn, while Y keeps the effect's slot.
        EXPECT_EQ(o.cpu.x, kToken);
        EXPECT_EQ(o.cpu.y, kEffect);
        expect_every_yield_resumes(lbl::CODE_B6FB3B, e);
    }
    // With no slot free the routine returns right after the spawn call and draws no values, so
    // nothing is written at an offset from slot 0.
    wram_word(0x92, 1);
    Outcome o = run_differential(lbl::CODE_B6FB3B, Entry{});
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B5801C"}));
}

} // namespace
