// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler increments the word
// at $BB:Y + 2, or $BB:Y + 6 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B5F6), which stay unlisted.
// extent: $BC:B5D7-$B5F5, up to the next label CODE_BCB5F6
// gap: $BC:B5F3-$B5F5 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B5D7-$B5F2 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B5D7  8B           PHB
//   $BC:B5D8  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5DC  AD 00 05     LDA $0500
//   $BC:B5DF  30 09        BMI $B5EA
//   $BC:B5E1  B9 02 00     LDA $0002,Y
//   $BC:B5E4  1A           INC A
//   $BC:B5E5  99 02 00     STA $0002,Y
//   $BC:B5E8  AB           PLB
//   $BC:B5E9  60           RTS
//   $BC:B5EA  B9 06 00     LDA $0006,Y
//   $BC:B5ED  1A           INC A
//   $BC:B5EE  99 06 00     STA $0006,Y
//   $BC:B5F1  AB           PLB
//   $BC:B5F2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5D7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5D7_M0X0", 0xBCB5D7);

    KIT_BLOCK(0xBCB5D7, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5D7  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5D8);                                 // $BC:B5D8  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5DC, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));         // $BC:B5DC  LDA $0500
    if (kit_branch(cpu, 0xBCB5DC, cpu->flag_n)) goto block_B5EA;         // $BC:B5DF  BMI $B5EA

    KIT_BLOCK(0xBCB5E1, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5E1, 0x0002))); // $BC:B5E1  LDA $0002,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B5E4  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B5E5  STA $0002,Y
    kit_plb(cpu);                                                        // $BC:B5E8  PLB
    KIT_RTS(0xBCB5E9);                                                   // $BC:B5E9  RTS

block_B5EA:
    KIT_BLOCK(0xBCB5EA, kit_cycles(kW16, kW16, {0xB9, 0x1A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5EA, 0x0006))); // $BC:B5EA  LDA $0006,Y
    kit_inc_a16<kNoFlags>(cpu);                                          // $BC:B5ED  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $BC:B5EE  STA $0006,Y
    kit_plb(cpu);                                                        // $BC:B5F1  PLB
    KIT_RTS(0xBCB5F2);                                                   // $BC:B5F2  RTS
}
