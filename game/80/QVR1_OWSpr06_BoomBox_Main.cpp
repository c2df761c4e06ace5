// World-map type $06, the boom box: runs the slot's animation script,
// subtracts the deceleration $0F8D,X from the vertical velocity $0EF1,X
// (16-bit wrap, no clamp) and moves by it (CODE_80D0ED).
// extent: $80:D4A1-$D4B2, the routine's stated addresses, up to the next label QVR1_OWSpr04_DisplayAnimation_Main
// stated at: $80:D4A1 JSL CODE_BCEF9A
// stated at: $80:D4A5 block
// stated at: $80:D4AF JSR CODE_80D0ED
// stated at: $80:D4B2 RTS
//
// precision: instruction
//
//   $80:D4A1  22 9A EF BC  JSL $BC:EF9A
//   $80:D4A5  BD F1 0E     LDA $0EF1,X
//   $80:D4A8  38           SEC
//   $80:D4A9  FD 8D 0F     SBC $0F8D,X
//   $80:D4AC  9D F1 0E     STA $0EF1,X
//   $80:D4AF  20 ED D0     JSR $D0ED
//   $80:D4B2  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr06_BoomBox_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr06_BoomBox_Main_M0X0", 0x80D4A1);

    KIT_BLOCK(0x80D4A1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D4A1);                                 // $80:D4A1  JSL $BC:EF9A

    KIT_BLOCK(0x80D4A5, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D4A5, 0x0EF1))); // $80:D4A5  LDA $0EF1,X
    kit_sec(cpu);                                                        // $80:D4A8  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D4A5, 0x0F8D)));  // $80:D4A9  SBC $0F8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $80:D4AC  STA $0EF1,X
    KIT_JSR(lbl::CODE_80D0ED, 0x80D4AF);                                 // $80:D4AF  JSR $D0ED

    KIT_BLOCK(0x80D4B2, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80D4B2);                                                   // $80:D4B2  RTS
}
