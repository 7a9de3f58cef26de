// The hidden file in which a file is written whole before it takes its
// name (a kept copy, an imported history, a report page): .NAME.XXXXXX
// beside NAME, so that the rename stays on one file system. It is created
// exclusively, so never through a symbolic link, and locked for as long as
// it is written: a scratch file that nobody holds is one that a killed
// program left, and the next session in the folder removes it. It is
// removed when it goes unused, and by the signals that end the program and
// can be caught (SIGTERM, SIGHUP, SIGQUIT, and SIGINT where nothing else
// takes it).
#pragma once

#include <filesystem>
#include <string>

namespace tvx {

class ScratchFile {
  public:
    ScratchFile() = default;
    ~ScratchFile() { discard(); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Creates the scratch file for target, mode 0600; false with failure
    // saying why in words.
    bool create(const std::filesystem::path& target, std::string& failure);
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Flushes it to the disk, closes it and gives it target's name:
    // replacing a file of that name, or only when the name is free
    // (EEXIST otherwise). False with errno set; the scratch file is then
    // removed. Once it has the name nothing is removed.
    bool commit(const std::filesystem::path& target, bool replace);
    // Closes and removes it, if it is still there.
    void discard();

  private:
    int fd_ = -1;
    std::string path_;
};

// Removes the scratch files of directory that nobody holds.
void remove_stale_scratch_files(const std::filesystem::path& directory);

}  // namespace tvx
