// Level frame routine with a sequencer step: joypads and the pause branch
// (neither for entrance $5E), scanner, sprite pass, camera, OAM and HUD,
// sequencer operation 4 and hidden OAM entries; palette effects end the
// frame.
//
// precision: instruction
//
//   $80:9AA8  A5 3E        LDA $3E
//   $80:9AAA  C9 5E 00     CMP #$005E
//   $80:9AAD  F0 05        BEQ $9AB4
//   $80:9AAF  20 57 A2     JSR $A257
//   $80:9AB2  D0 F1        BNE $9AA5
//   $80:9AB4  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9AB8  22 00 80 BF  JSL $BF:8000
//   $80:9ABC  20 EC 9B     JSR $9BEC
//   $80:9ABF  20 50 A1     JSR $A150
//   $80:9AC2  22 0C D3 81  JSL $81:D30C
//   $80:9AC6  20 03 A2     JSR $A203
//   $80:9AC9  4C BA AF     JMP $AFBA
#include "recomp_labels.h"
#include "wram/shared.h"

int CODE_809AA8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809AA8_M0X0", 0x809AA8);

    KIT_BLOCK(0x809AA8, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_charge_dp(cpu, 0x809AA8);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_cmp16(cpu, 0x005E);                                           // CMP #$005E
    if (cpu->flag_z) {                                                // BEQ $9AB4
        kit_charge_branch(cpu, 0x809AA8);
        goto block_9AB4;
    }

    KIT_BLOCK(0x809AAF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809AAF); // JSR $A257

    KIT_BLOCK(0x809AB2, kit_cycles(kW16, kW16, {0xD0}));
    if (!cpu->flag_z) { // BNE $9AA5: paused
        kit_charge_branch(cpu, 0x809AB2);
        KIT_JMP(lbl::CODE_809AA5, 0x809AB2);
    }

block_9AB4:
    KIT_BLOCK(0x809AB4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF8A2, 0x809AB4); // JSL $BD:F8A2

    KIT_BLOCK(0x809AB8, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809AB8); // JSL $BF:8000

    KIT_BLOCK(0x809ABC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809ABC); // JSR $9BEC

    KIT_BLOCK(0x809ABF, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809ABF); // JSR $A150

    KIT_BLOCK(0x809AC2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D30C, 0x809AC2); // JSL $81:D30C

    KIT_BLOCK(0x809AC6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809AC6); // JSR $A203

    KIT_BLOCK(0x809AC9, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80AFBA, 0x809AC9); // JMP $AFBA
}
