// Hitbox handler of the positioning mode: with the data bank saved, the hitbox
// record of the current sprite's display frame is looked up (CODE_BBA6EF: Y =
// its address in bank $BB, the data bank $BB); the handler decrements the word
// at $BB:Y + 0, or $BB:Y + 4 while B ($0500 bit 15) is held; A = the new
// value. A record in the cartridge ROM keeps its value (the bus drops the
// write). RTS with the caller's data bank.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B615), which stay unlisted.
// extent: $BC:B5F6-$B614, up to the next label CODE_BCB615
// gap: $BC:B612-$B614 before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B5F6-$B611 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B5F6  8B           PHB
//   $BC:B5F7  22 EF A6 BB  JSL $BB:A6EF
//   $BC:B5FB  AD 00 05     LDA $0500
//   $BC:B5FE  30 09        BMI $B609
//   $BC:B600  B9 00 00     LDA $0000,Y
//   $BC:B603  3A           DEC A
//   $BC:B604  99 00 00     STA $0000,Y
//   $BC:B607  AB           PLB
//   $BC:B608  60           RTS
//   $BC:B609  B9 04 00     LDA $0004,Y
//   $BC:B60C  3A           DEC A
//   $BC:B60D  99 04 00     STA $0004,Y
//   $BC:B610  AB           PLB
//   $BC:B611  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB5F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB5F6_M0X0", 0xBCB5F6);

    KIT_BLOCK(0xBCB5F6, kit_cycles(kW16, kW16, {0x8B, 0x22}));
    kit_phb(cpu);                                                        // $BC:B5F6  PHB
    KIT_JSL(lbl::CODE_BBA6EF, 0xBCB5F7);                                 // $BC:B5F7  JSL $BB:A6EF

    KIT_BLOCK(0xBCB5FB, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));         // $BC:B5FB  LDA $0500
    if (kit_branch(cpu, 0xBCB5FB, cpu->flag_n)) goto block_B609;         // $BC:B5FE  BMI $B609

    KIT_BLOCK(0xBCB600, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB600, 0x0000))); // $BC:B600  LDA $0000,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B603  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B604  STA $0000,Y
    kit_plb(cpu);                                                        // $BC:B607  PLB
    KIT_RTS(0xBCB608);                                                   // $BC:B608  RTS

block_B609:
    KIT_BLOCK(0xBCB609, kit_cycles(kW16, kW16, {0xB9, 0x3A, 0x99, 0xAB, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB609, 0x0004))); // $BC:B609  LDA $0004,Y
    kit_dec_a16<kNoFlags>(cpu);                                          // $BC:B60C  DEC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0004), cpu->a);                       // $BC:B60D  STA $0004,Y
    kit_plb(cpu);                                                        // $BC:B610  PLB
    KIT_RTS(0xBCB611);                                                   // $BC:B611  RTS
}
