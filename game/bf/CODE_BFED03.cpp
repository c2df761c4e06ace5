// Swinging rope hand-over test: $1923 = the active hero's offset as the
// lookup returns it in A; a hero in state $26 goes on to the hand-over
// (CODE_BFED13), otherwise the routine falls into the lone RTS after it.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:ED03 block
// stated at: $BF:ED07 block
//
// precision: reconstructed
//
//   $BF:ED03  22 9C 9B 80  JSL $80:9B9C
//   $BF:ED07  8D 23 19     STA $1923
//   $BF:ED0A  B9 29 10     LDA $1029,Y
//   $BF:ED0D  C9 26 00     CMP #$0026
//   $BF:ED10  F0 01        BEQ $ED13
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFED03_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFED03_M0X0", 0xBFED03);

    KIT_BLOCK(0xBFED03, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFED03);                   // $BF:ED03  JSL $80:9B9C

    KIT_BLOCK(0xBFED07, kit_cycles(kW16, kW16, {0x8D, 0xB9, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_abs(cpu, 0x1923), cpu->a);                         // $BF:ED07  STA $1923
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFED07, 0x1029))); // $BF:ED0A  LDA $1029,Y
    kit_cmp16(cpu, 0x0026);                                              // $BF:ED0D  CMP #$0026
    if (kit_branch(cpu, 0xBFED07, cpu->flag_z)) KIT_JMP(lbl::CODE_BFED13, 0xBFED10); // $BF:ED10  BEQ $ED13
    KIT_JMP(lbl::CODE_BFED12, 0xBFED10);                                 // falls into $BF:ED12
}
