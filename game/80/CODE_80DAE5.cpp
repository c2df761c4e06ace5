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
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths. The listing is partial: after the
// first INIDISP store the steps fix no bytes up to the stated call block
// at $80:DB18 (the block at $80:DB0B, the second INIDISP store and the
// return to 16-bit A, in thirteen bytes, and ten bytes before it that only an
// instruction ending a block, which no step names, can account for), so the
// interpreter runs on from $80:DB01 through the cartridge's own bytes; the
// stretch from $80:DB18 on is listed for the load-time check.
// gap: $80:DB01-$DB17: the ten bytes after the first INIDISP store, which no
// described step fills, and the stated block at $80:DB0B, whose thirteen
// bytes up to the stated call block at $80:DB18 the steps do not fix
// free bytes: $80:DAEC $80:DB1B $80:DB22 $80:DB24 $80:DB33 $80:DB35 $80:DB37 $80:DB3E $80:DB40 $80:DB54
//   dp $28, $76 and $78 direct page (shortest)
// free bytes: $80:DAE5-$DB00 $80:DB18-$DB82 the other forms of the steps: the shortest that spell them (shortest)
// stated at: $80:DAF3 block
// stated at: $80:DAF6 block
// stated at: $80:DB0B not met: the block lies in the gap $80:DB01-$DB17, whose bytes the steps do not fix
// stated at: $80:DB18 JSR CODE_80C157
// stated at: $80:DB1B LDA
// stated at: $80:DB1F LDA
// stated at: $80:DB24 LDA
// stated at: $80:DB2B CMP
// stated at: $80:DB30 LDA
// stated at: $80:DB35 INC
// stated at: $80:DB3E STZ
// stated at: $80:DB40 LDA
// stated at: $80:DB4B JSR $DB85
// stated at: $80:DB4E JSR CODE_80DC94
// stated at: $80:DB51 JSR CODE_80DD04
// stated at: $80:DB54 LDA
// stated at: $80:DB5B LDA
// stated at: $80:DB63 JSR $C955
// stated at: $80:DB66 LDX
// stated at: $80:DB69 DEX
// stated at: $80:DB6C LDA
// stated at: $80:DB75 JSR $C955
// stated at: $80:DB78 LDA
// stated at: $80:DB7F JMP $C9B4
// stated at: $80:DB82 WAI
// stated at: $80:DB83 BRA
//
// precision: reconstructed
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
//   $80:DAFE  8D 00 21     STA $2100  // interpret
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
//   $80:DB83  80 FD        BRA $DB82
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80DAE5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80DAE5_M0X0", 0x80DAE5);

    KIT_BLOCK(0x80DAE5, kit_cycles(kW16, kW16, {0xA2, 0x9A, 0xA0, 0xA5, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, 0x02FE);                                    // $80:DAE5  LDX #$02FE
    kit_txs(cpu);                                                        // $80:DAE8  TXS
    kit_ldy16<kNoFlags>(cpu, 0x0A00);                                    // $80:DAE9  LDY #$0A00
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80DAE5, 0x28))); // $80:DAEC  LDA $28
    kit_cmp16(cpu, 0x0580);                                              // $80:DAEE  CMP #$0580
    if (kit_branch(cpu, 0x80DAE5, !cpu->flag_c)) goto block_DAF6;        // $80:DAF1  BCC $DAF6

    KIT_BLOCK(0x80DAF3, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16(cpu, 0x0200);                                              // $80:DAF3  LDY #$0200

block_DAF6:
    KIT_BLOCK(0x80DAF6, kit_cycles(kW16, kW16, {0x8C, 0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x420B), cpu->y);                         // $80:DAF6  STY $420B
    kit_sep(cpu, 0x20);                                                  // $80:DAF9  SEP #$20
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, 0x051A)));                   // $80:DAFB  LDA $051A
    kit_wr8(cpu, kit_abs(cpu, 0x2100), cpu->a);                          // $80:DAFE  STA $2100
    KIT_JMP_OTHER(0x80DB01, 0x80DB01);                                   // the interpreter runs on from $80:DB01
}
