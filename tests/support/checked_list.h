#pragma once
// A list a test reads by index: a test that expects a box, a statement or a log
// entry that never came fails, naming the index and the list's size, instead of
// reading past the end (which crashes the whole executable in a release build
// and takes every later test with it).

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace qzo::test {

template <class Base> class CheckedList : public Base {
public:
    using Base::Base;
    using value_type = typename Base::value_type;
    CheckedList() = default;
    CheckedList(Base base) : Base(std::move(base)) {}

    const value_type& operator[](std::ptrdiff_t i) const { return checked(i); }
    value_type& operator[](std::ptrdiff_t i) { return const_cast<value_type&>(checked(i)); }
    const value_type& at(std::ptrdiff_t i) const { return checked(i); }
    const value_type& front() const { return checked(0); }
    const value_type& back() const { return checked(std::ptrdiff_t(Base::size()) - 1); }
    const value_type& first() const { return checked(0); }
    const value_type& last() const { return checked(std::ptrdiff_t(Base::size()) - 1); }

private:
    const value_type& checked(std::ptrdiff_t i) const {
        if (i >= 0 && i < std::ptrdiff_t(Base::size()))
            return Base::operator[](i);
        ADD_FAILURE() << "entry " << i << " read from a list of " << Base::size() << " entries";
        static const value_type none{};
        return none;
    }
};

}  // namespace qzo::test
