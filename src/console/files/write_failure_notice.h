// Telling the user at once that a file could not be written: a box over
// whatever screen is showing (the text screen, or the plot on the graphics
// page), a key to continue, and the screen given back exactly as it was.
#pragma once

namespace tvx {

class Machine;
struct WrittenFile;

// The lines of the notice, without the key prompt.
inline constexpr const char* kCannotWriteFile = "Cannot write to file : %s";
inline constexpr const char* kWriteFailureReason = "...%s.";
inline constexpr const char* kNothingMoreWritten = "Nothing more is written to it;";
inline constexpr const char* kSessionGoesOn = "the session goes on without it.";
inline constexpr const char* kNoticeKey = "Press a Key to Continue...";

void show_write_failure(Machine& machine, const WrittenFile& file);

}  // namespace tvx
