// Placement-aware off-screen check with a grace counter: while
// SpritePassCountdown is 2 the sprite is released at once (CODE_BDF4FD). By
// the wide window test, a sprite inside gets its grace counter $14F9 reloaded
// from $14C5; outside, the counter is decremented and, once negative, the
// placement handling CODE_BDF502 runs; when it keeps the sprite, the counter
// restarts from 0. X is the slot offset as the window test leaves it.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BD:F4C5-$F4CD the inside case (step 3) right after the window test, in the
// steps' order: both layouts (inside first or last) take 37 bytes, and the tie-break takes
// the one that follows the steps (shortest)
// free bytes: $BD:F4BA-$F4DE the forms of the steps: the shortest that spell them (shortest)
//
// stated at: $BD:F4C2 block
//
// precision: reconstructed
//
//   $BD:F4BA  AD 35 05     LDA $0535
//   $BD:F4BD  C9 02 00     CMP #$0002
//   $BD:F4C0  F0 3B        BEQ $F4FD
//   $BD:F4C2  20 D4 F7     JSR $F7D4
//   $BD:F4C5  B0 07        BCS $F4CE
//   $BD:F4C7  BD C5 14     LDA $14C5,X
//   $BD:F4CA  9D F9 14     STA $14F9,X
//   $BD:F4CD  6B           RTL
//   $BD:F4CE  DE F9 14     DEC $14F9,X
//   $BD:F4D1  10 0B        BPL $F4DE
//   $BD:F4D3  22 02 F5 BD  JSL $BD:F502
//   $BD:F4D7  B0 05        BCS $F4DE
//   $BD:F4D9  A6 82        LDX $82
//   $BD:F4DB  9E F9 14     STZ $14F9,X
//   $BD:F4DE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF4BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF4BA_M0X0", 0xBDF4BA);

    KIT_BLOCK(0xBDF4BA, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));       // $BD:F4BA  LDA $0535
    kit_cmp16(cpu, 0x0002);                                              // $BD:F4BD  CMP #$0002
    if (kit_branch(cpu, 0xBDF4BA, cpu->flag_z)) KIT_JMP(lbl::CODE_BDF4FD, 0xBDF4C0); // $BD:F4C0  BEQ $F4FD

    KIT_BLOCK(0xBDF4C2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BDF7D4, 0xBDF4C2);                                 // $BD:F4C2  JSR $F7D4

    KIT_BLOCK(0xBDF4C5, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF4C5, cpu->flag_c)) goto block_F4CE;         // $BD:F4C5  BCS $F4CE

    KIT_BLOCK(0xBDF4C7, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0x6B}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBDF4C7, 0x14C5)));  // $BD:F4C7  LDA $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $BD:F4CA  STA $14F9,X
    KIT_RTL(0xBDF4CD);                                                   // $BD:F4CD  RTL

block_F4CE:
    KIT_BLOCK(0xBDF4CE, kit_cycles(kW16, kW16, {0xDE, 0x10}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x14F9));                              // $BD:F4CE  DEC $14F9,X
    if (kit_branch(cpu, 0xBDF4CE, !cpu->flag_n)) goto block_F4DE;        // $BD:F4D1  BPL $F4DE

    KIT_BLOCK(0xBDF4D3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF502, 0xBDF4D3);                                 // $BD:F4D3  JSL $BD:F502

    KIT_BLOCK(0xBDF4D7, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBDF4D7, cpu->flag_c)) goto block_F4DE;         // $BD:F4D7  BCS $F4DE

    KIT_BLOCK(0xBDF4D9, kit_cycles(kW16, kW16, {0xA6, 0x9E}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDF4D9, 0x82)));        // $BD:F4D9  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $BD:F4DB  STZ $14F9,X

block_F4DE:
    KIT_BLOCK(0xBDF4DE, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBDF4DE);                                                   // $BD:F4DE  RTL
}
