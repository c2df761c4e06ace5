// Keg state: held by a sprite of type $50 (the barrel-throwing ape). An
// event taken by CODE_BFCD72 ends the frame through CODE_BFD161. While the
// holder in $1375,X links back to this slot and has type $50, the keg is
// placed at it (CODE_BFCCDB) and its box (Sprite_ComputeHitbox) tested
// against the active hero with mask 1 (CODE_BBA574), whose contact runs the
// enemy contact handler CODE_BFC745; RTL without an animation tick.
// Otherwise the keg is removed (JML Sprite_Despawn, whose RTL ends the
// frame).
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D164  20 72 CD     JSR $CD72
//   $BF:D167  B0 F8        BCS $D161
//   $BF:D169  A6 82        LDX $82
//   $BF:D16B  BD 75 13     LDA $1375,X
//   $BF:D16E  A8           TAY
//   $BF:D16F  8A           TXA
//   $BF:D170  D9 75 13     CMP $1375,Y
//   $BF:D173  D0 1C        BNE $D191
//   $BF:D175  B9 45 0D     LDA $0D45,Y
//   $BF:D178  C9 50 00     CMP #$0050
//   $BF:D17B  D0 14        BNE $D191
//   $BF:D17D  20 DB CC     JSR $CCDB
//   $BF:D180  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:D184  A9 01 00     LDA #$0001
//   $BF:D187  22 74 A5 BB  JSL $BB:A574
//   $BF:D18B  90 03        BCC $D190
//   $BF:D18D  20 45 C7     JSR $C745
//   $BF:D190  6B           RTL
//   $BF:D191  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD164_ns {

KIT_EFFECT_BODY(ape_held) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFCD72); // JSR $CD72
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                // BCS CODE_BFD161
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFD161, 0xBFD167);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x8A, 0xD9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x1375)));             // LDA $1375,X
    kit_tay16(cpu);                                                            // TAY
    kit_txa16(cpu);                                                            // TXA
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x1375)));             // CMP $1375,Y
    bool held = cpu->flag_z;                                                   // BNE to the removal
    if (held) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0D45)));         // LDA $0D45,Y
        kit_cmp16(cpu, 0x0050);                                                // CMP #$0050
        held = cpu->flag_z;                                                    // BNE to the removal
    }
    if (!held) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
        KIT_JML(lbl::Sprite_Despawn, at); // JML $BD:F476
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x22, 0xA9, 0x22, 0x90}));
    KIT_EFFECT_JSR(lbl::CODE_BFCCDB);          // JSR $CCDB
    KIT_EFFECT_JSL(lbl::Sprite_ComputeHitbox); // JSL $BB:A4D5
    kit_lda16(cpu, 0x0001);                    // LDA #$0001
    KIT_EFFECT_JSL(lbl::CODE_BBA574);          // JSL $BB:A574
    if (cpu->flag_c) {                         // BCC not taken: the hero touches it
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
        KIT_EFFECT_JSR(lbl::CODE_BFC745);      // JSR $C745
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at); // RTL
}

} // namespace CODE_BFD164_ns

int CODE_BFD164_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD164_M0X0", 0xBFD164, CODE_BFD164_ns::ape_held);
}
