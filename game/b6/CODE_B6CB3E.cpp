// Failure step of sub-controller A: sound effect $58 (Sound_QueueSFX_Alt_Far, which keeps Y), then
// MinigameResult 2, MinigamePhase 3 and MinigameTimer 30; RTL.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the next label
// ($B6:CB56) exactly, which fixes their length but not the choice of instructions.
// free bytes: $B6:CB4B INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:CB3E  A9 58 00     LDA #$0058
//   $B6:CB41  22 F6 FA BF  JSL $BF:FAF6
//   $B6:CB45  A9 02 00     LDA #$0002
//   $B6:CB48  99 09 12     STA $1209,Y
//   $B6:CB4B  1A           INC A
//   $B6:CB4C  99 61 15     STA $1561,Y
//   $B6:CB4F  A9 1E 00     LDA #$001E
//   $B6:CB52  99 05 11     STA $1105,Y
//   $B6:CB55  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6CB3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6CB3E_M0X0", 0xB6CB3E);

    KIT_BLOCK(0xB6CB3E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0058);                         // $B6:CB3E  LDA #$0058
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6CB41); // $B6:CB41  JSL $BF:FAF6

    KIT_BLOCK(0xB6CB45, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x1A, 0x99, 0xA9, 0x99, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x0002);               // $B6:CB45  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x1209), cpu->a);  // $B6:CB48  STA $1209,Y
    kit_inc_a16<kNoFlags>(cpu);                     // $B6:CB4B  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x1561), cpu->a);  // $B6:CB4C  STA $1561,Y
    kit_lda16(cpu, 0x001E);                         // $B6:CB4F  LDA #$001E
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);  // $B6:CB52  STA $1105,Y
    KIT_RTL(0xB6CB55);                              // $B6:CB55  RTL
}
