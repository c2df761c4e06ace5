// Script callback, create and link the held object: only while the holder's
// link word $1375,X is 0, a sprite from $B5:8DC5 (CODE_B5804C); a failed
// spawn clears $1375 of the slot offset the spawn entry left in X; otherwise
// holder and object are linked both ways ($1375,X = the new slot, its $1375
// = the holder), the object's $13E9 and $145D are cleared and sound effect
// $26 is queued (Sound_QueueSFX_Far). Long return.
//
// Bytes reconstructed from the routine's steps. The stated end $BE:DE65
// fixes the length: 48 bytes, which the early return over an RTL of its own
// fills.
//
// extent: $BE:DE36-$DE65, the routine's stated addresses
// free bytes: $BE:DE4B-$DE4C LDY $86 direct page, which the fixed length takes (stated)
// free bytes: $BE:DE49-$DE4A LDX $82 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:DE36  BD 75 13     LDA $1375,X
//   $BE:DE39  F0 01        BEQ $DE3C
//   $BE:DE3B  6B           RTL
//   $BE:DE3C  A0 C5 8D     LDY #$8DC5
//   $BE:DE3F  22 4C 80 B5  JSL $B5:804C
//   $BE:DE43  90 04        BCC $DE49
//   $BE:DE45  9E 75 13     STZ $1375,X
//   $BE:DE48  6B           RTL
//   $BE:DE49  A6 82        LDX $82
//   $BE:DE4B  A4 86        LDY $86
//   $BE:DE4D  98           TYA
//   $BE:DE4E  9D 75 13     STA $1375,X
//   $BE:DE51  8A           TXA
//   $BE:DE52  99 75 13     STA $1375,Y
//   $BE:DE55  A9 00 00     LDA #$0000
//   $BE:DE58  99 E9 13     STA $13E9,Y
//   $BE:DE5B  99 5D 14     STA $145D,Y
//   $BE:DE5E  A9 26 00     LDA #$0026
//   $BE:DE61  22 09 FB BF  JSL $BF:FB09
//   $BE:DE65  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE36_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE36_M0X0", 0xBEDE36);

    KIT_BLOCK(0xBEDE36, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE36, 0x1375)));  // $BE:DE36  LDA $1375,X
    if (kit_branch(cpu, 0xBEDE36, cpu->flag_z)) goto block_DE3C;         // $BE:DE39  BEQ $DE3C

    KIT_BLOCK(0xBEDE3B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDE3B);                                                   // $BE:DE3B  RTL

block_DE3C:
    KIT_BLOCK(0xBEDE3C, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8DC5);                                              // $BE:DE3C  LDY #$8DC5
    KIT_JSL(lbl::CODE_B5804C, 0xBEDE3F);                                 // $BE:DE3F  JSL $B5:804C

    KIT_BLOCK(0xBEDE43, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBEDE43, !cpu->flag_c)) goto block_DE49;        // $BE:DE43  BCC $DE49

    KIT_BLOCK(0xBEDE45, kit_cycles(kW16, kW16, {0x9E, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $BE:DE45  STZ $1375,X
    KIT_RTL(0xBEDE48);                                                   // $BE:DE48  RTL

block_DE49:
    KIT_BLOCK(0xBEDE49, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0x98, 0x9D, 0x8A, 0x99, 0xA9, 0x99, 0x99, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEDE49, 0x82))); // $BE:DE49  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEDE49, 0x86))); // $BE:DE4B  LDY $86
    kit_tya16<kNoFlags>(cpu);                                            // $BE:DE4D  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BE:DE4E  STA $1375,X
    kit_txa16<kNoFlags>(cpu);                                            // $BE:DE51  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BE:DE52  STA $1375,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:DE55  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BE:DE58  STA $13E9,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BE:DE5B  STA $145D,Y
    kit_lda16(cpu, 0x0026);                                              // $BE:DE5E  LDA #$0026
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEDE61);                          // $BE:DE61  JSL $BF:FB09

    KIT_BLOCK(0xBEDE65, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDE65);                                                   // $BE:DE65  RTL
}
