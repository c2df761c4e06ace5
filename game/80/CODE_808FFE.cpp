// VBlank handler with the colours 1-15 DMA: the standard VBlank work and
// CODE_80B490; the brightness, BG1 at the camera, BG3 at half camera x, then
// the words $0895 and $0896 stored as words to $2112 (BG3 vertical and BG4
// horizontal).
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
//
// precision: instruction
//
//   $80:8FFE  AD 03 1B     LDA $1B03
//   $80:9001  8D 0B 42     STA $420B
//   $80:9004  22 B0 8C 81  JSL $81:8CB0
//   $80:9008  22 3F 88 81  JSL $81:883F
//   $80:900C  22 6F 8A 81  JSL $81:8A6F
//   $80:9010  20 CD A2     JSR $A2CD
//
//   $80:9013  20 90 B4     JSR $B490
//   $80:9016  E2 20        SEP #$20
//   $80:9018  AD 1A 05     LDA $051A
//   $80:901B  8D 00 21     STA $2100
//   $80:901E  C2 20        REP #$20
//   $80:9020  E2 20        SEP #$20
//   $80:9022  AD 8B 08     LDA $088B
//   $80:9025  8D 0D 21     STA $210D
//   $80:9028  AD 8C 08     LDA $088C
//   $80:902B  8D 0D 21     STA $210D
//   $80:902E  AD 95 08     LDA $0895
//   $80:9031  8D 0E 21     STA $210E
//   $80:9034  AD 96 08     LDA $0896
//   $80:9037  8D 0E 21     STA $210E
//   $80:903A  C2 20        REP #$20
//   $80:903C  AD 8B 08     LDA $088B
//   $80:903F  4A           LSR A
//   $80:9040  E2 20        SEP #$20
//   $80:9042  8D 11 21     STA $2111
//   $80:9045  EB           XBA
//   $80:9046  8D 11 21     STA $2111
//   $80:9049  C2 20        REP #$20
//   $80:904B  AD 95 08     LDA $0895
//   $80:904E  8D 12 21     STA $2112
//   $80:9051  AD 96 08     LDA $0896
//   $80:9054  8D 12 21     STA $2112
//   $80:9057  C2 20        REP #$20
//   $80:9059  C2 20        REP #$20
//   $80:905B  60           RTS
#include "recomp_labels.h"
#include "wram/tilemap_stream.h"
#include "vblank_work.h"

int CODE_808FFE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_808FFE_M0X0", 0x808FFE);
    int r = vblank_work::standard_uploads(cpu, 0x808FFE);
    if (r != vblank_work::kContinue) return r;

    KIT_BLOCK(0x809013, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80B490, 0x809013); // JSR $B490

    KIT_BLOCK(0x809016, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xC2}) + kit_cycles(kW16, kW16, {0xE2}) +
                            kit_cycles(kW8, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x4A, 0xE2}) + kit_cycles(kW8, kW16, {0x8D, 0xEB, 0x8D, 0xC2}) +
                            kit_cycles(kW16, kW16, {0xAD, 0x8D, 0xAD, 0x8D, 0xC2, 0xC2, 0x60}));
    vblank_work::brightness_and_camera(cpu, 0x210D, 0x210E); // SEP #$20 ... REP #$20 ($2100, $210D, $210E)
    vblank_work::half_to(cpu, wram::CameraX, 0x2111); // LDA $088B; LSR A; SEP #$20; STA $2111; XBA; STA $2111; REP #$20
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::CameraY))); // LDA $0895
    kit_wr16(cpu, kit_abs(cpu, 0x2112), cpu->a);                // STA $2112
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0896)));        // LDA $0896
    kit_wr16(cpu, kit_abs(cpu, 0x2112), cpu->a);                // STA $2112
    kit_rep(cpu, 0x20);                                         // REP #$20
    kit_rep(cpu, 0x20);                                         // REP #$20
    KIT_RTS(0x80905B);                                          // RTS
}
