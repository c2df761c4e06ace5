// Y centre of the overlap of the two hitboxes into $1B09, as the x centre
// from the top and bottom edges; A = the centre.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// precision: instruction
//
//   $B8:97BA  A5 AC        LDA $AC
//   $B8:97BC  C5 B4        CMP $B4
//   $B8:97BE  10 02        BPL $97C2
//   $B8:97C0  A5 B4        LDA $B4
//   $B8:97C2  85 76        STA $76
//   $B8:97C4  A5 A8        LDA $A8
//   $B8:97C6  C5 B0        CMP $B0
//   $B8:97C8  30 02        BMI $97CC
//   $B8:97CA  A5 B0        LDA $B0
//
//   $B8:97CC  38           SEC
//   $B8:97CD  E5 76        SBC $76
//   $B8:97CF  C9 00 80     CMP #$8000
//   $B8:97D2  6A           ROR A
//   $B8:97D3  18           CLC
//   $B8:97D4  65 76        ADC $76
//   $B8:97D6  8D 09 1B     STA $1B09
//   $B8:97D9  60           RTS
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/save_files.h"
#include "wram/sprite_physics.h"
#include "overlap_centre.h"

int CODE_B897BA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B897BA_M0X0", 0xB897BA);

    int r = overlap_centre::edges(cpu, 0xB897BA, wram::hitbox::LowY, wram::hitbox::CandLowY, wram::hitbox::HighY,
                                  wram::hitbox::CandHighY);
    if (r != overlap_centre::kContinue) return r;

    KIT_BLOCK(0xB897CC, kit_cycles(kW16, kW16, {0x38, 0xE5, 0xC9, 0x6A, 0x18, 0x65, 0x8D, 0x60}));
    kit_sec(cpu);                                                // SEC
    kit_charge_dp(cpu, 0xB897CC);
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // SBC $76
    kit_cmp16(cpu, 0x8000);                                      // CMP #$8000
    kit_ror_a16(cpu);                                            // ROR A
    kit_clc(cpu);                                                // CLC
    kit_charge_dp(cpu, 0xB897CC);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition))); // ADC $76
    kit_wr16(cpu, kit_abs(cpu, wram::OverlapCentreY), cpu->a);   // STA $1B09
    KIT_RTS(0xB897D9);                                           // RTS
}
