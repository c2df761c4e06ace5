// Hit handler of the boss (X = CurrentSpriteSlot). A running recovery countdown $0EBD is counted
// down; at 0 the collision classes $11A1 become 7 and the event word $1595 is cleared, and the
// call goes on. Without collision classes nothing more happens. With no event pending the contact
// test CODE_BFC703 runs; on a touch $11A1, $0E89 and $0F25 are cleared at the offset X the test
// leaves, and Anim_Start $0197 runs. An event's low three bits: 1 is a hit when the active hero's
// y is 319 or more (contact bits $109D = 7, classes 0, recovery 15, event and horizontal speeds
// cleared, a vertical speed that is not negative cleared, sound $47, Anim_Start $0195); 4-7 push
// the sender ($15C9) away at +-4.0 and turn it toward the boss (only bit 14 of its $0C69); every
// other event is dropped. RTS.
//
// Bytes reconstructed from the routine's steps; they fill the routine's range up to the next
// label.
// free bytes: $B6:DB36-$DB37 LDX $82 direct page (shortest)
// free bytes: $B6:DB6C-$DB6E AND #$0007 for the step's bit test (mnemonic)
// free bytes: $B6:DB74-$DB76 BIT #$0004 for the step's bit test (mnemonic)
// free bytes: $B6:DB79-$DB7A BRA $DBE1 over JMP (shortest)
// free bytes: $B6:DBCD-$DBCE BRA $DBDB over JMP (shortest)
// free bytes: $B6:DBD2-$DBD4 AND #$BFFF for the step's bit test (mnemonic)
// free bytes: $B6:DBE1-$DBE2 LDX $82 direct page (shortest)
// extent: $B6:DB36-$DBE6, the routine's stated addresses, up to the next label CODE_B6DBE7
// stated at: $B6:DBE6 RTS
//
// precision: reconstructed
//
//   $B6:DB36  A6 82        LDX $82
//   $B6:DB38  BD BD 0E     LDA $0EBD,X
//   $B6:DB3B  F0 0E        BEQ $DB4B
//   $B6:DB3D  DE BD 0E     DEC $0EBD,X
//   $B6:DB40  D0 29        BNE $DB6B
//   $B6:DB42  A9 07 00     LDA #$0007
//   $B6:DB45  9D A1 11     STA $11A1,X
//   $B6:DB48  9E 95 15     STZ $1595,X
//   $B6:DB4B  BD A1 11     LDA $11A1,X
//   $B6:DB4E  F0 1B        BEQ $DB6B
//   $B6:DB50  BD 95 15     LDA $1595,X
//   $B6:DB53  D0 17        BNE $DB6C
//   $B6:DB55  22 03 C7 BF  JSL $BF:C703
//   $B6:DB59  90 10        BCC $DB6B
//   $B6:DB5B  9E A1 11     STZ $11A1,X
//   $B6:DB5E  9E 89 0E     STZ $0E89,X
//   $B6:DB61  9E 25 0F     STZ $0F25,X
//   $B6:DB64  A9 97 01     LDA #$0197
//   $B6:DB67  22 AF 80 BE  JSL $BE:80AF
//   $B6:DB6B  60           RTS
//   $B6:DB6C  29 07 00     AND #$0007
//   $B6:DB6F  C9 01 00     CMP #$0001
//   $B6:DB72  F0 07        BEQ $DB7B
//   $B6:DB74  89 04 00     BIT #$0004
//   $B6:DB77  D0 3D        BNE $DBB6
//   $B6:DB79  80 66        BRA $DBE1
//   $B6:DB7B  22 9C 9B 80  JSL $80:9B9C
//   $B6:DB7F  B9 C1 0B     LDA $0BC1,Y
//   $B6:DB82  C9 3F 01     CMP #$013F
//   $B6:DB85  90 5A        BCC $DBE1
//   $B6:DB87  A9 07 00     LDA #$0007
//   $B6:DB8A  9D 9D 10     STA $109D,X
//   $B6:DB8D  9E A1 11     STZ $11A1,X
//   $B6:DB90  A9 0F 00     LDA #$000F
//   $B6:DB93  9D BD 0E     STA $0EBD,X
//   $B6:DB96  9E 95 15     STZ $1595,X
//   $B6:DB99  9E 89 0E     STZ $0E89,X
//   $B6:DB9C  9E 25 0F     STZ $0F25,X
//   $B6:DB9F  BD F1 0E     LDA $0EF1,X
//   $B6:DBA2  30 03        BMI $DBA7
//   $B6:DBA4  9E F1 0E     STZ $0EF1,X
//   $B6:DBA7  A9 47 00     LDA #$0047
//   $B6:DBAA  22 09 FB BF  JSL $BF:FB09
//   $B6:DBAE  A9 95 01     LDA #$0195
//   $B6:DBB1  22 AF 80 BE  JSL $BE:80AF
//   $B6:DBB5  60           RTS
//   $B6:DBB6  BC C9 15     LDY $15C9,X
//   $B6:DBB9  B9 19 0B     LDA $0B19,Y
//   $B6:DBBC  DD 19 0B     CMP $0B19,X
//   $B6:DBBF  90 0E        BCC $DBCF
//   $B6:DBC1  B9 69 0C     LDA $0C69,Y
//   $B6:DBC4  09 00 40     ORA #$4000
//   $B6:DBC7  99 69 0C     STA $0C69,Y
//   $B6:DBCA  A9 00 04     LDA #$0400
//   $B6:DBCD  80 0C        BRA $DBDB
//   $B6:DBCF  B9 69 0C     LDA $0C69,Y
//   $B6:DBD2  29 FF BF     AND #$BFFF
//   $B6:DBD5  99 69 0C     STA $0C69,Y
//   $B6:DBD8  A9 00 FC     LDA #$FC00
//   $B6:DBDB  99 89 0E     STA $0E89,Y
//   $B6:DBDE  99 25 0F     STA $0F25,Y
//   $B6:DBE1  A6 82        LDX $82
//   $B6:DBE3  9E 95 15     STZ $1595,X
//   $B6:DBE6  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DB36_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DB36_M0X0", 0xB6DB36);

    KIT_BLOCK(0xB6DB36, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DB36, 0x82))); // $B6:DB36  LDX $82
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB36, 0x0EBD))); // $B6:DB38  LDA $0EBD,X
    if (kit_branch(cpu, 0xB6DB36, cpu->flag_z)) goto block_DB4B;         // $B6:DB3B  BEQ $DB4B

    KIT_BLOCK(0xB6DB3D, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x0EBD));                              // $B6:DB3D  DEC $0EBD,X
    if (kit_branch(cpu, 0xB6DB3D, !cpu->flag_z)) goto block_DB6B;        // $B6:DB40  BNE $DB6B

    KIT_BLOCK(0xB6DB42, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $B6:DB42  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $B6:DB45  STA $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:DB48  STZ $1595,X

block_DB4B:
    KIT_BLOCK(0xB6DB4B, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB4B, 0x11A1)));  // $B6:DB4B  LDA $11A1,X
    if (kit_branch(cpu, 0xB6DB4B, cpu->flag_z)) goto block_DB6B;         // $B6:DB4E  BEQ $DB6B

    KIT_BLOCK(0xB6DB50, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB50, 0x1595)));  // $B6:DB50  LDA $1595,X
    if (kit_branch(cpu, 0xB6DB50, !cpu->flag_z)) goto block_DB6C;        // $B6:DB53  BNE $DB6C

    KIT_BLOCK(0xB6DB55, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFC703, 0xB6DB55);                                 // $B6:DB55  JSL $BF:C703

    KIT_BLOCK(0xB6DB59, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6DB59, !cpu->flag_c)) goto block_DB6B;        // $B6:DB59  BCC $DB6B

    KIT_BLOCK(0xB6DB5B, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:DB5B  STZ $11A1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:DB5E  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:DB61  STZ $0F25,X
    kit_lda16(cpu, 0x0197);                                              // $B6:DB64  LDA #$0197
    KIT_JSL(lbl::Anim_Start, 0xB6DB67);                                  // $B6:DB67  JSL $BE:80AF

block_DB6B:
    KIT_BLOCK(0xB6DB6B, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DB6B);                                                   // $B6:DB6B  RTS

block_DB6C:
    KIT_BLOCK(0xB6DB6C, kit_cycles(kW16, kW16, {0x29, 0xC9, 0xF0}));
    kit_and16<kNoFlags>(cpu, 0x0007);                                    // $B6:DB6C  AND #$0007
    kit_cmp16(cpu, 0x0001);                                              // $B6:DB6F  CMP #$0001
    if (kit_branch(cpu, 0xB6DB6C, cpu->flag_z)) goto block_DB7B;         // $B6:DB72  BEQ $DB7B

    KIT_BLOCK(0xB6DB74, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x0004);                                          // $B6:DB74  BIT #$0004
    if (kit_branch(cpu, 0xB6DB74, !cpu->flag_z)) goto block_DBB6;        // $B6:DB77  BNE $DBB6

    KIT_BLOCK(0xB6DB79, kit_cycles(kW16, kW16, {0x80}));
    goto block_DBE1;                                                     // $B6:DB79  BRA $DBE1

block_DB7B:
    KIT_BLOCK(0xB6DB7B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6DB7B);                   // $B6:DB7B  JSL $80:9B9C

    KIT_BLOCK(0xB6DB7F, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DB7F, 0x0BC1))); // $B6:DB7F  LDA $0BC1,Y
    kit_cmp16<kFlagC>(cpu, 0x013F);                                      // $B6:DB82  CMP #$013F
    if (kit_branch(cpu, 0xB6DB7F, !cpu->flag_c)) goto block_DBE1;        // $B6:DB85  BCC $DBE1

    KIT_BLOCK(0xB6DB87, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA9, 0x9D, 0x9E, 0x9E, 0x9E, 0xBD, 0x30}));
    kit_lda16<kNoFlags>(cpu, 0x0007);                                    // $B6:DB87  LDA #$0007
    kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);                       // $B6:DB8A  STA $109D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B6:DB8D  STZ $11A1,X
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $B6:DB90  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:DB93  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:DB96  STZ $1595,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:DB99  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $B6:DB9C  STZ $0F25,X
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DB87, 0x0EF1))); // $B6:DB9F  LDA $0EF1,X
    if (kit_branch(cpu, 0xB6DB87, cpu->flag_n)) goto block_DBA7;         // $B6:DBA2  BMI $DBA7

    KIT_BLOCK(0xB6DBA4, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:DBA4  STZ $0EF1,X

block_DBA7:
    KIT_BLOCK(0xB6DBA7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0047);                                              // $B6:DBA7  LDA #$0047
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6DBAA);                          // $B6:DBAA  JSL $BF:FB09

    KIT_BLOCK(0xB6DBAE, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0195);                                              // $B6:DBAE  LDA #$0195
    KIT_JSL(lbl::Anim_Start, 0xB6DBB1);                                  // $B6:DBB1  JSL $BE:80AF

    KIT_BLOCK(0xB6DBB5, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6DBB5);                                                   // $B6:DBB5  RTS

block_DBB6:
    KIT_BLOCK(0xB6DBB6, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0xDD, 0x90}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DBB6, 0x15C9))); // $B6:DBB6  LDY $15C9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DBB6, 0x0B19))); // $B6:DBB9  LDA $0B19,Y
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DBB6, 0x0B19))); // $B6:DBBC  CMP $0B19,X
    if (kit_branch(cpu, 0xB6DBB6, !cpu->flag_c)) goto block_DBCF;        // $B6:DBBF  BCC $DBCF

    KIT_BLOCK(0xB6DBC1, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xA9, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DBC1, 0x0C69))); // $B6:DBC1  LDA $0C69,Y
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $B6:DBC4  ORA #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:DBC7  STA $0C69,Y
    kit_lda16(cpu, 0x0400);                                              // $B6:DBCA  LDA #$0400
    goto block_DBDB;                                                     // $B6:DBCD  BRA $DBDB

block_DBCF:
    KIT_BLOCK(0xB6DBCF, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xA9}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DBCF, 0x0C69))); // $B6:DBCF  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:DBD2  AND #$BFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:DBD5  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, 0xFC00);                                    // $B6:DBD8  LDA #$FC00

block_DBDB:
    KIT_BLOCK(0xB6DBDB, kit_cycles(kW16, kW16, {0x99, 0x99}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:DBDB  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:DBDE  STA $0F25,Y

block_DBE1:
    KIT_BLOCK(0xB6DBE1, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x60}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DBE1, 0x82)));        // $B6:DBE1  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);                            // $B6:DBE3  STZ $1595,X
    KIT_RTS(0xB6DBE6);                                                   // $B6:DBE6  RTS
}
