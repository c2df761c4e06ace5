// Hero state $24, a hidden hero: the motion step without terrain
// (CODE_BF8576), then the hero's frame $0D11 and pose $0AE5 are cleared,
// and, when a mount is recorded in its mount slot word $0512, the mount's
// frame, pose and animation rate $1139 too (its animation stops).
//
// extent: $BF:9492-$94B2, the routine's stated addresses
// free bytes: $BF:9496 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:949E $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:9492 JSL CODE_BF8576
// stated at: $BF:94A5 TAY
// stated at: $BF:94B2 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// every instruction length (there is no STZ indexed by Y, so the mount's
// words are cleared through A).
//
//   $BF:9492  22 76 85 BF  JSL $BF:8576
//   $BF:9496  A6 82        LDX $82
//   $BF:9498  9E 11 0D     STZ $0D11,X
//   $BF:949B  9E E5 0A     STZ $0AE5,X
//   $BF:949E  A4 84        LDY $84
//   $BF:94A0  B9 12 05     LDA $0512,Y
//   $BF:94A3  F0 0D        BEQ $94B2
//   $BF:94A5  A8           TAY
//   $BF:94A6  A9 00 00     LDA #$0000
//   $BF:94A9  99 11 0D     STA $0D11,Y
//   $BF:94AC  99 E5 0A     STA $0AE5,Y
//   $BF:94AF  99 39 11     STA $1139,Y
//   $BF:94B2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9492_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9492_M0X0", 0xBF9492);

    KIT_BLOCK(0xBF9492, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8576, 0xBF9492);                                 // $BF:9492  JSL $BF:8576

    KIT_BLOCK(0xBF9496, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0xA4, 0xB9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9496, 0x82))); // $BF:9496  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:9498  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:949B  STZ $0AE5,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9496, 0x84))); // $BF:949E  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9496, 0x0512)));  // $BF:94A0  LDA $0512,Y
    if (kit_branch(cpu, 0xBF9496, cpu->flag_z)) goto block_94B2;         // $BF:94A3  BEQ $94B2

    KIT_BLOCK(0xBF94A5, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99, 0x99, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:94A5  TAY
    kit_lda16(cpu, 0x0000);                                              // $BF:94A6  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:94A9  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $BF:94AC  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $BF:94AF  STA $1139,Y

block_94B2:
    KIT_BLOCK(0xBF94B2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF94B2);                                                   // $BF:94B2  RTL
}
