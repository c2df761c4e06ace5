// Level-start WRAM clear: walks WramClearList at $BC:B7A0 (ROM data, read with
// the data bank $BC; the caller's is saved and restored) up to a word with bit
// 15 set; each 4-byte entry {start, length} sets length / 2 words from D +
// start (bank $00) to 0. Each pass ticks the frame watchdog. RTL.
//
// An entry whose length is 0 or 1 (a word count of 0, which the list format
// does not allow) clears nothing here: the console's loop, which tests the
// count after its decrement, would clear 65,536 words of bank $00, the I/O
// registers included. At the clear loop's head (mend no_words_BCB781 at
// $BC:B791, on to the INY at $BC:B798) a count of 0 in A passes the entry
// over; the loop comes back to its head only with a count above 0, so the
// test acts on the entry's first pass alone. The listed bytes are the
// console's steps; the mend is the translation's (a deliberate departure).
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BC:B781-$B79F the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B781  A0 A0 B7     LDY #$B7A0
//   $BC:B784  8B           PHB
//   $BC:B785  4B           PHK
//   $BC:B786  AB           PLB
//   $BC:B787  B9 00 00     LDA $0000,Y
//   $BC:B78A  30 12        BMI $B79E
//   $BC:B78C  AA           TAX
//   $BC:B78D  B9 02 00     LDA $0002,Y
//   $BC:B790  4A           LSR A
//   $BC:B791  74 00        STZ $00,X  // mend no_words_BCB781 $B798
//   $BC:B793  E8           INX
//   $BC:B794  E8           INX
//   $BC:B795  3A           DEC A
//   $BC:B796  D0 F9        BNE $B791
//   $BC:B798  C8           INY
//   $BC:B799  C8           INY
//   $BC:B79A  C8           INY
//   $BC:B79B  C8           INY
//   $BC:B79C  80 E9        BRA $B787
//   $BC:B79E  AB           PLB
//   $BC:B79F  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// The word count in A is 0: the entry has no word to clear.
GAME_MEND(no_words_BCB781) { return cpu->a == 0; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB781_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB781_M0X0", 0xBCB781);

    KIT_BLOCK(0xBCB781, kit_cycles(kW16, kW16, {0xA0, 0x8B, 0x4B, 0xAB}));
    kit_ldy16<kNoFlags>(cpu, 0xB7A0);                                    // $BC:B781  LDY #$B7A0
    kit_phb(cpu);                                                        // $BC:B784  PHB
    kit_phk(cpu);                                                        // $BC:B785  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BC:B786  PLB

block_B787:
    KIT_BLOCK(0xBCB787, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB787, 0x0000))); // $BC:B787  LDA $0000,Y
    if (kit_branch(cpu, 0xBCB787, cpu->flag_n)) goto block_B79E;         // $BC:B78A  BMI $B79E

    KIT_BLOCK(0xBCB78C, kit_cycles(kW16, kW16, {0xAA, 0xB9, 0x4A}));
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B78C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB78C, 0x0002))); // $BC:B78D  LDA $0002,Y
    kit_lsr_a16(cpu);                                                    // $BC:B790  LSR A

block_B791:
    if (mend::no_words_BCB781(cpu)) goto block_B798;                     // mend no_words_BCB781
    KIT_BLOCK(0xBCB791, kit_cycles(kW16, kW16, {0x74, 0xE8, 0xE8, 0x3A, 0xD0}));
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xBCB791, 0x00), 0);                   // $BC:B791  STZ $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B793  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BC:B794  INX
    kit_dec_a16(cpu);                                                    // $BC:B795  DEC A
    if (kit_branch(cpu, 0xBCB791, !cpu->flag_z)) goto block_B791;        // $BC:B796  BNE $B791

block_B798:
    KIT_BLOCK(0xBCB798, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B798  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B799  INY
    kit_iny16<kNoFlags>(cpu);                                            // $BC:B79A  INY
    kit_iny16(cpu);                                                      // $BC:B79B  INY
    goto block_B787;                                                     // $BC:B79C  BRA $B787

block_B79E:
    KIT_BLOCK(0xBCB79E, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $BC:B79E  PLB
    KIT_RTL(0xBCB79F);                                                   // $BC:B79F  RTL
}
