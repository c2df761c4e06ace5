// Running state of the buddy: as the standing state (event 8, distance
// removal, ground movement step), and with the wall bit of $12A5 set it
// turns first: bit 14 of the attribute word toggled, x speed and
// target $0400, negated when the new bit 14 is set.
//
// stated at: $BF:CB2A JSR CODE_BFC906
// stated at: $BF:CB2D BCS CODE_BFCB07
// stated at: $BF:CB2F JSR CODE_BFCADA
// stated at: $BF:CB32 BCS CODE_BFCB0B
// stated at: $BF:CB34 LDX
// stated at: $BF:CB3C BNE $BF:CB40
// stated at: $BF:CB3E BRA CODE_BFCAFA
// stated at: $BF:CB40 block
// stated at: $BF:CB5B BRA $BF:CB3E
//
// precision: instruction
//
//   $BF:CB2A  20 06 C9     JSR $C906
//   $BF:CB2D  B0 D8        BCS $CB07
//   $BF:CB2F  20 DA CA     JSR $CADA
//   $BF:CB32  B0 D7        BCS $CB0B
//   $BF:CB34  A6 82        LDX $82
//   $BF:CB36  BD A5 12     LDA $12A5,X
//   $BF:CB39  29 02 00     AND #$0002
//   $BF:CB3C  D0 02        BNE $CB40
//   $BF:CB3E  80 BA        BRA $CAFA
//   $BF:CB40  BD 69 0C     LDA $0C69,X
//   $BF:CB43  49 00 40     EOR #$4000
//   $BF:CB46  9D 69 0C     STA $0C69,X
//   $BF:CB49  A9 00 04     LDA #$0400
//   $BF:CB4C  3C 69 0C     BIT $0C69,X
//   $BF:CB4F  50 04        BVC $CB55
//   $BF:CB51  49 FF FF     EOR #$FFFF
//   $BF:CB54  1A           INC A
//   $BF:CB55  9D 89 0E     STA $0E89,X
//   $BF:CB58  9D 25 0F     STA $0F25,X
//   $BF:CB5B  80 E1        BRA $CB3E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB2A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB2A_M0X0", 0xBFCB2A);

    KIT_BLOCK(0xBFCB2A, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFC906, 0xBFCB2A);                                 // $BF:CB2A  JSR $C906

    KIT_BLOCK(0xBFCB2D, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB2D, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCB07, 0xBFCB2D); // $BF:CB2D  BCS $CB07

    KIT_BLOCK(0xBFCB2F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCADA, 0xBFCB2F);                                 // $BF:CB2F  JSR $CADA

    KIT_BLOCK(0xBFCB32, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCB32, cpu->flag_c)) KIT_JMP(lbl::CODE_BFCB0B, 0xBFCB32); // $BF:CB32  BCS $CB0B

    KIT_BLOCK(0xBFCB34, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCB34, 0x82))); // $BF:CB34  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCB34, 0x12A5))); // $BF:CB36  LDA $12A5,X
    kit_and16(cpu, 0x0002);                                              // $BF:CB39  AND #$0002
    if (kit_branch(cpu, 0xBFCB34, !cpu->flag_z)) goto block_CB40;        // $BF:CB3C  BNE $CB40

block_CB3E:
    KIT_BLOCK(0xBFCB3E, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BFCAFA, 0xBFCB3E);                                 // $BF:CB3E  BRA $CAFA

block_CB40:
    KIT_BLOCK(0xBFCB40, kit_cycles(kW16, kW16, {0xBD, 0x49, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCB40, 0x0C69))); // $BF:CB40  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, 0x4000);                                    // $BF:CB43  EOR #$4000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CB46  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:CB49  LDA #$0400
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCB40, 0x0C69)));  // $BF:CB4C  BIT $0C69,X
    if (kit_branch(cpu, 0xBFCB40, !cpu->flag_v)) goto block_CB55;        // $BF:CB4F  BVC $CB55

    KIT_BLOCK(0xBFCB51, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:CB51  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:CB54  INC A

block_CB55:
    KIT_BLOCK(0xBFCB55, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0x80}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:CB55  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:CB58  STA $0F25,X
    goto block_CB3E;                                                     // $BF:CB5B  BRA $CB3E
}
