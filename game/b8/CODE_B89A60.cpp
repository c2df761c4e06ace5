// Sprite palette slot overlay: for each of the eight slots, while
// OamWritePointer is below $03B8, the palette id and the reference count as
// four-digit hexadecimal sprites (x 16 and 56, y 64 + 16n); then, without a
// room test, the last missed palette id at (96, 120). The pointer is advanced
// past the entries written.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// free bytes: $B8:9A60 $B8:9B3C $8E direct page, not absolute $008E (shortest)
// stated at: $B8:9A60 block
// stated at: $B8:9A6E JSL Camera_Update_Far
// stated at: $B8:9A78 JSL Camera_Update_Far
// stated at: $B8:9B32 block
// stated at: $B8:9B38 JSL Camera_Update_Far
// stated at: $B8:9B3C block
// stated at: $B8:9B3E RTL
//
// precision: reconstructed
//
//   $B8:9A60  A4 8E        LDY $8E  // cycles 11
//   $B8:9A62  98           TYA
//   $B8:9A63  C9 B8 03     CMP #$03B8
//   $B8:9A66  10 14        BPL $9A7C
//   $B8:9A68  AD D3 1A     LDA $1AD3
//   $B8:9A6B  A2 10 40     LDX #$4010
//   $B8:9A6E  22 78 9E B8  JSL $B8:9E78
//   $B8:9A72  AD E3 1A     LDA $1AE3
//   $B8:9A75  A2 38 40     LDX #$4038
//   $B8:9A78  22 78 9E B8  JSL $B8:9E78
//   $B8:9A7C  98           TYA
//   $B8:9A7D  C9 B8 03     CMP #$03B8
//   $B8:9A80  10 14        BPL $9A96
//   $B8:9A82  AD D5 1A     LDA $1AD5
//   $B8:9A85  A2 10 50     LDX #$5010
//   $B8:9A88  22 78 9E B8  JSL $B8:9E78
//   $B8:9A8C  AD E5 1A     LDA $1AE5
//   $B8:9A8F  A2 38 50     LDX #$5038
//   $B8:9A92  22 78 9E B8  JSL $B8:9E78
//   $B8:9A96  98           TYA
//   $B8:9A97  C9 B8 03     CMP #$03B8
//   $B8:9A9A  10 14        BPL $9AB0
//   $B8:9A9C  AD D7 1A     LDA $1AD7
//   $B8:9A9F  A2 10 60     LDX #$6010
//   $B8:9AA2  22 78 9E B8  JSL $B8:9E78
//   $B8:9AA6  AD E7 1A     LDA $1AE7
//   $B8:9AA9  A2 38 60     LDX #$6038
//   $B8:9AAC  22 78 9E B8  JSL $B8:9E78
//   $B8:9AB0  98           TYA
//   $B8:9AB1  C9 B8 03     CMP #$03B8
//   $B8:9AB4  10 14        BPL $9ACA
//   $B8:9AB6  AD D9 1A     LDA $1AD9
//   $B8:9AB9  A2 10 70     LDX #$7010
//   $B8:9ABC  22 78 9E B8  JSL $B8:9E78
//   $B8:9AC0  AD E9 1A     LDA $1AE9
//   $B8:9AC3  A2 38 70     LDX #$7038
//   $B8:9AC6  22 78 9E B8  JSL $B8:9E78
//   $B8:9ACA  98           TYA
//   $B8:9ACB  C9 B8 03     CMP #$03B8
//   $B8:9ACE  10 14        BPL $9AE4
//   $B8:9AD0  AD DB 1A     LDA $1ADB
//   $B8:9AD3  A2 10 80     LDX #$8010
//   $B8:9AD6  22 78 9E B8  JSL $B8:9E78
//   $B8:9ADA  AD EB 1A     LDA $1AEB
//   $B8:9ADD  A2 38 80     LDX #$8038
//   $B8:9AE0  22 78 9E B8  JSL $B8:9E78
//   $B8:9AE4  98           TYA
//   $B8:9AE5  C9 B8 03     CMP #$03B8
//   $B8:9AE8  10 14        BPL $9AFE
//   $B8:9AEA  AD DD 1A     LDA $1ADD
//   $B8:9AED  A2 10 90     LDX #$9010
//   $B8:9AF0  22 78 9E B8  JSL $B8:9E78
//   $B8:9AF4  AD ED 1A     LDA $1AED
//   $B8:9AF7  A2 38 90     LDX #$9038
//   $B8:9AFA  22 78 9E B8  JSL $B8:9E78
//   $B8:9AFE  98           TYA
//   $B8:9AFF  C9 B8 03     CMP #$03B8
//   $B8:9B02  10 14        BPL $9B18
//   $B8:9B04  AD DF 1A     LDA $1ADF
//   $B8:9B07  A2 10 A0     LDX #$A010
//   $B8:9B0A  22 78 9E B8  JSL $B8:9E78
//   $B8:9B0E  AD EF 1A     LDA $1AEF
//   $B8:9B11  A2 38 A0     LDX #$A038
//   $B8:9B14  22 78 9E B8  JSL $B8:9E78
//   $B8:9B18  98           TYA
//   $B8:9B19  C9 B8 03     CMP #$03B8
//   $B8:9B1C  10 14        BPL $9B32
//   $B8:9B1E  AD E1 1A     LDA $1AE1
//   $B8:9B21  A2 10 B0     LDX #$B010
//   $B8:9B24  22 78 9E B8  JSL $B8:9E78
//   $B8:9B28  AD F1 1A     LDA $1AF1
//   $B8:9B2B  A2 38 B0     LDX #$B038
//   $B8:9B2E  22 78 9E B8  JSL $B8:9E78
//   $B8:9B32  AD 35 1E     LDA $1E35  // cycles 16
//   $B8:9B35  A2 60 78     LDX #$7860
//   $B8:9B38  22 78 9E B8  JSL $B8:9E78
//   $B8:9B3C  84 8E        STY $8E  // cycles 10
//   $B8:9B3E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B89A60_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89A60_M0X0", 0xB89A60);

    KIT_BLOCK(0xB89A60, kit_cycles(kW16, kW16, {0xA4, 0x98, 0xC9, 0x10}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB89A60, 0x8E))); // $B8:9A60  LDY $8E
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9A62  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9A63  CMP #$03B8
    if (kit_branch(cpu, 0xB89A60, !cpu->flag_n)) goto block_9A7C;        // $B8:9A66  BPL $9A7C

    KIT_BLOCK(0xB89A68, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD3)));       // $B8:9A68  LDA $1AD3
    kit_ldx16(cpu, 0x4010);                                              // $B8:9A6B  LDX #$4010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89A6E);                           // $B8:9A6E  JSL $B8:9E78

    KIT_BLOCK(0xB89A72, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AE3)));       // $B8:9A72  LDA $1AE3
    kit_ldx16(cpu, 0x4038);                                              // $B8:9A75  LDX #$4038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89A78);                           // $B8:9A78  JSL $B8:9E78

block_9A7C:
    KIT_BLOCK(0xB89A7C, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9A7C  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9A7D  CMP #$03B8
    if (kit_branch(cpu, 0xB89A7C, !cpu->flag_n)) goto block_9A96;        // $B8:9A80  BPL $9A96

    KIT_BLOCK(0xB89A82, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD5)));       // $B8:9A82  LDA $1AD5
    kit_ldx16(cpu, 0x5010);                                              // $B8:9A85  LDX #$5010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89A88);                           // $B8:9A88  JSL $B8:9E78

    KIT_BLOCK(0xB89A8C, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AE5)));       // $B8:9A8C  LDA $1AE5
    kit_ldx16(cpu, 0x5038);                                              // $B8:9A8F  LDX #$5038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89A92);                           // $B8:9A92  JSL $B8:9E78

block_9A96:
    KIT_BLOCK(0xB89A96, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9A96  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9A97  CMP #$03B8
    if (kit_branch(cpu, 0xB89A96, !cpu->flag_n)) goto block_9AB0;        // $B8:9A9A  BPL $9AB0

    KIT_BLOCK(0xB89A9C, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD7)));       // $B8:9A9C  LDA $1AD7
    kit_ldx16(cpu, 0x6010);                                              // $B8:9A9F  LDX #$6010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AA2);                           // $B8:9AA2  JSL $B8:9E78

    KIT_BLOCK(0xB89AA6, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AE7)));       // $B8:9AA6  LDA $1AE7
    kit_ldx16(cpu, 0x6038);                                              // $B8:9AA9  LDX #$6038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AAC);                           // $B8:9AAC  JSL $B8:9E78

block_9AB0:
    KIT_BLOCK(0xB89AB0, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9AB0  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9AB1  CMP #$03B8
    if (kit_branch(cpu, 0xB89AB0, !cpu->flag_n)) goto block_9ACA;        // $B8:9AB4  BPL $9ACA

    KIT_BLOCK(0xB89AB6, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AD9)));       // $B8:9AB6  LDA $1AD9
    kit_ldx16(cpu, 0x7010);                                              // $B8:9AB9  LDX #$7010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89ABC);                           // $B8:9ABC  JSL $B8:9E78

    KIT_BLOCK(0xB89AC0, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AE9)));       // $B8:9AC0  LDA $1AE9
    kit_ldx16(cpu, 0x7038);                                              // $B8:9AC3  LDX #$7038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AC6);                           // $B8:9AC6  JSL $B8:9E78

block_9ACA:
    KIT_BLOCK(0xB89ACA, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9ACA  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9ACB  CMP #$03B8
    if (kit_branch(cpu, 0xB89ACA, !cpu->flag_n)) goto block_9AE4;        // $B8:9ACE  BPL $9AE4

    KIT_BLOCK(0xB89AD0, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1ADB)));       // $B8:9AD0  LDA $1ADB
    kit_ldx16(cpu, 0x8010);                                              // $B8:9AD3  LDX #$8010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AD6);                           // $B8:9AD6  JSL $B8:9E78

    KIT_BLOCK(0xB89ADA, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AEB)));       // $B8:9ADA  LDA $1AEB
    kit_ldx16(cpu, 0x8038);                                              // $B8:9ADD  LDX #$8038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AE0);                           // $B8:9AE0  JSL $B8:9E78

block_9AE4:
    KIT_BLOCK(0xB89AE4, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9AE4  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9AE5  CMP #$03B8
    if (kit_branch(cpu, 0xB89AE4, !cpu->flag_n)) goto block_9AFE;        // $B8:9AE8  BPL $9AFE

    KIT_BLOCK(0xB89AEA, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1ADD)));       // $B8:9AEA  LDA $1ADD
    kit_ldx16(cpu, 0x9010);                                              // $B8:9AED  LDX #$9010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AF0);                           // $B8:9AF0  JSL $B8:9E78

    KIT_BLOCK(0xB89AF4, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AED)));       // $B8:9AF4  LDA $1AED
    kit_ldx16(cpu, 0x9038);                                              // $B8:9AF7  LDX #$9038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89AFA);                           // $B8:9AFA  JSL $B8:9E78

block_9AFE:
    KIT_BLOCK(0xB89AFE, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9AFE  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9AFF  CMP #$03B8
    if (kit_branch(cpu, 0xB89AFE, !cpu->flag_n)) goto block_9B18;        // $B8:9B02  BPL $9B18

    KIT_BLOCK(0xB89B04, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1ADF)));       // $B8:9B04  LDA $1ADF
    kit_ldx16(cpu, 0xA010);                                              // $B8:9B07  LDX #$A010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89B0A);                           // $B8:9B0A  JSL $B8:9E78

    KIT_BLOCK(0xB89B0E, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AEF)));       // $B8:9B0E  LDA $1AEF
    kit_ldx16(cpu, 0xA038);                                              // $B8:9B11  LDX #$A038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89B14);                           // $B8:9B14  JSL $B8:9E78

block_9B18:
    KIT_BLOCK(0xB89B18, kit_cycles(kW16, kW16, {0x98, 0xC9, 0x10}));
    kit_tya16<kNoFlags>(cpu);                                            // $B8:9B18  TYA
    kit_cmp16<kFlagN | kFlagC>(cpu, 0x03B8);                             // $B8:9B19  CMP #$03B8
    if (kit_branch(cpu, 0xB89B18, !cpu->flag_n)) goto block_9B32;        // $B8:9B1C  BPL $9B32

    KIT_BLOCK(0xB89B1E, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AE1)));       // $B8:9B1E  LDA $1AE1
    kit_ldx16(cpu, 0xB010);                                              // $B8:9B21  LDX #$B010
    KIT_JSL(lbl::Camera_Update_Far, 0xB89B24);                           // $B8:9B24  JSL $B8:9E78

    KIT_BLOCK(0xB89B28, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF1)));       // $B8:9B28  LDA $1AF1
    kit_ldx16(cpu, 0xB038);                                              // $B8:9B2B  LDX #$B038
    KIT_JSL(lbl::Camera_Update_Far, 0xB89B2E);                           // $B8:9B2E  JSL $B8:9E78

block_9B32:
    KIT_BLOCK(0xB89B32, kit_cycles(kW16, kW16, {0xAD, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E35)));       // $B8:9B32  LDA $1E35
    kit_ldx16(cpu, 0x7860);                                              // $B8:9B35  LDX #$7860
    KIT_JSL(lbl::Camera_Update_Far, 0xB89B38);                           // $B8:9B38  JSL $B8:9E78

    KIT_BLOCK(0xB89B3C, kit_cycles(kW16, kW16, {0x84, 0x6B}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB89B3C, 0x8E), cpu->y);                // $B8:9B3C  STY $8E
    KIT_RTL(0xB89B3E);                                                   // $B8:9B3E  RTL
}
