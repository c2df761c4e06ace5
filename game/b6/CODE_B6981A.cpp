// Enemy spawn barrel, hit check: event $20 (hit by a thrown object) in
// $1595 knocks the barrel out: event and collision mask cleared, state 2,
// Y speed $0600, drawing word $00F4, animation $0156, carry set. Any other
// event is left alone (carry clear).
//
// Bytes assembled from the routine's instructions.
// stated at: $B6:9821 block
// stated at: $B6:9823 block
// stated at: $B6:9828 block
// stated at: $B6:982A block
// stated at: $B6:9849 block
//
// precision: instruction
//
//   $B6:981A  A6 82        LDX $82
//   $B6:981C  BD 95 15     LDA $1595,X
//   $B6:981F  D0 02        BNE $9823
//   $B6:9821  18           CLC
//   $B6:9822  60           RTS
//   $B6:9823  C9 20 00     CMP #$0020
//   $B6:9826  F0 02        BEQ $982A
//   $B6:9828  18           CLC
//   $B6:9829  60           RTS
//   $B6:982A  9E 95 15     STZ $1595,X
//   $B6:982D  9E A1 11     STZ $11A1,X
//   $B6:9830  A9 02 00     LDA #$0002
//   $B6:9833  9D 29 10     STA $1029,X
//   $B6:9836  A9 00 06     LDA #$0600
//   $B6:9839  9D F1 0E     STA $0EF1,X
//   $B6:983C  A9 F4 00     LDA #$00F4
//   $B6:983F  9D 8D 0B     STA $0B8D,X
//   $B6:9842  A9 56 01     LDA #$0156
//   $B6:9845  22 AF 80 BE  JSL $BE:80AF
//   $B6:9849  38           SEC
//   $B6:984A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6981A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6981A_M0X0", 0xB6981A);

    KIT_BLOCK(0xB6981A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6981A, 0x82))); // $B6:981A  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6981A, 0x1595)));  // $B6:981C  LDA $1595,X
    if (kit_branch(cpu, 0xB6981A, !cpu->flag_z)) goto block_9823;        // $B6:981F  BNE $9823

    KIT_BLOCK(0xB69821, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:9821  CLC
    KIT_RTS(0xB69822);                                                   // $B6:9822  RTS

block_9823:
    KIT_BLOCK(0xB69823, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0020);                                              // $B6:9823  CMP #$0020
    if (kit_branch(cpu, 0xB69823, cpu->flag_z)) goto block_982A;         // $B6:9826  BEQ $982A

    KIT_BLOCK(0xB69828, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:9828  CLC
    KIT_RTS(0xB69829);                                                   // $B6:9829  RTS

block_982A:
    KIT_BLOCK(0xB6982A, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:982A  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:982D  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:9830  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:9833  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:9836  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:9839  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x00F4);                                    // $B6:983C  LDA #$00F4
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:983F  STA $0B8D,X
    kit_lda16(cpu, 0x0156);                                              // $B6:9842  LDA #$0156
    KIT_JSL(lbl::Anim_Start, 0xB69845);                                  // $B6:9845  JSL $BE:80AF

    KIT_BLOCK(0xB69849, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:9849  SEC
    KIT_RTS(0xB6984A);                                                   // $B6:984A  RTS
}
