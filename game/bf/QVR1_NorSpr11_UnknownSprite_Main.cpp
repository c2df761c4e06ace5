// Main routine of sprite type $11, a position trigger: once the active hero's
// x has reached the trigger's (sign of hero x - trigger x clear), the hero
// enters state $1B whatever state it is in, its HeroRecord word $1705 takes
// the trigger's parameter $1375 and the slot is freed (placement byte kept).
// Until then the trigger removes itself, placement byte cleared, whenever it
// lies outside the window around the camera.
// extent: $BF:D8EE-$D919, the routine's stated addresses
// stated at: $BF:D8EE JSL Player_GetIndexOffset_Far
// stated at: $BF:D8F2 LDX
// stated at: $BF:D8FA BMI
// stated at: $BF:D8FC LDA
// stated at: $BF:D90A JSL CODE_BDF488
// stated at: $BF:D90E RTL
// stated at: $BF:D90F JSL CODE_BDF7D0
// stated at: $BF:D913 BCC
// stated at: $BF:D915 JSL CODE_BDF6D4
// stated at: $BF:D919 RTL
//
// precision: instruction
//
//   $BF:D8EE  22 9C 9B 80  JSL $80:9B9C
//   $BF:D8F2  A6 82        LDX $82
//   $BF:D8F4  B9 19 0B     LDA $0B19,Y
//   $BF:D8F7  DD 19 0B     CMP $0B19,X
//   $BF:D8FA  30 13        BMI $D90F
//   $BF:D8FC  A9 1B 00     LDA #$001B
//   $BF:D8FF  99 29 10     STA $1029,Y
//   $BF:D902  88           DEY
//   $BF:D903  88           DEY
//   $BF:D904  BD 75 13     LDA $1375,X
//   $BF:D907  99 05 17     STA $1705,Y
//   $BF:D90A  22 88 F4 BD  JSL $BD:F488
//   $BF:D90E  6B           RTL
//   $BF:D90F  22 D0 F7 BD  JSL $BD:F7D0
//   $BF:D913  90 04        BCC $D919
//   $BF:D915  22 D4 F6 BD  JSL $BD:F6D4
//   $BF:D919  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr11_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr11_UnknownSprite_Main_M0X0", 0xBFD8EE);

    KIT_BLOCK(0xBFD8EE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFD8EE);                   // $BF:D8EE  JSL $80:9B9C

    KIT_BLOCK(0xBFD8F2, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xDD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD8F2, 0x82))); // $BF:D8F2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFD8F2, 0x0B19))); // $BF:D8F4  LDA $0B19,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD8F2, 0x0B19)));  // $BF:D8F7  CMP $0B19,X
    if (kit_branch(cpu, 0xBFD8F2, cpu->flag_n)) goto block_D90F;         // $BF:D8FA  BMI $D90F

    KIT_BLOCK(0xBFD8FC, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x88, 0x88, 0xBD, 0x99, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x001B);                                    // $BF:D8FC  LDA #$001B
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:D8FF  STA $1029,Y
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D902  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:D903  DEY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD8FC, 0x1375)));  // $BF:D904  LDA $1375,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1705), cpu->a);                       // $BF:D907  STA $1705,Y
    KIT_JSL(lbl::CODE_BDF488, 0xBFD90A);                                 // $BF:D90A  JSL $BD:F488

    KIT_BLOCK(0xBFD90E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD90E);                                                   // $BF:D90E  RTL

block_D90F:
    KIT_BLOCK(0xBFD90F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xBFD90F);                                 // $BF:D90F  JSL $BD:F7D0

    KIT_BLOCK(0xBFD913, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFD913, !cpu->flag_c)) goto block_D919;        // $BF:D913  BCC $D919

    KIT_BLOCK(0xBFD915, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xBFD915);                                 // $BF:D915  JSL $BD:F6D4

block_D919:
    KIT_BLOCK(0xBFD919, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD919);                                                   // $BF:D919  RTL
}
