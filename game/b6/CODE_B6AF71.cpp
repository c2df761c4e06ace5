// Line-guided platform: the platform step (CODE_BFEAA8, JSL from $B6:AF7F) with the platform's X
// and Y speeds held at 0, both pushed before and put back after it, so riders are handled while
// the platform stands. Near return with X = CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AF8C) fixes their length.
// free bytes: none
// extent: $B6:AF71-$AF8B, the routine's stated addresses, up to the next label CODE_B6AF8C
// stated at: $B6:AF7F JSL CODE_BFEAA8
// stated at: $B6:AF8B RTS
//
// precision: reconstructed
//
//   $B6:AF71  BD 89 0E     LDA $0E89,X
//   $B6:AF74  48           PHA
//   $B6:AF75  9E 89 0E     STZ $0E89,X
//   $B6:AF78  BD F1 0E     LDA $0EF1,X
//   $B6:AF7B  48           PHA
//   $B6:AF7C  9E F1 0E     STZ $0EF1,X
//   $B6:AF7F  22 A8 EA BF  JSL $BF:EAA8
//   $B6:AF83  68           PLA
//   $B6:AF84  9D F1 0E     STA $0EF1,X
//   $B6:AF87  68           PLA
//   $B6:AF88  9D 89 0E     STA $0E89,X
//   $B6:AF8B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AF71_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AF71_M0X0", 0xB6AF71);

    KIT_BLOCK(0xB6AF71, kit_cycles(kW16, kW16, {0xBD, 0x48, 0x9E, 0xBD, 0x48, 0x9E, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF71, 0x0E89))); // $B6:AF71  LDA $0E89,X
    kit_pha16(cpu);                                                      // $B6:AF74  PHA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:AF75  STZ $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF71, 0x0EF1)));  // $B6:AF78  LDA $0EF1,X
    kit_pha16(cpu);                                                      // $B6:AF7B  PHA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:AF7C  STZ $0EF1,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6AF7F);                                 // $B6:AF7F  JSL $BF:EAA8

    KIT_BLOCK(0xB6AF83, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x68, 0x9D, 0x60}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:AF83  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:AF84  STA $0EF1,X
    kit_pla16(cpu);                                                      // $B6:AF87  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:AF88  STA $0E89,X
    KIT_RTS(0xB6AF8B);                                                   // $B6:AF8B  RTS
}
