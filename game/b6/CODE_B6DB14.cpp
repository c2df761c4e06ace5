// Airborne state of the boss: the hero-distance probe, the hit handler, the shared movement
// routine $152D, the facing from the horizontal speed and the animation step; when bit 0 of $12A5
// (on the ground) is set the state word $1029 steps back by one. RTL.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DB1A-$DB1B LDX $82 direct page (shortest)
// free bytes: $B6:DB2A-$DB2B LDX $82 direct page (shortest)
// extent: $B6:DB14-$DB35, the routine's stated addresses, up to the next label CODE_B6DB36
// stated at: $B6:DB35 RTL
//
// precision: reconstructed
//
//   $B6:DB14  20 74 FB     JSR $FB74
//   $B6:DB17  20 36 DB     JSR $DB36
//   $B6:DB1A  A6 82        LDX $82
//   $B6:DB1C  BD 2D 15     LDA $152D,X
//   $B6:DB1F  22 75 F1 BF  JSL $BF:F175
//   $B6:DB23  20 E7 DB     JSR $DBE7
//   $B6:DB26  22 E1 80 BE  JSL $BE:80E1
//   $B6:DB2A  A6 82        LDX $82
//   $B6:DB2C  BD A5 12     LDA $12A5,X
//   $B6:DB2F  4A           LSR A
//   $B6:DB30  90 03        BCC $DB35
//   $B6:DB32  DE 29 10     DEC $1029,X
//   $B6:DB35  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DB14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DB14_M0X0", 0xB6DB14);

    KIT_BLOCK(0xB6DB14, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB74, 0xB6DB14);                                 // $B6:DB14  JSR $FB74

    KIT_BLOCK(0xB6DB17, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DB36, 0xB6DB17);                                 // $B6:DB17  JSR $DB36

    KIT_BLOCK(0xB6DB1A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DB1A, 0x82))); // $B6:DB1A  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB1A, 0x152D)));  // $B6:DB1C  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6DB1F);                 // $B6:DB1F  JSL $BF:F175

    KIT_BLOCK(0xB6DB23, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6DBE7, 0xB6DB23);                                 // $B6:DB23  JSR $DBE7

    KIT_BLOCK(0xB6DB26, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6DB26);                                // $B6:DB26  JSL $BE:80E1

    KIT_BLOCK(0xB6DB2A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x4A, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DB2A, 0x82))); // $B6:DB2A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB2A, 0x12A5))); // $B6:DB2C  LDA $12A5,X
    kit_lsr_a16(cpu);                                                    // $B6:DB2F  LSR A
    if (kit_branch(cpu, 0xB6DB2A, !cpu->flag_c)) goto block_DB35;        // $B6:DB30  BCC $DB35

    KIT_BLOCK(0xB6DB32, kit_cycles(kW16, kW16, {0xDE}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:DB32  DEC $1029,X

block_DB35:
    KIT_BLOCK(0xB6DB35, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6DB35);                                                   // $B6:DB35  RTL
}
