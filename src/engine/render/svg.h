#pragma once

#include <string>
#include <vector>

namespace engine {

// One element of an SVG file, which remembers where it stood.
struct SvgElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<SvgElement> children;
    // "file:line"
    std::string place;

    // Throws ContentError for broken XML, and for anything that the rasteriser would silently leave out.
    static SvgElement Read(const std::string& file);

    // Empty when absent.
    const std::string& Get(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    std::string Markup() const;
    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace engine
