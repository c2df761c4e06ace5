// Uploads the main layer's tilemap column in the vertical blank: when the
// camera has entered another 8-pixel column since $08A3, records it there,
// sets VMAIN = $81 (down the column), takes the column at camera x (moving
// left, $0A75 negative) or camera x + $0100 (the host's column choice may
// replace it) and copies the 32 words of the column buffer $092D by DMA on
// channel 0 to TilemapVramBase + column (second page for columns 32-63);
// VMAIN = $80 after it. Otherwise returns at once, writing nothing.
//
// precision: instruction
//
//   $81:883F  AD 8B 08     LDA $088B
//   $81:8842  29 F8 FF     AND #$FFF8
//   $81:8845  CD A3 08     CMP $08A3
//   $81:8848  D0 01        BNE $884B
//   $81:884A  6B           RTL
//   $81:884B  8D A3 08     STA $08A3
//   $81:884E  E2 20        SEP #$20
//   $81:8850  A9 81        LDA #$81
//   $81:8852  8D 15 21     STA $2115
//   $81:8855  C2 20        REP #$20
//   $81:8857  AD 75 0A     LDA $0A75
//   $81:885A  10 05        BPL $8861
//   $81:885C  AD 8B 08     LDA $088B
//   $81:885F  80 07        BRA $8868
//   $81:8861  AD 8B 08     LDA $088B
//   $81:8864  18           CLC
//   $81:8865  69 00 01     ADC #$0100
//   $81:8868  4A           LSR A
//   $81:8869  4A           LSR A
//   $81:886A  4A           LSR A
//   $81:886B  29 3F 00     AND #$003F
//   $81:886E  89 20 00     BIT #$0020
//   $81:8871  18           CLC
//   $81:8872  F0 03        BEQ $8877
//   $81:8874  69 E0 03     ADC #$03E0
//   $81:8877  6D 13 1B     ADC $1B13
//   $81:887A  8D 16 21     STA $2116
//   $81:887D  A9 2D 09     LDA #$092D
//   $81:8880  8D 02 43     STA $4302
//   $81:8883  8D 08 43     STA $4308
//   $81:8886  A9 40 00     LDA #$0040
//   $81:8889  8D 05 43     STA $4305
//   $81:888C  A9 01 18     LDA #$1801
//   $81:888F  8D 00 43     STA $4300
//   $81:8892  E2 20        SEP #$20
//   $81:8894  9C 04 43     STZ $4304
//   $81:8897  A9 01        LDA #$01
//   $81:8899  8D 0B 42     STA $420B
//   $81:889C  C2 20        REP #$20
//   $81:889E  E2 20        SEP #$20
//   $81:88A0  A9 80        LDA #$80
//   $81:88A2  8D 15 21     STA $2115
//   $81:88A5  C2 20        REP #$20
//   $81:88A7  6B           RTL
#include "host_calls.h"
#include "recomp_labels.h"
#include "tilemap_upload.h"
#include "wram_names.h"

int Level_DMATilemapColumnToVRAM_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_DMATilemapColumnToVRAM_M0X0", 0x81883F);

    KIT_BLOCK(0x81883F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));          // LDA $088B
    kit_and16(cpu, 0xFFF8);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamedColumnX)));  // CMP $08A3
    if (!cpu->flag_z) {                                                 // BNE $884B
        kit_charge_branch(cpu, 0x81883F);
        goto upload;
    }

    KIT_BLOCK(0x81884A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81884A);                                                  // RTL: no new column

upload:
    KIT_BLOCK(0x81884B, kit_cycles(kW16, kW16, {0x8D, 0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, wram::StreamedColumnX), cpu->a);         // STA $08A3
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x81);
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                         // VMAIN = $81: down the column
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamDirectionX)));  // LDA $0A75
    if (!cpu->flag_n) {                                                   // BPL $8861
        kit_charge_branch(cpu, 0x81884B);
        goto right_edge;
    }

    KIT_BLOCK(0x81885C, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));         // LDA $088B: left edge
    goto join;                                                          // BRA $8868

right_edge:
    KIT_BLOCK(0x818861, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));         // LDA $088B
    kit_clc(cpu);
    kit_adc16(cpu, 0x0100);                                             // past the right edge

join:
    kit_host_hook(cpu, host_call::stream_column_select);                        // the host's column choice

    KIT_BLOCK(0x818868, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x29, 0x89, 0x18, 0xF0}));
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_and16(cpu, 0x003F);                                             // column c
    kit_bit_imm16(cpu, 0x0020);
    kit_clc(cpu);
    if (cpu->flag_z) {                                                  // BEQ $8877: first page
        kit_charge_branch(cpu, 0x818868);
        goto vram_address;
    }

    KIT_BLOCK(0x818874, kit_cycles(kW16, kW16, {0x69}));
    kit_adc16(cpu, 0x03E0);                                             // second page: $0400 + c - 32

vram_address:
    KIT_BLOCK(0x818877, kit_cycles(kW16, kW16, {0x6D, 0x8D}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW8, kW16, {0xE2, 0xA9, 0x8D}) + kit_cycles(kW16, kW16, {0xC2, 0x6B}));
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::TilemapVramBase)));  // ADC $1B13
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // VMADD
    tilemap_upload::dma_buffer(cpu, 0x092D);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, 0x80);
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);                         // VMAIN = $80
    kit_rep(cpu, 0x20);
    KIT_RTL(0x8188A7);                                                  // RTL
}
