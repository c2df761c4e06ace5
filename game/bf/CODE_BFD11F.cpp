// Keg state: carried (the twin of CODE_BFCEC6 with hitbox record 13). An
// event taken by CODE_BFCD72 ends the frame in CODE_BFCF19. Otherwise the
// keg is placed at its carrier (CODE_BFCCDB) and tested against the other
// sprites (CODE_BFD2AB): no hit, CODE_BFCF19; a hit releases a steel keg
// (type $22) through CODE_BFCEDD; any other type clears the HeroRecord word
// $16F5 at index $1375,X - 2 (its carrier is a hero in this state; the
// index is not checked) and breaks up (CODE_BFD04A).
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D11F  20 72 CD     JSR $CD72
//   $BF:D122  90 03        BCC $D127
//   $BF:D124  4C 19 CF     JMP $CF19
//   $BF:D127  20 DB CC     JSR $CCDB
//   $BF:D12A  20 AB D2     JSR $D2AB
//   $BF:D12D  B0 03        BCS $D132
//   $BF:D12F  4C 19 CF     JMP $CF19
//   $BF:D132  A6 82        LDX $82
//   $BF:D134  BD 45 0D     LDA $0D45,X
//   $BF:D137  C9 22 00     CMP #$0022
//   $BF:D13A  D0 03        BNE $D13F
//   $BF:D13C  4C DD CE     JMP $CEDD
//   $BF:D13F  BD 75 13     LDA $1375,X
//   $BF:D142  A8           TAY
//   $BF:D143  88           DEY
//   $BF:D144  88           DEY
//   $BF:D145  A9 00 00     LDA #$0000
//   $BF:D148  99 F5 16     STA $16F5,Y
//   $BF:D14B  4C 4A D0     JMP $D04A
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD11F_ns {

KIT_EFFECT_BODY(carried) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_EFFECT_JSR(lbl::CODE_BFCD72); // JSR $CD72
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (cpu->flag_c) {                // BCC not taken: an event was taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BFCF19, at); // JMP $CF19
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0xB0}));
    KIT_EFFECT_JSR(lbl::CODE_BFCCDB); // JSR $CCDB
    KIT_EFFECT_JSR(lbl::CODE_BFD2AB); // JSR $D2AB
    if (!cpu->flag_c) {               // BCS not taken: no hit
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BFCF19, at); // JMP $CF19
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x0D45)));             // LDA $0D45,X
    kit_cmp16(cpu, 0x0022);                                                    // CMP #$0022
    if (cpu->flag_z) {                                                         // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        KIT_JMP(lbl::CODE_BFCEDD, at);                                         // JMP $CEDD
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x88, 0x88, 0xA9, 0x99, 0x4C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x1375))); // LDA $1375,X
    kit_tay16(cpu);                                                // TAY
    kit_dey16(cpu);                                                // DEY
    kit_dey16(cpu);                                                // DEY
    kit_lda16(cpu, 0x0000);                                        // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                 // STA $16F5,Y
    KIT_JMP(lbl::CODE_BFD04A, at);                                 // JMP $D04A
}

} // namespace CODE_BFD11F_ns

int CODE_BFD11F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD11F_M0X0", 0xBFD11F, CODE_BFD11F_ns::carried);
}
