/*
 * Reads and edits the tree. Lookups by key go through one search, by index for a large map and
 * front to back otherwise, and a miss answers a shared null instead of failing. Edits keep the
 * index true to the items' positions: it is copied before a change if other maps share it, or
 * dropped and rebuilt.
 */
#include "engine/core/data.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace engine {

namespace {

const Data kNull;

// A map this small is searched faster than an index is kept.
constexpr int kIndexedFrom = 16;

}  // namespace

class Data::KeyIndex : public std::map<std::string, int, std::less<>> {};

int Data::Int() const {
    return SaturatingAdd(0, Long());
}

// A fraction or exponent goes through a double, held to 9e18 because that still fits in 64 bits:
// "1e30" gives 9000000000000000000. Trailing characters give 0.
int64_t Data::Long() const {
    if (const auto whole = ParseLong(text_)) return *whole;
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    if (error != std::errc{} || end != text_.data() + text_.size() || std::isnan(value)) return 0;
    return static_cast<int64_t>(Clamp(value, -9e18, 9e18));
}

float Data::Float() const {
    return ParseFloat(text_).value_or(0);
}

bool Data::Bool() const {
    return ToLower(text_) == "true";
}

bool Data::Has(std::string_view key) const {
    // Compares addresses, so a key whose value is null still counts as present.
    return &(*this)[key] != &kNull;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* found = const_cast<Data*>(this)->Find(key);
    return found ? *found : kNull;
}

const Data& Data::operator[](int index) const {
    return index >= 0 && index < Count() ? items_[index] : kNull;
}

List<Data>& Data::Items() {
    // Its items may change behind the index's back.
    index_.reset();
    return items_;
}

Data* Data::Find(std::string_view key) {
    if (!IsMap()) return nullptr;
    if (index_) {
        const auto found = index_->find(key);
        return found == index_->end() ? nullptr : &items_[found->second];
    }
    const auto found = std::ranges::find(items_, key, &Data::key_);
    return found == items_.end() ? nullptr : &*found;
}

Data& Data::Set(std::string_view key, Data value) {
    kind_ = Kind::Map;
    value.key_ = key;
    // Built before the search, so that a map of 16 members already uses it in this call.
    if (!index_ && Count() >= kIndexedFrom) Reindex();
    if (Data* present = Find(key)) return *present = std::move(value);
    if (index_) {
        // Copies of this map may share the index and must not see a key they lack.
        if (index_.use_count() > 1) index_ = std::make_shared<KeyIndex>(*index_);
        index_->emplace(value.key_, Count());
    }
    return items_.emplace_back(std::move(value));
}

void Data::Erase(std::string_view key) {
    // The name is copied since `key` may view the key of an item that the removal moves.
    if (items_.RemoveIf([name = std::string(key)](const Data& item) { return item.key_ == name; }) == 0)
        return;
    // Items behind the erased one moved up, so the old positions are wrong.
    index_.reset();
    if (Count() >= kIndexedFrom) Reindex();
}

// The first of a key given twice is the one found, as by a search from the front.
void Data::Reindex() {
    index_ = std::make_shared<KeyIndex>();
    for (int at = 0; at < Count(); ++at) {
        index_->emplace(items_[at].key_, at);
    }
}

void Data::Merge(const Data& over) {
    for (const Data& item : over.items_) {
        Data* present = Find(item.key_);
        // {a: {x: 1}} under {a: {y: 2}} keeps both x and y; a list or scalar is replaced whole, in
        // its old position.
        if (present && present->IsMap() && item.IsMap()) {
            present->Merge(item);
        } else {
            Set(item.key_, item);
        }
    }
    SetPlace(over.file_, over.line_);
}

void Data::SetPlace(std::shared_ptr<const std::string> file, int line) {
    file_ = std::move(file);
    line_ = line;
}

void Data::Fail(const std::string& problem) const {
    std::string place = file_ ? *file_ : "data";
    if (line_ > 0) place += fmt::format(":{}", line_);
    if (!key_.empty()) place += ": " + key_;
    throw ContentError(place + ": " + problem);
}

}  // namespace engine
