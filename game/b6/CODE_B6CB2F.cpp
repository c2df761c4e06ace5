// Success step of sub-controller A: MinigameParam 0, MinigameResult 1, MinigamePhase 2 (A = 0,
// then incremented twice); RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB3E) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CB35 INC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:CB39 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CB2F  A9 00 00     LDA #$0000
//   $B6:CB32  99 F9 14     STA $14F9,Y
//   $B6:CB35  1A           INC A
//   $B6:CB36  99 09 12     STA $1209,Y
//   $B6:CB39  1A           INC A
//   $B6:CB3A  99 61 15     STA $1561,Y
//   $B6:CB3D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB2F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB2F_M0X0", 0xB6CB2F);

    KIT_BLOCK(0xB6CB2F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x1A, 0x99, 0x1A, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0000);              // $B6:CB2F  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a); // $B6:CB32  STA $14F9,Y
    kit_inc_a16<kNoFlags>(cpu);                    // $B6:CB35  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1209), cpu->a); // $B6:CB36  STA $1209,Y
    kit_inc_a16(cpu);                              // $B6:CB39  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1561), cpu->a); // $B6:CB3A  STA $1561,Y
    KIT_RTL(0xB6CB3D);                             // $B6:CB3D  RTL
}
