// Minecart: the landing and rolling sparks. Off the ground ($1631,X not 0):
// carry set. On the ground with A = 0 (it was on the ground before): a
// random word (CODE_BFFA4D) of $F800 or more (1 in 32) plays effect $59
// (Sound_QueueSFX_Far), else carry set; with A not 0 (touch-down): effect 2
// (Sound_QueueSFX_Alt2_Far) unless bit 15 of $1E0F is set. Firing spawns the
// first spark (CODE_B6A58D, Y = $C60F, A = 0) and sets the second-spark
// countdown $145D,X to 15, or 5 when the pose offset $1341,X is 0; carry
// clear.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths (the pose-offset test by LDY, keeping
// A).
//
// free bytes: $B6:A523 $B6:A556 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:A53F BRA, not JMP (shortest)
// stated at: $B6:A523 block
// stated at: $B6:A52A block
// stated at: $B6:A52F block
// stated at: $B6:A52F JSL CODE_BFFA4D
// stated at: $B6:A533 block
// stated at: $B6:A538 block
// stated at: $B6:A53B JSL Sound_QueueSFX_Far
// stated at: $B6:A53F block
// stated at: $B6:A541 block
// stated at: $B6:A546 block
// stated at: $B6:A549 JSL Sound_QueueSFX_Alt2_Far
// stated at: $B6:A54D block
// stated at: $B6:A553 JSR CODE_B6A58D
// stated at: $B6:A556 block
// stated at: $B6:A560 block
// stated at: $B6:A563 block
// stated at: $B6:A567 RTS
// stated at: $B6:A568 block
// stated at: $B6:A569 RTS
//
// precision: reconstructed
//
//   $B6:A523  A6 82        LDX $82
//   $B6:A525  BC 31 16     LDY $1631,X
//   $B6:A528  D0 3E        BNE $A568
//   $B6:A52A  C9 00 00     CMP #$0000
//   $B6:A52D  D0 12        BNE $A541
//   $B6:A52F  22 4D FA BF  JSL $BF:FA4D
//   $B6:A533  C9 00 F8     CMP #$F800
//   $B6:A536  90 30        BCC $A568
//   $B6:A538  A9 59 00     LDA #$0059
//   $B6:A53B  22 09 FB BF  JSL $BF:FB09
//   $B6:A53F  80 0C        BRA $A54D
//   $B6:A541  AD 0F 1E     LDA $1E0F
//   $B6:A544  30 07        BMI $A54D
//   $B6:A546  A9 02 00     LDA #$0002
//   $B6:A549  22 27 FB BF  JSL $BF:FB27
//   $B6:A54D  A0 0F C6     LDY #$C60F
//   $B6:A550  A9 00 00     LDA #$0000
//   $B6:A553  20 8D A5     JSR $A58D
//   $B6:A556  A6 82        LDX $82
//   $B6:A558  A9 0F 00     LDA #$000F
//   $B6:A55B  BC 41 13     LDY $1341,X
//   $B6:A55E  D0 03        BNE $A563
//   $B6:A560  A9 05 00     LDA #$0005
//   $B6:A563  9D 5D 14     STA $145D,X
//   $B6:A566  18           CLC
//   $B6:A567  60           RTS
//   $B6:A568  38           SEC
//   $B6:A569  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A523_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A523_M0X0", 0xB6A523);

    KIT_BLOCK(0xB6A523, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A523, 0x82))); // $B6:A523  LDX $82
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A523, 0x1631)));  // $B6:A525  LDY $1631,X
    if (kit_branch(cpu, 0xB6A523, !cpu->flag_z)) goto block_A568;        // $B6:A528  BNE $A568

    KIT_BLOCK(0xB6A52A, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0000);                                              // $B6:A52A  CMP #$0000
    if (kit_branch(cpu, 0xB6A52A, !cpu->flag_z)) goto block_A541;        // $B6:A52D  BNE $A541

    KIT_BLOCK(0xB6A52F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFFA4D, 0xB6A52F);                                 // $B6:A52F  JSL $BF:FA4D

    KIT_BLOCK(0xB6A533, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0xF800);                                              // $B6:A533  CMP #$F800
    if (kit_branch(cpu, 0xB6A533, !cpu->flag_c)) goto block_A568;        // $B6:A536  BCC $A568

    KIT_BLOCK(0xB6A538, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0059);                                              // $B6:A538  LDA #$0059
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6A53B);                          // $B6:A53B  JSL $BF:FB09

    KIT_BLOCK(0xB6A53F, kit_cycles(kW16, kW16, {0x80}));
    goto block_A54D;                                                     // $B6:A53F  BRA $A54D

block_A541:
    KIT_BLOCK(0xB6A541, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));         // $B6:A541  LDA $1E0F
    if (kit_branch(cpu, 0xB6A541, cpu->flag_n)) goto block_A54D;         // $B6:A544  BMI $A54D

    KIT_BLOCK(0xB6A546, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $B6:A546  LDA #$0002
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6A549);                     // $B6:A549  JSL $BF:FB27

block_A54D:
    KIT_BLOCK(0xB6A54D, kit_cycles(kW16, kW16, {0xA0, 0xA9, 0x20}));
    kit_ldy16<kNoFlags>(cpu, 0xC60F);                                    // $B6:A54D  LDY #$C60F
    kit_lda16(cpu, 0x0000);                                              // $B6:A550  LDA #$0000
    KIT_JSR(lbl::CODE_B6A58D, 0xB6A553);                                 // $B6:A553  JSR $A58D

    KIT_BLOCK(0xB6A556, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0xBC, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A556, 0x82))); // $B6:A556  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $B6:A558  LDA #$000F
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A556, 0x1341)));  // $B6:A55B  LDY $1341,X
    if (kit_branch(cpu, 0xB6A556, !cpu->flag_z)) goto block_A563;        // $B6:A55E  BNE $A563

    KIT_BLOCK(0xB6A560, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0005);                                              // $B6:A560  LDA #$0005

block_A563:
    KIT_BLOCK(0xB6A563, kit_cycles(kW16, kW16, {0x9D, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:A563  STA $145D,X
    kit_clc(cpu);                                                        // $B6:A566  CLC
    KIT_RTS(0xB6A567);                                                   // $B6:A567  RTS

block_A568:
    KIT_BLOCK(0xB6A568, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:A568  SEC
    KIT_RTS(0xB6A569);                                                   // $B6:A569  RTS
}
