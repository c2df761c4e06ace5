// Vertical-span markers: for the record at X (words: x, upper and lower
// vertical position, camera coordinates), each marker is drawn at
// OamWritePointer (advanced by 4) when its screen x S = x - $088B lies in
// 0-255 and its line lies in -7 to 231: the upper one at T = upper - $0895
// (tile $1FF, attributes $31), the lower one at B = lower - $0895 - 7 (the
// same flipped vertically, $B1). S is stored before the line test, so a
// skipped upper marker leaves it in the free entry. RTS.
//
// At a full buffer (OamWritePointer at or past $0400) no marker is written and
// the routine returns: before each marker's first store (mend
// oam_full_BCB321 at $BC:B331 and at $BC:B365, on to the RTS at $BC:B38A),
// when Y, the pointer just loaded, stands at or past $0400, nothing more is
// written. The console's code has no such test (the listed bytes are its
// steps); the mend is the translation's (a deliberate departure), identical
// to the game whenever the buffer has room.
//
// The bytes are reconstructed from the routine's steps; they end 3 bytes
// before the next label ($BC:B38E), which stay unlisted.
// extent: $BC:B321-$B38D, up to the next label CODE_BCB38E
// gap: $BC:B38B-$B38D before the next label: bytes the steps' forms leave over, not known
// free bytes: $BC:B321-$B38A the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:B321  A4 8E        LDY $8E
//   $BC:B323  BD 00 00     LDA $0000,X
//   $BC:B326  38           SEC
//   $BC:B327  ED 8B 08     SBC $088B
//   $BC:B32A  30 29        BMI $B355
//   $BC:B32C  C9 00 01     CMP #$0100
//   $BC:B32F  10 24        BPL $B355
//   $BC:B331  99 00 00     STA $0000,Y  // mend oam_full_BCB321 $B38A
//   $BC:B334  BD 02 00     LDA $0002,X
//   $BC:B337  38           SEC
//   $BC:B338  ED 95 08     SBC $0895
//   $BC:B33B  C9 F9 FF     CMP #$FFF9
//   $BC:B33E  30 15        BMI $B355
//   $BC:B340  C9 E8 00     CMP #$00E8
//   $BC:B343  10 10        BPL $B355
//   $BC:B345  99 01 00     STA $0001,Y
//   $BC:B348  A9 FF 31     LDA #$31FF
//   $BC:B34B  99 02 00     STA $0002,Y
//   $BC:B34E  98           TYA
//   $BC:B34F  18           CLC
//   $BC:B350  69 04 00     ADC #$0004
//   $BC:B353  85 8E        STA $8E
//   $BC:B355  A4 8E        LDY $8E
//   $BC:B357  BD 00 00     LDA $0000,X
//   $BC:B35A  38           SEC
//   $BC:B35B  ED 8B 08     SBC $088B
//   $BC:B35E  30 2A        BMI $B38A
//   $BC:B360  C9 00 01     CMP #$0100
//   $BC:B363  10 25        BPL $B38A
//   $BC:B365  99 00 00     STA $0000,Y  // mend oam_full_BCB321 $B38A
//   $BC:B368  BD 04 00     LDA $0004,X
//   $BC:B36B  38           SEC
//   $BC:B36C  ED 95 08     SBC $0895
//   $BC:B36F  30 19        BMI $B38A
//   $BC:B371  C9 EF 00     CMP #$00EF
//   $BC:B374  10 14        BPL $B38A
//   $BC:B376  38           SEC
//   $BC:B377  E9 07 00     SBC #$0007
//   $BC:B37A  99 01 00     STA $0001,Y
//   $BC:B37D  A9 FF B1     LDA #$B1FF
//   $BC:B380  99 02 00     STA $0002,Y
//   $BC:B383  98           TYA
//   $BC:B384  18           CLC
//   $BC:B385  69 04 00     ADC #$0004
//   $BC:B388  85 8E        STA $8E
//   $BC:B38A  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// The OAM entry address in Y stands at or past the buffer's end ($0400).
GAME_MEND(oam_full_BCB321) { return cpu->y >= 0x0400; }

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB321_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB321_M0X0", 0xBCB321);

    KIT_BLOCK(0xBCB321, kit_cycles(kW16, kW16, {0xA4, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB321, 0x8E))); // $BC:B321  LDY $8E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB321, 0x0000))); // $BC:B323  LDA $0000,X
    kit_sec(cpu);                                                        // $BC:B326  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $BC:B327  SBC $088B
    if (kit_branch(cpu, 0xBCB321, cpu->flag_n)) goto block_B355;         // $BC:B32A  BMI $B355

    KIT_BLOCK(0xBCB32C, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0100);                                              // $BC:B32C  CMP #$0100
    if (kit_branch(cpu, 0xBCB32C, !cpu->flag_n)) goto block_B355;        // $BC:B32F  BPL $B355

    if (mend::oam_full_BCB321(cpu)) goto block_B38A;                     // mend oam_full_BCB321
    KIT_BLOCK(0xBCB331, kit_cycles(kW16, kW16, {0x99, 0xBD, 0x38, 0xED, 0xC9, 0x30}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B331  STA $0000,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB331, 0x0002))); // $BC:B334  LDA $0002,X
    kit_sec(cpu);                                                        // $BC:B337  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BC:B338  SBC $0895
    kit_cmp16<kFlagN>(cpu, 0xFFF9);                                      // $BC:B33B  CMP #$FFF9
    if (kit_branch(cpu, 0xBCB331, cpu->flag_n)) goto block_B355;         // $BC:B33E  BMI $B355

    KIT_BLOCK(0xBCB340, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16<kFlagN>(cpu, 0x00E8);                                      // $BC:B340  CMP #$00E8
    if (kit_branch(cpu, 0xBCB340, !cpu->flag_n)) goto block_B355;        // $BC:B343  BPL $B355

    KIT_BLOCK(0xBCB345, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99, 0x98, 0x18, 0x69, 0x85}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0001), cpu->a);                       // $BC:B345  STA $0001,Y
    kit_lda16<kNoFlags>(cpu, 0x31FF);                                    // $BC:B348  LDA #$31FF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B34B  STA $0002,Y
    kit_tya16<kNoFlags>(cpu);                                            // $BC:B34E  TYA
    kit_clc(cpu);                                                        // $BC:B34F  CLC
    kit_adc16<kNoFlags>(cpu, 0x0004);                                    // $BC:B350  ADC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB345, 0x8E), cpu->a);                // $BC:B353  STA $8E

block_B355:
    KIT_BLOCK(0xBCB355, kit_cycles(kW16, kW16, {0xA4, 0xBD, 0x38, 0xED, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB355, 0x8E))); // $BC:B355  LDY $8E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB355, 0x0000))); // $BC:B357  LDA $0000,X
    kit_sec(cpu);                                                        // $BC:B35A  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BC:B35B  SBC $088B
    if (kit_branch(cpu, 0xBCB355, cpu->flag_n)) goto block_B38A;         // $BC:B35E  BMI $B38A

    KIT_BLOCK(0xBCB360, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0100);                                              // $BC:B360  CMP #$0100
    if (kit_branch(cpu, 0xBCB360, !cpu->flag_n)) goto block_B38A;        // $BC:B363  BPL $B38A

    if (mend::oam_full_BCB321(cpu)) goto block_B38A;                     // mend oam_full_BCB321
    KIT_BLOCK(0xBCB365, kit_cycles(kW16, kW16, {0x99, 0xBD, 0x38, 0xED, 0x30}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $BC:B365  STA $0000,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB365, 0x0004))); // $BC:B368  LDA $0004,X
    kit_sec(cpu);                                                        // $BC:B36B  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));                 // $BC:B36C  SBC $0895
    if (kit_branch(cpu, 0xBCB365, cpu->flag_n)) goto block_B38A;         // $BC:B36F  BMI $B38A

    KIT_BLOCK(0xBCB371, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x00EF);                                              // $BC:B371  CMP #$00EF
    if (kit_branch(cpu, 0xBCB371, !cpu->flag_n)) goto block_B38A;        // $BC:B374  BPL $B38A

    KIT_BLOCK(0xBCB376, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x99, 0xA9, 0x99, 0x98, 0x18, 0x69, 0x85}));
    kit_sec(cpu);                                                        // $BC:B376  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0007);                                    // $BC:B377  SBC #$0007
    kit_wr16(cpu, kit_abs_y(cpu, 0x0001), cpu->a);                       // $BC:B37A  STA $0001,Y
    kit_lda16<kNoFlags>(cpu, 0xB1FF);                                    // $BC:B37D  LDA #$B1FF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $BC:B380  STA $0002,Y
    kit_tya16<kNoFlags>(cpu);                                            // $BC:B383  TYA
    kit_clc(cpu);                                                        // $BC:B384  CLC
    kit_adc16(cpu, 0x0004);                                              // $BC:B385  ADC #$0004
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB376, 0x8E), cpu->a);                // $BC:B388  STA $8E

block_B38A:
    KIT_BLOCK(0xBCB38A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB38A);                                                   // $BC:B38A  RTS
}
