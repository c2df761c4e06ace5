// Effect-list sprites of scene mode 3: each live entry of the 18-entry list
// in ColourArrays ($7F:36B5 tile words, $7F:36FD x and $7F:3745 y in
// quarter pixels) becomes one OAM entry at its position less the camera,
// while the OAM shadow has room; a screen x outside 0-255 sets the entry's
// x bit 8 through OamHighBitTable. Other scene modes return at once.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// free bytes: $80:A49D $32 direct page, not absolute $0032 (shortest)
// free bytes: $80:A4AA $80:A4C3 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A4F2 $80:A4FF $82 direct page, not absolute $0082 (shortest)
// free bytes: $80:A4FB $80:A4FD $00 direct page, not absolute $0000 (shortest)
// free bytes: $80:A501 BRA, not JMP (shortest)
// stated at: $80:A49D LDA
// stated at: $80:A4A4 RTS
// stated at: $80:A4A5 PHK
// stated at: $80:A4B1 block
// stated at: $80:A4B7 block
// stated at: $80:A4BC block
// stated at: $80:A4C3 STY
// stated at: $80:A4C5 RTS
// stated at: $80:A4C6 block
// stated at: $80:A4F2 STX
//
// precision: reconstructed
//
//   $80:A49D  A5 32        LDA $32
//   $80:A49F  C9 03 00     CMP #$0003
//   $80:A4A2  F0 01        BEQ $A4A5
//   $80:A4A4  60           RTS
//   $80:A4A5  4B           PHK
//   $80:A4A6  AB           PLB
//   $80:A4A7  A2 00 00     LDX #$0000
//   $80:A4AA  A4 8E        LDY $8E
//   $80:A4AC  C0 00 04     CPY #$0400
//   $80:A4AF  B0 12        BCS $A4C3
//   $80:A4B1  BF B5 36 7F  LDA $7F:36B5,X
//   $80:A4B5  D0 0F        BNE $A4C6
//   $80:A4B7  C0 00 04     CPY #$0400
//   $80:A4BA  B0 07        BCS $A4C3
//   $80:A4BC  E8           INX
//   $80:A4BD  E8           INX
//   $80:A4BE  E0 24 00     CPX #$0024
//   $80:A4C1  90 EE        BCC $A4B1
//   $80:A4C3  84 8E        STY $8E
//   $80:A4C5  60           RTS
//   $80:A4C6  BF 45 37 7F  LDA $7F:3745,X
//   $80:A4CA  4A           LSR A
//   $80:A4CB  4A           LSR A
//   $80:A4CC  38           SEC
//   $80:A4CD  ED 95 08     SBC $0895
//   $80:A4D0  99 01 00     STA $0001,Y
//   $80:A4D3  BF B5 36 7F  LDA $7F:36B5,X
//   $80:A4D7  99 02 00     STA $0002,Y
//   $80:A4DA  BF FD 36 7F  LDA $7F:36FD,X
//   $80:A4DE  4A           LSR A
//   $80:A4DF  4A           LSR A
//   $80:A4E0  38           SEC
//   $80:A4E1  ED 8B 08     SBC $088B
//   $80:A4E4  E2 20        SEP #$20
//   $80:A4E6  99 00 00     STA $0000,Y
//   $80:A4E9  C8           INY
//   $80:A4EA  C8           INY
//   $80:A4EB  C8           INY
//   $80:A4EC  C8           INY
//   $80:A4ED  EB           XBA
//   $80:A4EE  C2 20        REP #$20
//   $80:A4F0  F0 C5        BEQ $A4B7
//   $80:A4F2  86 82        STX $82
//   $80:A4F4  BE 3F A3     LDX $A33F,Y
//   $80:A4F7  B9 41 A3     LDA $A341,Y
//   $80:A4FA  4A           LSR A
//   $80:A4FB  15 00        ORA $00,X
//   $80:A4FD  95 00        STA $00,X
//   $80:A4FF  A6 82        LDX $82
//   $80:A501  80 B4        BRA $A4B7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A49D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A49D_M0X0", 0x80A49D);

    KIT_BLOCK(0x80A49D, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A49D, 0x32))); // $80:A49D  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $80:A49F  CMP #$0003
    if (kit_branch(cpu, 0x80A49D, cpu->flag_z)) goto block_A4A5;         // $80:A4A2  BEQ $A4A5

    KIT_BLOCK(0x80A4A4, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A4A4);                                                   // $80:A4A4  RTS

block_A4A5:
    KIT_BLOCK(0x80A4A5, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA2, 0xA4, 0xC0, 0xB0}));
    kit_phk(cpu);                                                        // $80:A4A5  PHK
    kit_plb<kNoFlags>(cpu);                                              // $80:A4A6  PLB
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $80:A4A7  LDX #$0000
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A4A5, 0x8E))); // $80:A4AA  LDY $8E
    kit_cpy16(cpu, 0x0400);                                              // $80:A4AC  CPY #$0400
    if (kit_branch(cpu, 0x80A4A5, cpu->flag_c)) goto block_A4C3;         // $80:A4AF  BCS $A4C3

block_A4B1:
    KIT_BLOCK(0x80A4B1, kit_cycles(kW16, kW16, {0xBF, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36B5)));    // $80:A4B1  LDA $7F:36B5,X
    if (kit_branch(cpu, 0x80A4B1, !cpu->flag_z)) goto block_A4C6;        // $80:A4B5  BNE $A4C6

block_A4B7:
    KIT_BLOCK(0x80A4B7, kit_cycles(kW16, kW16, {0xC0, 0xB0}));
    kit_cpy16(cpu, 0x0400);                                              // $80:A4B7  CPY #$0400
    if (kit_branch(cpu, 0x80A4B7, cpu->flag_c)) goto block_A4C3;         // $80:A4BA  BCS $A4C3

    KIT_BLOCK(0x80A4BC, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $80:A4BC  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A4BD  INX
    kit_cpx16(cpu, 0x0024);                                              // $80:A4BE  CPX #$0024
    if (kit_branch(cpu, 0x80A4BC, !cpu->flag_c)) goto block_A4B1;        // $80:A4C1  BCC $A4B1

block_A4C3:
    KIT_BLOCK(0x80A4C3, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A4C3, 0x8E), cpu->y);                // $80:A4C3  STY $8E
    KIT_RTS(0x80A4C5);                                                   // $80:A4C5  RTS

block_A4C6:
    KIT_BLOCK(0x80A4C6, kit_cycles(kW16, kW16, {0xBF, 0x4A, 0x4A, 0x38, 0xED, 0x99, 0xBF, 0x99, 0xBF, 0x4A, 0x4A, 0x38, 0xED, 0xE2}) + kit_cycles(kW8, kW16, {0x99, 0xC8, 0xC8, 0xC8, 0xC8, 0xEB, 0xC2}) + kit_cycles(kW16, kW16, {0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F3745)));  // $80:A4C6  LDA $7F:3745,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A4CA  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A4CB  LSR A
    kit_sec(cpu);                                                        // $80:A4CC  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $80:A4CD  SBC $0895
    kit_wr16(cpu, kit_abs_y(cpu, 0x0001), cpu->a);                       // $80:A4D0  STA $0001,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36B5)));  // $80:A4D3  LDA $7F:36B5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A4D7  STA $0002,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F36FD)));  // $80:A4DA  LDA $7F:36FD,X
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A4DE  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $80:A4DF  LSR A
    kit_sec(cpu);                                                        // $80:A4E0  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $80:A4E1  SBC $088B
    kit_sep(cpu, 0x20);                                                  // $80:A4E4  SEP #$20
    kit_wr8(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                        // $80:A4E6  STA $0000,Y
    kit_iny16<kNoFlags>(cpu);                                            // $80:A4E9  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A4EA  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A4EB  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A4EC  INY
    kit_xba(cpu);                                                        // $80:A4ED  XBA
    kit_rep(cpu, 0x20);                                                  // $80:A4EE  REP #$20
    if (kit_branch(cpu, 0x80A4C6, cpu->flag_z)) goto block_A4B7;         // $80:A4F0  BEQ $A4B7

    KIT_BLOCK(0x80A4F2, kit_cycles(kW16, kW16, {0x86, 0xBE, 0xB9, 0x4A, 0x15, 0x95, 0xA6, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A4F2, 0x82), cpu->x);                // $80:A4F2  STX $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A4F2, 0xA33F))); // $80:A4F4  LDX $A33F,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A4F2, 0xA341))); // $80:A4F7  LDA $A341,Y
    kit_lsr_a16<kFlagC>(cpu);                                            // $80:A4FA  LSR A
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0x80A4F2, 0x00))); // $80:A4FB  ORA $00,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x80A4F2, 0x00), cpu->a);              // $80:A4FD  STA $00,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A4F2, 0x82)));        // $80:A4FF  LDX $82
    goto block_A4B7;                                                     // $80:A501  BRA $A4B7
}
