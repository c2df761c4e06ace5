// Light switch, frame and palette choice: by EntranceNumber (listed as a
// whole word: $31, $3C, $82, $83, $CD) and the switch bit ($0100 of
// GameStateFlags) the current sprite's frame $0D11 becomes $185C/$1858
// (listed, bit set/clear) or $1860/$1864, and CODE_BDF23A loads palette
// $8D0A/$8CEC or $8CCE/$8CB0 into the sprite-palette entry of its attribute
// word. X is left as that entry's index, not the slot.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// four call sites fix the instruction lengths.
//
// free bytes: $B6:C03F $3E direct page, not absolute $003E (shortest)
// free bytes: $B6:C05A $B6:C080 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:C03F block
// stated at: $B6:C046 block
// stated at: $B6:C04B block
// stated at: $B6:C050 block
// stated at: $B6:C055 block
// stated at: $B6:C05A block
// stated at: $B6:C064 block
// stated at: $B6:C06D JSL CODE_BDF23A
// stated at: $B6:C071 block
// stated at: $B6:C072 block
// stated at: $B6:C07B JSL CODE_BDF23A
// stated at: $B6:C07F block
// stated at: $B6:C080 block
// stated at: $B6:C08A block
// stated at: $B6:C093 JSL CODE_BDF23A
// stated at: $B6:C097 block
// stated at: $B6:C098 block
// stated at: $B6:C0A1 JSL CODE_BDF23A
// stated at: $B6:C0A5 block
//
// precision: reconstructed
//
//   $B6:C03F  A5 3E        LDA $3E
//   $B6:C041  C9 31 00     CMP #$0031
//   $B6:C044  F0 3A        BEQ $C080
//   $B6:C046  C9 3C 00     CMP #$003C
//   $B6:C049  F0 35        BEQ $C080
//   $B6:C04B  C9 82 00     CMP #$0082
//   $B6:C04E  F0 30        BEQ $C080
//   $B6:C050  C9 83 00     CMP #$0083
//   $B6:C053  F0 2B        BEQ $C080
//   $B6:C055  C9 CD 00     CMP #$00CD
//   $B6:C058  F0 26        BEQ $C080
//   $B6:C05A  A6 82        LDX $82
//   $B6:C05C  AD 79 05     LDA $0579
//   $B6:C05F  29 00 01     AND #$0100
//   $B6:C062  F0 0E        BEQ $C072
//   $B6:C064  A9 60 18     LDA #$1860
//   $B6:C067  9D 11 0D     STA $0D11,X
//   $B6:C06A  A9 CE 8C     LDA #$8CCE
//   $B6:C06D  22 3A F2 BD  JSL $BD:F23A
//   $B6:C071  60           RTS
//   $B6:C072  A9 64 18     LDA #$1864
//   $B6:C075  9D 11 0D     STA $0D11,X
//   $B6:C078  A9 B0 8C     LDA #$8CB0
//   $B6:C07B  22 3A F2 BD  JSL $BD:F23A
//   $B6:C07F  60           RTS
//   $B6:C080  A6 82        LDX $82
//   $B6:C082  AD 79 05     LDA $0579
//   $B6:C085  29 00 01     AND #$0100
//   $B6:C088  F0 0E        BEQ $C098
//   $B6:C08A  A9 5C 18     LDA #$185C
//   $B6:C08D  9D 11 0D     STA $0D11,X
//   $B6:C090  A9 0A 8D     LDA #$8D0A
//   $B6:C093  22 3A F2 BD  JSL $BD:F23A
//   $B6:C097  60           RTS
//   $B6:C098  A9 58 18     LDA #$1858
//   $B6:C09B  9D 11 0D     STA $0D11,X
//   $B6:C09E  A9 EC 8C     LDA #$8CEC
//   $B6:C0A1  22 3A F2 BD  JSL $BD:F23A
//   $B6:C0A5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C03F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C03F_M0X0", 0xB6C03F);

    KIT_BLOCK(0xB6C03F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C03F, 0x3E))); // $B6:C03F  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0031);                             // $B6:C041  CMP #$0031
    if (kit_branch(cpu, 0xB6C03F, cpu->flag_z)) goto block_C080;         // $B6:C044  BEQ $C080

    KIT_BLOCK(0xB6C046, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003C);                             // $B6:C046  CMP #$003C
    if (kit_branch(cpu, 0xB6C046, cpu->flag_z)) goto block_C080;         // $B6:C049  BEQ $C080

    KIT_BLOCK(0xB6C04B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0082);                             // $B6:C04B  CMP #$0082
    if (kit_branch(cpu, 0xB6C04B, cpu->flag_z)) goto block_C080;         // $B6:C04E  BEQ $C080

    KIT_BLOCK(0xB6C050, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0083);                             // $B6:C050  CMP #$0083
    if (kit_branch(cpu, 0xB6C050, cpu->flag_z)) goto block_C080;         // $B6:C053  BEQ $C080

    KIT_BLOCK(0xB6C055, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x00CD);                             // $B6:C055  CMP #$00CD
    if (kit_branch(cpu, 0xB6C055, cpu->flag_z)) goto block_C080;         // $B6:C058  BEQ $C080

    KIT_BLOCK(0xB6C05A, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C05A, 0x82))); // $B6:C05A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:C05C  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $B6:C05F  AND #$0100
    if (kit_branch(cpu, 0xB6C05A, cpu->flag_z)) goto block_C072;         // $B6:C062  BEQ $C072

    KIT_BLOCK(0xB6C064, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1860);                                    // $B6:C064  LDA #$1860
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:C067  STA $0D11,X
    kit_lda16(cpu, 0x8CCE);                                              // $B6:C06A  LDA #$8CCE
    KIT_JSL(lbl::CODE_BDF23A, 0xB6C06D);                                 // $B6:C06D  JSL $BD:F23A

    KIT_BLOCK(0xB6C071, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6C071);                                                   // $B6:C071  RTS

block_C072:
    KIT_BLOCK(0xB6C072, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1864);                                    // $B6:C072  LDA #$1864
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:C075  STA $0D11,X
    kit_lda16(cpu, 0x8CB0);                                              // $B6:C078  LDA #$8CB0
    KIT_JSL(lbl::CODE_BDF23A, 0xB6C07B);                                 // $B6:C07B  JSL $BD:F23A

    KIT_BLOCK(0xB6C07F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6C07F);                                                   // $B6:C07F  RTS

block_C080:
    KIT_BLOCK(0xB6C080, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C080, 0x82))); // $B6:C080  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:C082  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $B6:C085  AND #$0100
    if (kit_branch(cpu, 0xB6C080, cpu->flag_z)) goto block_C098;         // $B6:C088  BEQ $C098

    KIT_BLOCK(0xB6C08A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x185C);                                    // $B6:C08A  LDA #$185C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:C08D  STA $0D11,X
    kit_lda16(cpu, 0x8D0A);                                              // $B6:C090  LDA #$8D0A
    KIT_JSL(lbl::CODE_BDF23A, 0xB6C093);                                 // $B6:C093  JSL $BD:F23A

    KIT_BLOCK(0xB6C097, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6C097);                                                   // $B6:C097  RTS

block_C098:
    KIT_BLOCK(0xB6C098, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x1858);                                    // $B6:C098  LDA #$1858
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $B6:C09B  STA $0D11,X
    kit_lda16(cpu, 0x8CEC);                                              // $B6:C09E  LDA #$8CEC
    KIT_JSL(lbl::CODE_BDF23A, 0xB6C0A1);                                 // $B6:C0A1  JSL $BD:F23A

    KIT_BLOCK(0xB6C0A5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6C0A5);                                                   // $B6:C0A5  RTS
}
