// World-map link rebuild: table defaults, then the links of every rule of the
// table at $B8:9853 (point, entrance Y, entrance X; a zero point ends it)
// whose progress byte has bit 0 set, the marks of points 255-1 (1 for bit 0,
// 2 for bits 0 and 7), the new-link list cleared and the link of entrances
// 1 and 236.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:97E8 $B8:9824 BRA, not JMP (shortest)
// stated at: $B8:97DE block
// stated at: $B8:97DE PHB
// stated at: $B8:97E1 JSL CODE_B899E4
// stated at: $B8:97E5 block
// stated at: $B8:97EA block
// stated at: $B8:97F1 block
// stated at: $B8:9802 JSL CODE_BCB9C2
// stated at: $B8:9806 block
// stated at: $B8:9807 block
// stated at: $B8:9807 INX
// stated at: $B8:980A block
// stated at: $B8:9813 block
// stated at: $B8:9816 block
// stated at: $B8:981C block
// stated at: $B8:9821 block
// stated at: $B8:9826 block
// stated at: $B8:9829 block
// stated at: $B8:9831 block
// stated at: $B8:9834 block
// stated at: $B8:984D JSL CODE_BCB9C2
// stated at: $B8:9851 block
// stated at: $B8:9851 PLB
// stated at: $B8:9852 RTL
//
// precision: reconstructed
//
//   $B8:97DE  8B           PHB
//   $B8:97DF  4B           PHK
//   $B8:97E0  AB           PLB
//   $B8:97E1  22 E4 99 B8  JSL $B8:99E4
//   $B8:97E5  A2 00 00     LDX #$0000
//   $B8:97E8  80 20        BRA $980A
//   $B8:97EA  A8           TAY
//   $B8:97EB  B9 83 05     LDA $0583,Y
//   $B8:97EE  4A           LSR A
//   $B8:97EF  90 16        BCC $9807
//   $B8:97F1  BF 54 98 B8  LDA $B8:9854,X
//   $B8:97F5  29 FF 00     AND #$00FF
//   $B8:97F8  A8           TAY
//   $B8:97F9  BF 55 98 B8  LDA $B8:9855,X
//   $B8:97FD  29 FF 00     AND #$00FF
//   $B8:9800  DA           PHX
//   $B8:9801  AA           TAX
//   $B8:9802  22 C2 B9 BC  JSL $BC:B9C2
//   $B8:9806  FA           PLX
//   $B8:9807  E8           INX
//   $B8:9808  E8           INX
//   $B8:9809  E8           INX
//   $B8:980A  BF 53 98 B8  LDA $B8:9853,X
//   $B8:980E  29 FF 00     AND #$00FF
//   $B8:9811  D0 D7        BNE $97EA
//   $B8:9813  A2 FF 00     LDX #$00FF
//   $B8:9816  BD 83 05     LDA $0583,X
//   $B8:9819  4A           LSR A
//   $B8:981A  90 15        BCC $9831
//   $B8:981C  29 40 00     AND #$0040
//   $B8:981F  D0 05        BNE $9826
//   $B8:9821  A9 01 00     LDA #$0001
//   $B8:9824  80 03        BRA $9829
//   $B8:9826  A9 02 00     LDA #$0002
//   $B8:9829  1F FC FA 7E  ORA $7E:FAFC,X
//   $B8:982D  9F FC FA 7E  STA $7E:FAFC,X
//   $B8:9831  CA           DEX
//   $B8:9832  D0 E2        BNE $9816
//   $B8:9834  A9 00 00     LDA #$0000
//   $B8:9837  8F FC FB 7E  STA $7E:FBFC
//   $B8:983B  8F FE FB 7E  STA $7E:FBFE
//   $B8:983F  8F 00 FC 7E  STA $7E:FC00
//   $B8:9843  8F 02 FC 7E  STA $7E:FC02
//   $B8:9847  A0 EC 00     LDY #$00EC
//   $B8:984A  A2 01 00     LDX #$0001
//   $B8:984D  22 C2 B9 BC  JSL $BC:B9C2
//   $B8:9851  AB           PLB
//   $B8:9852  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B897DE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B897DE_M0X0", 0xB897DE);

    KIT_BLOCK(0xB897DE, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x22}));
    kit_phb(cpu);                                                        // $B8:97DE  PHB
    kit_phk(cpu);                                                        // $B8:97DF  PHK
    kit_plb(cpu);                                                        // $B8:97E0  PLB
    KIT_JSL(lbl::CODE_B899E4, 0xB897E1);                                 // $B8:97E1  JSL $B8:99E4

    KIT_BLOCK(0xB897E5, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0x0000);                                              // $B8:97E5  LDX #$0000
    goto block_980A;                                                     // $B8:97E8  BRA $980A

block_97EA:
    KIT_BLOCK(0xB897EA, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x4A, 0x90}));
    kit_tay16<kNoFlags>(cpu);                                            // $B8:97EA  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB897EA, 0x0583))); // $B8:97EB  LDA $0583,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:97EE  LSR A
    if (kit_branch(cpu, 0xB897EA, !cpu->flag_c)) goto block_9807;        // $B8:97EF  BCC $9807

    KIT_BLOCK(0xB897F1, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xA8, 0xBF, 0x29, 0xDA, 0xAA, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89854)));  // $B8:97F1  LDA $B8:9854,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:97F5  AND #$00FF
    kit_tay16<kNoFlags>(cpu);                                            // $B8:97F8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89855)));  // $B8:97F9  LDA $B8:9855,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:97FD  AND #$00FF
    kit_phx16(cpu);                                                      // $B8:9800  PHX
    kit_tax16(cpu);                                                      // $B8:9801  TAX
    KIT_JSL(lbl::CODE_BCB9C2, 0xB89802);                                 // $B8:9802  JSL $BC:B9C2

    KIT_BLOCK(0xB89806, kit_cycles(kW16, kW16, {0xFA}));
    kit_plx16<kNoFlags>(cpu);                                            // $B8:9806  PLX

block_9807:
    KIT_BLOCK(0xB89807, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9807  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9808  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:9809  INX

block_980A:
    KIT_BLOCK(0xB8980A, kit_cycles(kW16, kW16, {0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB89853)));  // $B8:980A  LDA $B8:9853,X
    kit_and16<kFlagZ>(cpu, 0x00FF);                                      // $B8:980E  AND #$00FF
    if (kit_branch(cpu, 0xB8980A, !cpu->flag_z)) goto block_97EA;        // $B8:9811  BNE $97EA

    KIT_BLOCK(0xB89813, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x00FF);                                    // $B8:9813  LDX #$00FF

block_9816:
    KIT_BLOCK(0xB89816, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89816, 0x0583))); // $B8:9816  LDA $0583,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:9819  LSR A
    if (kit_branch(cpu, 0xB89816, !cpu->flag_c)) goto block_9831;        // $B8:981A  BCC $9831

    KIT_BLOCK(0xB8981C, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x0040);                                      // $B8:981C  AND #$0040
    if (kit_branch(cpu, 0xB8981C, !cpu->flag_z)) goto block_9826;        // $B8:981F  BNE $9826

    KIT_BLOCK(0xB89821, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0001);                                              // $B8:9821  LDA #$0001
    goto block_9829;                                                     // $B8:9824  BRA $9829

block_9826:
    KIT_BLOCK(0xB89826, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B8:9826  LDA #$0002

block_9829:
    KIT_BLOCK(0xB89829, kit_cycles(kW16, kW16, {0x1F, 0x9F}));
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFAFC)));  // $B8:9829  ORA $7E:FAFC,X
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFAFC), cpu->a);                    // $B8:982D  STA $7E:FAFC,X

block_9831:
    KIT_BLOCK(0xB89831, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $B8:9831  DEX
    if (kit_branch(cpu, 0xB89831, !cpu->flag_z)) goto block_9816;        // $B8:9832  BNE $9816

    KIT_BLOCK(0xB89834, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:9834  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFC), cpu->a);                      // $B8:9837  STA $7E:FBFC
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFE), cpu->a);                      // $B8:983B  STA $7E:FBFE
    kit_wr16(cpu, kit_long(cpu, 0x7EFC00), cpu->a);                      // $B8:983F  STA $7E:FC00
    kit_wr16(cpu, kit_long(cpu, 0x7EFC02), cpu->a);                      // $B8:9843  STA $7E:FC02
    kit_ldy16<kNoFlags>(cpu, 0x00EC);                                    // $B8:9847  LDY #$00EC
    kit_ldx16(cpu, 0x0001);                                              // $B8:984A  LDX #$0001
    KIT_JSL(lbl::CODE_BCB9C2, 0xB8984D);                                 // $B8:984D  JSL $BC:B9C2

    KIT_BLOCK(0xB89851, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $B8:9851  PLB
    KIT_RTL(0xB89852);                                                   // $B8:9852  RTL
}
