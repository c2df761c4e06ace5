// The shared bodies of the 61 tile-shape height routines of bank $81
// ($81:8547-$81:86E4). Each takes the probe's offset inside a 16-pixel
// terrain column in A (0-15) and returns the surface height there in A, a
// signed 16-bit number of pixels above the tile's bottom edge, computed in
// 16-bit arithmetic that wraps. They are entered only by the shape dispatch
// CODE_818448 (its JMP ($009A) hands the lookup's frame over), so their RTS
// returns behind the lookup's JSR. None reads memory but its return address
// (the curve shapes also read the height profile TileShapeCurve at
// $81:86E5), none writes memory, calls another or runs into the next label;
// Y, D and DB stay, X stays except in the curve shapes (TAX: X = the
// offset).
//
// Each body below is one instruction form; the routines of a form differ in
// their entry and in the immediate c:
//   constant       LDA #c                          no surface ($FFFF), flat
//   times4_plus    ASL A, ASL A, CLC, ADC #c       slope 4 above 0
//   times4         ASL A, ASL A                    slope 4 from 0
//   times4_minus   ASL A, ASL A, SEC, SBC #c       slope 4 below 0
//   times4_limited ASL A, ASL A, SEC, SBC #$0010, CMP #$000F, BMI/BPL over
//                  LDA #$000F                      the two limited slopes
//   times2_plus / times2 / times2_minus            slope 2
//   minus / unchanged / plus                       slope 1
//   curve_plus / curve / curve_minus               TAX, LDA $81:86E5,X,
//                  AND #$00FF, then CLC, ADC #c or SEC, SBC #c or nothing
//   quarter_plus / quarter                         slope 1/4 (LSR A, LSR A)
//   half_minus / half / half_plus                  slope 1/2 (LSR A)
// Every form but the limited slopes is one block up to its RTS.
//
// The listings are in the routine files. Each block is at these addresses:
// block values: constant_at = $81:8547 $81:854B $81:854F $81:8553 $81:8557 $81:855B $81:855F $81:8563 $81:8567
// block values: times4_plus_at = $81:856B
// block values: times4_at = $81:8572
// block values: times4_minus_at = $81:8575 $81:857C $81:8583
// block values: below15_at = $81:858A
// block values: from15_at = $81:8599
// block values: limit_at = $81:8595 $81:85A4
// block values: limited_rts_at = $81:8598 $81:85A7
// block values: times2_plus_at = $81:85A8 $81:85AE $81:85B4
// block values: times2_at = $81:85BA
// block values: times2_minus_at = $81:85BC $81:85C2 $81:85C8
// block values: minus_at = $81:85CE $81:85D3 $81:85D8
// block values: unchanged_at = $81:85DD
// block values: plus_at = $81:85DE $81:85E3 $81:85E8 $81:85ED $81:85F2 $81:85F7 $81:85FC
// block values: curve_plus_at = $81:8601 $81:860E $81:861B $81:8628 $81:8635 $81:8642 $81:864F
// block values: curve_at = $81:865C
// block values: curve_minus_at = $81:8665 $81:8672
// block values: quarter_plus_at = $81:867F $81:8686 $81:868D $81:8694 $81:869B $81:86A2 $81:86A9
// block values: quarter_at = $81:86B0
// block values: half_minus_at = $81:86B3
// block values: half_at = $81:86B9
// block values: half_plus_at = $81:86BB $81:86C1 $81:86C7 $81:86CD $81:86D3 $81:86D9 $81:86DF
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace tile_shape {

// TileShapeCurve: the height profile of the curve shapes, one byte per
// offset, right behind the last routine's RTS.
inline constexpr uint32_t kTileShapeCurve = 0x8186E5;

// Instruction runs inside a block (the caller's KIT_BLOCK charges them).
inline void plus_c(RecompCpu* cpu, uint16_t c) {
    kit_clc(cpu);      // CLC
    kit_adc16(cpu, c); // ADC #c
}

inline void minus_c(RecompCpu* cpu, uint16_t c) {
    kit_sec(cpu);      // SEC
    kit_sbc16(cpu, c); // SBC #c
}

// The curve's byte at the offset: a word load, its high byte masked.
inline void curve_byte(RecompCpu* cpu) {
    kit_tax16(cpu);                                                  // TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kTileShapeCurve))); // LDA $81:86E5,X
    kit_and16(cpu, 0x00FF);                                          // AND #$00FF
}

// ---- Constant height ----------------------------------------------------------

inline int constant(RecompCpu* cpu, const char* name, uint32_t constant_at, uint16_t c) {
    KIT_PROLOGUE(name, constant_at);
    KIT_BLOCK(constant_at, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, c);            // LDA #c
    KIT_RTS(constant_at + 3);     // RTS
}

// ---- Slope 4 --------------------------------------------------------------------

inline int times4_plus(RecompCpu* cpu, const char* name, uint32_t times4_plus_at, uint16_t c) {
    KIT_PROLOGUE(name, times4_plus_at);
    KIT_BLOCK(times4_plus_at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x18, 0x69, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    kit_asl_a16(cpu);             // ASL A
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(times4_plus_at + 6);  // RTS
}

inline int times4(RecompCpu* cpu, const char* name, uint32_t times4_at) {
    KIT_PROLOGUE(name, times4_at);
    KIT_BLOCK(times4_at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    kit_asl_a16(cpu);             // ASL A
    KIT_RTS(times4_at + 2);       // RTS
}

inline int times4_minus(RecompCpu* cpu, const char* name, uint32_t times4_minus_at, uint16_t c) {
    KIT_PROLOGUE(name, times4_minus_at);
    KIT_BLOCK(times4_minus_at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    kit_asl_a16(cpu);             // ASL A
    minus_c(cpu, c);              // SEC; SBC #c
    KIT_RTS(times4_minus_at + 6); // RTS
}

// A x 4 - 16 compared with 15: `keep_below` keeps it while below 15 (BMI
// over the LDA #$000F), else it is kept from 15 up (BPL over it).
inline int times4_limited(RecompCpu* cpu, const char* name, uint32_t entry, bool keep_below) {
    KIT_PROLOGUE(name, entry);
    const uint32_t limit_at = entry + 0x0B;
    const uint32_t limited_rts_at = entry + 0x0E;
    if (keep_below) {
        const uint32_t below15_at = entry;
        KIT_BLOCK(below15_at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0xC9, 0x30}));
    } else {
        const uint32_t from15_at = entry;
        KIT_BLOCK(from15_at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x38, 0xE9, 0xC9, 0x10}));
    }
    kit_asl_a16(cpu);       // ASL A
    kit_asl_a16(cpu);       // ASL A
    minus_c(cpu, 0x0010);   // SEC; SBC #$0010
    kit_cmp16(cpu, 0x000F); // CMP #$000F
    if (keep_below ? cpu->flag_n : !cpu->flag_n) { // BMI / BPL to the RTS
        kit_charge_branch(cpu, entry);
        goto rts;
    }

    KIT_BLOCK(limit_at, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x000F); // LDA #$000F

rts:
    KIT_BLOCK(limited_rts_at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(limited_rts_at); // RTS
}

// ---- Slope 2 --------------------------------------------------------------------

inline int times2_plus(RecompCpu* cpu, const char* name, uint32_t times2_plus_at, uint16_t c) {
    KIT_PROLOGUE(name, times2_plus_at);
    KIT_BLOCK(times2_plus_at, kit_cycles(kW16, kW16, {0x0A, 0x18, 0x69, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(times2_plus_at + 5);  // RTS
}

inline int times2(RecompCpu* cpu, const char* name, uint32_t times2_at) {
    KIT_PROLOGUE(name, times2_at);
    KIT_BLOCK(times2_at, kit_cycles(kW16, kW16, {0x0A, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    KIT_RTS(times2_at + 1);       // RTS
}

inline int times2_minus(RecompCpu* cpu, const char* name, uint32_t times2_minus_at, uint16_t c) {
    KIT_PROLOGUE(name, times2_minus_at);
    KIT_BLOCK(times2_minus_at, kit_cycles(kW16, kW16, {0x0A, 0x38, 0xE9, 0x60}));
    kit_asl_a16(cpu);             // ASL A
    minus_c(cpu, c);              // SEC; SBC #c
    KIT_RTS(times2_minus_at + 5); // RTS
}

// ---- Slope 1 --------------------------------------------------------------------

inline int minus(RecompCpu* cpu, const char* name, uint32_t minus_at, uint16_t c) {
    KIT_PROLOGUE(name, minus_at);
    KIT_BLOCK(minus_at, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x60}));
    minus_c(cpu, c);              // SEC; SBC #c
    KIT_RTS(minus_at + 4);        // RTS
}

// A lone RTS: A and the flags stay as on entry.
inline int unchanged(RecompCpu* cpu, const char* name, uint32_t unchanged_at) {
    KIT_PROLOGUE(name, unchanged_at);
    KIT_BLOCK(unchanged_at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(unchanged_at);        // RTS
}

inline int plus(RecompCpu* cpu, const char* name, uint32_t plus_at, uint16_t c) {
    KIT_PROLOGUE(name, plus_at);
    KIT_BLOCK(plus_at, kit_cycles(kW16, kW16, {0x18, 0x69, 0x60}));
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(plus_at + 4);         // RTS
}

// ---- Curve ----------------------------------------------------------------------

inline int curve_plus(RecompCpu* cpu, const char* name, uint32_t curve_plus_at, uint16_t c) {
    KIT_PROLOGUE(name, curve_plus_at);
    KIT_BLOCK(curve_plus_at, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x18, 0x69, 0x60}));
    curve_byte(cpu);              // TAX; LDA $81:86E5,X; AND #$00FF
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(curve_plus_at + 12);  // RTS
}

inline int curve(RecompCpu* cpu, const char* name, uint32_t curve_at) {
    KIT_PROLOGUE(name, curve_at);
    KIT_BLOCK(curve_at, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x60}));
    curve_byte(cpu);              // TAX; LDA $81:86E5,X; AND #$00FF
    KIT_RTS(curve_at + 8);        // RTS
}

inline int curve_minus(RecompCpu* cpu, const char* name, uint32_t curve_minus_at, uint16_t c) {
    KIT_PROLOGUE(name, curve_minus_at);
    KIT_BLOCK(curve_minus_at, kit_cycles(kW16, kW16, {0xAA, 0xBF, 0x29, 0x38, 0xE9, 0x60}));
    curve_byte(cpu);              // TAX; LDA $81:86E5,X; AND #$00FF
    minus_c(cpu, c);              // SEC; SBC #c
    KIT_RTS(curve_minus_at + 12); // RTS
}

// ---- Slope 1/4 ------------------------------------------------------------------

inline int quarter_plus(RecompCpu* cpu, const char* name, uint32_t quarter_plus_at, uint16_t c) {
    KIT_PROLOGUE(name, quarter_plus_at);
    KIT_BLOCK(quarter_plus_at, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16(cpu);             // LSR A
    kit_lsr_a16(cpu);             // LSR A
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(quarter_plus_at + 6); // RTS
}

inline int quarter(RecompCpu* cpu, const char* name, uint32_t quarter_at) {
    KIT_PROLOGUE(name, quarter_at);
    KIT_BLOCK(quarter_at, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x60}));
    kit_lsr_a16(cpu);             // LSR A
    kit_lsr_a16(cpu);             // LSR A
    KIT_RTS(quarter_at + 2);      // RTS
}

// ---- Slope 1/2 ------------------------------------------------------------------

inline int half_minus(RecompCpu* cpu, const char* name, uint32_t half_minus_at, uint16_t c) {
    KIT_PROLOGUE(name, half_minus_at);
    KIT_BLOCK(half_minus_at, kit_cycles(kW16, kW16, {0x4A, 0x38, 0xE9, 0x60}));
    kit_lsr_a16(cpu);             // LSR A
    minus_c(cpu, c);              // SEC; SBC #c
    KIT_RTS(half_minus_at + 5);   // RTS
}

inline int half(RecompCpu* cpu, const char* name, uint32_t half_at) {
    KIT_PROLOGUE(name, half_at);
    KIT_BLOCK(half_at, kit_cycles(kW16, kW16, {0x4A, 0x60}));
    kit_lsr_a16(cpu);             // LSR A
    KIT_RTS(half_at + 1);         // RTS
}

inline int half_plus(RecompCpu* cpu, const char* name, uint32_t half_plus_at, uint16_t c) {
    KIT_PROLOGUE(name, half_plus_at);
    KIT_BLOCK(half_plus_at, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x69, 0x60}));
    kit_lsr_a16(cpu);             // LSR A
    plus_c(cpu, c);               // CLC; ADC #c
    KIT_RTS(half_plus_at + 5);    // RTS
}

} // namespace tile_shape
