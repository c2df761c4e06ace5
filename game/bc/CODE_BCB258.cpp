// Character code to tile word: c = A AND $7F, less $20 when c is $61 or more
// (by the sign of c - $61), then A = (c + $018F) OR $3200. RTS.
//
// The bytes are reconstructed from the routine's steps; they end 144 bytes
// before the next label ($BC:B2FC), which stay unlisted.
// free bytes: $BC:B258-$B26B the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B258  29 7F 00     AND #$007F
//   $BC:B25B  C9 61 00     CMP #$0061
//   $BC:B25E  30 04        BMI $B264
//   $BC:B260  38           SEC
//   $BC:B261  E9 20 00     SBC #$0020
//   $BC:B264  18           CLC
//   $BC:B265  69 8F 01     ADC #$018F
//   $BC:B268  09 00 32     ORA #$3200
//   $BC:B26B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB258_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB258_M0X0", 0xBCB258);

    KIT_BLOCK(0xBCB258, kit_cycles(kW16, kW16, {0x29, 0xC9, 0x30}));
    kit_and16<kNoFlags>(cpu, 0x007F);                            // $BC:B258  AND #$007F
    kit_cmp16<kFlagN>(cpu, 0x0061);                              // $BC:B25B  CMP #$0061
    if (kit_branch(cpu, 0xBCB258, cpu->flag_n)) goto block_B264; // $BC:B25E  BMI $B264

    KIT_BLOCK(0xBCB260, kit_cycles(kW16, kW16, {0x38, 0xE9}));
    kit_sec(cpu);                                                // $BC:B260  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0020);                            // $BC:B261  SBC #$0020

block_B264:
    KIT_BLOCK(0xBCB264, kit_cycles(kW16, kW16, {0x18, 0x69, 0x09, 0x60}));
    kit_clc(cpu);                                                // $BC:B264  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x018F);                     // $BC:B265  ADC #$018F
    kit_ora16(cpu, 0x3200);                                      // $BC:B268  ORA #$3200
    KIT_RTS(0xBCB26B);                                           // $BC:B26B  RTS
}
