// Hero position zones of the hero physics in scene mode 5 (long call from
// CODE_BF858B): carry set when the hero in CurrentSpriteSlot stands in a zone
// of its entrance's table (entrances $27, $3B, $8C, $8D, $8E: the table at
// bank $B6's BBA7; $2E, $38, $CC: at BBD3), then the caller moves it by its
// speeds alone. A zone entry is three words (lowest y, left x, right x); the scan goes on to the next entry
// only while the hero's x shares a bit with the word after the entry (an AND,
// so a zone can be missed: the level data is laid out for it). The first
// entry whose x range holds the hero decides. DB is left at $B6 when a table
// was scanned; other entrances return carry clear with X, Y and DB as given.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths (the scan's advance by six INX at the loop head, the
// AND test a BIT abs,X).
//
// free bytes: $B6:BB49 $3E direct page, not absolute $003E (shortest)
// free bytes: $B6:BB7F $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BB78 $B6:BB84 BRA, not JMP (shortest)
// stated at: $B6:BB49 block
// stated at: $B6:BB50 block
// stated at: $B6:BB55 block
// stated at: $B6:BB5A block
// stated at: $B6:BB5F block
// stated at: $B6:BB64 block
// stated at: $B6:BB69 block
// stated at: $B6:BB6E block
// stated at: $B6:BB73 block
// stated at: $B6:BB75 block
// stated at: $B6:BB7A block
// stated at: $B6:BB7D block
// stated at: $B6:BB86 block
// stated at: $B6:BB8C block
// stated at: $B6:BB91 block
// stated at: $B6:BB96 block
// stated at: $B6:BB9B block
// stated at: $B6:BB9D block
// stated at: $B6:BBA5 block
//
// precision: reconstructed
//
//   $B6:BB49  A5 3E        LDA $3E
//   $B6:BB4B  C9 27 00     CMP #$0027
//   $B6:BB4E  F0 25        BEQ $BB75
//   $B6:BB50  C9 3B 00     CMP #$003B
//   $B6:BB53  F0 20        BEQ $BB75
//   $B6:BB55  C9 8C 00     CMP #$008C
//   $B6:BB58  F0 1B        BEQ $BB75
//   $B6:BB5A  C9 8D 00     CMP #$008D
//   $B6:BB5D  F0 16        BEQ $BB75
//   $B6:BB5F  C9 8E 00     CMP #$008E
//   $B6:BB62  F0 11        BEQ $BB75
//   $B6:BB64  C9 2E 00     CMP #$002E
//   $B6:BB67  F0 11        BEQ $BB7A
//   $B6:BB69  C9 38 00     CMP #$0038
//   $B6:BB6C  F0 0C        BEQ $BB7A
//   $B6:BB6E  C9 CC 00     CMP #$00CC
//   $B6:BB71  F0 07        BEQ $BB7A
//   $B6:BB73  18           CLC
//   $B6:BB74  6B           RTL
//   $B6:BB75  A2 A7 BB     LDX #$BBA7
//   $B6:BB78  80 03        BRA $BB7D
//   $B6:BB7A  A2 D3 BB     LDX #$BBD3
//   $B6:BB7D  4B           PHK
//   $B6:BB7E  AB           PLB
//   $B6:BB7F  A4 82        LDY $82
//   $B6:BB81  B9 19 0B     LDA $0B19,Y
//   $B6:BB84  80 06        BRA $BB8C
//   $B6:BB86  E8           INX
//   $B6:BB87  E8           INX
//   $B6:BB88  E8           INX
//   $B6:BB89  E8           INX
//   $B6:BB8A  E8           INX
//   $B6:BB8B  E8           INX
//   $B6:BB8C  DD 02 00     CMP $0002,X
//   $B6:BB8F  30 05        BMI $BB96
//   $B6:BB91  DD 04 00     CMP $0004,X
//   $B6:BB94  30 07        BMI $BB9D
//   $B6:BB96  3C 06 00     BIT $0006,X
//   $B6:BB99  D0 EB        BNE $BB86
//   $B6:BB9B  18           CLC
//   $B6:BB9C  6B           RTL
//   $B6:BB9D  B9 C1 0B     LDA $0BC1,Y
//   $B6:BBA0  DD 00 00     CMP $0000,X
//   $B6:BBA3  30 F6        BMI $BB9B
//   $B6:BBA5  38           SEC
//   $B6:BBA6  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BB49_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BB49_M0X0", 0xB6BB49);

    KIT_BLOCK(0xB6BB49, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BB49, 0x3E))); // $B6:BB49  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0027);                             // $B6:BB4B  CMP #$0027
    if (kit_branch(cpu, 0xB6BB49, cpu->flag_z)) goto block_BB75;         // $B6:BB4E  BEQ $BB75

    KIT_BLOCK(0xB6BB50, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003B);                             // $B6:BB50  CMP #$003B
    if (kit_branch(cpu, 0xB6BB50, cpu->flag_z)) goto block_BB75;         // $B6:BB53  BEQ $BB75

    KIT_BLOCK(0xB6BB55, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x008C);                             // $B6:BB55  CMP #$008C
    if (kit_branch(cpu, 0xB6BB55, cpu->flag_z)) goto block_BB75;         // $B6:BB58  BEQ $BB75

    KIT_BLOCK(0xB6BB5A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x008D);                             // $B6:BB5A  CMP #$008D
    if (kit_branch(cpu, 0xB6BB5A, cpu->flag_z)) goto block_BB75;         // $B6:BB5D  BEQ $BB75

    KIT_BLOCK(0xB6BB5F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x008E);                             // $B6:BB5F  CMP #$008E
    if (kit_branch(cpu, 0xB6BB5F, cpu->flag_z)) goto block_BB75;         // $B6:BB62  BEQ $BB75

    KIT_BLOCK(0xB6BB64, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x002E);                             // $B6:BB64  CMP #$002E
    if (kit_branch(cpu, 0xB6BB64, cpu->flag_z)) goto block_BB7A;         // $B6:BB67  BEQ $BB7A

    KIT_BLOCK(0xB6BB69, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0038);                             // $B6:BB69  CMP #$0038
    if (kit_branch(cpu, 0xB6BB69, cpu->flag_z)) goto block_BB7A;         // $B6:BB6C  BEQ $BB7A

    KIT_BLOCK(0xB6BB6E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x00CC);                                              // $B6:BB6E  CMP #$00CC
    if (kit_branch(cpu, 0xB6BB6E, cpu->flag_z)) goto block_BB7A;         // $B6:BB71  BEQ $BB7A

    KIT_BLOCK(0xB6BB73, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $B6:BB73  CLC
    KIT_RTL(0xB6BB74);                                                   // $B6:BB74  RTL

block_BB75:
    KIT_BLOCK(0xB6BB75, kit_cycles(kW16, kW16, {0xA2, 0x80}));
    kit_ldx16(cpu, 0xBBA7);                                              // $B6:BB75  LDX #$BBA7
    goto block_BB7D;                                                     // $B6:BB78  BRA $BB7D

block_BB7A:
    KIT_BLOCK(0xB6BB7A, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0xBBD3);                                    // $B6:BB7A  LDX #$BBD3

block_BB7D:
    KIT_BLOCK(0xB6BB7D, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA4, 0xB9, 0x80}));
    kit_phk(cpu);                                                        // $B6:BB7D  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:BB7E  PLB
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BB7D, 0x82))); // $B6:BB7F  LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB7D, 0x0B19)));  // $B6:BB81  LDA $0B19,Y
    goto block_BB8C;                                                     // $B6:BB84  BRA $BB8C

block_BB86:
    KIT_BLOCK(0xB6BB86, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE8, 0xE8, 0xE8, 0xE8}));
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB86  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB87  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB88  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB89  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB8A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:BB8B  INX

block_BB8C:
    KIT_BLOCK(0xB6BB8C, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BB8C, 0x0002))); // $B6:BB8C  CMP $0002,X
    if (kit_branch(cpu, 0xB6BB8C, cpu->flag_n)) goto block_BB96;         // $B6:BB8F  BMI $BB96

    KIT_BLOCK(0xB6BB91, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BB91, 0x0004))); // $B6:BB91  CMP $0004,X
    if (kit_branch(cpu, 0xB6BB91, cpu->flag_n)) goto block_BB9D;         // $B6:BB94  BMI $BB9D

block_BB96:
    KIT_BLOCK(0xB6BB96, kit_cycles(kW16, kW16, {0x3C, 0xD0}));
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BB96, 0x0006)));  // $B6:BB96  BIT $0006,X
    if (kit_branch(cpu, 0xB6BB96, !cpu->flag_z)) goto block_BB86;        // $B6:BB99  BNE $BB86

block_BB9B:
    KIT_BLOCK(0xB6BB9B, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $B6:BB9B  CLC
    KIT_RTL(0xB6BB9C);                                                   // $B6:BB9C  RTL

block_BB9D:
    KIT_BLOCK(0xB6BB9D, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BB9D, 0x0BC1))); // $B6:BB9D  LDA $0BC1,Y
    kit_cmp16<kFlagN | kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BB9D, 0x0000))); // $B6:BBA0  CMP $0000,X
    if (kit_branch(cpu, 0xB6BB9D, cpu->flag_n)) goto block_BB9B;         // $B6:BBA3  BMI $BB9B

    KIT_BLOCK(0xB6BBA5, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                        // $B6:BBA5  SEC
    KIT_RTL(0xB6BBA6);                                                   // $B6:BBA6  RTL
}
