// Barrel-throwing ape, hit reaction: lets go of a held barrel (CODE_B69BB3), then state 1,
// collision mask 0, Y speed $0600, drawing word $00F4 and the knocked-out animation $0168; long
// return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9BB3) fixes their length.
// free bytes: $B6:9B94-$9B95 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:9B91  20 B3 9B     JSR $9BB3
//   $B6:9B94  A6 82        LDX $82
//   $B6:9B96  A9 01 00     LDA #$0001
//   $B6:9B99  9D 29 10     STA $1029,X
//   $B6:9B9C  9E A1 11     STZ $11A1,X
//   $B6:9B9F  A9 00 06     LDA #$0600
//   $B6:9BA2  9D F1 0E     STA $0EF1,X
//   $B6:9BA5  A9 F4 00     LDA #$00F4
//   $B6:9BA8  9D 8D 0B     STA $0B8D,X
//   $B6:9BAB  A9 68 01     LDA #$0168
//   $B6:9BAE  22 AF 80 BE  JSL $BE:80AF
//   $B6:9BB2  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69B91_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69B91_M0X0", 0xB69B91);

    KIT_BLOCK(0xB69B91, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69BB3, 0xB69B91);                                 // $B6:9B91  JSR $9BB3

    KIT_BLOCK(0xB69B94, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69B94, 0x82))); // $B6:9B94  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:9B96  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9B99  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:9B9C  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:9B9F  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9BA2  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:9BA5  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:9BA8  STA $0B8D,X
    kit_lda16(cpu, 0x0168);                                              // $B6:9BAB  LDA #$0168
    KIT_JSL(lbl::Anim_Start, 0xB69BAE);                                  // $B6:9BAE  JSL $BE:80AF

    KIT_BLOCK(0xB69BB2, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69BB2);                                                   // $B6:9BB2  RTL
}
