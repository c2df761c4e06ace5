// The oil drum standing: a solid block for the active hero (CODE_B696D2, its outcome unused), then
// the pairing test: while the slot named by the drum's link $1375,X links back to the drum and
// holds an oil fire (type $0028) the drum returns (RTL at $B6:C2BF) without any off-screen test;
// otherwise the long tail jump at $B6:C2C0 to CODE_BDF421 frees it outside the narrow window.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C2C4) fixes their length.
// free bytes: $B6:C2AB-$C2AC LDX $82 direct page (shortest)
// free bytes: $B6:C2B3-$C2B4 CMP $82 direct page (shortest)
// stated at: $B6:C2BF RTL
// stated at: $B6:C2C0 JML
//
// precision: reconstructed
//
//   $B6:C2A8  20 D2 96     JSR $96D2
//   $B6:C2AB  A6 82        LDX $82
//   $B6:C2AD  BC 75 13     LDY $1375,X
//   $B6:C2B0  B9 75 13     LDA $1375,Y
//   $B6:C2B3  C5 82        CMP $82
//   $B6:C2B5  D0 09        BNE $C2C0
//   $B6:C2B7  B9 45 0D     LDA $0D45,Y
//   $B6:C2BA  C9 28 00     CMP #$0028
//   $B6:C2BD  D0 01        BNE $C2C0
//   $B6:C2BF  6B           RTL
//   $B6:C2C0  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C2A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C2A8_M0X0", 0xB6C2A8);

    KIT_BLOCK(0xB6C2A8, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B696D2, 0xB6C2A8);                                 // $B6:C2A8  JSR $96D2

    KIT_BLOCK(0xB6C2AB, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0xC5, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C2AB, 0x82))); // $B6:C2AB  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C2AB, 0x1375))); // $B6:C2AD  LDY $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C2AB, 0x1375))); // $B6:C2B0  LDA $1375,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C2AB, 0x82)));        // $B6:C2B3  CMP $82
    if (kit_branch(cpu, 0xB6C2AB, !cpu->flag_z)) goto block_C2C0;        // $B6:C2B5  BNE $C2C0

    KIT_BLOCK(0xB6C2B7, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C2B7, 0x0D45))); // $B6:C2B7  LDA $0D45,Y
    kit_cmp16(cpu, 0x0028);                                              // $B6:C2BA  CMP #$0028
    if (kit_branch(cpu, 0xB6C2B7, !cpu->flag_z)) goto block_C2C0;        // $B6:C2BD  BNE $C2C0

    KIT_BLOCK(0xB6C2BF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C2BF);                                                   // $B6:C2BF  RTL

block_C2C0:
    KIT_BLOCK(0xB6C2C0, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xB6C2C0);                                 // $B6:C2C0  JML $BD:F421
}
