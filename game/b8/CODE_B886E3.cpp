// Makes element X a live bubble of kind A with drift word Y: BubbleTile = A
// + BubbleTileBase ($1E23, through DB) + carry, BubbleRise = A + 6,
// BubbleDrift = Y; returns A = Y. The position is the caller's to write.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// CODE_B886FA exactly.
// free bytes: $B8:86E3 PHA to keep the kind across the tile sum (shortest)
//
// precision: reconstructed
//
//   $B8:86E3  48           PHA
//   $B8:86E4  6D 23 1E     ADC $1E23
//   $B8:86E7  9F B5 36 7F  STA $7F:36B5,X
//   $B8:86EB  68           PLA
//   $B8:86EC  18           CLC
//   $B8:86ED  69 06 00     ADC #$0006
//   $B8:86F0  9F D5 37 7F  STA $7F:37D5,X
//   $B8:86F4  98           TYA
//   $B8:86F5  9F 8D 37 7F  STA $7F:378D,X
//   $B8:86F9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B886E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B886E3_M0X0", 0xB886E3);

    KIT_BLOCK(0xB886E3, kit_cycles(kW16, kW16, {0x48, 0x6D, 0x9F, 0x68, 0x18, 0x69, 0x9F, 0x98, 0x9F, 0x60}));
    kit_pha16(cpu);                                                // $B8:86E3  PHA
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E23))); // $B8:86E4  ADC $1E23
    kit_wr16(cpu, kit_long_x(cpu, 0x7F36B5), cpu->a);              // $B8:86E7  STA $7F:36B5,X
    kit_pla16<kNoFlags>(cpu);                                      // $B8:86EB  PLA
    kit_clc(cpu);                                                  // $B8:86EC  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0006);                       // $B8:86ED  ADC #$0006
    kit_wr16(cpu, kit_long_x(cpu, 0x7F37D5), cpu->a);              // $B8:86F0  STA $7F:37D5,X
    kit_tya16(cpu);                                                // $B8:86F4  TYA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F378D), cpu->a);              // $B8:86F5  STA $7F:378D,X
    KIT_RTS(0xB886F9);                                             // $B8:86F9  RTS
}
