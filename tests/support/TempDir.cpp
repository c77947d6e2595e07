/*
 * Gives tests a directory of their own, reading and writing of exact bytes, and a listing that
 * compares as one string. The file helpers throw when they fail, while both destructors ignore the
 * error codes of their clean-up.
 */
#include "support/TempDir.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
        // The clock tells test runs apart, the counter the directories within one process.
        path_ = fs::temp_directory_path() /
                ("qx-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        // False means that the name is already taken, and the loop goes on to the next count;
        // other errors throw.
        if (fs::create_directory(path_)) {
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ListDirectory(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // The order of directory iteration is unspecified.
    std::sort(names.begin(), names.end());
    std::ostringstream list;
    for (const auto& name : names) {
        // A space follows every name, the last included: one file gives "setup.ini ", an empty
        // directory "".
        list << name << ' ';
    }
    return list.str();
}

WorkingDirectory::WorkingDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
}

WorkingDirectory::~WorkingDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}
