// Direct-page half of the WRAM clear: byte stores of 0 from D + $FF down to
// D + $4A, one loop pass per byte (the loop head is where a yield resumes).
//
// Bytes reconstructed from the routine's steps; the cycle counts fix them.
//
// precision: instruction
//
//   $B8:8268  A2 00 01     LDX #$0100
//   $B8:826B  E2 20        SEP #$20
//   $B8:826D  CA           DEX
//   $B8:826E  74 00        STZ $00,X
//   $B8:8270  E0 4A 00     CPX #$004A
//   $B8:8273  D0 F8        BNE $826D
//   $B8:8275  C2 20        REP #$20
//   $B8:8277  60           RTS
#include "recomp_labels.h"

int CODE_B88268_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B88268_M0X0", 0xB88268);

    KIT_BLOCK(0xB88268, kit_cycles(kW16, kW16, {0xA2, 0xE2}));
    kit_ldx16(cpu, 0x0100);  // LDX #$0100
    kit_sep(cpu, 0x20);  // SEP #$20

block_826D:
    KIT_BLOCK(0xB8826D, kit_cycles(kW8, kW16, {0xCA, 0x74, 0xE0, 0xD0}));
    kit_dex16(cpu);  // DEX
    kit_charge_dp(cpu, 0xB8826D);
    kit_wr8(cpu, kit_dp_x(cpu, 0x00), 0);  // STZ $00,X
    kit_cpx16(cpu, 0x004A);  // CPX #$004A
    if (!cpu->flag_z) {  // BNE $826D
        kit_charge_branch(cpu, 0xB8826D);
        goto block_826D;
    }

    KIT_BLOCK(0xB88275, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_rep(cpu, 0x20);  // REP #$20
    KIT_RTS(0xB88277);  // RTS
}
