// Lives display, loss animation: with X saved, makes the display the current sprite, starts its
// animation $018A and requests sound effect 7, then puts the caller's X back in X and in
// CurrentSpriteSlot. It does not test LivesDisplaySlot (its callers run it after a life was
// taken).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A880) fixes their length.
// free bytes: $B6:A86C-$A86D STX $82 direct page (shortest)
// free bytes: $B6:A87D-$A87E STX $82 direct page (shortest)
// stated at: $B6:A871 JSL Anim_Start
// stated at: $B6:A878 JSL Sound_QueueSFX_Alt2_Far
// stated at: $B6:A87F RTL
//
// precision: reconstructed
//
//   $B6:A868  DA           PHX
//   $B6:A869  AE 25 1E     LDX $1E25
//   $B6:A86C  86 82        STX $82
//   $B6:A86E  A9 8A 01     LDA #$018A
//   $B6:A871  22 AF 80 BE  JSL $BE:80AF
//   $B6:A875  A9 07 00     LDA #$0007
//   $B6:A878  22 27 FB BF  JSL $BF:FB27
//   $B6:A87C  FA           PLX
//   $B6:A87D  86 82        STX $82
//   $B6:A87F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A868_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A868_M0X0", 0xB6A868);

    KIT_BLOCK(0xB6A868, kit_cycles(kW16, kW16, {0xDA, 0xAE, 0x86, 0xA9, 0x22}));
    kit_phx16(cpu);                                                // $B6:A868  PHX
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E25))); // $B6:A869  LDX $1E25
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A868, 0x82), cpu->x);          // $B6:A86C  STX $82
    kit_lda16(cpu, 0x018A);                                        // $B6:A86E  LDA #$018A
    KIT_JSL(lbl::Anim_Start, 0xB6A871);                            // $B6:A871  JSL $BE:80AF

    KIT_BLOCK(0xB6A875, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0007);                                        // $B6:A875  LDA #$0007
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xB6A878);               // $B6:A878  JSL $BF:FB27

    KIT_BLOCK(0xB6A87C, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x6B}));
    kit_plx16(cpu);                                                // $B6:A87C  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A87C, 0x82), cpu->x);          // $B6:A87D  STX $82
    KIT_RTL(0xB6A87F);                                             // $B6:A87F  RTL
}
