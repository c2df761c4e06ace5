// Ledge test of a slowly walking hero: carry set when the sprite in
// CurrentSpriteSlot is not rising, its X speed is below $0110 either way, it
// stood on the ground this frame and the last (collision flags AND $1111 =
// $0101), and the surface 15 pixels ahead (behind when bit 14 of its
// attributes is set) lies 48 to $7FFF pixels below its Y position.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// precision: instruction
//
//   $BF:AC45  A6 82        LDX $82
//   $BF:AC47  BD F1 0E     LDA $0EF1,X
//   $BF:AC4A  3A           DEC A
//   $BF:AC4B  10 3D        BPL $AC8A
//   $BF:AC4D  BD 89 0E     LDA $0E89,X
//   $BF:AC50  10 04        BPL $AC56
//   $BF:AC52  49 FF FF     EOR #$FFFF
//   $BF:AC55  1A           INC A
//   $BF:AC56  C9 10 01     CMP #$0110
//   $BF:AC59  10 2F        BPL $AC8A
//   $BF:AC5B  BD A5 12     LDA $12A5,X
//   $BF:AC5E  29 11 11     AND #$1111
//   $BF:AC61  C9 01 01     CMP #$0101
//   $BF:AC64  D0 24        BNE $AC8A
//   $BF:AC66  A9 0F 00     LDA #$000F
//   $BF:AC69  3C 69 0C     BIT $0C69,X
//   $BF:AC6C  50 03        BVC $AC71
//   $BF:AC6E  A9 F1 FF     LDA #$FFF1
//   $BF:AC71  18           CLC
//   $BF:AC72  7D 19 0B     ADC $0B19,X
//   $BF:AC75  22 03 80 81  JSL $81:8003
//   $BF:AC79  85 76        STA $76
//   $BF:AC7B  BD C1 0B     LDA $0BC1,X
//   $BF:AC7E  38           SEC
//   $BF:AC7F  E5 76        SBC $76
//   $BF:AC81  30 07        BMI $AC8A
//   $BF:AC83  C9 30 00     CMP #$0030
//   $BF:AC86  30 02        BMI $AC8A
//   $BF:AC88  38           SEC
//   $BF:AC89  6B           RTL
//   $BF:AC8A  18           CLC
//   $BF:AC8B  6B           RTL
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

int CODE_BFAC45_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFAC45_M0X0", 0xBFAC45);

    KIT_BLOCK(0xBFAC45, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x3A, 0x10}));
    kit_charge_dp(cpu, 0xBFAC45);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));         // LDX $82
    kit_charge_page_cross(cpu, 0xBFAC45, wram::SpriteYSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed)));            // LDA $0EF1,X
    kit_dec_a16(cpu);                                                              // DEC A
    if (!cpu->flag_n) {                                                            // BPL $AC8A
        kit_charge_branch(cpu, 0xBFAC45);
        goto block_AC8A;
    }

    KIT_BLOCK(0xBFAC4D, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_charge_page_cross(cpu, 0xBFAC4D, wram::SpriteXSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed)));            // LDA $0E89,X
    if (!cpu->flag_n) {                                                            // BPL $AC56
        kit_charge_branch(cpu, 0xBFAC4D);
        goto block_AC56;
    }

    KIT_BLOCK(0xBFAC52, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);                                                        // EOR #$FFFF
    kit_inc_a16(cpu);                                                              // INC A

block_AC56:
    KIT_BLOCK(0xBFAC56, kit_cycles(kW16, kW16, {0xC9, 0x10}));
    kit_cmp16(cpu, 0x0110);                                                        // CMP #$0110
    if (!cpu->flag_n) {                                                            // BPL $AC8A
        kit_charge_branch(cpu, 0xBFAC56);
        goto block_AC8A;
    }

    KIT_BLOCK(0xBFAC5B, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_charge_page_cross(cpu, 0xBFAC5B, wram::SpriteCollisionFlags, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteCollisionFlags)));    // LDA $12A5,X
    kit_and16(cpu, 0x1111);                                                        // AND #$1111
    kit_cmp16(cpu, 0x0101);                                                        // CMP #$0101
    if (!cpu->flag_z) {                                                            // BNE $AC8A
        kit_charge_branch(cpu, 0xBFAC5B);
        goto block_AC8A;
    }

    KIT_BLOCK(0xBFAC66, kit_cycles(kW16, kW16, {0xA9, 0x3C, 0x50}));
    kit_lda16(cpu, 0x000F);                                                        // LDA #$000F
    kit_charge_page_cross(cpu, 0xBFAC66, wram::SpriteAttributes, cpu->x);
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));        // BIT $0C69,X
    if (!cpu->flag_v) {                                                            // BVC $AC71
        kit_charge_branch(cpu, 0xBFAC66);
        goto block_AC71;
    }

    KIT_BLOCK(0xBFAC6E, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFFF1);                                                        // LDA #$FFF1

block_AC71:
    KIT_BLOCK(0xBFAC71, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x22}));
    kit_clc(cpu);                                                                  // CLC
    kit_charge_page_cross(cpu, 0xBFAC71, wram::SpriteXPos, cpu->x);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXPos)));              // ADC $0B19,X
    KIT_JSL(lbl::CODE_818003, 0xBFAC75);                                           // JSL $81:8003

    KIT_BLOCK(0xBFAC79, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x38, 0xE5, 0x30}));
    kit_charge_dp(cpu, 0xBFAC79);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);                    // STA $76
    kit_charge_page_cross(cpu, 0xBFAC79, wram::SpriteYPos, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteYPos)));              // LDA $0BC1,X
    kit_sec(cpu);                                                                  // SEC
    kit_charge_dp(cpu, 0xBFAC79);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));            // SBC $76
    if (cpu->flag_n) {                                                             // BMI $AC8A
        kit_charge_branch(cpu, 0xBFAC79);
        goto block_AC8A;
    }

    KIT_BLOCK(0xBFAC83, kit_cycles(kW16, kW16, {0xC9, 0x30}));
    kit_cmp16(cpu, 0x0030);                                                        // CMP #$0030
    if (cpu->flag_n) {                                                             // BMI $AC8A
        kit_charge_branch(cpu, 0xBFAC83);
        goto block_AC8A;
    }

    KIT_BLOCK(0xBFAC88, kit_cycles(kW16, kW16, {0x38, 0x6B}));
    kit_sec(cpu);                                                                  // SEC
    KIT_RTL(0xBFAC89);                                                             // RTL

block_AC8A:
    KIT_BLOCK(0xBFAC8A, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                                  // CLC
    KIT_RTL(0xBFAC8B);                                                             // RTL
}
