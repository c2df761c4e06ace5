// Hero launch set-up, animation of one hero: DP $4C = A (the animation number); with
// CurrentSpriteSlot saved, the hero's slot X becomes the current sprite and HeroIndex = X - 2 (not
// restored), Player_SetAnimation starts the animation (its second-hero set for HeroIndex 2) and
// the rate $1139 becomes $0200; then CurrentSpriteSlot is put back.
//
// Bytes reconstructed from the routine's steps; they end 2 bytes before the next label ($B6:F489),
// which stay unlisted.
// extent: $B6:F46B-$F488, up to the next label CODE_B6F489
// gap: $B6:F487-$F488 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:F46B-$F46C STA $4C direct page (shortest)
// free bytes: $B6:F46F-$F470 STX $82 direct page (shortest)
// free bytes: $B6:F471 DEX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F472 DEX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F473-$F474 STX $84 direct page (shortest)
// free bytes: $B6:F475-$F476 LDA $4C direct page (shortest)
// free bytes: $B6:F47B-$F47C LDX $82 direct page (shortest)
// free bytes: $B6:F484-$F485 STA $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:F46B  85 4C        STA $4C
//   $B6:F46D  D4 82        PEI ($82)
//   $B6:F46F  86 82        STX $82
//   $B6:F471  CA           DEX
//   $B6:F472  CA           DEX
//   $B6:F473  86 84        STX $84
//   $B6:F475  A5 4C        LDA $4C
//   $B6:F477  22 A4 80 BE  JSL $BE:80A4
//   $B6:F47B  A6 82        LDX $82
//   $B6:F47D  A9 00 02     LDA #$0200
//   $B6:F480  9D 39 11     STA $1139,X
//   $B6:F483  68           PLA
//   $B6:F484  85 82        STA $82
//   $B6:F486  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F46B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F46B_M0X0", 0xB6F46B);

    KIT_BLOCK(0xB6F46B, kit_cycles(kW16, kW16, {0x85, 0xD4, 0x86, 0xCA, 0xCA, 0x86, 0xA5, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F46B, 0x4C), cpu->a);                // $B6:F46B  STA $4C
    kit_pei_c(cpu, 0xB6F46B, 0x82);                                      // $B6:F46D  PEI ($82)
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F46B, 0x82), cpu->x);                // $B6:F46F  STX $82
    kit_dex16<kNoFlags>(cpu);                                            // $B6:F471  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $B6:F472  DEX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F46B, 0x84), cpu->x);                // $B6:F473  STX $84
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F46B, 0x4C)));        // $B6:F475  LDA $4C
    KIT_JSL(lbl::Player_SetAnimation, 0xB6F477);                         // $B6:F477  JSL $BE:80A4

    KIT_BLOCK(0xB6F47B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x68, 0x85, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F47B, 0x82))); // $B6:F47B  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:F47D  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:F480  STA $1139,X
    kit_pla16(cpu);                                                      // $B6:F483  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F47B, 0x82), cpu->a);                // $B6:F484  STA $82
    KIT_RTS(0xB6F486);                                                   // $B6:F486  RTS
}
