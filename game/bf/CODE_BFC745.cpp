// Contact handler: stores the event 1 into the hit-event word of the slot in
// dp $88 (replacing any pending event), spawns template $884B through
// CODE_B5802F and returns carry set whatever the spawn returned.
//
// Bytes reconstructed from the routine's steps; the block and call-site
// addresses fix them.
//
// free bytes: $BF:C745 $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:C745 block
// stated at: $BF:C750 JSL CODE_B5802F
// stated at: $BF:C754 block
// stated at: $BF:C755 RTS
//
// precision: reconstructed
//
//   $BF:C745  A4 88        LDY $88
//   $BF:C747  A9 01 00     LDA #$0001
//   $BF:C74A  99 95 15     STA $1595,Y
//   $BF:C74D  A0 4B 88     LDY #$884B
//   $BF:C750  22 2F 80 B5  JSL $B5:802F
//   $BF:C754  38           SEC
//   $BF:C755  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC745_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC745_M0X0", 0xBFC745);

    KIT_BLOCK(0xBFC745, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC745, 0x88))); // $BF:C745  LDY $88
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:C747  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:C74A  STA $1595,Y
    kit_ldy16(cpu, 0x884B);                                              // $BF:C74D  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBFC750);                                 // $BF:C750  JSL $B5:802F

    KIT_BLOCK(0xBFC754, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:C754  SEC
    KIT_RTS(0xBFC755);                                                   // $BF:C755  RTS
}
