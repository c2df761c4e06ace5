// Level-start hero set-up: settles the heroes' input words (CODE_80838C),
// then for each hero in turn (slot 2, then slot 4) marks its sprite VRAM
// blocks in the owner table $1A6F, runs its init script through CODE_B58052
// ($B5:856D and $B5:859F), adjusts its display priority (CODE_808503),
// withdraws the palette upload queued last (CODE_808521) and places it at
// the entrance's start position (CODE_B882F2); then rebuilds the partner's
// follow path (CODE_BCB872), runs the entrance's hero entry (CODE_8086B1) and
// loads the heroes' palettes (CODE_B880CE).
//
// Bytes reconstructed from the routine's steps; its block addresses fix
// every instruction length.
//
// free bytes: $80:84C5 $80:84E4 $86 direct page, not absolute $0086 (shortest)
// stated at: $80:84BC JSR CODE_80838C
// stated at: $80:84BF block
// stated at: $80:84D4 JSR CODE_808503
// stated at: $80:84D7 JSR CODE_808521
// stated at: $80:84DA JSL CODE_B882F2
// stated at: $80:84DE block
// stated at: $80:84ED JSR CODE_808503
// stated at: $80:84F0 JSR CODE_808521
// stated at: $80:84F3 JSL CODE_B882F2
// stated at: $80:84F7 JSL CODE_BCB872
// stated at: $80:84FB JSR CODE_8086B1
// stated at: $80:84FE JSL CODE_B880CE
// stated at: $80:8502 RTS
//
// precision: reconstructed
//
//   $80:84BC  20 8C 83     JSR $838C
//   $80:84BF  9C 69 1A     STZ $1A69
//   $80:84C2  A2 02 00     LDX #$0002
//   $80:84C5  86 86        STX $86
//   $80:84C7  8E 6F 1A     STX $1A6F
//   $80:84CA  8E 8D 1A     STX $1A8D
//   $80:84CD  A0 6D 85     LDY #$856D
//   $80:84D0  22 52 80 B5  JSL $B5:8052
//   $80:84D4  20 03 85     JSR $8503
//   $80:84D7  20 21 85     JSR $8521
//   $80:84DA  22 F2 82 B8  JSL $B8:82F2
//   $80:84DE  A2 04 00     LDX #$0004
//   $80:84E1  8E 71 1A     STX $1A71
//   $80:84E4  86 86        STX $86
//   $80:84E6  A0 9F 85     LDY #$859F
//   $80:84E9  22 52 80 B5  JSL $B5:8052
//   $80:84ED  20 03 85     JSR $8503
//   $80:84F0  20 21 85     JSR $8521
//   $80:84F3  22 F2 82 B8  JSL $B8:82F2
//   $80:84F7  22 72 B8 BC  JSL $BC:B872
//   $80:84FB  20 B1 86     JSR $86B1
//   $80:84FE  22 CE 80 B8  JSL $B8:80CE
//   $80:8502  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_8084BC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_8084BC_M0X0", 0x8084BC);

    KIT_BLOCK(0x8084BC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80838C, 0x8084BC);                  // $80:84BC  JSR $838C

    KIT_BLOCK(0x8084BF, kit_cycles(kW16, kW16, {0x9C, 0xA2, 0x86, 0x8E, 0x8E, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs(cpu, 0x1A69), 0);               // $80:84BF  STZ $1A69
    kit_ldx16<kNoFlags>(cpu, 0x0002);                     // $80:84C2  LDX #$0002
    kit_wr16(cpu, kit_dp_c(cpu, 0x8084BF, 0x86), cpu->x); // $80:84C5  STX $86
    kit_wr16(cpu, kit_abs(cpu, 0x1A6F), cpu->x);          // $80:84C7  STX $1A6F
    kit_wr16(cpu, kit_abs(cpu, 0x1A8D), cpu->x);          // $80:84CA  STX $1A8D
    kit_ldy16(cpu, 0x856D);                               // $80:84CD  LDY #$856D
    KIT_JSL(lbl::CODE_B58052, 0x8084D0);                  // $80:84D0  JSL $B5:8052

    KIT_BLOCK(0x8084D4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808503, 0x8084D4);                  // $80:84D4  JSR $8503

    KIT_BLOCK(0x8084D7, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808521, 0x8084D7);                  // $80:84D7  JSR $8521

    KIT_BLOCK(0x8084DA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B882F2, 0x8084DA);                  // $80:84DA  JSL $B8:82F2

    KIT_BLOCK(0x8084DE, kit_cycles(kW16, kW16, {0xA2, 0x8E, 0x86, 0xA0, 0x22}));
    kit_ldx16<kNoFlags>(cpu, 0x0004);                     // $80:84DE  LDX #$0004
    kit_wr16(cpu, kit_abs(cpu, 0x1A71), cpu->x);          // $80:84E1  STX $1A71
    kit_wr16(cpu, kit_dp_c(cpu, 0x8084DE, 0x86), cpu->x); // $80:84E4  STX $86
    kit_ldy16(cpu, 0x859F);                               // $80:84E6  LDY #$859F
    KIT_JSL(lbl::CODE_B58052, 0x8084E9);                  // $80:84E9  JSL $B5:8052

    KIT_BLOCK(0x8084ED, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808503, 0x8084ED);                  // $80:84ED  JSR $8503

    KIT_BLOCK(0x8084F0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_808521, 0x8084F0);                  // $80:84F0  JSR $8521

    KIT_BLOCK(0x8084F3, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B882F2, 0x8084F3);                  // $80:84F3  JSL $B8:82F2

    KIT_BLOCK(0x8084F7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BCB872, 0x8084F7);                  // $80:84F7  JSL $BC:B872

    KIT_BLOCK(0x8084FB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_8086B1, 0x8084FB);                  // $80:84FB  JSR $86B1

    KIT_BLOCK(0x8084FE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B880CE, 0x8084FE);                  // $80:84FE  JSL $B8:80CE

    KIT_BLOCK(0x808502, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x808502);                                    // $80:8502  RTS
}
