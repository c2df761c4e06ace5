// Fixture of the animation engine's tests: the engine's routines (their
// listed bytes), a synthetic AnimScriptTable, AnimCommandTable, scripts,
// command handlers, per-frame and long-call routines, the pose table and
// the three zone lists, all in bank $BE.
#pragma once

#include "listing_check.h"
#include "listing_image.h"
#include "routine_harness.h"
#include "wram/shared.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace anim_test {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 4;           // slot offset of the animated sprite
inline constexpr uint16_t kCounter = 0x1F00;   // bumped by the per-frame routine
inline constexpr uint16_t kSeenX = 0x1F10;     // X and Y the fixture's command handler saw
inline constexpr uint16_t kSeenY = 0x1F12;
inline constexpr uint16_t kWaitFlag = 0x1F20;  // the waiting routine goes on when not 0

// Script starts per animation number.
inline constexpr uint16_t kScript0 = 0xC000;   // 4 frames of $11, 2 of $12, restart
inline constexpr uint16_t kScript1 = 0xC010;   // 1 x $21, 1 x $22, 3 x $23, restart
inline constexpr uint16_t kScript2 = 0xC020;   // 5 x $31, restart
inline constexpr uint16_t kScript3 = 0xC030;   // fixture command, set routine, 2 x $41, restart
inline constexpr uint16_t kScript4 = 0xC040;   // long call of CODE_BE92AD, 3 x $51, restart
inline constexpr uint16_t kScript5 = 0xC050;   // long call of a routine starting animation 2
inline constexpr uint16_t kScript6 = 0xC060;   // jump to a waiting routine, 2 x $71, restart
inline constexpr uint16_t kScript7 = 0xC070;   // 2 x $81, restart
inline constexpr uint16_t kScript8 = 0xC080;   // 0 x $91, 1 x $92, restart
inline constexpr uint16_t kScript9 = 0xC090;   // set the state-writing routine, 2 x $A1, restart
inline constexpr uint16_t kScript10 = 0xF000;  // 3000 fixture commands, then 1 x $B1 (ROM that no listing holds)
inline constexpr uint16_t kScript11 = 0xC0A0;  // set routine, 3 x $C1, 2 x $C2, command, 4 x $C3, restart
inline constexpr int kLongCommandRun = 3000;
// The fixture's own routines, in ROM of bank $BE that no listing holds.
inline constexpr uint16_t kUnknownCommand = 0xEF40;  // a command the dispatcher does not list
inline constexpr uint16_t kWaitRoutine = 0xEF60;     // the jump-to-routine command's waiting routine
inline constexpr uint16_t kCounterRoutine = 0xEF80;  // per-frame: INC $1F00
inline constexpr uint16_t kStateRoutine = 0xEF90;    // per-frame: state word 7
inline constexpr uint16_t kAnimTwoRoutine = 0xEFA0;  // long call: starts animation 2

class AnimationTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (const char* label : kEngineLabels) rom_listing(label);

        // AnimScriptTable ($BE:8572).
        const uint16_t scripts[] = {kScript0, kScript1, kScript2, kScript3, kScript4, kScript5,
                                    kScript6, kScript7, kScript8, kScript9, kScript10, kScript11};
        for (unsigned n = 0; n < sizeof scripts / sizeof scripts[0]; ++n) rom_word(0xBE8572 + 2 * n, scripts[n]);
        // AnimCommandTable ($BE:83CD): $80 restart, $81 long call, $82 jump
        // to routine, $83 set per-frame routine, $84 a handler the
        // dispatcher does not know.
        rom_word(0xBE83CD, 0x814C);
        rom_word(0xBE83CF, 0x815F);
        rom_word(0xBE83D1, 0x8186);
        rom_word(0xBE83D3, 0x8197);
        rom_word(0xBE83D5, kUnknownCommand);

        // Command handlers of other families, as listed.
        rom_listings({lbl::CODE_BE8186, lbl::CODE_BE8197, lbl::CODE_BE84D7});
        // A one-byte command at an address the dispatcher does not list:
        // records X and Y, then goes on with the next entry.
        rom(0xBE0000 | kUnknownCommand, {0x8E, 0x10, 0x1F, // STX $1F10
                       0x8C, 0x12, 0x1F, // STY $1F12
                       0xC8,             // INY
                       0xA6, 0x82,       // LDX $82
                       0x4C, 0xF6, 0x80}); // JMP $80F6
        // Waiting routine of the jump-to-routine command.
        rom(0xBE0000 | kWaitRoutine, {0xAD, 0x20, 0x1F,   // LDA $1F20
                       0xD0, 0x03,         // BNE +3
                       0x4C, 0x1B, 0x81,   // JMP $811B
                       0x4C, 0xD7, 0x84}); // JMP $84D7
        // Per-frame routines: a counter, and one writing the state word.
        rom(0xBE0000 | kCounterRoutine, {0xEE, 0x00, 0x1F, 0x6B});               // INC $1F00; RTL
        rom(0xBE0000 | kStateRoutine, {0xA9, 0x07, 0x00, 0x9D, 0x29, 0x10, 0x6B}); // LDA #$0007; STA $1029,X; RTL
        // Long-call routine starting animation 2 on the same sprite.
        rom(0xBE0000 | kAnimTwoRoutine, {0xA9, 0x02, 0x00,        // LDA #$0002
                       0x22, 0xAF, 0x80, 0xBE,  // JSL $BE:80AF
                       0x6B});                  // RTL

        // Scripts.
        rom(0xBE0000 | kScript0, {0x04, 0x11, 0x00, 0x02, 0x12, 0x00, 0x80});
        rom(0xBE0000 | kScript1, {0x01, 0x21, 0x00, 0x01, 0x22, 0x00, 0x03, 0x23, 0x00, 0x80});
        rom(0xBE0000 | kScript2, {0x05, 0x31, 0x00, 0x80});
        rom(0xBE0000 | kScript3, {0x84, 0x83, 0x80, 0xEF, 0xBE, 0x02, 0x41, 0x00, 0x80});
        rom(0xBE0000 | kScript4, {0x81, 0xAD, 0x92, 0xBE, 0x03, 0x51, 0x00, 0x80});
        rom(0xBE0000 | kScript5, {0x81, 0xA0, 0xEF, 0xBE, 0x03, 0x61, 0x00, 0x80});
        rom(0xBE0000 | kScript6, {0x82, 0x60, 0xEF, 0x02, 0x71, 0x00, 0x80});
        rom(0xBE0000 | kScript7, {0x02, 0x81, 0x00, 0x80});
        rom(0xBE0000 | kScript8, {0x00, 0x91, 0x00, 0x01, 0x92, 0x00, 0x80});
        rom(0xBE0000 | kScript9, {0x83, 0x90, 0xEF, 0xBE, 0x02, 0xA1, 0x00, 0x80});
        std::vector<uint8_t> many(kLongCommandRun, 0x84);
        for (uint8_t b : {0x01, 0xB1, 0x00, 0x80}) many.push_back(b);
        rom(0xBE0000 | kScript10, many);
        rom(0xBE0000 | kScript11, {0x83, 0x80, 0xEF, 0xBE, 0x03, 0xC1, 0x00, 0x02, 0xC2, 0x00, 0x84, 0x04, 0xC3,
                                   0x00, 0x80});

        // PoseCycleTable ($BE:D826): entry n = ($1000 + n, $2000 + n).
        for (unsigned n = 0; n < 64; ++n) {
            rom_word(0xBED826 + 4 * n, static_cast<uint16_t>(0x1000 + n));
            rom_word(0xBED828 + 4 * n, static_cast<uint16_t>(0x2000 + n));
        }
        // Zone lists: y threshold, x lower bound, x upper bound; a word with
        // bit 15 set ends a list.
        zone_list(0xBE93AB, {{0x0100, 0x0200, 0x0300}, {0x0080, 0x0200, 0x0300}, {0x0050, 0x0400, 0x0500}});
        zone_list(0xBE9407, {{0x0040, 0x0010, 0x0020}});
        zone_list(0xBE942D, {{0x0060, 0x0600, 0x0700}, {0x0000, 0x0800, 0x0900}});

        // Callees of other families.
        stub(lbl::CODE_BE9C96, StubReturn::kRtl);
        stub(lbl::CODE_BFBD4F, StubReturn::kRtl);
        stub(lbl::CODE_BFBDA9, StubReturn::kRtl);

        wram_word(wram::CurrentSpriteSlot, kSlot);
    }

    struct Box {
        uint16_t y, x_lo, x_hi;
    };
    void zone_list(uint32_t at, std::initializer_list<Box> boxes) {
        uint32_t a = at;
        for (const Box& b : boxes) {
            rom_word(a, b.y);
            rom_word(a + 2, b.x_lo);
            rom_word(a + 4, b.x_hi);
            a += 6;
        }
        rom_word(a, 0x8000);
    }

    // A slot word of the animated sprite.
    void slot_word(uint16_t base, uint16_t value) { wram_word(base + kSlot, value); }
    static uint16_t slot(const Outcome& o, uint16_t base) { return word(o, base + kSlot); }

    // Entered by JSL from bank $80 code with the caller's DB.
    static Entry far_call(uint16_t a = 0) {
        Entry e;
        e.jsl = true;
        e.a = a;
        e.db = 0x80;
        return e;
    }
    // Entered as the long-call command enters a script routine.
    static Entry script_call(uint16_t x = kSlot) {
        Entry e;
        e.jsl = true;
        e.db = 0xBE;
        e.x = x;
        return e;
    }

    static constexpr const char* kEngineLabels[] = {
        "Player_SetAnimation", "Anim_Start", "CODE_BE80D2", "Anim_Advance", "CODE_BE80F6", "CODE_BE811B",
        "CODE_BE8120", "CODE_BE812E", "CODE_BE813E", "CODE_BE814C", "CODE_BE8000", "CODE_BE802F",
        "CODE_BE8044", "CODE_BE8054", "CODE_BE8086", "CODE_BE8092", "CODE_BE90BD", "CODE_BE9130",
        "CODE_BE91B3", "bank_BE_91DA", "CODE_BE9202", "CODE_BE9241", "bank_BE_924D", "bank_BE_9251",
        "bank_BE_9267", "CODE_BE92AD", "bank_BE_92B4", "CODE_BE92FD", "CODE_BE815F", "CODE_BE9594"};
};

} // namespace anim_test
