// World-map type $0C, the falling object: runs the slot's animation script,
// takes the horizontal step toward its x target (CODE_80D121), then the
// vertical velocity $0EF1,X minus the deceleration $0F8D,X is stored only
// when its bit 15 is clear or it is $C000 or more unsigned (a faster fall
// keeps the old velocity), and the free vertical step CODE_80D0ED moves it.
// extent: $80:D457-$D472, the routine's stated addresses, up to the next label QVR1_OWSpr08_StartledGrizzle_Main
// stated at: $80:D457 JSL CODE_BCEF9A
// stated at: $80:D45B JSR CODE_80D121
// stated at: $80:D45E block
// stated at: $80:D467 block
// stated at: $80:D46C block
// stated at: $80:D46F JSR CODE_80D0ED
// stated at: $80:D472 RTS
//
// precision: instruction
//
//   $80:D457  22 9A EF BC  JSL $BC:EF9A
//   $80:D45B  20 21 D1     JSR $D121
//   $80:D45E  BD F1 0E     LDA $0EF1,X
//   $80:D461  38           SEC
//   $80:D462  FD 8D 0F     SBC $0F8D,X
//   $80:D465  10 05        BPL $D46C
//   $80:D467  C9 00 C0     CMP #$C000
//   $80:D46A  90 03        BCC $D46F
//   $80:D46C  9D F1 0E     STA $0EF1,X
//   $80:D46F  20 ED D0     JSR $D0ED
//   $80:D472  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr0C_FallingObject_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr0C_FallingObject_Main_M0X0", 0x80D457);

    KIT_BLOCK(0x80D457, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D457);                                 // $80:D457  JSL $BC:EF9A

    KIT_BLOCK(0x80D45B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D121, 0x80D45B);                                 // $80:D45B  JSR $D121

    KIT_BLOCK(0x80D45E, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D45E, 0x0EF1))); // $80:D45E  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:D461  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D45E, 0x0F8D)));  // $80:D462  SBC $0F8D,X
    if (kit_branch(cpu, 0x80D45E, !cpu->flag_n)) goto block_D46C;        // $80:D465  BPL $D46C

    KIT_BLOCK(0x80D467, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0xC000);                                              // $80:D467  CMP #$C000
    if (kit_branch(cpu, 0x80D467, !cpu->flag_c)) goto block_D46F;        // $80:D46A  BCC $D46F

block_D46C:
    KIT_BLOCK(0x80D46C, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:D46C  STA $0EF1,X

block_D46F:
    KIT_BLOCK(0x80D46F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D0ED, 0x80D46F);                                 // $80:D46F  JSR $D0ED

    KIT_BLOCK(0x80D472, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D472);                                                   // $80:D472  RTS
}
