// Barrel cannon firing effect: spawns the object of the init script
// at $B5:89D1 (CODE_B5802F) and gives it an eighth of the hero's velocities
// ($0E89,Y and $0EF1,Y; CMP #$8000 then ROR, three times: the floor of the
// signed value over 8). Y (the hero) is kept; on a failed spawn it returns
// with the carry set and writes nothing. After a spawn X = the new slot,
// A = its new y velocity.
//
// Bytes reconstructed from the routine's steps; its call and the next
// label's address fix the lengths.
// free bytes: $BF:E63C-$E63E BCC over an RTS of its own for the failed spawn (shortest)
// stated at: $BF:E63F RTS
// stated at: $BF:E666 RTS
//
// precision: reconstructed
//
//   $BF:E634  5A           PHY
//   $BF:E635  A0 D1 89     LDY #$89D1
//   $BF:E638  22 2F 80 B5  JSL $B5:802F
//   $BF:E63C  7A           PLY
//   $BF:E63D  90 01        BCC $E640
//   $BF:E63F  60           RTS
//   $BF:E640  A6 86        LDX $86
//   $BF:E642  B9 89 0E     LDA $0E89,Y
//   $BF:E645  C9 00 80     CMP #$8000
//   $BF:E648  6A           ROR A
//   $BF:E649  C9 00 80     CMP #$8000
//   $BF:E64C  6A           ROR A
//   $BF:E64D  C9 00 80     CMP #$8000
//   $BF:E650  6A           ROR A
//   $BF:E651  9D 89 0E     STA $0E89,X
//   $BF:E654  B9 F1 0E     LDA $0EF1,Y
//   $BF:E657  C9 00 80     CMP #$8000
//   $BF:E65A  6A           ROR A
//   $BF:E65B  C9 00 80     CMP #$8000
//   $BF:E65E  6A           ROR A
//   $BF:E65F  C9 00 80     CMP #$8000
//   $BF:E662  6A           ROR A
//   $BF:E663  9D F1 0E     STA $0EF1,X
//   $BF:E666  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE634_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE634_M0X0", 0xBFE634);

    KIT_BLOCK(0xBFE634, kit_cycles(kW16, kW16, {0x5A, 0xA0, 0x22}));
    kit_phy16(cpu);                                                      // $BF:E634  PHY
    kit_ldy16(cpu, 0x89D1);                                              // $BF:E635  LDY #$89D1
    KIT_JSL(lbl::CODE_B5802F, 0xBFE638);                                 // $BF:E638  JSL $B5:802F

    KIT_BLOCK(0xBFE63C, kit_cycles(kW16, kW16, {0x7A, 0x90}));
    kit_ply16(cpu);                                                      // $BF:E63C  PLY
    if (kit_branch(cpu, 0xBFE63C, !cpu->flag_c)) goto block_E640;        // $BF:E63D  BCC $E640

    KIT_BLOCK(0xBFE63F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFE63F);                                                   // $BF:E63F  RTS

block_E640:
    KIT_BLOCK(0xBFE640, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x9D, 0xB9, 0xC9, 0x6A, 0xC9, 0x6A, 0xC9, 0x6A, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE640, 0x86))); // $BF:E640  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE640, 0x0E89))); // $BF:E642  LDA $0E89,Y
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E645  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:E648  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E649  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:E64C  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E64D  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:E650  ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:E651  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE640, 0x0EF1))); // $BF:E654  LDA $0EF1,Y
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E657  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:E65A  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E65B  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:E65E  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:E65F  CMP #$8000
    kit_ror_a16(cpu);                                                    // $BF:E662  ROR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:E663  STA $0EF1,X
    KIT_RTS(0xBFE666);                                                   // $BF:E666  RTS
}
