// Mounted press (B or Y button): on a new B or Y press both bits are removed
// from the new-press word dp $80 for the rest of the frame and, when the hero
// rides a sprite, CODE_BF98AC starts the ridden sprite's action.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:BC53 $BF:BC5B $BF:BC5D $80 direct page, not absolute $0080 (shortest)
// free bytes: $BF:BC5F $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:BC53 block
// stated at: $BF:BC5A block
// stated at: $BF:BC5B block
// stated at: $BF:BC66 block
// stated at: $BF:BC67 block
// stated at: $BF:BC67 JSR CODE_BF98AC
// stated at: $BF:BC6A block
//
// precision: reconstructed
//
//   $BF:BC53  A5 80        LDA $80
//   $BF:BC55  29 00 C0     AND #$C000
//   $BF:BC58  D0 01        BNE $BC5B
//   $BF:BC5A  60           RTS
//   $BF:BC5B  45 80        EOR $80
//   $BF:BC5D  85 80        STA $80
//   $BF:BC5F  A4 84        LDY $84
//   $BF:BC61  B9 12 05     LDA $0512,Y
//   $BF:BC64  D0 01        BNE $BC67
//   $BF:BC66  60           RTS
//   $BF:BC67  20 AC 98     JSR $98AC
//   $BF:BC6A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBC53_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBC53_M0X0", 0xBFBC53);

    KIT_BLOCK(0xBFBC53, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC53, 0x80))); // $BF:BC53  LDA $80
    kit_and16(cpu, 0xC000);                                              // $BF:BC55  AND #$C000
    if (kit_branch(cpu, 0xBFBC53, !cpu->flag_z)) goto block_BC5B;        // $BF:BC58  BNE $BC5B

    KIT_BLOCK(0xBFBC5A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC5A);                                                   // $BF:BC5A  RTS

block_BC5B:
    KIT_BLOCK(0xBFBC5B, kit_cycles(kW16, kW16, {0x45, 0x85, 0xA4, 0xB9, 0xD0}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC5B, 0x80))); // $BF:BC5B  EOR $80
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFBC5B, 0x80), cpu->a);                // $BF:BC5D  STA $80
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBC5B, 0x84))); // $BF:BC5F  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBC5B, 0x0512)));  // $BF:BC61  LDA $0512,Y
    if (kit_branch(cpu, 0xBFBC5B, !cpu->flag_z)) goto block_BC67;        // $BF:BC64  BNE $BC67

    KIT_BLOCK(0xBFBC66, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC66);                                                   // $BF:BC66  RTS

block_BC67:
    KIT_BLOCK(0xBFBC67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF98AC, 0xBFBC67);                                 // $BF:BC67  JSR $98AC

    KIT_BLOCK(0xBFBC6A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBC6A);                                                   // $BF:BC6A  RTS
}
