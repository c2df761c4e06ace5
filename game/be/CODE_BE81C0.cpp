// Sound command (second of three): queues the effect numbered by the byte
// after the command byte through Sound_QueueSFX_Far ($BF:FB09) and goes on
// stepping at the command's address + 2. The body is
// sound_command::queue_sound.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:81C0-$81C1 LDX $82 direct page (shortest)
// free bytes: $BE:81C5-$81C7 AND #$00FF for the effect byte zero-extended (mnemonic)
// free bytes: $BE:81CC-$81CD INY x2 for Y = the command's address + 2 (shortest)
// free bytes: $BE:81CE-$81D0 JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:81C0  A6 82        LDX $82
//   $BE:81C2  B9 01 00     LDA $0001,Y
//   $BE:81C5  29 FF 00     AND #$00FF
//   $BE:81C8  22 09 FB BF  JSL $BF:FB09
//   $BE:81CC  C8           INY
//   $BE:81CD  C8           INY
//   $BE:81CE  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE81C0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE81C0_M0X0", 0xBE81C0);

    KIT_BLOCK(0xBE81C0, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81C0, 0x82))); // $BE:81C0  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81C0, 0x0001))); // $BE:81C2  LDA $0001,Y
    kit_and16(cpu, 0x00FF);                                              // $BE:81C5  AND #$00FF
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBE81C8);                          // $BE:81C8  JSL $BF:FB09

    KIT_BLOCK(0xBE81CC, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x4C}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81CC  INY
    kit_iny16(cpu);                                                      // $BE:81CD  INY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE81CE);                                 // $BE:81CE  JMP $80F6
}
