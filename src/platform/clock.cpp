#include "platform/clock.h"

#include <QRandomGenerator>

namespace qzo::platform {

namespace {
std::function<QDateTime()> g_now;
QRandomGenerator* g_random = nullptr;

QRandomGenerator& generator() {
    return g_random ? *g_random : *QRandomGenerator::global();
}
}  // namespace

QDateTime now() {
    return g_now ? g_now() : QDateTime::currentDateTime();
}

int random(int bound) {
    return bound <= 0 ? 0 : int(generator().bounded(bound));
}

double randomDouble() {
    return generator().generateDouble();
}

ClockOverride::ClockOverride(const QDateTime& start) : m_time(start), m_previous(g_now) {
    g_now = [this] { return m_time; };
}

ClockOverride::~ClockOverride() {
    g_now = m_previous;
}

struct RandomOverride::Impl {
    QRandomGenerator generator;
    QRandomGenerator* previous = nullptr;
};

RandomOverride::RandomOverride(quint32 seed) : d(new Impl{QRandomGenerator(seed), g_random}) {
    g_random = &d->generator;
}

RandomOverride::~RandomOverride() {
    g_random = d->previous;
}

}  // namespace qzo::platform
