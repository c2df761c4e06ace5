// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 2, or $BB:Y + 6 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B5D7), which stay unlisted.
// extent: $BC:B5B8-$B5D6, up to the next label CODE_BCB5D7
// gap: $BC:B5D4-$B5D6 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B5B8-$B5D3 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B5B8  8B           PHB
//   $BC:B5B9  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5BD  AD 00 05     LDA $0500
//   $BC:B5C0  30 09        BMI $B5CB
//   $BC:B5C2  B9 02 00     LDA $0002,Y
//   $BC:B5C5  3A           DEC A
//   $BC:B5C6  99 02 00     STA $0002,Y
//   $BC:B5C9  AB           PLB
//   $BC:B5CA  60           RTS
//   $BC:B5CB  B9 06 00     LDA $0006,Y
//   $BC:B5CE  3A           DEC A
//   $BC:B5CF  99 06 00     STA $0006,Y
//   $BC:B5D2  AB           PLB
//   $BC:B5D3  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5B8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5B8_M0X0", 0xBCB5B8);

    KIT_BLOCK(0xBCB5B8, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5B8  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5B9);                                 // $BC:B5B9  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5BD, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));         // $BC:B5BD  LDA $0500
    if (kit_branch(cpu, 0xBCB5BD, cpu->flag_n)) goto block_B5CB;         // $BC:B5C0  BMI $B5CB

    KIT_BLOCK(0xBCB5C2, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5C2, 0x0002))); // $BC:B5C2  LDA $0002,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B5C5  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B5C6  STA $0002,Y
    kit_plb(cpu);                                                        // $BC:B5C9  PLB
    KIT_RTS(0xBCB5CA);                                                   // $BC:B5CA  RTS

block_B5CB:
    KIT_BLOCK(0xBCB5CB, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB5CB, 0x0006))); // $BC:B5CB  LDA $0006,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B5CE  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0006), cpu->a);                       // $BC:B5CF  STA $0006,Y
    kit_plb(cpu);                                                        // $BC:B5D2  PLB
    KIT_RTS(0xBCB5D3);                                                   // $BC:B5D3  RTS
}
