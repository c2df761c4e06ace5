// Keg state: touch break. The keg's box (Sprite_ComputeHitbox) against the
// active hero with mask 1 (CODE_BBA574): contact breaks the keg
// (CODE_BFD044, the JMP at $BF:D11C), no contact ends the frame in
// CODE_BFCF42. A pending event is not looked at and stays.
//
// Described by its steps without block addresses: it yields only at its
// entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D10C  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:D110  A9 01 00     LDA #$0001
//   $BF:D113  22 74 A5 BB  JSL $BB:A574
//   $BF:D117  B0 03        BCS $D11C
//   $BF:D119  4C 42 CF     JMP $CF42
//   $BF:D11C  4C 44 D0     JMP $D044
#include "recomp_labels.h"

namespace CODE_BFD10C_ns {

KIT_EFFECT_BODY(touch_break) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox); // JSL $BB:A4D5
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                    // LDA #$0001
    KIT_EFFECT_JSL(lbl::CODE_BBA574);          // JSL $BB:A574
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0, 0x4C}));
    if (cpu->flag_c) {                         // BCS to the JMP at $BF:D11C
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD044, 0xBFD11C);   // JMP $D044
    }
    KIT_JMP(lbl::CODE_BFCF42, at);             // JMP $CF42
}

} // namespace CODE_BFD10C_ns

int CODE_BFD10C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD10C_M0X0", 0xBFD10C, CODE_BFD10C_ns::touch_break);
}
