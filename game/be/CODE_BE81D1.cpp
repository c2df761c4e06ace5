// Sound command (third of three): queues the effect numbered by the byte
// after the command byte through Sound_QueueSFX_Alt2_Far ($BF:FB27) and goes
// on stepping at the command's address + 2. The body is
// sound_command::queue_sound.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:81D1-$81D2 LDX $82 direct page (shortest)
// free bytes: $BE:81D6-$81D8 AND #$00FF for the effect byte zero-extended (mnemonic)
// free bytes: $BE:81DD-$81DE INY x2 for Y = the command's address + 2 (shortest)
// free bytes: $BE:81DF-$81E1 JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:81D1  A6 82        LDX $82
//   $BE:81D3  B9 01 00     LDA $0001,Y
//   $BE:81D6  29 FF 00     AND #$00FF
//   $BE:81D9  22 27 FB BF  JSL $BF:FB27
//   $BE:81DD  C8           INY
//   $BE:81DE  C8           INY
//   $BE:81DF  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE81D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE81D1_M0X0", 0xBE81D1);

    KIT_BLOCK(0xBE81D1, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81D1, 0x82))); // $BE:81D1  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81D1, 0x0001))); // $BE:81D3  LDA $0001,Y
    kit_and16(cpu, 0x00FF);                                              // $BE:81D6  AND #$00FF
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBE81D9);                     // $BE:81D9  JSL $BF:FB27

    KIT_BLOCK(0xBE81DD, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x4C}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81DD  INY
    kit_iny16(cpu);                                                      // $BE:81DE  INY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE81DF);                                 // $BE:81DF  JMP $80F6
}
