// Miss blink of sub-controller B: MinigameTimer -= 1; once negative the failure outcome
// CODE_B6CD85 runs (X = the controller); RTL. Otherwise with t = the timer and d = ChildLink5: t
// AND 8 hides d (frame 0); else sound $21 when t AND 7 is 0, and d shows its saved frame. RTL.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; their length is not fixed by the
// description: they end 3 bytes before the table at $B6:CCBA (cartridge data, not listed), which
// stay unlisted.
//
// precision: effect
//
//   $B6:CC8B  BB           TYX
//   $B6:CC8C  DE 05 11     DEC $1105,X
//   $B6:CC8F  10 04        BPL $CC95
//   $B6:CC91  20 85 CD     JSR $CD85
//   $B6:CC94  6B           RTL
//   $B6:CC95  BD 05 11     LDA $1105,X
//   $B6:CC98  BE C5 14     LDX $14C5,Y
//   $B6:CC9B  89 08 00     BIT #$0008
//   $B6:CC9E  F0 04        BEQ $CCA4
//   $B6:CCA0  9E 11 0D     STZ $0D11,X
//   $B6:CCA3  6B           RTL
//   $B6:CCA4  89 07 00     BIT #$0007
//   $B6:CCA7  D0 07        BNE $CCB0
//   $B6:CCA9  A9 21 00     LDA #$0021
//   $B6:CCAC  22 09 FB BF  JSL $BF:FB09
//   $B6:CCB0  BD F9 14     LDA $14F9,X
//   $B6:CCB3  9D 11 0D     STA $0D11,X
//   $B6:CCB6  6B           RTL
#include "recomp_labels.h"
#include "minigame_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6CC8B_ns {

using namespace minigame;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, MinigameTimer);
    if (!branch(cpu, e, !cpu->flag_n)) {
        MG_JSR(lbl::CODE_B6CD85);
        MG_RTL();
    }
    lda_x(cpu, e, MinigameTimer);
    ldx_y(cpu, e, ChildLink5);
    bit_imm(cpu, e, 0x0008);
    if (!branch(cpu, e, cpu->flag_z)) {
        stz_x(cpu, e, wram::SpriteFrame);
        MG_RTL();
    }
    bit_imm(cpu, e, 0x0007);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_imm(cpu, e, 0x0021);
        MG_JSL(lbl::Sound_QueueSFX_Far);
    }
    lda_x(cpu, e, SavedItemFrame);
    sta_x(cpu, e, wram::SpriteFrame);
    MG_RTL();
}

} // namespace CODE_B6CC8B_ns

int CODE_B6CC8B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6CC8B_M0X0", 0xB6CC8B, CODE_B6CC8B_ns::body); }
