/*
 * Makes a uniquely named temporary folder and deletes it again.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "dunmarrow-XXXXXX") {
    // mkdtemp writes the final name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make the folder " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
