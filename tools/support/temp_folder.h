#pragma once

#include <string>

// A fresh folder that is removed, with all in it, at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
