// Throw of the boss, an animation-script callback (X = the boss slot, DB =
// $BE, RTL): spawns a sprite from the init script $B5:F483 (CODE_B5804C),
// gives it item 15 (its $14C5 = 15, CODE_B6D466 with A = 15), the boss's y
// $0BC1 and linked sprite $14F9, launches it at $0600 upward and $0300 forward
// ($FD00 while the boss faces left), and stops the boss ($0E89 and $0F25 = 0).
//
// A failed spawn (carry set) stops only the boss: the item display and the
// writes to the new slot are skipped, since the slot in SpawnedSpriteSlot is
// then 0 or one left without its VRAM block and belongs to another sprite. The
// console code has no such test (the listed bytes are the console's steps);
// the body adds it after the spawn.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the next label ($B6:DAC8), which stays unlisted.
//
// Kept in effect form: the departure above is a test that the cartridge's bytes do not make,
// which neither a listing of those bytes nor a host annotation can say.
//
// precision: effect
//
//   $B6:DA8D  A0 83 F4     LDY #$F483
//   $B6:DA90  22 4C 80 B5  JSL $B5:804C
//   $B6:DA94  A6 86        LDX $86
//   $B6:DA96  A9 0F 00     LDA #$000F
//   $B6:DA99  9D C5 14     STA $14C5,X
//   $B6:DA9C  20 66 D4     JSR $D466
//   $B6:DA9F  9B           TXY
//   $B6:DAA0  A6 82        LDX $82
//   $B6:DAA2  BD C1 0B     LDA $0BC1,X
//   $B6:DAA5  99 C1 0B     STA $0BC1,Y
//   $B6:DAA8  BD F9 14     LDA $14F9,X
//   $B6:DAAB  99 F9 14     STA $14F9,Y
//   $B6:DAAE  A9 00 06     LDA #$0600
//   $B6:DAB1  99 F1 0E     STA $0EF1,Y
//   $B6:DAB4  4A           LSR A
//   $B6:DAB5  3C 69 0C     BIT $0C69,X
//   $B6:DAB8  50 03        BVC $DABD
//   $B6:DABA  49 00 FE     EOR #$FE00
//   $B6:DABD  99 89 0E     STA $0E89,Y
//   $B6:DAC0  9E 89 0E     STZ $0E89,X
//   $B6:DAC3  9E 25 0F     STZ $0F25,X
//   $B6:DAC6  6B           RTL
#include "recomp_labels.h"

namespace bank_B6_DA8D_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA0)); kit_ldy16(cpu, 0xF483);  // LDY #$F483
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_B5804C);  // JSL $B5:804C
    if (cpu->flag_c) {  // the spawn failed: no slot to fill; only the boss stops
        kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));
        goto L_stop;
    }
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x86)));  // LDX $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x000F);  // LDA #$000F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);  // STA $14C5,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6D466);  // JSR $D466
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9B)); kit_txy16(cpu);  // TXY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);  // STA $0BC1,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x14F9)));  // LDA $14F9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x14F9), cpu->a);  // STA $14F9,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0600);  // LDA #$0600
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);  // STA $0EF1,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3C)); kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // BIT $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x50)); if (kit_branch(cpu, e, !cpu->flag_v)) goto L_forward;  // BVC $DABD
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFE00);  // EOR #$FE00
L_forward:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);  // STA $0E89,Y
L_stop:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);  // STZ $0E89,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);  // STZ $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace bank_B6_DA8D_ns

int bank_B6_DA8D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "bank_B6_DA8D_M0X0", 0xB6DA8D, bank_B6_DA8D_ns::body); }
