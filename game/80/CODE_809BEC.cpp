// The per-frame camera update: the shake step, then (unless bit 15 or bit 0
// of $1929 holds it) the followed slot (the active hero, or the one-frame
// override $1E29) and the approach rates (the ramp of $0579 bit 7 through
// the rate table at $80:9C4F, else 3 and 5), the horizontal approach, the
// vertical step and the limits.
//
// The instructions below are reconstructed from the routine's blocks, steps
// and base cycle counts.
//
// free bytes: $80:9C05 $80:9C32 BRA, not JMP (shortest)
// stated at: $80:9BEC block
// stated at: $80:9BEC JSR CODE_809BB0
// stated at: $80:9BEF block
// stated at: $80:9BF4 block
// stated at: $80:9BF9 block
// stated at: $80:9BF9 JSR Player_GetIndexOffset
// stated at: $80:9BFC block
// stated at: $80:9C01 block
// stated at: $80:9C07 block
// stated at: $80:9C0F block
// stated at: $80:9C1D block
// stated at: $80:9C21 block
// stated at: $80:9C34 block
// stated at: $80:9C43 block
// stated at: $80:9C47 block
// stated at: $80:9C4B block
// stated at: $80:9C4E block
//
// precision: reconstructed
//
//   $80:9BEC  20 B0 9B     JSR $9BB0  // cycles 6
//   $80:9BEF  AD 29 19     LDA $1929  // cycles 7
//   $80:9BF2  30 5A        BMI $9C4E
//   $80:9BF4  29 01 00     AND #$0001
//   $80:9BF7  D0 55        BNE $9C4E
//   $80:9BF9  20 A0 9B     JSR $9BA0
//   $80:9BFC  AD 29 1E     LDA $1E29
//   $80:9BFF  F0 06        BEQ $9C07
//   $80:9C01  9C 29 1E     STZ $1E29
//   $80:9C04  A8           TAY
//   $80:9C05  80 2D        BRA $9C34
//   $80:9C07  AD 79 05     LDA $0579
//   $80:9C0A  29 80 00     AND #$0080
//   $80:9C0D  F0 25        BEQ $9C34
//   $80:9C0F  4D 79 05     EOR $0579
//   $80:9C12  8D 79 05     STA $0579
//   $80:9C15  AD 1B 1B     LDA $1B1B
//   $80:9C18  C9 0F 00     CMP #$000F
//   $80:9C1B  F0 04        BEQ $9C21
//   $80:9C1D  1A           INC A
//   $80:9C1E  8D 1B 1B     STA $1B1B
//   $80:9C21  0A           ASL A
//   $80:9C22  0A           ASL A
//   $80:9C23  AA           TAX
//   $80:9C24  BF 4F 9C 80  LDA $80:9C4F,X
//   $80:9C28  8D 17 1B     STA $1B17
//   $80:9C2B  BF 51 9C 80  LDA $80:9C51,X
//   $80:9C2F  8D 19 1B     STA $1B19
//   $80:9C32  80 0F        BRA $9C43
//   $80:9C34  9C 1B 1B     STZ $1B1B
//   $80:9C37  A9 03 00     LDA #$0003
//   $80:9C3A  8D 17 1B     STA $1B17
//   $80:9C3D  A9 05 00     LDA #$0005
//   $80:9C40  8D 19 1B     STA $1B19
//   $80:9C43  5A           PHY
//   $80:9C44  20 D0 9C     JSR $9CD0
//   $80:9C47  7A           PLY
//   $80:9C48  20 5B A0     JSR $A05B
//   $80:9C4B  20 8F 9C     JSR $9C8F
//   $80:9C4E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809BEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809BEC_M0X0", 0x809BEC);

    KIT_BLOCK(0x809BEC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BB0, 0x809BEC);                                // $80:9BEC  JSR $9BB0

    KIT_BLOCK(0x809BEF, kit_cycles(kW16, kW16, {0xAD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1929)));                // $80:9BEF  LDA $1929
    if (kit_branch(cpu, 0x809BEF, cpu->flag_n)) goto block_9C4E;        // $80:9BF2  BMI $9C4E

    KIT_BLOCK(0x809BF4, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16(cpu, 0x0001);                                             // $80:9BF4  AND #$0001
    if (kit_branch(cpu, 0x809BF4, !cpu->flag_z)) goto block_9C4E;       // $80:9BF7  BNE $9C4E

    KIT_BLOCK(0x809BF9, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_GetIndexOffset, 0x809BF9);                      // $80:9BF9  JSR $9BA0

    KIT_BLOCK(0x809BFC, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E29)));        // $80:9BFC  LDA $1E29
    if (kit_branch(cpu, 0x809BFC, cpu->flag_z)) goto block_9C07;        // $80:9BFF  BEQ $9C07

    KIT_BLOCK(0x809C01, kit_cycles(kW16, kW16, {0x9C, 0xA8, 0x80}));
    kit_wr16(cpu, kit_abs(cpu, 0x1E29), 0);                             // $80:9C01  STZ $1E29
    kit_tay16(cpu);                                                     // $80:9C04  TAY
    goto block_9C34;                                                    // $80:9C05  BRA $9C34

block_9C07:
    KIT_BLOCK(0x809C07, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));      // $80:9C07  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0080);                                     // $80:9C0A  AND #$0080
    if (kit_branch(cpu, 0x809C07, cpu->flag_z)) goto block_9C34;        // $80:9C0D  BEQ $9C34

    KIT_BLOCK(0x809C0F, kit_cycles(kW16, kW16, {0x4D, 0x8D, 0xAD, 0xC9, 0xF0}));
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));      // $80:9C0F  EOR $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                        // $80:9C12  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B1B)));      // $80:9C15  LDA $1B1B
    kit_cmp16<kFlagZ>(cpu, 0x000F);                                     // $80:9C18  CMP #$000F
    if (kit_branch(cpu, 0x809C0F, cpu->flag_z)) goto block_9C21;        // $80:9C1B  BEQ $9C21

    KIT_BLOCK(0x809C1D, kit_cycles(kW16, kW16, {0x1A, 0x8D}));
    kit_inc_a16<kNoFlags>(cpu);                                         // $80:9C1D  INC A
    kit_wr16(cpu, kit_abs(cpu, 0x1B1B), cpu->a);                        // $80:9C1E  STA $1B1B

block_9C21:
    KIT_BLOCK(0x809C21, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0xBF, 0x8D, 0xBF, 0x8D, 0x80}));
    kit_asl_a16<kNoFlags>(cpu);                                         // $80:9C21  ASL A
    kit_asl_a16<kFlagC>(cpu);                                           // $80:9C22  ASL A
    kit_tax16<kNoFlags>(cpu);                                           // $80:9C23  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x809C4F))); // $80:9C24  LDA $80:9C4F,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B17), cpu->a);                        // $80:9C28  STA $1B17
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x809C51)));           // $80:9C2B  LDA $80:9C51,X
    kit_wr16(cpu, kit_abs(cpu, 0x1B19), cpu->a);                        // $80:9C2F  STA $1B19
    goto block_9C43;                                                    // $80:9C32  BRA $9C43

block_9C34:
    KIT_BLOCK(0x809C34, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0xA9, 0x8D}));
    kit_wr16(cpu, kit_abs(cpu, 0x1B1B), 0);                             // $80:9C34  STZ $1B1B
    kit_lda16<kNoFlags>(cpu, 0x0003);                                   // $80:9C37  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1B17), cpu->a);                        // $80:9C3A  STA $1B17
    kit_lda16(cpu, 0x0005);                                             // $80:9C3D  LDA #$0005
    kit_wr16(cpu, kit_abs(cpu, 0x1B19), cpu->a);                        // $80:9C40  STA $1B19

block_9C43:
    KIT_BLOCK(0x809C43, kit_cycles(kW16, kW16, {0x5A, 0x20}));
    kit_phy16(cpu);                                                     // $80:9C43  PHY
    KIT_JSR(lbl::CODE_809CD0, 0x809C44);                                // $80:9C44  JSR $9CD0

    KIT_BLOCK(0x809C47, kit_cycles(kW16, kW16, {0x7A, 0x20}));
    kit_ply16(cpu);                                                     // $80:9C47  PLY
    KIT_JSR(lbl::CODE_80A05B, 0x809C48);                                // $80:9C48  JSR $A05B

    KIT_BLOCK(0x809C4B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809C8F, 0x809C4B);                                // $80:9C4B  JSR $9C8F

block_9C4E:
    KIT_BLOCK(0x809C4E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809C4E);                                                  // $80:9C4E  RTS
}
