// Far entry of terrain collision B for the minecart: gravity, the ageing of
// the collision flags, the collision with both horizontal speeds kept across
// it, then a terrain probe 16 pixels ahead in the direction of the X speed
// (right when it is 0) whose surface code goes to $1491,X.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: $BF:FB72 $9C direct page, not absolute $009C (shortest)
//
// precision: reconstructed
//
//   $BF:FB46  20 2B B1     JSR $B12B
//   $BF:FB49  20 9A A8     JSR $A89A
//   $BF:FB4C  BD 25 0F     LDA $0F25,X
//   $BF:FB4F  48           PHA
//   $BF:FB50  BD 89 0E     LDA $0E89,X
//   $BF:FB53  48           PHA
//   $BF:FB54  20 7F FB     JSR $FB7F
//   $BF:FB57  68           PLA
//   $BF:FB58  9D 89 0E     STA $0E89,X
//   $BF:FB5B  68           PLA
//   $BF:FB5C  9D 25 0F     STA $0F25,X
//   $BF:FB5F  A9 10 00     LDA #$0010
//   $BF:FB62  BC 89 0E     LDY $0E89,X
//   $BF:FB65  10 03        BPL $FB6A
//   $BF:FB67  A9 F0 FF     LDA #$FFF0
//   $BF:FB6A  18           CLC
//   $BF:FB6B  7D 19 0B     ADC $0B19,X
//   $BF:FB6E  22 03 80 81  JSL $81:8003
//   $BF:FB72  A5 9C        LDA $9C
//   $BF:FB74  9D 91 14     STA $1491,X
//   $BF:FB77  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFB46_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFB46_M0X0", 0xBFFB46);

    KIT_BLOCK(0xBFFB46, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB12B, 0xBFFB46);                                 // $BF:FB46  JSR $B12B

    KIT_BLOCK(0xBFFB49, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFFB49);                  // $BF:FB49  JSR $A89A

    KIT_BLOCK(0xBFFB4C, kit_cycles(kW16, kW16, {0xBD, 0x48, 0xBD, 0x48, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB4C, 0x0F25))); // $BF:FB4C  LDA $0F25,X
    kit_pha16(cpu);                                                      // $BF:FB4F  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB4C, 0x0E89)));  // $BF:FB50  LDA $0E89,X
    kit_pha16(cpu);                                                      // $BF:FB53  PHA
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFFB54);                    // $BF:FB54  JSR $FB7F

    KIT_BLOCK(0xBFFB57, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x68, 0x9D, 0xA9, 0xBC, 0x10}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:FB57  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:FB58  STA $0E89,X
    kit_pla16<kNoFlags>(cpu);                                            // $BF:FB5B  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:FB5C  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:FB5F  LDA #$0010
    kit_ldy16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB57, 0x0E89))); // $BF:FB62  LDY $0E89,X
    if (kit_branch(cpu, 0xBFFB57, !cpu->flag_n)) goto block_FB6A;        // $BF:FB65  BPL $FB6A

    KIT_BLOCK(0xBFFB67, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xFFF0);                                    // $BF:FB67  LDA #$FFF0

block_FB6A:
    KIT_BLOCK(0xBFFB6A, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x22}));
    kit_clc(cpu);                                                        // $BF:FB6A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFB6A, 0x0B19)));  // $BF:FB6B  ADC $0B19,X
    KIT_JSL(lbl::CODE_818003, 0xBFFB6E);                                 // $BF:FB6E  JSL $81:8003

    KIT_BLOCK(0xBFFB72, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFB72, 0x9C)));        // $BF:FB72  LDA $9C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:FB74  STA $1491,X
    KIT_RTL(0xBFFB77);                                                   // $BF:FB77  RTL
}
