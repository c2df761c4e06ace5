// The generated dispatch table against the label list: every label has its
// row with its target variants, rows are sorted and unique, the table points
// only at target variants, and transfers follow the bank-mirror rule.
#include "game_table.h"
#include "recomp_cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

// The variants stay one comma-separated string in the order M0X0, M0X1, M1X0, M1X1, because the
// tests compare it as text, not as a set.
struct Target {
    std::string label;
    std::string variants;
};

// Keyed by address, so a repeated address keeps the later line only. A file that cannot be opened
// gives an empty map, which the callers' checks on size or names then report.
std::map<uint32_t, Target> read_labels() {
    std::map<uint32_t, Target> out;
    std::ifstream in(std::string(QVR1_GAME_DIR) + "/labels.tsv");
    std::string line;
    // Each line must start with a hexadecimal address: std::stoul throws on a blank or header
    // line.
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

TEST(GameLabelTable, TableIsSortedUniqueAndOutsideWram) {
    ASSERT_GT(g_recomp_game_table_count, 0u);
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        const RecompTableEntry& e = g_recomp_game_table[i];
        EXPECT_LE(e.address, 0xFFFFFFu);
        EXPECT_EQ(e.flags, 0);
        EXPECT_EQ(e.reserved, 0u);
        uint32_t bank = e.address >> 16;
        EXPECT_TRUE(bank != 0x7E && bank != 0x7F) << std::hex << e.address;
        if (i > 0) {
            // Strictly less proves order and uniqueness at once, since a repeated address would
            // fail too.
            EXPECT_LT(g_recomp_game_table[i - 1].address, e.address) << "row " << i;
        }
    }
}

// Checks both directions: first from each label to its row through the lookup, then from each row
// back to the label list.
TEST(GameLabelTable, EveryLabelHasItsRowAndOnlyItsTargetVariants) {
    std::map<uint32_t, Target> labels = read_labels();
    ASSERT_EQ(labels.size(), 2665u);
    static const char* const names[4] = {"M0X0", "M0X1", "M1X0", "M1X1"};
    // recomp_lookup takes no table argument, so the table has to be installed before the first
    // lookup.
    recomp_table_install(g_recomp_game_table, g_recomp_game_table_count);
    for (const auto& [addr, target] : labels) {
        const RecompTableEntry* e = recomp_lookup(addr);
        ASSERT_NE(e, nullptr) << target.label;
        for (int v = 0; v < 4; ++v)
            if (e->variants[v]) {
                // Only a variant that is present is checked here; a null one passes, as a label
                // may name a variant that has no body yet.
                EXPECT_NE(target.variants.find(names[v]), std::string::npos) << target.label;
            }
    }
    EXPECT_EQ(g_recomp_game_table_count, labels.size());
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        // An address absent from the list makes operator[] insert an empty Target, so the name
        // comparison below fails for that row.
        const Target& t = labels[g_recomp_game_table[i].address];
        EXPECT_STREQ(g_recomp_game_labels[i].name, t.label.c_str());
        std::string set;
        // Bit v of the mask stands for names[v]: 13 (bits 0, 2 and 3) gives "M0X0,M1X0,M1X1".
        for (int v = 0; v < 4; ++v)
            if (g_recomp_game_labels[i].targets & (1 << v)) set += std::string(set.empty() ? "" : ",") + names[v];
        EXPECT_EQ(set, t.variants) << t.label;
    }
}

TEST(GameLabelTable, MirrorRuleNeverShadowsARow) {
    // A bank-$00 row and its bank-$80 twin are each found at their own
    // address; a lookup falls to the mirror only when the address has no row.
    recomp_table_install(g_recomp_game_table, g_recomp_game_table_count);
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        uint32_t a = g_recomp_game_table[i].address;
        // Compares pointers, so the lookup must return this very row.
        EXPECT_EQ(recomp_lookup(a), &g_recomp_game_table[i]);
        if (recomp_mirrored_bank(a)) {
            // Flipping bit 23 swaps a bank with its twin, such as $00:A968 with $80:A968.
            const RecompTableEntry* m = recomp_lookup(a ^ 0x800000);
            if (m) {
                EXPECT_EQ(m->address, a ^ 0x800000);
            }
        } else {
            // Mirroring must be symmetric: a bank outside the rule has a twin outside it too.
            EXPECT_FALSE(recomp_mirrored_bank(a ^ 0x800000));
        }
    }
}

TEST(GameLabelTable, TargetVariantsOfTheGame) {
    // The label list's size, its ends and the labels with other variants
    // than M0X0 alone.
    std::map<uint32_t, Target> labels = read_labels();
    ASSERT_EQ(g_recomp_game_table_count, 2665u);
    EXPECT_EQ(g_recomp_game_table[0].address, 0x008000u);
    EXPECT_EQ(g_recomp_game_table[g_recomp_game_table_count - 1].address, 0xBFFD3Eu);
    std::map<std::string, std::string> sets; // label -> variant set
    int variants = 0;
    for (const auto& [addr, t] : labels) {
        sets[t.label] = t.variants;
        // One more than the commas: "M0X0,M1X0" counts as 2.
        variants += 1 + static_cast<int>(std::count(t.variants.begin(), t.variants.end(), ','));
    }
    // One variant for each of the 2665 labels, plus 23 extra from the list below: 3 labels with
    // four (9), 3 with three (6) and 8 with two (8).
    EXPECT_EQ(variants, 2688);
    EXPECT_EQ(g_recomp_game_coverage.labels, 2665u);
    EXPECT_EQ(g_recomp_game_coverage.variants, 2688u);
    const std::pair<const char*, const char*> named[] = {
        {"I_NMI", "M0X0,M0X1,M1X0,M1X1"},  {"I_IRQ", "M0X0,M0X1,M1X0,M1X1"}, {"bank_80_A96C", "M0X0,M0X1,M1X0,M1X1"},
        {"CODE_81CCC2", "M0X0,M1X0,M1X1"}, {"CODE_81CCDF", "M0X0,M1X0,M1X1"}, {"CODE_81CCE2", "M0X0,M1X0,M1X1"},
        {"CODE_8080F7", "M0X0,M1X0"},      {"APU_SubmitCommand", "M0X0,M1X0"}, {"CODE_8AB4E6", "M0X0,M1X0"},
        {"CODE_8AB4FF", "M0X0,M1X0"},      {"CODE_B8BC1E", "M0X0,M0X1"},      {"CODE_B8BC43", "M0X0,M0X1"},
        {"CODE_B8BC68", "M0X0,M0X1"},      {"CODE_81CC64", "M1X0,M1X1"},      {"I_RESET", "M1X1"},
    };
    int others = 0;
    for (const auto& [label, set] : named) EXPECT_EQ(sets[label], set) << label;
    for (const auto& [label, set] : sets) others += set != "M0X0";
    // With the names above matched, an equal count proves that no unnamed label has a set other
    // than M0X0. I_RESET counts here although it has a single variant.
    EXPECT_EQ(static_cast<size_t>(others), std::size(named));
}
