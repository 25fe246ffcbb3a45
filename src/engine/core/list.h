/*
 * Puts a signed, checked index on a vector. Indexing, front, back and RemoveAt share one check, so
 * front or back of an empty list throws std::out_of_range too, while iterators stay unchecked.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

[[noreturn]] void ThrowOutOfRange(long index, long count);

// A vector whose index is signed and checked: out of range throws.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int Count() const { return static_cast<int>(this->size()); }
    decltype(auto) operator[](long index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](long index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    // -1 when absent.
    template <class U>
    int IndexOf(const U& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) >= 0;
    }
    // Removes the first equal element; false when there is none.
    template <class U>
    bool Remove(const U& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    // Later elements move up by one, so their indices change.
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    template <class Test>
    int RemoveIf(Test test) {
        // Answers how many elements were removed; the rest keep their order.
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), test));
    }

private:
    // The index stays signed up to here: -1 is caught as negative and reported as -1, not as a
    // huge unsigned number.
    size_t Checked(long index) const {
        if (index < 0 || index >= Count()) ThrowOutOfRange(index, Count());
        return static_cast<size_t>(index);
    }
};

}  // namespace engine
