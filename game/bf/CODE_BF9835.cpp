// Hero state travelling with a minecart: handles the hero's pending hit
// event (a handled event ends the frame), reads the pad with input set 1,
// clears the horizontal flip bit of the hero's attribute word, runs the
// in-air animation check, clears the offset term of its X-speed target,
// then runs the hero physics step, the contact test with other sprites, the
// carrier check (which keeps the hero on its carrier or hands it to state
// $40) and the grab check. Entered by the hero state dispatcher's tail jump;
// its RTL returns into the sprite pass.
//
// free bytes: $BF:9840 $BF:984E $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:9835 block
// stated at: $BF:9835 JSR Player_HandleHitEvents
// stated at: $BF:9838 block
// stated at: $BF:983A block
// stated at: $BF:983D JSR Player_ProcessInput
// stated at: $BF:9840 block
// stated at: $BF:984B JSR CODE_BF8948
// stated at: $BF:984E block
// stated at: $BF:9853 JSL CODE_BF8584
// stated at: $BF:9857 block
// stated at: $BF:9857 JSR CODE_BFA712
// stated at: $BF:985A block
// stated at: $BF:985A JSR CODE_BFA041
// stated at: $BF:985D block
// stated at: $BF:985D JSR CODE_BF881C
// stated at: $BF:9860 block
// stated at: $BF:9860 RTL
// stated at: $BF:9861 block
// stated at: $BF:9861 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites and resume
// points fix every instruction length. The operand forms (dp $82 for
// CurrentSpriteSlot, LDA/AND/STA for the flip bit, STZ for the offset term)
// are not fixed by them.
//
//   $BF:9835  20 F7 A0     JSR $A0F7
//   $BF:9838  B0 27        BCS $9861
//   $BF:983A  A9 01 00     LDA #$0001
//   $BF:983D  20 7C B2     JSR $B27C
//   $BF:9840  A6 82        LDX $82
//   $BF:9842  BD 69 0C     LDA $0C69,X
//   $BF:9845  29 FF BF     AND #$BFFF
//   $BF:9848  9D 69 0C     STA $0C69,X
//   $BF:984B  20 48 89     JSR $8948
//   $BF:984E  A6 82        LDX $82
//   $BF:9850  9E 3D 12     STZ $123D,X
//   $BF:9853  22 84 85 BF  JSL $BF:8584
//   $BF:9857  20 12 A7     JSR $A712
//   $BF:985A  20 41 A0     JSR $A041
//   $BF:985D  20 1C 88     JSR $881C
//   $BF:9860  6B           RTL
//   $BF:9861  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9835_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9835_M0X0", 0xBF9835);

    KIT_BLOCK(0xBF9835, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9835);                      // $BF:9835  JSR $A0F7

    KIT_BLOCK(0xBF9838, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF9838, cpu->flag_c)) goto block_9861;         // $BF:9838  BCS $9861

    KIT_BLOCK(0xBF983A, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0001);                                              // $BF:983A  LDA #$0001
    KIT_JSR(lbl::Player_ProcessInput, 0xBF983D);                         // $BF:983D  JSR $B27C

    KIT_BLOCK(0xBF9840, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9840, 0x82))); // $BF:9840  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9840, 0x0C69))); // $BF:9842  LDA $0C69,X
    kit_and16(cpu, 0xBFFF);                                              // $BF:9845  AND #$BFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9848  STA $0C69,X
    KIT_JSR(lbl::CODE_BF8948, 0xBF984B);                                 // $BF:984B  JSR $8948

    KIT_BLOCK(0xBF984E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF984E, 0x82)));        // $BF:984E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $BF:9850  STZ $123D,X
    KIT_JSL(lbl::CODE_BF8584, 0xBF9853);                                 // $BF:9853  JSL $BF:8584

    KIT_BLOCK(0xBF9857, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF9857);                                 // $BF:9857  JSR $A712

    KIT_BLOCK(0xBF985A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA041, 0xBF985A);                                 // $BF:985A  JSR $A041

    KIT_BLOCK(0xBF985D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF881C, 0xBF985D);                                 // $BF:985D  JSR $881C

    KIT_BLOCK(0xBF9860, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9860);                                                   // $BF:9860  RTL

block_9861:
    KIT_BLOCK(0xBF9861, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9861);                                                   // $BF:9861  RTL
}
