// Distance removal of the buddy: Y = the active hero's slot; when the hero
// is 512 pixels or more away horizontally (a difference of -$8000 counts
// as $8000) the sprite is removed and carry is set, else carry clear with X =
// the slot.
//
// stated at: $BF:CADA JSL Player_GetIndexOffset_Far
// stated at: $BF:CADE LDX
// stated at: $BF:CAE0 LDA
// stated at: $BF:CAE7 BPL
// stated at: $BF:CAE9 EOR
// stated at: $BF:CAED CMP
// stated at: $BF:CAF0 BMI
// stated at: $BF:CAF2 JSL Sprite_Despawn
// stated at: $BF:CAF6 SEC
// stated at: $BF:CAF7 RTS
// stated at: $BF:CAF8 CLC
// stated at: $BF:CAF9 RTS
//
// precision: instruction
//
//   $BF:CADA  22 9C 9B 80  JSL $80:9B9C
//   $BF:CADE  A6 82        LDX $82
//   $BF:CAE0  B9 19 0B     LDA $0B19,Y
//   $BF:CAE3  38           SEC
//   $BF:CAE4  FD 19 0B     SBC $0B19,X
//   $BF:CAE7  10 04        BPL $CAED
//   $BF:CAE9  49 FF FF     EOR #$FFFF
//   $BF:CAEC  1A           INC A
//   $BF:CAED  C9 00 02     CMP #$0200
//   $BF:CAF0  30 06        BMI $CAF8
//   $BF:CAF2  22 76 F4 BD  JSL $BD:F476
//   $BF:CAF6  38           SEC
//   $BF:CAF7  60           RTS
//   $BF:CAF8  18           CLC
//   $BF:CAF9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCADA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCADA_M0X0", 0xBFCADA);

    KIT_BLOCK(0xBFCADA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFCADA);                   // $BF:CADA  JSL $80:9B9C

    KIT_BLOCK(0xBFCADE, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCADE, 0x82))); // $BF:CADE  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCADE, 0x0B19))); // $BF:CAE0  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:CAE3  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCADE, 0x0B19))); // $BF:CAE4  SBC $0B19,X
    if (kit_branch(cpu, 0xBFCADE, !cpu->flag_n)) goto block_CAED;        // $BF:CAE7  BPL $CAED

    KIT_BLOCK(0xBFCAE9, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:CAE9  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:CAEC  INC A

block_CAED:
    KIT_BLOCK(0xBFCAED, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0200);                                              // $BF:CAED  CMP #$0200
    if (kit_branch(cpu, 0xBFCAED, cpu->flag_n)) goto block_CAF8;         // $BF:CAF0  BMI $CAF8

    KIT_BLOCK(0xBFCAF2, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFCAF2);                              // $BF:CAF2  JSL $BD:F476

    KIT_BLOCK(0xBFCAF6, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:CAF6  SEC
    KIT_RTS(0xBFCAF7);                                                   // $BF:CAF7  RTS

block_CAF8:
    KIT_BLOCK(0xBFCAF8, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:CAF8  CLC
    KIT_RTS(0xBFCAF9);                                                   // $BF:CAF9  RTS
}
