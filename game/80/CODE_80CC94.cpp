// OAM upload preparation: loads DMA channel 0 with the transfer of the OAM
// shadow ($00:0200, 544 bytes) to OAMDATA without starting it. Described by
// its effect (the order of its register writes), so it yields only at its
// entry and its return is taken to sit there.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $80:CC94  A9 00 02     LDA #$0200
//   $80:CC97  8D 02 43     STA $4302
//   $80:CC9A  8D 08 43     STA $4308
//   $80:CC9D  A9 20 02     LDA #$0220
//   $80:CCA0  8D 05 43     STA $4305
//   $80:CCA3  A9 00 04     LDA #$0400
//   $80:CCA6  8D 00 43     STA $4300
//   $80:CCA9  E2 20        SEP #$20
//   $80:CCAB  9C 04 43     STZ $4304
//   $80:CCAE  C2 20        REP #$20
//   $80:CCB0  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_80CC94_ns {

KIT_EFFECT_BODY(oam_upload_preparation) {
    // LDA #$0200, STA $4302, STA $4308, LDA #$0220, STA $4305, LDA #$0400,
    // STA $4300, SEP #$20, STZ $4304, REP #$20, RTS.
    kit_charge(cpu, kf_.entry_addr,
               kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xE2}) +
                   kit_cycles(kW8, kW16, {0x9C}) + kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_lda16(cpu, wram::OamShadowBuffer);
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // A1T0
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // A2A0
    kit_lda16(cpu, 0x0220);
    kit_wr16(cpu, kit_abs(cpu, 0x4305), cpu->a); // DAS0: 544 bytes
    kit_lda16(cpu, 0x0400);
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // DMAP0 $00, BBAD0 $04 (OAMDATA)
    kit_sep(cpu, 0x20);
    kit_wr8(cpu, kit_abs(cpu, 0x4304), 0);       // A1B0
    kit_rep(cpu, 0x20);
    KIT_RTS(kf_.entry_addr);
}

} // namespace CODE_80CC94_ns

int CODE_80CC94_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_80CC94_M0X0", 0x80CC94, CODE_80CC94_ns::oam_upload_preparation);
}
