// Element OAM output pass, once per gameplay frame (RTL, the caller's data
// bank kept): with the data bank $B8 and OamWritePointer below $0400, points
// the WRAM data port ($2181 word, $2183 word 0) at the next free entry n,
// sets OamHighTableCursor (dp $52) = $60 + n / 4 and turns the group's
// high-table byte ($03A0 + cursor, through the mirror) into the accumulator
// form (dp $64): AND OamHighMaskTable[n AND 3] ($B8:B910), OR
// OamHighMarkerTable[n AND 3] ($B8:B914), rotated left two bits at a time
// until a pair leaves the carry set; dp $4C = n, dp $55 = $7E. Then the walk
// CODE_B8B918 (JSR at $B8:B8DB). Unless the cursor reached $80 (the shadow
// full), the partial group is flushed: its byte shifted right two bits at a
// time until the marker leaves, stored at $0400 + group, and
// OamWritePointer = the group's first entry + 4 per entry present.
//
// Bytes reconstructed from the routine's steps; the call of the walk sits at
// $B8:B8DB, as stated, and the bytes end with the RTL two bytes before the
// high-table tables at $B8:B910 and $B8:B914, which take the flush's group as
// the cursor word AND $001F alone ($60 + g AND $1F is g).
// free bytes: $B8:B8A9-$B8AE STA $2181 and STZ $2183 for the port address words (shortest)
// free bytes: $B8:B8B9-$B8BD AND #$03, TAY, EOR $4C for p and n XOR p (shortest)
// free bytes: $B8:B8E0 BIT #$0080 for "if its bit 7 is set", A kept for the flush (mnemonic)
// free bytes: $B8:B8E5 AND #$001F for "(that word - $60) AND $1F", the tables' address leaving no room for SEC, SBC #$0060 (shortest)
// stated at: $B8:B8DB JSR CODE_B8B918
//
// precision: reconstructed
//
//   $B8:B89F  8B           PHB
//   $B8:B8A0  4B           PHK
//   $B8:B8A1  AB           PLB
//   $B8:B8A2  A5 8E        LDA $8E
//   $B8:B8A4  C9 00 04     CMP #$0400
//   $B8:B8A7  B0 63        BCS $B90C
//   $B8:B8A9  8D 81 21     STA $2181
//   $B8:B8AC  9C 83 21     STZ $2183
//   $B8:B8AF  38           SEC
//   $B8:B8B0  E9 00 02     SBC #$0200
//   $B8:B8B3  4A           LSR A
//   $B8:B8B4  4A           LSR A
//   $B8:B8B5  E2 30        SEP #$30
//   $B8:B8B7  85 4C        STA $4C
//   $B8:B8B9  29 03        AND #$03
//   $B8:B8BB  A8           TAY
//   $B8:B8BC  45 4C        EOR $4C
//   $B8:B8BE  4A           LSR A
//   $B8:B8BF  4A           LSR A
//   $B8:B8C0  69 60        ADC #$60
//   $B8:B8C2  85 52        STA $52
//   $B8:B8C4  AA           TAX
//   $B8:B8C5  BD A0 03     LDA $03A0,X
//   $B8:B8C8  39 10 B9     AND $B910,Y
//   $B8:B8CB  19 14 B9     ORA $B914,Y
//   $B8:B8CE  38           SEC
//   $B8:B8CF  2A           ROL A
//   $B8:B8D0  2A           ROL A
//   $B8:B8D1  90 FC        BCC $B8CF
//   $B8:B8D3  85 64        STA $64
//   $B8:B8D5  A9 7E        LDA #$7E
//   $B8:B8D7  85 55        STA $55
//   $B8:B8D9  C2 30        REP #$30
//   $B8:B8DB  20 18 B9     JSR $B918
//   $B8:B8DE  A5 52        LDA $52
//   $B8:B8E0  89 80 00     BIT #$0080
//   $B8:B8E3  D0 27        BNE $B90C
//   $B8:B8E5  29 1F 00     AND #$001F
//   $B8:B8E8  A8           TAY
//   $B8:B8E9  0A           ASL A
//   $B8:B8EA  0A           ASL A
//   $B8:B8EB  0A           ASL A
//   $B8:B8EC  0A           ASL A
//   $B8:B8ED  18           CLC
//   $B8:B8EE  69 00 02     ADC #$0200
//   $B8:B8F1  85 8E        STA $8E
//   $B8:B8F3  A2 04 00     LDX #$0004
//   $B8:B8F6  E2 20        SEP #$20
//   $B8:B8F8  A5 64        LDA $64
//   $B8:B8FA  CA           DEX
//   $B8:B8FB  4A           LSR A
//   $B8:B8FC  4A           LSR A
//   $B8:B8FD  90 FB        BCC $B8FA
//   $B8:B8FF  99 00 04     STA $0400,Y
//   $B8:B902  C2 20        REP #$20
//   $B8:B904  8A           TXA
//   $B8:B905  0A           ASL A
//   $B8:B906  0A           ASL A
//   $B8:B907  18           CLC
//   $B8:B908  65 8E        ADC $8E
//   $B8:B90A  85 8E        STA $8E
//   $B8:B90C  AB           PLB
//   $B8:B90D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8B89F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8B89F_M0X0", 0xB8B89F);

    KIT_BLOCK(0xB8B89F, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA5, 0xC9, 0xB0}));
    kit_phb(cpu);                                                        // $B8:B89F  PHB
    kit_phk(cpu);                                                        // $B8:B8A0  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:B8A1  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B89F, 0x8E))); // $B8:B8A2  LDA $8E
    kit_cmp16<kFlagC>(cpu, 0x0400);                                      // $B8:B8A4  CMP #$0400
    if (kit_branch(cpu, 0xB8B89F, cpu->flag_c)) goto block_B90C;         // $B8:B8A7  BCS $B90C

    KIT_BLOCK(0xB8B8A9, kit_cycles(kW16, kW16, {0x8D, 0x9C, 0x38, 0xE9, 0x4A, 0x4A, 0xE2}) + kit_cycles(kW8, kW8, {0x85, 0x29, 0xA8, 0x45, 0x4A, 0x4A, 0x69, 0x85, 0xAA, 0xBD, 0x39, 0x19, 0x38}));
    kit_wr16(cpu, kit_abs(cpu, 0x2181), cpu->a);                         // $B8:B8A9  STA $2181
    kit_wr16(cpu, kit_abs(cpu, 0x2183), 0);                              // $B8:B8AC  STZ $2183
    kit_sec(cpu);                                                        // $B8:B8AF  SEC
    kit_sbc16<kFlagV>(cpu, 0x0200);                                      // $B8:B8B0  SBC #$0200
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:B8B3  LSR A
    kit_lsr_a16(cpu);                                                    // $B8:B8B4  LSR A
    kit_sep(cpu, 0x30);                                                  // $B8:B8B5  SEP #$30
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8B8A9, 0x4C), cpu->a);                 // $B8:B8B7  STA $4C
    kit_and8<kNoFlags>(cpu, 0x03);                                       // $B8:B8B9  AND #$03
    kit_tay8<kNoFlags>(cpu);                                             // $B8:B8BB  TAY
    kit_eor8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8B8A9, 0x4C))); // $B8:B8BC  EOR $4C
    kit_lsr_a8<kNoFlags>(cpu);                                           // $B8:B8BE  LSR A
    kit_lsr_a8<kFlagC>(cpu);                                             // $B8:B8BF  LSR A
    kit_adc8<kFlagV>(cpu, 0x60);                                         // $B8:B8C0  ADC #$60
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8B8A9, 0x52), cpu->a);                 // $B8:B8C2  STA $52
    kit_tax8<kNoFlags>(cpu);                                             // $B8:B8C4  TAX
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_x_rd(cpu, 0xB8B8A9, 0x03A0))); // $B8:B8C5  LDA $03A0,X
    kit_and8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8B8A9, 0xB910))); // $B8:B8C8  AND $B910,Y
    kit_ora8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB8B8A9, 0xB914))); // $B8:B8CB  ORA $B914,Y
    kit_sec(cpu);                                                        // $B8:B8CE  SEC

block_B8CF:
    KIT_BLOCK(0xB8B8CF, kit_cycles(kW8, kW8, {0x2A, 0x2A, 0x90}));
    kit_rol_a8<kFlagC>(cpu);                                             // $B8:B8CF  ROL A
    kit_rol_a8<kFlagC>(cpu);                                             // $B8:B8D0  ROL A
    if (kit_branch(cpu, 0xB8B8CF, !cpu->flag_c)) goto block_B8CF;        // $B8:B8D1  BCC $B8CF

    KIT_BLOCK(0xB8B8D3, kit_cycles(kW8, kW8, {0x85, 0xA9, 0x85, 0xC2}) + kit_cycles(kW16, kW16, {0x20}));
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8B8D3, 0x64), cpu->a);                 // $B8:B8D3  STA $64
    kit_lda8(cpu, 0x7E);                                                 // $B8:B8D5  LDA #$7E
    kit_wr8(cpu, kit_dp_c(cpu, 0xB8B8D3, 0x55), cpu->a);                 // $B8:B8D7  STA $55
    kit_rep(cpu, 0x30);                                                  // $B8:B8D9  REP #$30
    KIT_JSR(lbl::CODE_B8B918, 0xB8B8DB);                                 // $B8:B8DB  JSR $B918

    KIT_BLOCK(0xB8B8DE, kit_cycles(kW16, kW16, {0xA5, 0x89, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B8DE, 0x52))); // $B8:B8DE  LDA $52
    kit_bit_imm16(cpu, 0x0080);                                          // $B8:B8E0  BIT #$0080
    if (kit_branch(cpu, 0xB8B8DE, !cpu->flag_z)) goto block_B90C;        // $B8:B8E3  BNE $B90C

    KIT_BLOCK(0xB8B8E5, kit_cycles(kW16, kW16, {0x29, 0xA8, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x69, 0x85, 0xA2, 0xE2}) + kit_cycles(kW8, kW16, {0xA5}));
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B8:B8E5  AND #$001F
    kit_tay16<kNoFlags>(cpu);                                            // $B8:B8E8  TAY
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B8E9  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B8EA  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B8EB  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B8EC  ASL A
    kit_clc(cpu);                                                        // $B8:B8ED  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0200);                             // $B8:B8EE  ADC #$0200
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B8E5, 0x8E), cpu->a);                // $B8:B8F1  STA $8E
    kit_ldx16(cpu, 0x0004);                                              // $B8:B8F3  LDX #$0004
    kit_sep(cpu, 0x20);                                                  // $B8:B8F6  SEP #$20
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_dp_c(cpu, 0xB8B8E5, 0x64))); // $B8:B8F8  LDA $64

block_B8FA:
    KIT_BLOCK(0xB8B8FA, kit_cycles(kW8, kW16, {0xCA, 0x4A, 0x4A, 0x90}));
    kit_dex16<kNoFlags>(cpu);                                            // $B8:B8FA  DEX
    kit_lsr_a8<kNoFlags>(cpu);                                           // $B8:B8FB  LSR A
    kit_lsr_a8(cpu);                                                     // $B8:B8FC  LSR A
    if (kit_branch(cpu, 0xB8B8FA, !cpu->flag_c)) goto block_B8FA;        // $B8:B8FD  BCC $B8FA

    KIT_BLOCK(0xB8B8FF, kit_cycles(kW8, kW16, {0x99, 0xC2}) + kit_cycles(kW16, kW16, {0x8A, 0x0A, 0x0A, 0x18, 0x65, 0x85}));
    kit_wr8(cpu, kit_abs_y(cpu, 0x0400), cpu->a);                        // $B8:B8FF  STA $0400,Y
    kit_rep(cpu, 0x20);                                                  // $B8:B902  REP #$20
    kit_txa16<kNoFlags>(cpu);                                            // $B8:B904  TXA
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B905  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:B906  ASL A
    kit_clc(cpu);                                                        // $B8:B907  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8B8FF, 0x8E))); // $B8:B908  ADC $8E
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8B8FF, 0x8E), cpu->a);                // $B8:B90A  STA $8E

block_B90C:
    KIT_BLOCK(0xB8B90C, kit_cycles(kW16, kW16, {0xAB, 0x6B}));
    kit_plb(cpu);                                                        // $B8:B90C  PLB
    KIT_RTL(0xB8B90D);                                                   // $B8:B90D  RTL
}
