// A temporary directory for a test, and its files read and written whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tvx::testing {

// A temporary directory, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string read(const std::string& name) const;  // a file's bytes ("" when missing)
    void write(const std::string& name, const std::string& bytes) const;
    bool exists(const std::string& name) const;
    // The names in the directory, hidden ones too, sorted.
    std::vector<std::string> names() const;

  private:
    std::filesystem::path path_;
};

}  // namespace tvx::testing
