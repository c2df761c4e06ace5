// Stand-ins for the UI pickers, the settings file and the error box, for the
// music-pack chooser's tests.
#include "music_fakes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/host_session.h"
#include "settings/settings_file.h"
#include "ui/pickers.h"

// Answers the chooser's calls from one shared record: a test sets the answers, runs the chooser,
// then reads what was logged. By default both pickers cancel and writes succeed. Logs grow until
// music_fakes_reset, so a test that counts entries must start from a reset.
MusicFakes g_music_fakes;

void music_fakes_reset() { g_music_fakes = MusicFakes{}; }

int ui_question_box(const char* title, const char* text) {
    g_music_fakes.questions.push_back(std::string(title) + "|" + text);
    return g_music_fakes.question_answer;
}

char* picker_choose_folder(const char* title) {
    g_music_fakes.folder_title = title;
    return g_music_fakes.folder_cancel ? nullptr : strdup(g_music_fakes.folder_pick.c_str());
}

char* open_file_dialog(const char* title, const char* filter) {
    g_music_fakes.file_title = title;
    std::string pairs;
    // The filter is a run of NUL-terminated strings closed by an empty one. Copying strlen + 1
    // bytes keeps each NUL, so "MSU-1 pack" and "*.msu1;*.zip" give 11 + 13 = 24 bytes.
    for (const char* p = filter; *p; p += strlen(p) + 1) pairs.append(p, strlen(p) + 1);
    g_music_fakes.file_filter = pairs;
    return g_music_fakes.file_cancel ? nullptr : strdup(g_music_fakes.file_pick.c_str());
}

IniWrite ini_write_path(const char* key, const char* text, char* why, size_t capacity, TextNames* why_names) {
    g_music_fakes.ini_writes.emplace_back(key, text ? text : "<null>");
    if (why_names) why_names->count = 0;
    if (g_music_fakes.ini_refusal.empty()) return IniWrite::kSaved;
    const std::string& name = g_music_fakes.ini_refusal_name;
    // An empty name must be skipped, as find would match it at 0.
    const size_t at = name.empty() ? std::string::npos : g_music_fakes.ini_refusal.find(name);
    if (at != std::string::npos) text_names_add(why_names, at, name.size(), 0, true);
    // A caller that passes a buffer gets the words to report itself; without one, the refusal
    // counts as already said.
    if (why && capacity) std::snprintf(why, capacity, "%s", g_music_fakes.ini_refusal.c_str());
    else if (!why) g_music_fakes.refusals_said.push_back(g_music_fakes.ini_refusal);
    return g_music_fakes.ini_pending ? IniWrite::kPending : IniWrite::kRefused;
}

void settings_notice_refusal(const char* text, const TextNames*) { g_music_fakes.refusals_said.push_back(text); }

void host_error_box(const char* title, const char* text) {
    g_music_fakes.error_boxes.emplace_back(title, text);
}

// The box as it is drawn (app/box_text.cpp builds it).
void host_error_box_text(const char* title, const HostBoxText* box, int) {
    // Only this form also logs names, so the two lists share indexes only while no box comes
    // through host_error_box.
    g_music_fakes.error_boxes.emplace_back(title, box->shown);
    std::vector<std::pair<int, std::string>> names;
    for (const BoxName& name : box->names) names.emplace_back(name.rank, box->shown.substr(name.start, name.length));
    g_music_fakes.error_box_names.push_back(names);
}
