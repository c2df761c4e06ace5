// Sets the current hero's animation base + mount type - 9 (base in A, kept
// in DP $7A; the mount is the slot in the word at $0512 + HeroIndex) and
// runs on into Player_SetAnimation.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:8092-$80A3, the routine's stated addresses
// free bytes: $BE:8092 $BE:80A2 $7A direct page, not absolute $007A (shortest)
// free bytes: $BE:8094 $84 direct page, not absolute $0084 (shortest)
//
// precision: reconstructed
//
//   $BE:8092  85 7A        STA $7A  // cycles 31
//   $BE:8094  A4 84        LDY $84
//   $BE:8096  B9 12 05     LDA $0512,Y
//   $BE:8099  A8           TAY
//   $BE:809A  B9 45 0D     LDA $0D45,Y
//   $BE:809D  38           SEC
//   $BE:809E  E9 09 00     SBC #$0009
//   $BE:80A1  18           CLC
//   $BE:80A2  65 7A        ADC $7A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8092_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8092_M0X0", 0xBE8092);

    KIT_BLOCK(0xBE8092, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xB9, 0xA8, 0xB9, 0x38, 0xE9, 0x18, 0x65}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBE8092, 0x7A), cpu->a);                // $BE:8092  STA $7A
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8092, 0x84))); // $BE:8094  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8092, 0x0512))); // $BE:8096  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $BE:8099  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8092, 0x0D45))); // $BE:809A  LDA $0D45,Y
    kit_sec(cpu);                                                        // $BE:809D  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0009);                                    // $BE:809E  SBC #$0009
    kit_clc(cpu);                                                        // $BE:80A1  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8092, 0x7A)));        // $BE:80A2  ADC $7A
    KIT_JMP(lbl::Player_SetAnimation, 0xBE80A2);                         // falls into $BE:80A4
}
