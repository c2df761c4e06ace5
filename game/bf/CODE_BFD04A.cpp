// Break-up of a keg (the sprite in CurrentSpriteSlot): type $27 goes to
// CODE_BFD06E. Type $26 first marks its level placement as used
// (CODE_BCBC37) and releases the partner hero (CODE_BFC9CA). Then the slot is
// freed (Sprite_Despawn), the five pieces are spawned (CODE_BFD283; their
// failures are not looked at, so a piece may take the keg's own slot) and
// sound effect $14 is queued. RTL to the sprite pass.
//
// stated at: $BF:D04F CMP
// stated at: $BF:D052 BEQ CODE_BFD06E
// stated at: $BF:D054 CMP
// stated at: $BF:D059 JSL CODE_BCBC37
// stated at: $BF:D05D JSR CODE_BFC9CA
// stated at: $BF:D060 JSL Sprite_Despawn
// stated at: $BF:D064 JSR CODE_BFD283
// stated at: $BF:D067 LDA
// stated at: $BF:D06A JSR Sound_QueueSFX
// stated at: $BF:D06D RTL
//
// precision: instruction
//
//   $BF:D04A  A6 82        LDX $82
//   $BF:D04C  BD 45 0D     LDA $0D45,X
//   $BF:D04F  C9 27 00     CMP #$0027
//   $BF:D052  F0 1A        BEQ $D06E
//   $BF:D054  C9 26 00     CMP #$0026
//   $BF:D057  D0 07        BNE $D060
//   $BF:D059  22 37 BC BC  JSL $BC:BC37
//   $BF:D05D  20 CA C9     JSR $C9CA
//   $BF:D060  22 76 F4 BD  JSL $BD:F476
//   $BF:D064  20 83 D2     JSR $D283
//   $BF:D067  A9 14 00     LDA #$0014
//   $BF:D06A  20 0D FB     JSR $FB0D
//   $BF:D06D  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD04A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD04A_M0X0", 0xBFD04A);

    KIT_BLOCK(0xBFD04A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD04A, 0x82))); // $BF:D04A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD04A, 0x0D45))); // $BF:D04C  LDA $0D45,X
    kit_cmp16(cpu, 0x0027);                                              // $BF:D04F  CMP #$0027
    if (kit_branch(cpu, 0xBFD04A, cpu->flag_z)) KIT_JMP(lbl::CODE_BFD06E, 0xBFD052); // $BF:D052  BEQ $D06E

    KIT_BLOCK(0xBFD054, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0026);                                              // $BF:D054  CMP #$0026
    if (kit_branch(cpu, 0xBFD054, !cpu->flag_z)) goto block_D060;        // $BF:D057  BNE $D060

    KIT_BLOCK(0xBFD059, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xBFD059);                                 // $BF:D059  JSL $BC:BC37

    KIT_BLOCK(0xBFD05D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC9CA, 0xBFD05D);                                 // $BF:D05D  JSR $C9CA

block_D060:
    KIT_BLOCK(0xBFD060, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xBFD060);                              // $BF:D060  JSL $BD:F476

    KIT_BLOCK(0xBFD064, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFD283, 0xBFD064);                                 // $BF:D064  JSR $D283

    KIT_BLOCK(0xBFD067, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0014);                                              // $BF:D067  LDA #$0014
    KIT_JSR(lbl::Sound_QueueSFX, 0xBFD06A);                              // $BF:D06A  JSR $FB0D

    KIT_BLOCK(0xBFD06D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFD06D);                                                   // $BF:D06D  RTL
}
