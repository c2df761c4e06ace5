// Minecart waiting for a hero: when the active hero's state is 17 or 11 (CODE_B6A6D3 carry clear)
// the cart goes to state 17. Otherwise, on contact with the active hero (CODE_B6A1AD), the hero
// boards (JSL CODE_B69C7B from $B6:9EA1), the cart is put on the ground with its Y speed made
// negative (SEC; ROR), the jump starts (CODE_B6A209) and the state becomes 16. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9EC1) fixes their length.
// free bytes: $B6:9EA5-$9EA6 LDX $82 direct page (shortest)
// free bytes: $B6:9EB8-$9EB9 LDX $82 direct page (shortest)
// stated at: $B6:9E97 JSR CODE_B6A6D3
// stated at: $B6:9E9C JSR CODE_B6A1AD
// stated at: $B6:9EA1 JSL CODE_B69C7B
// stated at: $B6:9EAE JSR CODE_B6A209
// stated at: $B6:9EB7 RTL
// stated at: $B6:9EC0 RTL
//
// precision: reconstructed
//
//   $B6:9E97  20 D3 A6     JSR $A6D3
//   $B6:9E9A  90 1C        BCC $9EB8
//   $B6:9E9C  20 AD A1     JSR $A1AD
//   $B6:9E9F  90 16        BCC $9EB7
//   $B6:9EA1  22 7B 9C B6  JSL $B6:9C7B
//   $B6:9EA5  A6 82        LDX $82
//   $B6:9EA7  9E 31 16     STZ $1631,X
//   $B6:9EAA  38           SEC
//   $B6:9EAB  7E F1 0E     ROR $0EF1,X
//   $B6:9EAE  20 09 A2     JSR $A209
//   $B6:9EB1  A9 10 00     LDA #$0010
//   $B6:9EB4  9D 29 10     STA $1029,X
//   $B6:9EB7  6B           RTL
//   $B6:9EB8  A6 82        LDX $82
//   $B6:9EBA  A9 11 00     LDA #$0011
//   $B6:9EBD  9D 29 10     STA $1029,X
//   $B6:9EC0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E97_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E97_M0X0", 0xB69E97);

    KIT_BLOCK(0xB69E97, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A6D3, 0xB69E97);                                 // $B6:9E97  JSR $A6D3

    KIT_BLOCK(0xB69E9A, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB69E9A, !cpu->flag_c)) goto block_9EB8;        // $B6:9E9A  BCC $9EB8

    KIT_BLOCK(0xB69E9C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6A1AD, 0xB69E9C);                                 // $B6:9E9C  JSR $A1AD

    KIT_BLOCK(0xB69E9F, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB69E9F, !cpu->flag_c)) goto block_9EB7;        // $B6:9E9F  BCC $9EB7

    KIT_BLOCK(0xB69EA1, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B69C7B, 0xB69EA1);                                 // $B6:9EA1  JSL $B6:9C7B

    KIT_BLOCK(0xB69EA5, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x38, 0x7E, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69EA5, 0x82))); // $B6:9EA5  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $B6:9EA7  STZ $1631,X
    kit_sec(cpu);                                                        // $B6:9EAA  SEC
    kit_ror16(cpu, kit_abs_x(cpu, 0x0EF1));                              // $B6:9EAB  ROR $0EF1,X
    KIT_JSR(lbl::CODE_B6A209, 0xB69EAE);                                 // $B6:9EAE  JSR $A209

    KIT_BLOCK(0xB69EB1, kit_cycles(kW16, kW16, {0xA9, 0x9D}));
    kit_lda16(cpu, 0x0010);                                              // $B6:9EB1  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9EB4  STA $1029,X

block_9EB7:
    KIT_BLOCK(0xB69EB7, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69EB7);                                                   // $B6:9EB7  RTL

block_9EB8:
    KIT_BLOCK(0xB69EB8, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69EB8, 0x82))); // $B6:9EB8  LDX $82
    kit_lda16(cpu, 0x0011);                                              // $B6:9EBA  LDA #$0011
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9EBD  STA $1029,X
    KIT_RTL(0xB69EC0);                                                   // $B6:9EC0  RTL
}
