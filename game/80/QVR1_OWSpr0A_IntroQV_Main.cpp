// World-map type $0A, the hero of the opening scene: runs the slot's
// animation script, subtracts the deceleration $0F8D,X from the vertical
// velocity $0EF1,X without a limit and moves by it (CODE_80D0ED).
// extent: $80:D48F-$D4A0, the routine's stated addresses, the last of the routines that lie back to back up to that address
// stated at: $80:D48F JSL CODE_BCEF9A
// stated at: $80:D493 block
// stated at: $80:D49D JSR CODE_80D0ED
// stated at: $80:D4A0 RTS
//
// precision: instruction
//
//   $80:D48F  22 9A EF BC  JSL $BC:EF9A
//   $80:D493  BD F1 0E     LDA $0EF1,X
//   $80:D496  38           SEC
//   $80:D497  FD 8D 0F     SBC $0F8D,X
//   $80:D49A  9D F1 0E     STA $0EF1,X
//   $80:D49D  20 ED D0     JSR $D0ED
//   $80:D4A0  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr0A_IntroQV_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr0A_IntroQV_Main_M0X0", 0x80D48F);

    KIT_BLOCK(0x80D48F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D48F);                                 // $80:D48F  JSL $BC:EF9A

    KIT_BLOCK(0x80D493, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D493, 0x0EF1))); // $80:D493  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:D496  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D493, 0x0F8D)));  // $80:D497  SBC $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:D49A  STA $0EF1,X
    KIT_JSR(lbl::CODE_80D0ED, 0x80D49D);                                 // $80:D49D  JSR $D0ED

    KIT_BLOCK(0x80D4A0, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D4A0);                                                   // $80:D4A0  RTS
}
