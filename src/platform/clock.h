#pragma once
// The program's clock and random source. Code that depends on the time or on
// chance asks these, so tests can fix both.

#include <QDateTime>

#include <functional>
#include <memory>

namespace qzo::platform {

// The current local date and time.
QDateTime now();

// A random integer in [0, bound); 0 when bound <= 0.
int random(int bound);

// A random number in [0, 1).
double randomDouble();

// Test seam: while alive, now() returns a fixed time that the test moves on.
class ClockOverride {
public:
    explicit ClockOverride(const QDateTime& start);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

    void set(const QDateTime& time) { m_time = time; }
    void advanceMSecs(qint64 msecs) { m_time = m_time.addMSecs(msecs); }
    QDateTime time() const { return m_time; }

private:
    QDateTime m_time;
    std::function<QDateTime()> m_previous;
};

// Test seam: while alive, random() and randomDouble() draw from a generator
// seeded with the given seed, so a run repeats exactly.
class RandomOverride {
public:
    explicit RandomOverride(quint32 seed);
    ~RandomOverride();
    RandomOverride(const RandomOverride&) = delete;
    RandomOverride& operator=(const RandomOverride&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace qzo::platform
