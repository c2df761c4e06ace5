// Item resolution of the item display (entry carry set = the hero touched it, clear = it settled
// or its flight ended). The carry is parked in dp $4C (ROL), X = CurrentSpriteSlot. Item code 8,
// the single banana: the state word goes up by one, animation $0190 is started and the banana
// state CODE_B6D551 runs in this frame. Any other code c: Y = (c - 1) x 8, DB = $B6 (not
// restored), A = the record's settled state ($B6:F14A + Y); the carry is taken back (LSR dp $4C)
// and, when set, A = the record's contact state ($B6:F14C + Y), a negative one ending the frame
// through CODE_B6D504 with nothing written. Then the state word = A, the type word = the record's
// type ($B6:F146 + Y); a banana bunch (type $15) gets BunchBananas = 1 for code 16 (Y = $0078) and
// 10 otherwise; and the record's animation ($B6:F148 + Y) is started by a long jump to Anim_Start,
// whose RTL ends the frame.
//
// Codes 0 and beyond the records index the table as they come, the index carrying into the next
// bank (absolute indexed reads through the bus).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D551) fixes their length.
// free bytes: $B6:D505-$D506 ROL $4C direct page (shortest)
// free bytes: $B6:D507-$D508 LDX $82 direct page (shortest)
// free bytes: $B6:D511 DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:D51B-$D51C LSR $4C direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D505  26 4C        ROL $4C
//   $B6:D507  A6 82        LDX $82
//   $B6:D509  BD C5 14     LDA $14C5,X
//   $B6:D50C  C9 08 00     CMP #$0008
//   $B6:D50F  F0 36        BEQ $D547
//   $B6:D511  3A           DEC A
//   $B6:D512  0A           ASL A
//   $B6:D513  0A           ASL A
//   $B6:D514  0A           ASL A
//   $B6:D515  A8           TAY
//   $B6:D516  4B           PHK
//   $B6:D517  AB           PLB
//   $B6:D518  B9 4A F1     LDA $F14A,Y
//   $B6:D51B  46 4C        LSR $4C
//   $B6:D51D  90 05        BCC $D524
//   $B6:D51F  B9 4C F1     LDA $F14C,Y
//   $B6:D522  30 E0        BMI $D504
//   $B6:D524  9D 29 10     STA $1029,X
//   $B6:D527  B9 46 F1     LDA $F146,Y
//   $B6:D52A  9D 45 0D     STA $0D45,X
//   $B6:D52D  C9 15 00     CMP #$0015
//   $B6:D530  D0 0E        BNE $D540
//   $B6:D532  A9 0A 00     LDA #$000A
//   $B6:D535  C0 78 00     CPY #$0078
//   $B6:D538  D0 03        BNE $D53D
//   $B6:D53A  A9 01 00     LDA #$0001
//   $B6:D53D  9D 75 13     STA $1375,X
//   $B6:D540  B9 48 F1     LDA $F148,Y
//   $B6:D543  5C AF 80 BE  JML $BE:80AF
//   $B6:D547  FE 29 10     INC $1029,X
//   $B6:D54A  A9 90 01     LDA #$0190
//   $B6:D54D  22 AF 80 BE  JSL $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D505_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D505_M0X0", 0xB6D505);

    KIT_BLOCK(0xB6D505, kit_cycles(kW16, kW16, {0x26, 0xA6, 0xBD, 0xC9, 0xF0}));
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0xB6D505, 0x4C));             // $B6:D505  ROL $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D505, 0x82))); // $B6:D507  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D505, 0x14C5))); // $B6:D509  LDA $14C5,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0008);                             // $B6:D50C  CMP #$0008
    if (kit_branch(cpu, 0xB6D505, cpu->flag_z)) goto block_D547;         // $B6:D50F  BEQ $D547

    KIT_BLOCK(0xB6D511, kit_cycles(kW16, kW16, {0x3A, 0x0A, 0x0A, 0x0A, 0xA8, 0x4B, 0xAB, 0xB9, 0x46, 0x90}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $B6:D511  DEC A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D512  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D513  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D514  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $B6:D515  TAY
    kit_phk(cpu);                                                        // $B6:D516  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B6:D517  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D511, 0xF14A))); // $B6:D518  LDA $F14A,Y
    kit_lsr16<kFlagC>(cpu, kit_dp_c(cpu, 0xB6D511, 0x4C));               // $B6:D51B  LSR $4C
    if (kit_branch(cpu, 0xB6D511, !cpu->flag_c)) goto block_D524;        // $B6:D51D  BCC $D524

    KIT_BLOCK(0xB6D51F, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D51F, 0xF14C)));  // $B6:D51F  LDA $F14C,Y
    if (kit_branch(cpu, 0xB6D51F, cpu->flag_n)) KIT_JMP(lbl::CODE_B6D504, 0xB6D522); // $B6:D522  BMI $D504

block_D524:
    KIT_BLOCK(0xB6D524, kit_cycles(kW16, kW16, {0x9D, 0xB9, 0x9D, 0xC9, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:D524  STA $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D524, 0xF146))); // $B6:D527  LDA $F146,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D45), cpu->a);                       // $B6:D52A  STA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0015);                             // $B6:D52D  CMP #$0015
    if (kit_branch(cpu, 0xB6D524, !cpu->flag_z)) goto block_D540;        // $B6:D530  BNE $D540

    KIT_BLOCK(0xB6D532, kit_cycles(kW16, kW16, {0xA9, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x000A);                                    // $B6:D532  LDA #$000A
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0078);                             // $B6:D535  CPY #$0078
    if (kit_branch(cpu, 0xB6D532, !cpu->flag_z)) goto block_D53D;        // $B6:D538  BNE $D53D

    KIT_BLOCK(0xB6D53A, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:D53A  LDA #$0001

block_D53D:
    KIT_BLOCK(0xB6D53D, kit_cycles(kW16, kW16, {0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:D53D  STA $1375,X

block_D540:
    KIT_BLOCK(0xB6D540, kit_cycles(kW16, kW16, {0xB9, 0x5C}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D540, 0xF148)));  // $B6:D540  LDA $F148,Y
    KIT_JML(lbl::Anim_Start, 0xB6D543);                                  // $B6:D543  JML $BE:80AF

block_D547:
    KIT_BLOCK(0xB6D547, kit_cycles(kW16, kW16, {0xFE, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:D547  INC $1029,X
    kit_lda16(cpu, 0x0190);                                              // $B6:D54A  LDA #$0190
    KIT_JSL(lbl::Anim_Start, 0xB6D54D);                                  // $B6:D54D  JSL $BE:80AF
    KIT_JMP(lbl::CODE_B6D551, 0xB6D54D);                                 // falls into $B6:D551
}
