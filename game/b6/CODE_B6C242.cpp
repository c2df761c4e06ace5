// Boulderback's normal state (Y = the slot): the generic state routine numbered by $152D,Y, then
// the lights flag ($0200 of GameStateFlags). Off: one animation tick, the contact test with the
// active hero (CODE_BFC703, its carry unused) and the wide off-screen check. On: state 1, contact
// flags $109D,X cleared, collision class reduced to its bit 6, animation $0186 and the wide off-
// screen check, without the tick or the contact test. RTL in both cases (a despawn by the check
// does not stop it).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C27E) fixes their length.
// free bytes: $B6:C24C-$C24E AND #$0200 for the step's bit test (mnemonic)
// free bytes: $B6:C25E-$C25F LDX $82 direct page (shortest)
// free bytes: $B6:C26C-$C26E AND #$0040 for the step's bit test (mnemonic)
//
// precision: reconstructed
//
//   $B6:C242  B9 2D 15     LDA $152D,Y
//   $B6:C245  22 75 F1 BF  JSL $BF:F175
//   $B6:C249  AD 79 05     LDA $0579
//   $B6:C24C  29 00 02     AND #$0200
//   $B6:C24F  D0 0D        BNE $C25E
//   $B6:C251  22 E1 80 BE  JSL $BE:80E1
//   $B6:C255  22 03 C7 BF  JSL $BF:C703
//   $B6:C259  22 EE F4 BD  JSL $BD:F4EE
//   $B6:C25D  6B           RTL
//   $B6:C25E  A6 82        LDX $82
//   $B6:C260  A9 01 00     LDA #$0001
//   $B6:C263  9D 29 10     STA $1029,X
//   $B6:C266  9E 9D 10     STZ $109D,X
//   $B6:C269  BD A1 11     LDA $11A1,X
//   $B6:C26C  29 40 00     AND #$0040
//   $B6:C26F  9D A1 11     STA $11A1,X
//   $B6:C272  A9 86 01     LDA #$0186
//   $B6:C275  22 AF 80 BE  JSL $BE:80AF
//   $B6:C279  22 EE F4 BD  JSL $BD:F4EE
//   $B6:C27D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C242_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C242_M0X0", 0xB6C242);

    KIT_BLOCK(0xB6C242, kit_cycles(kW16, kW16, {0xB9, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C242, 0x152D)));  // $B6:C242  LDA $152D,Y
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6C245);                 // $B6:C245  JSL $BF:F175

    KIT_BLOCK(0xB6C249, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:C249  LDA $0579
    kit_and16(cpu, 0x0200);                                              // $B6:C24C  AND #$0200
    if (kit_branch(cpu, 0xB6C249, !cpu->flag_z)) goto block_C25E;        // $B6:C24F  BNE $C25E

    KIT_BLOCK(0xB6C251, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C251);                                // $B6:C251  JSL $BE:80E1

    KIT_BLOCK(0xB6C255, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB6C255);                                 // $B6:C255  JSL $BF:C703

    KIT_BLOCK(0xB6C259, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6C259);                                 // $B6:C259  JSL $BD:F4EE

    KIT_BLOCK(0xB6C25D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C25D);                                                   // $B6:C25D  RTL

block_C25E:
    KIT_BLOCK(0xB6C25E, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xBD, 0x29, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C25E, 0x82))); // $B6:C25E  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:C260  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:C263  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), 0);                            // $B6:C266  STZ $109D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C25E, 0x11A1))); // $B6:C269  LDA $11A1,X
    kit_and16<kNoFlags>(cpu, 0x0040);                                    // $B6:C26C  AND #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:C26F  STA $11A1,X
    kit_lda16(cpu, 0x0186);                                              // $B6:C272  LDA #$0186
    KIT_JSL(lbl::Anim_Start, 0xB6C275);                                  // $B6:C275  JSL $BE:80AF

    KIT_BLOCK(0xB6C279, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6C279);                                 // $B6:C279  JSL $BD:F4EE

    KIT_BLOCK(0xB6C27D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C27D);                                                   // $B6:C27D  RTL
}
