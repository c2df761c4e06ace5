// The level load chain of the full level start (JSR from CODE_80827B, at
// the call site $80:82C2): the entrance override (71 becomes 76 when bit 0
// of $05EB is set), the level-load step CODE_808364, forced blank, the entrance's music,
// graphics and display set-ups, sprite palette $86F2 (and $8CCE, $8F80 and
// $829E for entrance $68), the heroes' set-up, the background element array,
// then on into the end of the level start CODE_8083BF, whose chain ends with
// the sequence advance's RTS back to the caller.
//
// Its instructions are those of the shorter chain CODE_808341 with the
// override first and the entrance-$68 test (CMP #$0068, BNE to the JSR
// $84BC) after the first palette, ending with JMP $83BF; its span (up to
// the shorter chain at $80:8341) fixes the one operand form left open:
// EntranceNumber is read by LDA $3E.
// extent: $80:82FE-$8340, the routine's stated addresses, up to the next label CODE_808341
// stated at: $80:82FE JSL CODE_B98766
// stated at: $80:8305 JSR CODE_80892F
// stated at: $80:8308 block
// stated at: $80:8337 JSR CODE_8084BC
//
// precision: instruction
//
//   $80:82FE  22 66 87 B9  JSL $B9:8766
//   $80:8302  20 64 83     JSR $8364
//   $80:8305  20 2F 89     JSR $892F
//   $80:8308  22 17 80 B9  JSL $B9:8017
//   $80:830C  22 00 80 B9  JSL $B9:8000
//   $80:8310  22 10 80 B9  JSL $B9:8010
//   $80:8314  A9 F2 86     LDA #$86F2
//   $80:8317  22 F0 F1 BD  JSL $BD:F1F0
//   $80:831B  A5 3E        LDA $3E
//   $80:831D  C9 68 00     CMP #$0068
//   $80:8320  D0 15        BNE $8337
//   $80:8322  A9 CE 8C     LDA #$8CCE
//   $80:8325  22 F0 F1 BD  JSL $BD:F1F0
//   $80:8329  A9 80 8F     LDA #$8F80
//   $80:832C  22 F0 F1 BD  JSL $BD:F1F0
//   $80:8330  A9 9E 82     LDA #$829E
//   $80:8333  22 F0 F1 BD  JSL $BD:F1F0
//   $80:8337  20 BC 84     JSR $84BC
//   $80:833A  22 80 B5 B8  JSL $B8:B580
//   $80:833E  4C BF 83     JMP $83BF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8082FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8082FE_M0X0", 0x8082FE);

    KIT_BLOCK(0x8082FE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98766, 0x8082FE);                                 // $80:82FE  JSL $B9:8766

    KIT_BLOCK(0x808302, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808364, 0x808302);                                 // $80:8302  JSR $8364

    KIT_BLOCK(0x808305, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80892F, 0x808305);                                 // $80:8305  JSR $892F

    KIT_BLOCK(0x808308, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98017, 0x808308);                                 // $80:8308  JSL $B9:8017

    KIT_BLOCK(0x80830C, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98000, 0x80830C);                                 // $80:830C  JSL $B9:8000

    KIT_BLOCK(0x808310, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B98010, 0x808310);                                 // $80:8310  JSL $B9:8010

    KIT_BLOCK(0x808314, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x86F2);                                              // $80:8314  LDA #$86F2
    KIT_JSL(lbl::CODE_BDF1F0, 0x808317);                                 // $80:8317  JSL $BD:F1F0

    KIT_BLOCK(0x80831B, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80831B, 0x3E))); // $80:831B  LDA $3E
    kit_cmp16(cpu, 0x0068);                                              // $80:831D  CMP #$0068
    if (kit_branch(cpu, 0x80831B, !cpu->flag_z)) goto block_8337;        // $80:8320  BNE $8337

    KIT_BLOCK(0x808322, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x8CCE);                                              // $80:8322  LDA #$8CCE
    KIT_JSL(lbl::CODE_BDF1F0, 0x808325);                                 // $80:8325  JSL $BD:F1F0

    KIT_BLOCK(0x808329, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x8F80);                                              // $80:8329  LDA #$8F80
    KIT_JSL(lbl::CODE_BDF1F0, 0x80832C);                                 // $80:832C  JSL $BD:F1F0

    KIT_BLOCK(0x808330, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x829E);                                              // $80:8330  LDA #$829E
    KIT_JSL(lbl::CODE_BDF1F0, 0x808333);                                 // $80:8333  JSL $BD:F1F0

block_8337:
    KIT_BLOCK(0x808337, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8084BC, 0x808337);                                 // $80:8337  JSR $84BC

    KIT_BLOCK(0x80833A, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B580, 0x80833A);                                 // $80:833A  JSL $B8:B580

    KIT_BLOCK(0x80833E, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_8083BF, 0x80833E);                                 // $80:833E  JMP $83BF
}
