// Per-frame call of a script's object (X = the slot): without a per-frame
// routine ($130D,X = 0) it returns; otherwise RoutinePointer = the bank
// ($7C-$7D = $130D,X) and address ($7A = $1341,X) and the long jump
// through it, which has no compiled targets: the interpreter runs it
// from $81:D93E and runs on to the routine's return, on this frame.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $81:D931-$D940 the forms of the steps: the shortest that spell them (shortest)
// stated at: $81:D93E JML
//
// precision: reconstructed
//
//   $81:D931  BD 0D 13     LDA $130D,X
//   $81:D934  D0 01        BNE $D937
//   $81:D936  6B           RTL
//   $81:D937  85 7C        STA $7C
//   $81:D939  BD 41 13     LDA $1341,X
//   $81:D93C  85 7A        STA $7A
//   $81:D93E  DC 7A 00     JML [$007A]
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D931_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D931_M0X0", 0x81D931);

    KIT_BLOCK(0x81D931, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D931, 0x130D))); // $81:D931  LDA $130D,X
    if (kit_branch(cpu, 0x81D931, !cpu->flag_z)) goto block_D937;       // $81:D934  BNE $D937

    KIT_BLOCK(0x81D936, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D936);                                                  // $81:D936  RTL

block_D937:
    KIT_BLOCK(0x81D937, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x85, 0xDC}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D937, 0x7C), cpu->a);               // $81:D937  STA $7C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D937, 0x1341))); // $81:D939  LDA $1341,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x81D937, 0x7A), cpu->a);               // $81:D93C  STA $7A
    {                                                                   // $81:D93E  JML [$007A]
        uint32_t t_ = kit_pointer_long<0x007A>(cpu);
        KIT_JMP_OTHER(t_, 0x81D93E);
    }
}
