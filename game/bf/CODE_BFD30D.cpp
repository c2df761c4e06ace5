// Hit test of a keg dangerous to the heroes: the keg's box from hitbox
// record 3 (CODE_BBA4C8) against the active hero with mask $0021
// (CODE_BBA574). No contact: carry clear. Contact: the hero's event word
// $1595 = $0020 (no sender, no speed), the contact effect (script $B5:884B)
// is spawned by CODE_B5802F, its failure ignored; carry set.
// Between the two the console code loads $0800 (the keg's X speed
// negative) or $F800 into A and stores it nowhere; the load is kept (A
// and the flags reach the spawn entry so), and the hero gets no speed: its
// own handling of event $0020 owns any knock-back.
//
// Described by its steps without block addresses: it yields
// only at its entry, and its calls push the kit's rule return address.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D30D  A9 03 00     LDA #$0003
//   $BF:D310  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:D314  A9 21 00     LDA #$0021
//   $BF:D317  22 74 A5 BB  JSL $BB:A574
//   $BF:D31B  B0 02        BCS $D31F
//   $BF:D31D  18           CLC
//   $BF:D31E  60           RTS
//   $BF:D31F  A6 88        LDX $88
//   $BF:D321  A9 20 00     LDA #$0020
//   $BF:D324  9D 95 15     STA $1595,X
//   $BF:D327  A4 82        LDY $82
//   $BF:D329  B9 89 0E     LDA $0E89,Y
//   $BF:D32C  10 05        BPL $D333
//   $BF:D32E  A9 00 08     LDA #$0800
//   $BF:D331  80 03        BRA $D336
//   $BF:D333  A9 00 F8     LDA #$F800
//   $BF:D336  A0 4B 88     LDY #$884B
//   $BF:D339  22 2F 80 B5  JSL $B5:802F
//   $BF:D33D  38           SEC
//   $BF:D33E  60           RTS
#include "recomp_labels.h"
#include "wram/hitbox.h"
#include "wram/shared.h"

namespace CODE_BFD30D_ns {

KIT_EFFECT_BODY(hit_hero) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0003);           // LDA #$0003
    KIT_EFFECT_JSL(lbl::CODE_BBA4C8); // JSL $BB:A4C8
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);           // LDA #$0021
    KIT_EFFECT_JSL(lbl::CODE_BBA574); // JSL $BB:A574
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {               // BCS not taken: no contact
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu); // CLC
        KIT_RTS(at);  // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xB9, 0x10}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::hitbox::OtherSpriteSlot))); // LDX $88
    kit_lda16(cpu, 0x0020);                                                         // LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                                  // STA $1595,X
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));      // LDY $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0E89)));                  // LDA $0E89,Y
    if (cpu->flag_n) {                                                              // BPL not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x80}));
        kit_lda16(cpu, 0x0800);                                                     // LDA #$0800; BRA
    } else {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9}));
        kit_lda16(cpu, 0xF800);                                                     // LDA #$F800
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x884B);           // LDY #$884B
    KIT_EFFECT_JSL(lbl::CODE_B5802F); // JSL $B5:802F
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD30D_ns

int CODE_BFD30D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD30D_M0X0", 0xBFD30D, CODE_BFD30D_ns::hit_hero);
}
