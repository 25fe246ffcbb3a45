/*
 * Turns SVG files into `Picture`s and hands out sprites that point at them. `Sprite::Load` looks
 * in the gallery first; on a miss `ReadWithBase` merges the file over its base, and `ReadPicture`
 * measures the result, cuts it into parts, links them and writes the markup of each part and of
 * the whole. The gallery owns the pictures and nothing here removes one, so sprites can hold bare
 * pointers.
 */
#include "engine/render/sprite.h"

#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/io/content.h"
#include "engine/render/picture.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

// Also stops a loop of bases: two files that name each other are read in turn until this depth and
// then refused.
constexpr int kMostBases = 16;

struct Gallery {
    // Null for a path that has no file.
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures;
};

// Counts from 1 for wholes and parts alike, as the texture cache tells pictures apart by id.
int NextId() {
    static int last = 0;
    return ++last;
}

List<std::string> Words(const std::string& text) {
    List<std::string> words = Split(Replace(text, ",", " "), " ");
    words.RemoveIf([](const std::string& word) { return word.empty(); });
    return words;
}

// Both counts matter: for two numbers, "10 x" has enough words but too few numbers, and "10 x 20"
// the reverse. An absent attribute fails too, so callers test for optional ones first.
List<float> Numbers(const SvgElement& element, const std::string& name, int count) {
    const List<std::string> words = Words(element.Get(name));
    List<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseFloat(word)) numbers.push_back(*number);
    }
    if (words.Count() != count || numbers.Count() != count) {
        element.Fail(fmt::format("{} needs {} number{}", name, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

// Swaps an attribute that is a colour as a whole, not a colour inside a longer style. Each value
// is looked up once, so the pairs a=b and b=a exchange two colours.
void Recolour(SvgElement& element, const std::map<std::string, std::string>& swaps) {
    for (auto& [name, value] : element.attributes) {
        if (!value.starts_with('#')) continue;
        if (const auto swap = swaps.find(ToLower(value)); swap != swaps.end()) value = swap->second;
    }
    for (SvgElement& child : element.children) {
        Recolour(child, swaps);
    }
}

std::map<std::string, std::string> ReadSwaps(const SvgElement& root) {
    std::map<std::string, std::string> swaps;
    for (const std::string& word : Words(root.Get("data-recolour"))) {
        const List<std::string> pair = Split(ToLower(word), "=");
        if (pair.Count() != 2 || !Color::Parse(pair[0]) || !Color::Parse(pair[1])) {
            root.Fail("data-recolour needs pairs such as #ffc933=#7fd4ff, not " + word);
        }
        swaps[pair[0]] = pair[1];
    }
    return swaps;
}

// Returns the base's root with this file's elements worked in, so size, pivot, slice and styles
// come from the innermost base, and those on a derived root are not used.
SvgElement ReadWithBase(const std::string& file, int depth = 0) {
    SvgElement root = SvgElement::Read(file);
    const std::string& basePath = root.Get("data-base");
    if (basePath.empty()) return root;
    const std::string baseFile = Content::Locate(basePath, ".svg");
    if (baseFile.empty()) root.Fail("no base picture " + basePath);
    if (depth == kMostBases) root.Fail("the picture is its own base");

    SvgElement merged = ReadWithBase(baseFile, depth + 1);
    // Done before the merge below, so the file's own elements keep their colours.
    Recolour(merged, ReadSwaps(root));
    for (SvgElement& element : root.children) {
        const std::string& id = element.Get("id");
        // An element whose id matches a top-level one of the base takes over its place in the
        // stacking order; one with a new id or none goes in front.
        const auto replaced = std::ranges::find_if(
            merged.children, [&id](const SvgElement& old) { return !id.empty() && old.Get("id") == id; });
        if (replaced == merged.children.end()) {
            merged.children.push_back(std::move(element));
        } else {
            *replaced = std::move(element);
        }
    }
    return merged;
}

Vec2 ReadSize(const SvgElement& root) {
    const Vec2 size{Numbers(root, "width", 1)[0], Numbers(root, "height", 1)[0]};
    if (size.x < 1 || size.y < 1) root.Fail("the picture has no size");
    // Holds one SVG unit to one pixel, so pivots and slices need no scaling: 200 by 100 needs "0 0
    // 200 100".
    if (Numbers(root, "viewBox", 4) != List<float>{0, 0, size.x, size.y}) {
        root.Fail("viewBox must be \"0 0 width height\"");
    }
    return size;
}

Vec2 ReadPivot(const SvgElement& element, Vec2 size, Vec2 otherwise) {
    if (element.Get("data-pivot").empty()) return otherwise;
    const List<float> point = Numbers(element, "data-pivot", 2);
    // SVG counts down from the top, `Picture` up from the bottom: at height 100, "30 20" becomes
    // (30, 80).
    return {point[0], size.y - point[1]};
}

Picture::Borders ReadSlice(const SvgElement& root, Vec2 size) {
    if (root.Get("data-slice").empty()) return {};
    const List<float> sides = Numbers(root, "data-slice", 4);
    if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
        root.Fail("data-slice does not fit the picture");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

bool IsDefinition(const SvgElement& element) {
    return element.tag == "defs" || element.tag.ends_with("Gradient");
}

bool IsPart(const SvgElement& element) {
    return element.tag == "g" && !element.Get("id").empty();
}

// Every definition on or below `element`.
std::string Definitions(const SvgElement& element) {
    if (IsDefinition(element)) return element.Markup();
    std::string text;
    for (const SvgElement& child : element.children) {
        text += Definitions(child);
    }
    return text;
}

// Opens a group that carries the root's styles.
std::string StyleGroup(const SvgElement& root) {
    std::string text = "<g";
    for (const auto& [name, value] : root.attributes) {
        const bool isStyle = name != "width" && name != "height" && name != "viewBox" &&
                             !name.starts_with("xmlns") && !name.starts_with("data-");
        if (isStyle) text += fmt::format(" {}=\"{}\"", name, value);
    }
    return text + '>';
}

// `groups` holds the element of each part.
void LinkParts(std::vector<Picture::Part>& parts, const std::vector<const SvgElement*>& groups) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = groups[i]->Get("data-parent");
        if (name.empty() || name == "rig") continue;
        // All parts exist by now, so a parent may stand later in the file than its child.
        const auto parent = std::ranges::find(parts, name, &Picture::Part::name);
        if (parent == parts.end()) groups[i]->Fail("no parent part " + name);
        parts[i].parent = static_cast<int>(parent - parts.begin());
        // Climbs from the new link to the rig. With a under b and b under a, the first link passes
        // and the second climbs from a back to b and throws. `IsShown` relies on this to come to
        // an end.
        for (int above = parts[i].parent; above >= 0; above = parts[above].parent) {
            if (&parts[above] == &parts[i]) groups[i]->Fail("part " + parts[i].name + " is its own parent");
        }
    }
}

bool IsShown(const std::vector<Picture::Part>& parts, int index) {
    return index < 0 || (!parts[index].hidden && IsShown(parts, parts[index].parent));
}

Picture ReadPicture(const std::string& path, const std::string& file) {
    const SvgElement root = ReadWithBase(file);
    Picture whole{.path = path, .size = ReadSize(root), .id = NextId()};
    whole.pivot = ReadPivot(root, whole.size, whole.size * 0.5f);
    whole.slice = ReadSlice(root, whole.size);

    std::vector<const SvgElement*> groups;
    std::string shared;
    for (const SvgElement& element : root.children) {
        if (IsDefinition(element)) {
            shared += element.Markup();
            continue;
        }
        // A named group is a part of its own, while loose shapes in a row share one: shape, shape,
        // group, shape gives three parts. `groups` gets the first element of each, so its indexes
        // match those of `parts`.
        if (IsPart(element) || groups.empty() || IsPart(*groups.back())) {
            Picture::Part& part = whole.parts.emplace_back();
            part.name = IsPart(element) ? element.Get("id") : "";
            part.hidden = IsPart(element) && element.Get("data-hidden") == "true";
            part.picture = {path, whole.size, ReadPivot(element, whole.size, whole.pivot)};
            part.picture.id = NextId();
            groups.push_back(&element);
        }
        whole.parts.back().picture.markup += element.Markup();
    }
    LinkParts(whole.parts, groups);

    // What a part defines for itself also holds for the parts in front of it.
    std::string opening = shared + StyleGroup(root);
    whole.markup = opening;
    for (int i = 0; i < std::ssize(groups); ++i) {
        std::string& markup = whole.parts[i].picture.markup;
        const std::string definitions = Definitions(*groups[i]);
        // A hidden part still gives its definitions, which parts in front may refer to.
        whole.markup += IsShown(whole.parts, i) ? markup : definitions;
        // Wrapped only after the whole has taken the bare markup. The definitions join `opening`
        // last, because this part's own markup already holds them.
        markup = opening + markup + "</g>";
        opening += definitions;
    }
    whole.markup += "</g>";
    return whole;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    auto& pictures = Service<Gallery>().pictures;
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        const std::string file = Content::Locate(path, ".svg");
        auto picture =
            file.empty() ? nullptr : std::make_unique<Picture>(ReadPicture(std::string(path), file));
        // A missing file is stored as null and not looked for again. A broken one throws before
        // this, so the next call reads it anew.
        found = pictures.emplace(path, std::move(picture)).first;
    }
    return Sprite(found->second.get());
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return picture_ ? picture_->path : none;
}

Vec2 Sprite::Size() const {
    return picture_ ? picture_->size : Vec2{0, 0};
}

}  // namespace engine
