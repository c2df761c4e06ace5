// Sprite draw-order exchange pass, first step of both OAM passes (JSL): one
// pass forward and one backward over the 26 slot offsets of the draw-order
// list $0AB1 (entry i at $0AB1 + 2i), each step comparing the key ($0A7D +
// slot, unsigned) of the entry it takes with the key of the entry the step
// before took (dp $6C). Forward, j = 0..24: s = L[j+1]; a greater key than
// dp $6C exchanges L[j] and L[j+1]. Backward, j = 24..0: s = L[j]; a smaller
// key exchanges them. Equal keys never move. The list entries are read and
// written direct-page indexed (bank 0), the keys through the data bank.
// Returns X = $0AAF, Y = the slot examined last, A = its key.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry; each step is a pass with a block at the entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/camera_zones.h"
#include "wram/vblank_hud.h"

namespace CODE_B88344_ns {

using namespace wram;

// The list word at $0AB1 + x - $0AB1 through dp indexed (D = 0): bank 0, X = the list address.
uint32_t list_at(RecompCpu* cpu, uint16_t list_addr) { return static_cast<uint16_t>(cpu->d + list_addr); }

KIT_EFFECT_BODY(exchange_pass) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAC, 0xB9, 0x85, 0xA2}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs(cpu, DrawOrderList)));          // LDY $0AB1
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, DrawOrderKey)));  // LDA $0A7D,Y
    kit_wr16(cpu, kit_dp_c(cpu, at, DrawOrderKeyScratch), cpu->a);      // STA $6C
    kit_ldx16(cpu, DrawOrderList);                                      // X = L[j]
    for (int j = 0; j <= 24; ++j) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xB4, 0xB9, 0xC5, 0x85, 0x90, 0xE8, 0xE8, 0xE0, 0xD0}));
        kit_ldy16(cpu, kit_rd16(cpu, list_at(cpu, static_cast<uint16_t>(cpu->x + 2))));   // LDY $02,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, DrawOrderKey)));           // LDA $0A7D,Y
        const uint16_t old = kit_rd16(cpu, kit_dp_c(cpu, at, DrawOrderKeyScratch));
        kit_cmp16(cpu, old);                                                         // CMP $6C
        kit_wr16(cpu, kit_dp_c(cpu, at, DrawOrderKeyScratch), cpu->a);              // STA $6C
        if (cpu->flag_c && !cpu->flag_z) {                                           // k > old
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB5, 0x95, 0x94}));
            const uint16_t here = kit_rd16(cpu, list_at(cpu, cpu->x));
            kit_wr16(cpu, list_at(cpu, static_cast<uint16_t>(cpu->x + 2)), here);     // L[j+1] = L[j]
            kit_wr16(cpu, list_at(cpu, cpu->x), cpu->y);                             // L[j] = s
        } else {
            kit_charge_branch(cpu, at);
        }
        kit_inx16(cpu);
        kit_inx16(cpu);
    }
    // Backward: X = the address of L[24] down to L[0].
    for (int j = 24; j >= 0; --j) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xCA, 0xCA, 0xB4, 0xB9, 0xC5, 0x85, 0xB0, 0xE0, 0xD0}));
        kit_dex16(cpu);
        kit_dex16(cpu);
        kit_ldy16(cpu, kit_rd16(cpu, list_at(cpu, cpu->x)));                         // LDY $00,X
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, DrawOrderKey)));           // LDA $0A7D,Y
        const uint16_t old = kit_rd16(cpu, kit_dp_c(cpu, at, DrawOrderKeyScratch));
        kit_cmp16(cpu, old);                                                         // CMP $6C
        kit_wr16(cpu, kit_dp_c(cpu, at, DrawOrderKeyScratch), cpu->a);              // STA $6C
        if (!cpu->flag_c) {                                                          // k < old
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB5, 0x95, 0x94}));
            const uint16_t next = kit_rd16(cpu, list_at(cpu, static_cast<uint16_t>(cpu->x + 2)));
            kit_wr16(cpu, list_at(cpu, cpu->x), next);                               // L[j] = L[j+1]
            kit_wr16(cpu, list_at(cpu, static_cast<uint16_t>(cpu->x + 2)), cpu->y);   // L[j+1] = s
        } else {
            kit_charge_branch(cpu, at);
        }
    }
    kit_dex16(cpu);
    kit_dex16(cpu);                                                                  // X = $0AAF
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);                                                                     // RTL
}

} // namespace CODE_B88344_ns

int CODE_B88344_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88344_M0X0", 0xB88344, CODE_B88344_ns::exchange_pass);
}
