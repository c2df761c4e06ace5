// Moves the sprite in CurrentSpriteSlot on the horizontal axis by its speed and
// keeps the pixel word from before the move in PreMovePosition (DP $2C), so
// that a terrain test can take the move back. The speed is sign-extended in
// the accumulator (bytes swapped, high byte set or cleared) and left in Y
// with its bytes swapped; DP $6C keeps the whole part.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $BF:AF9B  A6 82        LDX $82
//   $BF:AF9D  BD 19 0B     LDA $0B19,X
//   $BF:AFA0  85 2C        STA $2C
//   $BF:AFA2  BD 89 0E     LDA $0E89,X
//   $BF:AFA5  10 07        BPL $AFAE
//   $BF:AFA7  EB           XBA
//   $BF:AFA8  A8           TAY
//   $BF:AFA9  09 00 FF     ORA #$FF00
//   $BF:AFAC  80 05        BRA $AFB3
//   $BF:AFAE  EB           XBA
//   $BF:AFAF  A8           TAY
//   $BF:AFB0  29 FF 00     AND #$00FF
//   $BF:AFB3  85 6C        STA $6C
//   $BF:AFB5  98           TYA
//   $BF:AFB6  29 00 FF     AND #$FF00
//   $BF:AFB9  18           CLC
//   $BF:AFBA  7D B9 0D     ADC $0DB9,X
//   $BF:AFBD  9D B9 0D     STA $0DB9,X
//   $BF:AFC0  A5 6C        LDA $6C
//   $BF:AFC2  7D 19 0B     ADC $0B19,X
//   $BF:AFC5  9D 19 0B     STA $0B19,X
//   $BF:AFC8  60           RTS
#include "recomp_labels.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"
#include "sprite_velocity.h"

int CODE_BFAF9B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAF9B_M0X0", 0xBFAF9B);

    KIT_BLOCK(0xBFAF9B, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x85, 0xBD, 0x10}));
    sprite_velocity::save_and_load(cpu, 0xBFAF9B, wram::SpriteXPos, wram::SpriteXSpeed); // LDX $82 .. LDA $0E89,X
    if (!cpu->flag_n) {                                              // BPL $AFAE
        kit_charge_branch(cpu, 0xBFAF9B);
        goto block_AFAE;
    }

    KIT_BLOCK(0xBFAFA7, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x09, 0x80}));
    kit_xba(cpu);                                                    // XBA
    kit_tay16(cpu);                                                  // TAY
    kit_ora16(cpu, 0xFF00);                                          // ORA #$FF00
    goto block_AFB3;                                                  // BRA $AFB3

block_AFAE:
    KIT_BLOCK(0xBFAFAE, kit_cycles(kW16, kW16, {0xEB, 0xA8, 0x29}));
    kit_xba(cpu);                                                    // XBA
    kit_tay16(cpu);                                                  // TAY
    kit_and16(cpu, 0x00FF);                                          // AND #$00FF

block_AFB3:
    KIT_BLOCK(0xBFAFB3, kit_cycles(kW16, kW16, {0x85, 0x98, 0x29, 0x18, 0x7D, 0x9D, 0xA5, 0x7D, 0x9D, 0x60}));
    sprite_velocity::whole_and_fraction(cpu, 0xBFAFB3, wram::SpriteXFraction, wram::SpriteXPos); // STA $6C .. STA $0B19,X
    KIT_RTS(0xBFAFC8);                                                // RTS
}
