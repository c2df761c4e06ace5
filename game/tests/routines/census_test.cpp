// The dispatch table's census for bank $00 and for the labels of the
// start-up, interrupt and level-dispatch routines: every row present and
// every label with exactly the variants its description names.
#include "game_table.h"
#include "recomp_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    const KitLabel* label;
    const char* variants; // M0X0 M0X1 M1X0 M1X1 as "1" or "0"
};

std::string written(const KitLabel& l) {
    return std::string(l.v0 ? "1" : "0") + (l.v1 ? "1" : "0") + (l.v2 ? "1" : "0") + (l.v3 ? "1" : "0");
}

TEST(RoutineCensus, BankZeroHasItsEightRowsAndFourteenVariants) {
    std::vector<uint32_t> bank0;
    int variants = 0;
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i) {
        const RecompTableEntry& e = g_recomp_game_table[i];
        if ((e.address >> 16) != 0x00) continue;
        bank0.push_back(e.address);
        for (RecompVariant v : e.variants) variants += v != nullptr;
    }
    EXPECT_EQ(variants, 14);
    EXPECT_EQ(bank0, (std::vector<uint32_t>{0x008000, 0x00A8AD, 0x00A8B4, 0x00A912, 0x00A968, 0x00A990, 0x00C0B4,
                                            0x00C1E4}));
}

TEST(RoutineCensus, EveryLabelHasExactlyItsVariants) {
    const Expected labels[] = {
        // Interrupt vectors and entries, reset routine.
        {&lbl::I_RESET, "0001"}, {&lbl::I_NMI, "1111"}, {&lbl::I_IRQ, "1111"}, {&lbl::Reset_Entry, "1000"},
        // Power-on sequence, VRAM routines, bank-$00 subroutines.
        {&lbl::CODE_80BA2C, "1000"}, {&lbl::CODE_80C0B4, "1000"}, {&lbl::CODE_80C1E4, "1000"},
        {&lbl::bank_00_A8AD, "1000"}, {&lbl::bank_00_A8B4, "1000"}, {&lbl::bank_00_A912, "1000"},
        {&lbl::bank_00_C0B4, "1000"}, {&lbl::bank_00_C1E4, "1000"},
        // Joypads, screen helpers, random numbers and sound start.
        {&lbl::CODE_80C0F8, "1000"}, {&lbl::CODE_80C157, "1000"}, {&lbl::CODE_80C955, "1000"},
        {&lbl::CODE_80CC94, "1000"}, {&lbl::CODE_80C96F, "1000"}, {&lbl::CODE_80C1C9, "1000"},
        {&lbl::CODE_80C219, "1000"}, {&lbl::CODE_80C239, "1000"},
        // Start-up chain and idle wait.
        {&lbl::CODE_808020, "1000"}, {&lbl::CODE_808047, "1000"}, {&lbl::CODE_8080F2, "1000"},
        {&lbl::CODE_8080F7, "1010"}, {&lbl::CODE_8080FA, "1000"},
        // Screen-mode switch, dispatcher, frame routines, next screen.
        {&lbl::CODE_80806F, "1000"}, {&lbl::CODE_809713, "1000"}, {&lbl::CODE_809720, "1000"},
        {&lbl::CODE_809728, "1000"}, {&lbl::CODE_809753, "1000"}, {&lbl::CODE_809756, "1000"},
        {&lbl::CODE_809789, "1000"}, {&lbl::CODE_80978C, "1000"}, {&lbl::CODE_8097C1, "1000"},
        {&lbl::CODE_8097EC, "1000"}, {&lbl::CODE_80817B, "1000"},
    };
    int variants = 0;
    for (const Expected& e : labels) {
        EXPECT_EQ(written(*e.label), e.variants) << e.label->name;
        for (const char* c = e.variants; *c; ++c) variants += *c == '1';
    }
    EXPECT_EQ(std::size(labels), 36u);
    EXPECT_EQ(variants, 43);
}

} // namespace
