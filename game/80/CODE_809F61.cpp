// Carry set when the current entrance's progress index (the byte of the
// table at $BC:BABA) is exactly 46, clear otherwise; A = the index.//
// precision: instruction
//
//   $80:9F61  A5 3E        LDA $3E
//   $80:9F63  22 AD BA BC  JSL $BC:BAAD
//   $80:9F67  C9 2E 00     CMP #$002E
//   $80:9F6A  F0 02        BEQ $9F6E
//   $80:9F6C  18           CLC
//   $80:9F6D  60           RTS
//   $80:9F6E  38           SEC
//   $80:9F6F  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_809F61_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809F61_M0X0", 0x809F61);

    KIT_BLOCK(0x809F61, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_charge_dp(cpu, 0x809F61);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));  // LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0x809F63);                               // the progress index

    KIT_BLOCK(0x809F67, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x002E);
    if (cpu->flag_z) {                                                 // BEQ $9F6E
        kit_charge_branch(cpu, 0x809F67);
        goto two_sections;
    }

    KIT_BLOCK(0x809F6C, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);
    KIT_RTS(0x809F6D);

two_sections:
    KIT_BLOCK(0x809F6E, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);
    KIT_RTS(0x809F6F);
}
