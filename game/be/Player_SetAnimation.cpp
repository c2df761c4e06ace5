// Starts a hero animation: records the number (A) in the hero's animation
// word $16AD + HeroIndex, adds the second hero's offset $68 when HeroIndex is
// not 0, and runs on into Anim_Start.
//
// Bytes reconstructed from the routine's steps; the known block and routine
// addresses fix the instruction lengths.
//
// free bytes: $BE:80A4 $84 direct page, not absolute $0084 (shortest)
// stated at: $BE:80A4 LDY
// stated at: $BE:80AB block
//
// precision: reconstructed
//
//   $BE:80A4  A4 84        LDY $84
//   $BE:80A6  99 AD 16     STA $16AD,Y
//   $BE:80A9  F0 04        BEQ $80AF
//   $BE:80AB  18           CLC
//   $BE:80AC  69 68 00     ADC #$0068
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_SetAnimation_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_SetAnimation_M0X0", 0xBE80A4);

    KIT_BLOCK(0xBE80A4, kit_cycles(kW16, kW16, {0xA4, 0x99, 0xF0}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE80A4, 0x84)));        // $BE:80A4  LDY $84
    kit_wr16(cpu, kit_abs_y(cpu, 0x16AD), cpu->a);                       // $BE:80A6  STA $16AD,Y
    if (kit_branch(cpu, 0xBE80A4, cpu->flag_z)) KIT_JMP(lbl::Anim_Start, 0xBE80A9); // $BE:80A9  BEQ $80AF

    KIT_BLOCK(0xBE80AB, kit_cycles(kW16, kW16, {0x18, 0x69}));
    kit_clc(cpu);                                                        // $BE:80AB  CLC
    kit_adc16(cpu, 0x0068);                                              // $BE:80AC  ADC #$0068
    KIT_JMP(lbl::Anim_Start, 0xBE80AC);                                  // falls into $BE:80AF
}
