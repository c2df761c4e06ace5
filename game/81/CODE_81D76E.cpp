// Sub-state 1 of state 15: the slot's state routine ($152D), the script
// tick; below x $0180 it stops (x velocity 0), moves to sub-state 2 and
// starts script $E89F. It fades the caption out on every run.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D77A $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D76E block
// stated at: $81:D772 JSL Player_CallStateRoutine_Far
// stated at: $81:D776 block
// stated at: $81:D776 JSL CODE_81D8E4
// stated at: $81:D77A block
// stated at: $81:D782 BCS $D791
// stated at: $81:D784 block
// stated at: $81:D78D JSL CODE_81D8CB
// stated at: $81:D791 block
// stated at: $81:D792 JSR CODE_81D877
// stated at: $81:D795 block
// stated at: $81:D795 RTL
//
// precision: reconstructed
//
//   $81:D76E  BB           TYX
//   $81:D76F  BD 2D 15     LDA $152D,X
//   $81:D772  22 75 F1 BF  JSL $BF:F175
//   $81:D776  22 E4 D8 81  JSL $81:D8E4
//   $81:D77A  A6 82        LDX $82
//   $81:D77C  BD 19 0B     LDA $0B19,X
//   $81:D77F  C9 80 01     CMP #$0180
//   $81:D782  B0 0D        BCS $D791
//   $81:D784  9E 89 0E     STZ $0E89,X
//   $81:D787  FE 61 15     INC $1561,X
//   $81:D78A  A9 9F E8     LDA #$E89F
//   $81:D78D  22 CB D8 81  JSL $81:D8CB
//   $81:D791  38           SEC
//   $81:D792  20 77 D8     JSR $D877
//   $81:D795  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D76E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D76E_M0X0", 0x81D76E);

    KIT_BLOCK(0x81D76E, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D76E  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D76E, 0x152D)));  // $81:D76F  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D772);                 // $81:D772  JSL $BF:F175

    KIT_BLOCK(0x81D776, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D776);                                 // $81:D776  JSL $81:D8E4

    KIT_BLOCK(0x81D77A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D77A, 0x82))); // $81:D77A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D77A, 0x0B19))); // $81:D77C  LDA $0B19,X
    kit_cmp16(cpu, 0x0180);                                              // $81:D77F  CMP #$0180
    if (kit_branch(cpu, 0x81D77A, cpu->flag_c)) goto block_D791;         // $81:D782  BCS $D791

    KIT_BLOCK(0x81D784, kit_cycles(kW16, kW16, {0x9E, 0xFE, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D784  STZ $0E89,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $81:D787  INC $1561,X
    kit_lda16(cpu, 0xE89F);                                              // $81:D78A  LDA #$E89F
    KIT_JSL(lbl::CODE_81D8CB, 0x81D78D);                                 // $81:D78D  JSL $81:D8CB

block_D791:
    KIT_BLOCK(0x81D791, kit_cycles(kW16, kW16, {0x38, 0x20}));
    kit_sec(cpu);                                                        // $81:D791  SEC
    KIT_JSR(lbl::CODE_81D877, 0x81D792);                                 // $81:D792  JSR $D877

    KIT_BLOCK(0x81D795, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D795);                                                   // $81:D795  RTL
}
