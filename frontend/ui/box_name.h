// Where a box's text holds a name (a path): bytes from the text's start. A
// box too long for the screen shortens its names by the naming rule (each
// cut at its end and marked "...", its file's own name kept where it can
// be), the first first, so its words, the reason among them, and its
// buttons stay on the screen (ui/pickers.h draws the boxes; app/box_text.h
// builds their texts).
#pragma once

#include <cstddef>

struct BoxName {
    size_t start;
    size_t length;
};
