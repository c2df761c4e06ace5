// The keg's impact sound: sound effect 2 (a tail jump to Sound_QueueSFX,
// whose RTS returns to the caller) when the type word $0D45,X of the slot in
// X is $22; any other type stays silent. X is not reloaded: every caller
// has the slot in it.
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D212  BD 45 0D     LDA $0D45,X
//   $BF:D215  C9 22 00     CMP #$0022
//   $BF:D218  D0 06        BNE $D220
//   $BF:D21A  A9 02 00     LDA #$0002
//   $BF:D21D  4C 0D FB     JMP $FB0D
//   $BF:D220  60           RTS
#include "recomp_labels.h"

namespace CODE_BFD212_ns {

KIT_EFFECT_BODY(impact_sound) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0D45))); // LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                        // CMP #$0022
    if (!cpu->flag_z) {                                            // BNE to the RTS
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x4C}));
    kit_lda16(cpu, 0x0002);             // LDA #$0002
    KIT_JMP(lbl::Sound_QueueSFX, at);   // JMP $FB0D
}

} // namespace CODE_BFD212_ns

int CODE_BFD212_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD212_M0X0", 0xBFD212, CODE_BFD212_ns::impact_sound);
}
