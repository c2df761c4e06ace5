// VBlank palette row of scene modes 2, 5 and 6: copies words 1-15 of
// PaletteStagingRow ($7F:0002-$7F:001F) to CGRAM colours 17-31 by a 30-byte
// DMA on channel 5 (every register of the channel written, then MDMAEN $20
// alone). In any other scene mode (16-bit equality tests, so $0102 fails)
// it returns at once with A = SceneMode and no register written.
// extent: $80:B749-$B787, the routine's stated addresses, up to the next label CODE_80B788
// stated at: $80:B749 block
// stated at: $80:B750 block
// stated at: $80:B755 block
// stated at: $80:B75A block
// stated at: $80:B75A RTS
// stated at: $80:B75B block
// stated at: $80:B787 RTS
//
// precision: instruction
//
//   $80:B749  A5 32        LDA $32
//   $80:B74B  C9 02 00     CMP #$0002
//   $80:B74E  F0 0B        BEQ $B75B
//   $80:B750  C9 05 00     CMP #$0005
//   $80:B753  F0 06        BEQ $B75B
//   $80:B755  C9 06 00     CMP #$0006
//   $80:B758  F0 01        BEQ $B75B
//   $80:B75A  60           RTS
//   $80:B75B  E2 20        SEP #$20
//   $80:B75D  A9 11        LDA #$11
//   $80:B75F  8D 21 21     STA $2121
//   $80:B762  C2 20        REP #$20
//   $80:B764  A9 02 00     LDA #$0002
//   $80:B767  8D 52 43     STA $4352
//   $80:B76A  8D 58 43     STA $4358
//   $80:B76D  A9 1E 00     LDA #$001E
//   $80:B770  8D 55 43     STA $4355
//   $80:B773  A9 00 22     LDA #$2200
//   $80:B776  8D 50 43     STA $4350
//   $80:B779  E2 20        SEP #$20
//   $80:B77B  A9 7F        LDA #$7F
//   $80:B77D  8D 54 43     STA $4354
//   $80:B780  A9 20        LDA #$20
//   $80:B782  8D 0B 42     STA $420B
//   $80:B785  C2 20        REP #$20
//   $80:B787  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80B749_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80B749_M0X0", 0x80B749);

    KIT_BLOCK(0x80B749, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80B749, 0x32))); // $80:B749  LDA $32
    kit_cmp16(cpu, 0x0002);                                              // $80:B74B  CMP #$0002
    if (kit_branch(cpu, 0x80B749, cpu->flag_z)) goto block_B75B;         // $80:B74E  BEQ $B75B

    KIT_BLOCK(0x80B750, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0005);                                              // $80:B750  CMP #$0005
    if (kit_branch(cpu, 0x80B750, cpu->flag_z)) goto block_B75B;         // $80:B753  BEQ $B75B

    KIT_BLOCK(0x80B755, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0006);                                              // $80:B755  CMP #$0006
    if (kit_branch(cpu, 0x80B755, cpu->flag_z)) goto block_B75B;         // $80:B758  BEQ $B75B

    KIT_BLOCK(0x80B75A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80B75A);                                                   // $80:B75A  RTS

block_B75B:
    KIT_BLOCK(0x80B75B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                                  // $80:B75B  SEP #$20
    kit_lda8(cpu, 0x11);                                                 // $80:B75D  LDA #$11
    kit_wr8(cpu, kit_abs(cpu, 0x2121), cpu->a);                          // $80:B75F  STA $2121
    kit_rep(cpu, 0x20);                                                  // $80:B762  REP #$20
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:B764  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x4352), cpu->a);                         // $80:B767  STA $4352
    kit_wr16(cpu, kit_abs(cpu, 0x4358), cpu->a);                         // $80:B76A  STA $4358
    kit_lda16<kNoFlags>(cpu, 0x001E);                                    // $80:B76D  LDA #$001E
    kit_wr16(cpu, kit_abs(cpu, 0x4355), cpu->a);                         // $80:B770  STA $4355
    kit_lda16(cpu, 0x2200);                                              // $80:B773  LDA #$2200
    kit_wr16(cpu, kit_abs(cpu, 0x4350), cpu->a);                         // $80:B776  STA $4350
    kit_sep(cpu, 0x20);                                                  // $80:B779  SEP #$20
    kit_lda8<kNoFlags>(cpu, 0x7F);                                       // $80:B77B  LDA #$7F
    kit_wr8(cpu, kit_abs(cpu, 0x4354), cpu->a);                          // $80:B77D  STA $4354
    kit_lda8(cpu, 0x20);                                                 // $80:B780  LDA #$20
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                          // $80:B782  STA $420B
    kit_rep(cpu, 0x20);                                                  // $80:B785  REP #$20
    KIT_RTS(0x80B787);                                                   // $80:B787  RTS
}
