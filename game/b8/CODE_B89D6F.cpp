// Progress readout: while the countdown $1E3B is not negative, counts it
// down and, when OamWritePointer is below $03C0, draws the entrance number,
// 0000 and (progress bits set) x 256 + target of the entrance's progress
// index as hexadecimal sprites at the right edge.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:9D78 $B8:9DBF $8E direct page, not absolute $008E (shortest)
// free bytes: $B8:9D7F $B8:9D90 $3E direct page, not absolute $003E (shortest)
// free bytes: $B8:9D96 $B8:9DAC $4C direct page, not absolute $004C (shortest)
// free bytes: $B8:9D9C $B8:9DA4 $B8:9DA9 $4E direct page, not absolute $004E (shortest)
// stated at: $B8:9D6F block
// stated at: $B8:9D74 block
// stated at: $B8:9D75 block
// stated at: $B8:9D7F block
// stated at: $B8:9D84 JSR CODE_B89E7C
// stated at: $B8:9D87 block
// stated at: $B8:9D8D JSR CODE_B89E7C
// stated at: $B8:9D90 block
// stated at: $B8:9D92 JSL CODE_BCBAAD
// stated at: $B8:9D96 block
// stated at: $B8:9DA1 block
// stated at: $B8:9DA4 block
// stated at: $B8:9DA6 block
// stated at: $B8:9DA9 block
// stated at: $B8:9DBC JSR CODE_B89E7C
// stated at: $B8:9DBF block
// stated at: $B8:9DC1 block
// stated at: $B8:9DC1 RTS
//
// precision: reconstructed
//
//   $B8:9D6F  AD 3B 1E     LDA $1E3B  // cycles 7
//   $B8:9D72  10 01        BPL $9D75
//   $B8:9D74  60           RTS  // cycles 6
//   $B8:9D75  CE 3B 1E     DEC $1E3B  // cycles 17
//   $B8:9D78  A4 8E        LDY $8E
//   $B8:9D7A  C0 C0 03     CPY #$03C0
//   $B8:9D7D  10 42        BPL $9DC1
//   $B8:9D7F  A5 3E        LDA $3E
//   $B8:9D81  A2 D0 38     LDX #$38D0
//   $B8:9D84  20 7C 9E     JSR $9E7C
//   $B8:9D87  A9 00 00     LDA #$0000
//   $B8:9D8A  A2 D0 2C     LDX #$2CD0
//   $B8:9D8D  20 7C 9E     JSR $9E7C
//   $B8:9D90  A5 3E        LDA $3E
//   $B8:9D92  22 AD BA BC  JSL $BC:BAAD
//   $B8:9D96  85 4C        STA $4C
//   $B8:9D98  AA           TAX
//   $B8:9D99  BD 83 05     LDA $0583,X
//   $B8:9D9C  64 4E        STZ $4E
//   $B8:9D9E  A2 07 00     LDX #$0007
//   $B8:9DA1  4A           LSR A
//   $B8:9DA2  90 02        BCC $9DA6
//   $B8:9DA4  E6 4E        INC $4E
//   $B8:9DA6  CA           DEX
//   $B8:9DA7  D0 F8        BNE $9DA1
//   $B8:9DA9  A5 4E        LDA $4E
//   $B8:9DAB  EB           XBA
//   $B8:9DAC  A6 4C        LDX $4C
//   $B8:9DAE  5F 88 C2 BC  EOR $BC:C288,X
//   $B8:9DB2  29 00 FF     AND #$FF00
//   $B8:9DB5  5F 88 C2 BC  EOR $BC:C288,X
//   $B8:9DB9  A2 D0 44     LDX #$44D0
//   $B8:9DBC  20 7C 9E     JSR $9E7C
//   $B8:9DBF  84 8E        STY $8E
//   $B8:9DC1  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89D6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89D6F_M0X0", 0xB89D6F);

    KIT_BLOCK(0xB89D6F, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3B)));                 // $B8:9D6F  LDA $1E3B
    if (kit_branch(cpu, 0xB89D6F, !cpu->flag_n)) goto block_9D75;        // $B8:9D72  BPL $9D75

    KIT_BLOCK(0xB89D74, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89D74);                                                   // $B8:9D74  RTS

block_9D75:
    KIT_BLOCK(0xB89D75, kit_cycles(kW16, kW16, {0xCE, 0xA4, 0xC0, 0x10}));
    kit_dec16<kNoFlags>(cpu, kit_abs(cpu, 0x1E3B));                      // $B8:9D75  DEC $1E3B
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89D75, 0x8E))); // $B8:9D78  LDY $8E
    kit_cpy16(cpu, 0x03C0);                                              // $B8:9D7A  CPY #$03C0
    if (kit_branch(cpu, 0xB89D75, !cpu->flag_n)) goto block_9DC1;        // $B8:9D7D  BPL $9DC1

    KIT_BLOCK(0xB89D7F, kit_cycles(kW16, kW16, {0xA5, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89D7F, 0x3E))); // $B8:9D7F  LDA $3E
    kit_ldx16(cpu, 0x38D0);                                              // $B8:9D81  LDX #$38D0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89D84);                                 // $B8:9D84  JSR $9E7C

    KIT_BLOCK(0xB89D87, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B8:9D87  LDA #$0000
    kit_ldx16(cpu, 0x2CD0);                                              // $B8:9D8A  LDX #$2CD0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89D8D);                                 // $B8:9D8D  JSR $9E7C

    KIT_BLOCK(0xB89D90, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89D90, 0x3E)));        // $B8:9D90  LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0xB89D92);                                 // $B8:9D92  JSL $BC:BAAD

    KIT_BLOCK(0xB89D96, kit_cycles(kW16, kW16, {0x85, 0xAA, 0xBD, 0x64, 0xA2}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89D96, 0x4C), cpu->a);                // $B8:9D96  STA $4C
    kit_tax16<kNoFlags>(cpu);                                            // $B8:9D98  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB89D96, 0x0583))); // $B8:9D99  LDA $0583,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89D96, 0x4E), 0);                     // $B8:9D9C  STZ $4E
    kit_ldx16<kNoFlags>(cpu, 0x0007);                                    // $B8:9D9E  LDX #$0007

block_9DA1:
    KIT_BLOCK(0xB89DA1, kit_cycles(kW16, kW16, {0x4A, 0x90}));
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:9DA1  LSR A
    if (kit_branch(cpu, 0xB89DA1, !cpu->flag_c)) goto block_9DA6;        // $B8:9DA2  BCC $9DA6

    KIT_BLOCK(0xB89DA4, kit_cycles(kW16, kW16, {0xE6}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB89DA4, 0x4E));             // $B8:9DA4  INC $4E

block_9DA6:
    KIT_BLOCK(0xB89DA6, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16<kFlagZ>(cpu);                                              // $B8:9DA6  DEX
    if (kit_branch(cpu, 0xB89DA6, !cpu->flag_z)) goto block_9DA1;        // $B8:9DA7  BNE $9DA1

    KIT_BLOCK(0xB89DA9, kit_cycles(kW16, kW16, {0xA5, 0xEB, 0xA6, 0x5F, 0x29, 0x5F, 0xA2, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89DA9, 0x4E))); // $B8:9DA9  LDA $4E
    kit_xba<kNoFlags>(cpu);                                              // $B8:9DAB  XBA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89DA9, 0x4C))); // $B8:9DAC  LDX $4C
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));  // $B8:9DAE  EOR $BC:C288,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $B8:9DB2  AND #$FF00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));  // $B8:9DB5  EOR $BC:C288,X
    kit_ldx16(cpu, 0x44D0);                                              // $B8:9DB9  LDX #$44D0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89DBC);                                 // $B8:9DBC  JSR $9E7C

    KIT_BLOCK(0xB89DBF, kit_cycles(kW16, kW16, {0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89DBF, 0x8E), cpu->y);                // $B8:9DBF  STY $8E

block_9DC1:
    KIT_BLOCK(0xB89DC1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89DC1);                                                   // $B8:9DC1  RTS
}
