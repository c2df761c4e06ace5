// Register preset list A (low byte): RegisterPresetNumber = the number; each
// entry is a target word (bits 0-14 a bank-$00 address, bit 15: two data bytes)
// and its data bytes, written in order; a zero target ends the list. Returns
// with DB = $B9.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// free bytes: $B9:A4F1 $B9:A4F9 $BC direct page, not absolute $00BC (shortest)
// free bytes: $B9:A4F3 $B9:A4F7 $BD direct page, not absolute $00BD (shortest)
// free bytes: $B9:A4FE $B9:A505 $00 direct page, not absolute $0000 (shortest)
// free bytes: $B9:A508 BRA, not JMP (shortest)
// stated at: $B9:A4DC PHK
// stated at: $B9:A4DE PLB
// stated at: $B9:A4DF SEP
// stated at: $B9:A4E1 STA
// stated at: $B9:A4E4 ASL
// stated at: $B9:A4E5 TAY
// stated at: $B9:A4E6 LDX
// stated at: $B9:A4E9 TXY
// stated at: $B9:A4EA block
// stated at: $B9:A4EF INY
// stated at: $B9:A4F1 STX
// stated at: $B9:A4F3 ASL
// stated at: $B9:A4F7 LSR
// stated at: $B9:A502 block
// stated at: $B9:A508 BRA
// stated at: $B9:A50A REP
// stated at: $B9:A50C PLB
// stated at: $B9:A50D RTS
//
// precision: reconstructed
//
//   $B9:A4DC  4B           PHK
//   $B9:A4DD  4B           PHK
//   $B9:A4DE  AB           PLB
//   $B9:A4DF  E2 20        SEP #$20
//   $B9:A4E1  8D 15 1B     STA $1B15
//   $B9:A4E4  0A           ASL A
//   $B9:A4E5  A8           TAY
//   $B9:A4E6  BE 0E A5     LDX $A50E,Y
//   $B9:A4E9  9B           TXY
//   $B9:A4EA  BE 0E A5     LDX $A50E,Y
//   $B9:A4ED  F0 1B        BEQ $A50A
//   $B9:A4EF  C8           INY
//   $B9:A4F0  C8           INY
//   $B9:A4F1  86 BC        STX $BC
//   $B9:A4F3  06 BD        ASL $BD
//   $B9:A4F5  90 0B        BCC $A502
//   $B9:A4F7  46 BD        LSR $BD
//   $B9:A4F9  A6 BC        LDX $BC
//   $B9:A4FB  B9 0E A5     LDA $A50E,Y
//   $B9:A4FE  95 00        STA $00,X
//   $B9:A500  E8           INX
//   $B9:A501  C8           INY
//   $B9:A502  B9 0E A5     LDA $A50E,Y
//   $B9:A505  95 00        STA $00,X
//   $B9:A507  C8           INY
//   $B9:A508  80 E0        BRA $A4EA
//   $B9:A50A  C2 20        REP #$20
//   $B9:A50C  AB           PLB
//   $B9:A50D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B9A4DC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B9A4DC_M0X0", 0xB9A4DC);

    KIT_BLOCK(0xB9A4DC, kit_cycles(kW16, kW16, {0x4B, 0x4B, 0xAB, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0x0A, 0xA8, 0xBE, 0x9B}));
    kit_phk(cpu);                                                        // $B9:A4DC  PHK
    kit_phk(cpu);                                                        // $B9:A4DD  PHK
    kit_plb(cpu);                                                        // $B9:A4DE  PLB
    kit_sep(cpu, 0x20);                                                  // $B9:A4DF  SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x1B15), cpu->a);                          // $B9:A4E1  STA $1B15
    kit_asl_a8<kFlagC>(cpu);                                             // $B9:A4E4  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B9:A4E5  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB9A4DC, 0xA50E))); // $B9:A4E6  LDX $A50E,Y
    kit_txy16<kNoFlags>(cpu);                                            // $B9:A4E9  TXY

block_A4EA:
    KIT_BLOCK(0xB9A4EA, kit_cycles(kW8, kW16, {0xBE, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB9A4EA, 0xA50E)));  // $B9:A4EA  LDX $A50E,Y
    if (kit_branch(cpu, 0xB9A4EA, cpu->flag_z)) goto block_A50A;         // $B9:A4ED  BEQ $A50A

    KIT_BLOCK(0xB9A4EF, kit_cycles(kW8, kW16, {0xC8, 0xC8, 0x86, 0x06, 0x90}));
    kit_iny16<kNoFlags>(cpu);                                            // $B9:A4EF  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B9:A4F0  INY
    kit_wr16(cpu, kit_dp_c(cpu, 0xB9A4EF, 0xBC), cpu->x);                // $B9:A4F1  STX $BC
    kit_asl8<kFlagC>(cpu, kit_dp_c(cpu, 0xB9A4EF, 0xBD));                // $B9:A4F3  ASL $BD
    if (kit_branch(cpu, 0xB9A4EF, !cpu->flag_c)) goto block_A502;        // $B9:A4F5  BCC $A502

    KIT_BLOCK(0xB9A4F7, kit_cycles(kW8, kW16, {0x46, 0xA6, 0xB9, 0x95, 0xE8, 0xC8}));
    kit_lsr8<kFlagC>(cpu, kit_dp_c(cpu, 0xB9A4F7, 0xBD));                // $B9:A4F7  LSR $BD
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB9A4F7, 0xBC))); // $B9:A4F9  LDX $BC
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB9A4F7, 0xA50E))); // $B9:A4FB  LDA $A50E,Y
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xB9A4F7, 0x00), cpu->a);               // $B9:A4FE  STA $00,X
    kit_inx16<kNoFlags>(cpu);                                            // $B9:A500  INX
    kit_iny16<kNoFlags>(cpu);                                            // $B9:A501  INY

block_A502:
    KIT_BLOCK(0xB9A502, kit_cycles(kW8, kW16, {0xB9, 0x95, 0xC8, 0x80}));
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs_y_rd(cpu, 0xB9A502, 0xA50E))); // $B9:A502  LDA $A50E,Y
    kit_wr8(cpu, kit_dp_x_c(cpu, 0xB9A502, 0x00), cpu->a);               // $B9:A505  STA $00,X
    kit_iny16(cpu);                                                      // $B9:A507  INY
    goto block_A4EA;                                                     // $B9:A508  BRA $A4EA

block_A50A:
    KIT_BLOCK(0xB9A50A, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xAB, 0x60}));
    kit_rep(cpu, 0x20);                                                  // $B9:A50A  REP #$20
    kit_plb(cpu);                                                        // $B9:A50C  PLB
    KIT_RTS(0xB9A50D);                                                   // $B9:A50D  RTS
}
