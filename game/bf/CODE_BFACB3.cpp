// Ground probe of Sprite_TerrainCollisionA: the surface height s under the
// sprite in CurrentSpriteSlot goes to SpriteSurfaceHeight; in the ordinary
// sense (bit 5 of DP $9E clear) SpriteSurfaceDistance = s - y and A = s - y - 1,
// in the inverted sense SpriteSurfaceDistance = A = y - s. N set = free.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:ACB3 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:ACBC $9E direct page, not absolute $009E (shortest)
// stated at: $BF:ACB9 block
// stated at: $BF:ACCE RTS
// stated at: $BF:ACCF block
// stated at: $BF:ACD9 RTS
//
// precision: reconstructed
//
//   $BF:ACB3  A6 82        LDX $82
//   $BF:ACB5  22 00 80 81  JSL $81:8000
//   $BF:ACB9  9D 35 0C     STA $0C35,X
//   $BF:ACBC  A5 9E        LDA $9E
//   $BF:ACBE  29 20 00     AND #$0020
//   $BF:ACC1  D0 0C        BNE $ACCF
//   $BF:ACC3  BD 35 0C     LDA $0C35,X
//   $BF:ACC6  38           SEC
//   $BF:ACC7  FD C1 0B     SBC $0BC1,X
//   $BF:ACCA  9D 31 16     STA $1631,X
//   $BF:ACCD  3A           DEC A
//   $BF:ACCE  60           RTS
//   $BF:ACCF  BD C1 0B     LDA $0BC1,X
//   $BF:ACD2  38           SEC
//   $BF:ACD3  FD 35 0C     SBC $0C35,X
//   $BF:ACD6  9D 31 16     STA $1631,X
//   $BF:ACD9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFACB3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFACB3_M0X0", 0xBFACB3);

    KIT_BLOCK(0xBFACB3, kit_cycles(kW16, kW16, {0xA6, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFACB3, 0x82)));        // $BF:ACB3  LDX $82
    KIT_JSL(lbl::Collision_GetSurfaceYAtPoint, 0xBFACB5);                // $BF:ACB5  JSL $81:8000

    KIT_BLOCK(0xBFACB9, kit_cycles(kW16, kW16, {0x9D, 0xA5, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C35), cpu->a);                       // $BF:ACB9  STA $0C35,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFACB9, 0x9E))); // $BF:ACBC  LDA $9E
    kit_and16<kFlagZ>(cpu, 0x0020);                                      // $BF:ACBE  AND #$0020
    if (kit_branch(cpu, 0xBFACB9, !cpu->flag_z)) goto block_ACCF;        // $BF:ACC1  BNE $ACCF

    KIT_BLOCK(0xBFACC3, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x3A, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACC3, 0x0C35))); // $BF:ACC3  LDA $0C35,X
    kit_sec(cpu);                                                        // $BF:ACC6  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACC3, 0x0BC1))); // $BF:ACC7  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ACCA  STA $1631,X
    kit_dec_a16(cpu);                                                    // $BF:ACCD  DEC A
    KIT_RTS(0xBFACCE);                                                   // $BF:ACCE  RTS

block_ACCF:
    KIT_BLOCK(0xBFACCF, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACCF, 0x0BC1))); // $BF:ACCF  LDA $0BC1,X
    kit_sec(cpu);                                                        // $BF:ACD2  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFACCF, 0x0C35)));  // $BF:ACD3  SBC $0C35,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:ACD6  STA $1631,X
    KIT_RTS(0xBFACD9);                                                   // $BF:ACD9  RTS
}
