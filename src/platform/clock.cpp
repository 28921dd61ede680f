#include "platform/clock.h"

#include <atomic>

namespace qzo::platform {

namespace {
std::function<QDateTime()> g_now;

quint32 clockSeed() {
    const quint64 ms = quint64(QDateTime::currentMSecsSinceEpoch());
    return quint32(ms) ^ quint32(ms >> 32);
}

// Relaxed loads and stores: a draw costs no more than the arithmetic, and two
// threads drawing at once at worst get the same step.
std::atomic<quint32> g_seed{clockSeed()};

quint32 nextSeed() {
    const quint32 seed = g_seed.load(std::memory_order_relaxed) * 134775813u + 1u;
    g_seed.store(seed, std::memory_order_relaxed);
    return seed;
}
}  // namespace

QDateTime now() {
    return g_now ? g_now() : QDateTime::currentDateTime();
}

int random(int bound) {
    const quint32 seed = nextSeed();
    return bound <= 0 ? 0 : int((quint64(seed) * quint64(bound)) >> 32);
}

double randomDouble() {
    return nextSeed() / 4294967296.0;
}

qint64 random64(qint64 bound) {
    const quint64 high = nextSeed();
    const quint64 x = (high << 32) | nextSeed();
    if (bound <= 0)
        return 0;
    return qint64((static_cast<unsigned __int128>(x) * quint64(bound)) >> 64);
}

ClockOverride::ClockOverride(const QDateTime& start) : m_time(start), m_previous(g_now) {
    g_now = [this] { return m_time; };
}

ClockOverride::~ClockOverride() {
    g_now = m_previous;
}

struct RandomOverride::Impl {
    quint32 previous = 0;
};

RandomOverride::RandomOverride(quint32 seed) : d(new Impl{g_seed.load()}) {
    g_seed.store(seed);
}

RandomOverride::~RandomOverride() {
    g_seed.store(d->previous);
}

}  // namespace qzo::platform
