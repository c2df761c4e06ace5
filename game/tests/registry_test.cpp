// The generated dispatch table against the label list: every label has its
// row, rows are sorted and unique, and transfers follow the bank-mirror rule.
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

// Every registry row: address, label, variants written.
std::map<uint32_t, Target> read_registries() {
    std::map<uint32_t, Target> out;
    for (const char* bank : {"00", "80", "81", "8a", "b5", "b6", "b8", "b9", "bb", "bc", "bd", "be", "bf"}) {
        std::ifstream in(std::string(QVR1_GAME_DIR) + "/" + bank + "/registry.tsv");
        EXPECT_TRUE(in.good()) << bank;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::stringstream ss(line);
            std::string addr, label, variants;
            std::getline(ss, addr, '\t');
            std::getline(ss, label, '\t');
            std::getline(ss, variants, '\t');
            out[static_cast<uint32_t>(std::stoul(addr, nullptr, 16))] = Target{label, variants};
        }
    }
    return out;
}

// One row of bank $80 of the finished table has no known address yet; the
// census checks count it as missing.
constexpr int kUnplacedRowsOfBank80 = 1;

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
    // Rows beyond the label list are labels the game calls that no routine
    // is written for yet; they stand without variants.
    std::map<uint32_t, Target> rows = read_registries();
    EXPECT_EQ(g_recomp_game_table_count, rows.size());
    for (const auto& [addr, row] : rows)
        if (!labels.count(addr)) {
            EXPECT_EQ(row.variants, "-") << row.label;
        }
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

TEST(GameRegistry, CensusOfTheFinishedTable) {
    // Rows per bank and the variant sets the labels must have.
    std::map<uint32_t, Target> labels = read_labels();
    std::map<uint32_t, Target> rows = read_registries();
    std::map<int, int> per_bank;
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) per_bank[g_recomp_game_table[i].address >> 16]++;
    const std::map<int, int> census = {{0x00, 8},   {0x80, 280}, {0x81, 179}, {0x8A, 11},  {0xB5, 38},
                                       {0xB6, 597}, {0xB8, 124}, {0xB9, 118}, {0xBB, 26},  {0xBC, 124},
                                       {0xBD, 110}, {0xBE, 276}, {0xBF, 778}};
    std::map<int, int> expected = census;
    expected[0x80] -= kUnplacedRowsOfBank80;
    EXPECT_EQ(per_bank, expected);
    EXPECT_EQ(g_recomp_game_table_count + kUnplacedRowsOfBank80, 2669u);
    EXPECT_EQ(g_recomp_game_table[0].address, 0x008000u);
    EXPECT_EQ(g_recomp_game_table[g_recomp_game_table_count - 1].address, 0xBFFD3Eu);

    // Target variants: the label list's, M0X0 for the rows beyond it.
    std::map<std::string, std::string> sets; // label -> variant set
    std::map<std::string, int> per_set;
    int variants = 0;
    for (const auto& [addr, row] : rows) {
        auto it = labels.find(addr);
        std::string set = it == labels.end() ? "M0X0" : it->second.variants;
        sets[row.label] = set;
        per_set[set]++;
        variants += 1 + static_cast<int>(std::count(set.begin(), set.end(), ','));
    }
    EXPECT_EQ(per_set["M0X0"] + kUnplacedRowsOfBank80, 2654);
    EXPECT_EQ(variants + kUnplacedRowsOfBank80, 2692);
    const std::pair<const char*, const char*> named[] = {
        {"I_NMI", "M0X0,M0X1,M1X0,M1X1"},  {"I_IRQ", "M0X0,M0X1,M1X0,M1X1"}, {"bank_80_A96C", "M0X0,M0X1,M1X0,M1X1"},
        {"CODE_81CCC2", "M0X0,M1X0,M1X1"}, {"CODE_81CCDF", "M0X0,M1X0,M1X1"}, {"CODE_81CCE2", "M0X0,M1X0,M1X1"},
        {"CODE_8080F7", "M0X0,M1X0"},      {"APU_SubmitCommand", "M0X0,M1X0"}, {"CODE_8AB4E6", "M0X0,M1X0"},
        {"CODE_8AB4FF", "M0X0,M1X0"},      {"CODE_B8BC1E", "M0X0,M0X1"},      {"CODE_B8BC43", "M0X0,M0X1"},
        {"CODE_B8BC68", "M0X0,M0X1"},      {"CODE_81CC64", "M1X0,M1X1"},      {"I_RESET", "M1X1"},
    };
    for (const auto& [label, set] : named) EXPECT_EQ(sets[label], set) << label;
    EXPECT_EQ(static_cast<size_t>(per_set["M0X0"]) + std::size(named), rows.size());
}
