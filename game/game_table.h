// The translated game's dispatch table and label list, generated from
// game/labels.tsv and the routine files (the variants written are found in
// the code). The runtime installs the table with recomp_table_install at
// start-up.
#pragma once

#include "dispatch.h"

// The table: one row per label, sorted by address; variants written only.
extern const RecompTableEntry g_recomp_game_table[];
extern const uint32_t g_recomp_game_table_count;

// Per row of the table: the label's name and its target variants (bit v set:
// variant v by flag index, M0X0 M0X1 M1X0 M1X1).
struct GameLabelInfo {
    const char* name;
    uint8_t targets;
};
extern const GameLabelInfo g_recomp_game_labels[];

// Labels with at least one variant written, of all labels; variants written,
// of all target variants.
struct GameCoverage {
    uint32_t labels_written, labels;
    uint32_t variants_written, variants;
};
extern const GameCoverage g_recomp_game_coverage;
