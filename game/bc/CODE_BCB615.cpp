// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler increments the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B634), which stay unlisted.
// extent: $BC:B615-$B633, up to the next label CODE_BCB634
// gap: $BC:B631-$B633 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B615-$B630 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B615  8B           PHB
//   $BC:B616  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B61A  AD 00 05     LDA $0500
//   $BC:B61D  30 09        BMI $B628
//   $BC:B61F  B9 00 00     LDA $0000,Y
//   $BC:B622  1A           INC A
//   $BC:B623  99 00 00     STA $0000,Y
//   $BC:B626  AB           PLB
//   $BC:B627  60           RTS
//   $BC:B628  B9 04 00     LDA $0004,Y
//   $BC:B62B  1A           INC A
//   $BC:B62C  99 04 00     STA $0004,Y
//   $BC:B62F  AB           PLB
//   $BC:B630  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB615_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB615_M0X0", 0xBCB615);

    KIT_BLOCK(0xBCB615, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B615  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB616);                                 // $BC:B616  JSL $BB:A6EF

    KIT_BLOCK(0xBCB61A, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));         // $BC:B61A  LDA $0500
    if (kit_branch(cpu, 0xBCB61A, cpu->flag_n)) goto block_B628;         // $BC:B61D  BMI $B628

    KIT_BLOCK(0xBCB61F, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB61F, 0x0000))); // $BC:B61F  LDA $0000,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B622  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B623  STA $0000,Y
    kit_plb(cpu);                                                        // $BC:B626  PLB
    KIT_RTS(0xBCB627);                                                   // $BC:B627  RTS

block_B628:
    KIT_BLOCK(0xBCB628, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB628, 0x0004))); // $BC:B628  LDA $0004,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B62B  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $BC:B62C  STA $0004,Y
    kit_plb(cpu);                                                        // $BC:B62F  PLB
    KIT_RTS(0xBCB630);                                                   // $BC:B630  RTS
}
