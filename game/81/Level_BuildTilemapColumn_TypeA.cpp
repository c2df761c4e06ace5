// Builds one tilemap column of a column-ordered level map (map column C =
// 32 bytes of 16 entries, metatile set in the map's bank) into
// TilemapBuildScratch ($0A2D, 36 words: nine metatiles from the camera's
// metatile row down) and continues into CODE_818810, which stores the 32
// words of the view's rows in the section's column buffer.
//
// Returns at once (A = camera x & $FFF8) while the camera's 8-pixel column
// equals $08A3, the column the last upload recorded. Otherwise the column is
// the camera x when $0A75 says the camera moves left, else camera x + $0100;
// the host's column choice may replace it. Each map entry names a metatile
// (bits 0-10, bit 11 entering the address sum as a carry) and its flips (bit
// 14 horizontal: the mirrored tile column, tile words XOR $4000; bit 15
// vertical: rows reversed, XOR $8000). The loop runs with DB = the map bank;
// the tail with DB = the byte at $D6.
//
// The instructions below are reconstructed from the routine's blocks, work
// and cycle counts.
//
// precision: reconstructed
//
//   $81:8705  AD 8B 08     LDA $088B
//   $81:8708  29 F8 FF     AND #$FFF8
//   $81:870B  CD A3 08     CMP $08A3
//   $81:870E  D0 01        BNE $8711
//   $81:8710  6B           RTL
//   $81:8711  AD 75 0A     LDA $0A75
//   $81:8714  10 05        BPL $871B
//   $81:8716  AD 8B 08     LDA $088B
//   $81:8719  80 07        BRA $8722
//   $81:871B  AD 8B 08     LDA $088B
//   $81:871E  18           CLC
//   $81:871F  69 00 01     ADC #$0100
//   $81:8722  A8           TAY
//   $81:8723  29 E0 FF     AND #$FFE0
//   $81:8726  18           CLC
//   $81:8727  65 D3        ADC $D3
//   $81:8729  85 4C        STA $4C
//   $81:872B  AD 95 08     LDA $0895
//   $81:872E  29 E0 01     AND #$01E0
//   $81:8731  4A           LSR A
//   $81:8732  4A           LSR A
//   $81:8733  4A           LSR A
//   $81:8734  4A           LSR A
//   $81:8735  65 4C        ADC $4C
//   $81:8737  85 4C        STA $4C
//   $81:8739  98           TYA
//   $81:873A  4A           LSR A
//   $81:873B  4A           LSR A
//   $81:873C  29 06 00     AND #$0006
//   $81:873F  18           CLC
//   $81:8740  6D 11 1B     ADC $1B11
//   $81:8743  85 4E        STA $4E
//   $81:8745  98           TYA
//   $81:8746  29 18 00     AND #$0018
//   $81:8749  49 18 00     EOR #$0018
//   $81:874C  4A           LSR A
//   $81:874D  4A           LSR A
//   $81:874E  18           CLC
//   $81:874F  6D 11 1B     ADC $1B11
//   $81:8752  85 50        STA $50
//   $81:8754  D4 D5        PEI ($D5)
//   $81:8756  AB           PLB
//   $81:8757  A2 2D 0A     LDX #$0A2D
//   $81:875A  B2 4C        LDA ($4C)
//   $81:875C  30 5C        BMI $87BA
//   $81:875E  89 00 40     BIT #$4000
//   $81:8761  D0 2F        BNE $8792
//   $81:8763  0A           ASL A
//   $81:8764  0A           ASL A
//   $81:8765  0A           ASL A
//   $81:8766  0A           ASL A
//   $81:8767  0A           ASL A
//   $81:8768  65 4E        ADC $4E
//   $81:876A  A8           TAY
//   $81:876B  B9 00 00     LDA $0000,Y
//   $81:876E  95 00        STA $00,X
//   $81:8770  B9 08 00     LDA $0008,Y
//   $81:8773  95 02        STA $02,X
//   $81:8775  B9 10 00     LDA $0010,Y
//   $81:8778  95 04        STA $04,X
//   $81:877A  B9 18 00     LDA $0018,Y
//   $81:877D  95 06        STA $06,X
//   $81:877F  E6 4C        INC $4C
//   $81:8781  E6 4C        INC $4C
//   $81:8783  8A           TXA
//   $81:8784  18           CLC
//   $81:8785  69 08 00     ADC #$0008
//   $81:8788  AA           TAX
//   $81:8789  E0 75 0A     CPX #$0A75
//   $81:878C  D0 CC        BNE $875A
//   $81:878E  AB           PLB
//   $81:878F  4C 10 88     JMP $8810
//   $81:8792  0A           ASL A
//   $81:8793  0A           ASL A
//   $81:8794  0A           ASL A
//   $81:8795  0A           ASL A
//   $81:8796  0A           ASL A
//   $81:8797  65 50        ADC $50
//   $81:8799  A8           TAY
//   $81:879A  B9 00 00     LDA $0000,Y
//   $81:879D  49 00 40     EOR #$4000
//   $81:87A0  95 00        STA $00,X
//   $81:87A2  B9 08 00     LDA $0008,Y
//   $81:87A5  49 00 40     EOR #$4000
//   $81:87A8  95 02        STA $02,X
//   $81:87AA  B9 10 00     LDA $0010,Y
//   $81:87AD  49 00 40     EOR #$4000
//   $81:87B0  95 04        STA $04,X
//   $81:87B2  B9 18 00     LDA $0018,Y
//   $81:87B5  49 00 40     EOR #$4000
//   $81:87B8  80 C3        BRA $877D
//   $81:87BA  89 00 40     BIT #$4000
//   $81:87BD  D0 28        BNE $87E7
//   $81:87BF  0A           ASL A
//   $81:87C0  0A           ASL A
//   $81:87C1  0A           ASL A
//   $81:87C2  0A           ASL A
//   $81:87C3  0A           ASL A
//   $81:87C4  65 4E        ADC $4E
//   $81:87C6  A8           TAY
//   $81:87C7  B9 18 00     LDA $0018,Y
//   $81:87CA  49 00 80     EOR #$8000
//   $81:87CD  95 00        STA $00,X
//   $81:87CF  B9 10 00     LDA $0010,Y
//   $81:87D2  49 00 80     EOR #$8000
//   $81:87D5  95 02        STA $02,X
//   $81:87D7  B9 08 00     LDA $0008,Y
//   $81:87DA  49 00 80     EOR #$8000
//   $81:87DD  95 04        STA $04,X
//   $81:87DF  B9 00 00     LDA $0000,Y
//   $81:87E2  49 00 80     EOR #$8000
//   $81:87E5  80 96        BRA $877D
//   $81:87E7  0A           ASL A
//   $81:87E8  0A           ASL A
//   $81:87E9  0A           ASL A
//   $81:87EA  0A           ASL A
//   $81:87EB  0A           ASL A
//   $81:87EC  65 50        ADC $50
//   $81:87EE  A8           TAY
//   $81:87EF  B9 18 00     LDA $0018,Y
//   $81:87F2  49 00 C0     EOR #$C000
//   $81:87F5  95 00        STA $00,X
//   $81:87F7  B9 10 00     LDA $0010,Y
//   $81:87FA  49 00 C0     EOR #$C000
//   $81:87FD  95 02        STA $02,X
//   $81:87FF  B9 08 00     LDA $0008,Y
//   $81:8802  49 00 C0     EOR #$C000
//   $81:8805  95 04        STA $04,X
//   $81:8807  B9 00 00     LDA $0000,Y
//   $81:880A  49 00 C0     EOR #$C000
//   $81:880D  4C 7D 87     JMP $877D
#include "host_calls.h"
#include "recomp_labels.h"
#include "tilemap_column.h"
#include "wram/animation.h"
#include "wram/tilemap_stream.h"

int Level_BuildTilemapColumn_TypeA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Level_BuildTilemapColumn_TypeA_M0X0", 0x818705);

    KIT_BLOCK(0x818705, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xCD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));          // LDA $088B
    kit_and16(cpu, 0xFFF8);                                             // AND #$FFF8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamedColumnX)));  // CMP $08A3
    if (!cpu->flag_z) {                                                 // BNE $8711
        kit_charge_branch(cpu, 0x818705);
        goto block_8711;
    }

    KIT_BLOCK(0x818710, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x818710);                                                  // RTL: column unchanged

block_8711:
    KIT_BLOCK(0x818711, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::StreamDirectionX)));  // LDA $0A75
    if (!cpu->flag_n) {                                                   // BPL $871B
        kit_charge_branch(cpu, 0x818711);
        goto block_871B;
    }

    KIT_BLOCK(0x818716, kit_cycles(kW16, kW16, {0xAD, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));         // LDA $088B: left edge
    goto select;                                                        // BRA $8722

block_871B:
    KIT_BLOCK(0x81871B, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));         // LDA $088B
    kit_clc(cpu);
    kit_adc16(cpu, 0x0100);                                             // past the right edge

select:
    kit_host_hook(cpu, host_call::stream_column_select);                        // the host's column choice

    KIT_BLOCK(0x818722, kit_cycles(kW16, kW16, {0xA8, 0x29, 0x18, 0x65, 0x85, 0xAD, 0x29, 0x4A, 0x4A, 0x4A, 0x4A,
                                                0x65, 0x85, 0x98, 0x4A, 0x4A, 0x29, 0x18, 0x6D, 0x85, 0x98, 0x29,
                                                0x49, 0x4A, 0x4A, 0x18, 0x6D, 0x85, 0xD4, 0xAB, 0xA2}));
    kit_tay16(cpu);                                                     // TAY: x
    kit_and16(cpu, 0xFFE0);                                             // 32 bytes per map column
    kit_clc(cpu);
    kit_charge_dp(cpu, 0x818722);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::LevelMapPointers)));  // ADC $D3
    kit_charge_dp(cpu, 0x818722);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);           // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY)));         // LDA $0895
    kit_and16(cpu, 0x01E0);
    for (int i = 0; i < 4; ++i) kit_lsr_a16(cpu);                       // 2 x metatile row (carry clear)
    kit_charge_dp(cpu, 0x818722);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer)));   // ADC $4C
    kit_charge_dp(cpu, 0x818722);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);           // STA $4C
    kit_tya16(cpu);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);
    kit_and16(cpu, 0x0006);                                             // 2c
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::MetatileSetAddress)));  // ADC $1B11
    kit_charge_dp(cpu, 0x818722);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchWords), cpu->a);             // STA $4E
    kit_tya16(cpu);
    kit_and16(cpu, 0x0018);
    kit_eor16(cpu, 0x0018);
    kit_lsr_a16(cpu);
    kit_lsr_a16(cpu);                                                   // 2(3 - c)
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::MetatileSetAddress)));  // ADC $1B11
    kit_charge_dp(cpu, 0x818722);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchWords + 2), cpu->a);         // STA $50
    kit_charge_dp(cpu, 0x818722);
    kit_pei(cpu, wram::LevelMapBank);                                   // PEI ($D5)
    kit_plb(cpu);                                                       // DB = map bank
    kit_ldx16(cpu, wram::TilemapBuildScratch);                          // LDX #$0A2D

block_875A:
    KIT_BLOCK(0x81875A, kit_cycles(kW16, kW16, {0xB2, 0x30}));
    kit_charge_dp(cpu, 0x81875A);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind(cpu, wram::ScratchPointer)));  // LDA ($4C): map entry
    if (cpu->flag_n) {                                                     // BMI $87BA
        kit_charge_branch(cpu, 0x81875A);
        goto block_87BA;
    }

    KIT_BLOCK(0x81875E, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                         // BIT #$4000
    if (!cpu->flag_z) {                                                 // BNE $8792
        kit_charge_branch(cpu, 0x81875E);
        goto block_8792;
    }

    KIT_BLOCK(0x818763, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x95, 0xB9, 0x95,
                                                0xB9, 0x95, 0xB9}));
    tilemap_column::metatile_address(cpu, 0x818763, wram::ScratchWords);  // no flip
    tilemap_column::tile_column(cpu, 0x818763, tilemap_column::kRowsDown, 0);

block_877D:
    KIT_BLOCK(0x81877D, kit_cycles(kW16, kW16, {0x95, 0xE6, 0xE6, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_charge_dp(cpu, 0x81877D);
    kit_wr16(cpu, kit_dp_x(cpu, 0x06), cpu->a);                         // STA $06,X
    kit_charge_dp(cpu, 0x81877D);
    kit_inc16(cpu, kit_dp(cpu, wram::ScratchPointer));                  // INC $4C
    kit_charge_dp(cpu, 0x81877D);
    kit_inc16(cpu, kit_dp(cpu, wram::ScratchPointer));                  // INC $4C
    kit_txa16(cpu);
    kit_clc(cpu);
    kit_adc16(cpu, 0x0008);
    kit_tax16(cpu);
    kit_cpx16(cpu, wram::TilemapBuildScratch + 0x48);                   // CPX #$0A75
    if (!cpu->flag_z) {                                                 // BNE $875A
        kit_charge_branch(cpu, 0x81877D);
        goto block_875A;
    }

    KIT_BLOCK(0x81878E, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                                                       // DB = the byte at $D6
    KIT_JMP(lbl::CODE_818810, 0x81878F);                                // JMP $8810

block_8792:
    KIT_BLOCK(0x818792, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9,
                                                0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    tilemap_column::metatile_address(cpu, 0x818792, wram::ScratchWords + 2);  // horizontal flip
    tilemap_column::tile_column(cpu, 0x818792, tilemap_column::kRowsDown, 0x4000);
    goto block_877D;                                                    // BRA $877D

block_87BA:
    KIT_BLOCK(0x8187BA, kit_cycles(kW16, kW16, {0x89, 0xD0}));
    kit_bit_imm16(cpu, 0x4000);                                         // BIT #$4000
    if (!cpu->flag_z) {                                                 // BNE $87E7
        kit_charge_branch(cpu, 0x8187BA);
        goto block_87E7;
    }

    KIT_BLOCK(0x8187BF, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9,
                                                0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x80}));
    tilemap_column::metatile_address(cpu, 0x8187BF, wram::ScratchWords);  // vertical flip
    tilemap_column::tile_column(cpu, 0x8187BF, tilemap_column::kRowsUp, 0x8000);
    goto block_877D;                                                    // BRA $877D

block_87E7:
    KIT_BLOCK(0x8187E7, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x65, 0xA8, 0xB9, 0x49, 0x95, 0xB9,
                                                0x49, 0x95, 0xB9, 0x49, 0x95, 0xB9, 0x49, 0x4C}));
    tilemap_column::metatile_address(cpu, 0x8187E7, wram::ScratchWords + 2);  // both flips
    tilemap_column::tile_column(cpu, 0x8187E7, tilemap_column::kRowsUp, 0xC000);
    goto block_877D;                                                    // JMP $877D
}
