// The swinging rope's reach test and the small flier (sprite type $4B): its dispatch, movement
// step, states, hit reaction, facing, sway and movement script, against their reconstructed
// bytes; a flier over a hundred frames on a synthetic script; and forced yields inside them.
#include "recomp_stack.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

// Joins two WRAM bytes, low byte first, as the console stores its words; the stubs below use it to
// read the flier's fields.
uint16_t w16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
// Stores the low byte at the address and the high byte after it. The first cast drops the upper
// half, so $1234 goes in as $34, $12.
void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// A byte offset that is added to each field's base address, not an index. It stays clear of
// offsets 2 and 4, which the tests give to the hero.
constexpr uint16_t kS = 0x10;  // the rope or the flier
// Two of these words serve both sprites. For the flier $1491 and $14C5 are the base y and the
// target y; in the rope's reach test they hold the climb step and the x found on the curve.
constexpr uint16_t kScriptPtr = 0x13E9, kAnchor = 0x145D, kBaseY = 0x1491, kTargetY = 0x14C5, kVSpeed = 0x14F9,
                   kWait = 0x152D, kTargetYSpeed = 0x0F8D, kHit = 0x1595, kClass = 0x11A1;
// The full 24-bit address, for writing ROM. The flier's pointer word holds just the low half,
// $EC00, and the bank comes from DB.
constexpr uint32_t kScript = 0xB6EC00;  // ROM that no listing holds

// Builds the world all the tests share: the routines' bytes, their three dispatch tables, a flier
// in slot kS, and stubs that answer for the other subsystems. The stubs do enough arithmetic for a
// flier to move over many frames, and they change registers on return, so code that relies on a
// stale X or DB shows up.
class SmallFlierTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B68000, lbl::CODE_B682B5, lbl::CODE_B682DB, lbl::CODE_B682DF, lbl::CODE_B682E4,
                      lbl::CODE_B682E8, lbl::CODE_B682F2, lbl::CODE_B682F5, lbl::CODE_B682FF, lbl::CODE_B68308,
                      lbl::CODE_B68317, lbl::CODE_B68319, lbl::CODE_B68323, lbl::CODE_B6832C, lbl::CODE_B693EC,
                      lbl::CODE_B69403, lbl::CODE_B6941F, lbl::CODE_B69443, lbl::CODE_B6947D, lbl::CODE_B694A1,
                      lbl::CODE_B694C0, lbl::CODE_B694D7, lbl::CODE_B694E3, lbl::CODE_B694F2, lbl::CODE_B6950D,
                      lbl::CODE_B69534, lbl::CODE_B6953C, lbl::CODE_B69552, lbl::CODE_B69559, lbl::CODE_B6955F,
                      lbl::CODE_B69574, lbl::CODE_B695AA, lbl::CODE_B695BE});
        // One routine per sixteenth of a curve fraction. The table fills $82BB to $82DA and so
        // ends where its first routine starts. Entries 12 to 14 have no listing here, so a reach
        // case must not use a height whose fraction is 12, 13 or 14; entry 15 is answered by a
        // stub below.
        const uint16_t scalers[16] = {0x82DB, 0x82DF, 0x82E4, 0x82E8, 0x82F2, 0x82F5, 0x82FF, 0x8308,
                                      0x8317, 0x8319, 0x8323, 0x832C, 0x833B, 0x8343, 0x8352, 0x8360};
        for (int i = 0; i < 16; ++i) rom_word(0xB682BB + 2 * i, scalers[i]);
        // The state number, doubled, picks the word: state 5 reads $B69401. The six words end
        // right before the movement step at $B69403.
        const uint16_t states[6] = {0x941F, 0x9443, 0x947D, 0x94C0, 0x94D7, 0x94E3};
        for (int i = 0; i < 6; ++i) rom_word(0xB693F7 + 2 * i, states[i]);
        // Indexed by the command byte in the same way: 0 jump, 1 speed, 2 move, 3 wait, 4
        // animation.
        const uint16_t commands[5] = {0x9559, 0x95BE, 0x9574, 0x95AA, 0x955F};
        for (int i = 0; i < 5; ++i) rom_word(0xB69548 + 2 * i, commands[i]);
        wram_word(wram::CurrentSpriteSlot, kS);
        wram_word(wram::SpriteType + kS, 0x004B);

        // Captures the fixture and not a copy of the slot, so a test that changes hero_ after
        // SetUp changes the answer.
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = hero_; });
        stub(lbl::CODE_B68360, StubReturn::kRts, [](RecompCpu* cpu) {  // 15/16: v - v/16
            cpu->a = static_cast<uint16_t>(cpu->y - (cpu->y >> 4));
        });
        // Consumes the hit word in every case but sets carry for 1 and $20 alone. A word that is
        // still set after a run therefore shows that the hit test was not called.
        stub(lbl::CODE_BFC6C9, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            const uint16_t hit = w16(cpu, kHit + s);
            cpu->x = s;
            cpu->flag_c = hit == 1 || hit == 0x20;
            w16(cpu, kHit + s, 0);
        });
        // Reaches the target at once, with no approach over frames, so a vertical move has its
        // full speed from the first movement step.
        stub(lbl::CODE_BFB1CD, StubReturn::kRtl, [](RecompCpu* cpu) {  // the y speed takes its target
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            w16(cpu, wram::SpriteYSpeed + s, w16(cpu, kTargetYSpeed + s));
            cpu->y = s;
        });
        stub(lbl::CODE_BFB21B, StubReturn::kRtl, [](RecompCpu* cpu) {  // the x speed a sixteenth nearer
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            const int16_t speed = static_cast<int16_t>(w16(cpu, wram::SpriteXSpeed + s));
            const int16_t target = static_cast<int16_t>(w16(cpu, wram::SpriteXTargetSpeed + s));
            // The shift rounds down, so the two directions end differently. From 0 to $0200 the
            // step is $20; a gap of 1 to 15 gives 0 and the speed snaps to its target, while a gap
            // of -1 to -16 gives -1 and closes by one a frame.
            const int step = (target - speed) >> 4;
            w16(cpu, wram::SpriteXSpeed + s, static_cast<uint16_t>(step ? speed + step : target));
            cpu->y = s;
            // X comes back as 2 and not as the slot, so a caller that went on using X without
            // reloading it would address the hero's fields.
            cpu->x = 2;
        });
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            cpu->x = s;
            for (auto [pos, frac, speed] : {std::tuple{wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXSpeed},
                                            {wram::SpriteYPos, wram::SpriteYFraction, wram::SpriteYSpeed}}) {
                const uint32_t at = static_cast<uint32_t>(w16(cpu, pos + s)) << 16 | w16(cpu, frac + s);
                // Position and fraction form one 16.16 number and the speed is signed 8.8, hence
                // the shift by 8. Speed $0100 moves one pixel a frame; $FE00 is sign-extended
                // first and moves two pixels back.
                const uint32_t moved = at + (static_cast<uint32_t>(static_cast<int16_t>(w16(cpu, speed + s))) << 8);
                w16(cpu, pos + s, static_cast<uint16_t>(moved >> 16));
                w16(cpu, frac + s, static_cast<uint16_t>(moved));
            }
        });
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            w16(cpu, wram::AnimNumber + s, cpu->a);
            w16(cpu, wram::AnimRate + s, 0x0100);
            cpu->x = s;
            // Leaves another bank in DB. The script step has to end with $B6 there, which the
            // animation case of ScriptCommands checks.
            cpu->db = 0xBE;
        });
        // These stubs only return. Their calls are still recorded, so tests can check their order
        // and the A they were given.
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF421, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    }
    void field(uint16_t base, uint16_t v, uint16_t slot = kS) { wram_word(base + slot, v); }
    static uint16_t field(const Outcome& o, uint16_t base, uint16_t slot = kS) { return word(o, base + slot); }
    // Writes the bytes and points the flier at them. Bytes of an earlier, longer script stay in
    // ROM behind the new ones.
    void script(std::initializer_list<uint8_t> bytes, uint16_t at = 0) {
        rom(kScript + at, bytes);
        field(kScriptPtr, static_cast<uint16_t>((kScript + at) & 0xFFFF));
    }
    static Entry pass() {  // the sprite pass's JSL, then the type main's jump
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        return e;
    }
    // The default entry, for the helpers that the tests call directly and that return with RTS.
    static Entry near() { return Entry{}; }
    // Goes on from the machine state a run left, so a loop plays successive frames and may edit
    // o.wram between them. Starting from pass() again would begin from the fixture's fields.
    static Entry next(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        return e;
    }
    // Byte offset of the hero's slot as the player stub reports it: 2 here, 4 in some facing
    // cases.
    uint16_t hero_ = 2;
};

// ---- Reach test ----------------------------------------------------------------------------

TEST_F(SmallFlierTest, ReachTestByHeightAndCurve) {
    // Row 2 belongs to frame $2670 + 4 * 2. Each row is 16 words, so this one starts 64 bytes into
    // the table at $B680B5.
    constexpr uint16_t kRow = 2;  // pose frame $2678
    struct Case {
        const char* name;
        // Rope y + $80 - hero y, as a 16-bit word.
        uint16_t h;
        int16_t e0, e1;  // entries n and n + 1 of the row
        bool mirrored;
        int16_t dx;  // hero x minus the curve position it should find
        bool carry;
        uint16_t climb;
        // With e0 10, e1 26 and h = $00A8, the band is 10 and the fraction 8, so v = 10 + 16 * 8 /
        // 16 = 18. Mirroring negates it.
        int16_t v;  // the curve offset (rope x + v), or 0x7FFF when none is written
    };
    const Case cases[] = {
        {"hero above: h = $FFFF", 0xFFFF, 10, 26, false, 0, false, 0, 0x7FFF},
        {"too low: h = $00E0", 0x00E0, 10, 26, false, 0, false, 0, 0x7FFF},
        {"h = $00DF: band 11, fraction 15", 0x00DF, 10, 26, false, 0, true, 0, 25},
        {"h = $00A7: climb step", 0x00A7, 10, 26, false, 0, true, 0xFFFC, 17},
        {"h = $00A8: e0 10, e1 26, f 8", 0x00A8, 10, 26, false, 0, true, 0, 18},
        {"e0 26, e1 10, f 8", 0x00A8, 26, 10, false, 0, true, 0, 18},
        {"e1 0: e0 alone", 0x0033, 5, 0, false, 0, true, 0xFFFC, 5},
        {"equal entries", 0x003B, 7, 7, false, 0, true, 0xFFFC, 7},
        {"no hold: both 0", 0x00B0, 0, 0, false, 0, false, 0, 0x7FFF},
        {"mirrored", 0x00A8, 10, 26, true, 0, true, 0, -18},
        {"15 pixels off", 0x00A8, 10, 26, false, -15, true, 0, 18},
        {"16 pixels off", 0x00A8, 10, 26, false, 16, false, 0, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Heights $BF to $DF all count as $BF, which is band 11, fraction 15. So $DF gives 10 + 15
        // = 25 through the 15/16 stub.
        const uint16_t band = static_cast<uint16_t>((c.h >= 0xBF && c.h < 0xE0 ? 0xBF : c.h) >> 4);
        // Clears the whole row first, so that a pair left by the case before cannot give this one
        // a hold.
        for (int n = 0; n < 16; ++n) rom_word(0xB680B5 + 32 * kRow + 2 * n, 0);
        // An entry pair needs n + 1 inside the row. Only h = $FFFF fails this, and the routine
        // rejects that height anyway.
        if (band < 15) {
            rom_word(0xB680B5 + 32 * kRow + 2 * band, static_cast<uint16_t>(c.e0));
            rom_word(0xB680B5 + 32 * kRow + 2 * (band + 1), static_cast<uint16_t>(c.e1));
        }
        field(wram::SpriteXPos, 0x0200);
        field(wram::SpriteYPos, 0x0300);
        field(wram::SpriteFrame, 0x2670 + 4 * kRow);
        // Bit 14 is the mirror flag. The plain cases set bit 15 instead, which must not count as
        // mirrored.
        field(wram::SpriteAttributes, c.mirrored ? 0x4000 : 0x8000);
        // Marker values. The climb step has to replace $1234 even when the reach fails, while
        // $5555 and $7777 must survive when no curve position or no hold is written.
        field(kBaseY, 0x1234);
        field(kTargetY, 0x5555);
        wram_word(0x1AFF, 0x7777);
        const int16_t v = c.v == 0x7FFF ? 0 : c.v;
        wram_word(wram::SpriteXPos + 2, static_cast<uint16_t>(0x0200 + v + c.dx));
        // Solves the height formula for the hero's y, so that the routine computes exactly c.h.
        wram_word(wram::SpriteYPos + 2, static_cast<uint16_t>(0x0300 + 0x80 - c.h));
        Entry e;
        e.jsl = true;
        e.db = 0x80;
        Outcome o = run_differential(lbl::CODE_B68000, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(field(o, kBaseY), c.climb);  // the climb step, $1491
        // Written before the distance is judged: 16 pixels off fails with carry clear, yet the
        // curve x $0212 is already stored.
        EXPECT_EQ(field(o, kTargetY), c.v == 0x7FFF ? 0x5555 : static_cast<uint16_t>(0x0200 + c.v));
        EXPECT_EQ(word(o, 0x1AFF), c.carry ? kS : 0x7777);
        EXPECT_EQ(word(o, 0x4C), c.h);
        EXPECT_EQ(o.cpu.x, kS);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
    // Runs on the world of the last case, which gets as far as the distance test.
    Entry e;
    e.jsl = true;
    expect_every_yield_resumes(lbl::CODE_B68000, e);
}

// ---- Dispatch, movement step, states ---------------------------------------------------------

TEST_F(SmallFlierTest, StateZeroTakesItsAnchorsAndRunsTheScript) {
    script({0x03, 0x04});  // wait 4
    field(wram::SpriteXPos, 0x0180);
    field(wram::SpriteYPos, 0x0090);
    // A leftover that the first frame has to clear.
    field(wram::SpriteXTargetSpeed, 0x1111);
    Outcome o = run_differential(lbl::CODE_B693EC, pass());
    EXPECT_EQ(field(o, kAnchor), 0x0180);
    EXPECT_EQ(field(o, kBaseY), 0x0090);
    EXPECT_EQ(field(o, kTargetY), 0x0090);
    EXPECT_EQ(field(o, wram::SpriteXTargetSpeed), 0);
    EXPECT_EQ(field(o, wram::SpriteXSpeed), 0x0040);
    EXPECT_EQ(field(o, wram::SpriteState), 2);
    // The full count, since the wait is only loaded in this frame and counting starts with the
    // next.
    EXPECT_EQ(field(o, kWait), 4);
    // Two bytes on, past the command and its operand.
    EXPECT_EQ(field(o, kScriptPtr), 0xEC02);
    EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9"}));  // no movement step
    EXPECT_EQ(o.cpu.db, 0xB6);
}

TEST_F(SmallFlierTest, AHitEndsEveryFlightState) {
    for (uint16_t state : {0, 1, 2, 3, 4}) {
        for (uint16_t hit : {uint16_t{1}, uint16_t{0x20}, uint16_t{2}}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", hit " << hit);
            script({0x03, 0x04});
            field(wram::SpriteState, state);
            field(kHit, hit);
            field(kClass, 0x0041);
            // A marker that state 0 would overwrite with the flier's x if it took its anchors
            // before testing for a hit.
            field(kAnchor, 0x0999);
            Outcome o = run_differential(lbl::CODE_B693EC, pass());
            const bool hurt = hit != 2;
            EXPECT_EQ(field(o, kHit), 0);
            // With hit 2 the flight goes on: states 0 and 4 run the script in the same frame and
            // its wait command makes them state 2, while the others keep their number.
            EXPECT_EQ(field(o, wram::SpriteState), hurt ? 5 : (state == 0 || state == 4 ? 2 : state));
            if (!hurt) continue;
            // No movement call follows, so the frame of the hit does not move the flier.
            EXPECT_EQ(call_names(o), (Names{"CODE_BFC6C9", "Anim_Start", "Sound_QueueSFX_Far"}));
            ASSERT_GE(o.calls.size(), 3u);
            EXPECT_EQ(o.calls[1].a, 0x0100);
            EXPECT_EQ(o.calls[2].a, 0x0066);
            EXPECT_EQ(field(o, wram::SpriteYSpeed), 0x0500);
            EXPECT_EQ(field(o, kClass), 0);
            EXPECT_EQ(field(o, kAnchor), 0x0999);  // a first-frame hit comes before the anchors
        }
    }
    // State 5 never tests the hit word.
    field(wram::SpriteState, 5);
    field(kHit, 1);
    Outcome o = run_differential(lbl::CODE_B693EC, pass());
    EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine_Far", "Anim_Advance", "CODE_BDF421"}));
    ASSERT_GE(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0064);
    EXPECT_EQ(field(o, kHit), 1);
    // An unknown table word runs in the interpreter.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // Replaces the word of state 5, the state still set. The jump arrives with X = 10, the table
    // offset, and Y = the slot.
    rom_word(0xB693F7 + 2 * 5, 0xFE00);
    o = run_translated(lbl::CODE_B693EC, pass());
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.y, kS);
    EXPECT_EQ(o.cpu.x, 10);
}

TEST_F(SmallFlierTest, VerticalMoveArrivesBySideOfItsSpeed) {
    script({0x03, 0x07});
    struct Case {
        uint16_t target_speed, y, target;
        bool arrived;
    };
    // The speed's sign picks the comparison: a negative speed has arrived at y <= target, any
    // other only at y > target. It uses the y before this frame's move: at $0101 with speed -$0100
    // the move itself would reach $0100, yet the state stays 1.
    const Case cases[] = {{0xFF00, 0x0100, 0x0100, true},  {0xFF00, 0x0101, 0x0100, false},
                          {0xFF00, 0x00FF, 0x0100, true},  {0x0100, 0x0100, 0x0100, false},
                          {0x0100, 0x0101, 0x0100, true},  {0x0000, 0x00F0, 0x0100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target_speed << " y " << c.y);
        field(wram::SpriteState, 1);
        field(kTargetYSpeed, c.target_speed);
        field(wram::SpriteYSpeed, c.target_speed);
        field(wram::SpriteYPos, c.y);
        field(kTargetY, c.target);
        field(wram::AnimRate, 0x0200);
        // Arrival also turns the flier to the hero, so bit 14 is set in just the cases that
        // arrive.
        wram_word(wram::SpriteXPos + 2, 0x0050);  // the hero to the left
        field(wram::SpriteXPos, 0x0100);
        field(kAnchor, 0x0100);
        Outcome o = run_differential(lbl::CODE_B693EC, pass());
        EXPECT_EQ(field(o, wram::SpriteState), c.arrived ? 2 : 1);
        EXPECT_EQ(field(o, wram::AnimRate), c.arrived ? 0x0100 : 0x0200);
        EXPECT_EQ(field(o, kTargetYSpeed), c.arrived ? 0 : c.target_speed);
        EXPECT_EQ(field(o, wram::SpriteAttributes) & 0x4000, c.arrived ? 0x4000 : 0);
        // back() on an empty list would be undefined, so this has to stop the test first.
        ASSERT_FALSE(o.calls.empty());
        EXPECT_EQ(call_names(o).back(), "CODE_BDF4EE");  // the movement step ran
    }
}

TEST_F(SmallFlierTest, WaitCounterAndDiagonalLine) {
    script({0x03, 0x09});
    for (uint16_t n : {0, 3}) {
        SCOPED_TRACE(n);
        field(wram::SpriteState, 2);
        field(kWait, n);
        field(kAnchor, 0x0100);
        field(wram::SpriteXPos, 0x0104);
        field(kTargetY, 0x0080);
        Outcome o = run_differential(lbl::CODE_B693EC, pass());
        int frame = 1;
        // The script's 9 in the counter marks the frame that read the next command; the bound ends
        // the loop if that never comes.
        while (field(o, kWait) != 9 && frame < 10) {
            o = run_differential(lbl::CODE_B693EC, next(o));
            ++frame;
        }
        // The counter is tested for zero before it is lowered. From 3 it goes 2, 1, 0 and the
        // fourth frame reads the script; from 0 the first frame does.
        EXPECT_EQ(frame, n + 1);
        EXPECT_EQ(field(o, wram::SpriteState), 2);
    }
    // The y on the line of slope -1 through (anchor, target y), from the x before the move.
    for (uint16_t state : {2, 3}) {
        SCOPED_TRACE(state);
        field(wram::SpriteState, state);
        // Long enough that state 2 only counts and does not read the script. The anchor and target
        // y are those set in the loop above.
        field(kWait, 50);
        field(wram::SpriteXPos, 0x0104);
        field(wram::SpriteXSpeed, 0);
        field(wram::SpriteYSpeed, 0);
        Outcome o = run_differential(lbl::CODE_B693EC, pass());
        // Target y - (x - anchor) = $80 - ($104 - $100) = $7C.
        EXPECT_EQ(field(o, wram::SpriteYPos), 0x007C);
    }
}

TEST_F(SmallFlierTest, FacingAndSway) {
    // Bit 14 is set only when the hero's x is strictly smaller, so equal x clears it: $FFFF
    // becomes $BFFF. The other bits stay.
    struct Facing {
        uint16_t hero_slot, hero_x, attr, after;
    };
    for (const Facing& c : {Facing{2, 0x0100, 0xFFFF, 0xBFFF}, Facing{2, 0x00FF, 0x0000, 0x4000},
                            Facing{4, 0x00FF, 0x8001, 0xC001}, Facing{4, 0x0200, 0x4000, 0x0000}}) {
        SCOPED_TRACE(testing::Message() << c.hero_slot << " " << c.hero_x);
        hero_ = c.hero_slot;
        // A decoy for the cases with slot 4: code that always read slot 2 would find the hero on
        // the right. With slot 2 the next line overwrites it, so the order matters.
        wram_word(wram::SpriteXPos + 2, 0x0700);
        wram_word(wram::SpriteXPos + c.hero_slot, c.hero_x);
        field(wram::SpriteXPos, 0x0100);
        field(wram::SpriteAttributes, c.attr);
        Outcome o = run_differential(lbl::CODE_B694F2, near());
        EXPECT_EQ(field(o, wram::SpriteAttributes), c.after);
        EXPECT_EQ(o.cpu.a, c.after);
        EXPECT_EQ(o.cpu.y, c.hero_slot);
        EXPECT_EQ(o.cpu.x, kS);
    }
    struct Sway {
        int dx;
        uint16_t target;
    };
    // Only the side counts, not the distance: 1 and 100 pixels right both give $FE00. On the
    // anchor itself the old target speed is kept.
    for (const Sway& c : {Sway{0, 0x1234}, Sway{1, 0xFE00}, Sway{-1, 0x0200}, Sway{100, 0xFE00}, Sway{-100, 0x0200}}) {
        SCOPED_TRACE(c.dx);
        field(kAnchor, 0x0300);
        field(wram::SpriteXPos, static_cast<uint16_t>(0x0300 + c.dx));
        field(wram::SpriteXTargetSpeed, 0x1234);
        Outcome o = run_differential(lbl::CODE_B6950D, near());
        EXPECT_EQ(field(o, wram::SpriteXTargetSpeed), c.target);
        EXPECT_EQ(o.cpu.x, kS);
    }
}

// ---- Movement script -----------------------------------------------------------------------

TEST_F(SmallFlierTest, ScriptCommands) {
    // A move's operand is an unsigned byte added to the base y, so $FF gives $0100 + $FF = $01FF.
    // The current y $0120 picks the direction: a target below that number negates the speed to
    // $FF00, and an equal one keeps it positive. Speed and jump commands run on to the next
    // command in the same step; move, wait and animation end it.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint16_t state, pointer;
        uint16_t target_y, speed, wait, anim;
    };
    // Base y $0100, y $0120, vertical speed $0100.
    const Case cases[] = {
        {"move to an equal y", {0x02, 0x20, 0x99}, 1, 0xEC02, 0x0120, 0x0100, 0x5555, 0},
        {"move to a smaller y", {0x02, 0x10}, 1, 0xEC02, 0x0110, 0xFF00, 0x5555, 0},
        {"move by $FF", {0x02, 0xFF}, 1, 0xEC02, 0x01FF, 0x0100, 0x5555, 0},
        {"speed, then move", {0x01, 0x80, 0x02, 0x02, 0x40}, 1, 0xEC05, 0x0140, 0x0280, 0x5555, 0},
        {"jump to a jump", {0x00, 0x03, 0xEC, 0x00, 0x10, 0xEC, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x03, 0x06}, 2, 0xEC12, 0x7777, 0x0000, 6, 0},
        {"wait 0, high byte ignored", {0x03, 0x00, 0xFF}, 2, 0xEC02, 0x7777, 0x0000, 0, 0},
        {"animation", {0x04, 0x02}, 3, 0xEC01, 0x7777, 0x0000, 0x5555, 0x00FF},
        {"command byte's high byte ignored", {0x03, 0x05, 0x04}, 2, 0xEC02, 0x7777, 0x0000, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rom(kScript, c.bytes);
        field(kScriptPtr, 0xEC00);
        field(kBaseY, 0x0100);
        field(wram::SpriteYPos, 0x0120);
        field(kVSpeed, 0x0100);
        field(kTargetY, 0x7777);
        field(kWait, 0x5555);
        field(wram::SpriteYSpeed, 0);
        Entry e = near();
        // Not the script's bank, so the step has to load DB itself before it fetches.
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_B69534, e);
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, kScriptPtr), c.pointer);
        EXPECT_EQ(field(o, kTargetY), c.target_y);
        EXPECT_EQ(field(o, wram::SpriteYSpeed), c.speed);
        EXPECT_EQ(field(o, kTargetYSpeed), c.speed);
        EXPECT_EQ(field(o, kWait), c.wait);
        EXPECT_EQ(field(o, wram::AnimNumber), c.anim);
        // A move doubles the animation rate, the animation stub sets $0100, and a wait leaves the
        // rate alone.
        EXPECT_EQ(field(o, wram::AnimRate), c.state == 1 ? 0x0200 : c.anim ? 0x0100 : 0);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_EQ(o.cpu.x, kS);
        EXPECT_EQ(o.cpu.y, c.pointer);
        EXPECT_EQ(o.cpu.a, c.pointer);
    }
    // Forced yields inside a step: the speed command, then the move, resumed at the fetch.
    rom(kScript, {0x01, 0x80, 0x02, 0x02, 0x40});
    const auto points = yield_points(lbl::CODE_B69534, near());
    // A speed command returns to the fetch, so its block must be among the yield points; without
    // this check the resume test could pass without covering the loop.
    bool at_fetch = false;
    for (const auto& p : points) at_fetch |= p.block == lbl::CODE_B6953C.addr;
    EXPECT_TRUE(at_fetch);
    expect_every_yield_resumes(lbl::CODE_B69534, near());
    // A command word that names no routine runs in the interpreter and returns from the step.
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x60});  // LDA #$4321; RTS
    // Replaces the wait command's word.
    rom_word(0xB69548 + 2 * 3, 0xFE00);
    rom(kScript, {0x03, 0x01});
    Outcome o = run_translated(lbl::CODE_B69534, near());
    EXPECT_EQ(o.cpu.a, 0x4321);
    // The routine's own RTS has taken the step's return address, so the stack is level again.
    EXPECT_EQ(o.cpu.s, 0x01FF);
    // The fetch does not store the pointer. A command that returns by itself leaves the flier at
    // the same command.
    EXPECT_EQ(field(o, kScriptPtr), 0xEC00);
}

// ---- A flier over a hundred frames ---------------------------------------------------------

TEST_F(SmallFlierTest, AFlierOnItsScript) {
    // Speed $0100, move up by $10, wait 20, the animation, jump back to the move.
    script({0x01, 0x00, 0x01, 0x02, 0x10, 0x03, 0x14, 0x04, 0x00, 0x03, 0xEC});
    // The jump's target $EC03 is the move, so the speed command runs once and its value must last
    // through every later round.
    field(wram::SpriteXPos, 0x0200);
    field(wram::SpriteYPos, 0x0100);
    wram_word(wram::SpriteXPos + 2, 0x0400);
    Outcome o = run_differential(lbl::CODE_B693EC, pass());
    ASSERT_EQ(field(o, wram::SpriteState), 1);
    // Holds changes only, with the state of frame 1 already in it.
    std::vector<uint16_t> states{1};
    int right = 0, left = 0;
    for (int f = 2; f <= 100; ++f) {
        SCOPED_TRACE(f);
        const uint16_t state = field(o, wram::SpriteState);
        // The animation stub never finishes, so the test ends state 3 itself. State 4 is replaced
        // within the same frame and so does not appear in the list.
        if (state == 3 && f % 7 == 0) o.wram[wram::SpriteState + kS] = 4;  // the animation's callback
        // Late enough for whole rounds of the script before it; the remaining frames then run in
        // state 5.
        if (f == 95) o.wram[kHit + kS] = 0x20;
        o = run_differential(lbl::CODE_B693EC, next(o));
        const uint16_t now = field(o, wram::SpriteState);
        if (now != states.back()) states.push_back(now);
        // Taken as signed, so that left of the anchor counts as negative and not as a huge
        // distance.
        const int16_t d = static_cast<int16_t>(field(o, wram::SpriteXPos) - 0x0200);
        right += d > 0;
        left += d < 0;
        EXPECT_LT(d < 0 ? -d : d, 64);  // the sway stays near its anchor
        if (now == 1) {
            // Moves count from the base y and not from the current y, so a later round goes to
            // $0110 again and does not climb on to $0120.
            EXPECT_EQ(field(o, kTargetY), 0x0110);
        }
    }
    // Five states are compared below and the hit adds at least one more; it also keeps begin() + 5
    // inside the vector.
    ASSERT_GE(states.size(), 6u);
    // State 4, written by the animation's callback, runs the script in its own frame: the move again.
    EXPECT_EQ((std::vector<uint16_t>(states.begin(), states.begin() + 5)), (std::vector<uint16_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(states.back(), 5);
    EXPECT_GT(right, 10);
    EXPECT_GT(left, 10);
    EXPECT_EQ(field(o, wram::SpriteYSpeed), 0x0500);
    const auto points = yield_points(lbl::CODE_B69403, next(o));
    EXPECT_GE(points.size(), 6u);
}

TEST_F(SmallFlierTest, MovementStepResumesFromEveryBlock) {
    // State 4 takes the step through the script as well, so its blocks are among those resumed.
    field(wram::SpriteState, 4);
    script({0x03, 0x02});
    Entry e;
    e.jsl = true;
    expect_every_yield_resumes(lbl::CODE_B69403, e);
    expect_every_yield_resumes(lbl::CODE_B693EC, pass());
}

TEST_F(SmallFlierTest, ASelfJumpPassesTheNestingCapIntoTheInterpreter) {
    // A jump to itself: every pass is a tail jump that nests one native frame; at the kit's cap
    // the chain is handed to the interpreter (a yield at the chain's next routine), with no
    // translated frame left behind and the step never ended.
    script({0x00, 0x00, 0xEC});
    // Only the translated code is run, since this script has no end to compare at.
    Outcome o = run_translated(lbl::CODE_B69534, near());
    EXPECT_TRUE(o.stop_pc == lbl::CODE_B69559.addr || o.stop_pc == lbl::CODE_B6953C.addr) << std::hex << o.stop_pc;
    EXPECT_FALSE(o.wai_stop);
    EXPECT_EQ(field(o, kScriptPtr), 0xEC00);
    // At the fetch Y is on the command byte, $EC00; at the jump routine it is on the operand,
    // $EC01.
    EXPECT_TRUE(o.cpu.y == 0xEC00 || o.cpu.y == 0xEC01);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

} // namespace
