// Frame routine of the raster-effect screen. Each call: S = $02FE; HDMA
// channels 1 and 3 on (channel 1 alone once FrameCounter is $0580 or more,
// by one word store of Y at MDMAEN/HDMAEN); INIDISP = InidispShadow, then
// $0F; the pads read; countdown DP $76 = $0180 at counter 0, DP $78 = $0180
// at $01C0 and $0400; FrameCounter advanced (back to 0 at $05C0); the
// line-stretch effect for counters $0380-$03BF, the two rising bands every
// frame. At counter $05A0 the screen times out (display off, song 9, jump to
// CODE_80C9B4); otherwise a new press of B, Y, Start, A or X on pad 1
// (mask $D0C0) turns the display off, waits 65,536 rounds, sets $0523 =
// $00FF and jumps to CODE_80F70E; otherwise the frame ends at the WAI.
//
// The listing holds the bytes fixed by the routine's block addresses and
// call sites, reconstructed from its steps. Ten bytes after the first
// INIDISP store ($80:DB01-$80:DB0A) and the block at $80:DB0B (the second
// INIDISP store and the return to 16-bit A, in thirteen bytes) are not
// fixed by the steps: both are written from their effect, with the cycles
// of the named instructions alone.
// gap: $80:DB01-$DB0A covered by no described step: the block at $80:DAF6
// ends there and the stated block $80:DB0B begins, which only an instruction
// that ends a block (a branch or a call, which no step names) can bring about
// gap: $80:DB12-$DB17 covered by no described step, between the REP #$20 of
// the block $80:DB0B and the stated call block $80:DB18
// gap: $80:DB0B-$DB11 the block $80:DB0B (the second INIDISP store, REP #$20), written from its effect
//
// precision: effect
//
//   $80:DAE5  A2 FE 02     LDX #$02FE
//   $80:DAE8  9A           TXS
//   $80:DAE9  A0 00 0A     LDY #$0A00
//   $80:DAEC  A5 28        LDA $28
//   $80:DAEE  C9 80 05     CMP #$0580
//   $80:DAF1  90 03        BCC $DAF6
//   $80:DAF3  A0 00 02     LDY #$0200
//   $80:DAF6  8C 0B 42     STY $420B
//   $80:DAF9  E2 20        SEP #$20
//   $80:DAFB  AD 1A 05     LDA $051A
//   $80:DAFE  8D 00 21     STA $2100
//
//   $80:DB18  20 57 C1     JSR $C157
//   $80:DB1B  A5 28        LDA $28
//   $80:DB1D  D0 05        BNE $DB24
//   $80:DB1F  A9 80 01     LDA #$0180
//   $80:DB22  85 76        STA $76
//   $80:DB24  A5 28        LDA $28
//   $80:DB26  C9 00 04     CMP #$0400
//   $80:DB29  F0 05        BEQ $DB30
//   $80:DB2B  C9 C0 01     CMP #$01C0
//   $80:DB2E  D0 05        BNE $DB35
//   $80:DB30  A9 80 01     LDA #$0180
//   $80:DB33  85 78        STA $78
//   $80:DB35  E6 28        INC $28
//   $80:DB37  A5 28        LDA $28
//   $80:DB39  C9 C0 05     CMP #$05C0
//   $80:DB3C  D0 02        BNE $DB40
//   $80:DB3E  64 28        STZ $28
//   $80:DB40  A5 28        LDA $28
//   $80:DB42  38           SEC
//   $80:DB43  E9 80 03     SBC #$0380
//   $80:DB46  C9 40 00     CMP #$0040
//   $80:DB49  B0 03        BCS $DB4E
//   $80:DB4B  20 85 DB     JSR $DB85
//   $80:DB4E  20 94 DC     JSR $DC94
//   $80:DB51  20 04 DD     JSR $DD04
//   $80:DB54  A5 28        LDA $28
//   $80:DB56  C9 A0 05     CMP #$05A0
//   $80:DB59  F0 1A        BEQ $DB75
//   $80:DB5B  AD 04 05     LDA $0504
//   $80:DB5E  29 C0 D0     AND #$D0C0
//   $80:DB61  F0 1F        BEQ $DB82
//   $80:DB63  20 55 C9     JSR $C955
//   $80:DB66  A2 00 00     LDX #$0000
//   $80:DB69  CA           DEX
//   $80:DB6A  D0 FD        BNE $DB69
//   $80:DB6C  A9 FF 00     LDA #$00FF
//   $80:DB6F  8D 23 05     STA $0523
//   $80:DB72  4C 0E F7     JMP $F70E
//   $80:DB75  20 55 C9     JSR $C955
//   $80:DB78  A9 09 00     LDA #$0009
//   $80:DB7B  22 36 90 B9  JSL $B9:9036
//   $80:DB7F  4C B4 C9     JMP $C9B4
//   $80:DB82  CB           WAI
#include "recomp_labels.h"

int CODE_80DAE5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DAE5_M0X0", 0x80DAE5);

    KIT_BLOCK(0x80DAE5, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0xA0, 0xA5, 0xC9, 0x90}));
    kit_ldx16(cpu, 0x02FE);                                      // $80:DAE5  LDX #$02FE
    kit_txs(cpu);                                                // $80:DAE8  TXS
    kit_ldy16(cpu, 0x0A00);                                      // $80:DAE9  LDY #$0A00
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DAE5, 0x28))); // $80:DAEC  LDA $28
    kit_cmp16(cpu, 0x0580);                                      // $80:DAEE  CMP #$0580
    if (kit_branch(cpu, 0x80DAE5, !cpu->flag_c)) goto block_DAF6; // $80:DAF1  BCC $DAF6

    KIT_BLOCK(0x80DAF3, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x0200);                                      // $80:DAF3  LDY #$0200

block_DAF6:
    // The ten bytes after the first INIDISP store are not known.
    KIT_BLOCK(0x80DAF6, kit_cycles(kW16, kW16, {0x8C, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->y);                 // $80:DAF6  STY $420B
    kit_sep(cpu, 0x20);                                          // $80:DAF9  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));           // $80:DAFB  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // $80:DAFE  STA $2100

    // Display on at full brightness, 16-bit A again (bytes not known).
    KIT_BLOCK(0x80DB0B, kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}));
    kit_lda8(cpu, 0x0F);                                         // LDA #$0F
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                  // STA $2100
    kit_rep(cpu, 0x20);                                          // REP #$20

    KIT_BLOCK(0x80DB18, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C157, 0x80DB18);                         // $80:DB18  JSR $C157

    KIT_BLOCK(0x80DB1B, kit_cycles(kW16, kW16, {0xA5, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB1B, 0x28))); // $80:DB1B  LDA $28
    if (kit_branch(cpu, 0x80DB1B, !cpu->flag_z)) goto block_DB24; // $80:DB1D  BNE $DB24

    KIT_BLOCK(0x80DB1F, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x0180);                                      // $80:DB1F  LDA #$0180
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB1F, 0x76), cpu->a);        // $80:DB22  STA $76

block_DB24:
    KIT_BLOCK(0x80DB24, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB24, 0x28))); // $80:DB24  LDA $28
    kit_cmp16(cpu, 0x0400);                                      // $80:DB26  CMP #$0400
    if (kit_branch(cpu, 0x80DB24, cpu->flag_z)) goto block_DB30; // $80:DB29  BEQ $DB30

    KIT_BLOCK(0x80DB2B, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x01C0);                                      // $80:DB2B  CMP #$01C0
    if (kit_branch(cpu, 0x80DB2B, !cpu->flag_z)) goto block_DB35; // $80:DB2E  BNE $DB35

block_DB30:
    KIT_BLOCK(0x80DB30, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x0180);                                      // $80:DB30  LDA #$0180
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB30, 0x78), cpu->a);        // $80:DB33  STA $78

block_DB35:
    KIT_BLOCK(0x80DB35, kit_cycles(kW16, kW16, {0xE6, 0xA5, 0xC9, 0xD0}));
    kit_inc16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80DB35, 0x28));     // $80:DB35  INC $28
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB35, 0x28))); // $80:DB37  LDA $28
    kit_cmp16(cpu, 0x05C0);                                      // $80:DB39  CMP #$05C0
    if (kit_branch(cpu, 0x80DB35, !cpu->flag_z)) goto block_DB40; // $80:DB3C  BNE $DB40

    KIT_BLOCK(0x80DB3E, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80DB3E, 0x28), 0);             // $80:DB3E  STZ $28

block_DB40:
    KIT_BLOCK(0x80DB40, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB40, 0x28))); // $80:DB40  LDA $28
    kit_sec(cpu);                                                // $80:DB42  SEC
    kit_sbc16(cpu, 0x0380);                                      // $80:DB43  SBC #$0380
    kit_cmp16(cpu, 0x0040);                                      // $80:DB46  CMP #$0040
    if (kit_branch(cpu, 0x80DB40, cpu->flag_c)) goto block_DB4E; // $80:DB49  BCS $DB4E

    KIT_BLOCK(0x80DB4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80DB85, 0x80DB4B);                         // $80:DB4B  JSR $DB85

block_DB4E:
    KIT_BLOCK(0x80DB4E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80DC94, 0x80DB4E);                         // $80:DB4E  JSR $DC94

    KIT_BLOCK(0x80DB51, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80DD04, 0x80DB51);                         // $80:DB51  JSR $DD04

    KIT_BLOCK(0x80DB54, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DB54, 0x28))); // $80:DB54  LDA $28
    kit_cmp16(cpu, 0x05A0);                                      // $80:DB56  CMP #$05A0
    if (kit_branch(cpu, 0x80DB54, cpu->flag_z)) goto block_DB75; // $80:DB59  BEQ $DB75

    KIT_BLOCK(0x80DB5B, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504))); // $80:DB5B  LDA $0504
    kit_and16(cpu, 0xD0C0);                                      // $80:DB5E  AND #$D0C0
    if (kit_branch(cpu, 0x80DB5B, cpu->flag_z)) goto block_DB82; // $80:DB61  BEQ $DB82

    KIT_BLOCK(0x80DB63, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80DB63);                         // $80:DB63  JSR $C955

    KIT_BLOCK(0x80DB66, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0x0000);                                      // $80:DB66  LDX #$0000

block_DB69:
    KIT_BLOCK(0x80DB69, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16(cpu);                                              // $80:DB69  DEX
    if (kit_branch(cpu, 0x80DB69, !cpu->flag_z)) goto block_DB69; // $80:DB6A  BNE $DB69

    KIT_BLOCK(0x80DB6C, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x4C}));
    kit_lda16(cpu, 0x00FF);                                      // $80:DB6C  LDA #$00FF
    kit_wr16(cpu, kit_abs(cpu, 0x0523), cpu->a);                 // $80:DB6F  STA $0523
    KIT_JMP(lbl::CODE_80F70E, 0x80DB72);                         // $80:DB72  JMP $F70E

block_DB75:
    KIT_BLOCK(0x80DB75, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80DB75);                         // $80:DB75  JSR $C955

    KIT_BLOCK(0x80DB78, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0009);                                      // $80:DB78  LDA #$0009
    KIT_JSL(lbl::CODE_B99036, 0x80DB7B);                         // $80:DB7B  JSL $B9:9036

    KIT_BLOCK(0x80DB7F, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80C9B4, 0x80DB7F);                         // $80:DB7F  JMP $C9B4

block_DB82:
    KIT_BLOCK(0x80DB82, kit_cycles(kW16, kW16, {0xCB}));
    KIT_WAI(0x80DB83);                                           // $80:DB82  WAI
}
