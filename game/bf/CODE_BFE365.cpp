// Barrel cannon start-up state (Y = the barrel's slot): the home point is
// the current x (horizontal travel) or y (vertical, bit $0008), the travel
// axis's velocity starts at the travel speed $0F25 (for vertical travel
// also the target y velocity $0F8D), the other axis's at the same speed in
// diagonal travel (bit $0010) and 0 otherwise; bit $0040 (travelling) takes
// the value of bit $0001; the state word goes up by one, the aim angle is
// the rest direction (low byte of $14C5) x 256 and the display frame is
// chosen (CODE_BFE770). Returns by RTL to the sprite pass.
//
// Bytes reconstructed from the routine's steps; its call fixes the lengths.
// Not listed: $BF:E3CA-$E3D9, the bytes the steps' shortest forms leave
// before CODE_BFE3DA.
// free bytes: $BF:E37F-$E383 $BF:E39E-$E3A2 BEQ over the speed load, the 0 of a non-diagonal barrel left by AND #$0010 in A (shortest)
// free bytes: $BF:E387 BRA from the horizontal path to the shared bit, state and aim steps (shortest)
//
// precision: reconstructed
//
//   $BF:E365  B9 5D 14     LDA $145D,Y
//   $BF:E368  29 08 00     AND #$0008
//   $BF:E36B  D0 1C        BNE $E389
//   $BF:E36D  B9 19 0B     LDA $0B19,Y
//   $BF:E370  99 75 13     STA $1375,Y
//   $BF:E373  B9 25 0F     LDA $0F25,Y
//   $BF:E376  99 89 0E     STA $0E89,Y
//   $BF:E379  B9 5D 14     LDA $145D,Y
//   $BF:E37C  29 10 00     AND #$0010
//   $BF:E37F  F0 03        BEQ $E384
//   $BF:E381  B9 25 0F     LDA $0F25,Y
//   $BF:E384  99 F1 0E     STA $0EF1,Y
//   $BF:E387  80 1D        BRA $E3A6
//   $BF:E389  B9 C1 0B     LDA $0BC1,Y
//   $BF:E38C  99 75 13     STA $1375,Y
//   $BF:E38F  B9 25 0F     LDA $0F25,Y
//   $BF:E392  99 8D 0F     STA $0F8D,Y
//   $BF:E395  99 F1 0E     STA $0EF1,Y
//   $BF:E398  B9 5D 14     LDA $145D,Y
//   $BF:E39B  29 10 00     AND #$0010
//   $BF:E39E  F0 03        BEQ $E3A3
//   $BF:E3A0  B9 25 0F     LDA $0F25,Y
//   $BF:E3A3  99 89 0E     STA $0E89,Y
//   $BF:E3A6  B9 5D 14     LDA $145D,Y
//   $BF:E3A9  EB           XBA
//   $BF:E3AA  4A           LSR A
//   $BF:E3AB  4A           LSR A
//   $BF:E3AC  59 5D 14     EOR $145D,Y
//   $BF:E3AF  29 40 00     AND #$0040
//   $BF:E3B2  59 5D 14     EOR $145D,Y
//   $BF:E3B5  99 5D 14     STA $145D,Y
//   $BF:E3B8  BB           TYX
//   $BF:E3B9  FE 29 10     INC $1029,X
//   $BF:E3BC  BD C5 14     LDA $14C5,X
//   $BF:E3BF  EB           XBA
//   $BF:E3C0  29 00 FF     AND #$FF00
//   $BF:E3C3  9D 91 14     STA $1491,X
//   $BF:E3C6  20 70 E7     JSR $E770
//   $BF:E3C9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE365_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE365_M0X0", 0xBFE365);

    KIT_BLOCK(0xBFE365, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE365, 0x145D))); // $BF:E365  LDA $145D,Y
    kit_and16<kFlagZ>(cpu, 0x0008);                                      // $BF:E368  AND #$0008
    if (kit_branch(cpu, 0xBFE365, !cpu->flag_z)) goto block_E389;        // $BF:E36B  BNE $E389

    KIT_BLOCK(0xBFE36D, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xB9, 0x99, 0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE36D, 0x0B19))); // $BF:E36D  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:E370  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE36D, 0x0F25))); // $BF:E373  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:E376  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE36D, 0x145D))); // $BF:E379  LDA $145D,Y
    kit_and16(cpu, 0x0010);                                              // $BF:E37C  AND #$0010
    if (kit_branch(cpu, 0xBFE36D, cpu->flag_z)) goto block_E384;         // $BF:E37F  BEQ $E384

    KIT_BLOCK(0xBFE381, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE381, 0x0F25)));  // $BF:E381  LDA $0F25,Y

block_E384:
    KIT_BLOCK(0xBFE384, kit_cycles(kW16, kW16, {0x99, 0x80}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:E384  STA $0EF1,Y
    goto block_E3A6;                                                     // $BF:E387  BRA $E3A6

block_E389:
    KIT_BLOCK(0xBFE389, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xB9, 0x99, 0x99, 0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE389, 0x0BC1))); // $BF:E389  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:E38C  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE389, 0x0F25))); // $BF:E38F  LDA $0F25,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F8D), cpu->a);                       // $BF:E392  STA $0F8D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:E395  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE389, 0x145D))); // $BF:E398  LDA $145D,Y
    kit_and16<kFlagZ>(cpu, 0x0010);                                      // $BF:E39B  AND #$0010
    if (kit_branch(cpu, 0xBFE389, cpu->flag_z)) goto block_E3A3;         // $BF:E39E  BEQ $E3A3

    KIT_BLOCK(0xBFE3A0, kit_cycles(kW16, kW16, {0xB9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE3A0, 0x0F25))); // $BF:E3A0  LDA $0F25,Y

block_E3A3:
    KIT_BLOCK(0xBFE3A3, kit_cycles(kW16, kW16, {0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:E3A3  STA $0E89,Y

block_E3A6:
    KIT_BLOCK(0xBFE3A6, kit_cycles(kW16, kW16, {0xB9, 0xEB, 0x4A, 0x4A, 0x59, 0x29, 0x59, 0x99, 0xBB, 0xFE, 0xBD, 0xEB, 0x29, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE3A6, 0x145D))); // $BF:E3A6  LDA $145D,Y
    kit_xba<kNoFlags>(cpu);                                              // $BF:E3A9  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E3AA  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E3AB  LSR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE3A6, 0x145D))); // $BF:E3AC  EOR $145D,Y
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $BF:E3AF  AND #$0040
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE3A6, 0x145D))); // $BF:E3B2  EOR $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:E3B5  STA $145D,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:E3B8  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $BF:E3B9  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE3A6, 0x14C5))); // $BF:E3BC  LDA $14C5,X
    kit_xba<kNoFlags>(cpu);                                              // $BF:E3BF  XBA
    kit_and16(cpu, 0xFF00);                                              // $BF:E3C0  AND #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:E3C3  STA $1491,X
    KIT_JSR(lbl::CODE_BFE770, 0xBFE3C6);                                 // $BF:E3C6  JSR $E770

    KIT_BLOCK(0xBFE3C9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFE3C9);                                                   // $BF:E3C9  RTL
}
