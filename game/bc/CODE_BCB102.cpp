// Start of a frame of sprite output: the 16 words of the OAM high table
// $0400-$041E = 0 (through the entry data bank, ascending), the data bank =
// $BC, OamWritePointer = A = $0200. X and Y kept. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 286 bytes before the next label ($BC:B258), which stay unlisted.
//
// precision: effect
//
//   $BC:B102  9C 00 04     STZ $0400
//   $BC:B105  9C 02 04     STZ $0402
//   $BC:B108  9C 04 04     STZ $0404
//   $BC:B10B  9C 06 04     STZ $0406
//   $BC:B10E  9C 08 04     STZ $0408
//   $BC:B111  9C 0A 04     STZ $040A
//   $BC:B114  9C 0C 04     STZ $040C
//   $BC:B117  9C 0E 04     STZ $040E
//   $BC:B11A  9C 10 04     STZ $0410
//   $BC:B11D  9C 12 04     STZ $0412
//   $BC:B120  9C 14 04     STZ $0414
//   $BC:B123  9C 16 04     STZ $0416
//   $BC:B126  9C 18 04     STZ $0418
//   $BC:B129  9C 1A 04     STZ $041A
//   $BC:B12C  9C 1C 04     STZ $041C
//   $BC:B12F  9C 1E 04     STZ $041E
//   $BC:B132  4B           PHK
//   $BC:B133  AB           PLB
//   $BC:B134  A9 00 02     LDA #$0200
//   $BC:B137  85 8E        STA $8E
//   $BC:B139  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB102_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0400), 0);  // STZ $0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0402), 0);  // STZ $0402
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0404), 0);  // STZ $0404
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0406), 0);  // STZ $0406
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0408), 0);  // STZ $0408
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x040A), 0);  // STZ $040A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x040C), 0);  // STZ $040C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x040E), 0);  // STZ $040E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0410), 0);  // STZ $0410
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0412), 0);  // STZ $0412
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0414), 0);  // STZ $0414
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0416), 0);  // STZ $0416
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0418), 0);  // STZ $0418
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x041A), 0);  // STZ $041A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x041C), 0);  // STZ $041C
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x041E), 0);  // STZ $041E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4B)); kit_phk(cpu);  // PHK
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAB)); kit_plb(cpu);  // PLB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0200);  // LDA #$0200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x8E), cpu->a);  // STA $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB102_ns

int CODE_BCB102_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB102_M0X0", 0xBCB102, CODE_BCB102_ns::body); }
