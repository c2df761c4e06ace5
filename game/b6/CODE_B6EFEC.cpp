// Boss dash, braking step (JSR with X = the boss's slot): c = (DashBrakeX
// $1491 >= x) rotated into bit 14 with the carry left at bit 1 of DashBrakeX;
// when c equals the flip bit the x speed takes DashAccel $145D plus that
// carry ($0020 or $0021, $FFE0 or $FFE1). RTS; X and Y kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6F006 exactly.
//
// precision: effect
//
//   $B6:EFEC  BD 91 14     LDA $1491,X
//   $B6:EFEF  DD 19 0B     CMP $0B19,X
//   $B6:EFF2  6A           ROR A
//   $B6:EFF3  4A           LSR A
//   $B6:EFF4  5D 69 0C     EOR $0C69,X
//   $B6:EFF7  29 00 40     AND #$4000
//   $B6:EFFA  D0 09        BNE $F005
//   $B6:EFFC  BD 89 0E     LDA $0E89,X
//   $B6:EFFF  7D 5D 14     ADC $145D,X
//   $B6:F002  9D 89 0E     STA $0E89,X
//   $B6:F005  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EFEC_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(brake) {
    const uint32_t e = kf_.entry_addr;
    lda_x(cpu, e, kW1491);
    cmp_x(cpu, e, kX);
    ror_a(cpu, e);
    lsr_a(cpu, e);
    eor_x(cpu, e, kAttr);
    and_imm(cpu, e, 0x4000);
    if (!branch(cpu, e, !cpu->flag_z)) {
        lda_x(cpu, e, kXSpeed);
        adc_x(cpu, e, kW145D);
        sta_x(cpu, e, kXSpeed);
    }
    B3_RTS();
}

} // namespace CODE_B6EFEC_ns

int CODE_B6EFEC_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EFEC_M0X0", 0xB6EFEC, CODE_B6EFEC_ns::brake);
}
