// Down dispatcher of the input step: while SpritePassCountdown is non-zero the
// hero's Y speed becomes $FE00 first, whatever the input set; then it jumps
// through the Down table ($BF:C237) by HeroInputSet, entering the handler with
// A = X = twice the set and its own return frame, so the handler's RTS
// returns to Player_ProcessInput. The listed labels are the handlers the
// table holds; any other word (a set above $12 reads past the table, inside
// bank $BF) runs in the interpreter.
//
// The description gives the routine by its effect and the jump's site
// ($BF:B410); the other instructions and their cycles are reconstructed.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFB3FE_ns {

KIT_EFFECT_BODY(down) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpritePassCountdown)));  // LDA $0535
    if (!kit_branch(cpu, e, cpu->flag_z)) {                                  // BEQ
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
        kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDX $82
        kit_lda16(cpu, 0xFE00);                                              // LDA #$FE00
        kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);           // STA $0EF1,X
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x0A, 0xAA, 0x7C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::HeroInputSet)));         // LDA $180F
    kit_asl_a16(cpu);                                                        // ASL A
    kit_tax16(cpu);                                                          // TAX
    KIT_JMP_TABLE(0xBFB410, 0xC237, lbl::CODE_BFB413, lbl::CODE_BFB42E, lbl::CODE_BFB437, lbl::CODE_BFB456,
                  lbl::CODE_BFBA39);                                         // JMP ($C237,X)
}

} // namespace CODE_BFB3FE_ns

int CODE_BFB3FE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB3FE_M0X0", 0xBFB3FE, CODE_BFB3FE_ns::down);
}
