// Recorders behind the fakes of the pickers, the settings file and the
// error box that the music-pack chooser calls (music_fakes.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct MusicFakes {
    int question_answer = 0;                 // what ui_question_box returns
    std::vector<std::string> questions;      // "title|text" per question box
    bool folder_cancel = true;
    std::string folder_pick;                 // picker_choose_folder's answer
    std::string folder_title;
    bool file_cancel = true;
    std::string file_pick;                   // open_file_dialog's answer
    std::string file_title;
    std::string file_filter;                 // the filter pairs, NULs kept
    std::vector<std::pair<std::string, std::string>> ini_writes;  // key, text ("<null>" deletes)
    std::string ini_refusal;                 // non-empty: every write is refused with these words
    std::string ini_refusal_name;            // a name those words give (its place, rank 0, its file kept)
    bool ini_pending = false;                // a refusal of the file (kept pending), not of the write itself
    std::vector<std::string> refusals_said;  // settings_notice_refusal's texts
    std::vector<std::pair<std::string, std::string>> error_boxes;  // title, text
    // Per box (host_error_box_text's): each name it may cut, its rank and
    // its text as shown.
    std::vector<std::vector<std::pair<int, std::string>>> error_box_names;
};

extern MusicFakes g_music_fakes;
void music_fakes_reset();
