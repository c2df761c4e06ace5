// Resting set-up of the keg (Y = the slot): collision class $0010, state
// word 0, target X speed 0; runs on into the free keg CODE_BFCEBF in the
// same frame.
//
// stated at: $BF:CEB2 TYX
// stated at: $BF:CEB3 LDA
// stated at: $BF:CEB6 STA
// stated at: $BF:CEB9 STZ
// stated at: $BF:CEBC STZ
//
// precision: instruction
//
//   $BF:CEB2  BB           TYX
//   $BF:CEB3  A9 10 00     LDA #$0010
//   $BF:CEB6  9D A1 11     STA $11A1,X
//   $BF:CEB9  9E 29 10     STZ $1029,X
//   $BF:CEBC  9E 25 0F     STZ $0F25,X
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCEB2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCEB2_M0X0", 0xBFCEB2);

    KIT_BLOCK(0xBFCEB2, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0x9E, 0x9E}));
    kit_tyx16<kNoFlags>(cpu);                      // $BF:CEB2  TYX
    kit_lda16(cpu, 0x0010);                        // $BF:CEB3  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a); // $BF:CEB6  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);      // $BF:CEB9  STZ $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);      // $BF:CEBC  STZ $0F25,X
    KIT_JMP(lbl::CODE_BFCEBF, 0xBFCEBC);           // falls into $BF:CEBF
}
