// Gate of the colour ramp: when bit 14 of GameStateFlags is set (the sequence was played) the ramp
// state word (CameraZoneOffset, $1E0F) = 0; otherwise it goes up by one and the controller's delay
// ChildLink3 = 120. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D131) fixes their length.
// free bytes: $B6:D11C-$D11E AND #$4000 for the step's bit test (mnemonic)
// free bytes: $B6:D128-$D129 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D119  AD 79 05     LDA $0579
//   $B6:D11C  29 00 40     AND #$4000
//   $B6:D11F  F0 04        BEQ $D125
//   $B6:D121  9C 0F 1E     STZ $1E0F
//   $B6:D124  6B           RTL
//   $B6:D125  EE 0F 1E     INC $1E0F
//   $B6:D128  A6 82        LDX $82
//   $B6:D12A  A9 78 00     LDA #$0078
//   $B6:D12D  9D 5D 14     STA $145D,X
//   $B6:D130  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D119_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D119_M0X0", 0xB6D119);

    KIT_BLOCK(0xB6D119, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:D119  LDA $0579
    kit_and16(cpu, 0x4000);                                              // $B6:D11C  AND #$4000
    if (kit_branch(cpu, 0xB6D119, cpu->flag_z)) goto block_D125;         // $B6:D11F  BEQ $D125

    KIT_BLOCK(0xB6D121, kit_cycles(kW16, kW16, {0x9C, 0x6B}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), 0);                              // $B6:D121  STZ $1E0F
    KIT_RTL(0xB6D124);                                                   // $B6:D124  RTL

block_D125:
    KIT_BLOCK(0xB6D125, kit_cycles(kW16, kW16, {0xEE, 0xA6, 0xA9, 0x9D, 0x6B}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E0F));                      // $B6:D125  INC $1E0F
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D125, 0x82))); // $B6:D128  LDX $82
    kit_lda16(cpu, 0x0078);                                              // $B6:D12A  LDA #$0078
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:D12D  STA $145D,X
    KIT_RTL(0xB6D130);                                                   // $B6:D130  RTL
}
