// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler increments the word
// at $BB:Y + 2, or $BB:Y + 6 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; the handlers occupy
// their stated stretch in their stated order, so this one ends where the
// next handler CODE_BCB5F6 starts.
// extent: $BC:B5D7-$B5F5, up to the next handler CODE_BCB5F6 in the stated order
// free bytes: $BC:B5D7-$B5F5 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B5DF-$B5E3 AND #$8000 and a BNE on its result for "test bit 15" (B held):
// A is loaded again before it is read, so the test is an AND, not a BMI on the
// load; it also gives the stated extent its three bytes (mnemonic)
//
// precision: reconstructed
//
//   $BC:B5D7  8B           PHB
//   $BC:B5D8  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5DC  AD 00 05     LDA $0500
//   $BC:B5DF  29 00 80     AND #$8000
//   $BC:B5E2  D0 09        BNE $B5ED
//   $BC:B5E4  B9 02 00     LDA $0002,Y
//   $BC:B5E7  1A           INC A
//   $BC:B5E8  99 02 00     STA $0002,Y
//   $BC:B5EB  AB           PLB
//   $BC:B5EC  60           RTS
//   $BC:B5ED  B9 06 00     LDA $0006,Y
//   $BC:B5F0  1A           INC A
//   $BC:B5F1  99 06 00     STA $0006,Y
//   $BC:B5F4  AB           PLB
//   $BC:B5F5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5D7_M0X0", 0xBCB5D7);

    KIT_BLOCK(0xBCB5D7, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5D7  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5D8);                                 // $BC:B5D8  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5DC, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B5DC  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $BC:B5DF  AND #$8000
    if (kit_branch(cpu, 0xBCB5DC, !cpu->flag_z)) goto block_B5ED;        // $BC:B5E2  BNE $B5ED

    KIT_BLOCK(0xBCB5E4, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5E4, 0x0002))); // $BC:B5E4  LDA $0002,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B5E7  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B5E8  STA $0002,Y
    kit_plb(cpu);                                                        // $BC:B5EB  PLB
    KIT_RTS(0xBCB5EC);                                                   // $BC:B5EC  RTS

block_B5ED:
    KIT_BLOCK(0xBCB5ED, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5ED, 0x0006))); // $BC:B5ED  LDA $0006,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B5F0  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $BC:B5F1  STA $0006,Y
    kit_plb(cpu);                                                        // $BC:B5F4  PLB
    KIT_RTS(0xBCB5F5);                                                   // $BC:B5F5  RTS
}
