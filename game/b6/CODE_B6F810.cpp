// Hides the sprite attached to the active hero at the barrel's take-in (Y =
// the hero's slot offset): its word at $0512 + (Y - 2) names the sprite; 0
// means none and nothing changes. Otherwise that slot's frame, pose,
// animation timer and rate become 0 and its state 5. RTS with Y changed.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// extent: $B6:F810-$F82E, the routine's stated addresses
// free bytes: none
// stated at: $B6:F817 block
// stated at: $B6:F818 block
//
// precision: reconstructed
//
//   $B6:F810  88           DEY
//   $B6:F811  88           DEY
//   $B6:F812  B9 12 05     LDA $0512,Y
//   $B6:F815  D0 01        BNE $F818
//   $B6:F817  60           RTS
//   $B6:F818  A8           TAY
//   $B6:F819  A9 00 00     LDA #$0000
//   $B6:F81C  99 11 0D     STA $0D11,Y
//   $B6:F81F  99 E5 0A     STA $0AE5,Y
//   $B6:F822  99 05 11     STA $1105,Y
//   $B6:F825  99 39 11     STA $1139,Y
//   $B6:F828  A9 05 00     LDA #$0005
//   $B6:F82B  99 29 10     STA $1029,Y
//   $B6:F82E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F810_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F810_M0X0", 0xB6F810);

    KIT_BLOCK(0xB6F810, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                           // $B6:F810  DEY
    kit_dey16<kNoFlags>(cpu);                                           // $B6:F811  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F810, 0x0512))); // $B6:F812  LDA $0512,Y
    if (kit_branch(cpu, 0xB6F810, !cpu->flag_z)) goto block_F818;       // $B6:F815  BNE $F818

    KIT_BLOCK(0xB6F817, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F817);                                                  // $B6:F817  RTS

block_F818:
    KIT_BLOCK(0xB6F818, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x99, 0x60}));
    kit_tay16<kNoFlags>(cpu);                                           // $B6:F818  TAY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                   // $B6:F819  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                      // $B6:F81C  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                      // $B6:F81F  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                      // $B6:F822  STA $1105,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                      // $B6:F825  STA $1139,Y
    kit_lda16(cpu, 0x0005);                                             // $B6:F828  LDA #$0005
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                      // $B6:F82B  STA $1029,Y
    KIT_RTS(0xB6F82E);                                                  // $B6:F82E  RTS
}
