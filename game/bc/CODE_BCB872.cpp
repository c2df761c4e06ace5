// Restarts the partner's follow path: Y = the active hero's slot offset,
// X = the partner's (Y XOR 6), A = the animation number for the filled
// entries from the active hero's state (41: 0, 39: 90, any other: 3), then
// the fill CODE_BCB895. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BC:B88B $BC:B890 BRA, not JMP (shortest)
// stated at: $BC:B872 block
// stated at: $BC:B872 JSL $80:9B9C
// stated at: $BC:B876 block
// stated at: $BC:B881 BEQ
// stated at: $BC:B883 block
// stated at: $BC:B886 BNE
// stated at: $BC:B888 block
// stated at: $BC:B88B BRA
// stated at: $BC:B88D block
// stated at: $BC:B890 BRA
// stated at: $BC:B892 block
//
// precision: reconstructed
//
//   $BC:B872  22 9C 9B 80  JSL $80:9B9C
//   $BC:B876  98           TYA
//   $BC:B877  49 06 00     EOR #$0006
//   $BC:B87A  AA           TAX
//   $BC:B87B  B9 29 10     LDA $1029,Y
//   $BC:B87E  C9 29 00     CMP #$0029
//   $BC:B881  F0 0A        BEQ $B88D
//   $BC:B883  C9 27 00     CMP #$0027
//   $BC:B886  D0 0A        BNE $B892
//   $BC:B888  A9 5A 00     LDA #$005A
//   $BC:B88B  80 08        BRA $B895
//   $BC:B88D  A9 00 00     LDA #$0000
//   $BC:B890  80 03        BRA $B895
//   $BC:B892  A9 03 00     LDA #$0003
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB872_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB872_M0X0", 0xBCB872);

    KIT_BLOCK(0xBCB872, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBCB872);                   // $BC:B872  JSL $80:9B9C

    KIT_BLOCK(0xBCB876, kit_cycles(kW16, kW16, {0x98, 0x49, 0xAA, 0xB9, 0xC9, 0xF0}));
    kit_tya16<kNoFlags>(cpu);                                            // $BC:B876  TYA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BC:B877  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BC:B87A  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBCB876, 0x1029))); // $BC:B87B  LDA $1029,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0029);                             // $BC:B87E  CMP #$0029
    if (kit_branch(cpu, 0xBCB876, cpu->flag_z)) goto block_B88D;         // $BC:B881  BEQ $B88D

    KIT_BLOCK(0xBCB883, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0027);                             // $BC:B883  CMP #$0027
    if (kit_branch(cpu, 0xBCB883, !cpu->flag_z)) goto block_B892;        // $BC:B886  BNE $B892

    KIT_BLOCK(0xBCB888, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x005A);                                              // $BC:B888  LDA #$005A
    KIT_JMP(lbl::CODE_BCB895, 0xBCB88B);                                 // $BC:B88B  BRA $B895

block_B88D:
    KIT_BLOCK(0xBCB88D, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0000);                                              // $BC:B88D  LDA #$0000
    KIT_JMP(lbl::CODE_BCB895, 0xBCB890);                                 // $BC:B890  BRA $B895

block_B892:
    KIT_BLOCK(0xBCB892, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0003);                                              // $BC:B892  LDA #$0003
    KIT_JMP(lbl::CODE_BCB895, 0xBCB892);                                 // falls into $BC:B895
}
