// Blinking movement state of the boss (Y = the boss slot): keeps the vertical speed $0EF1 on the
// stack, runs the shared movement routine $152D and puts the old speed back unless the new one is
// negative; then the animation step and a blink step, whose end gives collision class 1 back. RTL.
//
// Bytes reconstructed from the routine's steps; their length is not fixed by the description: they
// end 1 byte before the next label ($B6:DA26), which stays unlisted.
// extent: $B6:D9FF-$DA25, up to the next label CODE_B6DA26
// gap: $B6:DA25 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:DA0A-$DA0B LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D9FF  B9 F1 0E     LDA $0EF1,Y
//   $B6:DA02  48           PHA
//   $B6:DA03  B9 2D 15     LDA $152D,Y
//   $B6:DA06  22 75 F1 BF  JSL $BF:F175
//   $B6:DA0A  A6 82        LDX $82
//   $B6:DA0C  68           PLA
//   $B6:DA0D  BC F1 0E     LDY $0EF1,X
//   $B6:DA10  30 03        BMI $DA15
//   $B6:DA12  9D F1 0E     STA $0EF1,X
//   $B6:DA15  22 E1 80 BE  JSL $BE:80E1
//   $B6:DA19  20 26 DA     JSR $DA26
//   $B6:DA1C  B0 06        BCS $DA24
//   $B6:DA1E  A9 01 00     LDA #$0001
//   $B6:DA21  9D A1 11     STA $11A1,X
//   $B6:DA24  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D9FF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D9FF_M0X0", 0xB6D9FF);

    KIT_BLOCK(0xB6D9FF, kit_cycles(kW16, kW16, {0xB9, 0x48, 0xB9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D9FF, 0x0EF1))); // $B6:D9FF  LDA $0EF1,Y
    kit_pha16(cpu);                                                      // $B6:DA02  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D9FF, 0x152D)));  // $B6:DA03  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6DA06);                 // $B6:DA06  JSL $BF:F175

    KIT_BLOCK(0xB6DA0A, kit_cycles(kW16, kW16, {0xA6, 0x68, 0xBC, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DA0A, 0x82))); // $B6:DA0A  LDX $82
    kit_pla16<kNoFlags>(cpu);                                            // $B6:DA0C  PLA
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DA0A, 0x0EF1)));  // $B6:DA0D  LDY $0EF1,X
    if (kit_branch(cpu, 0xB6DA0A, cpu->flag_n)) goto block_DA15;         // $B6:DA10  BMI $DA15

    KIT_BLOCK(0xB6DA12, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:DA12  STA $0EF1,X

block_DA15:
    KIT_BLOCK(0xB6DA15, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6DA15);                                // $B6:DA15  JSL $BE:80E1

    KIT_BLOCK(0xB6DA19, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DA26, 0xB6DA19);                                 // $B6:DA19  JSR $DA26

    KIT_BLOCK(0xB6DA1C, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6DA1C, cpu->flag_c)) goto block_DA24;         // $B6:DA1C  BCS $DA24

    KIT_BLOCK(0xB6DA1E, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0001);                                              // $B6:DA1E  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:DA21  STA $11A1,X

block_DA24:
    KIT_BLOCK(0xB6DA24, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DA24);                                                   // $B6:DA24  RTL
}
