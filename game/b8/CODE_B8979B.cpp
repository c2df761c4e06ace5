// X centre of the overlap of the two hitboxes at $A6-$B4 into $1B07:
// lo = the larger near edge, hi = the smaller far edge (chosen by bit 15 of
// the difference), centre = lo + (hi - lo) / 2 with an arithmetic halving.
// Runs on into the y centre.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// precision: instruction
//
//   $B8:979B  A5 A6        LDA $A6
//   $B8:979D  C5 AE        CMP $AE
//   $B8:979F  10 02        BPL $97A3
//   $B8:97A1  A5 AE        LDA $AE
//   $B8:97A3  85 76        STA $76
//   $B8:97A5  A5 AA        LDA $AA
//   $B8:97A7  C5 B2        CMP $B2
//   $B8:97A9  30 02        BMI $97AD
//   $B8:97AB  A5 B2        LDA $B2
//
//   $B8:97AD  38           SEC
//   $B8:97AE  E5 76        SBC $76
//   $B8:97B0  C9 00 80     CMP #$8000
//   $B8:97B3  6A           ROR A
//   $B8:97B4  18           CLC
//   $B8:97B5  65 76        ADC $76
//   $B8:97B7  8D 07 1B     STA $1B07
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/save_files.h"
#include "wram/sprite_physics.h"
#include "overlap_centre.h"

int CODE_B8979B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8979B_M0X0", 0xB8979B);

    int r = overlap_centre::edges(cpu, 0xB8979B, wram::hitbox::LowX, wram::hitbox::CandLowX, wram::hitbox::HighX,
                                  wram::hitbox::CandHighX);
    if (r != overlap_centre::kContinue) return r;

    KIT_BLOCK(0xB897AD, kit_cycles(kW16, kW16, {0x38, 0xE5, 0xC9, 0x6A, 0x18, 0x65, 0x8D}));
    kit_sec(cpu);                                                // SEC
    kit_charge_dp(cpu, 0xB897AD);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // SBC $76
    kit_cmp16(cpu, 0x8000);                                      // CMP #$8000
    kit_ror_a16(cpu);                                            // ROR A
    kit_clc(cpu);                                                // CLC
    kit_charge_dp(cpu, 0xB897AD);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // ADC $76
    kit_wr16(cpu, kit_abs(cpu, wram::OverlapCentreX), cpu->a);   // STA $1B07
    KIT_JMP(lbl::CODE_B897BA, 0xB897B7);  // runs on into $B8:97BA
}
