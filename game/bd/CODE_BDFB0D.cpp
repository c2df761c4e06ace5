// Placement command 2: spawns the entry's sprite (slot only) when its x lies
// in the window recomputed from camera x: left edge L = camera x - 32, or
// WindowLeft when L has bit 15 set; inside when L < x <= L + 320. Inside, it
// runs on into the spawn routine CODE_BDFB26; outside, the walk ends through
// the carry-clear exit CODE_BDFAD9. The margin and width are the host's
// (widened in the wide view).
//
// The bytes are reconstructed from the routine's steps; they fill the
// stretch up to the spawn routine exactly.
//
// free bytes: $BD:FB16 $EF direct page, not absolute $00EF (shortest)
//
// precision: reconstructed
//
//   $BD:FB0D  AD 8B 08     LDA $088B
//   $BD:FB10  38           SEC
//   $BD:FB11  E9 20 00     SBC #$0020  // host_value screen_x_adjust
//   $BD:FB14  10 02        BPL $FB18
//   $BD:FB16  A5 EF        LDA $EF
//   $BD:FB18  D9 02 00     CMP $0002,Y
//   $BD:FB1B  B0 BC        BCS $FAD9
//   $BD:FB1D  18           CLC
//   $BD:FB1E  69 40 01     ADC #$0140  // host_value screen_x_adjust_right
//   $BD:FB21  D9 02 00     CMP $0002,Y
//   $BD:FB24  90 B3        BCC $FAD9
#include "host_calls.h"
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFB0D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFB0D_M0X0", 0xBDFB0D);

    KIT_BLOCK(0xBDFB0D, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));                 // $BD:FB0D  LDA $088B
    kit_sec(cpu);                                                        // $BD:FB10  SEC
    kit_sbc16<kFlagN | kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust, 0x0020)); // $BD:FB11  SBC #$0020
    if (kit_branch(cpu, 0xBDFB0D, !cpu->flag_n)) goto block_FB18;        // $BD:FB14  BPL $FB18

    KIT_BLOCK(0xBDFB16, kit_cycles(kW16, kW16, {0xA5}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBDFB16, 0xEF))); // $BD:FB16  LDA $EF

block_FB18:
    KIT_BLOCK(0xBDFB18, kit_cycles(kW16, kW16, {0xD9, 0xB0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB18, 0x0002)));  // $BD:FB18  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFB18, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFB1B); // $BD:FB1B  BCS $FAD9

    KIT_BLOCK(0xBDFB1D, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FB1D  CLC
    kit_adc16<kFlagV>(cpu, kit_host_value(cpu, host_call::screen_x_adjust_right, 0x0140)); // $BD:FB1E  ADC #$0140
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFB1D, 0x0002)));  // $BD:FB21  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFB1D, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFAD9, 0xBDFB24); // $BD:FB24  BCC $FAD9
    KIT_JMP(lbl::CODE_BDFB26, 0xBDFB24);                                 // falls into $BD:FB26
}
