// Line-guided platform, state 4: the end. CODE_B6AF1A (carry set: gone), the rider history and
// landing offsets, then the platform step under the fixed motion routine $69 with sub-state 8
// (stored every frame; the path no longer steers it), the drop-off push and landing start, and the
// off-screen check with the wide window (CODE_BDF4EE). When that check has freed the slot in
// entrance $30, $3A or $8B, the active hero's x decides the hero event: $1E2B := 2 for x in
// $2D80-$A9AF, $AD80-$C3FF or $C520-$C5BF (each bound read as bit 15 of x minus the constant).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AE58) fixes their length.
// free bytes: $B6:ADF9-$ADFA LDX $82 direct page (shortest)
// free bytes: $B6:AE15-$AE16 LDX $82 direct page (shortest)
// free bytes: $B6:AE1D-$AE1E LDA $3E direct page (shortest)
// stated at: $B6:ADEB JSR CODE_B6AF1A
// stated at: $B6:ADF0 JSR CODE_B6AE58
// stated at: $B6:ADF3 JSR CODE_B6AEAE
// stated at: $B6:ADF6 JSR CODE_B6AEBE
// stated at: $B6:AE07 JSL CODE_BFEAA8
// stated at: $B6:AE0B JSR CODE_B6AE72
// stated at: $B6:AE0E JSR CODE_B6AEDF
// stated at: $B6:AE11 JSL CODE_BDF4EE
// stated at: $B6:AE1C RTL
// stated at: $B6:AE2E RTL
// stated at: $B6:AE2F JSL Player_GetIndexOffset_Far
// stated at: $B6:AE4B RTL
// stated at: $B6:AE51 RTL
// stated at: $B6:AE57 RTL
//
// precision: reconstructed
//
//   $B6:ADEB  20 1A AF     JSR $AF1A
//   $B6:ADEE  B0 2C        BCS $AE1C
//   $B6:ADF0  20 58 AE     JSR $AE58
//   $B6:ADF3  20 AE AE     JSR $AEAE
//   $B6:ADF6  20 BE AE     JSR $AEBE
//   $B6:ADF9  A6 82        LDX $82
//   $B6:ADFB  A9 69 00     LDA #$0069
//   $B6:ADFE  9D 2D 15     STA $152D,X
//   $B6:AE01  A9 08 00     LDA #$0008
//   $B6:AE04  9D 61 15     STA $1561,X
//   $B6:AE07  22 A8 EA BF  JSL $BF:EAA8
//   $B6:AE0B  20 72 AE     JSR $AE72
//   $B6:AE0E  20 DF AE     JSR $AEDF
//   $B6:AE11  22 EE F4 BD  JSL $BD:F4EE
//   $B6:AE15  A6 82        LDX $82
//   $B6:AE17  BD 45 0D     LDA $0D45,X
//   $B6:AE1A  F0 01        BEQ $AE1D
//   $B6:AE1C  6B           RTL
//   $B6:AE1D  A5 3E        LDA $3E
//   $B6:AE1F  C9 30 00     CMP #$0030
//   $B6:AE22  F0 0B        BEQ $AE2F
//   $B6:AE24  C9 3A 00     CMP #$003A
//   $B6:AE27  F0 06        BEQ $AE2F
//   $B6:AE29  C9 8B 00     CMP #$008B
//   $B6:AE2C  F0 01        BEQ $AE2F
//   $B6:AE2E  6B           RTL
//   $B6:AE2F  22 9C 9B 80  JSL $80:9B9C
//   $B6:AE33  B9 19 0B     LDA $0B19,Y
//   $B6:AE36  C9 80 AD     CMP #$AD80
//   $B6:AE39  30 17        BMI $AE52
//   $B6:AE3B  C9 20 C5     CMP #$C520
//   $B6:AE3E  30 0C        BMI $AE4C
//   $B6:AE40  C9 C0 C5     CMP #$C5C0
//   $B6:AE43  10 06        BPL $AE4B
//   $B6:AE45  A9 02 00     LDA #$0002
//   $B6:AE48  8D 2B 1E     STA $1E2B
//   $B6:AE4B  6B           RTL
//   $B6:AE4C  C9 00 C4     CMP #$C400
//   $B6:AE4F  30 F4        BMI $AE45
//   $B6:AE51  6B           RTL
//   $B6:AE52  C9 B0 A9     CMP #$A9B0
//   $B6:AE55  30 EE        BMI $AE45
//   $B6:AE57  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6ADEB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6ADEB_M0X0", 0xB6ADEB);

    KIT_BLOCK(0xB6ADEB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF1A, 0xB6ADEB);                                 // $B6:ADEB  JSR $AF1A

    KIT_BLOCK(0xB6ADEE, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6ADEE, cpu->flag_c)) goto block_AE1C;         // $B6:ADEE  BCS $AE1C

    KIT_BLOCK(0xB6ADF0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6ADF0);                                 // $B6:ADF0  JSR $AE58

    KIT_BLOCK(0xB6ADF3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6ADF3);                                 // $B6:ADF3  JSR $AEAE

    KIT_BLOCK(0xB6ADF6, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ADF6);                                 // $B6:ADF6  JSR $AEBE

    KIT_BLOCK(0xB6ADF9, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6ADF9, 0x82))); // $B6:ADF9  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0069);                                    // $B6:ADFB  LDA #$0069
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:ADFE  STA $152D,X
    kit_lda16(cpu, 0x0008);                                              // $B6:AE01  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1561), cpu->a);                       // $B6:AE04  STA $1561,X
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6AE07);                                 // $B6:AE07  JSL $BF:EAA8

    KIT_BLOCK(0xB6AE0B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AE72, 0xB6AE0B);                                 // $B6:AE0B  JSR $AE72

    KIT_BLOCK(0xB6AE0E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6AE0E);                                 // $B6:AE0E  JSR $AEDF

    KIT_BLOCK(0xB6AE11, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BDF4EE, 0xB6AE11);                                 // $B6:AE11  JSL $BD:F4EE

    KIT_BLOCK(0xB6AE15, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AE15, 0x82))); // $B6:AE15  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AE15, 0x0D45)));  // $B6:AE17  LDA $0D45,X
    if (kit_branch(cpu, 0xB6AE15, cpu->flag_z)) goto block_AE1D;         // $B6:AE1A  BEQ $AE1D

block_AE1C:
    KIT_BLOCK(0xB6AE1C, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AE1C);                                                   // $B6:AE1C  RTL

block_AE1D:
    KIT_BLOCK(0xB6AE1D, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AE1D, 0x3E))); // $B6:AE1D  LDA $3E
    kit_cmp16(cpu, 0x0030);                                              // $B6:AE1F  CMP #$0030
    if (kit_branch(cpu, 0xB6AE1D, cpu->flag_z)) goto block_AE2F;         // $B6:AE22  BEQ $AE2F

    KIT_BLOCK(0xB6AE24, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x003A);                                              // $B6:AE24  CMP #$003A
    if (kit_branch(cpu, 0xB6AE24, cpu->flag_z)) goto block_AE2F;         // $B6:AE27  BEQ $AE2F

    KIT_BLOCK(0xB6AE29, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x008B);                                              // $B6:AE29  CMP #$008B
    if (kit_branch(cpu, 0xB6AE29, cpu->flag_z)) goto block_AE2F;         // $B6:AE2C  BEQ $AE2F

    KIT_BLOCK(0xB6AE2E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AE2E);                                                   // $B6:AE2E  RTL

block_AE2F:
    KIT_BLOCK(0xB6AE2F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6AE2F);                   // $B6:AE2F  JSL $80:9B9C

    KIT_BLOCK(0xB6AE33, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6AE33, 0x0B19))); // $B6:AE33  LDA $0B19,Y
    kit_cmp16<kFlagN>(cpu, 0xAD80);                                      // $B6:AE36  CMP #$AD80
    if (kit_branch(cpu, 0xB6AE33, cpu->flag_n)) goto block_AE52;         // $B6:AE39  BMI $AE52

    KIT_BLOCK(0xB6AE3B, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16<kFlagN>(cpu, 0xC520);                                      // $B6:AE3B  CMP #$C520
    if (kit_branch(cpu, 0xB6AE3B, cpu->flag_n)) goto block_AE4C;         // $B6:AE3E  BMI $AE4C

    KIT_BLOCK(0xB6AE40, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0xC5C0);                                              // $B6:AE40  CMP #$C5C0
    if (kit_branch(cpu, 0xB6AE40, !cpu->flag_n)) goto block_AE4B;        // $B6:AE43  BPL $AE4B

block_AE45:
    KIT_BLOCK(0xB6AE45, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0002);                                              // $B6:AE45  LDA #$0002
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), cpu->a);                         // $B6:AE48  STA $1E2B

block_AE4B:
    KIT_BLOCK(0xB6AE4B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AE4B);                                                   // $B6:AE4B  RTL

block_AE4C:
    KIT_BLOCK(0xB6AE4C, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xC400);                                              // $B6:AE4C  CMP #$C400
    if (kit_branch(cpu, 0xB6AE4C, cpu->flag_n)) goto block_AE45;         // $B6:AE4F  BMI $AE45

    KIT_BLOCK(0xB6AE51, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AE51);                                                   // $B6:AE51  RTL

block_AE52:
    KIT_BLOCK(0xB6AE52, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0xA9B0);                                              // $B6:AE52  CMP #$A9B0
    if (kit_branch(cpu, 0xB6AE52, cpu->flag_n)) goto block_AE45;         // $B6:AE55  BMI $AE45

    KIT_BLOCK(0xB6AE57, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6AE57);                                                   // $B6:AE57  RTL
}
