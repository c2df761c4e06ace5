// Minecart: the rolling step (CODE_B69E7E, with $1631,X pushed and pulled unused around it) and
// the fade-out trigger: once the cart's x minus the camera x, less $00F0, has bit 15 clear (240
// pixels or more right of the camera), the word $051A := $820F (full brightness, fade control $82:
// down one step every second frame) and state 14. Far return.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9E42) fixes their length.
// free bytes: $B6:9E1C-$9E1D LDX $82 direct page (shortest)
// free bytes: $B6:9E26-$9E27 LDX $82 direct page (shortest)
// stated at: $B6:9E22 JSR CODE_B69E7E
// stated at: $B6:9E34 RTL
// stated at: $B6:9E41 RTL
//
// precision: reconstructed
//
//   $B6:9E1C  A6 82        LDX $82
//   $B6:9E1E  BD 31 16     LDA $1631,X
//   $B6:9E21  48           PHA
//   $B6:9E22  20 7E 9E     JSR $9E7E
//   $B6:9E25  68           PLA
//   $B6:9E26  A6 82        LDX $82
//   $B6:9E28  BD 19 0B     LDA $0B19,X
//   $B6:9E2B  38           SEC
//   $B6:9E2C  ED 8B 08     SBC $088B
//   $B6:9E2F  C9 F0 00     CMP #$00F0
//   $B6:9E32  10 01        BPL $9E35
//   $B6:9E34  6B           RTL
//   $B6:9E35  A9 0F 82     LDA #$820F
//   $B6:9E38  8D 1A 05     STA $051A
//   $B6:9E3B  A9 0E 00     LDA #$000E
//   $B6:9E3E  9D 29 10     STA $1029,X
//   $B6:9E41  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B69E1C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B69E1C_M0X0", 0xB69E1C);

    KIT_BLOCK(0xB69E1C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69E1C, 0x82))); // $B6:9E1C  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E1C, 0x1631)));  // $B6:9E1E  LDA $1631,X
    kit_pha16(cpu);                                                      // $B6:9E21  PHA
    KIT_JSR(lbl::CODE_B69E7E, 0xB69E22);                                 // $B6:9E22  JSR $9E7E

    KIT_BLOCK(0xB69E25, kit_cycles(kW16, kW16, {0x68, 0xA6, 0xBD, 0x38, 0xED, 0xC9, 0x10}));
    kit_pla16<kNoFlags>(cpu);                                            // $B6:9E25  PLA
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69E25, 0x82))); // $B6:9E26  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69E25, 0x0B19))); // $B6:9E28  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:9E2B  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));         // $B6:9E2C  SBC $088B
    kit_cmp16(cpu, 0x00F0);                                              // $B6:9E2F  CMP #$00F0
    if (kit_branch(cpu, 0xB69E25, !cpu->flag_n)) goto block_9E35;        // $B6:9E32  BPL $9E35

    KIT_BLOCK(0xB69E34, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB69E34);                                                   // $B6:9E34  RTL

block_9E35:
    KIT_BLOCK(0xB69E35, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x820F);                                    // $B6:9E35  LDA #$820F
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                         // $B6:9E38  STA $051A
    kit_lda16(cpu, 0x000E);                                              // $B6:9E3B  LDA #$000E
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9E3E  STA $1029,X
    KIT_RTL(0xB69E41);                                                   // $B6:9E41  RTL
}
