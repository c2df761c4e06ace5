// Init-script command: horizontal flip only. Sets D = 0 and X = SpawnedSpriteSlot and
// rewrites the flip bits of the new sprite's attribute word; all other bits stay.
//
// Bytes assembled from the command's steps and its block cycles.
//
// precision: instruction
//
//   $B5:80F7  A9 00 00     LDA #$0000
//   $B5:80FA  5B           TCD
//   $B5:80FB  A6 86        LDX $86
//   $B5:80FD  BD 69 0C     LDA $0C69,X
//   $B5:8100  29 FF 3F     AND #$3FFF
//   $B5:8103  09 00 40     ORA #$4000
//   $B5:8106  9D 69 0C     STA $0C69,X
//   $B5:8109  4C 6C 80     JMP $806C
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

int CODE_B580F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B580F7_M0X0", 0xB580F7);

    KIT_BLOCK(0xB580F7, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA6, 0xBD, 0x29, 0x09, 0x9D, 0x4C}));
    kit_lda16(cpu, 0x0000);                                              // LDA #$0000
    kit_tcd(cpu);                                                        // TCD
    kit_charge_dp(cpu, 0xB580F7);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::SpawnedSpriteSlot))); // LDX $86
    kit_charge_page_cross(cpu, 0xB580F7, wram::SpriteAttributes, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes))); // LDA $0C69,X
    kit_and16(cpu, 0x3FFF);                                            // AND #$3FFF
    kit_ora16(cpu, 0x4000);                                            // ORA #$4000
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteAttributes), cpu->a);    // STA $0C69,X
    KIT_JMP(lbl::CODE_B5806C, 0xB58109);                            // JMP $806C
}
