// Spawns the HUD display sprite of one letter: A (the letter's bit) with its
// bytes exchanged is ORed into LetterFlags (the display bit, set even when
// no slot is free), CODE_B58037 spawns the sprite from the init script at
// $B5:Y into a free extra slot, and a spawned sprite gets the state word 2.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:A7A8  EB           XBA
//   $80:A7A9  0D 7F 05     ORA $057F
//   $80:A7AC  8D 7F 05     STA $057F
//   $80:A7AF  22 37 80 B5  JSL $B5:8037
//   $80:A7B3  B0 08        BCS $A7BD
//   $80:A7B5  A6 86        LDX $86
//   $80:A7B7  A9 02 00     LDA #$0002
//   $80:A7BA  9D 29 10     STA $1029,X
//   $80:A7BD  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "wram/vblank_hud.h"

int CODE_80A7A8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A7A8_M0X0", 0x80A7A8);

    KIT_BLOCK(0x80A7A8, kit_cycles(kW16, kW16, {0xEB, 0x0D, 0x8D, 0x22}));
    kit_xba(cpu);                                                    // XBA
    kit_ora16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::LetterFlags)));  // ORA $057F
    kit_wr16(cpu, kit_abs(cpu, wram::LetterFlags), cpu->a);          // STA $057F
    KIT_JSL(lbl::CODE_B58037, 0x80A7AF);                             // JSL $B5:8037

    KIT_BLOCK(0x80A7B3, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) { // BCS $A7BD
        kit_charge_branch(cpu, 0x80A7B3);
        goto block_A7BD;
    }

    KIT_BLOCK(0x80A7B5, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_charge_dp(cpu, 0x80A7B5);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot))); // LDX $86
    kit_lda16(cpu, 0x0002);                                            // LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);          // STA $1029,X

block_A7BD:
    KIT_BLOCK(0x80A7BD, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80A7BD); // RTS
}
