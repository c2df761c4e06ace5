// Moves the sprite whose slot offset is in X on the vertical axis by its speed
// through SignExtendPads (sprite_velocity.h); leaves X, Y and DP $2C alone.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $BF:B0FE  BD F1 0E     LDA $0EF1,X
//   $BF:B101  10 14        BPL $B117
//   $BF:B103  85 21        STA $21
//   $BF:B105  BD 21 0E     LDA $0E21,X
//   $BF:B108  18           CLC
//   $BF:B109  65 20        ADC $20
//   $BF:B10B  9D 21 0E     STA $0E21,X
//   $BF:B10E  BD C1 0B     LDA $0BC1,X
//   $BF:B111  65 22        ADC $22
//   $BF:B113  9D C1 0B     STA $0BC1,X
//   $BF:B116  60           RTS
//   $BF:B117  85 25        STA $25
//   $BF:B119  BD 21 0E     LDA $0E21,X
//   $BF:B11C  18           CLC
//   $BF:B11D  65 24        ADC $24
//   $BF:B11F  9D 21 0E     STA $0E21,X
//   $BF:B122  BD C1 0B     LDA $0BC1,X
//   $BF:B125  65 26        ADC $26
//   $BF:B127  9D C1 0B     STA $0BC1,X
//   $BF:B12A  60           RTS
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"
#include "sprite_velocity.h"

int CODE_BFB0FE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB0FE_M0X0", 0xBFB0FE);

    KIT_BLOCK(0xBFB0FE, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_charge_page_cross(cpu, 0xBFB0FE, wram::SpriteYSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed)));     // LDA $0EF1,X
    if (!cpu->flag_n) {                                           // BPL $B117
        kit_charge_branch(cpu, 0xBFB0FE);
        goto block_B117;
    }

    KIT_BLOCK(0xBFB103, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    sprite_velocity::pad_add(cpu, 0xBFB103, 0x20, wram::SpriteYFraction, wram::SpriteYPos);
    KIT_RTS(0xBFB116);                                             // RTS

block_B117:
    KIT_BLOCK(0xBFB117, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x18, 0x65, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    sprite_velocity::pad_add(cpu, 0xBFB117, 0x24, wram::SpriteYFraction, wram::SpriteYPos);
    KIT_RTS(0xBFB12A);                                             // RTS
}
