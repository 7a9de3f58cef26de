#include <cstdarg>
#include <filesystem>
#include <vector>

#include "console/files/file_names.h"
#include "console/files/folder_words.h"
#include "console/windows/window_layer.h"
#include "pc/session_exit.h"
#include "pc/standard_output.h"
#include "session/session_flow.h"

namespace tvx {
namespace {

// Writes to the standard output and keeps the text for the real terminal.
void remind(Session& session, const char* format, ...) TVX_PRINTF(2, 3);
void remind(Session& session, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = string_vprintf(format, args);
    va_end(args);
    stdout_write(session.machine, text);
    session.farewell += text;
}

// A file that a reminder names, as the machine kept it.
struct NamedFile {
    const WrittenFile* file = nullptr;  // null: the machine has no record of it
    FileFate fate = FileFate::kWhole;
    bool whole() const { return fate == FileFate::kWhole; }
};

// Looks up the file a reminder names, and notes that it was named.
NamedFile named_file(const Session& session, const std::string& name,
                     std::vector<std::string>& named) {
    named.push_back(name);
    std::filesystem::path path = session.machine.path_of(name);
    for (const auto& file : session.machine.written_files())
        if (file->path == path) return {file.get(), file_fate(*file)};
    return {};
}

// Why a file is not what the session wrote, as the first line of its block.
void remind_what_happened(Session& session, const WrittenFile& file, FileFate fate) {
    switch (fate) {
        case FileFate::kIncomplete:
            if (file.opened) {
                remind(session, "\n\tThis file is INCOMPLETE: writing to it failed (%s).",
                       file.failure.c_str());
            } else if (file.left_as_it_was) {
                remind(session,
                       "\n\tThis file was NOT WRITTEN: it holds an earlier session's data, since"
                       "\n\t%s.",
                       file.failure.c_str());
            } else {
                remind(session, "\n\tThis file is MISSING: it could not be created (%s).",
                       file.failure.c_str());
            }
            break;
        case FileFate::kGone:
            remind(session, "\n\tThis file is MISSING: it was deleted or renamed during the run.");
            break;
        case FileFate::kReplaced:
            remind(session,
                   "\n\tThis file was REPLACED: another file took its name during the run.");
            break;
        case FileFate::kWhole:
            break;
    }
}

// A reminder's file that is not whole: what happened, and what it cannot do
// (use, such as "replay all of the present session") in place of the offer.
void remind_unusable(Session& session, const NamedFile& named, const char* use) {
    remind_what_happened(session, *named.file, named.fate);
    remind(session, "\n\tIt cannot %s.\n\n", use);
}

// Where the earlier file of a created file's name was kept, if one was.
void remind_kept_copy(Session& session, const WrittenFile* file) {
    if (file == nullptr || file->kept_copy.empty()) return;
    std::string copy = session.console.folder_words->kept_copy(session.machine, file->kept_copy);
    remind(session, "\tThe earlier %s was kept as... %s\n\n", file->name.c_str(), copy.c_str());
}

// Files that no reminder names (the printer file, pictures) but that are
// not what the session wrote to them.
void remind_other_files(Session& session, const std::vector<std::string>& named) {
    for (const auto& file : session.machine.written_files()) {
        bool is_named = false;
        for (const std::string& name : named)
            is_named = is_named || session.machine.path_of(name) == file->path;
        FileFate fate = file_fate(*file);
        if (is_named || fate == FileFate::kWhole) continue;
        remind(session, "\nTOLVANEX could not complete the file... %s\n", file->name.c_str());
        remind_what_happened(session, *file, fate);
        remind(session, "\n\tIt does not hold all that TOLVANEX wrote to it.\n\n");
    }
}

}  // namespace

void quit_session(Session& session) {
    // The files stay as they are; only a copy kept of an earlier file of the
    // same name is worth a word, since the file itself was emptied.
    bool first = true;
    for (const auto& file : session.machine.written_files()) {
        if (file->kept_copy.empty()) continue;
        if (first) remind(session, "\n");
        first = false;
        remind_kept_copy(session, file.get());
    }
    throw SessionExit{0};
}

void close_session(Session& session) {
    SessionFiles& files = session.console.files;
    files.close_all();

    session.machine.set_cursor(kLastScreenRow, 0);
    stdout_write(session.machine, "\n");
    session.console.windows.clear_to_end_of_screen(2, 0);

    std::vector<std::string> named;
    remind(session, "\nREMINDER(S) :\n");
    if (files.history_out_created) {
        remind(session, "\nTOLVANEX created a Batch History Input file... %s\n",
               files.history_name.c_str());
        NamedFile kept = named_file(session, files.history_name, named);
        files.history_name = cut_to_base(files.history_name);
        if (kept.whole()) {
            remind(session, "\n\tYou can invoke TOLVANEX and specify %s [.hst]",
                   files.history_name.c_str());
            remind(session, "\n\tas Batch History Input file to replay the present session.\n\n");
        } else {
            remind_unusable(session, kept, "replay all of the present session");
        }
        remind_kept_copy(session, kept.file);
    }
    if (files.regret_out_created) {
        remind(session, "\nTOLVANEX created a Regret Calcs file... %s\n",
               files.regret_write_name.c_str());
        NamedFile kept = named_file(session, files.regret_write_name, named);
        if (kept.whole()) {
            remind(session, "\n\tYou may edit this file and change its filename extension");
            remind(session, "\n\tto .REG to use Automatic Regret Calculations in future");
            remind(session, "\n\tTOLVANEX runs with Batch History Input from %s\n\n",
                   files.history_name.c_str());
        } else {
            remind_unusable(session, kept, "repeat all of these Regret Calculations");
        }
    }
    for (const std::string& name : files.new_data_created) {
        remind(session, "\nTOLVANEX created a New Data Input file... %s\n", name.c_str());
        NamedFile kept = named_file(session, name, named);
        if (kept.whole()) {
            remind(session, "\n\tYou can edit & UPDATE the %s [.new] Input",
                   cut_to_base(name).c_str());
            remind(session, "\n\tfile to CONTINUE... Capability Monitoring.\n\n");
        } else {
            remind_unusable(session, kept, "CONTINUE Capability Monitoring with all its data");
        }
        remind_kept_copy(session, kept.file);
    }
    if (files.output_opened) {
        remind(session, "\nTOLVANEX created an Output File named... %s\n",
               files.output_name.c_str());
        NamedFile kept = named_file(session, files.output_name, named);
        if (kept.whole()) {
            const FolderWords& words = *session.console.folder_words;
            remind(session, "%s", words.review_output(files.output_name).c_str());
            remind(session, "\n\tto review detailed computational results from");
            remind(session, "\n\tthis TOLVANEX run.");
            remind(session, "%s", words.report(session.machine, files.output_name).c_str());
            remind(session, "\n\n");
        } else {
            remind_unusable(session, kept, "show all the results of this run");
        }
    }
    remind_other_files(session, named);
    throw SessionExit{0};
}

}  // namespace tvx
