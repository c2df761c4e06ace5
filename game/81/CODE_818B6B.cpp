// Per-frame tilemap streaming of two layers of one column-ordered map
// layout: the second layer's column and row into section $C0 ($08A1 =
// $00C0) from the map $4B00 bytes after the main one (dp $D3 raised, the
// bank unchanged, and restored after), then the main layer's column and row
// into section 0. The last row builder runs with this routine's entry frame.
//
// The instructions below are reconstructed from the routine's steps and
// call sites.
//
// free bytes: $81:8B71 $81:8B77 $81:8B81 $81:8B87 $D3 direct page, not absolute $00D3 (shortest)
// extent: $81:8B6B-$8B93, the routine's stated addresses
// stated at: $81:8B79 JSL Level_BuildTilemapColumn_TypeA
// stated at: $81:8B7D JSL CODE_81890E
// stated at: $81:8B81 block
// stated at: $81:8B8C JSL Level_BuildTilemapColumn_TypeA
// stated at: $81:8B90 block
//
// precision: reconstructed
//
//   $81:8B6B  A9 C0 00     LDA #$00C0
//   $81:8B6E  8D A1 08     STA $08A1
//   $81:8B71  A5 D3        LDA $D3
//   $81:8B73  18           CLC
//   $81:8B74  69 00 4B     ADC #$4B00
//   $81:8B77  85 D3        STA $D3
//   $81:8B79  22 05 87 81  JSL $81:8705
//   $81:8B7D  22 0E 89 81  JSL $81:890E
//   $81:8B81  A5 D3        LDA $D3
//   $81:8B83  38           SEC
//   $81:8B84  E9 00 4B     SBC #$4B00
//   $81:8B87  85 D3        STA $D3
//   $81:8B89  9C A1 08     STZ $08A1
//   $81:8B8C  22 05 87 81  JSL $81:8705
//   $81:8B90  5C 0E 89 81  JML $81:890E
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_818B6B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_818B6B_M0X0", 0x818B6B);

    KIT_BLOCK(0x818B6B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0x18, 0x69, 0x85, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x00C0);                                    // $81:8B6B  LDA #$00C0
    kit_wr16(cpu, kit_abs(cpu, 0x08A1), cpu->a);                         // $81:8B6E  STA $08A1
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818B6B, 0xD3))); // $81:8B71  LDA $D3
    kit_clc(cpu);                                                        // $81:8B73  CLC
    kit_adc16(cpu, 0x4B00);                                              // $81:8B74  ADC #$4B00
    kit_wr16(cpu, kit_dp_c(cpu, 0x818B6B, 0xD3), cpu->a);                // $81:8B77  STA $D3
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0x818B79);              // $81:8B79  JSL $81:8705

    KIT_BLOCK(0x818B7D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81890E, 0x818B7D);                                 // $81:8B7D  JSL $81:890E

    KIT_BLOCK(0x818B81, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0x85, 0x9C, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x818B81, 0xD3))); // $81:8B81  LDA $D3
    kit_sec(cpu);                                                        // $81:8B83  SEC
    kit_sbc16(cpu, 0x4B00);                                              // $81:8B84  SBC #$4B00
    kit_wr16(cpu, kit_dp_c(cpu, 0x818B81, 0xD3), cpu->a);                // $81:8B87  STA $D3
    kit_wr16(cpu, kit_abs(cpu, 0x08A1), 0);                              // $81:8B89  STZ $08A1
    KIT_JSL(lbl::Level_BuildTilemapColumn_TypeA, 0x818B8C);              // $81:8B8C  JSL $81:8705

    KIT_BLOCK(0x818B90, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_81890E, 0x818B90);                                 // $81:8B90  JML $81:890E
}
