// Script tick, once per frame: the slot's timer loses its rate; while it
// stays positive only the per-frame call `CODE_81D931` runs (DB as the
// caller had it); at zero or below DB = $81 and the stepper
// `CODE_81D8F9` steps on from the script pointer.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D8E4-$D8F8 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $81:D8E4  A6 82        LDX $82
//   $81:D8E6  BD 05 11     LDA $1105,X
//   $81:D8E9  38           SEC
//   $81:D8EA  FD 39 11     SBC $1139,X
//   $81:D8ED  9D 05 11     STA $1105,X
//   $81:D8F0  F0 02        BEQ $D8F4
//   $81:D8F2  10 3D        BPL $D931
//   $81:D8F4  4B           PHK
//   $81:D8F5  AB           PLB
//   $81:D8F6  BC 6D 11     LDY $116D,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D8E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D8E4_M0X0", 0x81D8E4);

    KIT_BLOCK(0x81D8E4, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x38, 0xFD, 0x9D, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D8E4, 0x82))); // $81:D8E4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8E4, 0x1105))); // $81:D8E6  LDA $1105,X
    kit_sec(cpu);                                                        // $81:D8E9  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8E4, 0x1139)));  // $81:D8EA  SBC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $81:D8ED  STA $1105,X
    if (kit_branch(cpu, 0x81D8E4, cpu->flag_z)) goto block_D8F4;         // $81:D8F0  BEQ $D8F4

    KIT_BLOCK(0x81D8F2, kit_cycles(kW16, kW16, {0x10}));
    if (kit_branch(cpu, 0x81D8F2, !cpu->flag_n)) KIT_JMP(lbl::CODE_81D931, 0x81D8F2); // $81:D8F2  BPL $D931

block_D8F4:
    KIT_BLOCK(0x81D8F4, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC}));
    kit_phk(cpu);                                                        // $81:D8F4  PHK
    kit_plb<kNoFlags>(cpu);                                              // $81:D8F5  PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D8F4, 0x116D)));  // $81:D8F6  LDY $116D,X
    KIT_JMP(lbl::CODE_81D8F9, 0x81D8F6);                                 // falls into $81:D8F9
}
