// Hitbox of the current sprite (CurrentSpriteSlot) from the numbered record in
// A: Y = $A428 + 8 x A (the carry of the third shift is added too), the owner
// slot into $B6, then the box body CODE_BBA4E5.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BB:A4C8-$A4D4 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BB:A4C8  A6 82        LDX $82
//   $BB:A4CA  86 B6        STX $B6
//   $BB:A4CC  0A           ASL A
//   $BB:A4CD  0A           ASL A
//   $BB:A4CE  0A           ASL A
//   $BB:A4CF  69 28 A4     ADC #$A428
//   $BB:A4D2  A8           TAY
//   $BB:A4D3  80 10        BRA $A4E5
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BBA4C8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BBA4C8_M0X0", 0xBBA4C8);

    KIT_BLOCK(0xBBA4C8, kit_cycles(kW16, kW16, {0xA6, 0x86, 0x0A, 0x0A, 0x0A, 0x69, 0xA8, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBBA4C8, 0x82))); // $BB:A4C8  LDX $82
    kit_wr16(cpu, kit_dp_c(cpu, 0xBBA4C8, 0xB6), cpu->x);                // $BB:A4CA  STX $B6
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A4CC  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BB:A4CD  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BB:A4CE  ASL A
    kit_adc16<kFlagV | kFlagC>(cpu, 0xA428);                             // $BB:A4CF  ADC #$A428
    kit_tay16(cpu);                                                      // $BB:A4D2  TAY
    KIT_JMP(lbl::CODE_BBA4E5, 0xBBA4D3);                                 // $BB:A4D3  BRA $A4E5
}
