// The oil fire burning: the knock check CODE_B6C361 first (carry set: the fire has knocked its
// drum and freed itself; RTL). Then, while a frame is shown, the contact test with the active hero
// (mask $0001): a touching hero whose terrain-contact word has all of $1101 set and whose vertical
// speed is negative is struck (CODE_BFC756) and the frame ends there. Otherwise one animation tick
// and the narrow off-screen check; when that freed the fire, the slot named by its link is freed
// too (CurrentSpriteSlot pointed at it for Sprite_Despawn and restored), without a look at its
// type or link; RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C361) fixes their length.
// free bytes: $B6:C319-$C31A LDX $82 direct page (shortest)
// free bytes: $B6:C32D-$C32E LDX $88 direct page (shortest)
// free bytes: $B6:C332-$C334 AND #$1101 for the step's bit test (mnemonic)
// free bytes: $B6:C34C-$C34D LDX $82 direct page (shortest)
// free bytes: $B6:C357-$C358 STA $82 direct page (shortest)
// free bytes: $B6:C35E-$C35F STX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C313  20 61 C3     JSR $C361
//   $B6:C316  90 01        BCC $C319
//   $B6:C318  6B           RTL
//   $B6:C319  A6 82        LDX $82
//   $B6:C31B  BD 11 0D     LDA $0D11,X
//   $B6:C31E  F0 24        BEQ $C344
//   $B6:C320  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:C324  A9 01 00     LDA #$0001
//   $B6:C327  22 74 A5 BB  JSL $BB:A574
//   $B6:C32B  90 17        BCC $C344
//   $B6:C32D  A6 88        LDX $88
//   $B6:C32F  BD A5 12     LDA $12A5,X
//   $B6:C332  29 01 11     AND #$1101
//   $B6:C335  C9 01 11     CMP #$1101
//   $B6:C338  D0 0A        BNE $C344
//   $B6:C33A  BD F1 0E     LDA $0EF1,X
//   $B6:C33D  10 05        BPL $C344
//   $B6:C33F  22 56 C7 BF  JSL $BF:C756
//   $B6:C343  6B           RTL
//   $B6:C344  22 E1 80 BE  JSL $BE:80E1
//   $B6:C348  22 DF F4 BD  JSL $BD:F4DF
//   $B6:C34C  A6 82        LDX $82
//   $B6:C34E  BD 45 0D     LDA $0D45,X
//   $B6:C351  D0 0D        BNE $C360
//   $B6:C353  DA           PHX
//   $B6:C354  BD 75 13     LDA $1375,X
//   $B6:C357  85 82        STA $82
//   $B6:C359  22 76 F4 BD  JSL $BD:F476
//   $B6:C35D  FA           PLX
//   $B6:C35E  86 82        STX $82
//   $B6:C360  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C313_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C313_M0X0", 0xB6C313);

    KIT_BLOCK(0xB6C313, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C361, 0xB6C313);                                 // $B6:C313  JSR $C361

    KIT_BLOCK(0xB6C316, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C316, !cpu->flag_c)) goto block_C319;        // $B6:C316  BCC $C319

    KIT_BLOCK(0xB6C318, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C318);                                                   // $B6:C318  RTL

block_C319:
    KIT_BLOCK(0xB6C319, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C319, 0x82))); // $B6:C319  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C319, 0x0D11)));  // $B6:C31B  LDA $0D11,X
    if (kit_branch(cpu, 0xB6C319, cpu->flag_z)) goto block_C344;         // $B6:C31E  BEQ $C344

    KIT_BLOCK(0xB6C320, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6C320);                        // $B6:C320  JSL $BB:A4D5

    KIT_BLOCK(0xB6C324, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $B6:C324  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xB6C327);                                 // $B6:C327  JSL $BB:A574

    KIT_BLOCK(0xB6C32B, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C32B, !cpu->flag_c)) goto block_C344;        // $B6:C32B  BCC $C344

    KIT_BLOCK(0xB6C32D, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C32D, 0x88))); // $B6:C32D  LDX $88
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C32D, 0x12A5))); // $B6:C32F  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1101);                                    // $B6:C332  AND #$1101
    kit_cmp16(cpu, 0x1101);                                              // $B6:C335  CMP #$1101
    if (kit_branch(cpu, 0xB6C32D, !cpu->flag_z)) goto block_C344;        // $B6:C338  BNE $C344

    KIT_BLOCK(0xB6C33A, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C33A, 0x0EF1)));  // $B6:C33A  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6C33A, !cpu->flag_n)) goto block_C344;        // $B6:C33D  BPL $C344

    KIT_BLOCK(0xB6C33F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC756, 0xB6C33F);                                 // $B6:C33F  JSL $BF:C756

    KIT_BLOCK(0xB6C343, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C343);                                                   // $B6:C343  RTL

block_C344:
    KIT_BLOCK(0xB6C344, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xB6C344);                                // $B6:C344  JSL $BE:80E1

    KIT_BLOCK(0xB6C348, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4DF, 0xB6C348);                                 // $B6:C348  JSL $BD:F4DF

    KIT_BLOCK(0xB6C34C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C34C, 0x82))); // $B6:C34C  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C34C, 0x0D45)));  // $B6:C34E  LDA $0D45,X
    if (kit_branch(cpu, 0xB6C34C, !cpu->flag_z)) goto block_C360;        // $B6:C351  BNE $C360

    KIT_BLOCK(0xB6C353, kit_cycles(kW16, kW16, {0xDA, 0xBD, 0x85, 0x22}));
    kit_phx16(cpu);                                                      // $B6:C353  PHX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C353, 0x1375)));  // $B6:C354  LDA $1375,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C353, 0x82), cpu->a);                // $B6:C357  STA $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6C359);                              // $B6:C359  JSL $BD:F476

    KIT_BLOCK(0xB6C35D, kit_cycles(kW16, kW16, {0xFA, 0x86}));
    kit_plx16(cpu);                                                      // $B6:C35D  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6C35D, 0x82), cpu->x);                // $B6:C35E  STX $82

block_C360:
    KIT_BLOCK(0xB6C360, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C360);                                                   // $B6:C360  RTL
}
