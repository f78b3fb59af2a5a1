// The drafts of files that are being written anew, which a signal that ends the program removes.
#pragma once

#include <filesystem>

namespace vantorel {

/// From now until `forget_draft`, a signal that ends the program removes the file at `path`. Noted
/// before the file is created, so that no signal can come between.
void note_draft(const std::filesystem::path& path);

/// Once the draft has taken the old file's place or has been removed.
void forget_draft(const std::filesystem::path& path);

/// Removes every draft noted; safe in a signal handler.
void remove_drafts();

/// For a program without a terminal mode, whose handlers do it: a signal that ends the program
/// (hang-up, Ctrl-C, a reader of its output that has gone, the end that `kill` asks for, a crash)
/// removes its drafts first. One that the program was started to ignore stays ignored.
void remove_drafts_on_ending_signals();

}  // namespace vantorel
