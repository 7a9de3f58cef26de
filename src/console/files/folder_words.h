// How the closing reminders and the history file picker speak of the place
// that holds the session's files. By default that is a directory of the
// file system, named as DOS and the shell name it; a program whose user
// reaches the files some other way (the web page, through its Files panel)
// hands the session words of its own. The session only prints the words it
// was given, so the same keys write the same files wherever it runs.
#pragma once

#include <string>

namespace tvx {

class Machine;

class FolderWords {
  public:
    virtual ~FolderWords() = default;
    // What follows "No .HST Files Found... " when the picker finds nothing
    // (extension "HST"): the DOS search pattern "C:\DIR\*.HST".
    virtual std::string search_place(const Machine& machine, const std::string& extension) const;
    // The copy kept of an earlier file (kept_copy_name), as a reminder
    // names it: its absolute path.
    virtual std::string kept_copy(const Machine& machine, const std::string& copy_name) const;
    // The output file reminder's first advice line:
    // "\n\tUse the DOS invocation... TYPE NAME | MORE".
    virtual std::string review_output(const std::string& output_name) const;
    // The line on the report of the run: "\n\tReport with saved plots...
    // tolvanex report BASE", with -C DIR when the session's directory is not
    // the one the program was started in.
    virtual std::string report(const Machine& machine, const std::string& output_name) const;
};

// The words of a directory of the file system.
const FolderWords& directory_words();

}  // namespace tvx
