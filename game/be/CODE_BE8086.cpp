// Starts animation base + type - 9 on the sprite in CurrentSpriteSlot (base
// in A); Anim_Start's RTL returns to the caller.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:8086-$8091, the routine's stated addresses
// free bytes: $BE:8086 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:8090 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BE:8086  A6 82        LDX $82  // cycles 19
//   $BE:8088  18           CLC
//   $BE:8089  7D 45 0D     ADC $0D45,X
//   $BE:808C  38           SEC
//   $BE:808D  E9 09 00     SBC #$0009
//   $BE:8090  80 1D        BRA $80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8086_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8086_M0X0", 0xBE8086);

    KIT_BLOCK(0xBE8086, kit_cycles(kW16, kW16, {0xA6, 0x18, 0x7D, 0x38, 0xE9, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8086, 0x82))); // $BE:8086  LDX $82
    kit_clc(cpu);                                                        // $BE:8088  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8086, 0x0D45))); // $BE:8089  ADC $0D45,X
    kit_sec(cpu);                                                        // $BE:808C  SEC
    kit_sbc16(cpu, 0x0009);                                              // $BE:808D  SBC #$0009
    KIT_JMP(lbl::Anim_Start, 0xBE8090);                                  // $BE:8090  BRA $80AF
}
