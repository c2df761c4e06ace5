// World-map type $10, the map hero (slot offset 0, its words addressed
// absolutely). Every frame: the input memory (a new press is kept in
// MapPressMemory for 32 frames, counted by MapPressMemoryTimer), then, when
// the word at $051A is 15 (full brightness, no fade) and both speeds are 0,
// the decision of a new leg: on a waypoint node ($70-$8F) whose route entry
// ($80:D189 + 4 x (node - $70)) names ReturnEntranceNumber the next node
// comes from the entry; otherwise the held directions ORed with the
// remembered press choose one neighbour table (Right, Left, Up, Down, the
// first bit set only), the candidate must be non-zero and in the node's
// open-path list ($7E:FC00 + 4 x node), and the six bends go through their
// waypoints (ReturnEntranceNumber = the candidate). A leg sets
// EntranceNumber, the targets from the node tables (x shifted by $0100
// toward the node's map screen, moved +16/-8 when the second hero is on the
// map), the speeds 32 x the distances, the follow delay $11A1 = 12 and the
// facing bit 14 of $0C69 from the x speed; the hero's script $46 inverts the
// facing and doubles the speeds. Every path ends in the jump at $80:D39D to
// CODE_80D418, which animates and moves the hero.
//
// Described by its steps, without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The steps
// fix no bytes but the final jump; the listing holds that one instruction.
//
// precision: effect
//
//   $80:D39D  4C 18 D4     JMP $D418
#include "recomp_labels.h"
#include "wram/shared.h"

namespace QVR1_OWSpr10_MapQV_Main_ns {

using namespace wram;

constexpr uint16_t kPressed = 0x0510, kHeld = 0x050E;
constexpr uint16_t kPressMemory = 0x1DF5, kPressTimer = 0x1DF7;
constexpr uint16_t kX = 0x0B19, kY = 0x0BC1, kXSpeed = 0x0E89, kYSpeed = 0x0EF1;
constexpr uint16_t kXTarget = 0x0F25, kYTarget = 0x0F8D, kAttr = 0x0C69;
constexpr uint16_t kFollowDelay = 0x11A1, kScript = 0x1105, kSecondType = 0x0D47;
constexpr uint16_t kScratch = 0x4C, kMapScreen = 0x02;

struct Bend {
    uint16_t candidate, current, waypoint;
};
constexpr Bend kBends[] = {
    {0x00EA, 0x00EE, 0x0070}, {0x000C, 0x0016, 0x0072}, {0x0016, 0x000C, 0x0072},
    {0x00EE, 0x00EA, 0x0071}, {0x00BF, 0x00F4, 0x0073}, {0x00F4, 0x00BF, 0x0073},
};
constexpr int kBendCount = 6;

// Right, Left, Up, Down: the neighbour tables of the nodes.
struct Direction {
    uint16_t bit;
    uint32_t table;
};
constexpr Direction kDirections[] = {{0x0100, 0xBCF74B}, {0x0200, 0xBCF84B}, {0x0800, 0xBCF94B}, {0x0400, 0xBCFA4B}};

inline uint16_t rd(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_abs(cpu, a)); }
inline uint16_t rd_dp(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, kit_dp_c(cpu, 0x80D199, a)); }

// Steps 3 to 6: the next node in A, or false when no leg starts.
bool decide(RecompCpu* cpu) {
    const uint32_t at = 0x80D199;
    // Waypoint continuation.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE9, 0xC9, 0xB0}));
    kit_lda16(cpu, rd_dp(cpu, EntranceNumber));
    kit_sec(cpu);
    kit_sbc16(cpu, 0x0070);
    kit_cmp16(cpu, 0x0020);
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0xAA, 0xBD, 0x29, 0xC5, 0xD0}));
        kit_asl_a16(cpu);
        kit_asl_a16(cpu);
        kit_tax16(cpu);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0xD189)));  // route: destination A
        kit_and16(cpu, 0x00FF);
        kit_cmp16(cpu, rd_dp(cpu, ReturnEntranceNumber));
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4C}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0xD18A))); // next node towards A
            kit_and16(cpu, 0x00FF);
            return true;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC5, 0xD0}) + 1);
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0xD18B)));  // destination B
        kit_and16(cpu, 0x00FF);
        kit_cmp16(cpu, rd_dp(cpu, ReturnEntranceNumber));
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4C}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0xD18C))); // next node towards B
            kit_and16(cpu, 0x00FF);
            return true;
        }
    }
    kit_charge_branch(cpu, at);
    // Direction: the first of Right, Left, Up, Down held or remembered.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x29, 0xAA, 0xAD, 0x0D}));
    kit_lda16(cpu, rd_dp(cpu, EntranceNumber));
    kit_and16(cpu, 0x00FF);
    kit_tax16(cpu);
    kit_lda16(cpu, rd(cpu, kHeld));
    kit_ora16(cpu, rd(cpu, kPressMemory));
    uint32_t table = 0;
    for (const Direction& d : kDirections) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x89, 0xD0}));
        kit_bit_imm16(cpu, d.bit);
        if (!cpu->flag_z) {
            kit_charge_branch(cpu, at);
            table = d.table;
            break;
        }
    }
    if (!table) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        return false;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBF, 0x80, 0x29, 0xD0}) + 1);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, table)));            // the neighbour
    kit_and16(cpu, 0x00FF);
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
        return false;
    }
    kit_charge_branch(cpu, at);
    // Open path: the candidate among the node's four open-path bytes.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0x8A, 0x0A, 0x0A, 0xAA, 0xE2}));
    kit_wr16(cpu, kit_dp_c(cpu, at, kScratch), cpu->a);
    kit_txa16(cpu);
    kit_asl_a16(cpu);
    kit_asl_a16(cpu);
    kit_tax16(cpu);
    kit_sep(cpu, 0x20);
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xA5}));
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_c(cpu, at, kScratch)));
    bool open = false;
    for (uint32_t i = 0; i < 4 && !open; ++i) {
        kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xDF, 0xF0}));
        kit_cmp8(cpu, kit_rd8(cpu, kit_long_x(cpu, 0x7EFC00 + i)));
        open = cpu->flag_z;
    }
    if (!open) {
        kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0x4C}));
        kit_rep(cpu, 0x20);
        return false;
    }
    kit_charge_branch(cpu, at);
    // Bends: rows in order, the candidate in A and the node in X.
    kit_charge(cpu, at, kit_cycles(kW8, kW16, {0xC2}) + kit_cycles(kW16, kW16, {0xA5, 0xA6}));
    kit_rep(cpu, 0x20);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, kScratch)));
    kit_ldx16(cpu, rd_dp(cpu, EntranceNumber));
    for (int r = 0; r < kBendCount; ++r) {
        const Bend& b = kBends[r];
        if (r == 0 || b.waypoint != kBends[r - 1].waypoint) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0}));
            kit_ldy16(cpu, b.waypoint);
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
        kit_cmp16(cpu, b.candidate);
        if (!cpu->flag_z) {
            kit_charge_branch(cpu, at);
            continue;
        }
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xE0, 0xF0}));
        kit_cpx16(cpu, b.current);
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0x98}) + 1);
            kit_wr16(cpu, kit_dp_c(cpu, at, ReturnEntranceNumber), cpu->a);
            kit_tya16(cpu);                                           // the waypoint
            return true;
        }
        if (r + 1 == kBendCount) kit_charge_branch(cpu, at);
    }
    return true;                                                      // the candidate itself
}

// Step 7: a leg to the node in A.
void start_leg(RecompCpu* cpu) {
    const uint32_t at = 0x80D199;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x85, 0xAA, 0xBF, 0x29, 0x8D, 0xBF, 0x29, 0x09, 0x8D,
                                               0xBF, 0x29, 0xC5, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, at, EntranceNumber), cpu->a);
    kit_tax16(cpu);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF54B)));         // node x
    kit_and16(cpu, 0x00FF);
    kit_wr16(cpu, kit_abs(cpu, kXTarget), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF64B)));         // node y - $0100
    kit_and16(cpu, 0x00FF);
    kit_ora16(cpu, 0x0100);
    kit_wr16(cpu, kit_abs(cpu, kYTarget), cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCF44B)));         // node screen
    kit_and16(cpu, 0x00FF);
    kit_cmp16(cpu, rd_dp(cpu, kMapScreen));
    if (!cpu->flag_z) {
        const bool higher = cpu->flag_c;
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90, 0xAD, 0x18, 0x69, 0x8D}) + (higher ? 3 : 1));
        kit_lda16(cpu, rd(cpu, kXTarget));
        if (higher) {
            kit_clc(cpu);
            kit_adc16(cpu, 0x0100);
        } else {
            kit_sec(cpu);
            kit_sbc16(cpu, 0x0100);
        }
        kit_wr16(cpu, kit_abs(cpu, kXTarget), cpu->a);
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, rd(cpu, kSecondType));
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x30, 0xAD, 0x18, 0x69, 0x80, 0x8D}));
        kit_lda16(cpu, rd(cpu, kXTarget));
        kit_sec(cpu);
        kit_sbc16(cpu, rd(cpu, kX));
        const bool left = cpu->flag_n;
        kit_lda16(cpu, rd(cpu, kXTarget));
        if (left) {
            kit_sec(cpu);
            kit_sbc16(cpu, 0x0008);
        } else {
            kit_clc(cpu);
            kit_adc16(cpu, 0x0010);
        }
        kit_wr16(cpu, kit_abs(cpu, kXTarget), cpu->a);
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D,
                                               0xAD, 0x38, 0xED, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x8D,
                                               0xA9, 0x8D, 0xAD, 0x4A, 0x4D, 0x29, 0x4D, 0x8D,
                                               0xAD, 0xC9, 0xD0}));
    kit_lda16(cpu, rd(cpu, kXTarget));
    kit_sec(cpu);
    kit_sbc16(cpu, rd(cpu, kX));
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, kXSpeed), cpu->a);
    kit_lda16(cpu, rd(cpu, kYTarget));
    kit_sec(cpu);
    kit_sbc16(cpu, rd(cpu, kY));
    for (int i = 0; i < 5; ++i) kit_asl_a16(cpu);
    kit_wr16(cpu, kit_abs(cpu, kYSpeed), cpu->a);
    kit_lda16(cpu, 0x000C);
    kit_wr16(cpu, kit_abs(cpu, kFollowDelay), cpu->a);
    kit_lda16(cpu, rd(cpu, kXSpeed));
    kit_lsr_a16(cpu);                                                 // bit 15 of the speed to bit 14
    kit_eor16(cpu, rd(cpu, kAttr));
    kit_and16(cpu, 0x4000);
    kit_eor16(cpu, rd(cpu, kAttr));
    kit_wr16(cpu, kit_abs(cpu, kAttr), cpu->a);
    kit_lda16(cpu, rd(cpu, kScript));
    kit_cmp16(cpu, 0x0046);
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        return;
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x49, 0x8D, 0x0E, 0x0E}));
    kit_lda16(cpu, rd(cpu, kAttr));
    kit_eor16(cpu, 0x4000);
    kit_wr16(cpu, kit_abs(cpu, kAttr), cpu->a);
    kit_asl16(cpu, kit_abs(cpu, kXSpeed));
    kit_asl16(cpu, kit_abs(cpu, kYSpeed));
}

KIT_EFFECT_BODY(map_hero) {
    const uint32_t at = kf_.entry_addr;
    // Input memory.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, rd(cpu, kPressed));
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x8D, 0xA9, 0x8D}));
        kit_wr16(cpu, kit_abs(cpu, kPressMemory), cpu->a);
        kit_lda16(cpu, 0x0020);
        kit_wr16(cpu, kit_abs(cpu, kPressTimer), cpu->a);
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, rd(cpu, kPressTimer));
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xCE, 0xD0}));
        kit_dec16(cpu, kit_abs(cpu, kPressTimer));
        if (cpu->flag_z) {
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9C}));
            kit_wr16(cpu, kit_abs(cpu, kPressMemory), 0);
        } else {
            kit_charge_branch(cpu, at);
        }
    } else {
        kit_charge_branch(cpu, at);
    }
    // Standing at full brightness?
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x38, 0xE9, 0x0D, 0x0D, 0xF0}));
    kit_lda16(cpu, rd(cpu, InidispShadow));
    kit_sec(cpu);
    kit_sbc16(cpu, 0x000F);
    kit_ora16(cpu, rd(cpu, kXSpeed));
    kit_ora16(cpu, rd(cpu, kYSpeed));
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        if (decide(cpu)) start_leg(cpu);
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_80D418, 0x80D39D);                              // JMP $D418
}

} // namespace QVR1_OWSpr10_MapQV_Main_ns

int QVR1_OWSpr10_MapQV_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_OWSpr10_MapQV_Main_M0X0", 0x80D199, QVR1_OWSpr10_MapQV_Main_ns::map_hero);
}
