// Uploads the second layer's tilemap column (buffer $09ED, tilemap at VRAM
// word address $7800) as the main layer's column upload does, compared with
// the main layer's $08A3 but without recording it: it runs before the main
// layer's upload in the same vertical blank.
//
// stated at: $81:88B3 RTL
// stated at: $81:88B4 block
// stated at: $81:88C2 block
// stated at: $81:88C7 block
// stated at: $81:88CE block
// stated at: $81:88DA block
// stated at: $81:88DD block
// stated at: $81:890D RTL
//
// precision: instruction
//
//   $81:88A8  AD 8B 08     LDA $088B  // cycles 15
//   $81:88AB  29 F8 FF     AND #$FFF8
//   $81:88AE  CD A3 08     CMP $08A3
//   $81:88B1  D0 01        BNE $88B4
//   $81:88B3  6B           RTL
//   $81:88B4  E2 20        SEP #$20  // cycles 19
//   $81:88B6  A9 81        LDA #$81
//   $81:88B8  8D 15 21     STA $2115
//   $81:88BB  C2 20        REP #$20
//   $81:88BD  AD 75 0A     LDA $0A75
//   $81:88C0  10 05        BPL $88C7
//   $81:88C2  AD 8B 08     LDA $088B  // cycles 8
//   $81:88C5  80 07        BRA $88CE
//   $81:88C7  AD 8B 08     LDA $088B  // cycles 10
//   $81:88CA  18           CLC
//   $81:88CB  69 00 01     ADC #$0100
//   $81:88CE  4A           LSR A  // host stream_column_select  // cycles 16
//   $81:88CF  4A           LSR A
//   $81:88D0  4A           LSR A
//   $81:88D1  29 3F 00     AND #$003F
//   $81:88D4  89 20 00     BIT #$0020
//   $81:88D7  18           CLC
//   $81:88D8  F0 03        BEQ $88DD
//   $81:88DA  69 E0 03     ADC #$03E0
//   $81:88DD  69 00 78     ADC #$7800  // cycles 71
//   $81:88E0  8D 16 21     STA $2116
//   $81:88E3  A9 ED 09     LDA #$09ED
//   $81:88E6  8D 02 43     STA $4302
//   $81:88E9  8D 08 43     STA $4308
//   $81:88EC  A9 40 00     LDA #$0040
//   $81:88EF  8D 05 43     STA $4305
//   $81:88F2  A9 01 18     LDA #$1801
//   $81:88F5  8D 00 43     STA $4300
//   $81:88F8  E2 20        SEP #$20
//   $81:88FA  9C 04 43     STZ $4304
//   $81:88FD  A9 01        LDA #$01
//   $81:88FF  8D 0B 42     STA $420B
//   $81:8902  C2 20        REP #$20
//   $81:8904  E2 20        SEP #$20
//   $81:8906  A9 80        LDA #$80
//   $81:8908  8D 15 21     STA $2115
//   $81:890B  C2 20        REP #$20
//   $81:890D  6B           RTL
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8188A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8188A8_M0X0", 0x8188A8);

    KIT_BLOCK(0x8188A8, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $81:88A8  LDA $088B
    kit_and16<kNoFlags>(cpu, 0xFFF8);                              // $81:88AB  AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08A3)));           // $81:88AE  CMP $08A3
    if (kit_branch(cpu, 0x8188A8, !cpu->flag_z)) goto block_88B4;  // $81:88B1  BNE $88B4

    KIT_BLOCK(0x8188B3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x8188B3);                                             // $81:88B3  RTL

block_88B4:
    KIT_BLOCK(0x8188B4, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_sep(cpu, 0x20);                                            // $81:88B4  SEP #$20
    kit_lda8(cpu, 0x81);                                           // $81:88B6  LDA #$81
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                    // $81:88B8  STA $2115
    kit_rep(cpu, 0x20);                                            // $81:88BB  REP #$20
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0A75)));   // $81:88BD  LDA $0A75
    if (kit_branch(cpu, 0x8188B4, !cpu->flag_n)) goto block_88C7;  // $81:88C0  BPL $88C7

    KIT_BLOCK(0x8188C2, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));           // $81:88C2  LDA $088B
    goto block_88CE;                                               // $81:88C5  BRA $88CE

block_88C7:
    KIT_BLOCK(0x8188C7, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $81:88C7  LDA $088B
    kit_clc(cpu);                                                  // $81:88CA  CLC
    kit_adc16(cpu, 0x0100);                                        // $81:88CB  ADC #$0100

block_88CE:
    kit_host_hook(cpu, host_call::stream_column_select);
    kit_host_resume_mark(0x8188CE);
    KIT_BLOCK(0x8188CE, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x29, 0x89, 0x18, 0xF0}));
    kit_host_resume_mark(0);
    kit_lsr_a16<kNoFlags>(cpu);                                    // $81:88CE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $81:88CF  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                    // $81:88D0  LSR A
    kit_and16<kNoFlags>(cpu, 0x003F);                              // $81:88D1  AND #$003F
    kit_bit_imm16(cpu, 0x0020);                                    // $81:88D4  BIT #$0020
    kit_clc(cpu);                                                  // $81:88D7  CLC
    if (kit_branch(cpu, 0x8188CE, cpu->flag_z)) goto block_88DD;   // $81:88D8  BEQ $88DD

    KIT_BLOCK(0x8188DA, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16<kFlagC>(cpu, 0x03E0);                                // $81:88DA  ADC #$03E0

block_88DD:
    KIT_BLOCK(0x8188DD, kit_cycles(kW16, kW16, {0x69, 0x8D, 0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0x6B}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x7800);                       // $81:88DD  ADC #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                   // $81:88E0  STA $2116
    kit_lda16<kNoFlags>(cpu, 0x09ED);                              // $81:88E3  LDA #$09ED
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a);                   // $81:88E6  STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a);                   // $81:88E9  STA $4308
    kit_lda16<kNoFlags>(cpu, 0x0040);                              // $81:88EC  LDA #$0040
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a);                   // $81:88EF  STA $4305
    kit_lda16(cpu, 0x1801);                                        // $81:88F2  LDA #$1801
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a);                   // $81:88F5  STA $4300
    kit_sep(cpu, 0x20);                                            // $81:88F8  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);                         // $81:88FA  STZ $4304
    kit_lda8(cpu, 0x01);                                           // $81:88FD  LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);                    // $81:88FF  STA $420B
    kit_rep(cpu, 0x20);                                            // $81:8902  REP #$20
    kit_sep(cpu, 0x20);                                            // $81:8904  SEP #$20
    kit_lda8(cpu, 0x80);                                           // $81:8906  LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                    // $81:8908  STA $2115
    kit_rep(cpu, 0x20);                                            // $81:890B  REP #$20
    KIT_RTL(0x81890D);                                             // $81:890D  RTL
}
