// Records the entrance at which the current level starts when next entered:
// the low byte of dp $2E goes to the level's ResumeEntranceTable byte (one
// byte store with an 8-bit accumulator). The bytes are reconstructed from the
// routine's steps.
//
// precision: instruction
//
//   $BC:B952  A5 3E        LDA $3E
//   $BC:B954  20 B1 BA     JSR $BAB1
//   $BC:B957  AA           TAX
//   $BC:B958  A5 2E        LDA $2E
//   $BC:B95A  E2 20        SEP #$20
//   $BC:B95C  9F FC F9 7E  STA $7E:F9FC,X
//   $BC:B960  C2 20        REP #$20
//   $BC:B962  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

int CODE_BCB952_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB952_M0X0", 0xBCB952);

    KIT_BLOCK(0xBCB952, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_charge_dp(cpu, 0xBCB952);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));        // LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB954);                                      // JSR $BAB1

    KIT_BLOCK(0xBCB957, kit_cycles(kW16, kW16, {0xAA, 0xA5, 0xE2}) + kit_cycles(kW8, kW16, {0x9F, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x6B}));
    kit_tax16(cpu);                                                           // TAX
    kit_charge_dp(cpu, 0xBCB957);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ResumeValue)));           // LDA $2E
    kit_sep(cpu, 0x20);                                                       // SEP #$20
    kit_wr8(cpu, kit_long_x(cpu, wram::ResumeEntranceTable), cpu->a);        // STA $7E:F9FC,X
    kit_rep(cpu, 0x20);                                                       // REP #$20
    KIT_RTL(0xBCB962);                                                        // RTL
}
