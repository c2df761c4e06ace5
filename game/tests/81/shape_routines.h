// The 61 shape routines of bank $81, in the order of their shape numbers
// (1-61): the targets of the tile-shape dispatch's jump through DP $9A and
// of the cartridge's two shape tables.
#pragma once

#include "recomp_labels.h"

#include <cstddef>

namespace shape_routines {

inline const KitLabel* const kShapeRoutines[] = {
    &lbl::CODE_818547, &lbl::CODE_81854B, &lbl::CODE_81854F, &lbl::CODE_818553, &lbl::CODE_818557,
    &lbl::CODE_81855B, &lbl::CODE_81855F, &lbl::CODE_818563, &lbl::CODE_818567, &lbl::CODE_81856B,
    &lbl::CODE_818572, &lbl::CODE_818575, &lbl::CODE_81857C, &lbl::CODE_818583, &lbl::CODE_81858A,
    &lbl::CODE_818599, &lbl::CODE_8185A8, &lbl::CODE_8185AE, &lbl::CODE_8185B4, &lbl::CODE_8185BA,
    &lbl::CODE_8185BC, &lbl::CODE_8185C2, &lbl::CODE_8185C8, &lbl::CODE_8185CE, &lbl::CODE_8185D3,
    &lbl::CODE_8185D8, &lbl::CODE_8185DD, &lbl::CODE_8185DE, &lbl::CODE_8185E3, &lbl::CODE_8185E8,
    &lbl::CODE_8185ED, &lbl::CODE_8185F2, &lbl::CODE_8185F7, &lbl::CODE_8185FC, &lbl::CODE_818601,
    &lbl::CODE_81860E, &lbl::CODE_81861B, &lbl::CODE_818628, &lbl::CODE_818635, &lbl::CODE_818642,
    &lbl::CODE_81864F, &lbl::CODE_81865C, &lbl::CODE_818665, &lbl::CODE_818672, &lbl::CODE_81867F,
    &lbl::CODE_818686, &lbl::CODE_81868D, &lbl::CODE_818694, &lbl::CODE_81869B, &lbl::CODE_8186A2,
    &lbl::CODE_8186A9, &lbl::CODE_8186B0, &lbl::CODE_8186B3, &lbl::CODE_8186B9, &lbl::CODE_8186BB,
    &lbl::CODE_8186C1, &lbl::CODE_8186C7, &lbl::CODE_8186CD, &lbl::CODE_8186D3, &lbl::CODE_8186D9,
    &lbl::CODE_8186DF
};
inline constexpr size_t kShapeRoutineCount = sizeof kShapeRoutines / sizeof kShapeRoutines[0];

} // namespace shape_routines
