// Where a box's text holds a name (a path): bytes from the text's start. A
// box too long for the screen shortens its names by the naming rule (each
// cut at its end and marked "...", a path's own file name kept where it
// can be), the lowest rank first, so its words, the reason among them, and
// its buttons stay on the screen (ui/boxes.h draws the boxes;
// app/box_text.h builds their texts).
#pragma once

#include <cstddef>

struct BoxName {
    size_t start;
    size_t length;
    int rank;        // which name is cut first (the lowest)
    bool keep_file;  // a path whose own file name stays after the mark
};
