// Band scroll update: unless bit 0 of FadeState is set (the VBlank side then
// fills the bands), the high bytes of (V >> 3) + k x S for k = 0 to 3 go to
// the low bytes of the four BandScrollTable values, with V the word at $088A
// and S = camera x x 16 (kept in ScratchPointer); entry 0's high byte is
// cleared. Ends the frame routine that jumped here. The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $80:9ACD  AD F1 1D     LDA $1DF1
//   $80:9AD0  4A           LSR A
//   $80:9AD1  90 01        BCC $9AD4
//   $80:9AD3  60           RTS
//   $80:9AD4  9C 98 06     STZ $0698
//   $80:9AD7  AD 8B 08     LDA $088B
//   $80:9ADA  0A           ASL A
//   $80:9ADB  0A           ASL A
//   $80:9ADC  0A           ASL A
//   $80:9ADD  0A           ASL A
//   $80:9ADE  85 4C        STA $4C
//   $80:9AE0  AD 8A 08     LDA $088A
//   $80:9AE3  4A           LSR A
//   $80:9AE4  4A           LSR A
//   $80:9AE5  4A           LSR A
//   $80:9AE6  A0 04 00     LDY #$0004
//   $80:9AE9  A2 00 00     LDX #$0000
//   $80:9AEC  E2 20        SEP #$20
//   $80:9AEE  EB           XBA
//   $80:9AEF  9D 98 06     STA $0698,X
//   $80:9AF2  EB           XBA
//   $80:9AF3  C2 20        REP #$20
//   $80:9AF5  18           CLC
//   $80:9AF6  65 4C        ADC $4C
//   $80:9AF8  E8           INX
//   $80:9AF9  E8           INX
//   $80:9AFA  E8           INX
//   $80:9AFB  88           DEY
//   $80:9AFC  D0 EE        BNE $9AEC
//   $80:9AFE  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

namespace CODE_809ACD_ns {
constexpr uint16_t kCameraX = wram::CameraX, kCameraXFraction = 0x088A; // the word below overlaps the fraction
constexpr uint16_t kBandValues = wram::BandScrollTable + 1;
} // namespace CODE_809ACD_ns

int CODE_809ACD_M0X0(RecompCpu* cpu) {
    using namespace CODE_809ACD_ns;
    KIT_PROLOGUE("CODE_809ACD_M0X0", 0x809ACD);

    KIT_BLOCK(0x809ACD, kit_cycles(kW16, kW16, {0xAD, 0x4A, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::FadeState))); // LDA $1DF1
    kit_lsr_a16(cpu);                                             // LSR A
    if (!cpu->flag_c) {                                           // BCC $9AD4
        kit_charge_branch(cpu, 0x809ACD);
        goto block_9AD4;
    }

    KIT_BLOCK(0x809AD3, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809AD3); // RTS: the VBlank side fills the bands

block_9AD4:
    KIT_BLOCK(0x809AD4,
              kit_cycles(kW16, kW16, {0x9C, 0xAD, 0x0A, 0x0A, 0x0A, 0x0A, 0x85, 0xAD, 0x4A, 0x4A, 0x4A, 0xA0, 0xA2}));
    kit_wr16(cpu, kit_abs(cpu, kBandValues), 0);           // STZ $0698
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraX))); // LDA $088B
    kit_asl_a16(cpu);                                      // ASL A
    kit_asl_a16(cpu);                                      // ASL A
    kit_asl_a16(cpu);                                      // ASL A
    kit_asl_a16(cpu);                                      // ASL A
    kit_charge_dp(cpu, 0x809AD4);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);      // STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraXFraction))); // LDA $088A
    kit_lsr_a16(cpu);                                              // LSR A
    kit_lsr_a16(cpu);                                              // LSR A
    kit_lsr_a16(cpu);                                              // LSR A
    kit_ldy16(cpu, 0x0004);                                        // LDY #$0004
    kit_ldx16(cpu, 0x0000);                                        // LDX #$0000

block_9AEC:
    KIT_BLOCK(0x809AEC, kit_cycles(kW8, kW16, {0xE2, 0xEB, 0x9D, 0xEB}) +
                            kit_cycles(kW16, kW16, {0xC2, 0x18, 0x65, 0xE8, 0xE8, 0xE8, 0x88, 0xD0}));
    kit_sep(cpu, 0x20);                                // SEP #$20
    kit_xba(cpu);                                      // XBA
    kit_wr8(cpu, kit_abs_x(cpu, kBandValues), cpu->a); // STA $0698,X
    kit_xba(cpu);                                      // XBA
    kit_rep(cpu, 0x20);                                // REP #$20
    kit_clc(cpu);                                      // CLC
    kit_charge_dp(cpu, 0x809AEC);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer))); // ADC $4C
    kit_inx16(cpu);                                                   // INX
    kit_inx16(cpu);                                                   // INX
    kit_inx16(cpu);                                                   // INX
    kit_dey16(cpu);                                                   // DEY
    if (!cpu->flag_z) {                                               // BNE $9AEC
        kit_charge_branch(cpu, 0x809AEC);
        goto block_9AEC;
    }

    KIT_BLOCK(0x809AFE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x809AFE); // RTS
}
