// Light gimmick and extra sprite at level start, by LevelFlags bits 2 and 8:
//   - bit 2 clear: on the entrances 54, 61, 132 and 133 (in this order) the
//     light gimmick is armed with palette $8CCE; on any other, nothing;
//   - bit 2 set, bit 8 clear: the light gimmick is armed with palette $8F80;
//   - bits 2 and 8 set: a sprite is spawned from the script at $B5:8817 and
//     placed at the active hero's x, at y $0200, with state 2.
// Arming: the palette made resident (CODE_BDF1F0, result unused), the light
// countdown $1E21 = 5, GameStateFlags bit 8 set. A failed spawn (carry set)
// writes none of the three words (mend spawn_failed at $80:8495, on to the
// RTS), so nothing lands in slot 0 or in a slot still free; the console's
// bytes write them whatever the carry says (a deliberate departure of the
// translation).
//
// Bytes reconstructed from the routine's steps; they end with the RTS, 14
// bytes before CODE_8084BC.
// free bytes: $80:844A AND #$0004 for "bit 2 of LevelFlags is clear" (mnemonic)
// free bytes: $80:8472 AND #$0100 for "bit 8 of LevelFlags is clear" (mnemonic)
// free bytes: $80:846D BRA from the first arming to the shared countdown and flag stores (shortest)
//
// precision: reconstructed
//
//   $80:8447  AD 15 1E     LDA $1E15
//   $80:844A  29 04 00     AND #$0004
//   $80:844D  D0 20        BNE $846F
//   $80:844F  A5 3E        LDA $3E
//   $80:8451  C9 36 00     CMP #$0036
//   $80:8454  F0 10        BEQ $8466
//   $80:8456  C9 3D 00     CMP #$003D
//   $80:8459  F0 0B        BEQ $8466
//   $80:845B  C9 84 00     CMP #$0084
//   $80:845E  F0 06        BEQ $8466
//   $80:8460  C9 85 00     CMP #$0085
//   $80:8463  F0 01        BEQ $8466
//   $80:8465  60           RTS
//   $80:8466  A9 CE 8C     LDA #$8CCE
//   $80:8469  22 F0 F1 BD  JSL $BD:F1F0
//   $80:846D  80 0F        BRA $847E
//   $80:846F  AD 15 1E     LDA $1E15
//   $80:8472  29 00 01     AND #$0100
//   $80:8475  D0 17        BNE $848E
//   $80:8477  A9 80 8F     LDA #$8F80
//   $80:847A  22 F0 F1 BD  JSL $BD:F1F0
//   $80:847E  A9 05 00     LDA #$0005
//   $80:8481  8D 21 1E     STA $1E21
//   $80:8484  AD 79 05     LDA $0579
//   $80:8487  09 00 01     ORA #$0100
//   $80:848A  8D 79 05     STA $0579
//   $80:848D  60           RTS
//   $80:848E  A0 17 88     LDY #$8817
//   $80:8491  22 4C 80 B5  JSL $B5:804C
//   $80:8495  22 9C 9B 80  JSL $80:9B9C  // mend spawn_failed $84AD
//   $80:8499  A6 86        LDX $86
//   $80:849B  B9 19 0B     LDA $0B19,Y
//   $80:849E  9D 19 0B     STA $0B19,X
//   $80:84A1  A9 02 00     LDA #$0002
//   $80:84A4  9D 29 10     STA $1029,X
//   $80:84A7  A9 00 02     LDA #$0200
//   $80:84AA  9D C1 0B     STA $0BC1,X
//   $80:84AD  60           RTS
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_808447_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808447_M0X0", 0x808447);

    KIT_BLOCK(0x808447, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:8447  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $80:844A  AND #$0004
    if (kit_branch(cpu, 0x808447, !cpu->flag_z)) goto block_846F;        // $80:844D  BNE $846F

    KIT_BLOCK(0x80844F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80844F, 0x3E))); // $80:844F  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0036);                             // $80:8451  CMP #$0036
    if (kit_branch(cpu, 0x80844F, cpu->flag_z)) goto block_8466;         // $80:8454  BEQ $8466

    KIT_BLOCK(0x808456, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003D);                             // $80:8456  CMP #$003D
    if (kit_branch(cpu, 0x808456, cpu->flag_z)) goto block_8466;         // $80:8459  BEQ $8466

    KIT_BLOCK(0x80845B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0084);                             // $80:845B  CMP #$0084
    if (kit_branch(cpu, 0x80845B, cpu->flag_z)) goto block_8466;         // $80:845E  BEQ $8466

    KIT_BLOCK(0x808460, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0085);                                              // $80:8460  CMP #$0085
    if (kit_branch(cpu, 0x808460, cpu->flag_z)) goto block_8466;         // $80:8463  BEQ $8466

    KIT_BLOCK(0x808465, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808465);                                                   // $80:8465  RTS

block_8466:
    KIT_BLOCK(0x808466, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x8CCE);                                              // $80:8466  LDA #$8CCE
    KIT_JSL(lbl::CODE_BDF1F0, 0x808469);                                 // $80:8469  JSL $BD:F1F0

    KIT_BLOCK(0x80846D, kit_cycles(kW16, kW16, {0x80}));
    goto block_847E;                                                     // $80:846D  BRA $847E

block_846F:
    KIT_BLOCK(0x80846F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $80:846F  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $80:8472  AND #$0100
    if (kit_branch(cpu, 0x80846F, !cpu->flag_z)) goto block_848E;        // $80:8475  BNE $848E

    KIT_BLOCK(0x808477, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x8F80);                                              // $80:8477  LDA #$8F80
    KIT_JSL(lbl::CODE_BDF1F0, 0x80847A);                                 // $80:847A  JSL $BD:F1F0

block_847E:
    KIT_BLOCK(0x80847E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0x09, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, 0x0005);                                    // $80:847E  LDA #$0005
    kit_wr16(cpu, kit_abs(cpu, 0x1E21), cpu->a);                         // $80:8481  STA $1E21
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $80:8484  LDA $0579
    kit_ora16(cpu, 0x0100);                                              // $80:8487  ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $80:848A  STA $0579
    KIT_RTS(0x80848D);                                                   // $80:848D  RTS

block_848E:
    KIT_BLOCK(0x80848E, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8817);                                              // $80:848E  LDY #$8817
    KIT_JSL(lbl::CODE_B5804C, 0x808491);                                 // $80:8491  JSL $B5:804C

    if (mend::spawn_failed(cpu)) goto block_84AD;                        // mend spawn_failed
    KIT_BLOCK(0x808495, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0x808495);                   // $80:8495  JSL $80:9B9C

    KIT_BLOCK(0x808499, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x808499, 0x86))); // $80:8499  LDX $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x808499, 0x0B19))); // $80:849B  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:849E  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $80:84A1  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $80:84A4  STA $1029,X
    kit_lda16(cpu, 0x0200);                                              // $80:84A7  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $80:84AA  STA $0BC1,X

block_84AD:
    KIT_BLOCK(0x8084AD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x8084AD);                                                   // $80:84AD  RTS
}
