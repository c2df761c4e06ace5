// Camera zone search at a camera reset, from CODE_80C501 (JSL): DB = $B8
// (PHK, PLB; not restored). The search point is Px = CameraTargetX + 128
// (dp $4E) and Py = CameraTargetY + 120 (dp $50), T (dp $4C) the zone table
// of the scene mode ($B8:AB8C for 3, else $B8:B35F). CameraZoneOffset steps
// 0, 2, 4, ... to the first zone whose box has x min < Px <= x max + 256 and
// y min < Py <= y max + 224 (without wrapping: the far-edge tests are two
// additions to the negative difference min - P in dp $52, passing when
// either carries). The targets are only read.
//
// The console's search has no end of its own. Here it is bounded (mend
// zone_search_unmatched_A7E7 at $B8:A80D, on to the RTL at $B8:A852): at the
// first pass (CameraZoneOffset 0), when no zone of the index holds the
// point, the search returns at once with zone 0. The index's entries run
// from T up to the lowest record offset, the last of them closing the last
// zone's links, so the zones are those before it. When a zone holds the
// point the search finds the first one as the console's bytes do.
//
// Bytes reconstructed from the routine's steps; they fill the space up to
// the next label ($B8:A853) exactly, which fixes their length.
// free bytes: $B8:A815-$A819 $B8:A831-$A835 SEC, SBC and BCS for the minimum test and the difference
//             in one, not CMP, BCS, SEC, SBC (stated)
// free bytes: $B8:A825 $B8:A841 ADC with no CLC before it: the two ASLs of a byte leave the carry
//             clear (stated)
// free bytes: $B8:A84A-$A84F two INC $1E0F for the step of 2 (stated)
// free bytes: $B8:A7FB $B8:A808 LDX and STX for the table base (shortest)
// free bytes: $B8:A803 BNE over the second LDX (shortest)
// free bytes: $B8:A850 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $B8:A7E7  4B           PHK
//   $B8:A7E8  AB           PLB
//   $B8:A7E9  AD 5E 1A     LDA $1A5E
//   $B8:A7EC  18           CLC
//   $B8:A7ED  69 80 00     ADC #$0080
//   $B8:A7F0  85 4E        STA $4E
//   $B8:A7F2  AD 50 1A     LDA $1A50
//   $B8:A7F5  18           CLC
//   $B8:A7F6  69 78 00     ADC #$0078
//   $B8:A7F9  85 50        STA $50
//   $B8:A7FB  A2 5F B3     LDX #$B35F
//   $B8:A7FE  A5 32        LDA $32
//   $B8:A800  C9 03 00     CMP #$0003
//   $B8:A803  D0 03        BNE $A808
//   $B8:A805  A2 8C AB     LDX #$AB8C
//   $B8:A808  86 4C        STX $4C
//   $B8:A80A  9C 0F 1E     STZ $1E0F
//   $B8:A80D  AC 0F 1E     LDY $1E0F  // mend zone_search_unmatched_A7E7 $A852
//   $B8:A810  B1 4C        LDA ($4C),Y
//   $B8:A812  A8           TAY
//   $B8:A813  B1 4C        LDA ($4C),Y
//   $B8:A815  38           SEC
//   $B8:A816  E5 4E        SBC $4E
//   $B8:A818  B0 30        BCS $A84A
//   $B8:A81A  85 52        STA $52
//   $B8:A81C  C8           INY
//   $B8:A81D  C8           INY
//   $B8:A81E  B1 4C        LDA ($4C),Y
//   $B8:A820  29 FF 00     AND #$00FF
//   $B8:A823  0A           ASL A
//   $B8:A824  0A           ASL A
//   $B8:A825  65 52        ADC $52
//   $B8:A827  B0 05        BCS $A82E
//   $B8:A829  69 00 01     ADC #$0100
//   $B8:A82C  90 1C        BCC $A84A
//   $B8:A82E  C8           INY
//   $B8:A82F  B1 4C        LDA ($4C),Y
//   $B8:A831  38           SEC
//   $B8:A832  E5 50        SBC $50
//   $B8:A834  B0 14        BCS $A84A
//   $B8:A836  85 52        STA $52
//   $B8:A838  C8           INY
//   $B8:A839  C8           INY
//   $B8:A83A  B1 4C        LDA ($4C),Y
//   $B8:A83C  29 FF 00     AND #$00FF
//   $B8:A83F  0A           ASL A
//   $B8:A840  0A           ASL A
//   $B8:A841  65 52        ADC $52
//   $B8:A843  B0 0D        BCS $A852
//   $B8:A845  69 E0 00     ADC #$00E0
//   $B8:A848  B0 08        BCS $A852
//   $B8:A84A  EE 0F 1E     INC $1E0F
//   $B8:A84D  EE 0F 1E     INC $1E0F
//   $B8:A850  80 BB        BRA $A80D
//   $B8:A852  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

namespace {

// A word of the zone table (bank $B8, T + offset), read without the bus
// (mend_peek16); false where it is not a plain cartridge or WRAM word.
bool zone_word(const RecompCpu* cpu, uint16_t table, uint32_t offset, uint16_t* out) {
    return mend_peek16(cpu, (0xB80000u + table + offset) & 0xFFFFFFu, out);
}

// One axis of the containment test: min < P <= min + 4 x extent + margin, without wrapping.
bool axis_holds(uint16_t min, uint16_t extent_word, uint16_t p, uint32_t margin) {
    return min < p && uint32_t{static_cast<uint16_t>(p - min)} <= 4u * (extent_word & 0xFF) + margin;
}

} // namespace

// The search is at its first zone and no zone of the index holds the point: zone 0 is taken.
GAME_MEND(zone_search_unmatched_A7E7) {
    if (mend_ram16(cpu, 0x1E0F) != 0) return false;
    const uint16_t table = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0x4C));
    const uint16_t px = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0x4E));
    const uint16_t py = mend_ram16(cpu, static_cast<uint16_t>(cpu->d + 0x50));
    uint16_t lowest, w;
    if (!zone_word(cpu, table, 0, &lowest)) return false;
    for (uint32_t k = 2; k < lowest; k += 2) {
        if (!zone_word(cpu, table, k, &w)) return false;
        if (w < lowest) lowest = w;
    }
    const uint32_t zones = lowest / 2 >= 1 ? lowest / 2 - 1u : 0;
    for (uint32_t zone = 0; zone < zones; ++zone) {
        uint16_t r, x_min, x_ext, y_min, y_ext;
        if (!zone_word(cpu, table, 2 * zone, &r) || !zone_word(cpu, table, r, &x_min) || !zone_word(cpu, table, r + 2u, &x_ext) ||
            !zone_word(cpu, table, r + 3u, &y_min) || !zone_word(cpu, table, r + 5u, &y_ext))
            return false;
        if (axis_holds(x_min, x_ext, px, 0x100) && axis_holds(y_min, y_ext, py, 0xE0)) return false;
    }
    return true;
}

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A7E7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A7E7_M0X0", 0xB8A7E7);

    KIT_BLOCK(0xB8A7E7, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xAD, 0x18, 0x69, 0x85, 0xAD, 0x18, 0x69, 0x85, 0xA2, 0xA5, 0xC9, 0xD0}));
    kit_phk(cpu);                                                        // $B8:A7E7  PHK
    kit_plb<kNoFlags>(cpu);                                              // $B8:A7E8  PLB
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A5E)));       // $B8:A7E9  LDA $1A5E
    kit_clc(cpu);                                                        // $B8:A7EC  CLC
    kit_adc16<kNoFlags>(cpu, 0x0080);                                    // $B8:A7ED  ADC #$0080
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A7E7, 0x4E), cpu->a);                // $B8:A7F0  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1A50)));       // $B8:A7F2  LDA $1A50
    kit_clc(cpu);                                                        // $B8:A7F5  CLC
    kit_adc16<kFlagV>(cpu, 0x0078);                                      // $B8:A7F6  ADC #$0078
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A7E7, 0x50), cpu->a);                // $B8:A7F9  STA $50
    kit_ldx16<kNoFlags>(cpu, 0xB35F);                                    // $B8:A7FB  LDX #$B35F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A7E7, 0x32))); // $B8:A7FE  LDA $32
    kit_cmp16(cpu, 0x0003);                                              // $B8:A800  CMP #$0003
    if (kit_branch(cpu, 0xB8A7E7, !cpu->flag_z)) goto block_A808;        // $B8:A803  BNE $A808

    KIT_BLOCK(0xB8A805, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16(cpu, 0xAB8C);                                              // $B8:A805  LDX #$AB8C

block_A808:
    KIT_BLOCK(0xB8A808, kit_cycles(kW16, kW16, {0x86, 0x9C}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A808, 0x4C), cpu->x);                // $B8:A808  STX $4C
    kit_wr16(cpu, kit_abs(cpu, 0x1E0F), 0);                              // $B8:A80A  STZ $1E0F

block_A80D:
    if (mend::zone_search_unmatched_A7E7(cpu)) goto block_A852;          // mend zone_search_unmatched_A7E7
    KIT_BLOCK(0xB8A80D, kit_cycles(kW16, kW16, {0xAC, 0xB1, 0xA8, 0xB1, 0x38, 0xE5, 0xB0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E0F)));       // $B8:A80D  LDY $1E0F
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A80D, 0x4C))); // $B8:A810  LDA ($4C),Y
    kit_tay16<kNoFlags>(cpu);                                            // $B8:A812  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A80D, 0x4C))); // $B8:A813  LDA ($4C),Y
    kit_sec(cpu);                                                        // $B8:A815  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A80D, 0x4E))); // $B8:A816  SBC $4E
    if (kit_branch(cpu, 0xB8A80D, cpu->flag_c)) goto block_A84A;         // $B8:A818  BCS $A84A

    KIT_BLOCK(0xB8A81A, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A81A, 0x52), cpu->a);                // $B8:A81A  STA $52
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A81C  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A81D  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A81A, 0x4C))); // $B8:A81E  LDA ($4C),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A820  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A823  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A824  ASL A
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A81A, 0x52))); // $B8:A825  ADC $52
    if (kit_branch(cpu, 0xB8A81A, cpu->flag_c)) goto block_A82E;         // $B8:A827  BCS $A82E

    KIT_BLOCK(0xB8A829, kit_cycles(kW16, kW16, {0x69, 0x90}));
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0100);                             // $B8:A829  ADC #$0100
    if (kit_branch(cpu, 0xB8A829, !cpu->flag_c)) goto block_A84A;        // $B8:A82C  BCC $A84A

block_A82E:
    KIT_BLOCK(0xB8A82E, kit_cycles(kW16, kW16, {0xC8, 0xB1, 0x38, 0xE5, 0xB0}));
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A82E  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A82E, 0x4C))); // $B8:A82F  LDA ($4C),Y
    kit_sec(cpu);                                                        // $B8:A831  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A82E, 0x50))); // $B8:A832  SBC $50
    if (kit_branch(cpu, 0xB8A82E, cpu->flag_c)) goto block_A84A;         // $B8:A834  BCS $A84A

    KIT_BLOCK(0xB8A836, kit_cycles(kW16, kW16, {0x85, 0xC8, 0xC8, 0xB1, 0x29, 0x0A, 0x0A, 0x65, 0xB0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A836, 0x52), cpu->a);                // $B8:A836  STA $52
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A838  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B8:A839  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_y_rd(cpu, 0xB8A836, 0x4C))); // $B8:A83A  LDA ($4C),Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B8:A83C  AND #$00FF
    kit_asl_a16<kNoFlags>(cpu);                                          // $B8:A83F  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B8:A840  ASL A
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A836, 0x52)));        // $B8:A841  ADC $52
    if (kit_branch(cpu, 0xB8A836, cpu->flag_c)) goto block_A852;         // $B8:A843  BCS $A852

    KIT_BLOCK(0xB8A845, kit_cycles(kW16, kW16, {0x69, 0xB0}));
    kit_adc16(cpu, 0x00E0);                                              // $B8:A845  ADC #$00E0
    if (kit_branch(cpu, 0xB8A845, cpu->flag_c)) goto block_A852;         // $B8:A848  BCS $A852

block_A84A:
    KIT_BLOCK(0xB8A84A, kit_cycles(kW16, kW16, {0xEE, 0xEE, 0x80}));
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1E0F));                      // $B8:A84A  INC $1E0F
    kit_inc16(cpu, kit_abs(cpu, 0x1E0F));                                // $B8:A84D  INC $1E0F
    goto block_A80D;                                                     // $B8:A850  BRA $A80D

block_A852:
    KIT_BLOCK(0xB8A852, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB8A852);                                                   // $B8:A852  RTL
}
