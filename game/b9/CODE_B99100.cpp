// Initial tilemap fill: 65 columns built (TypeA) and uploaded while camera x
// steps by 8 from $FEF8 to $00F8 at camera y 0; camera x = $0100; the 2048
// words at $6800 are read back into $7E:2000 and written to $7000, tile
// numbers $3F0-$3FF becoming $3E0-$3EF (XOR $0010).
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: none
// stated at: $B9:9100 block
// stated at: $B9:9112 block
// stated at: $B9:9115 block
// stated at: $B9:9115 JSL Level_BuildTilemapColumn_TypeA
// stated at: $B9:9119 block
// stated at: $B9:9119 JSL Level_DMATilemapColumnToVRAM
// stated at: $B9:911D block
// stated at: $B9:9129 block
// stated at: $B9:9138 block
// stated at: $B9:9146 block
// stated at: $B9:914F block
// stated at: $B9:915F block
// stated at: $B9:9162 block
// stated at: $B9:916C block
//
// precision: reconstructed
//
//   $B9:9100  9C 89 08     STZ $0889
//   $B9:9103  9C 8B 08     STZ $088B
//   $B9:9106  9C 75 0A     STZ $0A75
//   $B9:9109  9C 95 08     STZ $0895
//   $B9:910C  9C 97 08     STZ $0897
//   $B9:910F  A9 F8 FE     LDA #$FEF8
//   $B9:9112  8D 8B 08     STA $088B
//   $B9:9115  22 05 87 81  JSL $81:8705  // block
//   $B9:9119  22 3F 88 81  JSL $81:883F
//   $B9:911D  AD 8B 08     LDA $088B
//   $B9:9120  18           CLC
//   $B9:9121  69 08 00     ADC #$0008
//   $B9:9124  C9 00 01     CMP #$0100
//   $B9:9127  D0 E9        BNE $9112
//   $B9:9129  8D 8B 08     STA $088B
//   $B9:912C  A9 00 68     LDA #$6800
//   $B9:912F  8D 16 21     STA $2116
//   $B9:9132  AD 39 21     LDA $2139
//   $B9:9135  A2 00 00     LDX #$0000
//   $B9:9138  AD 39 21     LDA $2139
//   $B9:913B  9F 00 20 7E  STA $7E:2000,X
//   $B9:913F  E8           INX
//   $B9:9140  E8           INX
//   $B9:9141  E0 00 10     CPX #$1000
//   $B9:9144  D0 F2        BNE $9138
//   $B9:9146  A9 00 70     LDA #$7000
//   $B9:9149  8D 16 21     STA $2116
//   $B9:914C  A2 00 00     LDX #$0000
//   $B9:914F  BF 00 20 7E  LDA $7E:2000,X
//   $B9:9153  29 FF 03     AND #$03FF
//   $B9:9156  C9 F0 03     CMP #$03F0
//   $B9:9159  BF 00 20 7E  LDA $7E:2000,X
//   $B9:915D  90 03        BCC $9162
//   $B9:915F  49 10 00     EOR #$0010
//   $B9:9162  8D 18 21     STA $2118
//   $B9:9165  E8           INX
//   $B9:9166  E8           INX
//   $B9:9167  E0 00 10     CPX #$1000
//   $B9:916A  D0 E3        BNE $914F
//   $B9:916C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B99100_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B99100_M0X0", 0xB99100);

    KIT_BLOCK(0xB99100, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, 0x0889), 0);                             // $B9:9100  STZ $0889
    kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);                             // $B9:9103  STZ $088B
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), 0);                             // $B9:9106  STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);                             // $B9:9109  STZ $0895
    kit_wr16(cpu, kit_abs(cpu, 0x0897), 0);                             // $B9:910C  STZ $0897
    kit_lda16(cpu, 0xFEF8);                                             // $B9:910F  LDA #$FEF8

block_9112:
    KIT_BLOCK(0xB99112, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:9112  STA $088B

    KIT_BLOCK(0xB99115, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB99115);             // $B9:9115  JSL $81:8705

    KIT_BLOCK(0xB99119, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB99119);               // $B9:9119  JSL $81:883F

    KIT_BLOCK(0xB9911D, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));      // $B9:911D  LDA $088B
    kit_clc(cpu);                                                       // $B9:9120  CLC
    kit_adc16<kFlagV>(cpu, 0x0008);                                     // $B9:9121  ADC #$0008
    kit_cmp16(cpu, 0x0100);                                             // $B9:9124  CMP #$0100
    if (kit_branch(cpu, 0xB9911D, !cpu->flag_z)) goto block_9112;       // $B9:9127  BNE $9112

    KIT_BLOCK(0xB99129, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D, 0xAD, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                        // $B9:9129  STA $088B
    kit_lda16<kNoFlags>(cpu, 0x6800);                                   // $B9:912C  LDA #$6800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:912F  STA $2116
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9132  LDA $2139
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:9135  LDX #$0000

block_9138:
    KIT_BLOCK(0xB99138, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));      // $B9:9138  LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);                   // $B9:913B  STA $7E:2000,X
    kit_inx16<kNoFlags>(cpu);                                           // $B9:913F  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9140  INX
    kit_cpx16<kFlagZ>(cpu, 0x1000);                                     // $B9:9141  CPX #$1000
    if (kit_branch(cpu, 0xB99138, !cpu->flag_z)) goto block_9138;       // $B9:9144  BNE $9138

    KIT_BLOCK(0xB99146, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x7000);                                   // $B9:9146  LDA #$7000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // $B9:9149  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                   // $B9:914C  LDX #$0000

block_914F:
    KIT_BLOCK(0xB9914F, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xC9, 0xBF, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:914F  LDA $7E:2000,X
    kit_and16<kNoFlags>(cpu, 0x03FF);                                   // $B9:9153  AND #$03FF
    kit_cmp16<kFlagC>(cpu, 0x03F0);                                     // $B9:9156  CMP #$03F0
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000))); // $B9:9159  LDA $7E:2000,X
    if (kit_branch(cpu, 0xB9914F, !cpu->flag_c)) goto block_9162;       // $B9:915D  BCC $9162

    KIT_BLOCK(0xB9915F, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x0010);                                   // $B9:915F  EOR #$0010

block_9162:
    KIT_BLOCK(0xB99162, kit_cycles(kW16, kW16, {0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);                        // $B9:9162  STA $2118
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9165  INX
    kit_inx16<kNoFlags>(cpu);                                           // $B9:9166  INX
    kit_cpx16(cpu, 0x1000);                                             // $B9:9167  CPX #$1000
    if (kit_branch(cpu, 0xB99162, !cpu->flag_z)) goto block_914F;       // $B9:916A  BNE $914F

    KIT_BLOCK(0xB9916C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB9916C);                                                  // $B9:916C  RTS
}
