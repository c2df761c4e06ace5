// Uploads the main layer's tilemap row in the vertical blank: when the
// camera has entered another 8-pixel row since $08A7, records it there and
// takes the row at camera y (moving up, $1A5B negative) or camera y + $00E0;
// address = 32 x tile row + TilemapVramBase, kept in dp $4C. Copies the row
// ring's first half ($08AD) there and its second half ($08ED) to the address
// + $0400, each by DMA on channel 0; VMAIN must hold $80. Otherwise returns
// at once, writing nothing.
//
// precision: instruction
//
//   $81:8A6F  AD 95 08     LDA $0895
//   $81:8A72  29 F8 FF     AND #$FFF8
//   $81:8A75  CD A7 08     CMP $08A7
//   $81:8A78  D0 01        BNE $8A7B
//   $81:8A7A  6B           RTL
//   $81:8A7B  8D A7 08     STA $08A7
//   $81:8A7E  AD 5B 1A     LDA $1A5B
//   $81:8A81  10 05        BPL $8A88
//   $81:8A83  AD 95 08     LDA $0895
//   $81:8A86  80 07        BRA $8A8F
//   $81:8A88  AD 95 08     LDA $0895
//   $81:8A8B  18           CLC
//   $81:8A8C  69 E0 00     ADC #$00E0
//   $81:8A8F  0A           ASL A
//   $81:8A90  0A           ASL A
//   $81:8A91  29 E0 03     AND #$03E0
//   $81:8A94  18           CLC
//   $81:8A95  6D 13 1B     ADC $1B13
//   $81:8A98  85 4C        STA $4C
//   $81:8A9A  8D 16 21     STA $2116
//   $81:8A9D  A9 AD 08     LDA #$08AD
//   $81:8AA0  8D 02 43     STA $4302
//   $81:8AA3  8D 08 43     STA $4308
//   $81:8AA6  A9 40 00     LDA #$0040
//   $81:8AA9  8D 05 43     STA $4305
//   $81:8AAC  A9 01 18     LDA #$1801
//   $81:8AAF  8D 00 43     STA $4300
//   $81:8AB2  E2 20        SEP #$20
//   $81:8AB4  9C 04 43     STZ $4304
//   $81:8AB7  A9 01        LDA #$01
//   $81:8AB9  8D 0B 42     STA $420B
//   $81:8ABC  C2 20        REP #$20
//   $81:8ABE  A5 4C        LDA $4C
//   $81:8AC0  18           CLC
//   $81:8AC1  69 00 04     ADC #$0400
//   $81:8AC4  8D 16 21     STA $2116
//   $81:8AC7  A9 ED 08     LDA #$08ED
//   $81:8ACA  8D 02 43     STA $4302
//   $81:8ACD  8D 08 43     STA $4308
//   $81:8AD0  A9 40 00     LDA #$0040
//   $81:8AD3  8D 05 43     STA $4305
//   $81:8AD6  A9 01 18     LDA #$1801
//   $81:8AD9  8D 00 43     STA $4300
//   $81:8ADC  E2 20        SEP #$20
//   $81:8ADE  9C 04 43     STZ $4304
//   $81:8AE1  A9 01        LDA #$01
//   $81:8AE3  8D 0B 42     STA $420B
//   $81:8AE6  C2 20        REP #$20
//   $81:8AE8  6B           RTL
#include "recomp_labels.h"
#include "tilemap_upload.h"
#include "wram/animation.h"
#include "wram/tilemap_stream.h"

int CODE_818A6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818A6F_M0X0", 0x818A6F);

    KIT_BLOCK(0x818A6F, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));          // LDA $0895
    kit_and16(cpu, 0xFFF8);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamedRowY)));     // CMP $08A7
    if (!cpu->flag_z) {                                                 // BNE $8A7B
        kit_charge_branch(cpu, 0x818A6F);
        goto upload;
    }

    KIT_BLOCK(0x818A7A, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818A7A);                                                  // RTL: no new row

upload:
    KIT_BLOCK(0x818A7B, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x10}));
    kit_wr16(cpu, kit_abs(cpu, wram::StreamedRowY), cpu->a);            // STA $08A7
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamDirectionY)));  // LDA $1A5B
    if (!cpu->flag_n) {                                                   // BPL $8A88
        kit_charge_branch(cpu, 0x818A7B);
        goto bottom_edge;
    }

    KIT_BLOCK(0x818A83, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));         // LDA $0895: top edge
    goto join;                                                          // BRA $8A8F

bottom_edge:
    KIT_BLOCK(0x818A88, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));         // LDA $0895
    kit_clc(cpu);
    kit_adc16(cpu, 0x00E0);                                             // below the 224-line view

join:
    KIT_BLOCK(0x818A8F, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0x18, 0x6D, 0x85, 0x8D}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x6B}));
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_and16(cpu, 0x03E0);                                             // 32 x tile row
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::TilemapVramBase)));  // ADC $1B13
    kit_charge_dp(cpu, 0x818A8F);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);           // STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // VMADD: first page
    tilemap_upload::dma_buffer(cpu, 0x08AD);
    kit_charge_dp(cpu, 0x818A8F);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));   // LDA $4C
    kit_clc(cpu);
    kit_adc16(cpu, 0x0400);
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // VMADD: second page
    tilemap_upload::dma_buffer(cpu, 0x08ED);
    KIT_RTL(0x818AE8);                                                  // RTL
}
