// The breakable wall standing: without a hit ($1595,X = 0) the narrow off-screen check and RTL.
// Any non-zero hit: class, event cleared, state 7, display word $00EC, frame and pose cleared, the
// slot's VRAM block (CODE_BDF388) and one palette reference (CODE_BDF2D6) given back, then the
// break effects CODE_B6C661; RTL without an off-screen check. The slot stays allocated.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C521) fixes their length.
// free bytes: $B6:C4EC-$C4ED LDX $82 direct page (shortest)
// free bytes: $B6:C510-$C511 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C4EC  A6 82        LDX $82
//   $B6:C4EE  BD 95 15     LDA $1595,X
//   $B6:C4F1  D0 05        BNE $C4F8
//   $B6:C4F3  22 DF F4 BD  JSL $BD:F4DF
//   $B6:C4F7  6B           RTL
//   $B6:C4F8  9E A1 11     STZ $11A1,X
//   $B6:C4FB  9E 95 15     STZ $1595,X
//   $B6:C4FE  A9 07 00     LDA #$0007
//   $B6:C501  9D 29 10     STA $1029,X
//   $B6:C504  A9 EC 00     LDA #$00EC
//   $B6:C507  9D 8D 0B     STA $0B8D,X
//   $B6:C50A  9E 11 0D     STZ $0D11,X
//   $B6:C50D  9E E5 0A     STZ $0AE5,X
//   $B6:C510  A6 82        LDX $82
//   $B6:C512  22 88 F3 BD  JSL $BD:F388
//   $B6:C516  BD 69 0C     LDA $0C69,X
//   $B6:C519  22 D6 F2 BD  JSL $BD:F2D6
//   $B6:C51D  20 61 C6     JSR $C661
//   $B6:C520  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C4EC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C4EC_M0X0", 0xB6C4EC);

    KIT_BLOCK(0xB6C4EC, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C4EC, 0x82))); // $B6:C4EC  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C4EC, 0x1595)));  // $B6:C4EE  LDA $1595,X
    if (kit_branch(cpu, 0xB6C4EC, !cpu->flag_z)) goto block_C4F8;        // $B6:C4F1  BNE $C4F8

    KIT_BLOCK(0xB6C4F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB6C4F3);                                 // $B6:C4F3  JSL $BD:F4DF

    KIT_BLOCK(0xB6C4F7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C4F7);                                                   // $B6:C4F7  RTL

block_C4F8:
    KIT_BLOCK(0xB6C4F8, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0x9E, 0x9E, 0xA6, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:C4F8  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:C4FB  STZ $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $B6:C4FE  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:C501  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x00EC);                                    // $B6:C504  LDA #$00EC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:C507  STA $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B6:C50A  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $B6:C50D  STZ $0AE5,X
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C4F8, 0x82)));        // $B6:C510  LDX $82
    KIT_JSL(lbl::CODE_BDF388, 0xB6C512);                                 // $B6:C512  JSL $BD:F388

    KIT_BLOCK(0xB6C516, kit_cycles(kW16, kW16, {0xBD, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C516, 0x0C69)));  // $B6:C516  LDA $0C69,X
    KIT_JSL(lbl::CODE_BDF2D6, 0xB6C519);                                 // $B6:C519  JSL $BD:F2D6

    KIT_BLOCK(0xB6C51D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C661, 0xB6C51D);                                 // $B6:C51D  JSR $C661

    KIT_BLOCK(0xB6C520, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C520);                                                   // $B6:C520  RTL
}
