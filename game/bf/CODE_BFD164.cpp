// Keg state: held by a sprite of type $50 (the barrel-throwing ape). An
// event taken by CODE_BFCD72 ends the frame through CODE_BFD161. While the
// holder in $1375,X links back to this slot and has type $50, the keg is
// placed at it (CODE_BFCCDB) and its box (Sprite_ComputeHitbox) tested
// against the active hero with mask 1 (CODE_BBA574), whose contact runs the
// enemy contact handler CODE_BFC745; RTL without an animation tick.
// Otherwise the keg is removed (JML Sprite_Despawn, whose RTL ends the
// frame).
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:D164-$D194, up to the next label CODE_BFD195
// free bytes: none
//
// stated at: $BF:D167 block
// stated at: $BF:D17D block
//
// precision: reconstructed
//
//   $BF:D164  20 72 CD     JSR $CD72
//   $BF:D167  B0 F8        BCS $D161
//   $BF:D169  A6 82        LDX $82
//   $BF:D16B  BD 75 13     LDA $1375,X
//   $BF:D16E  A8           TAY
//   $BF:D16F  8A           TXA
//   $BF:D170  D9 75 13     CMP $1375,Y
//   $BF:D173  D0 1C        BNE $D191
//   $BF:D175  B9 45 0D     LDA $0D45,Y
//   $BF:D178  C9 50 00     CMP #$0050
//   $BF:D17B  D0 14        BNE $D191
//   $BF:D17D  20 DB CC     JSR $CCDB
//   $BF:D180  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:D184  A9 01 00     LDA #$0001
//   $BF:D187  22 74 A5 BB  JSL $BB:A574
//   $BF:D18B  90 03        BCC $D190
//   $BF:D18D  20 45 C7     JSR $C745
//   $BF:D190  6B           RTL
//   $BF:D191  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD164_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD164_M0X0", 0xBFD164);

    KIT_BLOCK(0xBFD164, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCD72, 0xBFD164);                                 // $BF:D164  JSR $CD72

    KIT_BLOCK(0xBFD167, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFD167, cpu->flag_c)) KIT_JMP(lbl::CODE_BFD161, 0xBFD167); // $BF:D167  BCS $D161

    KIT_BLOCK(0xBFD169, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x8A, 0xD9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD169, 0x82))); // $BF:D169  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD169, 0x1375))); // $BF:D16B  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:D16E  TAY
    kit_txa16<kNoFlags>(cpu);                                            // $BF:D16F  TXA
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD169, 0x1375)));  // $BF:D170  CMP $1375,Y
    if (kit_branch(cpu, 0xBFD169, !cpu->flag_z)) goto block_D191;        // $BF:D173  BNE $D191

    KIT_BLOCK(0xBFD175, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD175, 0x0D45))); // $BF:D175  LDA $0D45,Y
    kit_cmp16(cpu, 0x0050);                                              // $BF:D178  CMP #$0050
    if (kit_branch(cpu, 0xBFD175, !cpu->flag_z)) goto block_D191;        // $BF:D17B  BNE $D191

    KIT_BLOCK(0xBFD17D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCCDB, 0xBFD17D);                                 // $BF:D17D  JSR $CCDB

    KIT_BLOCK(0xBFD180, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFD180);                        // $BF:D180  JSL $BB:A4D5

    KIT_BLOCK(0xBFD184, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:D184  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFD187);                                 // $BF:D187  JSL $BB:A574

    KIT_BLOCK(0xBFD18B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD18B, !cpu->flag_c)) goto block_D190;        // $BF:D18B  BCC $D190

    KIT_BLOCK(0xBFD18D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC745, 0xBFD18D);                                 // $BF:D18D  JSR $C745

block_D190:
    KIT_BLOCK(0xBFD190, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD190);                                                   // $BF:D190  RTL

block_D191:
    KIT_BLOCK(0xBFD191, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xBFD191);                              // $BF:D191  JML $BD:F476
}
