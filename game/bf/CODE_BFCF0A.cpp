// Release of a carried sprite of a type other than $22 after a hit (X = the
// slot): the carrying hero (index $1375,X - 2) carries nothing any more
// ($16F5 = 0); then the break-up CODE_BFD04A. The class, speeds and state
// word are left as they are.
//
// stated at: $BF:CF0A LDA
// stated at: $BF:CF0D TAY
// stated at: $BF:CF10 LDA
// stated at: $BF:CF13 STA
// stated at: $BF:CF16 JMP
//
// precision: instruction
//
//   $BF:CF0A  BD 75 13     LDA $1375,X
//   $BF:CF0D  A8           TAY
//   $BF:CF0E  88           DEY
//   $BF:CF0F  88           DEY
//   $BF:CF10  A9 00 00     LDA #$0000
//   $BF:CF13  99 F5 16     STA $16F5,Y
//   $BF:CF16  4C 4A D0     JMP $D04A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCF0A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCF0A_M0X0", 0xBFCF0A);

    KIT_BLOCK(0xBFCF0A, kit_cycles(kW16, kW16, {0xBD, 0xA8, 0x88, 0x88, 0xA9, 0x99, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCF0A, 0x1375))); // $BF:CF0A  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CF0D  TAY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CF0E  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:CF0F  DEY
    kit_lda16(cpu, 0x0000);                                              // $BF:CF10  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:CF13  STA $16F5,Y
    KIT_JMP(lbl::CODE_BFD04A, 0xBFCF16);                                 // $BF:CF16  JMP $D04A
}
