#pragma once

#include <string>

#include "engine/core/data.h"

// The files under content/, named by their path without the extension. A missing one throws ContentError.
namespace engine::Content {

// Looked in before content/ itself: for the fixtures of tests.
void AddRoot(std::string folder);
// content/ itself is read from `folder` from here on: for a test whose process may not reach the build's own.
void MoveBase(std::string folder);
// The file on disk, or empty when there is none.
std::string Locate(std::string_view path, std::string_view extension);
// Every path of content/ itself with this extension (".svg") below `folder` ("" for all), sorted.
List<std::string> Paths(std::string_view folder, std::string_view extension);

// A .json or .txt resource.
std::string Text(std::string_view path);
Data Json(std::string_view path);
// Parsed once and kept.
const Data& Yaml(std::string_view path);
// The map laid over the file that its `base` key names, and so on down.
Data WithBase(const Data& map);

}  // namespace engine::Content
