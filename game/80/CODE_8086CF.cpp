// Launched hero entry, taken over from the dispatch's jump: SpritePassFlags
// = 8 (the sprite pass's alternative walk), the active hero's set-up for
// entry kind 0 (CODE_8085B7, which leaves X = its slot), then the active
// hero in state $47 with X speed and target X speed 0, Y speed $0C00 (+12
// upward), frame and pose 0; the mount's frame and pose 0 when the hero's
// mount word is not 0; DP $82 XOR 6 and DP $84 for the partner, its set-up
// for entry kind 0 (CODE_80855D), then its frame and pose 0 and state $0C.
//
// Bytes reconstructed from the routine's steps; they end with the RTS at
// $80:8724, the last byte before CODE_808725.
// free bytes: $80:86F3-$86F8 TXA, SEC, SBC #$0002, TAY for "Y = X - 2": the extent up to
// CODE_808725 needs 3 bytes over the shortest forms (TXY, DEY, DEY here); of the two
// 86-byte forms this one keeps the DEC A, DEC A that CODE_8085B7 and CODE_80855D give
// "A - 2" before DP $84, the other TXA, DEC A, DEC A, TAY, neither shortest nor spelled (stated)
// free bytes: $80:870C-$870D DEC A, DEC A for "A - 2" (shortest)
//
// precision: reconstructed
//
//   $80:86CF  A9 08 00     LDA #$0008
//   $80:86D2  8D 29 19     STA $1929
//   $80:86D5  A9 00 00     LDA #$0000
//   $80:86D8  20 B7 85     JSR $85B7
//   $80:86DB  A9 47 00     LDA #$0047
//   $80:86DE  9D 29 10     STA $1029,X
//   $80:86E1  9E 89 0E     STZ $0E89,X
//   $80:86E4  9E 25 0F     STZ $0F25,X
//   $80:86E7  A9 00 0C     LDA #$0C00
//   $80:86EA  9D F1 0E     STA $0EF1,X
//   $80:86ED  9E 11 0D     STZ $0D11,X
//   $80:86F0  9E E5 0A     STZ $0AE5,X
//   $80:86F3  8A           TXA
//   $80:86F4  38           SEC
//   $80:86F5  E9 02 00     SBC #$0002
//   $80:86F8  A8           TAY
//   $80:86F9  B9 12 05     LDA $0512,Y
//   $80:86FC  F0 07        BEQ $8705
//   $80:86FE  AA           TAX
//   $80:86FF  9E 11 0D     STZ $0D11,X
//   $80:8702  9E E5 0A     STZ $0AE5,X
//   $80:8705  A5 82        LDA $82
//   $80:8707  49 06 00     EOR #$0006
//   $80:870A  85 82        STA $82
//   $80:870C  3A           DEC A
//   $80:870D  3A           DEC A
//   $80:870E  85 84        STA $84
//   $80:8710  A9 00 00     LDA #$0000
//   $80:8713  20 5D 85     JSR $855D
//   $80:8716  A6 82        LDX $82
//   $80:8718  9E 11 0D     STZ $0D11,X
//   $80:871B  9E E5 0A     STZ $0AE5,X
//   $80:871E  A9 0C 00     LDA #$000C
//   $80:8721  9D 29 10     STA $1029,X
//   $80:8724  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8086CF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8086CF_M0X0", 0x8086CF);

    KIT_BLOCK(0x8086CF, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $80:86CF  LDA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $80:86D2  STA $1929
    kit_lda16(cpu, 0x0000);                                              // $80:86D5  LDA #$0000
    KIT_JSR(lbl::CODE_8085B7, 0x8086D8);                                 // $80:86D8  JSR $85B7

    KIT_BLOCK(0x8086DB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x8A, 0x38, 0xE9, 0xA8, 0xB9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x0047);                                    // $80:86DB  LDA #$0047
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:86DE  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $80:86E1  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $80:86E4  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0C00);                                    // $80:86E7  LDA #$0C00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:86EA  STA $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $80:86ED  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $80:86F0  STZ $0AE5,X
    kit_txa16<kNoFlags>(cpu);                                            // $80:86F3  TXA
    kit_sec(cpu);                                                        // $80:86F4  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0002);                             // $80:86F5  SBC #$0002
    kit_tay16<kNoFlags>(cpu);                                            // $80:86F8  TAY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x8086DB, 0x0512))); // $80:86F9  LDA $0512,Y
    if (kit_branch(cpu, 0x8086DB, cpu->flag_z)) goto block_8705;         // $80:86FC  BEQ $8705

    KIT_BLOCK(0x8086FE, kit_cycles(kW16, kW16, {0xAA, 0x9E, 0x9E}));
    kit_tax16<kNoFlags>(cpu);                                            // $80:86FE  TAX
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $80:86FF  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $80:8702  STZ $0AE5,X

block_8705:
    KIT_BLOCK(0x808705, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0x3A, 0x3A, 0x85, 0xA9, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808705, 0x82))); // $80:8705  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $80:8707  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0x808705, 0x82), cpu->a);                // $80:870A  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:870C  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $80:870D  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0x808705, 0x84), cpu->a);                // $80:870E  STA $84
    kit_lda16(cpu, 0x0000);                                              // $80:8710  LDA #$0000
    KIT_JSR(lbl::CODE_80855D, 0x808713);                                 // $80:8713  JSR $855D

    KIT_BLOCK(0x808716, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xA9, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808716, 0x82))); // $80:8716  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $80:8718  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $80:871B  STZ $0AE5,X
    kit_lda16(cpu, 0x000C);                                              // $80:871E  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:8721  STA $1029,X
    KIT_RTS(0x808724);                                                   // $80:8724  RTS
}
