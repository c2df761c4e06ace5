// Hit handler of the boss (X = CurrentSpriteSlot). A running recovery
// countdown $0EBD is counted down; at 0 the collision classes $11A1 become 7
// and the event word $1595 is cleared, and the call goes on. Without collision
// classes nothing more happens. With no event pending the contact test
// CODE_BFC703 runs; on a touch $11A1, $0E89 and $0F25 are cleared at the
// offset X the test leaves, and Anim_Start $0197 runs. An event's low three
// bits: 1 is a hit when the active hero's y is 319 or more (contact bits $109D
// = 7, classes 0, recovery 15, event and horizontal speeds cleared, a vertical
// speed that is not negative cleared, sound $47, Anim_Start $0195); 4-7 push
// the sender ($15C9) away at +-4.0 and turn it toward the boss (only bit 14 of
// its $0C69); every other event is dropped. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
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

namespace CODE_B6DB36_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0EBD)));  // LDA $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_open;  // BEQ $DB4B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDE)); kit_dec16(cpu, kit_abs_x(cpu, 0x0EBD));  // DEC $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_ret;  // BNE $DB6B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0007);  // LDA #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);  // STA $11A1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);  // STZ $1595,X
L_open:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x11A1)));  // LDA $11A1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_ret;  // BEQ $DB6B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x1595)));  // LDA $1595,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_event;  // BNE $DB6C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BFC703);  // JSL $BF:C703
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_ret;  // BCC $DB6B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);  // STZ $11A1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);  // STZ $0E89,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);  // STZ $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0197);  // LDA #$0197
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Start);  // JSL $BE:80AF
L_ret:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_event:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0007);  // AND #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0001);  // CMP #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_hit;  // BEQ $DB7B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x89)); kit_bit_imm16(cpu, 0x0004);  // BIT #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_push;  // BNE $DBB6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_drop;  // BRA $DBE1
L_hit:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);  // JSL $80:9B9C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x013F);  // CMP #$013F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_drop;  // BCC $DBE1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0007);  // LDA #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x109D), cpu->a);  // STA $109D,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);  // STZ $11A1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x000F);  // LDA #$000F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);  // STA $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);  // STZ $1595,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);  // STZ $0E89,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);  // STZ $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0EF1)));  // LDA $0EF1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_sound;  // BMI $DBA7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);  // STZ $0EF1,X
L_sound:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0047);  // LDA #$0047
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);  // JSL $BF:FB09
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0195);  // LDA #$0195
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Start);  // JSL $BE:80AF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_push:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBC)); kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x15C9)));  // LDY $15C9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // LDA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // CMP $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_left;  // BCC $DBCF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0C69)));  // LDA $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0x4000);  // ORA #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);  // STA $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0400);  // LDA #$0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_speed;  // BRA $DBDB
L_left:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0C69)));  // LDA $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0xBFFF);  // AND #$BFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);  // STA $0C69,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xFC00);  // LDA #$FC00
L_speed:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);  // STA $0E89,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);  // STA $0F25,Y
L_drop:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x1595), 0);  // STZ $1595,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B6DB36_ns

int CODE_B6DB36_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DB36_M0X0", 0xB6DB36, CODE_B6DB36_ns::body); }
