// Frame step of the two map heroes (types $10 and $12, which end here): X =
// the pass's slot offset $08AB; the slot's animation script (CODE_BCEF9A),
// the y step (CODE_80D083) and the x step (CODE_80D121) toward its targets.
// Then slot 0's x $0B19 decides, whichever hero runs it: bit 8 clear (x on
// the shown screen, 0-$00FF) returns with Y = $08AB; bit 8 set leaves the
// map screen: ReturnEntranceNumber = EntranceNumber, bit 2 of $057D set and
// bit 4 cleared, the newly-opened-path record ($7E:FBFC-$7E:FC03) cleared,
// and a jump to CODE_80E1F8, which does not return.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the
// next label exactly.
// free bytes: $80:D428 AND #$0100 for "bit 8 ($0100) is clear" (mnemonic)
// free bytes: $80:D441-$D453 LDA #$0000 and four long stores for the path record (shortest)
//
// precision: reconstructed
//
//   $80:D418  AE AB 08     LDX $08AB
//   $80:D41B  22 9A EF BC  JSL $BC:EF9A
//   $80:D41F  20 83 D0     JSR $D083
//   $80:D422  20 21 D1     JSR $D121
//   $80:D425  AD 19 0B     LDA $0B19
//   $80:D428  29 00 01     AND #$0100
//   $80:D42B  D0 04        BNE $D431
//   $80:D42D  AC AB 08     LDY $08AB
//   $80:D430  60           RTS
//   $80:D431  A5 3E        LDA $3E
//   $80:D433  85 40        STA $40
//   $80:D435  A9 04 00     LDA #$0004
//   $80:D438  0C 7D 05     TSB $057D
//   $80:D43B  A9 10 00     LDA #$0010
//   $80:D43E  1C 7D 05     TRB $057D
//   $80:D441  A9 00 00     LDA #$0000
//   $80:D444  8F FC FB 7E  STA $7E:FBFC
//   $80:D448  8F FE FB 7E  STA $7E:FBFE
//   $80:D44C  8F 00 FC 7E  STA $7E:FC00
//   $80:D450  8F 02 FC 7E  STA $7E:FC02
//   $80:D454  4C F8 E1     JMP $E1F8
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D418_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D418_M0X0", 0x80D418);

    KIT_BLOCK(0x80D418, kit_cycles(kW16, kW16, {0xAE, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $80:D418  LDX $08AB
    KIT_JSL(lbl::CODE_BCEF9A, 0x80D41B);                                 // $80:D41B  JSL $BC:EF9A

    KIT_BLOCK(0x80D41F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D083, 0x80D41F);                                 // $80:D41F  JSR $D083

    KIT_BLOCK(0x80D422, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80D121, 0x80D422);                                 // $80:D422  JSR $D121

    KIT_BLOCK(0x80D425, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0B19)));       // $80:D425  LDA $0B19
    kit_and16<kFlagZ>(cpu, 0x0100);                                      // $80:D428  AND #$0100
    if (kit_branch(cpu, 0x80D425, !cpu->flag_z)) goto block_D431;        // $80:D42B  BNE $D431

    KIT_BLOCK(0x80D42D, kit_cycles(kW16, kW16, {0xAC, 0x60}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x08AB)));                 // $80:D42D  LDY $08AB
    KIT_RTS(0x80D430);                                                   // $80:D430  RTS

block_D431:
    KIT_BLOCK(0x80D431, kit_cycles(kW16, kW16, {0xA5, 0x85, 0xA9, 0x0C, 0xA9, 0x1C, 0xA9, 0x8F, 0x8F, 0x8F, 0x8F, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D431, 0x3E))); // $80:D431  LDA $3E
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D431, 0x40), cpu->a);                // $80:D433  STA $40
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $80:D435  LDA #$0004
    kit_tsb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:D438  TSB $057D
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $80:D43B  LDA #$0010
    kit_trb16<kNoFlags>(cpu, kit_abs(cpu, 0x057D));                      // $80:D43E  TRB $057D
    kit_lda16(cpu, 0x0000);                                              // $80:D441  LDA #$0000
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFC), cpu->a);                      // $80:D444  STA $7E:FBFC
    kit_wr16(cpu, kit_long(cpu, 0x7EFBFE), cpu->a);                      // $80:D448  STA $7E:FBFE
    kit_wr16(cpu, kit_long(cpu, 0x7EFC00), cpu->a);                      // $80:D44C  STA $7E:FC00
    kit_wr16(cpu, kit_long(cpu, 0x7EFC02), cpu->a);                      // $80:D450  STA $7E:FC02
    KIT_JMP(lbl::CODE_80E1F8, 0x80D454);                                 // $80:D454  JMP $E1F8
}
