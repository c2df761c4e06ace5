// Moves the sprite in CurrentSpriteSlot by both its speeds, horizontal axis
// first: each speed is stored into SignExtendPads by its sign and the aligned
// pad words are added to the fraction and pixel words (sprite_velocity.h).
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $BF:B075  A6 82        LDX $82
//   $BF:B077  BD 89 0E     LDA $0E89,X
//   $BF:B07A  10 15        BPL $B091
//   $BF:B07C  85 21        STA $21
//   $BF:B07E  BD B9 0D     LDA $0DB9,X
//   $BF:B081  18           CLC
//   $BF:B082  65 20        ADC $20
//   $BF:B084  9D B9 0D     STA $0DB9,X
//   $BF:B087  BD 19 0B     LDA $0B19,X
//   $BF:B08A  65 22        ADC $22
//   $BF:B08C  9D 19 0B     STA $0B19,X
//   $BF:B08F  80 13        BRA $B0A4
//   $BF:B091  85 25        STA $25
//   $BF:B093  BD B9 0D     LDA $0DB9,X
//   $BF:B096  18           CLC
//   $BF:B097  65 24        ADC $24
//   $BF:B099  9D B9 0D     STA $0DB9,X
//   $BF:B09C  BD 19 0B     LDA $0B19,X
//   $BF:B09F  65 26        ADC $26
//   $BF:B0A1  9D 19 0B     STA $0B19,X
//   $BF:B0A4  BD F1 0E     LDA $0EF1,X
//   $BF:B0A7  10 14        BPL $B0BD
//   $BF:B0A9  85 21        STA $21
//   $BF:B0AB  BD 21 0E     LDA $0E21,X
//   $BF:B0AE  18           CLC
//   $BF:B0AF  65 20        ADC $20
//   $BF:B0B1  9D 21 0E     STA $0E21,X
//   $BF:B0B4  BD C1 0B     LDA $0BC1,X
//   $BF:B0B7  65 22        ADC $22
//   $BF:B0B9  9D C1 0B     STA $0BC1,X
//   $BF:B0BC  60           RTS
//   $BF:B0BD  85 25        STA $25
//   $BF:B0BF  BD 21 0E     LDA $0E21,X
//   $BF:B0C2  18           CLC
//   $BF:B0C3  65 24        ADC $24
//   $BF:B0C5  9D 21 0E     STA $0E21,X
//   $BF:B0C8  BD C1 0B     LDA $0BC1,X
//   $BF:B0CB  65 26        ADC $26
//   $BF:B0CD  9D C1 0B     STA $0BC1,X
//   $BF:B0D0  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"
#include "sprite_velocity.h"

int Sprite_ApplyVelocity_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Sprite_ApplyVelocity_M0X0", 0xBFB075);

    KIT_BLOCK(0xBFB075, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_charge_dp(cpu, 0xBFB075);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));   // LDX $82
    kit_charge_page_cross(cpu, 0xBFB075, wram::SpriteXSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed)));     // LDA $0E89,X
    if (!cpu->flag_n) {                                                     // BPL $B091
        kit_charge_branch(cpu, 0xBFB075);
        goto block_B091;
    }

    KIT_BLOCK(0xBFB07C, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x80}));
    sprite_velocity::pad_add(cpu, 0xBFB07C, 0x20, wram::SpriteXFraction, wram::SpriteXPos);
    goto block_B0A4;                                                        // BRA $B0A4

block_B091:
    KIT_BLOCK(0xBFB091, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D}));
    sprite_velocity::pad_add(cpu, 0xBFB091, 0x24, wram::SpriteXFraction, wram::SpriteXPos);

block_B0A4:
    KIT_BLOCK(0xBFB0A4, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_charge_page_cross(cpu, 0xBFB0A4, wram::SpriteYSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed)));     // LDA $0EF1,X
    if (!cpu->flag_n) {                                                     // BPL $B0BD
        kit_charge_branch(cpu, 0xBFB0A4);
        goto block_B0BD;
    }

    KIT_BLOCK(0xBFB0A9, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    sprite_velocity::pad_add(cpu, 0xBFB0A9, 0x20, wram::SpriteYFraction, wram::SpriteYPos);
    KIT_RTS(0xBFB0BC);                                                      // RTS

block_B0BD:
    KIT_BLOCK(0xBFB0BD, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    sprite_velocity::pad_add(cpu, 0xBFB0BD, 0x24, wram::SpriteYFraction, wram::SpriteYPos);
    KIT_RTS(0xBFB0D0);                                                      // RTS
}
