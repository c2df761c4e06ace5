// Init-script command: graphics by type (W1 type, W2 source address, W3 bank
// in the low byte and tile count in the high byte). A main-slot sprite of type
// W1 lends its attribute word (tile bits 4-0 cleared); otherwise, while the
// upload queue at $170D is empty, a 32-tile block is taken and one upload is
// queued. The new sprite's type becomes W1. Fails through the spawn failure
// exit when the queue is busy or no block is free.
//
// Bytes assembled from the command's steps; they fit its block addresses.
//
// free bytes: $B5:8359 $B5:8385 $B5:839D $B5:83B2 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:833B block
// stated at: $B5:8345 block
// stated at: $B5:834A block
// stated at: $B5:8351 block
// stated at: $B5:8359 block
// stated at: $B5:835C JSL CODE_BDF342
// stated at: $B5:8360 block
// stated at: $B5:8363 block
// stated at: $B5:83AC block
// stated at: $B5:83AF block
//
// precision: reconstructed
//
//   $B5:833B  A9 00 00     LDA #$0000
//   $B5:833E  5B           TCD
//   $B5:833F  B9 02 00     LDA $0002,Y
//   $B5:8342  A2 02 00     LDX #$0002
//   $B5:8345  DD 45 0D     CMP $0D45,X
//   $B5:8348  F0 65        BEQ $83AF
//   $B5:834A  E8           INX
//   $B5:834B  E8           INX
//   $B5:834C  E0 34 00     CPX #$0034
//   $B5:834F  30 F4        BMI $8345
//   $B5:8351  AD 0D 17     LDA $170D
//   $B5:8354  C9 08 00     CMP #$0008
//   $B5:8357  10 53        BPL $83AC
//   $B5:8359  A6 86        LDX $86
//   $B5:835B  5A           PHY
//   $B5:835C  22 42 F3 BD  JSL $BD:F342
//   $B5:8360  7A           PLY
//   $B5:8361  B0 49        BCS $83AC
//   $B5:8363  AE 0D 17     LDX $170D
//   $B5:8366  B9 04 00     LDA $0004,Y
//   $B5:8369  9D 13 17     STA $1713,X
//   $B5:836C  B9 06 00     LDA $0006,Y
//   $B5:836F  29 FF 00     AND #$00FF
//   $B5:8372  09 00 80     ORA #$8000
//   $B5:8375  9D 15 17     STA $1715,X
//   $B5:8378  B9 06 00     LDA $0006,Y
//   $B5:837B  29 00 FF     AND #$FF00
//   $B5:837E  4A           LSR A
//   $B5:837F  4A           LSR A
//   $B5:8380  4A           LSR A
//   $B5:8381  9D 0F 17     STA $170F,X
//   $B5:8384  5A           PHY
//   $B5:8385  A4 86        LDY $86
//   $B5:8387  B9 69 0C     LDA $0C69,Y
//   $B5:838A  29 FF 01     AND #$01FF
//   $B5:838D  0A           ASL A
//   $B5:838E  0A           ASL A
//   $B5:838F  0A           ASL A
//   $B5:8390  0A           ASL A
//   $B5:8391  9D 11 17     STA $1711,X
//   $B5:8394  7A           PLY
//   $B5:8395  8A           TXA
//   $B5:8396  18           CLC
//   $B5:8397  69 08 00     ADC #$0008
//   $B5:839A  8D 0D 17     STA $170D
//   $B5:839D  A6 86        LDX $86
//   $B5:839F  B9 02 00     LDA $0002,Y
//   $B5:83A2  9D 45 0D     STA $0D45,X
//   $B5:83A5  C8           INY
//   $B5:83A6  C8           INY
//   $B5:83A7  C8           INY
//   $B5:83A8  C8           INY
//   $B5:83A9  4C 6A 80     JMP $806A
//   $B5:83AC  4C B0 80     JMP $80B0
//   $B5:83AF  BD 69 0C     LDA $0C69,X
//   $B5:83B2  A6 86        LDX $86
//   $B5:83B4  29 E0 FF     AND #$FFE0
//   $B5:83B7  9D 69 0C     STA $0C69,X
//   $B5:83BA  B9 02 00     LDA $0002,Y
//   $B5:83BD  9D 45 0D     STA $0D45,X
//   $B5:83C0  C8           INY
//   $B5:83C1  C8           INY
//   $B5:83C2  C8           INY
//   $B5:83C3  C8           INY
//   $B5:83C4  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B5833B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B5833B_M0X0", 0xB5833B);

    KIT_BLOCK(0xB5833B, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xB9, 0xA2}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:833B  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:833E  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB5833B, 0x0002))); // $B5:833F  LDA $0002,Y
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $B5:8342  LDX #$0002

block_8345:
    KIT_BLOCK(0xB58345, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB58345, 0x0D45))); // $B5:8345  CMP $0D45,X
    if (kit_branch(cpu, 0xB58345, cpu->flag_z)) goto block_83AF;         // $B5:8348  BEQ $83AF

    KIT_BLOCK(0xB5834A, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x30}));
    kit_inx16<kNoFlags>(cpu);                                            // $B5:834A  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B5:834B  INX
    kit_cpx16<kFlagN>(cpu, 0x0034);                                      // $B5:834C  CPX #$0034
    if (kit_branch(cpu, 0xB5834A, cpu->flag_n)) goto block_8345;         // $B5:834F  BMI $8345

    KIT_BLOCK(0xB58351, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $B5:8351  LDA $170D
    kit_cmp16(cpu, 0x0008);                                              // $B5:8354  CMP #$0008
    if (kit_branch(cpu, 0xB58351, !cpu->flag_n)) goto block_83AC;        // $B5:8357  BPL $83AC

    KIT_BLOCK(0xB58359, kit_cycles(kW16, kW16, {0xA6, 0x5A, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58359, 0x86)));        // $B5:8359  LDX $86
    kit_phy16(cpu);                                                      // $B5:835B  PHY
    KIT_JSL(lbl::CODE_BDF342, 0xB5835C);                                 // $B5:835C  JSL $BD:F342

    KIT_BLOCK(0xB58360, kit_cycles(kW16, kW16, {0x7A, 0xB0}));
    kit_ply16(cpu);                                                      // $B5:8360  PLY
    if (kit_branch(cpu, 0xB58360, cpu->flag_c)) goto block_83AC;         // $B5:8361  BCS $83AC

    KIT_BLOCK(0xB58363, kit_cycles(kW16, kW16, {0xAE, 0xB9, 0x9D, 0xB9, 0x29, 0x09, 0x9D, 0xB9, 0x29, 0x4A, 0x4A, 0x4A, 0x9D, 0x5A, 0xA4, 0xB9, 0x29, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0x7A, 0x8A, 0x18, 0x69, 0x8D, 0xA6, 0xB9, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x170D)));       // $B5:8363  LDX $170D
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58363, 0x0004))); // $B5:8366  LDA $0004,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1713), cpu->a);                       // $B5:8369  STA $1713,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58363, 0x0006))); // $B5:836C  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B5:836F  AND #$00FF
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $B5:8372  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x1715), cpu->a);                       // $B5:8375  STA $1715,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58363, 0x0006))); // $B5:8378  LDA $0006,Y
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $B5:837B  AND #$FF00
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B5:837E  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B5:837F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B5:8380  LSR A
    kit_wr16(cpu, kit_abs_x(cpu, 0x170F), cpu->a);                       // $B5:8381  STA $170F,X
    kit_phy16(cpu);                                                      // $B5:8384  PHY
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58363, 0x86))); // $B5:8385  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58363, 0x0C69))); // $B5:8387  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x01FF);                                    // $B5:838A  AND #$01FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B5:838D  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B5:838E  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B5:838F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B5:8390  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1711), cpu->a);                       // $B5:8391  STA $1711,X
    kit_ply16<kNoFlags>(cpu);                                            // $B5:8394  PLY
    kit_txa16<kNoFlags>(cpu);                                            // $B5:8395  TXA
    kit_clc(cpu);                                                        // $B5:8396  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0008);                             // $B5:8397  ADC #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x170D), cpu->a);                         // $B5:839A  STA $170D
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB58363, 0x86))); // $B5:839D  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB58363, 0x0002))); // $B5:839F  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $B5:83A2  STA $0D45,X
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83A5  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83A6  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83A7  INY
    kit_iny16(cpu);                                                      // $B5:83A8  INY
    KIT_JMP(lbl::CODE_B5806A, 0xB583A9);                                 // $B5:83A9  JMP $806A

block_83AC:
    KIT_BLOCK(0xB583AC, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_B580B0, 0xB583AC);                                 // $B5:83AC  JMP $80B0

block_83AF:
    KIT_BLOCK(0xB583AF, kit_cycles(kW16, kW16, {0xBD, 0xA6, 0x29, 0x9D, 0xB9, 0x9D, 0xC8, 0xC8, 0xC8, 0xC8, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB583AF, 0x0C69))); // $B5:83AF  LDA $0C69,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB583AF, 0x86))); // $B5:83B2  LDX $86
    kit_and16<kNoFlags>(cpu, 0xFFE0);                                    // $B5:83B4  AND #$FFE0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $B5:83B7  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB583AF, 0x0002))); // $B5:83BA  LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $B5:83BD  STA $0D45,X
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83C0  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83C1  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B5:83C2  INY
    kit_iny16(cpu);                                                      // $B5:83C3  INY
    KIT_JMP(lbl::CODE_B5806A, 0xB583C4);                                 // $B5:83C4  JMP $806A
}
