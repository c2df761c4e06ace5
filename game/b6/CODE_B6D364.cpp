// Touch sound of the minigame barrel (JSR): X = CurrentSpriteSlot; A = ItemCode - 1; below 4
// (codes 1-4) the sound A + $4F ($4F-$52), else $2F, through Sound_QueueSFX_Alt_Far. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D37F) fixes their
// length; a call and return on each road is a guess that fills it.
//
// precision: effect
//
//   $B6:D364  A6 82        LDX $82
//   $B6:D366  BD C5 14     LDA $14C5,X
//   $B6:D369  3A           DEC A
//   $B6:D36A  C9 04 00     CMP #$0004
//   $B6:D36D  B0 08        BCS $D377
//   $B6:D36F  69 4F 00     ADC #$004F
//   $B6:D372  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D376  60           RTS
//   $B6:D377  A9 2F 00     LDA #$002F
//   $B6:D37A  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D37E  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D364_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, ItemCode);
    dec_a(cpu, e);
    cmp_imm(cpu, e, 0x0004);
    if (!branch(cpu, e, cpu->flag_c)) {
        adc_imm(cpu, e, 0x004F);
        MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
        MG_RTS();
    }
    lda_imm(cpu, e, 0x002F);
    MG_JSL(lbl::Sound_QueueSFX_Alt_Far);
    MG_RTS();
}

} // namespace CODE_B6D364_ns

int CODE_B6D364_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D364_M0X0", 0xB6D364, CODE_B6D364_ns::body); }
