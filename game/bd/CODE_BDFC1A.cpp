// Fixed-type group member (command word $000C), branched to from
// CODE_BDFC59: a slot among offsets 30 to 50 (CODE_BDF3C3; none free:
// carry set, nothing written); the member's byte gets the slot offset (a
// byte store), the slot its placement index, type $005B, x, y, $0B8D = $00EC
// and four cleared words; no script, no VRAM block. Returns through
// CODE_BDFCCB with the carry of the slot search.
//
// The bytes are reconstructed from the routine's steps (the common return
// lies beyond a branch's reach from the search, so its failure jumps); they
// fill the stretch up to the member spawn exactly.
//
// free bytes: $BD:FC22 $A4 direct page, not absolute $00A4 (shortest)
// free bytes: $BD:FC26 $BD:FC2E $86 direct page, not absolute $0086 (shortest)
// free bytes: $BD:FC57 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BD:FC1A  20 C3 F3     JSR $F3C3
//   $BD:FC1D  90 03        BCC $FC22
//   $BD:FC1F  4C CB FC     JMP $FCCB
//   $BD:FC22  A6 A4        LDX $A4
//   $BD:FC24  E2 20        SEP #$20
//   $BD:FC26  A5 86        LDA $86
//   $BD:FC28  9D 2B 19     STA $192B,X
//   $BD:FC2B  C2 20        REP #$20
//   $BD:FC2D  8A           TXA
//   $BD:FC2E  A6 86        LDX $86
//   $BD:FC30  9D FD 15     STA $15FD,X
//   $BD:FC33  A9 5B 00     LDA #$005B
//   $BD:FC36  9D 45 0D     STA $0D45,X
//   $BD:FC39  B9 02 00     LDA $0002,Y
//   $BD:FC3C  9D 19 0B     STA $0B19,X
//   $BD:FC3F  B9 04 00     LDA $0004,Y
//   $BD:FC42  9D C1 0B     STA $0BC1,X
//   $BD:FC45  A9 EC 00     LDA #$00EC
//   $BD:FC48  9D 8D 0B     STA $0B8D,X
//   $BD:FC4B  9E 11 0D     STZ $0D11,X
//   $BD:FC4E  9E E5 0A     STZ $0AE5,X
//   $BD:FC51  9E 95 15     STZ $1595,X
//   $BD:FC54  9E A1 11     STZ $11A1,X
//   $BD:FC57  80 72        BRA $FCCB
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFC1A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFC1A_M0X0", 0xBDFC1A);

    KIT_BLOCK(0xBDFC1A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF3C3, 0xBDFC1A);                                 // $BD:FC1A  JSR $F3C3

    KIT_BLOCK(0xBDFC1D, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBDFC1D, !cpu->flag_c)) goto block_FC22;        // $BD:FC1D  BCC $FC22

    KIT_BLOCK(0xBDFC1F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BDFCCB, 0xBDFC1F);                                 // $BD:FC1F  JMP $FCCB

block_FC22:
    KIT_BLOCK(0xBDFC22, kit_cycles(kW16, kW16, {0xA6, 0xE2}) + kit_cycles(kW8, kW16, {0xA5, 0x9D, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0xA6, 0x9D, 0xA9, 0x9D, 0xB9, 0x9D, 0xB9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0x9E, 0x80}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFC22, 0xA4)));        // $BD:FC22  LDX $A4
    kit_sep(cpu, 0x20);                                                  // $BD:FC24  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xBDFC22, 0x86)));          // $BD:FC26  LDA $86
    kit_wr8(cpu, kit_abs_x(cpu, 0x192B), cpu->a);                        // $BD:FC28  STA $192B,X
    kit_rep(cpu, 0x20);                                                  // $BD:FC2B  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $BD:FC2D  TXA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFC22, 0x86))); // $BD:FC2E  LDX $86
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), cpu->a);                       // $BD:FC30  STA $15FD,X
    kit_lda16<kNoFlags>(cpu, 0x005B);                                    // $BD:FC33  LDA #$005B
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $BD:FC36  STA $0D45,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC22, 0x0002))); // $BD:FC39  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BD:FC3C  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFC22, 0x0004))); // $BD:FC3F  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BD:FC42  STA $0BC1,X
    kit_lda16(cpu, 0x00EC);                                              // $BD:FC45  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BD:FC48  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BD:FC4B  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BD:FC4E  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BD:FC51  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BD:FC54  STZ $11A1,X
    KIT_JMP(lbl::CODE_BDFCCB, 0xBDFC57);                                 // $BD:FC57  BRA $FCCB
}
