// Minecart: spawns its own first rider from the init script $B5:C623
// (CODE_B5804C; carry set: none, nothing changed). Cart and rider are
// linked both ways through their $1375 words; the cart's slope momentum
// $0F25,X doubles, its old sign going into the rider's flip bit 14 with the
// cart's slot offset / 4 ORed into the rider's attribute word (the mask in
// dp $4C); the rider's idle timer 0; then the riders' frames and places
// (CODE_B6A0CB, CODE_B6A01F) and carry clear.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A669 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A66B $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:A67A $B6:A682 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:A660 block
// stated at: $B6:A663 JSL CODE_B5804C
// stated at: $B6:A667 block
// stated at: $B6:A669 block
// stated at: $B6:A68D JSR CODE_B6A0CB
// stated at: $B6:A690 block
// stated at: $B6:A690 JSR CODE_B6A01F
// stated at: $B6:A693 block
// stated at: $B6:A694 block
// stated at: $B6:A694 RTS
//
// precision: reconstructed
//
//   $B6:A660  A0 23 C6     LDY #$C623
//   $B6:A663  22 4C 80 B5  JSL $B5:804C
//   $B6:A667  B0 2B        BCS $A694
//   $B6:A669  A6 82        LDX $82
//   $B6:A66B  A4 86        LDY $86
//   $B6:A66D  98           TYA
//   $B6:A66E  9D 75 13     STA $1375,X
//   $B6:A671  8A           TXA
//   $B6:A672  99 75 13     STA $1375,Y
//   $B6:A675  1E 25 0F     ASL $0F25,X
//   $B6:A678  6A           ROR A
//   $B6:A679  4A           LSR A
//   $B6:A67A  85 4C        STA $4C
//   $B6:A67C  B9 69 0C     LDA $0C69,Y
//   $B6:A67F  29 FF BF     AND #$BFFF
//   $B6:A682  05 4C        ORA $4C
//   $B6:A684  99 69 0C     STA $0C69,Y
//   $B6:A687  A9 00 00     LDA #$0000
//   $B6:A68A  99 05 11     STA $1105,Y
//   $B6:A68D  20 CB A0     JSR $A0CB
//   $B6:A690  20 1F A0     JSR $A01F
//   $B6:A693  18           CLC
//   $B6:A694  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A660_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A660_M0X0", 0xB6A660);

    KIT_BLOCK(0xB6A660, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xC623);                                              // $B6:A660  LDY #$C623
    KIT_JSL(lbl::CODE_B5804C, 0xB6A663);                                 // $B6:A663  JSL $B5:804C

    KIT_BLOCK(0xB6A667, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6A667, cpu->flag_c)) goto block_A694;         // $B6:A667  BCS $A694

    KIT_BLOCK(0xB6A669, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0x98, 0x9D, 0x8A, 0x99, 0x1E, 0x6A, 0x4A, 0x85, 0xB9, 0x29, 0x05, 0x99, 0xA9, 0x99, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A669, 0x82))); // $B6:A669  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A669, 0x86))); // $B6:A66B  LDY $86
    kit_tya16<kNoFlags>(cpu);                                            // $B6:A66D  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:A66E  STA $1375,X
    kit_txa16<kNoFlags>(cpu);                                            // $B6:A671  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:A672  STA $1375,Y
    kit_asl16<kFlagC>(cpu, kit_abs_x(cpu, 0x0F25));                      // $B6:A675  ASL $0F25,X
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:A678  ROR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:A679  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A669, 0x4C), cpu->a);                // $B6:A67A  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A669, 0x0C69))); // $B6:A67C  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:A67F  AND #$BFFF
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A669, 0x4C))); // $B6:A682  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:A684  STA $0C69,Y
    kit_lda16(cpu, 0x0000);                                              // $B6:A687  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:A68A  STA $1105,Y
    KIT_JSR(lbl::CODE_B6A0CB, 0xB6A68D);                                 // $B6:A68D  JSR $A0CB

    KIT_BLOCK(0xB6A690, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A01F, 0xB6A690);                                 // $B6:A690  JSR $A01F

    KIT_BLOCK(0xB6A693, kit_cycles(kW16, kW16, {0x18}));
    kit_clc(cpu);                                                        // $B6:A693  CLC

block_A694:
    KIT_BLOCK(0xB6A694, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A694);                                                   // $B6:A694  RTS
}
