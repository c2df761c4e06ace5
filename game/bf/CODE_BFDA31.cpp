// Shared tail of the nut's falling and straight-flight states: the nut's
// box from hitbox record 6 against the active hero (class mask 1); on
// contact CODE_BFC745 gives the hero event 1 and spawns the contact effect
// (every contact frame, no cool-down; its carry is not used). Then the
// animation steps and the narrow off-screen check may despawn the nut.
//
// Described by its steps without call-site addresses: it yields only at its
// entry, and its calls push the kit's rule return addresses.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_BFDA31_ns {

KIT_EFFECT_BODY(nut_tail) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0006);               // LDA #$0006
    KIT_EFFECT_JSL(lbl::CODE_BBA4C8);     // JSL $BB:A4C8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);               // LDA #$0001
    KIT_EFFECT_JSL(lbl::CODE_BBA574);     // JSL $BB:A574
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (!kit_branch(cpu, at, !cpu->flag_c)) { // BCC over the contact handler
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BFC745); // JSR $C745
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Anim_Advance);    // JSL $BE:80E1
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_BDF421);     // JSL $BD:F421
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                          // RTL
}

} // namespace CODE_BFDA31_ns

int CODE_BFDA31_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFDA31_M0X0", 0xBFDA31, CODE_BFDA31_ns::nut_tail);
}
