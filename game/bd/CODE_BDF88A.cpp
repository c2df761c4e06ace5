// The activation window: WindowLeft (dp $EF) = camera x - the host's left
// margin (32 in the 4:3 view), clamped to 0 when the difference lies at
// $FC00 or above (it went negative by up to 1024); WindowRight (dp $F1) =
// WindowLeft + the host's width (320), unclamped. Camera x is read through
// the current data bank; X, Y, DB and D are kept. Called by the scanner tick
// and, through CODE_BDF886, first thing in the sprite pass.
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the tick exactly.
//
// free bytes: $BD:F899 $EF direct page, not absolute $00EF (shortest)
// free bytes: $BD:F89F $F1 direct page, not absolute $00F1 (shortest)
//
// precision: reconstructed
//
//   $BD:F88A  AD 8B 08     LDA $088B
//   $BD:F88D  38           SEC
//   $BD:F88E  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:F891  C9 00 FC     CMP #$FC00
//   $BD:F894  90 03        BCC $F899
//   $BD:F896  A9 00 00     LDA #$0000
//   $BD:F899  85 EF        STA $EF
//   $BD:F89B  18           CLC
//   $BD:F89C  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:F89F  85 F1        STA $F1
//   $BD:F8A1  60           RTS
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDF88A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF88A_M0X0", 0xBDF88A);

    KIT_BLOCK(0xBDF88A, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xC9, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:F88A  LDA $088B
    kit_sec(cpu);                                                        // $BD:F88D  SEC
    kit_sbc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:F88E  SBC #$0020
    kit_cmp16(cpu, 0xFC00);                                              // $BD:F891  CMP #$FC00
    if (kit_branch(cpu, 0xBDF88A, !cpu->flag_c)) goto block_F899;        // $BD:F894  BCC $F899

    KIT_BLOCK(0xBDF896, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0000);                                              // $BD:F896  LDA #$0000

block_F899:
    KIT_BLOCK(0xBDF899, kit_cycles(kW16, kW16, {0x85, 0x18, 0x69, 0x85, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF899, 0xEF), cpu->a);                // $BD:F899  STA $EF
    kit_clc(cpu);                                                        // $BD:F89B  CLC
    kit_adc16(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:F89C  ADC #$0140
    kit_wr16(cpu, kit_dp_c(cpu, 0xBDF899, 0xF1), cpu->a);                // $BD:F89F  STA $F1
    KIT_RTS(0xBDF8A1);                                                   // $BD:F8A1  RTS
}
