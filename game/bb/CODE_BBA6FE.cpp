// Number of frames right before the current sprite's frame that share its
// hitbox record (A = Y = count): compares FrameHitboxTable entries downwards
// until one differs. There is no bound: below entry 0 the reads go on into
// bank $BC through the bus, each pass a block at the entry so that the frame
// watchdog can end it.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BB:A6FE  A6 82        LDX $82
//   $BB:A700  8B           PHB
//   $BB:A701  4B           PHK
//   $BB:A702  AB           PLB
//   $BB:A703  BD 11 0D     LDA $0D11,X
//   $BB:A706  4A           LSR A
//   $BB:A707  AA           TAX
//   $BB:A708  A0 00 00     LDY #$0000
//   $BB:A70B  BF 00 80 BB  LDA $BB:8000,X
//   $BB:A70F  CA           DEX
//   $BB:A710  CA           DEX
//   $BB:A711  DF 00 80 BB  CMP $BB:8000,X
//   $BB:A715  D0 03        BNE $A71A
//   $BB:A717  C8           INY
//   $BB:A718  80 F1        BRA $A70B
//   $BB:A71A  98           TYA
//   $BB:A71B  AB           PLB
//   $BB:A71C  6B           RTL
#include "recomp_labels.h"
#include "hitbox_steps.h"

namespace CODE_BBA6FE_ns {

KIT_EFFECT_BODY(body) {
    using namespace hitbox_steps;
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA6, 0x8B, 0x4B, 0xAB, 0xBD, 0x4A, 0xAA, 0xA0}));
    kit_ldx16(cpu, rd_dp(cpu, kf_, 0x82));       // LDX $82
    kit_phb(cpu);                                // PHB
    kit_phk(cpu);                                // PHK
    kit_plb(cpu);                                // PLB
    kit_lda16(cpu, rd_abs_x(cpu, kf_, 0x0D11));  // LDA $0D11,X
    kit_lsr_a16(cpu);                            // LSR A
    kit_tax16(cpu);                              // TAX
    kit_ldy16(cpu, 0x0000);                      // LDY #$0000
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, kit_cycles(kW16, kW16, {0xBF, 0xCA, 0xCA, 0xDF, 0xD0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // LDA $BB:8000,X
        kit_dex16(cpu);                                                       // DEX
        kit_dex16(cpu);                                                       // DEX
        kit_cmp16(cpu, kit_rd16(cpu, kit_long_x(cpu, kFrameHitboxTable)));  // CMP $BB:8000,X
        if (!cpu->flag_z) {                                                   // BNE $A71A
            kit_charge_branch(cpu, kf_.entry_addr);
            break;
        }
        kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xC8, 0x80}));
        kit_iny16(cpu);  // INY, BRA $A70B
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x98, 0xAB, 0x6B}));
    kit_tya16(cpu);  // TYA
    kit_plb(cpu);    // PLB
    KIT_RTL(kf_.entry_addr);
}

} // namespace CODE_BBA6FE_ns

int CODE_BBA6FE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BBA6FE_M0X0", 0xBBA6FE, CODE_BBA6FE_ns::body);
}
