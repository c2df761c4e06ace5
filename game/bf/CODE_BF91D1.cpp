// Hero state $1B, start of the exit walk (one frame): SpritePassFlags = 1 so
// the camera stops following the hero, display priority 2 for the heroes and
// the active hero's mount, a walking speed of 2 pixels per frame to the
// right (X velocity and X target velocity $0200), the walking animation,
// state $1D, and the release of the sprite linked to the hero.
//
// extent: $BF:91D1-$9216, the routine's stated addresses
// gap: $BF:91DB-$91FB passed over by the BRA at $BF:91D9, never run; not known
// free bytes: $BF:91D7 $BF:920B $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:91D9 BRA, not JMP (shortest)
// stated at: $BF:91FC JSR CODE_BF92E5
// stated at: $BF:9208 JSR CODE_BF92C5
// stated at: $BF:9213 JSR CODE_BFA260
// stated at: $BF:9216 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites, return
// points and the RTL at $9216 fix every instruction length. The jump
// over $91DB-$91FB, which never run, is taken to be a BRA; those bytes
// are not known and not listed.
//
//   $BF:91D1  A9 01 00     LDA #$0001
//   $BF:91D4  8D 29 19     STA $1929
//   $BF:91D7  A6 82        LDX $82
//   $BF:91D9  80 21        BRA $91FC
//
//   $BF:91FC  20 E5 92     JSR $92E5
//   $BF:91FF  A9 00 02     LDA #$0200
//   $BF:9202  9D 89 0E     STA $0E89,X
//   $BF:9205  9D 25 0F     STA $0F25,X
//   $BF:9208  20 C5 92     JSR $92C5
//   $BF:920B  A6 82        LDX $82
//   $BF:920D  A9 1D 00     LDA #$001D
//   $BF:9210  9D 29 10     STA $1029,X
//   $BF:9213  20 60 A2     JSR $A260
//   $BF:9216  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF91D1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF91D1_M0X0", 0xBF91D1);

    KIT_BLOCK(0xBF91D1, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA6, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:91D1  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:91D4  STA $1929
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF91D1, 0x82)));        // $BF:91D7  LDX $82
    goto block_91FC;                                                     // $BF:91D9  BRA $91FC

block_91FC:
    KIT_BLOCK(0xBF91FC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF92E5, 0xBF91FC);                                 // $BF:91FC  JSR $92E5

    KIT_BLOCK(0xBF91FF, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0200);                                              // $BF:91FF  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:9202  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:9205  STA $0F25,X
    KIT_JSR(lbl::CODE_BF92C5, 0xBF9208);                                 // $BF:9208  JSR $92C5

    KIT_BLOCK(0xBF920B, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF920B, 0x82))); // $BF:920B  LDX $82
    kit_lda16(cpu, 0x001D);                                              // $BF:920D  LDA #$001D
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:9210  STA $1029,X
    KIT_JSR(lbl::CODE_BFA260, 0xBF9213);                                 // $BF:9213  JSR $A260

    KIT_BLOCK(0xBF9216, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9216);                                                   // $BF:9216  RTL
}
