#pragma once
// The program's clock and random source. Code that depends on the time or on
// chance asks these, so tests can fix both.

#include <QDateTime>

#include <functional>
#include <memory>

namespace qzo::platform {

// The current local date and time.
QDateTime now();

// The program's one pseudo-random generator: a 32-bit linear congruential
// generator (seed := seed * 134775813 + 1, modulo 2^32), seeded from the clock
// once when the program starts and never reseeded by the program. Every call
// below is one step of it (two for random64), so the order of draws decides the
// values. Concurrent draws may see the same step but never misbehave.

// A random integer in [0, bound): the high 32 bits of the new seed times bound;
// 0 when bound <= 0 (the step is taken all the same).
int random(int bound);

// A random number in [0, 1): the new seed divided by 2^32.
double randomDouble();

// A random integer in [0, bound) for ranges too wide for random(): two steps,
// the first seed the high and the second the low half of a 64-bit number x, the
// result the high 64 bits of x times bound; 0 when bound <= 0.
qint64 random64(qint64 bound);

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

// Test seam: while alive, the generator starts from the given seed, so a run
// repeats exactly; afterwards it goes on from where it was before.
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
