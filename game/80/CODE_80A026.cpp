// Vertical camera, bottom-band path (hero low on the screen or falling fast):
// the approach at the rate 3 and 4 (2 and 3 in SceneMode 9), then the move
// CODE_80A0A6, whose RTS ends the entry's call. The counts' loops leave X and
// Y at 0.
//
// Bytes reconstructed from the routine's steps, the shifts with the form of
// the flag path CODE_80A004 in loops counted by X and Y; they fill the space
// up to CODE_80A05B exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $80:A026  A2 03 00     LDX #$0003
//   $80:A029  A0 04 00     LDY #$0004
//   $80:A02C  A5 32        LDA $32
//   $80:A02E  C9 09 00     CMP #$0009
//   $80:A031  D0 06        BNE $A039
//   $80:A033  A2 02 00     LDX #$0002
//   $80:A036  A0 03 00     LDY #$0003
//   $80:A039  20 F3 A0     JSR $A0F3
//   $80:A03C  20 18 A1     JSR $A118
//   $80:A03F  C9 00 80     CMP #$8000
//   $80:A042  6A           ROR A
//   $80:A043  66 76        ROR $76
//   $80:A045  CA           DEX
//   $80:A046  D0 F7        BNE $A03F
//   $80:A048  85 78        STA $78
//   $80:A04A  20 2A A1     JSR $A12A
//   $80:A04D  C9 00 80     CMP #$8000
//   $80:A050  6A           ROR A
//   $80:A051  66 76        ROR $76
//   $80:A053  88           DEY
//   $80:A054  D0 F7        BNE $A04D
//   $80:A056  85 78        STA $78
//   $80:A058  4C A6 A0     JMP $A0A6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A026_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A026_M0X0", 0x80A026);

    KIT_BLOCK(0x80A026, kit_cycles(kW16, kW16, {0xA2, 0xA0, 0xA5, 0xC9, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, 0x0003);                                    // $80:A026  LDX #$0003
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $80:A029  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A026, 0x32))); // $80:A02C  LDA $32
    kit_cmp16(cpu, 0x0009);                                              // $80:A02E  CMP #$0009
    if (kit_branch(cpu, 0x80A026, !cpu->flag_z)) goto block_A039;        // $80:A031  BNE $A039

    KIT_BLOCK(0x80A033, kit_cycles(kW16, kW16, {0xA2, 0xA0}));
    kit_ldx16<kNoFlags>(cpu, 0x0002);                                    // $80:A033  LDX #$0002
    kit_ldy16(cpu, 0x0003);                                              // $80:A036  LDY #$0003

block_A039:
    KIT_BLOCK(0x80A039, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A0F3, 0x80A039);                                 // $80:A039  JSR $A0F3

    KIT_BLOCK(0x80A03C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A118, 0x80A03C);                                 // $80:A03C  JSR $A118

block_A03F:
    KIT_BLOCK(0x80A03F, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0xCA, 0xD0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:A03F  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:A042  ROR A
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0x80A03F, 0x76));               // $80:A043  ROR $76
    kit_dex16(cpu);                                                      // $80:A045  DEX
    if (kit_branch(cpu, 0x80A03F, !cpu->flag_z)) goto block_A03F;        // $80:A046  BNE $A03F

    KIT_BLOCK(0x80A048, kit_cycles(kW16, kW16, {0x85, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A048, 0x78), cpu->a);                // $80:A048  STA $78
    KIT_JSR(lbl::CODE_80A12A, 0x80A04A);                                 // $80:A04A  JSR $A12A

block_A04D:
    KIT_BLOCK(0x80A04D, kit_cycles(kW16, kW16, {0xC9, 0x6A, 0x66, 0x88, 0xD0}));
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $80:A04D  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $80:A050  ROR A
    kit_ror16<kFlagC>(cpu, kit_dp_c(cpu, 0x80A04D, 0x76));               // $80:A051  ROR $76
    kit_dey16(cpu);                                                      // $80:A053  DEY
    if (kit_branch(cpu, 0x80A04D, !cpu->flag_z)) goto block_A04D;        // $80:A054  BNE $A04D

    KIT_BLOCK(0x80A056, kit_cycles(kW16, kW16, {0x85, 0x4C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A056, 0x78), cpu->a);                // $80:A056  STA $78
    KIT_JMP(lbl::CODE_80A0A6, 0x80A058);                                 // $80:A058  JMP $A0A6
}
