// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; the handlers occupy
// their stated stretch in their stated order, so this one ends where the
// next handler CODE_BCB615 starts.
// extent: $BC:B5F6-$B614, up to the next handler CODE_BCB615 in the stated order
// free bytes: $BC:B5F6-$B614 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B5FE-$B602 AND #$8000 and a BNE on its result for "test bit 15" (B held):
// A is loaded again before it is read, so the test is an AND, not a BMI on the
// load; it also gives the stated extent its three bytes (mnemonic)
//
// precision: reconstructed
//
//   $BC:B5F6  8B           PHB
//   $BC:B5F7  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5FB  AD 00 05     LDA $0500
//   $BC:B5FE  29 00 80     AND #$8000
//   $BC:B601  D0 09        BNE $B60C
//   $BC:B603  B9 00 00     LDA $0000,Y
//   $BC:B606  3A           DEC A
//   $BC:B607  99 00 00     STA $0000,Y
//   $BC:B60A  AB           PLB
//   $BC:B60B  60           RTS
//   $BC:B60C  B9 04 00     LDA $0004,Y
//   $BC:B60F  3A           DEC A
//   $BC:B610  99 04 00     STA $0004,Y
//   $BC:B613  AB           PLB
//   $BC:B614  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5F6_M0X0", 0xBCB5F6);

    KIT_BLOCK(0xBCB5F6, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5F6  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5F7);                                 // $BC:B5F7  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5FB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B5FB  LDA $0500
    kit_and16<kFlagZ>(cpu, 0x8000);                                      // $BC:B5FE  AND #$8000
    if (kit_branch(cpu, 0xBCB5FB, !cpu->flag_z)) goto block_B60C;        // $BC:B601  BNE $B60C

    KIT_BLOCK(0xBCB603, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB603, 0x0000))); // $BC:B603  LDA $0000,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B606  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B607  STA $0000,Y
    kit_plb(cpu);                                                        // $BC:B60A  PLB
    KIT_RTS(0xBCB60B);                                                   // $BC:B60B  RTS

block_B60C:
    KIT_BLOCK(0xBCB60C, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB60C, 0x0004))); // $BC:B60C  LDA $0004,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B60F  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $BC:B610  STA $0004,Y
    kit_plb(cpu);                                                        // $BC:B613  PLB
    KIT_RTS(0xBCB614);                                                   // $BC:B614  RTS
}
