// Slope speed offset $123D of the current sprite. Off terrain ground
// ($12A5 AND $1001 not $0001) the offset is 0. Outside scene modes 4 and 9
// a surface class ($1209 bits 0-2) at or above the steep-slope class dp $F3
// pushes $0180 (bit 7 set) or $FE80 (clear) while the X target speed and
// the X speed both point with the push or are 0, and sets the carry; a
// failing direction test leaves the offset as it was. In scene modes 4 and
// 9 the steep-slope class continues in CODE_BFA60C and every other class
// takes its word of the table at $BF:A5FE (negated for bit 7 clear; entry
// 7 is the first word of CODE_BFA60C), carry clear.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them (the side bit is read at $A5E8 as bit 15 of the
// word at $1208). The fifteen bytes $A5CF-$A5DD are not described and not
// listed; the table at $A5FE is the cartridge's.
//
// gap: $BF:A5CF-$A5DD not described
// free bytes: $BF:A575 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:A587 $32 direct page, not absolute $0032 (shortest)
// free bytes: $BF:A599 $BF:A5E4 $F3 direct page, not absolute $00F3 (shortest)
// free bytes: $BF:A59D BRA, not JMP (shortest)
// stated at: $BF:A575 block
// stated at: $BF:A582 block
// stated at: $BF:A586 RTS
// stated at: $BF:A587 block
// stated at: $BF:A58E block
// stated at: $BF:A593 block
// stated at: $BF:A59D block
// stated at: $BF:A59F block
// stated at: $BF:A5A7 block
// stated at: $BF:A5AD block
// stated at: $BF:A5B3 block
// stated at: $BF:A5BA RTS
// stated at: $BF:A5BB block
// stated at: $BF:A5C0 block
// stated at: $BF:A5C5 block
// stated at: $BF:A5CC RTS
// stated at: $BF:A5CD block
// stated at: $BF:A5CE RTS
// stated at: $BF:A5DE block
// stated at: $BF:A5E8 block
// stated at: $BF:A5F5 block
// stated at: $BF:A5F9 block
// stated at: $BF:A5FD RTS
//
// precision: reconstructed
//
//   $BF:A575  A6 82        LDX $82  // cycles 17
//   $BF:A577  BD A5 12     LDA $12A5,X
//   $BF:A57A  29 01 10     AND #$1001
//   $BF:A57D  C9 01 00     CMP #$0001
//   $BF:A580  F0 05        BEQ $A587
//   $BF:A582  9E 3D 12     STZ $123D,X  // cycles 14
//   $BF:A585  18           CLC
//   $BF:A586  60           RTS
//   $BF:A587  A5 32        LDA $32  // cycles 9
//   $BF:A589  C9 04 00     CMP #$0004
//   $BF:A58C  F0 50        BEQ $A5DE
//   $BF:A58E  C9 09 00     CMP #$0009  // cycles 5
//   $BF:A591  F0 4B        BEQ $A5DE
//   $BF:A593  BD 09 12     LDA $1209,X  // cycles 14
//   $BF:A596  29 07 00     AND #$0007
//   $BF:A599  C5 F3        CMP $F3
//   $BF:A59B  10 02        BPL $A59F
//   $BF:A59D  80 E3        BRA $A582  // cycles 3
//   $BF:A59F  BD 09 12     LDA $1209,X  // cycles 10
//   $BF:A5A2  29 80 00     AND #$0080
//   $BF:A5A5  D0 14        BNE $A5BB
//   $BF:A5A7  BD 25 0F     LDA $0F25,X  // cycles 9
//   $BF:A5AA  3A           DEC A
//   $BF:A5AB  10 20        BPL $A5CD
//   $BF:A5AD  BD 89 0E     LDA $0E89,X  // cycles 9
//   $BF:A5B0  3A           DEC A
//   $BF:A5B1  10 1A        BPL $A5CD
//   $BF:A5B3  A9 80 FE     LDA #$FE80  // cycles 17
//   $BF:A5B6  9D 3D 12     STA $123D,X
//   $BF:A5B9  38           SEC
//   $BF:A5BA  60           RTS
//   $BF:A5BB  BD 25 0F     LDA $0F25,X  // cycles 7
//   $BF:A5BE  30 0D        BMI $A5CD
//   $BF:A5C0  BD 89 0E     LDA $0E89,X  // cycles 7
//   $BF:A5C3  30 08        BMI $A5CD
//   $BF:A5C5  A9 80 01     LDA #$0180  // cycles 17
//   $BF:A5C8  9D 3D 12     STA $123D,X
//   $BF:A5CB  38           SEC
//   $BF:A5CC  60           RTS
//   $BF:A5CD  18           CLC  // cycles 8
//   $BF:A5CE  60           RTS
//
//   $BF:A5DE  BD 09 12     LDA $1209,X  // cycles 14
//   $BF:A5E1  29 07 00     AND #$0007
//   $BF:A5E4  C5 F3        CMP $F3
//   $BF:A5E6  F0 24        BEQ $A60C
//   $BF:A5E8  9B           TXY  // cycles 21
//   $BF:A5E9  0A           ASL A
//   $BF:A5EA  AA           TAX
//   $BF:A5EB  BF FE A5 BF  LDA $BF:A5FE,X
//   $BF:A5EF  BB           TYX
//   $BF:A5F0  3C 08 12     BIT $1208,X
//   $BF:A5F3  30 04        BMI $A5F9
//   $BF:A5F5  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A5F8  1A           INC A
//   $BF:A5F9  9D 3D 12     STA $123D,X  // cycles 14
//   $BF:A5FC  18           CLC
//   $BF:A5FD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA575_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA575_M0X0", 0xBFA575);

    KIT_BLOCK(0xBFA575, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA575, 0x82))); // $BF:A575  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA575, 0x12A5))); // $BF:A577  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1001);                                    // $BF:A57A  AND #$1001
    kit_cmp16<kFlagN | kFlagZ>(cpu, 0x0001);                             // $BF:A57D  CMP #$0001
    if (kit_branch(cpu, 0xBFA575, cpu->flag_z)) goto block_A587;         // $BF:A580  BEQ $A587

block_A582:
    KIT_BLOCK(0xBFA582, kit_cycles(kW16, kW16, {0x9E, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), 0);                            // $BF:A582  STZ $123D,X
    kit_clc(cpu);                                                        // $BF:A585  CLC
    KIT_RTS(0xBFA586);                                                   // $BF:A586  RTS

block_A587:
    KIT_BLOCK(0xBFA587, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA587, 0x32))); // $BF:A587  LDA $32
    kit_cmp16<kFlagZ>(cpu, 0x0004);                                      // $BF:A589  CMP #$0004
    if (kit_branch(cpu, 0xBFA587, cpu->flag_z)) goto block_A5DE;         // $BF:A58C  BEQ $A5DE

    KIT_BLOCK(0xBFA58E, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0009);                                      // $BF:A58E  CMP #$0009
    if (kit_branch(cpu, 0xBFA58E, cpu->flag_z)) goto block_A5DE;         // $BF:A591  BEQ $A5DE

    KIT_BLOCK(0xBFA593, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA593, 0x1209))); // $BF:A593  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:A596  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA593, 0xF3)));        // $BF:A599  CMP $F3
    if (kit_branch(cpu, 0xBFA593, !cpu->flag_n)) goto block_A59F;        // $BF:A59B  BPL $A59F

    KIT_BLOCK(0xBFA59D, kit_cycles(kW16, kW16, {0x80}));
    goto block_A582;                                                     // $BF:A59D  BRA $A582

block_A59F:
    KIT_BLOCK(0xBFA59F, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA59F, 0x1209))); // $BF:A59F  LDA $1209,X
    kit_and16<kFlagZ>(cpu, 0x0080);                                      // $BF:A5A2  AND #$0080
    if (kit_branch(cpu, 0xBFA59F, !cpu->flag_z)) goto block_A5BB;        // $BF:A5A5  BNE $A5BB

    KIT_BLOCK(0xBFA5A7, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5A7, 0x0F25))); // $BF:A5A7  LDA $0F25,X
    kit_dec_a16(cpu);                                                    // $BF:A5AA  DEC A
    if (kit_branch(cpu, 0xBFA5A7, !cpu->flag_n)) goto block_A5CD;        // $BF:A5AB  BPL $A5CD

    KIT_BLOCK(0xBFA5AD, kit_cycles(kW16, kW16, {0xBD, 0x3A, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5AD, 0x0E89))); // $BF:A5AD  LDA $0E89,X
    kit_dec_a16(cpu);                                                    // $BF:A5B0  DEC A
    if (kit_branch(cpu, 0xBFA5AD, !cpu->flag_n)) goto block_A5CD;        // $BF:A5B1  BPL $A5CD

    KIT_BLOCK(0xBFA5B3, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x38, 0x60}));
    kit_lda16(cpu, 0xFE80);                                              // $BF:A5B3  LDA #$FE80
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A5B6  STA $123D,X
    kit_sec(cpu);                                                        // $BF:A5B9  SEC
    KIT_RTS(0xBFA5BA);                                                   // $BF:A5BA  RTS

block_A5BB:
    KIT_BLOCK(0xBFA5BB, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5BB, 0x0F25)));  // $BF:A5BB  LDA $0F25,X
    if (kit_branch(cpu, 0xBFA5BB, cpu->flag_n)) goto block_A5CD;         // $BF:A5BE  BMI $A5CD

    KIT_BLOCK(0xBFA5C0, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5C0, 0x0E89)));  // $BF:A5C0  LDA $0E89,X
    if (kit_branch(cpu, 0xBFA5C0, cpu->flag_n)) goto block_A5CD;         // $BF:A5C3  BMI $A5CD

    KIT_BLOCK(0xBFA5C5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x38, 0x60}));
    kit_lda16(cpu, 0x0180);                                              // $BF:A5C5  LDA #$0180
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A5C8  STA $123D,X
    kit_sec(cpu);                                                        // $BF:A5CB  SEC
    KIT_RTS(0xBFA5CC);                                                   // $BF:A5CC  RTS

block_A5CD:
    KIT_BLOCK(0xBFA5CD, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A5CD  CLC
    KIT_RTS(0xBFA5CE);                                                   // $BF:A5CE  RTS

block_A5DE:
    KIT_BLOCK(0xBFA5DE, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5DE, 0x1209))); // $BF:A5DE  LDA $1209,X
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $BF:A5E1  AND #$0007
    kit_cmp16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA5DE, 0xF3)));        // $BF:A5E4  CMP $F3
    if (kit_branch(cpu, 0xBFA5DE, cpu->flag_z)) KIT_JMP(lbl::CODE_BFA60C, 0xBFA5E6); // $BF:A5E6  BEQ $A60C

    KIT_BLOCK(0xBFA5E8, kit_cycles(kW16, kW16, {0x9B, 0x0A, 0xAA, 0xBF, 0xBB, 0x3C, 0x30}));
    kit_txy16<kNoFlags>(cpu);                                            // $BF:A5E8  TXY
    kit_asl_a16<kNoFlags>(cpu);                                          // $BF:A5E9  ASL A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:A5EA  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBFA5FE)));  // $BF:A5EB  LDA $BF:A5FE,X
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:A5EF  TYX
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA5E8, 0x1208)));  // $BF:A5F0  BIT $1208,X
    if (kit_branch(cpu, 0xBFA5E8, cpu->flag_n)) goto block_A5F9;         // $BF:A5F3  BMI $A5F9

    KIT_BLOCK(0xBFA5F5, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A5F5  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:A5F8  INC A

block_A5F9:
    KIT_BLOCK(0xBFA5F9, kit_cycles(kW16, kW16, {0x9D, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x123D), cpu->a);                       // $BF:A5F9  STA $123D,X
    kit_clc(cpu);                                                        // $BF:A5FC  CLC
    KIT_RTS(0xBFA5FD);                                                   // $BF:A5FD  RTS
}
