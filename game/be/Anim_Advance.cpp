// One animation tick of the sprite in CurrentSpriteSlot: the timer runs down
// by the rate; while it stays positive only the per-frame routine runs,
// otherwise DB = $BE and the stepper takes a step from the script pointer.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// free bytes: $BE:80E1 $82 direct page, not absolute $0082 (shortest)
// stated at: $BE:80EF block
// stated at: $BE:80F1 PHK
//
// precision: reconstructed
//
//   $BE:80E1  A6 82        LDX $82
//   $BE:80E3  BD 05 11     LDA $1105,X
//   $BE:80E6  38           SEC
//   $BE:80E7  FD 39 11     SBC $1139,X
//   $BE:80EA  9D 05 11     STA $1105,X
//   $BE:80ED  F0 02        BEQ $80F1
//   $BE:80EF  10 3D        BPL $812E
//   $BE:80F1  4B           PHK
//   $BE:80F2  AB           PLB
//   $BE:80F3  BC 6D 11     LDY $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Anim_Advance_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Anim_Advance_M0X0", 0xBE80E1);

    KIT_BLOCK(0xBE80E1, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x9D, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE80E1, 0x82))); // $BE:80E1  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80E1, 0x1105))); // $BE:80E3  LDA $1105,X
    kit_sec(cpu);                                                        // $BE:80E6  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80E1, 0x1139)));  // $BE:80E7  SBC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $BE:80EA  STA $1105,X
    if (kit_branch(cpu, 0xBE80E1, cpu->flag_z)) goto block_80F1;         // $BE:80ED  BEQ $80F1

    KIT_BLOCK(0xBE80EF, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0xBE80EF, !cpu->flag_n)) KIT_JMP(lbl::CODE_BE812E, 0xBE80EF); // $BE:80EF  BPL $812E

block_80F1:
    KIT_BLOCK(0xBE80F1, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}));
    kit_phk(cpu);                                                        // $BE:80F1  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:80F2  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80F1, 0x116D)));  // $BE:80F3  LDY $116D,X
    KIT_JMP(lbl::CODE_BE80F6, 0xBE80F3);                                 // falls into $BE:80F6
}
