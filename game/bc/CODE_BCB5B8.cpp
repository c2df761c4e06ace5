// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 2, or $BB:Y + 6 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; the handlers occupy
// their stated stretch in their stated order, so this one ends where the
// next handler CODE_BCB5D7 starts.
// extent: $BC:B5B8-$B5D6, up to the next handler CODE_BCB5D7 in the stated order
// free bytes: $BC:B5B8-$B5D6 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B5C0-$B5C4 AND #$8000 and a BNE on its result for "test bit 15" (B held):
// A is loaded again before it is read, so the test is an AND, not a BMI on the
// load; it also gives the stated extent its three bytes (mnemonic)
//
// precision: reconstructed
//
//   $BC:B5B8  8B           PHB
//   $BC:B5B9  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5BD  AD 00 05     LDA $0500
//   $BC:B5C0  29 00 80     AND #$8000
//   $BC:B5C3  D0 09        BNE $B5CE
//   $BC:B5C5  B9 02 00     LDA $0002,Y
//   $BC:B5C8  3A           DEC A
//   $BC:B5C9  99 02 00     STA $0002,Y
//   $BC:B5CC  AB           PLB
//   $BC:B5CD  60           RTS
//   $BC:B5CE  B9 06 00     LDA $0006,Y
//   $BC:B5D1  3A           DEC A
//   $BC:B5D2  99 06 00     STA $0006,Y
//   $BC:B5D5  AB           PLB
//   $BC:B5D6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5B8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5B8_M0X0", 0xBCB5B8);

    KIT_BLOCK(0xBCB5B8, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5B8  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5B9);                                 // $BC:B5B9  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5BD, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B5BD  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $BC:B5C0  AND #$8000
    if (kit_branch(cpu, 0xBCB5BD, !cpu->flag_z)) goto block_B5CE;        // $BC:B5C3  BNE $B5CE

    KIT_BLOCK(0xBCB5C5, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5C5, 0x0002))); // $BC:B5C5  LDA $0002,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B5C8  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B5C9  STA $0002,Y
    kit_plb(cpu);                                                        // $BC:B5CC  PLB
    KIT_RTS(0xBCB5CD);                                                   // $BC:B5CD  RTS

block_B5CE:
    KIT_BLOCK(0xBCB5CE, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5CE, 0x0006))); // $BC:B5CE  LDA $0006,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B5D1  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $BC:B5D2  STA $0006,Y
    kit_plb(cpu);                                                        // $BC:B5D5  PLB
    KIT_RTS(0xBCB5D6);                                                   // $BC:B5D6  RTS
}
