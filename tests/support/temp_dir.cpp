/*
 * Gives each object its own empty directory, handles files in it as raw bytes and deletes the tree
 * on destruction.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace tvx::testing {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running together, the counter the objects within
    // one: process 41 gets 41-0, then 41-1.
    path_ = std::filesystem::temp_directory_path() /
            ("tolvanex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids recur, so a leftover directory may hold old files.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code error;
    // The error_code form doesn't throw on a failed removal; an exception leaving a destructor
    // would end the process.
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

bool TempDir::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

std::vector<std::string> TempDir::names() const {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tvx::testing
