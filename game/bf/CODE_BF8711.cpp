// Converts the hitbox left in the direct-page scratch ($A6 left x, $A8 upper
// y, $AA right x, $AC lower y; level y grows upward) into the rectangle the
// screen-space elements test against: $00C5 left edge from the level x
// $1B23, $00C7 upper edge measured downward from the YReference line ($4A),
// $00C9 width, $00CB height. Every difference wraps modulo $10000. Leaves
// $76 = YReference - $A8 and $78 = YReference - $AC, and ends with X = the
// hero's slot, Y = HeroIndex and A = the hero's y ($0BC1,X). One straight
// block; reached by fall-through from CODE_BF870D or by JSR.
//
// Bytes reconstructed from the routine's steps. The addresses fix the
// length (RTS at $BF:8749, the next label at $BF:874A): the two reads that
// are not direct-page words, $1B23 and $0BC1,X, are taken as long reads in
// bank $00 like the four long stores, which is what makes the length fit;
// the description fixes neither addressing mode.
//
// free bytes: $BF:8711 $A6 direct page, not absolute $00A6 (shortest)
// free bytes: $BF:8722 $AA direct page, not absolute $00AA (shortest)
// free bytes: $BF:8728 $BF:8733 $4A direct page, not absolute $004A (shortest)
// free bytes: $BF:872B $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:872D $BF:873B $76 direct page, not absolute $0076 (shortest)
// free bytes: $BF:8736 $AC direct page, not absolute $00AC (shortest)
// free bytes: $BF:8738 $78 direct page, not absolute $0078 (shortest)
// free bytes: $BF:8741 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:8743 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:8749 RTS
//
// precision: reconstructed
//
//   $BF:8711  A5 A6        LDA $A6
//   $BF:8713  A8           TAY
//   $BF:8714  38           SEC
//   $BF:8715  EF 23 1B 00  SBC $00:1B23
//   $BF:8719  8F C5 00 00  STA $00:00C5
//   $BF:871D  98           TYA
//   $BF:871E  49 FF FF     EOR #$FFFF
//   $BF:8721  38           SEC
//   $BF:8722  65 AA        ADC $AA
//   $BF:8724  8F C9 00 00  STA $00:00C9
//   $BF:8728  A5 4A        LDA $4A
//   $BF:872A  38           SEC
//   $BF:872B  E5 A8        SBC $A8
//   $BF:872D  85 76        STA $76
//   $BF:872F  8F C7 00 00  STA $00:00C7
//   $BF:8733  A5 4A        LDA $4A
//   $BF:8735  38           SEC
//   $BF:8736  E5 AC        SBC $AC
//   $BF:8738  85 78        STA $78
//   $BF:873A  38           SEC
//   $BF:873B  E5 76        SBC $76
//   $BF:873D  8F CB 00 00  STA $00:00CB
//   $BF:8741  A6 82        LDX $82
//   $BF:8743  A4 84        LDY $84
//   $BF:8745  BF C1 0B 00  LDA $00:0BC1,X
//   $BF:8749  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF8711_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF8711_M0X0", 0xBF8711);

    KIT_BLOCK(0xBF8711, kit_cycles(kW16, kW16, {0xA5, 0xA8, 0x38, 0xEF, 0x8F, 0x98, 0x49, 0x38, 0x65, 0x8F, 0xA5, 0x38, 0xE5, 0x85, 0x8F, 0xA5, 0x38, 0xE5, 0x85, 0x38, 0xE5, 0x8F, 0xA6, 0xA4, 0xBF, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0xA6))); // $BF:8711  LDA $A6
    kit_tay16<kNoFlags>(cpu);                                            // $BF:8713  TAY
    kit_sec(cpu);                                                        // $BF:8714  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_long(cpu, 0x001B23)));    // $BF:8715  SBC $00:1B23
    kit_wr16(cpu, kit_long(cpu, 0x0000C5), cpu->a);                      // $BF:8719  STA $00:00C5
    kit_tya16<kNoFlags>(cpu);                                            // $BF:871D  TYA
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:871E  EOR #$FFFF
    kit_sec(cpu);                                                        // $BF:8721  SEC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0xAA))); // $BF:8722  ADC $AA
    kit_wr16(cpu, kit_long(cpu, 0x0000C9), cpu->a);                      // $BF:8724  STA $00:00C9
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0x4A))); // $BF:8728  LDA $4A
    kit_sec(cpu);                                                        // $BF:872A  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0xA8))); // $BF:872B  SBC $A8
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8711, 0x76), cpu->a);                // $BF:872D  STA $76
    kit_wr16(cpu, kit_long(cpu, 0x0000C7), cpu->a);                      // $BF:872F  STA $00:00C7
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0x4A))); // $BF:8733  LDA $4A
    kit_sec(cpu);                                                        // $BF:8735  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0xAC))); // $BF:8736  SBC $AC
    kit_wr16(cpu, kit_dp_c(cpu, 0xBF8711, 0x78), cpu->a);                // $BF:8738  STA $78
    kit_sec(cpu);                                                        // $BF:873A  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0x76))); // $BF:873B  SBC $76
    kit_wr16(cpu, kit_long(cpu, 0x0000CB), cpu->a);                      // $BF:873D  STA $00:00CB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0x82))); // $BF:8741  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF8711, 0x84))); // $BF:8743  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x000BC1)));            // $BF:8745  LDA $00:0BC1,X
    KIT_RTS(0xBF8749);                                                   // $BF:8749  RTS
}
