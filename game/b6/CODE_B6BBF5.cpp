// Camera object, box test: on each axis the hero (slot Y) is inside when
// exactly one of hero >= object word and hero >= bound word holds (unsigned),
// built by rotates into dp $4C/$4E. Inside both: the box flag (bit 0 of
// $1E11) is set. Outside: with the flag set it is cleared and the exit rule
// word $145D decides the test; a passing test copies the saved camera byte
// $1E12, doubled, into $1E0F.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BBFB $B6:BC01 $B6:BC0B $B6:BC14 $B6:BC16 $B6:BC36 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:BC38 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:BC03 $B6:BC1B $4E direct page, not absolute $004E (shortest)
// stated at: $B6:BBF5 block
// stated at: $B6:BC1B block
// stated at: $B6:BC1F block
// stated at: $B6:BC26 block
// stated at: $B6:BC2E block
// stated at: $B6:BC36 block
// stated at: $B6:BC38 block
// stated at: $B6:BC3D block
// stated at: $B6:BC47 block
//
// precision: reconstructed
//
//   $B6:BBF5  B9 19 0B     LDA $0B19,Y
//   $B6:BBF8  DD 19 0B     CMP $0B19,X
//   $B6:BBFB  26 4C        ROL $4C
//   $B6:BBFD  DD 75 13     CMP $1375,X
//   $B6:BC00  2A           ROL A
//   $B6:BC01  45 4C        EOR $4C
//   $B6:BC03  85 4E        STA $4E
//   $B6:BC05  B9 C1 0B     LDA $0BC1,Y
//   $B6:BC08  DD C1 0B     CMP $0BC1,X
//   $B6:BC0B  26 4C        ROL $4C
//   $B6:BC0D  DD E9 13     CMP $13E9,X
//   $B6:BC10  2A           ROL A
//   $B6:BC11  29 01 00     AND #$0001
//   $B6:BC14  45 4C        EOR $4C
//   $B6:BC16  85 4C        STA $4C
//   $B6:BC18  4A           LSR A
//   $B6:BC19  90 0B        BCC $BC26
//   $B6:BC1B  46 4E        LSR $4E
//   $B6:BC1D  90 07        BCC $BC26
//   $B6:BC1F  A9 01 00     LDA #$0001
//   $B6:BC22  0C 11 1E     TSB $1E11
//   $B6:BC25  60           RTS
//   $B6:BC26  AD 11 1E     LDA $1E11
//   $B6:BC29  29 01 00     AND #$0001
//   $B6:BC2C  F0 0A        BEQ $BC38
//   $B6:BC2E  1C 11 1E     TRB $1E11
//   $B6:BC31  BD 5D 14     LDA $145D,X
//   $B6:BC34  30 02        BMI $BC38
//   $B6:BC36  46 4C        LSR $4C
//   $B6:BC38  45 4C        EOR $4C
//   $B6:BC3A  4A           LSR A
//   $B6:BC3B  90 0A        BCC $BC47
//   $B6:BC3D  AD 12 1E     LDA $1E12
//   $B6:BC40  29 FF 00     AND #$00FF
//   $B6:BC43  0A           ASL A
//   $B6:BC44  8D 0F 1E     STA $1E0F
//   $B6:BC47  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BBF5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BBF5_M0X0", 0xB6BBF5);

    KIT_BLOCK(0xB6BBF5, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x26, 0xDD, 0x2A, 0x45, 0x85, 0xB9, 0xDD, 0x26, 0xDD, 0x2A, 0x29, 0x45, 0x85, 0x4A, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BBF5, 0x0B19))); // $B6:BBF5  LDA $0B19,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BBF5, 0x0B19))); // $B6:BBF8  CMP $0B19,X
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4C));             // $B6:BBFB  ROL $4C
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BBF5, 0x1375))); // $B6:BBFD  CMP $1375,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:BC00  ROL A
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4C))); // $B6:BC01  EOR $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4E), cpu->a);                // $B6:BC03  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BBF5, 0x0BC1))); // $B6:BC05  LDA $0BC1,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BBF5, 0x0BC1))); // $B6:BC08  CMP $0BC1,X
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4C));             // $B6:BC0B  ROL $4C
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BBF5, 0x13E9))); // $B6:BC0D  CMP $13E9,X
    kit_rol_a16<kNoFlags>(cpu);                                          // $B6:BC10  ROL A
    kit_and16<kNoFlags>(cpu, 0x0001);                                    // $B6:BC11  AND #$0001
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4C))); // $B6:BC14  EOR $4C
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6BBF5, 0x4C), cpu->a);                // $B6:BC16  STA $4C
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:BC18  LSR A
    if (kit_branch(cpu, 0xB6BBF5, !cpu->flag_c)) goto block_BC26;        // $B6:BC19  BCC $BC26

    KIT_BLOCK(0xB6BC1B, kit_cycles(kW16, kW16, {0x46, 0x90}));
    kit_lsr16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6BC1B, 0x4E));               // $B6:BC1B  LSR $4E
    if (kit_branch(cpu, 0xB6BC1B, !cpu->flag_c)) goto block_BC26;        // $B6:BC1D  BCC $BC26

    KIT_BLOCK(0xB6BC1F, kit_cycles(kW16, kW16, {0xA9, 0x0C, 0x60}));
    kit_lda16<kFlagN>(cpu, 0x0001);                                      // $B6:BC1F  LDA #$0001
    kit_tsb16(cpu, kit_abs(cpu, 0x1E11));                                // $B6:BC22  TSB $1E11
    KIT_RTS(0xB6BC25);                                                   // $B6:BC25  RTS

block_BC26:
    KIT_BLOCK(0xB6BC26, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E11)));       // $B6:BC26  LDA $1E11
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $B6:BC29  AND #$0001
    if (kit_branch(cpu, 0xB6BC26, cpu->flag_z)) goto block_BC38;         // $B6:BC2C  BEQ $BC38

    KIT_BLOCK(0xB6BC2E, kit_cycles(kW16, kW16, {0x1C, 0xBD, 0x30}));
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x1E11));                      // $B6:BC2E  TRB $1E11
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BC2E, 0x145D))); // $B6:BC31  LDA $145D,X
    if (kit_branch(cpu, 0xB6BC2E, cpu->flag_n)) goto block_BC38;         // $B6:BC34  BMI $BC38

    KIT_BLOCK(0xB6BC36, kit_cycles(kW16, kW16, {0x46}));
    kit_lsr16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6BC36, 0x4C));             // $B6:BC36  LSR $4C

block_BC38:
    KIT_BLOCK(0xB6BC38, kit_cycles(kW16, kW16, {0x45, 0x4A, 0x90}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BC38, 0x4C))); // $B6:BC38  EOR $4C
    kit_lsr_a16(cpu);                                                    // $B6:BC3A  LSR A
    if (kit_branch(cpu, 0xB6BC38, !cpu->flag_c)) goto block_BC47;        // $B6:BC3B  BCC $BC47

    KIT_BLOCK(0xB6BC3D, kit_cycles(kW16, kW16, {0xAD, 0x29, 0x0A, 0x8D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E12)));       // $B6:BC3D  LDA $1E12
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:BC40  AND #$00FF
    kit_asl_a16(cpu);                                                    // $B6:BC43  ASL A
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), cpu->a);                         // $B6:BC44  STA $1E0F

block_BC47:
    KIT_BLOCK(0xB6BC47, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6BC47);                                                   // $B6:BC47  RTS
}
