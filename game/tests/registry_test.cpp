// The generated dispatch table against the label list: every label has its
// row, rows are sorted and unique, and transfers follow the bank-mirror rule.
#include "game_table.h"
#include "recomp_cpu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Target {
    std::string label;
    std::string variants;
};

std::map<uint32_t, Target> read_labels() {
    std::map<uint32_t, Target> out;
    std::ifstream in(std::string(QVR1_GAME_DIR) + "/labels.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string addr, label, variants;
        std::getline(ss, addr, '\t');
        std::getline(ss, label, '\t');
        std::getline(ss, variants, '\t');
        out[static_cast<uint32_t>(std::stoul(addr, nullptr, 16))] = Target{label, variants};
    }
    return out;
}

} // namespace

TEST(GameRegistry, TableIsSortedUniqueAndOutsideWram) {
    ASSERT_GT(g_recomp_game_table_count, 0u);
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        const RecompTableEntry& e = g_recomp_game_table[i];
        EXPECT_LE(e.address, 0xFFFFFFu);
        EXPECT_EQ(e.flags, 0);
        EXPECT_EQ(e.reserved, 0u);
        uint32_t bank = e.address >> 16;
        EXPECT_TRUE(bank != 0x7E && bank != 0x7F) << std::hex << e.address;
        if (i > 0) {
            EXPECT_LT(g_recomp_game_table[i - 1].address, e.address) << "row " << i;
        }
    }
}

TEST(GameRegistry, EveryLabelHasItsRowAndOnlyItsTargetVariants) {
    std::map<uint32_t, Target> labels = read_labels();
    ASSERT_EQ(labels.size(), 2665u);
    static const char* const names[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};
    recomp_table_install(g_recomp_game_table, g_recomp_game_table_count);
    for (const auto& [addr, target] : labels) {
        const RecompTableEntry* e = recomp_lookup(addr);
        ASSERT_NE(e, nullptr) << target.label;
        for (int v = 0; v < 4; ++v)
            if (e->variants[v]) {
                EXPECT_NE(target.variants.find(names[v]), std::string::npos) << target.label;
            }
    }
    EXPECT_EQ(g_recomp_game_table_count, labels.size());
}

TEST(GameRegistry, MirrorRuleNeverShadowsARow) {
    // A bank-$00 row and its bank-$80 twin are each found at their own
    // address; a lookup falls to the mirror only when the address has no row.
    recomp_table_install(g_recomp_game_table, g_recomp_game_table_count);
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        uint32_t a = g_recomp_game_table[i].address;
        EXPECT_EQ(recomp_lookup(a), &g_recomp_game_table[i]);
        if (recomp_mirrored_bank(a)) {
            const RecompTableEntry* m = recomp_lookup(a ^ 0x800000);
            if (m) {
                EXPECT_EQ(m->address, a ^ 0x800000);
            }
        } else {
            EXPECT_FALSE(recomp_mirrored_bank(a ^ 0x800000));
        }
    }
}
