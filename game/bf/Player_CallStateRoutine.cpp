// The sprite state-routine dispatcher: Y = the slot in CurrentSpriteSlot,
// A = X = 2 x the state number (the carry takes its bit 15, so n and
// n + $8000 pick the same entry), then a jump through the state table
// at $BF:F180 (cartridge data; entry n names the routine of state n). The
// state routine takes over the caller's frame, so its RTS returns straight
// to whoever called the dispatcher. The dispatcher pushes nothing and never
// touches the slot's sub-state word $1561. No range test: a state number
// beyond the table reads whatever ROM words follow, and a word that is none
// of the 27 state routines below runs in the interpreter from the jump.
//
// stated at: $BF:F17D JMP
//
// precision: instruction
//
//   $BF:F179  A4 82        LDY $82
//   $BF:F17B  0A           ASL A
//   $BF:F17C  AA           TAX
//   $BF:F17D  7C 80 F1     JMP ($F180,X)
//                          // targets CODE_BFF262 CODE_BFF263 CODE_BFF2C5 CODE_BFF2FC CODE_BFF353 CODE_BFF3ED
//                          // targets CODE_BFF43A CODE_BFF521 CODE_BFF544 CODE_BFF62A CODE_BFF65D CODE_BFF65E
//                          // targets CODE_BFF65F CODE_BFF660 CODE_BFF661 CODE_BFF66C CODE_BFF67A CODE_BFF6AD
//                          // targets CODE_BFF78C CODE_BFF7D8 CODE_BFF900 CODE_BFF919 CODE_BFF937 CODE_BFF964
//                          // targets CODE_BFF967 CODE_BFF9A8 CODE_BFFA20
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int Player_CallStateRoutine_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Player_CallStateRoutine_M0X0", 0xBFF179);

    KIT_BLOCK(0xBFF179, kit_cycles(kW16, kW16, {0xA4, 0x0A, 0xAA, 0x7C}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFF179, 0x82))); // $BF:F179  LDY $82
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:F17B  ASL A
    kit_tax16(cpu);                                                      // $BF:F17C  TAX
    KIT_JMP_TABLE(0xBFF17D, 0xF180, lbl::CODE_BFF262, lbl::CODE_BFF263, lbl::CODE_BFF2C5, lbl::CODE_BFF2FC, lbl::CODE_BFF353, lbl::CODE_BFF3ED, lbl::CODE_BFF43A, lbl::CODE_BFF521, lbl::CODE_BFF544, lbl::CODE_BFF62A, lbl::CODE_BFF65D, lbl::CODE_BFF65E, lbl::CODE_BFF65F, lbl::CODE_BFF660, lbl::CODE_BFF661, lbl::CODE_BFF66C, lbl::CODE_BFF67A, lbl::CODE_BFF6AD, lbl::CODE_BFF78C, lbl::CODE_BFF7D8, lbl::CODE_BFF900, lbl::CODE_BFF919, lbl::CODE_BFF937, lbl::CODE_BFF964, lbl::CODE_BFF967, lbl::CODE_BFF9A8, lbl::CODE_BFFA20); // $BF:F17D  JMP ($F180,X)
}
