// Step-script boss, wait for the camera: the sub-state moves on by one once the camera x is at
// least 128 past the lower bound $1B23 (a negative difference counts as far), or else once the
// boss's $1375, counted down every such frame, goes negative. RTL.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6E83C exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E826  BB           TYX
//   $B6:E827  AD 8B 08     LDA $088B
//   $B6:E82A  38           SEC
//   $B6:E82B  ED 23 1B     SBC $1B23
//   $B6:E82E  C9 80 00     CMP #$0080
//   $B6:E831  B0 05        BCS $E838
//   $B6:E833  DE 75 13     DEC $1375,X
//   $B6:E836  10 03        BPL $E83B
//   $B6:E838  FE 2D 15     INC $152D,X
//   $B6:E83B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E826_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E826_M0X0", 0xB6E826);

    KIT_BLOCK(0xB6E826, kit_cycles(kW16, kW16, {0xBB, 0xAD, 0x38, 0xED, 0xC9, 0xB0}));
    kit_tyx16<kNoFlags>(cpu);                                      // $B6:E826  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $B6:E827  LDA $088B
    kit_sec(cpu);                                                  // $B6:E82A  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));   // $B6:E82B  SBC $1B23
    kit_cmp16<kFlagC>(cpu, 0x0080);                                // $B6:E82E  CMP #$0080
    if (kit_branch(cpu, 0xB6E826, cpu->flag_c)) goto block_E838;   // $B6:E831  BCS $E838

    KIT_BLOCK(0xB6E833, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x1375));                        // $B6:E833  DEC $1375,X
    if (kit_branch(cpu, 0xB6E833, !cpu->flag_n)) goto block_E83B;  // $B6:E836  BPL $E83B

block_E838:
    KIT_BLOCK(0xB6E838, kit_cycles(kW16, kW16, {0xFE}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                        // $B6:E838  INC $152D,X

block_E83B:
    KIT_BLOCK(0xB6E83B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6E83B);                                             // $B6:E83B  RTL
}
