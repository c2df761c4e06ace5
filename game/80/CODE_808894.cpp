// Length of the walk-in in frames, by SceneMode and EntranceNumber (16-bit
// equality tests, first match): scene 4 $30, scene 8 $70; scene 0: entrance
// $16 $80, $6C $90, $0C or $17 $60, else $40; any other scene: entrance $33
// $50, else $40. X and Y are kept.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_808894_ns {

using namespace wram;

KIT_EFFECT_BODY(walk_length) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, SceneMode)));          // LDA $32
    const uint16_t scene = static_cast<uint16_t>(cpu->a);
    uint16_t length;
    if (scene == 4) {
        kit_cmp16(cpu, 0x0004);                                           // CMP #$0004
        length = 0x0030;
    } else if (scene == 8) {
        kit_cmp16(cpu, 0x0008);                                           // CMP #$0008
        length = 0x0070;
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xD0, 0xA5}));
        kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, EntranceNumber))); // LDA $3E
        const uint16_t entrance = static_cast<uint16_t>(cpu->a);
        static constexpr struct {
            uint16_t entrance, length;
        } kSceneZero[] = {{0x16, 0x0080}, {0x6C, 0x0090}, {0x0C, 0x0060}, {0x17, 0x0060}},
          kOther[] = {{0x33, 0x0050}};
        length = 0x0040;
        if (scene == 0) {
            for (const auto& row : kSceneZero) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
                kit_cmp16(cpu, row.entrance);                             // CMP #entrance
                if (entrance == row.entrance) {
                    length = row.length;
                    break;
                }
            }
        } else {
            for (const auto& row : kOther) {
                kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
                kit_cmp16(cpu, row.entrance);                             // CMP #entrance
                if (entrance == row.entrance) length = row.length;
            }
        }
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x60}));
    kit_lda16(cpu, length);                                               // LDA #length
    KIT_RTS(at);                                                          // RTS
}

} // namespace CODE_808894_ns

int CODE_808894_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_808894_M0X0", 0x808894, CODE_808894_ns::walk_length);
}
