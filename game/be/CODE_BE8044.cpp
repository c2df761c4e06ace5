// Starts animation base + type - $22 on the sprite in CurrentSpriteSlot
// (base in A, kept in DP $7A); Anim_Start's RTL returns to the caller.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:8044-$8053, the routine's stated addresses
// free bytes: $BE:8044 $BE:8050 $7A direct page, not absolute $007A (shortest)
// free bytes: $BE:8046 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:8052 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BE:8044  85 7A        STA $7A  // cycles 27
//   $BE:8046  A6 82        LDX $82
//   $BE:8048  BD 45 0D     LDA $0D45,X
//   $BE:804B  38           SEC
//   $BE:804C  E9 22 00     SBC #$0022
//   $BE:804F  18           CLC
//   $BE:8050  65 7A        ADC $7A
//   $BE:8052  80 5B        BRA $80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8044_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8044_M0X0", 0xBE8044);

    KIT_BLOCK(0xBE8044, kit_cycles(kW16, kW16, {0x85, 0xA6, 0xBD, 0x38, 0xE9, 0x18, 0x65, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8044, 0x7A), cpu->a);                // $BE:8044  STA $7A
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8044, 0x82))); // $BE:8046  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8044, 0x0D45))); // $BE:8048  LDA $0D45,X
    kit_sec(cpu);                                                        // $BE:804B  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0022);                                    // $BE:804C  SBC #$0022
    kit_clc(cpu);                                                        // $BE:804F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8044, 0x7A)));        // $BE:8050  ADC $7A
    KIT_JMP(lbl::Anim_Start, 0xBE8052);                                  // $BE:8052  BRA $80AF
}
