// Small flier state 0: the hit test (CODE_BFC6C9; carry set: the hit reaction CODE_B694A1); base y
// and target y = y, anchor x = x, target x speed 0, x speed $0040, one movement-script step; RTL
// without the movement step.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:9425 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:941F block
// stated at: $B6:9423 block
// stated at: $B6:9425 block
// stated at: $B6:943F JSR CODE_B69534
// stated at: $B6:9442 block
//
// precision: reconstructed
//
//   $B6:941F  22 C9 C6 BF  JSL $BF:C6C9
//   $B6:9423  B0 7C        BCS $94A1
//   $B6:9425  A6 82        LDX $82
//   $B6:9427  BD C1 0B     LDA $0BC1,X
//   $B6:942A  9D 91 14     STA $1491,X
//   $B6:942D  9D C5 14     STA $14C5,X
//   $B6:9430  BD 19 0B     LDA $0B19,X
//   $B6:9433  9D 5D 14     STA $145D,X
//   $B6:9436  9E 25 0F     STZ $0F25,X
//   $B6:9439  A9 40 00     LDA #$0040
//   $B6:943C  9D 89 0E     STA $0E89,X
//   $B6:943F  20 34 95     JSR $9534
//   $B6:9442  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6941F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6941F_M0X0", 0xB6941F);

    KIT_BLOCK(0xB6941F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC6C9, 0xB6941F);                                 // $B6:941F  JSL $BF:C6C9

    KIT_BLOCK(0xB69423, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69423, cpu->flag_c)) KIT_JMP(lbl::CODE_B694A1, 0xB69423); // $B6:9423  BCS $94A1

    KIT_BLOCK(0xB69425, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0x9D, 0xBD, 0x9D, 0x9E, 0xA9, 0x9D, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69425, 0x82))); // $B6:9425  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69425, 0x0BC1))); // $B6:9427  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $B6:942A  STA $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:942D  STA $14C5,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69425, 0x0B19))); // $B6:9430  LDA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:9433  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:9436  STZ $0F25,X
    kit_lda16(cpu, 0x0040);                                              // $B6:9439  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:943C  STA $0E89,X
    KIT_JSR(lbl::CODE_B69534, 0xB6943F);                                 // $B6:943F  JSR $9534

    KIT_BLOCK(0xB69442, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69442);                                                   // $B6:9442  RTL
}
