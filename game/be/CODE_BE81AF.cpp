// Sound command (first of three): queues the effect numbered by the byte
// after the command byte through Sound_QueueSFX_Alt_Far ($BF:FAF6) and goes
// on stepping at the command's address + 2. The body is
// sound_command::queue_sound.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:81AF-$81B0 LDX $82 direct page (shortest)
// free bytes: $BE:81B4-$81B6 AND #$00FF for the effect byte zero-extended (mnemonic)
// free bytes: $BE:81BB-$81BC INY x2 for Y = the command's address + 2 (shortest)
// free bytes: $BE:81BD-$81BF JMP $80F6 for the jump to the stepper (shortest)
//
// precision: reconstructed
//
//   $BE:81AF  A6 82        LDX $82
//   $BE:81B1  B9 01 00     LDA $0001,Y
//   $BE:81B4  29 FF 00     AND #$00FF
//   $BE:81B7  22 F6 FA BF  JSL $BF:FAF6
//   $BE:81BB  C8           INY
//   $BE:81BC  C8           INY
//   $BE:81BD  4C F6 80     JMP $80F6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE81AF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE81AF_M0X0", 0xBE81AF);

    KIT_BLOCK(0xBE81AF, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE81AF, 0x82))); // $BE:81AF  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE81AF, 0x0001))); // $BE:81B1  LDA $0001,Y
    kit_and16(cpu, 0x00FF);                                              // $BE:81B4  AND #$00FF
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xBE81B7);                      // $BE:81B7  JSL $BF:FAF6

    KIT_BLOCK(0xBE81BB, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0x4C}));
    kit_iny16<kNoFlags>(cpu);                                            // $BE:81BB  INY
    kit_iny16(cpu);                                                      // $BE:81BC  INY
    KIT_JMP(lbl::CODE_BE80F6, 0xBE81BD);                                 // $BE:81BD  JMP $80F6
}
