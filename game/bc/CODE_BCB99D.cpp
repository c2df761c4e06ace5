// Records which hero completed the current level first: when the level's
// CompletingHeroTable byte is 0 it becomes half the active hero's slot
// offset (1 or 2); the byte after it is written back unchanged. The bytes are
// reconstructed from the routine's steps.
//
// free bytes: $BC:B9A1 $3E direct page, not absolute $003E (shortest)
// free bytes: $BC:B9B7 $BC:B9BB $4C direct page, not absolute $004C (shortest)
// stated at: $BC:B99D block
// stated at: $BC:B99D JSL Player_GetIndexOffset_Far
// stated at: $BC:B9A1 block
// stated at: $BC:B9A3 JSR CODE_BCBAB1
// stated at: $BC:B9A6 block
// stated at: $BC:B9B0 block
// stated at: $BC:B9C1 block
//
// precision: reconstructed
//
//   $BC:B99D  22 9C 9B 80  JSL $80:9B9C
//   $BC:B9A1  A5 3E        LDA $3E
//   $BC:B9A3  20 B1 BA     JSR $BAB1
//   $BC:B9A6  AA           TAX
//   $BC:B9A7  BF FC FA 7E  LDA $7E:FAFC,X
//   $BC:B9AB  29 FF 00     AND #$00FF
//   $BC:B9AE  D0 11        BNE $B9C1
//   $BC:B9B0  BF FC FA 7E  LDA $7E:FAFC,X
//   $BC:B9B4  29 00 FF     AND #$FF00
//   $BC:B9B7  85 4C        STA $4C
//   $BC:B9B9  98           TYA
//   $BC:B9BA  4A           LSR A
//   $BC:B9BB  05 4C        ORA $4C
//   $BC:B9BD  9F FC FA 7E  STA $7E:FAFC,X
//   $BC:B9C1  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCB99D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB99D_M0X0", 0xBCB99D);

    KIT_BLOCK(0xBCB99D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBCB99D);                  // $BC:B99D  JSL $80:9B9C

    KIT_BLOCK(0xBCB9A1, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9A1, 0x3E)));       // $BC:B9A1  LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB9A3);                                // $BC:B9A3  JSR $BAB1

    KIT_BLOCK(0xBCB9A6, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0xD0}));
    kit_tax16<kNoFlags>(cpu);                                           // $BC:B9A6  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFAFC))); // $BC:B9A7  LDA $7E:FAFC,X
    kit_and16(cpu, 0x00FF);                                             // $BC:B9AB  AND #$00FF
    if (kit_branch(cpu, 0xBCB9A6, !cpu->flag_z)) goto block_B9C1;       // $BC:B9AE  BNE $B9C1

    KIT_BLOCK(0xBCB9B0, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0x98, 0x4A, 0x05, 0x9F}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7EFAFC))); // $BC:B9B0  LDA $7E:FAFC,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                   // $BC:B9B4  AND #$FF00
    kit_wr16(cpu, kit_dp_c(cpu, 0xBCB9B0, 0x4C), cpu->a);               // $BC:B9B7  STA $4C
    kit_tya16<kNoFlags>(cpu);                                           // $BC:B9B9  TYA
    kit_lsr_a16<kFlagC>(cpu);                                           // $BC:B9BA  LSR A
    kit_ora16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBCB9B0, 0x4C)));       // $BC:B9BB  ORA $4C
    kit_wr16(cpu, kit_long_x(cpu, 0x7EFAFC), cpu->a);                   // $BC:B9BD  STA $7E:FAFC,X

block_B9C1:
    KIT_BLOCK(0xBCB9C1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB9C1);                                                  // $BC:B9C1  RTS
}
