// Hero state waiting on the partner's state $26: marks the frame in bit 15
// of $1271 (before anything else, on every path). While the partner (slot
// offset XOR 6) is in state $26 the hero only takes over the partner's
// facing (bit 14 of the attribute word, every other bit kept); once the
// partner is in any other state the hero takes state 2 and animation 7 and
// the follow path is rebuilt. Entered by the hero state dispatcher's tail
// jump with Y = CurrentSpriteSlot; its RTL returns into the sprite pass.
//
// free bytes: none
// stated at: $BF:9973 block
// stated at: $BF:998A block
// stated at: $BF:999A block
// stated at: $BF:99A3 JSL Player_SetAnimation
// stated at: $BF:99A7 block
// stated at: $BF:99A7 JSL CODE_BCB872
// stated at: $BF:99AB block
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($99A3,
// $99A7), resume points ($998A, $999A, $99AB) and the next routine at
// $99AC fix every instruction length.
//
//   $BF:9973  B9 71 12     LDA $1271,Y
//   $BF:9976  09 00 80     ORA #$8000
//   $BF:9979  99 71 12     STA $1271,Y
//   $BF:997C  BB           TYX
//   $BF:997D  98           TYA
//   $BF:997E  49 06 00     EOR #$0006
//   $BF:9981  A8           TAY
//   $BF:9982  B9 29 10     LDA $1029,Y
//   $BF:9985  C9 26 00     CMP #$0026
//   $BF:9988  D0 10        BNE $999A
//   $BF:998A  B9 69 0C     LDA $0C69,Y
//   $BF:998D  5D 69 0C     EOR $0C69,X
//   $BF:9990  29 00 40     AND #$4000
//   $BF:9993  5D 69 0C     EOR $0C69,X
//   $BF:9996  9D 69 0C     STA $0C69,X
//   $BF:9999  6B           RTL
//   $BF:999A  A9 02 00     LDA #$0002
//   $BF:999D  9D 29 10     STA $1029,X
//   $BF:99A0  A9 07 00     LDA #$0007
//   $BF:99A3  22 A4 80 BE  JSL $BE:80A4
//   $BF:99A7  22 72 B8 BC  JSL $BC:B872
//   $BF:99AB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9973_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9973_M0X0", 0xBF9973);

    KIT_BLOCK(0xBF9973, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xBB, 0x98, 0x49, 0xA8, 0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9973, 0x1271))); // $BF:9973  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:9976  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:9979  STA $1271,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:997C  TYX
    kit_tya16<kNoFlags>(cpu);                                            // $BF:997D  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:997E  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:9981  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9973, 0x1029))); // $BF:9982  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0026);                             // $BF:9985  CMP #$0026
    if (kit_branch(cpu, 0xBF9973, !cpu->flag_z)) goto block_999A;        // $BF:9988  BNE $999A

    KIT_BLOCK(0xBF998A, kit_cycles(kW16, kW16, {0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF998A, 0x0C69))); // $BF:998A  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF998A, 0x0C69))); // $BF:998D  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BF:9990  AND #$4000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF998A, 0x0C69)));  // $BF:9993  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9996  STA $0C69,X
    KIT_RTL(0xBF9999);                                                   // $BF:9999  RTL

block_999A:
    KIT_BLOCK(0xBF999A, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:999A  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:999D  STA $1029,X
    kit_lda16(cpu, 0x0007);                                              // $BF:99A0  LDA #$0007
    KIT_JSL(lbl::Player_SetAnimation, 0xBF99A3);                         // $BF:99A3  JSL $BE:80A4

    KIT_BLOCK(0xBF99A7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0xBF99A7);                                 // $BF:99A7  JSL $BC:B872

    KIT_BLOCK(0xBF99AB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF99AB);                                                   // $BF:99AB  RTL
}
