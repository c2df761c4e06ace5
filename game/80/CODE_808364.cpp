// First step of both level-load chains: every sprite slot's word at $0AB1
// gets its own slot offset (CODE_80A1F4), the WRAM ranges of the clear list
// at $BC:B7A0 are cleared (CODE_BCB781), the collected letters keep bits 0-4
// (all cleared on a checkpoint entrance, LevelFlags bit 0) and GameStateFlags
// loses bits 2-5 and 13 (AND $DFC3). DP $4C holds the letters mask between
// its computation and its use.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its calls push the kit's rule return addresses, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

namespace CODE_808364_ns {

using namespace wram;

KIT_EFFECT_BODY(level_load_first_step) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_80A1F4);                                   // JSR $A1F4
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BCB781);                                   // JSL $BC:B781
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85, 0xAD, 0x29, 0xF0}));
    kit_lda16(cpu, 0x001F);                                             // LDA #$001F
    kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), cpu->a);           // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LevelFlags)));            // LDA $1E15
    kit_and16(cpu, 0x0001);                                             // AND #$0001
    if (!cpu->flag_z) {                                                 // BEQ over the clear
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x64}));
        kit_wr16(cpu, kit_dp_c(cpu, at, ScratchPointer), 0);            // STZ $4C
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x25, 0x8D, 0xAD, 0x29, 0x8D, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, LetterFlags)));           // LDA $057F
    kit_and16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, ScratchPointer)));   // AND $4C
    kit_wr16(cpu, kit_abs(cpu, LetterFlags), cpu->a);                   // STA $057F
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));        // LDA $0579
    kit_and16(cpu, 0xDFC3);                                             // AND #$DFC3
    kit_wr16(cpu, kit_abs(cpu, GameStateFlags), cpu->a);                // STA $0579
    KIT_RTS(at);                                                        // RTS
}

} // namespace CODE_808364_ns

int CODE_808364_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808364_M0X0", 0x808364, CODE_808364_ns::level_load_first_step);
}
