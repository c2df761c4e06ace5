// Despawn of the current sprite that keeps its VRAM block while another main
// slot (offsets 2 to 50) holds the same type: then only the palette entry is
// released and the type and placement index words cleared; otherwise the full
// Sprite_Despawn.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F44B-$F475 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F44B  A6 82        LDX $82
//   $BD:F44D  BD 45 0D     LDA $0D45,X
//   $BD:F450  A2 02 00     LDX #$0002
//   $BD:F453  DD 45 0D     CMP $0D45,X
//   $BD:F456  D0 04        BNE $F45C
//   $BD:F458  E4 82        CPX $82
//   $BD:F45A  D0 09        BNE $F465
//   $BD:F45C  E8           INX
//   $BD:F45D  E8           INX
//   $BD:F45E  E0 34 00     CPX #$0034
//   $BD:F461  90 F0        BCC $F453
//   $BD:F463  80 11        BRA $F476
//   $BD:F465  A6 82        LDX $82
//   $BD:F467  BD 69 0C     LDA $0C69,X
//   $BD:F46A  20 DA F2     JSR $F2DA
//   $BD:F46D  A6 82        LDX $82
//   $BD:F46F  9E 45 0D     STZ $0D45,X
//   $BD:F472  9E FD 15     STZ $15FD,X
//   $BD:F475  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF44B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF44B_M0X0", 0xBDF44B);

    KIT_BLOCK(0xBDF44B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA2}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF44B, 0x82))); // $BD:F44B  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF44B, 0x0D45))); // $BD:F44D  LDA $0D45,X
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $BD:F450  LDX #$0002

block_F453:
    KIT_BLOCK(0xBDF453, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF453, 0x0D45))); // $BD:F453  CMP $0D45,X
    if (kit_branch(cpu, 0xBDF453, !cpu->flag_z)) goto block_F45C;        // $BD:F456  BNE $F45C

    KIT_BLOCK(0xBDF458, kit_cycles(kW16, kW16, {0xE4, 0xD0}));
    kit_cpx16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF458, 0x82))); // $BD:F458  CPX $82
    if (kit_branch(cpu, 0xBDF458, !cpu->flag_z)) goto block_F465;        // $BD:F45A  BNE $F465

block_F45C:
    KIT_BLOCK(0xBDF45C, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F45C  INX
    kit_inx16<kNoFlags>(cpu);                                            // $BD:F45D  INX
    kit_cpx16(cpu, 0x0034);                                              // $BD:F45E  CPX #$0034
    if (kit_branch(cpu, 0xBDF45C, !cpu->flag_c)) goto block_F453;        // $BD:F461  BCC $F453

    KIT_BLOCK(0xBDF463, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::Sprite_Despawn, 0xBDF463);                              // $BD:F463  BRA $F476

block_F465:
    KIT_BLOCK(0xBDF465, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF465, 0x82))); // $BD:F465  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF465, 0x0C69)));  // $BD:F467  LDA $0C69,X
    KIT_JSR(lbl::CODE_BDF2DA, 0xBDF46A);                                 // $BD:F46A  JSR $F2DA

    KIT_BLOCK(0xBDF46D, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x6B}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF46D, 0x82)));        // $BD:F46D  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), 0);                            // $BD:F46F  STZ $0D45,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x15FD), 0);                            // $BD:F472  STZ $15FD,X
    KIT_RTL(0xBDF475);                                                   // $BD:F475  RTL
}
