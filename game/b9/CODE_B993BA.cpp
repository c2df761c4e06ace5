// Initial tilemap fill: 33 columns built (TypeA) and uploaded while camera x
// steps by 8 from $FEF8 to $FFF8 at camera y $0100 (the loop ends on the zero
// sum; camera x stays $FFF8); the 1024 words at $7800 are read back
// into $7E:2000 and written to $7400.
//
// Bytes reconstructed from the routine's steps and block addresses.
//
// precision: instruction
//
//   $B9:93BA  9C 75 0A     STZ $0A75
//   $B9:93BD  9C 5B 1A     STZ $1A5B
//   $B9:93C0  A9 00 01     LDA #$0100
//   $B9:93C3  8D 95 08     STA $0895
//   $B9:93C6  9C 97 08     STZ $0897
//   $B9:93C9  A9 F8 FE     LDA #$FEF8
//   $B9:93CC  8D 8B 08     STA $088B
//   $B9:93CF  22 05 87 81  JSL $81:8705
//   $B9:93D3  22 3F 88 81  JSL $81:883F
//   $B9:93D7  AD 8B 08     LDA $088B
//   $B9:93DA  18           CLC
//   $B9:93DB  69 08 00     ADC #$0008
//   $B9:93DE  D0 EC        BNE $93CC
//   $B9:93E0  A9 00 78     LDA #$7800
//   $B9:93E3  8D 16 21     STA $2116
//   $B9:93E6  AD 39 21     LDA $2139
//   $B9:93E9  A2 00 00     LDX #$0000
//   $B9:93EC  AD 39 21     LDA $2139
//   $B9:93EF  9F 00 20 7E  STA $7E:2000,X
//   $B9:93F3  E8           INX
//   $B9:93F4  E8           INX
//   $B9:93F5  E0 00 08     CPX #$0800
//   $B9:93F8  D0 F2        BNE $93EC
//   $B9:93FA  A9 00 74     LDA #$7400
//   $B9:93FD  8D 16 21     STA $2116
//   $B9:9400  A2 00 00     LDX #$0000
//   $B9:9403  BF 00 20 7E  LDA $7E:2000,X
//   $B9:9407  8D 18 21     STA $2118
//   $B9:940A  E8           INX
//   $B9:940B  E8           INX
//   $B9:940C  E0 00 08     CPX #$0800
//   $B9:940F  D0 F2        BNE $9403
//   $B9:9411  60           RTS
#include "recomp_labels.h"
#include "wram/level_setup.h"
#include "wram/tilemap_stream.h"

int CODE_B993BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B993BA_M0X0", 0xB993BA);

    KIT_BLOCK(0xB993BA, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0xA9, 0x8D, 0x9C, 0xA9}));
    kit_wr16(cpu, kit_abs(cpu, wram::StreamDirectionX), 0);  // STZ $0A75
    kit_wr16(cpu, kit_abs(cpu, wram::StreamDirectionY), 0);  // STZ $1A5B
    kit_lda16(cpu, 0x0100);  // LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, wram::CameraY), cpu->a);  // STA $0895
    kit_wr16(cpu, kit_abs(cpu, wram::CameraYCompanion), 0);  // STZ $0897
    kit_lda16(cpu, 0xFEF8);  // LDA #$FEF8

block_93CC:
    KIT_BLOCK(0xB993CC, kit_cycles(kW16, kW16, {0x8D}));
    kit_wr16(cpu, kit_abs(cpu, wram::CameraX), cpu->a);  // STA $088B

    KIT_BLOCK(0xB993CF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0xB993CF);  // JSL $81:8705

    KIT_BLOCK(0xB993D3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_DMATilemapColumnToVRAM, 0xB993D3);  // JSL $81:883F

    KIT_BLOCK(0xB993D7, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraX)));  // LDA $088B
    kit_clc(cpu);  // CLC
    kit_adc16(cpu, 0x0008);  // ADC #$0008
    if (!cpu->flag_z) {  // BNE $93CC
        kit_charge_branch(cpu, 0xB993D7);
        goto block_93CC;
    }

    KIT_BLOCK(0xB993E0, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xAD, 0xA2}));
    kit_lda16(cpu, 0x7800);  // LDA #$7800
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);  // STA $2116
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));  // LDA $2139
    kit_ldx16(cpu, 0x0000);  // LDX #$0000

block_93EC:
    KIT_BLOCK(0xB993EC, kit_cycles(kW16, kW16, {0xAD, 0x9F, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2139)));  // LDA $2139
    kit_wr16(cpu, kit_long_x(cpu, 0x7E2000), cpu->a);  // STA $7E:2000,X
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0800);  // CPX #$0800
    if (!cpu->flag_z) {  // BNE $93EC
        kit_charge_branch(cpu, 0xB993EC);
        goto block_93EC;
    }

    KIT_BLOCK(0xB993FA, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2}));
    kit_lda16(cpu, 0x7400);  // LDA #$7400
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);  // STA $2116
    kit_ldx16(cpu, 0x0000);  // LDX #$0000

block_9403:
    KIT_BLOCK(0xB99403, kit_cycles(kW16, kW16, {0xBF, 0x8D, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7E2000)));  // LDA $7E:2000,X
    kit_wr16(cpu, kit_abs(cpu, 0x2118), cpu->a);  // STA $2118
    kit_inx16(cpu);  // INX
    kit_inx16(cpu);  // INX
    kit_cpx16(cpu, 0x0800);  // CPX #$0800
    if (!cpu->flag_z) {  // BNE $9403
        kit_charge_branch(cpu, 0xB99403);
        goto block_9403;
    }

    KIT_BLOCK(0xB99411, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB99411);  // RTS
}
