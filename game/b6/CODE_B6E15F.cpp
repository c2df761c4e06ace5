// Boss movement step, last entry: applies the velocities
// (Sprite_ApplyVelocity_Map, which leaves X = the slot), then keeps x
// between the camera bound $1B23 and $1B25 + $0100: a position outside is
// put on the nearer limit (the lower one on equal distances), with the two
// distances in dp $4C and the right limit in dp $4E.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:E181 $B6:E196 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:E18A $B6:E19D $4E direct page, not absolute $004E (shortest)
// stated at: $B6:E15F JSR Sprite_ApplyVelocity_Map
// stated at: $B6:E162 block
// stated at: $B6:E16A block
// stated at: $B6:E16F block
// stated at: $B6:E174 block
// stated at: $B6:E17D EOR
// stated at: $B6:E181 block
// stated at: $B6:E183 block
// stated at: $B6:E192 EOR
// stated at: $B6:E196 block
// stated at: $B6:E19D block
// stated at: $B6:E19F block
// stated at: $B6:E1A2 RTS
//
// precision: reconstructed
//
//   $B6:E15F  20 90 93     JSR $9390
//   $B6:E162  BD 19 0B     LDA $0B19,X
//   $B6:E165  CD 23 1B     CMP $1B23
//   $B6:E168  90 0A        BCC $E174
//   $B6:E16A  E9 00 01     SBC #$0100
//   $B6:E16D  90 33        BCC $E1A2
//   $B6:E16F  CD 25 1B     CMP $1B25
//   $B6:E172  90 2E        BCC $E1A2
//   $B6:E174  AD 23 1B     LDA $1B23
//   $B6:E177  38           SEC
//   $B6:E178  FD 19 0B     SBC $0B19,X
//   $B6:E17B  10 04        BPL $E181
//   $B6:E17D  49 FF FF     EOR #$FFFF
//   $B6:E180  1A           INC A
//   $B6:E181  85 4C        STA $4C
//   $B6:E183  AD 25 1B     LDA $1B25  // block
//   $B6:E186  18           CLC
//   $B6:E187  69 00 01     ADC #$0100
//   $B6:E18A  85 4E        STA $4E
//   $B6:E18C  38           SEC
//   $B6:E18D  FD 19 0B     SBC $0B19,X
//   $B6:E190  10 04        BPL $E196
//   $B6:E192  49 FF FF     EOR #$FFFF
//   $B6:E195  1A           INC A
//   $B6:E196  C5 4C        CMP $4C
//   $B6:E198  AD 23 1B     LDA $1B23
//   $B6:E19B  B0 02        BCS $E19F
//   $B6:E19D  A5 4E        LDA $4E
//   $B6:E19F  9D 19 0B     STA $0B19,X
//   $B6:E1A2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E15F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E15F_M0X0", 0xB6E15F);

    KIT_BLOCK(0xB6E15F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6E15F);                    // $B6:E15F  JSR $9390

    KIT_BLOCK(0xB6E162, kit_cycles(kW16, kW16, {0xBD, 0xCD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E162, 0x0B19))); // $B6:E162  LDA $0B19,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));         // $B6:E165  CMP $1B23
    if (kit_branch(cpu, 0xB6E162, !cpu->flag_c)) goto block_E174;        // $B6:E168  BCC $E174

    KIT_BLOCK(0xB6E16A, kit_cycles(kW16, kW16, {0xE9, 0x90}));
    kit_sbc16(cpu, 0x0100);                                              // $B6:E16A  SBC #$0100
    if (kit_branch(cpu, 0xB6E16A, !cpu->flag_c)) goto block_E1A2;        // $B6:E16D  BCC $E1A2

    KIT_BLOCK(0xB6E16F, kit_cycles(kW16, kW16, {0xCD, 0x90}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B25)));                 // $B6:E16F  CMP $1B25
    if (kit_branch(cpu, 0xB6E16F, !cpu->flag_c)) goto block_E1A2;        // $B6:E172  BCC $E1A2

block_E174:
    KIT_BLOCK(0xB6E174, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));       // $B6:E174  LDA $1B23
    kit_sec(cpu);                                                        // $B6:E177  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E174, 0x0B19))); // $B6:E178  SBC $0B19,X
    if (kit_branch(cpu, 0xB6E174, !cpu->flag_n)) goto block_E181;        // $B6:E17B  BPL $E181

    KIT_BLOCK(0xB6E17D, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E17D  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E180  INC A

block_E181:
    KIT_BLOCK(0xB6E181, kit_cycles(kW16, kW16, {0x85}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E181, 0x4C), cpu->a);                // $B6:E181  STA $4C

    KIT_BLOCK(0xB6E183, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x85, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B25)));       // $B6:E183  LDA $1B25
    kit_clc(cpu);                                                        // $B6:E186  CLC
    kit_adc16<kNoFlags>(cpu, 0x0100);                                    // $B6:E187  ADC #$0100
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E183, 0x4E), cpu->a);                // $B6:E18A  STA $4E
    kit_sec(cpu);                                                        // $B6:E18C  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E183, 0x0B19))); // $B6:E18D  SBC $0B19,X
    if (kit_branch(cpu, 0xB6E183, !cpu->flag_n)) goto block_E196;        // $B6:E190  BPL $E196

    KIT_BLOCK(0xB6E192, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:E192  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:E195  INC A

block_E196:
    KIT_BLOCK(0xB6E196, kit_cycles(kW16, kW16, {0xC5, 0xAD, 0xB0}));
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E196, 0x4C))); // $B6:E196  CMP $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));                 // $B6:E198  LDA $1B23
    if (kit_branch(cpu, 0xB6E196, cpu->flag_c)) goto block_E19F;         // $B6:E19B  BCS $E19F

    KIT_BLOCK(0xB6E19D, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6E19D, 0x4E)));        // $B6:E19D  LDA $4E

block_E19F:
    KIT_BLOCK(0xB6E19F, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:E19F  STA $0B19,X

block_E1A2:
    KIT_BLOCK(0xB6E1A2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6E1A2);                                                   // $B6:E1A2  RTS
}
