/*
 * Reads an SVG file into a tree of `SvgElement`s with Expat, and writes such a tree back as
 * markup. Expat calls `Open` and `Close` at the tags, and they keep a stack of unfinished elements
 * in a `Reading`, where a closed element moves into the one below it. `CheckDrawable` goes through
 * the finished tree before `Read` returns it. Text between tags is not kept, as no handler takes
 * it.
 */
#include "engine/render/svg.h"

#include <expat.h>

#include <fstream>
#include <sstream>

#include "engine/core/data.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 15> kKnownTags{
    "svg",     "g",    "defs",  "path", "rect",           "circle",         "ellipse", "line",
    "polygon", "stop", "title", "desc", "linearGradient", "radialGradient", "polyline"};
constexpr std::array kUnknownAttributes{"clip-path", "mask", "filter"};

struct Reading {
    XML_Parser parser;
    const std::string& file;
    // The elements that are still open, below a holder for the root.
    std::vector<SvgElement> open{1};

    std::string Place() const { return fmt::format("{}:{}", file, XML_GetCurrentLineNumber(parser)); }
};

void Open(void* context, const char* tag, const char** attributes) {
    auto& reading = *static_cast<Reading*>(context);
    SvgElement element{.tag = tag, .place = reading.Place()};
    // Expat passes names and values in turn and ends the list with a null.
    for (; *attributes; attributes += 2) {
        element.attributes.emplace_back(attributes[0], attributes[1]);
    }
    reading.open.push_back(std::move(element));
}

void Close(void* context, const char*) {
    auto& open = static_cast<Reading*>(context)->open;
    // The holder at the bottom gives even the root an element below it, so this index stays valid.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void CheckDrawable(const SvgElement& element) {
    if (std::ranges::count(kKnownTags, element.tag) == 0) element.Fail("<" + element.tag + "> is not drawn");
    for (const std::string name : kUnknownAttributes) {
        if (!element.Get(name).empty()) element.Fail(name + " is not drawn");
    }
    std::ranges::for_each(element.children, CheckDrawable);
}

void Write(const SvgElement& element, std::string& text) {
    text += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        // These attributes steer the engine's own loading and mean nothing to a rasteriser.
        if (!name.starts_with("data-"))
            text.append(" ").append(name).append("=\"").append(value).append("\"");
    }
    text += '>';
    for (const SvgElement& child : element.children) {
        Write(child, text);
    }
    text += "</" + element.tag + '>';
}

}  // namespace

SvgElement SvgElement::Read(const std::string& file) {
    std::ostringstream stream;
    // A file that cannot be opened leaves the text empty, which Expat reports as an error, so that
    // ends in a ContentError too.
    stream << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string text = stream.str();

    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Reading reading{parser.get(), file};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), Open, Close);
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
        throw ContentError(reading.Place() + ": " + XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    // A document that parsed has exactly one root, so the holder has one child.
    SvgElement root = std::move(reading.open.front().children.front());
    if (root.tag != "svg") root.Fail("the root must be <svg>");
    CheckDrawable(root);
    return root;
}

const std::string& SvgElement::Get(std::string_view name) const {
    // Static because a reference is returned. Callers cannot tell an absent attribute from an
    // empty one.
    static const std::string absent;
    for (const auto& [key, value] : attributes) {
        if (key == name) return value;
    }
    return absent;
}

void SvgElement::Set(std::string_view name, std::string value) {
    // Erasing first leaves a single entry for the name, which moves to the end of the list.
    std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
    attributes.emplace_back(name, std::move(value));
}

std::string SvgElement::Markup() const {
    std::string text;
    Write(*this, text);
    return text;
}

void SvgElement::Fail(const std::string& problem) const {
    throw ContentError(place + ": " + problem);
}

}  // namespace engine
