// Scene-mode-3 branch of the hero landing check (entered only by its tail
// jump, so it returns to that routine's caller): collision class $C1, then
// with no mount (word $0512,Y = 0) state $2B and animation $60, otherwise
// the mount-dependent state and animation of CODE_BEBE4F.
//
// Bytes reconstructed from the routine's steps; the mount test at $BE:969D
// and the jumps at $BE:96A6 and $BE:96AA fix the instruction lengths.
//
// free bytes: $BE:968E $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:9690 $84 direct page, not absolute $0084 (shortest)
//
// stated at: $BE:969D block
// stated at: $BE:96A6 JML Player_SetAnimation
// stated at: $BE:96AA block
//
// precision: reconstructed
//
//   $BE:968E  A6 82        LDX $82
//   $BE:9690  A4 84        LDY $84
//   $BE:9692  A9 C1 00     LDA #$00C1
//   $BE:9695  9D A1 11     STA $11A1,X
//   $BE:9698  B9 12 05     LDA $0512,Y
//   $BE:969B  D0 0D        BNE $96AA
//   $BE:969D  A9 2B 00     LDA #$002B
//   $BE:96A0  9D 29 10     STA $1029,X
//   $BE:96A3  A9 60 00     LDA #$0060
//   $BE:96A6  5C A4 80 BE  JML $BE:80A4
//   $BE:96AA  5C 4F BE BE  JML $BE:BE4F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_968E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_968E_M0X0", 0xBE968E);

    KIT_BLOCK(0xBE968E, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xA9, 0x9D, 0xB9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE968E, 0x82))); // $BE:968E  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE968E, 0x84))); // $BE:9690  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BE:9692  LDA #$00C1
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BE:9695  STA $11A1,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE968E, 0x0512)));  // $BE:9698  LDA $0512,Y
    if (kit_branch(cpu, 0xBE968E, !cpu->flag_z)) goto block_96AA;        // $BE:969B  BNE $96AA

    KIT_BLOCK(0xBE969D, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x002B);                                    // $BE:969D  LDA #$002B
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:96A0  STA $1029,X
    kit_lda16(cpu, 0x0060);                                              // $BE:96A3  LDA #$0060
    KIT_JML(lbl::Player_SetAnimation, 0xBE96A6);                         // $BE:96A6  JML $BE:80A4

block_96AA:
    KIT_BLOCK(0xBE96AA, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BEBE4F, 0xBE96AA);                                 // $BE:96AA  JML $BE:BE4F
}
