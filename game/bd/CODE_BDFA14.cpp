// Placement command 4: spawns the entry's sprite (slot and VRAM block,
// CODE_BDFA6F) when its x lies in the fixed window camera x - 84 < x <=
// camera x + 340 (left bound unclamped, not widened by the host); outside,
// the walk ends through CODE_BDFA2B. The bytes are reconstructed from the
// routine's steps; they fill the stretch up to CODE_BDFA2B exactly.
//
// free bytes: $BD:FA29 BRA, not JMP (shortest)
//
// precision: reconstructed
//
//   $BD:FA14  AD 8B 08     LDA $088B
//   $BD:FA17  38           SEC
//   $BD:FA18  E9 54 00     SBC #$0054
//   $BD:FA1B  D9 02 00     CMP $0002,Y
//   $BD:FA1E  B0 0B        BCS $FA2B
//   $BD:FA20  18           CLC
//   $BD:FA21  69 A8 01     ADC #$01A8
//   $BD:FA24  D9 02 00     CMP $0002,Y
//   $BD:FA27  90 02        BCC $FA2B
//   $BD:FA29  80 44        BRA $FA6F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BDFA14_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDFA14_M0X0", 0xBDFA14);

    KIT_BLOCK(0xBDFA14, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BD:FA14  LDA $088B
    kit_sec(cpu);                                                        // $BD:FA17  SEC
    kit_sbc16<kFlagV>(cpu, 0x0054);                                      // $BD:FA18  SBC #$0054
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA14, 0x0002)));  // $BD:FA1B  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA14, cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA2B, 0xBDFA1E); // $BD:FA1E  BCS $FA2B

    KIT_BLOCK(0xBDFA20, kit_cycles(kW16, kW16, {0x18, 0x69, 0xD9, 0x90}));
    kit_clc(cpu);                                                        // $BD:FA20  CLC
    kit_adc16<kFlagV>(cpu, 0x01A8);                                      // $BD:FA21  ADC #$01A8
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBDFA20, 0x0002)));  // $BD:FA24  CMP $0002,Y
    if (kit_branch(cpu, 0xBDFA20, !cpu->flag_c)) KIT_JMP(lbl::CODE_BDFA2B, 0xBDFA27); // $BD:FA27  BCC $FA2B

    KIT_BLOCK(0xBDFA29, kit_cycles(kW16, kW16, {0x80}));
    KIT_JMP(lbl::CODE_BDFA6F, 0xBDFA29);                                 // $BD:FA29  BRA $FA6F
}
