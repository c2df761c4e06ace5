// Shellspit behaviour script, spawn: a sprite from the init script
// at $B5:8FAB (CODE_B5804C); when one was made its x and y speeds are the two
// operand words and sound $18 is queued. DB is set to $B6 again, the two
// operands are skipped either way and the run goes on.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BDC5 $86 direct page, not absolute $0086 (shortest)
// free bytes: $B6:BDDE $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BDE0 BRA, not JMP (shortest)
// stated at: $B6:BDB8 block
// stated at: $B6:BDC0 block
// stated at: $B6:BDC5 block
// stated at: $B6:BDDA block
//
// precision: reconstructed
//
//   $B6:BDB8  5A           PHY
//   $B6:BDB9  A0 AB 8F     LDY #$8FAB
//   $B6:BDBC  22 4C 80 B5  JSL $B5:804C
//   $B6:BDC0  4B           PHK
//   $B6:BDC1  AB           PLB
//   $B6:BDC2  7A           PLY
//   $B6:BDC3  B0 15        BCS $BDDA
//   $B6:BDC5  A6 86        LDX $86
//   $B6:BDC7  B9 00 00     LDA $0000,Y
//   $B6:BDCA  9D 89 0E     STA $0E89,X
//   $B6:BDCD  B9 02 00     LDA $0002,Y
//   $B6:BDD0  9D F1 0E     STA $0EF1,X
//   $B6:BDD3  A9 18 00     LDA #$0018
//   $B6:BDD6  22 09 FB BF  JSL $BF:FB09
//   $B6:BDDA  C8           INY
//   $B6:BDDB  C8           INY
//   $B6:BDDC  C8           INY
//   $B6:BDDD  C8           INY
//   $B6:BDDE  A6 82        LDX $82
//   $B6:BDE0  80 91        BRA $BD73
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BDB8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BDB8_M0X0", 0xB6BDB8);

    KIT_BLOCK(0xB6BDB8, kit_cycles(kW16, kW16, {0x5A, 0xA0, 0x22}));
    kit_phy16(cpu);                                                      // $B6:BDB8  PHY
    kit_ldy16(cpu, 0x8FAB);                                              // $B6:BDB9  LDY #$8FAB
    KIT_JSL(lbl::CODE_B5804C, 0xB6BDBC);                                 // $B6:BDBC  JSL $B5:804C

    KIT_BLOCK(0xB6BDC0, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0x7A, 0xB0}));
    kit_phk(cpu);                                                        // $B6:BDC0  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BDC1  PLB
    kit_ply16<kNoFlags>(cpu);                                            // $B6:BDC2  PLY
    if (kit_branch(cpu, 0xB6BDC0, cpu->flag_c)) goto block_BDDA;         // $B6:BDC3  BCS $BDDA

    KIT_BLOCK(0xB6BDC5, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BDC5, 0x86))); // $B6:BDC5  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BDC5, 0x0000))); // $B6:BDC7  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:BDCA  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BDC5, 0x0002))); // $B6:BDCD  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:BDD0  STA $0EF1,X
    kit_lda16(cpu, 0x0018);                                              // $B6:BDD3  LDA #$0018
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6BDD6);                          // $B6:BDD6  JSL $BF:FB09

block_BDDA:
    KIT_BLOCK(0xB6BDDA, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0xA6, 0x80}));
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BDDA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BDDB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BDDC  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BDDD  INY
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BDDA, 0x82)));        // $B6:BDDE  LDX $82
    KIT_JMP(lbl::CODE_B6BD73, 0xB6BDE0);                                 // $B6:BDE0  BRA $BD73
}
