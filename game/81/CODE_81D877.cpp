// Caption fade direction, the carry its argument: clear, the
// step $7F:36B9 = +1; set, the step = -1 and the caption attribute $7F:36BB
// loses its priority bits ($0030). Carry, X and Y come back unchanged.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D877 block
// stated at: $81:D879 block
// stated at: $81:D88B RTS
// stated at: $81:D88C block
// stated at: $81:D893 RTS
//
// precision: reconstructed
//
//   $81:D877  90 13        BCC $D88C
//   $81:D879  A9 FF FF     LDA #$FFFF
//   $81:D87C  8F B9 36 7F  STA $7F:36B9
//   $81:D880  AF BB 36 7F  LDA $7F:36BB
//   $81:D884  29 CF FF     AND #$FFCF
//   $81:D887  8F BB 36 7F  STA $7F:36BB
//   $81:D88B  60           RTS
//   $81:D88C  A9 01 00     LDA #$0001
//   $81:D88F  8F B9 36 7F  STA $7F:36B9
//   $81:D893  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D877_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D877_M0X0", 0x81D877);

    KIT_BLOCK(0x81D877, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0x81D877, !cpu->flag_c)) goto block_D88C;     // $81:D877  BCC $D88C

    KIT_BLOCK(0x81D879, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xAF, 0x29, 0x8F, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                 // $81:D879  LDA #$FFFF
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);                   // $81:D87C  STA $7F:36B9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F36BB))); // $81:D880  LDA $7F:36BB
    kit_and16(cpu, 0xFFCF);                                           // $81:D884  AND #$FFCF
    kit_wr16(cpu, kit_long(cpu, 0x7F36BB), cpu->a);                   // $81:D887  STA $7F:36BB
    KIT_RTS(0x81D88B);                                                // $81:D88B  RTS

block_D88C:
    KIT_BLOCK(0x81D88C, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0x60}));
    kit_lda16(cpu, 0x0001);                                           // $81:D88C  LDA #$0001
    kit_wr16(cpu, kit_long(cpu, 0x7F36B9), cpu->a);                   // $81:D88F  STA $7F:36B9
    KIT_RTS(0x81D893);                                                // $81:D893  RTS
}
