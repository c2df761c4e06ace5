// VBlank handler with palette DMA and a raster set-up: the standard VBlank
// work, CODE_80B749 and CODE_80B1BA; then BG2 at half camera x, BG1 at the
// camera, BG2 vertically at an eighth of camera y (at most 31), and the
// brightness last.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: none
// stated at: $80:8F9C block
// stated at: $80:8FA6 block
// stated at: $80:8FAA block
// stated at: $80:8FAE block
// stated at: $80:8FAE JSR CODE_80A2CD
// stated at: $80:8FB1 block
// stated at: $80:8FB1 JSR CODE_80B749
// stated at: $80:8FB4 block
// stated at: $80:8FB4 JSR CODE_80B1BA
// stated at: $80:8FB7 block
// stated at: $80:8FE9 block
// stated at: $80:8FEC block
// stated at: $80:8FFD RTS
//
// precision: reconstructed
//
//   $80:8F9C  AD 03 1B     LDA $1B03
//   $80:8F9F  8D 0B 42     STA $420B
//   $80:8FA2  22 B0 8C 81  JSL $81:8CB0
//   $80:8FA6  22 3F 88 81  JSL $81:883F
//   $80:8FAA  22 6F 8A 81  JSL $81:8A6F
//   $80:8FAE  20 CD A2     JSR $A2CD
//
//   $80:8FB1  20 49 B7     JSR $B749
//   $80:8FB4  20 BA B1     JSR $B1BA
//   $80:8FB7  AD 8B 08     LDA $088B
//   $80:8FBA  4A           LSR A
//   $80:8FBB  E2 20        SEP #$20
//   $80:8FBD  8D 0F 21     STA $210F
//   $80:8FC0  EB           XBA
//   $80:8FC1  8D 0F 21     STA $210F
//   $80:8FC4  AD 8B 08     LDA $088B
//   $80:8FC7  8D 0D 21     STA $210D
//   $80:8FCA  AD 8C 08     LDA $088C
//   $80:8FCD  8D 0D 21     STA $210D
//   $80:8FD0  AD 95 08     LDA $0895
//   $80:8FD3  8D 0E 21     STA $210E
//   $80:8FD6  AD 96 08     LDA $0896
//   $80:8FD9  8D 0E 21     STA $210E
//   $80:8FDC  C2 20        REP #$20
//   $80:8FDE  AD 95 08     LDA $0895
//   $80:8FE1  4A           LSR A
//   $80:8FE2  4A           LSR A
//   $80:8FE3  4A           LSR A
//   $80:8FE4  C9 1F 00     CMP #$001F
//   $80:8FE7  30 03        BMI $8FEC
//   $80:8FE9  A9 1F 00     LDA #$001F
//   $80:8FEC  E2 20        SEP #$20
//   $80:8FEE  8D 10 21     STA $2110
//   $80:8FF1  EB           XBA
//   $80:8FF2  8D 10 21     STA $2110
//   $80:8FF5  AD 1A 05     LDA $051A
//   $80:8FF8  8D 00 21     STA $2100
//   $80:8FFB  C2 20        REP #$20
//   $80:8FFD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808F9C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808F9C_M0X0", 0x808F9C);

    KIT_BLOCK(0x808F9C, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B03)));           // $80:8F9C  LDA $1B03
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->a);                   // $80:8F9F  STA $420B
    KIT_JSL(lbl::NorSpr_ProcessGraphicsDMAQueue, 0x808FA2);        // $80:8FA2  JSL $81:8CB0

    KIT_BLOCK(0x808FA6, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0x808FA6);          // $80:8FA6  JSL $81:883F

    KIT_BLOCK(0x808FAA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_818A6F, 0x808FAA);                           // $80:8FAA  JSL $81:8A6F

    KIT_BLOCK(0x808FAE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A2CD, 0x808FAE);                           // $80:8FAE  JSR $A2CD

    KIT_BLOCK(0x808FB1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B749, 0x808FB1);                           // $80:8FB1  JSR $B749

    KIT_BLOCK(0x808FB4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B1BA, 0x808FB4);                           // $80:8FB4  JSR $B1BA

    KIT_BLOCK(0x808FB7, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x4A, 0x4A, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $80:8FB7  LDA $088B
    kit_lsr_a16(cpu);                                              // $80:8FBA  LSR A
    kit_sep(cpu, 0x20);                                            // $80:8FBB  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8FBD  STA $210F
    kit_xba<kNoFlags>(cpu);                                        // $80:8FC0  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x210F), cpu->a);                    // $80:8FC1  STA $210F
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088B)));   // $80:8FC4  LDA $088B
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8FC7  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x088C)));   // $80:8FCA  LDA $088C
    kit_wr8(cpu, kit_abs(cpu, 0x210D), cpu->a);                    // $80:8FCD  STA $210D
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0895)));   // $80:8FD0  LDA $0895
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8FD3  STA $210E
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x0896)));             // $80:8FD6  LDA $0896
    kit_wr8(cpu, kit_abs(cpu, 0x210E), cpu->a);                    // $80:8FD9  STA $210E
    kit_rep(cpu, 0x20);                                            // $80:8FDC  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895))); // $80:8FDE  LDA $0895
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8FE1  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8FE2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $80:8FE3  LSR A
    kit_cmp16(cpu, 0x001F);                                        // $80:8FE4  CMP #$001F
    if (kit_branch(cpu, 0x808FB7, cpu->flag_n)) goto block_8FEC;   // $80:8FE7  BMI $8FEC

    KIT_BLOCK(0x808FE9, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x001F);                                        // $80:8FE9  LDA #$001F

block_8FEC:
    KIT_BLOCK(0x808FEC, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x60}));
    kit_sep(cpu, 0x20);                                            // $80:8FEC  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8FEE  STA $2110
    kit_xba<kNoFlags>(cpu);                                        // $80:8FF1  XBA
    kit_wr8(cpu, kit_abs(cpu, 0x2110), cpu->a);                    // $80:8FF2  STA $2110
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));             // $80:8FF5  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                    // $80:8FF8  STA $2100
    kit_rep(cpu, 0x20);                                            // $80:8FFB  REP #$20
    KIT_RTS(0x808FFD);                                             // $80:8FFD  RTS
}
