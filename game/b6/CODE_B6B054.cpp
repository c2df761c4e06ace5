// Fuel can (type $5C): its box (Sprite_ComputeHitbox, JSL from $B6:B054) against the active hero
// with mask $41 (CODE_BBA574, from $B6:B05B). Without contact the off-screen check with the wide
// window ends the frame (JML CODE_BDF4EE at $B6:B061). On contact FuelCounter gains the can's
// amount $1375,X, saturating at $A000 (also when the sum carries out of 16 bits), sound $31 is
// queued (Sound_QueueSFX_Alt2_Far, from $B6:B07E) and the can despawns (Sprite_Despawn,
// from $B6:B082); far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:B087) fixes their length.
// free bytes: $B6:B065-$B066 LDX $82 direct page (shortest)
// extent: $B6:B054-$B086, the routine's stated addresses, up to the next label CODE_B6B087
// stated at: $B6:B054 JSL Sprite_ComputeHitbox
// stated at: $B6:B05B JSL CODE_BBA574
// stated at: $B6:B061 JML CODE_BDF4EE
// stated at: $B6:B07E JSL Sound_QueueSFX_Alt2_Far
// stated at: $B6:B082 JSL Sprite_Despawn
// stated at: $B6:B086 RTL
//
// precision: reconstructed
//
//   $B6:B054  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:B058  A9 41 00     LDA #$0041
//   $B6:B05B  22 74 A5 BB  JSL $BB:A574
//   $B6:B05F  B0 04        BCS $B065
//   $B6:B061  5C EE F4 BD  JML $BD:F4EE
//   $B6:B065  A6 82        LDX $82
//   $B6:B067  BD 75 13     LDA $1375,X
//   $B6:B06A  18           CLC
//   $B6:B06B  6D 1B 1E     ADC $1E1B
//   $B6:B06E  B0 05        BCS $B075
//   $B6:B070  C9 00 A0     CMP #$A000
//   $B6:B073  90 03        BCC $B078
//   $B6:B075  A9 00 A0     LDA #$A000
//   $B6:B078  8D 1B 1E     STA $1E1B
//   $B6:B07B  A9 31 00     LDA #$0031
//   $B6:B07E  22 27 FB BF  JSL $BF:FB27
//   $B6:B082  22 76 F4 BD  JSL $BD:F476
//   $B6:B086  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6B054_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6B054_M0X0", 0xB6B054);

    KIT_BLOCK(0xB6B054, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6B054);                        // $B6:B054  JSL $BB:A4D5

    KIT_BLOCK(0xB6B058, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0041);                                              // $B6:B058  LDA #$0041
    KIT_JSL(lbl::CODE_BBA574, 0xB6B05B);                                 // $B6:B05B  JSL $BB:A574

    KIT_BLOCK(0xB6B05F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6B05F, cpu->flag_c)) goto block_B065;         // $B6:B05F  BCS $B065

    KIT_BLOCK(0xB6B061, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF4EE, 0xB6B061);                                 // $B6:B061  JML $BD:F4EE

block_B065:
    KIT_BLOCK(0xB6B065, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x18, 0x6D, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6B065, 0x82))); // $B6:B065  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6B065, 0x1375))); // $B6:B067  LDA $1375,X
    kit_clc(cpu);                                                        // $B6:B06A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E1B))); // $B6:B06B  ADC $1E1B
    if (kit_branch(cpu, 0xB6B065, cpu->flag_c)) goto block_B075;         // $B6:B06E  BCS $B075

    KIT_BLOCK(0xB6B070, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0xA000);                                      // $B6:B070  CMP #$A000
    if (kit_branch(cpu, 0xB6B070, !cpu->flag_c)) goto block_B078;        // $B6:B073  BCC $B078

block_B075:
    KIT_BLOCK(0xB6B075, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0xA000);                                    // $B6:B075  LDA #$A000

block_B078:
    KIT_BLOCK(0xB6B078, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E1B), cpu->a);                         // $B6:B078  STA $1E1B
    kit_lda16(cpu, 0x0031);                                              // $B6:B07B  LDA #$0031
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6B07E);                     // $B6:B07E  JSL $BF:FB27

    KIT_BLOCK(0xB6B082, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_Despawn, 0xB6B082);                              // $B6:B082  JSL $BD:F476

    KIT_BLOCK(0xB6B086, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6B086);                                                   // $B6:B086  RTL
}
