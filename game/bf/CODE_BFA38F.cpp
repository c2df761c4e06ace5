// The reduced hit-event handler of a few hero states: takes the current
// hero's event word $1595 (bit 15 masked off): $0001 and $0020 clear it and
// run the hurt reaction CODE_BFA3AE, carry set; every other code (0, $0040
// and $0080 included) is cleared and the handler returns carry clear.
//
// Bytes reconstructed from the routine's steps; the block addresses ($A39C,
// $A3A1, $A3A6, $A3AC), the call site $A3A9 and CODE_BFA3AE at $A3AE fix
// every length.
//
// free bytes: $BF:A38F $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:A3A9 JSR CODE_BFA3AE
//
// precision: reconstructed
//
//   $BF:A38F  A6 82        LDX $82
//   $BF:A391  BD 95 15     LDA $1595,X
//   $BF:A394  29 FF 7F     AND #$7FFF
//   $BF:A397  C9 01 00     CMP #$0001
//   $BF:A39A  F0 0A        BEQ $A3A6
//   $BF:A39C  C9 20 00     CMP #$0020
//   $BF:A39F  F0 05        BEQ $A3A6
//   $BF:A3A1  9E 95 15     STZ $1595,X
//   $BF:A3A4  18           CLC
//   $BF:A3A5  60           RTS
//   $BF:A3A6  9E 95 15     STZ $1595,X
//   $BF:A3A9  20 AE A3     JSR $A3AE
//   $BF:A3AC  38           SEC
//   $BF:A3AD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA38F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA38F_M0X0", 0xBFA38F);

    KIT_BLOCK(0xBFA38F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA38F, 0x82))); // $BF:A38F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA38F, 0x1595))); // $BF:A391  LDA $1595,X
    kit_and16<kNoFlags>(cpu, 0x7FFF);                                    // $BF:A394  AND #$7FFF
    kit_cmp16(cpu, 0x0001);                                              // $BF:A397  CMP #$0001
    if (kit_branch(cpu, 0xBFA38F, cpu->flag_z)) goto block_A3A6;         // $BF:A39A  BEQ $A3A6

    KIT_BLOCK(0xBFA39C, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0020);                                              // $BF:A39C  CMP #$0020
    if (kit_branch(cpu, 0xBFA39C, cpu->flag_z)) goto block_A3A6;         // $BF:A39F  BEQ $A3A6

    KIT_BLOCK(0xBFA3A1, kit_cycles(kW16, kW16, {0x9E, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:A3A1  STZ $1595,X
    kit_clc(cpu);                                                        // $BF:A3A4  CLC
    KIT_RTS(0xBFA3A5);                                                   // $BF:A3A5  RTS

block_A3A6:
    KIT_BLOCK(0xBFA3A6, kit_cycles(kW16, kW16, {0x9E, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $BF:A3A6  STZ $1595,X
    KIT_JSR(lbl::CODE_BFA3AE, 0xBFA3A9);                                 // $BF:A3A9  JSR $A3AE

    KIT_BLOCK(0xBFA3AC, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A3AC  SEC
    KIT_RTS(0xBFA3AD);                                                   // $BF:A3AD  RTS
}
