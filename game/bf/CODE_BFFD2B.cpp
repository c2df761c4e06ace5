// Raises the hold flag (bit 13 of GameStateFlags) for the other hero when
// bit 0 of GameStateFlags is set; otherwise changes nothing. Never clears
// bit 13.
//
// The returns at $BF:FD33 and $BF:FD3D fix the branch form.
//
// stated at: $BF:FD33 RTS
// stated at: $BF:FD3D RTS
//
// precision: instruction
//
//   $BF:FD2B  AD 79 05     LDA $0579
//   $BF:FD2E  29 01 00     AND #$0001
//   $BF:FD31  D0 01        BNE $FD34
//   $BF:FD33  60           RTS
//   $BF:FD34  A9 00 20     LDA #$2000
//   $BF:FD37  0D 79 05     ORA $0579
//   $BF:FD3A  8D 79 05     STA $0579
//   $BF:FD3D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFD2B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFD2B_M0X0", 0xBFFD2B);

    KIT_BLOCK(0xBFFD2B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579))); // $BF:FD2B  LDA $0579
    kit_and16(cpu, 0x0001);                                        // $BF:FD2E  AND #$0001
    if (kit_branch(cpu, 0xBFFD2B, !cpu->flag_z)) goto block_FD34;  // $BF:FD31  BNE $FD34

    KIT_BLOCK(0xBFFD33, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFFD33);                                             // $BF:FD33  RTS

block_FD34:
    KIT_BLOCK(0xBFFD34, kit_cycles(kW16, kW16, {0xA9, 0x0D, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                              // $BF:FD34  LDA #$2000
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));           // $BF:FD37  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                   // $BF:FD3A  STA $0579
    KIT_RTS(0xBFFD3D);                                             // $BF:FD3D  RTS
}
