// Uploads the second layer's tilemap row (ring $096D/$09AD, tilemap at VRAM
// word address $7800) as the main layer's row upload does, compared with the
// main layer's $08A7 but without recording it: it runs before the main
// layer's upload in the same vertical blank.
//
// precision: instruction
//
//   $81:8AE9  AD 95 08     LDA $0895
//   $81:8AEC  29 F8 FF     AND #$FFF8
//   $81:8AEF  CD A7 08     CMP $08A7
//   $81:8AF2  D0 01        BNE $8AF5
//   $81:8AF4  6B           RTL
//   $81:8AF5  AD 5B 1A     LDA $1A5B
//   $81:8AF8  10 05        BPL $8AFF
//   $81:8AFA  AD 95 08     LDA $0895
//   $81:8AFD  80 07        BRA $8B06
//   $81:8AFF  AD 95 08     LDA $0895
//   $81:8B02  18           CLC
//   $81:8B03  69 E0 00     ADC #$00E0
//   $81:8B06  0A           ASL A
//   $81:8B07  0A           ASL A
//   $81:8B08  29 E0 03     AND #$03E0
//   $81:8B0B  18           CLC
//   $81:8B0C  69 00 78     ADC #$7800
//   $81:8B0F  85 4C        STA $4C
//   $81:8B11  8D 16 21     STA $2116
//   $81:8B14  A9 6D 09     LDA #$096D
//   $81:8B17  8D 02 43     STA $4302
//   $81:8B1A  8D 08 43     STA $4308
//   $81:8B1D  A9 40 00     LDA #$0040
//   $81:8B20  8D 05 43     STA $4305
//   $81:8B23  A9 01 18     LDA #$1801
//   $81:8B26  8D 00 43     STA $4300
//   $81:8B29  E2 20        SEP #$20
//   $81:8B2B  9C 04 43     STZ $4304
//   $81:8B2E  A9 01        LDA #$01
//   $81:8B30  8D 0B 42     STA $420B
//   $81:8B33  C2 20        REP #$20
//   $81:8B35  A5 4C        LDA $4C
//   $81:8B37  18           CLC
//   $81:8B38  69 00 04     ADC #$0400
//   $81:8B3B  8D 16 21     STA $2116
//   $81:8B3E  A9 AD 09     LDA #$09AD
//   $81:8B41  8D 02 43     STA $4302
//   $81:8B44  8D 08 43     STA $4308
//   $81:8B47  A9 40 00     LDA #$0040
//   $81:8B4A  8D 05 43     STA $4305
//   $81:8B4D  A9 01 18     LDA #$1801
//   $81:8B50  8D 00 43     STA $4300
//   $81:8B53  E2 20        SEP #$20
//   $81:8B55  9C 04 43     STZ $4304
//   $81:8B58  A9 01        LDA #$01
//   $81:8B5A  8D 0B 42     STA $420B
//   $81:8B5D  C2 20        REP #$20
//   $81:8B5F  6B           RTL
#include "recomp_labels.h"
#include "tilemap_upload.h"
#include "wram/animation.h"
#include "wram/tilemap_stream.h"

int CODE_818AE9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818AE9_M0X0", 0x818AE9);

    KIT_BLOCK(0x818AE9, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));          // LDA $0895
    kit_and16(cpu, 0xFFF8);
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamedRowY)));     // CMP $08A7
    if (!cpu->flag_z) {                                                 // BNE $8AF5
        kit_charge_branch(cpu, 0x818AE9);
        goto upload;
    }

    KIT_BLOCK(0x818AF4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818AF4);                                                  // RTL: no new row

upload:
    KIT_BLOCK(0x818AF5, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamDirectionY)));  // LDA $1A5B
    if (!cpu->flag_n) {                                                   // BPL $8AFF
        kit_charge_branch(cpu, 0x818AF5);
        goto bottom_edge;
    }

    KIT_BLOCK(0x818AFA, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));         // LDA $0895: top edge
    goto join;                                                          // BRA $8B06

bottom_edge:
    KIT_BLOCK(0x818AFF, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));         // LDA $0895
    kit_clc(cpu);
    kit_adc16(cpu, 0x00E0);                                             // below the 224-line view

join:
    KIT_BLOCK(0x818B06, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x29, 0x18, 0x69, 0x85, 0x8D}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D}) + kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                            kit_cycles(kW8, kW16, {0x9C, 0xA9, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0x6B}));
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_and16(cpu, 0x03E0);                                             // 32 x tile row
    kit_clc(cpu);
    kit_adc16(cpu, 0x7800);                                             // ADC #$7800
    kit_charge_dp(cpu, 0x818B06);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);           // STA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // VMADD: first page
    tilemap_upload::dma_buffer(cpu, 0x096D);
    kit_charge_dp(cpu, 0x818B06);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));   // LDA $4C
    kit_clc(cpu);
    kit_adc16(cpu, 0x0400);
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                        // VMADD: second page
    tilemap_upload::dma_buffer(cpu, 0x09AD);
    KIT_RTL(0x818B5F);                                                  // RTL
}
