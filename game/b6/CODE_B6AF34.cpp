// Line-guided platform: pause check. While bit 0 of GameStateFlags is set, or bit 0 of the copy
// $0DED,X is clear, it re-arms (copy := the flags, or kept; countdown $0F59,X := 120) and returns
// carry set: the platform moves. The first call after the flag drops while the copy still holds it
// pauses the platform: rider bit 15 and the hero lock-out cleared, the platform step with the
// speeds held at 0 (CODE_B6AF71, JSR from $B6:AF52); a rider on it, or the countdown going below
// 0, re-arms (carry set), else carry clear: the caller skips the rest of its frame. X =
// CurrentSpriteSlot.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:AF71) fixes their length.
// free bytes: $B6:AF34-$AF35 LDX $82 direct page (shortest)
// free bytes: $B6:AF39-$AF3B AND #$0001 for the step's bit test (mnemonic)
// free bytes: $B6:AF41-$AF43 BIT #$0001 for the step's bit test (mnemonic)
// free bytes: $B6:AF49-$AF4B AND #$7FFF for the step's bit test (mnemonic)
// free bytes: $B6:AF55-$AF56 LDX $82 direct page (shortest)
// extent: $B6:AF34-$AF70, the routine's stated addresses, up to the next label CODE_B6AF71
// stated at: $B6:AF52 JSR CODE_B6AF71
// stated at: $B6:AF70 RTS
//
// precision: reconstructed
//
//   $B6:AF34  A6 82        LDX $82
//   $B6:AF36  AD 79 05     LDA $0579
//   $B6:AF39  29 01 00     AND #$0001
//   $B6:AF3C  D0 25        BNE $AF63
//   $B6:AF3E  BD ED 0D     LDA $0DED,X
//   $B6:AF41  89 01 00     BIT #$0001
//   $B6:AF44  F0 20        BEQ $AF66
//   $B6:AF46  BD 71 12     LDA $1271,X
//   $B6:AF49  29 FF 7F     AND #$7FFF
//   $B6:AF4C  9D 71 12     STA $1271,X
//   $B6:AF4F  9E D5 11     STZ $11D5,X
//   $B6:AF52  20 71 AF     JSR $AF71
//   $B6:AF55  A6 82        LDX $82
//   $B6:AF57  BD 71 12     LDA $1271,X
//   $B6:AF5A  30 07        BMI $AF63
//   $B6:AF5C  DE 59 0F     DEC $0F59,X
//   $B6:AF5F  30 02        BMI $AF63
//   $B6:AF61  18           CLC
//   $B6:AF62  60           RTS
//   $B6:AF63  AD 79 05     LDA $0579
//   $B6:AF66  9D ED 0D     STA $0DED,X
//   $B6:AF69  A9 78 00     LDA #$0078
//   $B6:AF6C  9D 59 0F     STA $0F59,X
//   $B6:AF6F  38           SEC
//   $B6:AF70  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6AF34_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6AF34_M0X0", 0xB6AF34);

    KIT_BLOCK(0xB6AF34, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0x29, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AF34, 0x82))); // $B6:AF34  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:AF36  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $B6:AF39  AND #$0001
    if (kit_branch(cpu, 0xB6AF34, !cpu->flag_z)) goto block_AF63;        // $B6:AF3C  BNE $AF63

    KIT_BLOCK(0xB6AF3E, kit_cycles(kW16, kW16, {0xBD, 0x89, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF3E, 0x0DED))); // $B6:AF3E  LDA $0DED,X
    kit_bit_imm16(cpu, 0x0001);                                          // $B6:AF41  BIT #$0001
    if (kit_branch(cpu, 0xB6AF3E, cpu->flag_z)) goto block_AF66;         // $B6:AF44  BEQ $AF66

    KIT_BLOCK(0xB6AF46, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x9D, 0x9E, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF46, 0x1271))); // $B6:AF46  LDA $1271,X
    kit_and16(cpu, 0x7FFF);                                              // $B6:AF49  AND #$7FFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1271), cpu->a);                       // $B6:AF4C  STA $1271,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11D5), 0);                            // $B6:AF4F  STZ $11D5,X
    KIT_JSR(lbl::CODE_B6AF71, 0xB6AF52);                                 // $B6:AF52  JSR $AF71

    KIT_BLOCK(0xB6AF55, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6AF55, 0x82))); // $B6:AF55  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6AF55, 0x1271))); // $B6:AF57  LDA $1271,X
    if (kit_branch(cpu, 0xB6AF55, cpu->flag_n)) goto block_AF63;         // $B6:AF5A  BMI $AF63

    KIT_BLOCK(0xB6AF5C, kit_cycles(kW16, kW16, {0xDE, 0x30}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x0F59));                              // $B6:AF5C  DEC $0F59,X
    if (kit_branch(cpu, 0xB6AF5C, cpu->flag_n)) goto block_AF63;         // $B6:AF5F  BMI $AF63

    KIT_BLOCK(0xB6AF61, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:AF61  CLC
    KIT_RTS(0xB6AF62);                                                   // $B6:AF62  RTS

block_AF63:
    KIT_BLOCK(0xB6AF63, kit_cycles(kW16, kW16, {0xAD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:AF63  LDA $0579

block_AF66:
    KIT_BLOCK(0xB6AF66, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0x38, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:AF66  STA $0DED,X
    kit_lda16(cpu, 0x0078);                                              // $B6:AF69  LDA #$0078
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $B6:AF6C  STA $0F59,X
    kit_sec(cpu);                                                        // $B6:AF6F  SEC
    KIT_RTS(0xB6AF70);                                                   // $B6:AF70  RTS
}
