// Mount words command (5 bytes: the command byte, mount word for $13E9,
// mount word for $145D): the sprite the current hero rides (slot offset =
// the word at $0512 + HeroIndex, not tested) gets both words; then X =
// CurrentSpriteSlot, Y = the command's address + 5 and stepping goes on
// (CODE_BE80F6) in the same step. The timer is not touched: the command
// takes no time.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry and holds the yield barrier while it runs. The bytes
// below are reconstructed from the steps (the next label, $BE:82C8, fixes
// their length); the cycles are those of these instructions.
//
// precision: effect
//
//   $BE:82AB  A6 84        LDX $84
//   $BE:82AD  BD 12 05     LDA $0512,X
//   $BE:82B0  AA           TAX
//   $BE:82B1  B9 01 00     LDA $0001,Y
//   $BE:82B4  9D E9 13     STA $13E9,X
//   $BE:82B7  B9 03 00     LDA $0003,Y
//   $BE:82BA  9D 5D 14     STA $145D,X
//   $BE:82BD  A6 82        LDX $82
//   $BE:82BF  98           TYA
//   $BE:82C0  18           CLC
//   $BE:82C1  69 05 00     ADC #$0005
//   $BE:82C4  A8           TAY
//   $BE:82C5  4C F6 80     JMP $80F6
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"
#include "be/timed_frame_steps.h"

namespace CODE_BE82AB_ns {

KIT_EFFECT_BODY(mount_words) {
    using namespace wram;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xAA, 0xB9, 0x9D, 0xB9, 0x9D}));
    timed_frame::load_mount(cpu, at);
    timed_frame::copy_word(cpu, at, 0x0001, timed_frame::kMountWord);
    timed_frame::copy_word(cpu, at, 0x0003, SpriteWorkWord);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x98, 0x18, 0x69, 0xA8, 0x4C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));    // LDX $82
    kit_tya16(cpu);                                                         // TYA
    kit_clc(cpu);                                                           // CLC
    kit_adc16(cpu, 0x0005);                                                 // ADC #$0005
    kit_tay16(cpu);                                                         // TAY
    KIT_JMP(lbl::CODE_BE80F6, at);                                          // JMP $80F6
}

} // namespace CODE_BE82AB_ns

int CODE_BE82AB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE82AB_M0X0", 0xBE82AB, CODE_BE82AB_ns::mount_words);
}
