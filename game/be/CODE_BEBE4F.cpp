// Hero routine: Y = HeroIndex, Y = the mount slot word $0512,Y; the hero's
// state word $1029,X = $30 when the mount's type word $0D45,Y is $0C, else
// $14; then A = $1E and a long call of CODE_BE8092 (the hero plays $1E +
// mount type - 9), and the routine's own long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:BE5B-$BE5C BNE to the other state for "any other type" (shortest)
// free bytes: $BE:BE60-$BE61 BRA to the shared store (shortest)
// free bytes: $BE:BE4F-$BE50 LDY $84 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:BE4F  A4 84        LDY $84
//   $BE:BE51  B9 12 05     LDA $0512,Y
//   $BE:BE54  A8           TAY
//   $BE:BE55  B9 45 0D     LDA $0D45,Y
//   $BE:BE58  C9 0C 00     CMP #$000C
//   $BE:BE5B  D0 05        BNE $BE62
//   $BE:BE5D  A9 30 00     LDA #$0030
//   $BE:BE60  80 03        BRA $BE65
//   $BE:BE62  A9 14 00     LDA #$0014
//   $BE:BE65  9D 29 10     STA $1029,X
//   $BE:BE68  A9 1E 00     LDA #$001E
//   $BE:BE6B  22 92 80 BE  JSL $BE:8092
//   $BE:BE6F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBE4F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBE4F_M0X0", 0xBEBE4F);

    KIT_BLOCK(0xBEBE4F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBE4F, 0x84))); // $BE:BE4F  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEBE4F, 0x0512))); // $BE:BE51  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $BE:BE54  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEBE4F, 0x0D45))); // $BE:BE55  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BE:BE58  CMP #$000C
    if (kit_branch(cpu, 0xBEBE4F, !cpu->flag_z)) goto block_BE62;        // $BE:BE5B  BNE $BE62

    KIT_BLOCK(0xBEBE5D, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0030);                                              // $BE:BE5D  LDA #$0030
    goto block_BE65;                                                     // $BE:BE60  BRA $BE65

block_BE62:
    KIT_BLOCK(0xBEBE62, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0014);                                    // $BE:BE62  LDA #$0014

block_BE65:
    KIT_BLOCK(0xBEBE65, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:BE65  STA $1029,X
    kit_lda16(cpu, 0x001E);                                              // $BE:BE68  LDA #$001E
    KIT_JSL(lbl::CODE_BE8092, 0xBEBE6B);                                 // $BE:BE6B  JSL $BE:8092

    KIT_BLOCK(0xBEBE6F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBE6F);                                                   // $BE:BE6F  RTL
}
