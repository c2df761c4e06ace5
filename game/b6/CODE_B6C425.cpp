// Exit door on land (sprite type $6A), once per frame. Exit begun (state not 0): with the active
// hero in state 27 or 29 the current level's progress bit is recorded (CODE_BCB912 with A = 0)
// unless bit 5 of the entrance's flag word at $81:D102 is set, and the slot is freed
// (CODE_BDF488); in any other hero state the door takes the hero over again (JSR at $B6:C43F).
// Waiting (state 0): nothing while the door's screen row (YReference - y - camera y) is 224 or
// more; nothing while the hero's collision class is 0 or Right is not held; a hero left of the
// door (bit 15 of the x difference) only lets the door free itself outside the view window
// (CODE_BDF7D0, CODE_BDF6D4); a hero at or right of it, within 4 pixels of its height and on the
// ground, is taken over (JSR at $B6:C4AE). The row, x and height tests decide by bit 15 of 16-bit
// differences.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:C4B2) fixes their length.
// free bytes: $B6:C425-$C426 LDX $82 direct page (shortest)
// free bytes: $B6:C430-$C431 LDX $82 direct page (shortest)
// free bytes: $B6:C443-$C444 LDA $3E direct page (shortest)
// free bytes: $B6:C44B-$C44D AND #$0020 for the step's bit test (mnemonic)
// free bytes: $B6:C45C-$C45D LDA $4A direct page (shortest)
// free bytes: $B6:C475 DEX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C476 DEX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:C47A-$C47C AND #$0100 for the step's bit test (mnemonic)
// free bytes: $B6:C47F-$C480 LDX $82 direct page (shortest)
// free bytes: $B6:C4A1 INC A for the step's +1/-1 within the extent (shortest)
// stated at: $B6:C43F JSR CODE_B6C4B2
// stated at: $B6:C4AE JSR CODE_B6C4B2
//
// precision: reconstructed
//
//   $B6:C425  A6 82        LDX $82
//   $B6:C427  BD 29 10     LDA $1029,X
//   $B6:C42A  F0 30        BEQ $C45C
//   $B6:C42C  22 9C 9B 80  JSL $80:9B9C
//   $B6:C430  A6 82        LDX $82
//   $B6:C432  B9 29 10     LDA $1029,Y
//   $B6:C435  C9 1B 00     CMP #$001B
//   $B6:C438  F0 09        BEQ $C443
//   $B6:C43A  C9 1D 00     CMP #$001D
//   $B6:C43D  F0 04        BEQ $C443
//   $B6:C43F  20 B2 C4     JSR $C4B2
//   $B6:C442  6B           RTL
//   $B6:C443  A5 3E        LDA $3E
//   $B6:C445  0A           ASL A
//   $B6:C446  AA           TAX
//   $B6:C447  BF 02 D1 81  LDA $81:D102,X
//   $B6:C44B  29 20 00     AND #$0020
//   $B6:C44E  D0 07        BNE $C457
//   $B6:C450  A9 00 00     LDA #$0000
//   $B6:C453  22 12 B9 BC  JSL $BC:B912
//   $B6:C457  22 88 F4 BD  JSL $BD:F488
//   $B6:C45B  6B           RTL
//   $B6:C45C  A5 4A        LDA $4A
//   $B6:C45E  38           SEC
//   $B6:C45F  FD C1 0B     SBC $0BC1,X
//   $B6:C462  38           SEC
//   $B6:C463  ED 95 08     SBC $0895
//   $B6:C466  C9 E0 00     CMP #$00E0
//   $B6:C469  10 29        BPL $C494
//   $B6:C46B  22 9C 9B 80  JSL $80:9B9C
//   $B6:C46F  B9 A1 11     LDA $11A1,Y
//   $B6:C472  F0 20        BEQ $C494
//   $B6:C474  BB           TYX
//   $B6:C475  CA           DEX
//   $B6:C476  CA           DEX
//   $B6:C477  BD ED 16     LDA $16ED,X
//   $B6:C47A  29 00 01     AND #$0100
//   $B6:C47D  F0 15        BEQ $C494
//   $B6:C47F  A6 82        LDX $82
//   $B6:C481  B9 19 0B     LDA $0B19,Y
//   $B6:C484  38           SEC
//   $B6:C485  FD 19 0B     SBC $0B19,X
//   $B6:C488  10 0B        BPL $C495
//   $B6:C48A  22 D0 F7 BD  JSL $BD:F7D0
//   $B6:C48E  90 04        BCC $C494
//   $B6:C490  22 D4 F6 BD  JSL $BD:F6D4
//   $B6:C494  6B           RTL
//   $B6:C495  B9 C1 0B     LDA $0BC1,Y
//   $B6:C498  38           SEC
//   $B6:C499  FD C1 0B     SBC $0BC1,X
//   $B6:C49C  10 04        BPL $C4A2
//   $B6:C49E  49 FF FF     EOR #$FFFF
//   $B6:C4A1  1A           INC A
//   $B6:C4A2  38           SEC
//   $B6:C4A3  E9 05 00     SBC #$0005
//   $B6:C4A6  10 EC        BPL $C494
//   $B6:C4A8  B9 A5 12     LDA $12A5,Y
//   $B6:C4AB  4A           LSR A
//   $B6:C4AC  90 E6        BCC $C494
//   $B6:C4AE  20 B2 C4     JSR $C4B2
//   $B6:C4B1  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C425_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C425_M0X0", 0xB6C425);

    KIT_BLOCK(0xB6C425, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C425, 0x82))); // $B6:C425  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C425, 0x1029)));  // $B6:C427  LDA $1029,X
    if (kit_branch(cpu, 0xB6C425, cpu->flag_z)) goto block_C45C;         // $B6:C42A  BEQ $C45C

    KIT_BLOCK(0xB6C42C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C42C);                   // $B6:C42C  JSL $80:9B9C

    KIT_BLOCK(0xB6C430, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C430, 0x82))); // $B6:C430  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C430, 0x1029))); // $B6:C432  LDA $1029,Y
    kit_cmp16<kFlagZ>(cpu, 0x001B);                                      // $B6:C435  CMP #$001B
    if (kit_branch(cpu, 0xB6C430, cpu->flag_z)) goto block_C443;         // $B6:C438  BEQ $C443

    KIT_BLOCK(0xB6C43A, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x001D);                                              // $B6:C43A  CMP #$001D
    if (kit_branch(cpu, 0xB6C43A, cpu->flag_z)) goto block_C443;         // $B6:C43D  BEQ $C443

    KIT_BLOCK(0xB6C43F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C4B2, 0xB6C43F);                                 // $B6:C43F  JSR $C4B2

    KIT_BLOCK(0xB6C442, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C442);                                                   // $B6:C442  RTL

block_C443:
    KIT_BLOCK(0xB6C443, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0xAA, 0xBF, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C443, 0x3E))); // $B6:C443  LDA $3E
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:C445  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $B6:C446  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81D102)));  // $B6:C447  LDA $81:D102,X
    kit_and16(cpu, 0x0020);                                              // $B6:C44B  AND #$0020
    if (kit_branch(cpu, 0xB6C443, !cpu->flag_z)) goto block_C457;        // $B6:C44E  BNE $C457

    KIT_BLOCK(0xB6C450, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                              // $B6:C450  LDA #$0000
    KIT_JSL(lbl::CODE_BCB912, 0xB6C453);                                 // $B6:C453  JSL $BC:B912

block_C457:
    KIT_BLOCK(0xB6C457, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF488, 0xB6C457);                                 // $B6:C457  JSL $BD:F488

    KIT_BLOCK(0xB6C45B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C45B);                                                   // $B6:C45B  RTL

block_C45C:
    KIT_BLOCK(0xB6C45C, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xFD, 0x38, 0xED, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C45C, 0x4A))); // $B6:C45C  LDA $4A
    kit_sec(cpu);                                                        // $B6:C45E  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C45C, 0x0BC1))); // $B6:C45F  SBC $0BC1,X
    kit_sec(cpu);                                                        // $B6:C462  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));         // $B6:C463  SBC $0895
    kit_cmp16(cpu, 0x00E0);                                              // $B6:C466  CMP #$00E0
    if (kit_branch(cpu, 0xB6C45C, !cpu->flag_n)) goto block_C494;        // $B6:C469  BPL $C494

    KIT_BLOCK(0xB6C46B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6C46B);                   // $B6:C46B  JSL $80:9B9C

    KIT_BLOCK(0xB6C46F, kit_cycles(kW16, kW16, {0xB9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C46F, 0x11A1)));  // $B6:C46F  LDA $11A1,Y
    if (kit_branch(cpu, 0xB6C46F, cpu->flag_z)) goto block_C494;         // $B6:C472  BEQ $C494

    KIT_BLOCK(0xB6C474, kit_cycles(kW16, kW16, {0xBB, 0xCA, 0xCA, 0xBD, 0x29, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:C474  TYX
    kit_dex16<kNoFlags>(cpu);                                            // $B6:C475  DEX
    kit_dex16<kNoFlags>(cpu);                                            // $B6:C476  DEX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C474, 0x16ED))); // $B6:C477  LDA $16ED,X
    kit_and16(cpu, 0x0100);                                              // $B6:C47A  AND #$0100
    if (kit_branch(cpu, 0xB6C474, cpu->flag_z)) goto block_C494;         // $B6:C47D  BEQ $C494

    KIT_BLOCK(0xB6C47F, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C47F, 0x82))); // $B6:C47F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C47F, 0x0B19))); // $B6:C481  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:C484  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C47F, 0x0B19)));  // $B6:C485  SBC $0B19,X
    if (kit_branch(cpu, 0xB6C47F, !cpu->flag_n)) goto block_C495;        // $B6:C488  BPL $C495

    KIT_BLOCK(0xB6C48A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF7D0, 0xB6C48A);                                 // $B6:C48A  JSL $BD:F7D0

    KIT_BLOCK(0xB6C48E, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6C48E, !cpu->flag_c)) goto block_C494;        // $B6:C48E  BCC $C494

    KIT_BLOCK(0xB6C490, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF6D4, 0xB6C490);                                 // $B6:C490  JSL $BD:F6D4

block_C494:
    KIT_BLOCK(0xB6C494, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C494);                                                   // $B6:C494  RTL

block_C495:
    KIT_BLOCK(0xB6C495, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C495, 0x0BC1))); // $B6:C495  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $B6:C498  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C495, 0x0BC1))); // $B6:C499  SBC $0BC1,X
    if (kit_branch(cpu, 0xB6C495, !cpu->flag_n)) goto block_C4A2;        // $B6:C49C  BPL $C4A2

    KIT_BLOCK(0xB6C49E, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:C49E  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:C4A1  INC A

block_C4A2:
    KIT_BLOCK(0xB6C4A2, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x10}));
    kit_sec(cpu);                                                        // $B6:C4A2  SEC
    kit_sbc16(cpu, 0x0005);                                              // $B6:C4A3  SBC #$0005
    if (kit_branch(cpu, 0xB6C4A2, !cpu->flag_n)) goto block_C494;        // $B6:C4A6  BPL $C494

    KIT_BLOCK(0xB6C4A8, kit_cycles(kW16, kW16, {0xB9, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C4A8, 0x12A5))); // $B6:C4A8  LDA $12A5,Y
    kit_lsr_a16(cpu);                                                    // $B6:C4AB  LSR A
    if (kit_branch(cpu, 0xB6C4A8, !cpu->flag_c)) goto block_C494;        // $B6:C4AC  BCC $C494

    KIT_BLOCK(0xB6C4AE, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6C4B2, 0xB6C4AE);                                 // $B6:C4AE  JSR $C4B2

    KIT_BLOCK(0xB6C4B1, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C4B1);                                                   // $B6:C4B1  RTL
}
