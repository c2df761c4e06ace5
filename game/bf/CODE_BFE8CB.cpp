// Barrel cannon signed scaling on the hardware multiplier: with the
// negative flag the caller's last load left, the magnitude of A is ORed with
// dp $76 (the speed factor in the high byte) and written as a word to
// $4202/$4203; the product is read twice from $4216 (the second read
// kept), shifted right twice and given the sign back. X and Y unchanged.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths: the negative path runs its own copy of the
// multiplication and ends with its own RTS.
// free bytes: none
//
// precision: reconstructed
//
//   $BF:E8CB  10 16        BPL $E8E3
//   $BF:E8CD  49 FF FF     EOR #$FFFF
//   $BF:E8D0  1A           INC A
//   $BF:E8D1  05 76        ORA $76
//   $BF:E8D3  8D 02 42     STA $4202
//   $BF:E8D6  AD 16 42     LDA $4216
//   $BF:E8D9  AD 16 42     LDA $4216
//   $BF:E8DC  4A           LSR A
//   $BF:E8DD  4A           LSR A
//   $BF:E8DE  49 FF FF     EOR #$FFFF
//   $BF:E8E1  1A           INC A
//   $BF:E8E2  60           RTS
//   $BF:E8E3  05 76        ORA $76
//   $BF:E8E5  8D 02 42     STA $4202
//   $BF:E8E8  AD 16 42     LDA $4216
//   $BF:E8EB  AD 16 42     LDA $4216
//   $BF:E8EE  4A           LSR A
//   $BF:E8EF  4A           LSR A
//   $BF:E8F0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE8CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE8CB_M0X0", 0xBFE8CB);

    KIT_BLOCK(0xBFE8CB, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBFE8CB, !cpu->flag_n)) goto block_E8E3;        // $BF:E8CB  BPL $E8E3

    KIT_BLOCK(0xBFE8CD, kit_cycles(kW16, kW16, {0x49, 0x1A, 0x05, 0x8D, 0xAD, 0xAD, 0x4A, 0x4A, 0x49, 0x1A, 0x60}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E8CD  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:E8D0  INC A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE8CD, 0x76))); // $BF:E8D1  ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:E8D3  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:E8D6  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:E8D9  LDA $4216
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E8DC  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E8DD  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:E8DE  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:E8E1  INC A
    KIT_RTS(0xBFE8E2);                                                   // $BF:E8E2  RTS

block_E8E3:
    KIT_BLOCK(0xBFE8E3, kit_cycles(kW16, kW16, {0x05, 0x8D, 0xAD, 0xAD, 0x4A, 0x4A, 0x60}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE8E3, 0x76))); // $BF:E8E3  ORA $76
    kit_wr16(cpu, kit_abs(cpu, 0x4202), cpu->a);                         // $BF:E8E5  STA $4202
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:E8E8  LDA $4216
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x4216)));       // $BF:E8EB  LDA $4216
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E8EE  LSR A
    kit_lsr_a16(cpu);                                                    // $BF:E8EF  LSR A
    KIT_RTS(0xBFE8F0);                                                   // $BF:E8F0  RTS
}
