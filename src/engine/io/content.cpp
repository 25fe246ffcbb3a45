/*
 * Finds and reads content files by searching a list of root folders, where the first match wins.
 * Text and JSON are read anew on each call, YAML is parsed once, and a map can be laid over a
 * chain of base files. Listing paths looks in the last root alone.
 */
#include "engine/io/content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine::Content {

namespace {

namespace fs = std::filesystem;

// The last entry stands for content/ itself: `AddRoot` inserts at the front, and `MoveBase` and
// `Paths` rely on `back()`.
List<std::string>& Roots() {
    // The programs are built into a folder beside content/.
    static List<std::string> roots{
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content").string()};
    return roots;
}

std::string Shown(std::string_view path, std::string_view extension) {
    return fmt::format("content/{}{}", path, extension);
}

std::string Read(std::string_view path, std::string_view extension) {
    const std::ifstream file(Locate(path, extension), std::ios::binary);
    if (!file) throw ContentError(Shown(path, extension) + ": no such file");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A .txt file wins where both exist; where neither does, the error speaks of .json.
std::string_view TextExtension(std::string_view path) {
    return Locate(path, ".txt").empty() ? ".json" : ".txt";
}

Data LayOverBase(const Data& map, int depth) {
    constexpr int kDeepest = 20;
    if (!map.Has("base")) return map;
    const Data& base = map["base"];
    if (Locate(base.Text(), ".yaml").empty()) base.Fail("no file " + base.Text());
    // Files that name each other as base would recurse without end; the depth limit stops them.
    if (depth > kDeepest) base.Fail("builds on itself");
    // The base is resolved in full before this map goes over it: with `a` on `b` on `c`, `c` is
    // laid down first, then `b`, then `a`.
    Data merged = LayOverBase(Yaml(base.Text()), depth + 1);
    merged.Merge(map);
    merged.Erase("base");
    return merged;
}

}  // namespace

void AddRoot(std::string folder) {
    if (!Roots().Contains(folder)) Roots().insert(Roots().begin(), std::move(folder));
}

void MoveBase(std::string folder) {
    Roots().back() = std::move(folder);
}

std::string Locate(std::string_view path, std::string_view extension) {
    for (const std::string& root : Roots()) {
        std::string file = fmt::format("{}/{}{}", root, path, extension);
        std::error_code ignored;
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return {};
}

List<std::string> Paths(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    const fs::path root = Roots().back();
    std::error_code absent;
    // With the error code, a missing folder gives an empty list rather than an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
        if (entry.path().extension() != extension) continue;
        paths.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
    return {paths.begin(), paths.end()};
}

std::string Text(std::string_view path) {
    return Read(path, TextExtension(path));
}

Data Json(std::string_view path) {
    return Data::FromJson(Text(path), Shown(path, TextExtension(path)));
}

const Data& Yaml(std::string_view path) {
    // The nodes of a `std::map` stay put as it grows, so references handed out earlier stay valid.
    // The key is the path alone: a root added later does not change a file already parsed.
    static std::map<std::string, Data, std::less<>> parsed;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    return parsed.emplace(path, Data::FromYaml(Read(path, ".yaml"), Shown(path, ".yaml"))).first->second;
}

Data WithBase(const Data& map) {
    return LayOverBase(map, 0);
}

}  // namespace engine::Content
