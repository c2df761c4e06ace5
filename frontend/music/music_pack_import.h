// Music-pack chooser and archive import.
#pragma once

#include <cstddef>

char* music_pack_choose();   // caller frees; null when cancelled or failed
char* music_pack_import_archive(const char* archive, const char* user_dir, char* message,
                                size_t capacity);
int music_pack_track_number(const char* member_name);
