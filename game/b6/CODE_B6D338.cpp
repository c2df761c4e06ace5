// Takes a list entry (A = the entry, found at $B6:Y; X = the barrel): the cursor + 2,
// BarrelItemTimer = the time (low byte), the item code (high byte) into the barrel's and the
// display's ItemCode, CODE_B6D466 with X = the display sets its frame, y and palette; a non-zero
// code requests sound $21 (Sound_QueueSFX_Far). Runs into CODE_B6D363.
//
// A barrel without a display (ItemDisplayLink 0) would write the display's words into slot 0,
// which belongs to no sprite: it still takes the entry (timer, cursor, its own item code, the
// sound) but writes no display word and does not call CODE_B6D466. The bytes below are the game's,
// without that test.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; they run up to the lone RTL
// at $B6:D363, which fixes their length.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:D338  FE 6D 11     INC $116D,X
//   $B6:D33B  FE 6D 11     INC $116D,X
//   $B6:D33E  29 FF 00     AND #$00FF
//   $B6:D341  9D 05 11     STA $1105,X
//   $B6:D344  59 00 00     EOR $0000,Y
//   $B6:D347  EB           XBA
//   $B6:D348  BC E9 13     LDY $13E9,X
//   $B6:D34B  9D C5 14     STA $14C5,X
//   $B6:D34E  99 C5 14     STA $14C5,Y
//   $B6:D351  BB           TYX
//   $B6:D352  20 66 D4     JSR $D466
//   $B6:D355  A6 82        LDX $82
//   $B6:D357  BD C5 14     LDA $14C5,X
//   $B6:D35A  F0 07        BEQ $D363
//   $B6:D35C  A9 21 00     LDA #$0021
//   $B6:D35F  22 09 FB BF  JSL $BF:FB09
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D338_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    inc_x(cpu, e, BarrelCursor);
    inc_x(cpu, e, BarrelCursor);
    and_imm(cpu, e, 0x00FF);
    sta_x(cpu, e, BarrelItemTimer);
    eor_y(cpu, e, 0x0000);
    xba(cpu, e);
    ldy_x(cpu, e, ItemDisplayLink);
    sta_x(cpu, e, ItemCode);
    if (cpu->y != 0) {  // mend: no display, no display words
        sta_y(cpu, e, ItemCode);
        tyx(cpu, e);
        MG_JSR(lbl::CODE_B6D466);
    }
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, ItemCode);
    if (branch(cpu, e, cpu->flag_z)) KIT_JMP(lbl::CODE_B6D363, e);
    lda_imm(cpu, e, 0x0021);
    MG_JSL(lbl::Sound_QueueSFX_Far);
    KIT_JMP(lbl::CODE_B6D363, e);  // runs into the lone RTL
}

} // namespace CODE_B6D338_ns

int CODE_B6D338_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D338_M0X0", 0xB6D338, CODE_B6D338_ns::body); }
