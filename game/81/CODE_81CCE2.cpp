// The factor fetch of the sine and cosine multiplies, with an 8-bit
// accumulator: angle $40 (the factor 1) returns at once with carry and Z
// set; any other angle returns the signed byte of SineByteTable ($81:CCED)
// at index A (TAX: with 16-bit index registers the whole accumulator, so the
// index can pass the table's 256 bytes into bank $82) with carry clear.
// With a 16-bit accumulator the same bytes read CMP #$F040, ASL $AA (the
// BEQ's operand and the TAX), LDA $81:CCED,X with the caller's X, CLC, RTS:
// one block of 24 cycles, carry always clear at the return. The listing is
// the 8-bit reading, the game's path; the M0X0 variant reads the same bytes
// anew from $81:CCE2 ("reread"), and the load-time check compares the one
// set of bytes for both.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// counts fix the instruction lengths and cycles of both readings.
//
// free bytes: none
// extent: $81:CCE2-$CCEC, the routine's stated addresses
// stated at: $81:CCE2 block
// stated at: $81:CCE6 block
// stated at: $81:CCEC block
// stated at: $81:CCEC RTS
//
// precision: reconstructed
//
//   $81:CCE2  C9 40        CMP #$40                // cycles 4  // reread 24
//   $81:CCE4  F0 06        BEQ $CCEC
//   $81:CCE6  AA           TAX                     // cycles 9
//   $81:CCE7  BF ED CC 81  LDA $81:CCED,X
//   $81:CCEB  18           CLC
//   $81:CCEC  60           RTS                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CCE2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCE2_M0X0", 0x81CCE2);

    KIT_BLOCK(0x81CCE2, kit_cycles(kW16, kW16, {0xC9, 0x06, 0xBF, 0x18, 0x60}));
    kit_cmp16<kNoFlags>(cpu, 0xF040);                         // $81:CCE2  CMP #$F040  (reread)
    kit_asl16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81CCE2, 0xAA));  // $81:CCE5  ASL $AA  (reread)
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81CCED))); // $81:CCE7  LDA $81:CCED,X
    kit_clc(cpu);                                             // $81:CCEB  CLC
    KIT_RTS(0x81CCEC);                                        // $81:CCEC  RTS
}

int CODE_81CCE2_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCE2_M1X0", 0x81CCE2);

    KIT_BLOCK(0x81CCE2, kit_cycles(kW8, kW16, {0xC9, 0xF0}));
    kit_cmp8(cpu, 0x40);                                         // $81:CCE2  CMP #$40
    if (kit_branch(cpu, 0x81CCE2, cpu->flag_z)) goto block_CCEC; // $81:CCE4  BEQ $CCEC

    KIT_BLOCK(0x81CCE6, kit_cycles(kW8, kW16, {0xAA, 0xBF, 0x18}));
    kit_tax16<kNoFlags>(cpu);                                    // $81:CCE6  TAX
    kit_lda8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x81CCED)));      // $81:CCE7  LDA $81:CCED,X
    kit_clc(cpu);                                                // $81:CCEB  CLC

block_CCEC:
    KIT_BLOCK(0x81CCEC, kit_cycles(kW8, kW16, {0x60}));
    KIT_RTS(0x81CCEC);                                           // $81:CCEC  RTS
}

int CODE_81CCE2_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCE2_M1X1", 0x81CCE2);

    KIT_BLOCK(0x81CCE2, kit_cycles(kW8, kW8, {0xC9, 0xF0}));
    kit_cmp8(cpu, 0x40);                                         // $81:CCE2  CMP #$40
    if (kit_branch(cpu, 0x81CCE2, cpu->flag_z)) goto block_CCEC; // $81:CCE4  BEQ $CCEC

    KIT_BLOCK(0x81CCE6, kit_cycles(kW8, kW8, {0xAA, 0xBF, 0x18}));
    kit_tax8<kNoFlags>(cpu);                                     // $81:CCE6  TAX
    kit_lda8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x81CCED)));      // $81:CCE7  LDA $81:CCED,X
    kit_clc(cpu);                                                // $81:CCEB  CLC

block_CCEC:
    KIT_BLOCK(0x81CCEC, kit_cycles(kW8, kW8, {0x60}));
    KIT_RTS(0x81CCEC);                                           // $81:CCEC  RTS
}
