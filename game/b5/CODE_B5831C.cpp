// Init-script command: place the new sprite at the contact point of the last
// collision test (CODE_B89797 computes it into $1B07/$1B09); $0B8D = $00F8.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:8324 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:831C block
// stated at: $B5:8320 JSL CODE_B89797
// stated at: $B5:8324 block
//
// precision: reconstructed
//
//   $B5:831C  A9 00 00     LDA #$0000
//   $B5:831F  5B           TCD
//   $B5:8320  22 97 97 B8  JSL $B8:9797
//   $B5:8324  A6 86        LDX $86
//   $B5:8326  AD 07 1B     LDA $1B07
//   $B5:8329  9D 19 0B     STA $0B19,X
//   $B5:832C  AD 09 1B     LDA $1B09
//   $B5:832F  9D C1 0B     STA $0BC1,X
//   $B5:8332  A9 F8 00     LDA #$00F8
//   $B5:8335  9D 8D 0B     STA $0B8D,X
//   $B5:8338  4C 6C 80     JMP $806C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5831C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5831C_M0X0", 0xB5831C);

    KIT_BLOCK(0xB5831C, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:831C  LDA #$0000
    kit_tcd(cpu);                                                        // $B5:831F  TCD
    KIT_JSL(lbl::CODE_B89797, 0xB58320);                                 // $B5:8320  JSL $B8:9797

    KIT_BLOCK(0xB58324, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x9D, 0xAD, 0x9D, 0xA9, 0x9D, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58324, 0x86))); // $B5:8324  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B07)));       // $B5:8326  LDA $1B07
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B5:8329  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B09)));       // $B5:832C  LDA $1B09
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B5:832F  STA $0BC1,X
    kit_lda16(cpu, 0x00F8);                                              // $B5:8332  LDA #$00F8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B5:8335  STA $0B8D,X
    KIT_JMP(lbl::CODE_B5806C, 0xB58338);                                 // $B5:8338  JMP $806C
}
