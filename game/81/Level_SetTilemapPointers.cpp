// Points the tilemap streaming and the terrain query at one map layout: A is
// the layout number n (0 to 13). Copies the layout's entries of the six
// tables at $81:8B94-$81:8C65 to the map pointer (dp $D3-$D5), the metatile
// set bank (dp $D6, $80 for a table byte 0), the terrain pointer (dp $D7-$D9,
// dp $DA always $80), the terrain limit (dp $DB), the metatile set address
// ($1B11), the streamed tilemap's VRAM word address ($1B13) and the terrain
// handler ($1B0F), in that order. dp $4C keeps n; X = 3n, Y = 2n on return;
// the caller's data bank is kept. Described by its steps, so written by its
// effect: it yields only at its entry.
//
// The bytes below are reconstructed from the routine's steps.
//
// precision: effect
//
//   $81:8C66  8B           PHB
//   $81:8C67  4B           PHK
//   $81:8C68  AB           PLB
//   $81:8C69  85 4C        STA $4C
//   $81:8C6B  0A           ASL A
//   $81:8C6C  A8           TAY
//   $81:8C6D  18           CLC
//   $81:8C6E  65 4C        ADC $4C
//   $81:8C70  AA           TAX
//   $81:8C71  BD 94 8B     LDA $8B94,X
//   $81:8C74  85 D3        STA $D3
//   $81:8C76  E2 20        SEP #$20
//   $81:8C78  BD C0 8B     LDA $8BC0,X
//   $81:8C7B  D0 02        BNE $8C7F
//   $81:8C7D  A9 80        LDA #$80
//   $81:8C7F  EB           XBA
//   $81:8C80  BD 96 8B     LDA $8B96,X
//   $81:8C83  C2 20        REP #$20
//   $81:8C85  85 D5        STA $D5
//   $81:8C87  BD 04 8C     LDA $8C04,X
//   $81:8C8A  85 D7        STA $D7
//   $81:8C8C  BD 06 8C     LDA $8C06,X
//   $81:8C8F  29 FF 00     AND #$00FF
//   $81:8C92  09 00 80     ORA #$8000
//   $81:8C95  85 D9        STA $D9
//   $81:8C97  BD BE 8B     LDA $8BBE,X
//   $81:8C9A  8D 11 1B     STA $1B11
//   $81:8C9D  B9 E8 8B     LDA $8BE8,Y
//   $81:8CA0  8D 13 1B     STA $1B13
//   $81:8CA3  B9 2E 8C     LDA $8C2E,Y
//   $81:8CA6  85 DB        STA $DB
//   $81:8CA8  B9 4A 8C     LDA $8C4A,Y
//   $81:8CAB  8D 0F 1B     STA $1B0F
//   $81:8CAE  AB           PLB
//   $81:8CAF  6B           RTL
#include "recomp_labels.h"

namespace Level_SetTilemapPointers_ns {

// LDA table,X or table,Y (16-bit), with the page cycle of the indexed read.
uint16_t table16(RecompCpu* cpu, const KitFrame& kf_, uint16_t table, uint16_t index) {
    kit_charge_page_cross(cpu, kf_.entry_addr, table, index);
    return kit_rd16(cpu, kit_abs(cpu, static_cast<uint16_t>(table + index)));
}

void store_dp16(RecompCpu* cpu, const KitFrame& kf_, uint8_t off, uint16_t v) {
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_wr16(cpu, kit_dp(cpu, off), v);
}

KIT_EFFECT_BODY(set_pointers) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0x85, 0x0A, 0xA8, 0x18, 0x65, 0xAA}));
    kit_phb(cpu);
    kit_phk(cpu);
    kit_plb(cpu);
    store_dp16(cpu, kf_, 0x4C, cpu->a);                       // STA $4C
    kit_asl_a16(cpu);                                         // ASL A
    kit_tay16(cpu);                                           // TAY: 2n
    kit_clc(cpu);
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C)));         // ADC $4C
    kit_tax16(cpu);                                           // TAX: 3n
    const uint16_t x = cpu->x, y = cpu->y;

    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x85}) + kit_cycles(kW8, kW16, {0xE2, 0xBD, 0xD0}));
    kit_lda16(cpu, table16(cpu, kf_, 0x8B94, x));             // map address
    store_dp16(cpu, kf_, 0xD3, cpu->a);
    kit_sep(cpu, 0x20);
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x8BC0, x);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(0x8BC0 + x))));  // metatile set bank
    if (!cpu->flag_z) {
        kit_extra_cycle(cpu, kf_.entry_addr);                 // BNE taken
    } else {
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xA9}));
        kit_lda8(cpu, 0x80);                                  // bank 0 stands for $80
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW8, kW16, {0xEB, 0xBD}) + kit_cycles(kW16, kW16, {0xC2, 0x85}));
    kit_xba(cpu);
    kit_charge_page_cross(cpu, kf_.entry_addr, 0x8B96, x);
    kit_lda8(cpu, kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(0x8B96 + x))));  // map bank
    kit_rep(cpu, 0x20);
    store_dp16(cpu, kf_, 0xD5, cpu->a);                       // $D5 map bank, $D6 metatile set bank

    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x85, 0xBD, 0x29, 0x09, 0x85}));
    kit_lda16(cpu, table16(cpu, kf_, 0x8C04, x));             // terrain table address
    store_dp16(cpu, kf_, 0xD7, cpu->a);
    kit_lda16(cpu, table16(cpu, kf_, 0x8C06, x));
    kit_and16(cpu, 0x00FF);
    kit_ora16(cpu, 0x8000);
    store_dp16(cpu, kf_, 0xD9, cpu->a);                       // terrain bank, $DA = $80

    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xBD, 0x8D, 0xB9, 0x8D, 0xB9, 0x85, 0xB9, 0x8D, 0xAB, 0x6B}));
    kit_lda16(cpu, table16(cpu, kf_, 0x8BBE, x));
    kit_wr16(cpu, kit_abs(cpu, 0x1B11), cpu->a);              // metatile set address
    kit_lda16(cpu, table16(cpu, kf_, 0x8BE8, y));
    kit_wr16(cpu, kit_abs(cpu, 0x1B13), cpu->a);              // TilemapVramBase
    kit_lda16(cpu, table16(cpu, kf_, 0x8C2E, y));
    store_dp16(cpu, kf_, 0xDB, cpu->a);                       // terrain limit
    kit_lda16(cpu, table16(cpu, kf_, 0x8C4A, y));
    kit_wr16(cpu, kit_abs(cpu, 0x1B0F), cpu->a);              // TerrainHandlerPointer
    kit_plb(cpu);
    KIT_RTL(kf_.entry_addr);
}

} // namespace Level_SetTilemapPointers_ns

int Level_SetTilemapPointers_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "Level_SetTilemapPointers_M0X0", 0x818C66, Level_SetTilemapPointers_ns::set_pointers);
}
