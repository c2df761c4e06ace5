// The census of the routines written, derived from the code: the generated
// table points only at target variants, its coverage figures agree with it,
// and every written variant is what a call of its label reaches.
#include "game_table.h"
#include "recomp_labels.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(RoutineCensus, CoverageFollowsFromTheTable) {
    uint32_t labels = 0, variants = 0, targets = 0;
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        const RecompTableEntry& e = g_recomp_game_table[i];
        const GameLabelInfo& info = g_recomp_game_labels[i];
        bool any = false;
        for (int v = 0; v < 4; ++v) {
            targets += (info.targets >> v) & 1;
            if (!e.variants[v]) continue;
            EXPECT_TRUE(info.targets & (1 << v)) << info.name << " variant " << v << " is not a target";
            any = true;
            ++variants;
        }
        labels += any;
    }
    const GameCoverage& c = g_recomp_game_coverage;
    EXPECT_EQ(c.labels_written, labels);
    EXPECT_EQ(c.variants_written, variants);
    EXPECT_EQ(c.labels, g_recomp_game_table_count);
    EXPECT_EQ(c.variants, targets);
    std::printf("routines written: %u of %u labels, %u of %u variants\n", c.labels_written, c.labels,
                c.variants_written, c.variants);
    RecordProperty("labels_written", static_cast<int>(c.labels_written));
    RecordProperty("variants_written", static_cast<int>(c.variants_written));
}

TEST(RoutineCensus, WrittenVariantsAreTheDescriptorsTargets) {
    // A written variant in the table is the function a direct call of its
    // label reaches (the descriptor names every target variant).
    const KitLabel* some[] = {&lbl::I_RESET, &lbl::I_NMI, &lbl::CODE_8080F7, &lbl::CODE_80C955};
    for (const KitLabel* l : some) {
        const RecompTableEntry* e = nullptr;
        for (uint32_t i = 0; i < g_recomp_game_table_count; ++i)
            if (g_recomp_game_table[i].address == l->addr) e = &g_recomp_game_table[i];
        ASSERT_NE(e, nullptr) << l->name;
        RecompVariant direct[4] = {l->v0, l->v1, l->v2, l->v3};
        for (int v = 0; v < 4; ++v)
            if (e->variants[v]) {
                EXPECT_EQ(e->variants[v], direct[v]) << l->name << " variant " << v;
            }
    }
}

} // namespace
