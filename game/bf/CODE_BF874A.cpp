// Hero state: the hero's services in a fixed order for one frame. A pending
// hit event handled by Player_HandleHitEvents (carry set) ends the frame at
// once; otherwise Player_ProcessInput runs with input set 0, and a hero
// switch it reports (carry set) ends the frame too, by the RTL at $BF:876B.
// Otherwise the airborne animation check, the hero physics step, the
// hero-versus-sprite contact, the slope check, the ground probe and the
// reactions to the hero event word run, no result tested between them, and
// the RTL at $BF:876A returns to the hero state dispatcher's caller.
//
// stated at: $BF:874A block
// stated at: $BF:874A JSR Player_HandleHitEvents
// stated at: $BF:874D block
// stated at: $BF:874F block
// stated at: $BF:8752 JSR Player_ProcessInput
// stated at: $BF:8755 block
// stated at: $BF:8757 block
// stated at: $BF:8757 JSR CODE_BF8948
// stated at: $BF:875A block
// stated at: $BF:875A JSL CODE_BF8584
// stated at: $BF:875E block
// stated at: $BF:875E JSR CODE_BFA712
// stated at: $BF:8761 block
// stated at: $BF:8761 JSR CODE_BFA555
// stated at: $BF:8764 block
// stated at: $BF:8764 JSR CODE_BFA4B7
// stated at: $BF:8767 block
// stated at: $BF:8767 JSR CODE_BF876C
// stated at: $BF:876A block
// stated at: $BF:876A RTL
// stated at: $BF:876B block
// stated at: $BF:876B RTL
//
// precision: instruction
//
//   $BF:874A  20 F7 A0     JSR $A0F7
//   $BF:874D  B0 1C        BCS $876B
//   $BF:874F  A9 00 00     LDA #$0000
//   $BF:8752  20 7C B2     JSR $B27C
//   $BF:8755  B0 14        BCS $876B
//   $BF:8757  20 48 89     JSR $8948
//   $BF:875A  22 84 85 BF  JSL $BF:8584
//   $BF:875E  20 12 A7     JSR $A712
//   $BF:8761  20 55 A5     JSR $A555
//   $BF:8764  20 B7 A4     JSR $A4B7
//   $BF:8767  20 6C 87     JSR $876C
//   $BF:876A  6B           RTL
//   $BF:876B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF874A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF874A_M0X0", 0xBF874A);

    KIT_BLOCK(0xBF874A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF874A);              // $BF:874A  JSR $A0F7

    KIT_BLOCK(0xBF874D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF874D, cpu->flag_c)) goto block_876B; // $BF:874D  BCS $876B

    KIT_BLOCK(0xBF874F, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0000);                                      // $BF:874F  LDA #$0000
    KIT_JSR(lbl::Player_ProcessInput, 0xBF8752);                 // $BF:8752  JSR $B27C

    KIT_BLOCK(0xBF8755, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF8755, cpu->flag_c)) goto block_876B; // $BF:8755  BCS $876B

    KIT_BLOCK(0xBF8757, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8948, 0xBF8757);                         // $BF:8757  JSR $8948

    KIT_BLOCK(0xBF875A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8584, 0xBF875A);                         // $BF:875A  JSL $BF:8584

    KIT_BLOCK(0xBF875E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA712, 0xBF875E);                         // $BF:875E  JSR $A712

    KIT_BLOCK(0xBF8761, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA555, 0xBF8761);                         // $BF:8761  JSR $A555

    KIT_BLOCK(0xBF8764, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA4B7, 0xBF8764);                         // $BF:8764  JSR $A4B7

    KIT_BLOCK(0xBF8767, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF876C, 0xBF8767);                         // $BF:8767  JSR $876C

    KIT_BLOCK(0xBF876A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF876A);                                           // $BF:876A  RTL

block_876B:
    KIT_BLOCK(0xBF876B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF876B);                                           // $BF:876B  RTL
}
