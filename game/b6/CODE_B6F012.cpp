// Boss move and target test (X from CurrentSpriteSlot): the side of x against BossTargetX $0FC1 (x
// >= target) is rotated into bit 15 of dp $4C, the movement step CODE_B6E15F moves the boss within
// the arena (and writes $4C when it clamps), then x equal to the target gives carry set, else the
// carry is the new side XOR bit 15 of $4C. RTS with X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F02C exactly.
// free bytes: $B6:F012-$F013 LDX $82 direct page (shortest)
// free bytes: $B6:F01A-$F01B ROR $4C direct page (shortest)
// free bytes: $B6:F028-$F029 EOR $4C direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F012  A6 82        LDX $82
//   $B6:F014  BD 19 0B     LDA $0B19,X
//   $B6:F017  DD C1 0F     CMP $0FC1,X
//   $B6:F01A  66 4C        ROR $4C
//   $B6:F01C  20 5F E1     JSR $E15F
//   $B6:F01F  BD 19 0B     LDA $0B19,X
//   $B6:F022  DD C1 0F     CMP $0FC1,X
//   $B6:F025  F0 04        BEQ $F02B
//   $B6:F027  6A           ROR A
//   $B6:F028  45 4C        EOR $4C
//   $B6:F02A  0A           ASL A
//   $B6:F02B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F012_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F012_M0X0", 0xB6F012);

    KIT_BLOCK(0xB6F012, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xDD, 0x66, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F012, 0x82))); // $B6:F012  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F012, 0x0B19))); // $B6:F014  LDA $0B19,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F012, 0x0FC1))); // $B6:F017  CMP $0FC1,X
    kit_ror16(cpu, kit_dp_c(cpu, 0xB6F012, 0x4C));                       // $B6:F01A  ROR $4C
    KIT_JSR(lbl::CODE_B6E15F, 0xB6F01C);                                 // $B6:F01C  JSR $E15F

    KIT_BLOCK(0xB6F01F, kit_cycles(kW16, kW16, {0xBD, 0xDD, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F01F, 0x0B19))); // $B6:F01F  LDA $0B19,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F01F, 0x0FC1)));  // $B6:F022  CMP $0FC1,X
    if (kit_branch(cpu, 0xB6F01F, cpu->flag_z)) goto block_F02B;         // $B6:F025  BEQ $F02B

    KIT_BLOCK(0xB6F027, kit_cycles(kW16, kW16, {0x6A, 0x45, 0x0A}));
    kit_ror_a16<kNoFlags>(cpu);                                          // $B6:F027  ROR A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F027, 0x4C))); // $B6:F028  EOR $4C
    kit_asl_a16(cpu);                                                    // $B6:F02A  ASL A

block_F02B:
    KIT_BLOCK(0xB6F02B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6F02B);                                                   // $B6:F02B  RTS
}
