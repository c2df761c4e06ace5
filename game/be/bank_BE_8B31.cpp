// Hero loss: nothing in state $55; in SceneMode $0C or $0D or with bit 5 of
// LevelFlags set the fade path (state $44, $051A = $820F: fade to black);
// otherwise the life path (X = CurrentSpriteSlot, state $45, $1375,X = $60,
// SpritePassFlags = 1, a long call of CODE_B6A856). Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length, which they fill exactly with the fade path last and its
// RTL shared with the state-$55 exit.
//
// free bytes: $BE:8B39-$8B3A LDA $32 direct page, which the fixed length takes (stated)
// free bytes: $BE:8B4D-$8B4E LDX $82 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:8B31  BD 29 10     LDA $1029,X
//   $BE:8B34  C9 55 00     CMP #$0055
//   $BE:8B37  F0 39        BEQ $8B72
//   $BE:8B39  A5 32        LDA $32
//   $BE:8B3B  C9 0C 00     CMP #$000C
//   $BE:8B3E  F0 26        BEQ $8B66
//   $BE:8B40  C9 0D 00     CMP #$000D
//   $BE:8B43  F0 21        BEQ $8B66
//   $BE:8B45  AD 15 1E     LDA $1E15
//   $BE:8B48  29 20 00     AND #$0020
//   $BE:8B4B  D0 19        BNE $8B66
//   $BE:8B4D  A6 82        LDX $82
//   $BE:8B4F  A9 45 00     LDA #$0045
//   $BE:8B52  9D 29 10     STA $1029,X
//   $BE:8B55  A9 60 00     LDA #$0060
//   $BE:8B58  9D 75 13     STA $1375,X
//   $BE:8B5B  A9 01 00     LDA #$0001
//   $BE:8B5E  8D 29 19     STA $1929
//   $BE:8B61  22 56 A8 B6  JSL $B6:A856
//   $BE:8B65  6B           RTL
//   $BE:8B66  A9 44 00     LDA #$0044
//   $BE:8B69  9D 29 10     STA $1029,X
//   $BE:8B6C  A9 0F 82     LDA #$820F
//   $BE:8B6F  8D 1A 05     STA $051A
//   $BE:8B72  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8B31_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8B31_M0X0", 0xBE8B31);

    KIT_BLOCK(0xBE8B31, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8B31, 0x1029))); // $BE:8B31  LDA $1029,X
    kit_cmp16(cpu, 0x0055);                                              // $BE:8B34  CMP #$0055
    if (kit_branch(cpu, 0xBE8B31, cpu->flag_z)) goto block_8B72;         // $BE:8B37  BEQ $8B72

    KIT_BLOCK(0xBE8B39, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8B39, 0x32))); // $BE:8B39  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BE:8B3B  CMP #$000C
    if (kit_branch(cpu, 0xBE8B39, cpu->flag_z)) goto block_8B66;         // $BE:8B3E  BEQ $8B66

    KIT_BLOCK(0xBE8B40, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000D);                             // $BE:8B40  CMP #$000D
    if (kit_branch(cpu, 0xBE8B40, cpu->flag_z)) goto block_8B66;         // $BE:8B43  BEQ $8B66

    KIT_BLOCK(0xBE8B45, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BE:8B45  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BE:8B48  AND #$0020
    if (kit_branch(cpu, 0xBE8B45, !cpu->flag_z)) goto block_8B66;        // $BE:8B4B  BNE $8B66

    KIT_BLOCK(0xBE8B4D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x8D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8B4D, 0x82))); // $BE:8B4D  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0045);                                    // $BE:8B4F  LDA #$0045
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:8B52  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0060);                                    // $BE:8B55  LDA #$0060
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BE:8B58  STA $1375,X
    kit_lda16(cpu, 0x0001);                                              // $BE:8B5B  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BE:8B5E  STA $1929
    KIT_JSL(lbl::CODE_B6A856, 0xBE8B61);                                 // $BE:8B61  JSL $B6:A856

    KIT_BLOCK(0xBE8B65, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8B65);                                                   // $BE:8B65  RTL

block_8B66:
    KIT_BLOCK(0xBE8B66, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x0044);                                    // $BE:8B66  LDA #$0044
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:8B69  STA $1029,X
    kit_lda16(cpu, 0x820F);                                              // $BE:8B6C  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $BE:8B6F  STA $051A

block_8B72:
    KIT_BLOCK(0xBE8B72, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE8B72);                                                   // $BE:8B72  RTL
}
