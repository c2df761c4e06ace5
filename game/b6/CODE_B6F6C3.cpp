// State 1 of the checkpoint barrel, intact: the barrel's box is tested
// against the active hero (Sprite_ComputeHitbox, CODE_BBA574 with mask 1).
// No contact: animation tick and the wide off-screen test CODE_BDF4EE; RTL.
// Contact, the break: the placement entry is marked used (CODE_BCBC37), the
// low byte of $1375 becomes the level's progress byte (DP $2E, CODE_BCB952),
// the sprites overlapping hitbox record $0A are struck (CODE_BFD2A7); then
// the slot is freed (Sprite_Despawn at $B6:F6F4), one object is spawned
// through CODE_B58000 from $B5:FD27 when SceneMode is 4, else from $B5:8FC7
// ($B6:F707), the five break objects through CODE_BFD27F ($B6:F70B) and sound
// $14 is queued ($B6:F712) before the RTL at $B6:F716.
//
// Bytes reconstructed from the routine's steps; its block starts and call
// sites fix every instruction length. The five bytes at $B6:F6EF-$B6:F6F3,
// between the strike's call and the Despawn call, lie inside one block and
// do nothing the routine's steps name, so nothing fixes them: rather than
// guess them, the translated body ends at the strike's call and the
// interpreter runs the cartridge's own code on from $B6:F6EF on this frame
// (the break's rest: despawn, spawns, sound). That rest, from the Despawn
// call on, is listed for the load-time check (the twin of the countdown
// break of CODE_B6F717, with the spawn's script chosen by SceneMode).
//
// extent: $B6:F6C3-$F716, the routine's stated addresses
// gap: $B6:F6EF-$F6F3 the five bytes of the block after the strike's call that no step names
// (the interpreter runs them and the rest of the break)
// free bytes: $B6:F6DD $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:F6E2 $2E direct page, not absolute $002E (shortest)
// free bytes: $B6:F6F8 $32 direct page, not absolute $0032 (shortest)
// free bytes: $B6:F6FD-$F706 BNE $F704, LDY #$FD27, BRA $F707, LDY #$8FC7 for the spawn's script: the case
// SceneMode = 4 first, as the step spells it (shortest)
// stated at: $B6:F6C3 JSL Sprite_ComputeHitbox
// stated at: $B6:F6C7 block
// stated at: $B6:F6CA JSL CODE_BBA574
// stated at: $B6:F6CE block
// stated at: $B6:F6D0 block
// stated at: $B6:F6D0 JSL Anim_Advance
// stated at: $B6:F6D4 block
// stated at: $B6:F6D4 JSL CODE_BDF4EE
// stated at: $B6:F6D8 block
// stated at: $B6:F6D9 block
// stated at: $B6:F6D9 JSL CODE_BCBC37
// stated at: $B6:F6DD block
// stated at: $B6:F6E4 JSL CODE_BCB952
// stated at: $B6:F6E8 block
// stated at: $B6:F6EB JSL CODE_BFD2A7
// stated at: $B6:F6EF not met: the block's first five bytes ($B6:F6EF-$F6F3, before the Despawn call of step 4.4) do nothing the steps name, so no step fixes an instruction there
// stated at: $B6:F6F4 JSL Sprite_Despawn
// stated at: $B6:F6F8 LDA
// stated at: $B6:F6FF LDY
// stated at: $B6:F704 LDY
// stated at: $B6:F707 JSL CODE_B58000
// stated at: $B6:F70B JSL CODE_BFD27F
// stated at: $B6:F70F LDA
// stated at: $B6:F712 JSL Sound_QueueSFX_Far
// stated at: $B6:F716 RTL
//
// precision: reconstructed
//
//   $B6:F6C3  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:F6C7  A9 01 00     LDA #$0001
//   $B6:F6CA  22 74 A5 BB  JSL $BB:A574
//   $B6:F6CE  B0 09        BCS $F6D9
//   $B6:F6D0  22 E1 80 BE  JSL $BE:80E1
//   $B6:F6D4  22 EE F4 BD  JSL $BD:F4EE
//   $B6:F6D8  6B           RTL
//   $B6:F6D9  22 37 BC BC  JSL $BC:BC37
//   $B6:F6DD  A6 82        LDX $82
//   $B6:F6DF  BD 75 13     LDA $1375,X
//   $B6:F6E2  85 2E        STA $2E
//   $B6:F6E4  22 52 B9 BC  JSL $BC:B952
//   $B6:F6E8  A9 0A 00     LDA #$000A
//   $B6:F6EB  22 A7 D2 BF  JSL $BF:D2A7  // interpret
//
//   $B6:F6F4  22 76 F4 BD  JSL $BD:F476
//   $B6:F6F8  A5 32        LDA $32
//   $B6:F6FA  C9 04 00     CMP #$0004
//   $B6:F6FD  D0 05        BNE $F704
//   $B6:F6FF  A0 27 FD     LDY #$FD27
//   $B6:F702  80 03        BRA $F707
//   $B6:F704  A0 C7 8F     LDY #$8FC7
//   $B6:F707  22 00 80 B5  JSL $B5:8000
//   $B6:F70B  22 7F D2 BF  JSL $BF:D27F
//   $B6:F70F  A9 14 00     LDA #$0014
//   $B6:F712  22 09 FB BF  JSL $BF:FB09
//   $B6:F716  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F6C3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F6C3_M0X0", 0xB6F6C3);

    KIT_BLOCK(0xB6F6C3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6F6C3);                        // $B6:F6C3  JSL $BB:A4D5

    KIT_BLOCK(0xB6F6C7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $B6:F6C7  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xB6F6CA);                                 // $B6:F6CA  JSL $BB:A574

    KIT_BLOCK(0xB6F6CE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6F6CE, cpu->flag_c)) goto block_F6D9;         // $B6:F6CE  BCS $F6D9

    KIT_BLOCK(0xB6F6D0, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6F6D0);                                // $B6:F6D0  JSL $BE:80E1

    KIT_BLOCK(0xB6F6D4, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6F6D4);                                 // $B6:F6D4  JSL $BD:F4EE

    KIT_BLOCK(0xB6F6D8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6F6D8);                                                   // $B6:F6D8  RTL

block_F6D9:
    KIT_BLOCK(0xB6F6D9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCBC37, 0xB6F6D9);                                 // $B6:F6D9  JSL $BC:BC37

    KIT_BLOCK(0xB6F6DD, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F6DD, 0x82))); // $B6:F6DD  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F6DD, 0x1375)));  // $B6:F6DF  LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F6DD, 0x2E), cpu->a);                // $B6:F6E2  STA $2E
    KIT_JSL(lbl::CODE_BCB952, 0xB6F6E4);                                 // $B6:F6E4  JSL $BC:B952

    KIT_BLOCK(0xB6F6E8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                                              // $B6:F6E8  LDA #$000A
    KIT_JSL(lbl::CODE_BFD2A7, 0xB6F6EB);                                 // $B6:F6EB  JSL $BF:D2A7
    KIT_JMP_OTHER(0xB6F6EF, 0xB6F6EF);                                   // the interpreter runs on from $B6:F6EF
}
