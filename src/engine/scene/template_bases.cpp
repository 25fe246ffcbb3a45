/*
 * Turns a template that builds on others into one complete tree of data. `ExpandedTemplate` starts
 * from an empty map and has `LayOver` put the expanded base there first, then the template's own
 * components and children over it. Children go through `LayOver` too, so they can have bases of
 * their own. Results are kept by path.
 */
#include "engine/scene/template_bases.h"

#include <deque>
#include <map>

#include "engine/io/content.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void LayOver(Data& node, const Data& over);

List<Data>& ChildrenOf(Data& node) {
    Data* children = node.Find("children");
    // Adds an empty list where there is none, so even a search leaves `children` on the nodes it
    // visits.
    return (children ? *children : node.Set("children", Data(Data::Kind::List))).Items();
}

// As `Node::Find` does.
Data* FindBelow(Data& root, std::string_view path) {
    const size_t slash = path.find('/');
    for (std::deque<Data*> open{&root}; !open.empty() && !path.empty(); open.pop_front()) {
        for (Data& child : ChildrenOf(*open.front())) {
            open.push_back(&child);
            if (child["name"].Text() != path.substr(0, slash)) continue;
            if (slash == path.npos) return &child;
            if (Data* found = FindBelow(child, path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

// Where the node has a component of a base class of `key`, that one becomes a `key`.
void Specialise(Data& node, const std::string& key) {
    const ComponentClass* derived = FindComponentClass(key);
    if (!derived || node.Has(key)) return;
    const auto sample = derived->create();
    for (const Data& present : node.Items()) {
        const ComponentClass* base = FindComponentClass(present.Key());
        if (!base || !base->isInstance(*sample)) continue;
        // A copy, since erasing the key destroys `present`. The loop must also end after this, as
        // the items it walks have changed.
        Data fields = present;
        node.Erase(fields.Key());
        node.Set(key, std::move(fields));
        return;
    }
}

void LayOverChildren(Data& node, const Data& children) {
    if (!children.IsList()) children.Fail("expected a list of nodes");
    std::vector<const Data*> changes;
    std::vector<const Data*> additions;
    // Sorted before anything is laid over, so an entry counts as a change only if its node was
    // there beforehand, not because this list adds one of that name.
    for (const Data& child : children.Items()) {
        (!child.Has("in") && FindBelow(node, child["name"].Text()) ? changes : additions).push_back(&child);
    }
    for (const Data* change : changes) {
        // Looked up again, because an earlier change may have added children and moved the data.
        Data& target = *FindBelow(node, (*change)["name"].Text());
        // The change's name may be a path such as "a/b", which merging would write into the node;
        // the old name is put back.
        const Data name = target["name"];
        LayOver(target, *change);
        target.Set("name", name);
    }
    for (const Data* addition : additions) {
        const Data& in = (*addition)["in"];
        // Additions are made in order, so `in` can also name a node added earlier in the list.
        Data* holder = in.IsNull() || in.Text() == "." ? &node : FindBelow(node, in.Text());
        if (!holder) in.Fail("no node \"" + in.Text() + "\"");
        Data child(Data::Kind::Map);
        LayOver(child, *addition);
        const int count = addition->Has("repeat") ? (*addition)["repeat"].Int() : 1;
        if (count < 1) (*addition)["repeat"].Fail("expected a count");
        List<Data>& siblings = ChildrenOf(*holder);
        siblings.insert(siblings.end(), count, child);
    }
}

void LayOver(Data& node, const Data& over) {
    if (!over.IsMap()) over.Fail("expected a node");
    if (const Data& base = over["base"]; !base.IsNull()) {
        if (Content::Locate(base.Text(), ".yaml").empty()) base.Fail("no template " + base.Text());
        LayOver(node, ExpandedTemplate(base.Text()));
        // The base's root name is not inherited; a name of the node's own arrives with the merge
        // below.
        node.Erase("name");
    }
    Data own = over;
    for (const char* key : {"base", "children", "in", "repeat"}) {
        own.Erase(key);
    }
    for (const Data& item : over.Items()) {
        if (!IsComponentKey(item.Key())) continue;
        if (!item.IsNull()) {
            // Before the merge, so that the fields of the base component are already under the new
            // key and the template's own values go over them.
            Specialise(node, item.Key());
            continue;
        }
        if (!node.Has(item.Key())) item.Fail("nothing to drop; a component without fields is written {}");
        node.Erase(item.Key());
        // Otherwise the merge would bring the dropped key back as a null.
        own.Erase(item.Key());
    }
    node.Merge(own);
    if (over.Has("children")) LayOverChildren(node, over["children"]);
}

}  // namespace

const Data& ExpandedTemplate(const std::string& path) {
    // An entry is null while its template is being worked out.
    static std::map<std::string, Data> expanded;
    const Data& source = Content::Yaml(path);
    // The new entry is null. If A builds on B and B on A, the second request for A finds it still
    // null and fails instead of recursing for ever. Entries of a `std::map` stay in place as
    // others are added, so returned references remain valid.
    const auto [entry, isNew] = expanded.try_emplace(path);
    if (!isNew && entry->second.IsNull()) source.Fail("builds on itself");
    if (!isNew) return entry->second;
    try {
        Data root(Data::Kind::Map);
        LayOver(root, source);
        return entry->second = std::move(root);
    } catch (...) {
        // A null entry left behind would make the next attempt report a loop instead of the real
        // mistake.
        expanded.erase(entry);
        throw;
    }
}

}  // namespace engine
