// Frees the sprite VRAM block that bits 5-8 of slot X's attribute word name
// (no owner check). Returns A = 0, Y = the block offset.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F38C-$F39D the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BD:F38C  BD 69 0C     LDA $0C69,X
//   $BD:F38F  29 E0 01     AND #$01E0
//   $BD:F392  4A           LSR A
//   $BD:F393  4A           LSR A
//   $BD:F394  4A           LSR A
//   $BD:F395  4A           LSR A
//   $BD:F396  A8           TAY
//   $BD:F397  A9 00 00     LDA #$0000
//   $BD:F39A  99 6F 1A     STA $1A6F,Y
//   $BD:F39D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF38C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF38C_M0X0", 0xBDF38C);

    KIT_BLOCK(0xBDF38C, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A, 0xA8, 0xA9, 0x99, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF38C, 0x0C69))); // $BD:F38C  LDA $0C69,X
    kit_and16<kNoFlags>(cpu, 0x01E0);                                    // $BD:F38F  AND #$01E0
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F392  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F393  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BD:F394  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BD:F395  LSR A
    kit_tay16<kNoFlags>(cpu);                                            // $BD:F396  TAY
    kit_lda16(cpu, 0x0000);                                              // $BD:F397  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1A6F), cpu->a);                       // $BD:F39A  STA $1A6F,Y
    KIT_RTS(0xBDF39D);                                                   // $BD:F39D  RTS
}
