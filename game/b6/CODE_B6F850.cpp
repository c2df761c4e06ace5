// Timer state 1, start: bit 15 of $0684 cleared (ASL, LSR); the partner
// (init script $B5:8FF9) is spawned, and on success linked in $14C5, the
// timer at x $0F80 and the partner at $1080, both display words $0B00,
// $1E2D = the timer, the state + 1 and the digits set (CODE_B6F99D). A
// failed spawn returns with nothing else changed.
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix the instruction lengths.
//
// free bytes: $B6:F85F $B6:F87C $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F861 $86 direct page, not absolute $0086 (shortest)
// stated at: $B6:F859 JSL CODE_B5802F
// stated at: $B6:F85D block
// stated at: $B6:F85F block
// stated at: $B6:F884 JSR CODE_B6F99D
// stated at: $B6:F887 block
// stated at: $B6:F887 RTL
//
// precision: reconstructed
//
//   $B6:F850  0E 84 06     ASL $0684
//   $B6:F853  4E 84 06     LSR $0684
//   $B6:F856  A0 F9 8F     LDY #$8FF9
//   $B6:F859  22 2F 80 B5  JSL $B5:802F
//   $B6:F85D  B0 28        BCS $F887
//   $B6:F85F  A6 82        LDX $82
//   $B6:F861  A4 86        LDY $86
//   $B6:F863  98           TYA
//   $B6:F864  9D C5 14     STA $14C5,X
//   $B6:F867  A9 80 0F     LDA #$0F80
//   $B6:F86A  9D 19 0B     STA $0B19,X
//   $B6:F86D  A9 80 10     LDA #$1080
//   $B6:F870  99 19 0B     STA $0B19,Y
//   $B6:F873  A9 00 0B     LDA #$0B00
//   $B6:F876  9D 5D 14     STA $145D,X
//   $B6:F879  99 5D 14     STA $145D,Y
//   $B6:F87C  A6 82        LDX $82
//   $B6:F87E  8E 2D 1E     STX $1E2D
//   $B6:F881  FE 29 10     INC $1029,X
//   $B6:F884  20 9D F9     JSR $F99D
//   $B6:F887  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F850_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F850_M0X0", 0xB6F850);

    KIT_BLOCK(0xB6F850, kit_cycles(kW16, kW16, {0x0E, 0x4E, 0xA0, 0x22}));
    kit_asl16<kNoFlags>(cpu, kit_abs(cpu, 0x0684));                      // $B6:F850  ASL $0684
    kit_lsr16<kFlagC>(cpu, kit_abs(cpu, 0x0684));                        // $B6:F853  LSR $0684
    kit_ldy16(cpu, 0x8FF9);                                              // $B6:F856  LDY #$8FF9
    KIT_JSL(lbl::CODE_B5802F, 0xB6F859);                                 // $B6:F859  JSL $B5:802F

    KIT_BLOCK(0xB6F85D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6F85D, cpu->flag_c)) goto block_F887;         // $B6:F85D  BCS $F887

    KIT_BLOCK(0xB6F85F, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0x98, 0x9D, 0xA9, 0x9D, 0xA9, 0x99, 0xA9, 0x9D, 0x99, 0xA6, 0x8E, 0xFE, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F85F, 0x82))); // $B6:F85F  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F85F, 0x86))); // $B6:F861  LDY $86
    kit_tya16<kNoFlags>(cpu);                                            // $B6:F863  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:F864  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, 0x0F80);                                    // $B6:F867  LDA #$0F80
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:F86A  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0x1080);                                    // $B6:F86D  LDA #$1080
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:F870  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, 0x0B00);                                    // $B6:F873  LDA #$0B00
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:F876  STA $145D,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $B6:F879  STA $145D,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F85F, 0x82))); // $B6:F87C  LDX $82
    kit_wr16(cpu, kit_abs(cpu, 0x1E2D), cpu->x);                         // $B6:F87E  STX $1E2D
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:F881  INC $1029,X
    KIT_JSR(lbl::CODE_B6F99D, 0xB6F884);                                 // $B6:F884  JSR $F99D

block_F887:
    KIT_BLOCK(0xB6F887, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F887);                                                   // $B6:F887  RTL
}
