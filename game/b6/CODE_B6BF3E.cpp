// Light-gimmick controller, state 5 (dark phase): the phase countdown is
// decremented; when its bit 15 becomes set the state becomes 4, the
// countdown takes the first parameter, the lighting bit is set and the
// toggle list $BFB2 starts. Ends in the blinking-mode tail CODE_B6BEEF.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BF3E $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BF43-$BF47 BMI $BF48 over JMP $BEEF, not one branch: the stated addresses fix the length (stated)
// stated at: $B6:BF3E block
// stated at: $B6:BF45 block
// stated at: $B6:BF48 block
//
// precision: reconstructed
//
//   $B6:BF3E  A6 82        LDX $82
//   $B6:BF40  DE C5 14     DEC $14C5,X
//   $B6:BF43  30 03        BMI $BF48
//   $B6:BF45  4C EF BE     JMP $BEEF
//   $B6:BF48  DE 29 10     DEC $1029,X
//   $B6:BF4B  BD 5D 14     LDA $145D,X
//   $B6:BF4E  9D C5 14     STA $14C5,X
//   $B6:BF51  AD 79 05     LDA $0579
//   $B6:BF54  09 00 02     ORA #$0200
//   $B6:BF57  8D 79 05     STA $0579
//   $B6:BF5A  A9 B2 BF     LDA #$BFB2
//   $B6:BF5D  9D 75 13     STA $1375,X
//   $B6:BF60  9E E9 13     STZ $13E9,X
//   $B6:BF63  4C EF BE     JMP $BEEF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BF3E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BF3E_M0X0", 0xB6BF3E);

    KIT_BLOCK(0xB6BF3E, kit_cycles(kW16, kW16, {0xA6, 0xDE, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF3E, 0x82))); // $B6:BF3E  LDX $82
    kit_dec16(cpu, kit_abs_x(cpu, 0x14C5));                              // $B6:BF40  DEC $14C5,X
    if (kit_branch(cpu, 0xB6BF3E, cpu->flag_n)) goto block_BF48;         // $B6:BF43  BMI $BF48

    KIT_BLOCK(0xB6BF45, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B6BEEF, 0xB6BF45);                                 // $B6:BF45  JMP $BEEF

block_BF48:
    KIT_BLOCK(0xB6BF48, kit_cycles(kW16, kW16, {0xDE, 0xBD, 0x9D, 0xAD, 0x09, 0x8D, 0xA9, 0x9D, 0x9E, 0x4C}));
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:BF48  DEC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF48, 0x145D))); // $B6:BF4B  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:BF4E  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BF51  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $B6:BF54  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BF57  STA $0579
    kit_lda16(cpu, 0xBFB2);                                              // $B6:BF5A  LDA #$BFB2
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:BF5D  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:BF60  STZ $13E9,X
    KIT_JMP(lbl::CODE_B6BEEF, 0xB6BF63);                                 // $B6:BF63  JMP $BEEF
}
