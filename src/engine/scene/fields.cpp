/*
 * Turns template data into field values, handlers and references, and copies them between objects.
 * Describe lists an object's slots, each with a pointer into the object and the functions for its
 * type; Fields::Load and Fields::CopyFrom walk those slots and leave each value to its LoadValue
 * or CopyValue overload. Bad input ends in Data::Fail on the piece of data at fault. A handler is
 * kept as a component and a name, and its function is looked up again at each call, so a copy only
 * needs new targets.
 */
#include "engine/scene/fields.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Made on the first call, because REGISTER_COMPONENT fills it from static initialisers in other
// source files, whose order is not fixed.
std::map<std::string, ComponentClass*, std::less<>>& Registry() {
    static std::map<std::string, ComponentClass*, std::less<>> classes;
    return classes;
}

template <class T>
T Expect(const std::optional<T>& value, const Data& data, std::string_view what) {
    if (!value) data.Fail(fmt::format("expected {}, not \"{}\"", what, data.Text()));
    return *value;
}

// Climbs from the owner to the root and takes the first match, so a near node hides a far one of
// the same name. At each level, what the scope's Find gives comes before the scope itself.
Node& FindNear(std::string_view path, const Data& data, const LoadContext& context) {
    if (!context.owner) data.Fail("an asset cannot refer to a node");
    if (path == ".") return *context.owner;
    for (Ref<Node> scope = context.owner; scope; scope = scope->Parent()) {
        if (const Ref<Node> found = scope->Find(path)) return *found;
        if (scope->name == path) return *scope;
    }
    data.Fail(fmt::format("no node \"{}\"", path));
}

// "OnYes", "OnPick(2)" or "$node.OnYes"
Handler::Call ReadCall(const Data& data, const LoadContext& context) {
    std::string_view text = data.Text();
    Node* from = &FindNear(".", data, context);
    // The last dot parts node from handler: "$menu.OnPick(2)" looks for "menu" and leaves
    // "OnPick(2)", from which the argument 2 and the name "OnPick" are then cut. Without
    // parentheses the argument stays 0.
    if (const size_t dot = text.rfind('.'); text.starts_with('$') && dot != text.npos) {
        from = &FindNear(text.substr(1, dot - 1), data, context);
        text.remove_prefix(dot + 1);
    }
    Handler::Call call;
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.argument =
            Expect(ParseInt(text.substr(open + 1, text.size() - open - 2)), data, "a whole number");
        text = text.substr(0, open);
    }
    call.name = text;
    call.target = Handler::FindTarget(*from, text);
    if (!call.target) data.Fail(fmt::format("no component here or above has the handler \"{}\"", text));
    return call;
}

// Describes the component afresh and copies out the function, which is empty when the name is
// unknown. It holds the component's bare address, so it must not outlive the component.
std::function<void(int)> HandlerOf(Component& component, std::string_view name) {
    const Fields fields = Fields::Of(component);
    const auto found = std::ranges::find(fields.handlers, name, &Fields::HandlerSlot::name);
    return found == fields.handlers.end() ? nullptr : found->call;
}

}  // namespace

// False when the name is taken already; the class registered first then stays.
bool Register(ComponentClass& componentClass) {
    return Registry().emplace(TypeName(componentClass.type), &componentClass).second;
}

ComponentClass* FindComponentClass(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

List<ComponentClass*> RegisteredClasses() {
    List<ComponentClass*> classes;
    for (const auto& [name, componentClass] : Registry()) {
        classes.push_back(componentClass);
    }
    return classes;
}

// Cuts the first name off the list that AddAll got as macro text: "speed, delay_" gives "speed",
// then "delay". Both minimums are for the last name, which has no comma after it.
std::string_view Fields::TakeName(std::string_view& names) {
    const size_t comma = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

void Fields::Load(const Data& map, const LoadContext& context, const std::string& owner) const {
    if (!map.IsMap()) map.Fail("expected the fields of " + owner);
    // Unknown keys are refused before anything is loaded, so a misspelt optional field fails
    // instead of quietly keeping its default.
    for (const Data& given : map.Items()) {
        const bool known = std::ranges::find(slots, given.Key(), &Slot::name) != slots.end();
        if (!known && !context.allowUnknownKeys) given.Fail(owner + " has no such field");
    }
    for (const Slot& slot : slots) {
        if (const Data& given = map[slot.name]; !given.IsNull()) {
            slot.type->load(slot.value, given, context);
            continue;
        }
        // A field left out is bound to the node of its own name, if it is a reference and the
        // owner finds one. The Has test keeps a key that is written but null from being bound this
        // way.
        const Ref<Node> namesake =
            context.owner && !map.Has(slot.name) ? context.owner->Find(slot.name) : nullptr;
        const bool bound = namesake && slot.type->bind(slot.value, *namesake);
        if (!bound && slot.required) map.Fail(fmt::format("{} needs its field \"{}\"", owner, slot.name));
    }
}

// Slots are paired by position, so both lists must come from the same Describe, and it must list
// the same fields in the same order each time.
void Fields::CopyFrom(const Fields& original, const Copier& copier) const {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].type->copy(slots[i].value, original.slots.at(i).value, copier);
    }
}

void LoadValue(bool& value, const Data& data, const LoadContext&) {
    value = data.Bool();
    // A false counts only when the text says "false", in capitals or not; anything else that reads
    // as false is an error.
    if (!value && ToLower(data.Text()) != "false") data.Fail("expected true or false");
}

void LoadValue(int& value, const Data& data, const LoadContext&) {
    value = Expect(ParseInt(data.Text()), data, "a whole number");
}

void LoadValue(int64_t& value, const Data& data, const LoadContext&) {
    value = Expect(ParseLong(data.Text()), data, "a whole number");
}

void LoadValue(float& value, const Data& data, const LoadContext&) {
    value = Expect(ParseFloat(data.Text()), data, "a number");
}

void LoadValue(std::string& value, const Data& data, const LoadContext&) {
    if (!data.IsScalar()) data.Fail("expected a text");
    value = data.Text();
}

void LoadValue(Vec2& value, const Data& data, const LoadContext&) {
    if (data.IsScalar()) {
        value = Vec2(ReadAs<float>(data));
        return;
    }
    if (data.Count() != 2) data.Fail("expected [x, y]");
    value = {ReadAs<float>(data[0]), ReadAs<float>(data[1])};
}

void LoadValue(Color& value, const Data& data, const LoadContext&) {
    value = Expect(Color::Parse(data.Text()), data, "a colour");
}

void LoadValue(Curve& value, const Data& data, const LoadContext&) {
    value.keys.clear();
    for (const Vec2& key : ReadAs<List<Vec2>>(data)) {
        // Equal times pass; only a key earlier than the one before it fails.
        if (!value.keys.empty() && key.x < value.keys.back().time) data.Fail("a curve's times must rise");
        value.keys.push_back({key.x, key.y});
    }
}

void LoadValue(Sprite& value, const Data& data, const LoadContext&) {
    value = Sprite::Load(data.Text());
    if (!value) data.Fail("no picture " + data.Text());
}

void LoadValue(Handler& value, const Data& data, const LoadContext& context) {
    value.calls.clear();
    if (data.IsScalar()) value.calls.push_back(ReadCall(data, context));
    for (const Data& call : data.Items()) {
        value.calls.push_back(ReadCall(call, context));
    }
}

int LoadEnumerator(const EnumTable& table, const Data& data) {
    // Names come first. A number must be among the table's values, as the caller casts the result
    // to the enum unchecked.
    if (const auto named = table.Value(data.Text())) return *named;
    // Level data and other JSON give enumerators by number.
    const auto number = ParseInt(data.Text());
    if (!number || !table.Values().Contains(*number))
        data.Fail(fmt::format("no enumerator \"{}\"", data.Text()));
    return *number;
}

Node& ResolveNode(const Data& data, const LoadContext& context) {
    const std::string_view text = data.Text();
    if (text.starts_with('$')) return FindNear(text.substr(1), data, context);
    const Ref<Node> root = LoadTemplate(text);
    if (!root) data.Fail(fmt::format("no template \"{}\" (a node is written $name)", text));
    return *root;
}

List<Ref<Node>> ResolveChildren(const Data& data, const LoadContext& context) {
    const std::string_view text = data.Text();
    if (!text.starts_with('$') || !text.ends_with("/*")) data.Fail("expected a list, or $holder/*");
    return FindNear(text.substr(1, text.size() - 3), data, context).Children();
}

void CopyValue(Handler& to, const Handler& from, const Copier& copier) {
    to = from;
    for (Handler::Call& call : to.calls) {
        call.target = static_cast<Component*>(copier.CopyOf(call.target.Get()));
    }
}

// The node's own components come before its parent's, and on one node the first that has the name
// wins.
Ref<Component> Handler::FindTarget(const Node& from, std::string_view name) {
    for (const Node* node = &from; node; node = node->Parent().Get()) {
        for (const auto& component : node->Components()) {
            if (HandlerOf(*component, name)) return component.get();
        }
    }
    return nullptr;
}

void Handler::operator()() const {
    // Runs over a copy, since a handler may change this list or destroy the object that holds it.
    // Each target is tested just before its call, because an earlier call may have removed it.
    for (const Call& call : std::vector(calls)) {
        if (call.target) HandlerOf(*call.target, call.name)(call.argument);
    }
}

}  // namespace engine
