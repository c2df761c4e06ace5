// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler increments the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; the handlers occupy
// their stated stretch in their stated order, so this one ends where the
// next handler CODE_BCB634 starts.
// extent: $BC:B615-$B633, up to the next handler CODE_BCB634 in the stated order
// free bytes: $BC:B615-$B633 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B61D-$B621 AND #$8000 and a BNE on its result for "test bit 15" (B held):
// A is loaded again before it is read, so the test is an AND, not a BMI on the
// load; it also gives the stated extent its three bytes (mnemonic)
//
// precision: reconstructed
//
//   $BC:B615  8B           PHB
//   $BC:B616  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B61A  AD 00 05     LDA $0500
//   $BC:B61D  29 00 80     AND #$8000
//   $BC:B620  D0 09        BNE $B62B
//   $BC:B622  B9 00 00     LDA $0000,Y
//   $BC:B625  1A           INC A
//   $BC:B626  99 00 00     STA $0000,Y
//   $BC:B629  AB           PLB
//   $BC:B62A  60           RTS
//   $BC:B62B  B9 04 00     LDA $0004,Y
//   $BC:B62E  1A           INC A
//   $BC:B62F  99 04 00     STA $0004,Y
//   $BC:B632  AB           PLB
//   $BC:B633  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB615_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB615_M0X0", 0xBCB615);

    KIT_BLOCK(0xBCB615, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B615  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB616);                                 // $BC:B616  JSL $BB:A6EF

    KIT_BLOCK(0xBCB61A, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B61A  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $BC:B61D  AND #$8000
    if (kit_branch(cpu, 0xBCB61A, !cpu->flag_z)) goto block_B62B;        // $BC:B620  BNE $B62B

    KIT_BLOCK(0xBCB622, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB622, 0x0000))); // $BC:B622  LDA $0000,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B625  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B626  STA $0000,Y
    kit_plb(cpu);                                                        // $BC:B629  PLB
    KIT_RTS(0xBCB62A);                                                   // $BC:B62A  RTS

block_B62B:
    KIT_BLOCK(0xBCB62B, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB62B, 0x0004))); // $BC:B62B  LDA $0004,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B62E  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $BC:B62F  STA $0004,Y
    kit_plb(cpu);                                                        // $BC:B632  PLB
    KIT_RTS(0xBCB633);                                                   // $BC:B633  RTS
}
