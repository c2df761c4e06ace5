// Far animation tick (from bank $BF): X = CurrentSpriteSlot; a negative rate
// $1139,X goes to the backward tick CODE_BE845B; otherwise $1105,X = $1105,X
// - $1139,X, a result above 0 ends with the long return at CODE_BE845A, and
// else the data bank becomes $BE, Y = $116D,X and the routine runs into the
// far forward step CODE_BE842E.
//
// Bytes reconstructed from the routine's steps. They fill the space up to
// CODE_BE842E exactly.
//
// free bytes: $BE:8416-$841A LDA $1139,X / BMI for "rate negative" (shortest)
// free bytes: $BE:841B-$8429 the timer step of Anim_Advance (stated)
// free bytes: $BE:8414-$8415 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:8414  A6 82        LDX $82
//   $BE:8416  BD 39 11     LDA $1139,X
//   $BE:8419  30 40        BMI $845B
//   $BE:841B  BD 05 11     LDA $1105,X
//   $BE:841E  38           SEC
//   $BE:841F  FD 39 11     SBC $1139,X
//   $BE:8422  9D 05 11     STA $1105,X
//   $BE:8425  F0 02        BEQ $8429
//   $BE:8427  10 31        BPL $845A
//   $BE:8429  4B           PHK
//   $BE:842A  AB           PLB
//   $BE:842B  BC 6D 11     LDY $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8414_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8414_M0X0", 0xBE8414);

    KIT_BLOCK(0xBE8414, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8414, 0x82))); // $BE:8414  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8414, 0x1139)));  // $BE:8416  LDA $1139,X
    if (kit_branch(cpu, 0xBE8414, cpu->flag_n)) KIT_JMP(lbl::CODE_BE845B, 0xBE8419); // $BE:8419  BMI $845B

    KIT_BLOCK(0xBE841B, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE841B, 0x1105))); // $BE:841B  LDA $1105,X
    kit_sec(cpu);                                                        // $BE:841E  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE841B, 0x1139)));  // $BE:841F  SBC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:8422  STA $1105,X
    if (kit_branch(cpu, 0xBE841B, cpu->flag_z)) goto block_8429;         // $BE:8425  BEQ $8429

    KIT_BLOCK(0xBE8427, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBE8427, !cpu->flag_n)) KIT_JMP(lbl::CODE_BE845A, 0xBE8427); // $BE:8427  BPL $845A

block_8429:
    KIT_BLOCK(0xBE8429, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}));
    kit_phk(cpu);                                                        // $BE:8429  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:842A  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8429, 0x116D)));  // $BE:842B  LDY $116D,X
    KIT_JMP(lbl::CODE_BE842E, 0xBE842B);                                 // falls into $BE:842E
}
