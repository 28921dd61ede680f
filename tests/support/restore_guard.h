#pragma once
// Restores a global (an option record, a list, a hook) to the value it had when
// the guard was made, however the test ends.

#include <utility>

namespace qzo::test {

template <class T> class Restore {
public:
    explicit Restore(T& target) : m_target(target), m_saved(target) {}
    ~Restore() { m_target = std::move(m_saved); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

    const T& saved() const { return m_saved; }

private:
    T& m_target;
    T m_saved;
};

}  // namespace qzo::test
