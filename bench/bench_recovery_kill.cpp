// Kills while the user types: a child process types through real key events
// into an SQL window and a new procedure's source editor by turns, in bursts
// with short pauses and now and then a pause of more than two seconds, and
// tells the parent the text each editor held at the end of each burst; the
// parent kills it with SIGKILL at a random moment and reads the recovery store
// as the next start would. Every text that had been idle for two seconds before
// the kill must come back whole, no entry may be damaged, and every tenth child
// closes its windows normally instead, after which none of its entries may be
// left.

#include "bench_recovery_fixture.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "support/scripted_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qzo::controls;

namespace {

using qzo::recovery::TRecoveryEntry;

constexpr qint64 kIdleMs = 2000;
constexpr int kNormalCloseEvery = 10;

qint64 MonotonicMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

void Report(int fd, const QByteArray& line) {
    const QByteArray out = line + '\n';
    (void)!::write(fd, out.constData(), size_t(out.size()));
}

// The child: types until it is killed, or closes its windows normally.
[[noreturn]] void TypeUntilKilled(int fd, quint32 seed, bool closeNormally) {
    static int argc = 1;
    static char name[] = "bench_recovery_kill";
    static char* argv[] = {name, nullptr};
    qzo::platform::Application app(argc, argv);
    qzo::test::ScriptedServer server;  // answers every dictionary query with no rows
    MainStub host;
    qzo::bench::TBenchConnection cw;
    qzo::bench::TRecoveryWindows windows(host, cw);
    QRandomGenerator rng(seed);
    const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ;,()'=あ日\n");
    for (int burst = 0;; ++burst) {
        const bool sql = rng.bounded(2) == 0;
        TqzMemo* editor = sql ? windows.SqlEditor() : windows.SourceEditor();
        QApplication::setActiveWindow(editor->window());
        editor->setFocus();
        const int count = rng.bounded(1, 25);
        for (int k = 0; k < count; ++k) {
            const QChar c = keys[rng.bounded(int(keys.size()))];
            if (c == QLatin1Char('\n'))
                QTest::keyClick(editor, Qt::Key_Return);
            else if (c.unicode() < 0x80)
                QTest::keyClicks(editor, QString(c));
            else
                // A character an input method would give: a key event with its text.
                QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        Report(fd, QByteArray(sql ? "sql " : "source ") + QByteArray::number(MonotonicMs()) + ' ' +
                       Digest(editor->text().toUtf8()));
        if (closeNormally && burst == 6) {
            // Closed as the user closes them after answering 破棄.
            delete windows.sql->parentWidget();
            delete windows.source->parentWidget();
            qzo::recovery::TRecovery::instance().Flush();
            Report(fd, "closed");
            ::_exit(0);
        }
        QTest::qWait(rng.bounded(10) < 7 ? rng.bounded(0, 150) : rng.bounded(2100, 2700));
    }
}

struct TLastBurst {
    qint64 at = -1;
    QByteArray digest;
};

void BM_KilledWhileTyping(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    const QString folder = home.path() + QStringLiteral("/data/recovery");
    qint64 kills = 0, idleTexts = 0, idleTextsBack = 0, damaged = 0, normalCloses = 0, survivors = 0;
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    int round = 0;
    for (auto _ : state) {
        ++round;
        const bool closeNormally = round % kNormalCloseEvery == 0;
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const quint32 seed = rng.generate();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            TypeUntilKilled(fds[1], seed, closeNormally);
        }
        ::close(fds[1]);
        qint64 killedAt = 0;
        if (closeNormally) {
            ::waitpid(child, nullptr, 0);
            ++normalCloses;
        } else {
            ::usleep(useconds_t(rng.bounded(300, 5000)) * 1000);
            killedAt = MonotonicMs();
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ++kills;
        }
        QByteArray said;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(fds[0]);
        TLastBurst sqlBurst, sourceBurst;
        for (const QByteArray& line : said.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3)
                continue;
            TLastBurst& b = parts[0] == "sql" ? sqlBurst : sourceBurst;
            b.at = parts[1].toLongLong();
            b.digest = parts[2];
        }

        // The store as the next start reads it: the entries of the child.
        QHash<QString, TRecoveryEntry> byKind;  // "sql" / "source"
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files);
        for (const QString& name : names) {
            qzo::platform::ProcessMark writer;
            if (!qzo::recovery::ParseEntryName(name, &writer, nullptr) || writer.pid != child)
                continue;
            QFile file(folder + QLatin1Char('/') + name);
            file.open(QIODevice::ReadOnly);
            const auto entry = qzo::recovery::DecodeEntry(file.readAll());
            if (!entry) {
                ++damaged;
                continue;
            }
            if (closeNormally)
                ++survivors;
            byKind.insert(entry->window.command == QStringLiteral("actViewSQL") ? QStringLiteral("sql")
                                                                                : QStringLiteral("source"),
                          *entry);
        }
        if (!closeNormally) {
            for (const auto& [kind, burst] : {std::pair(QStringLiteral("sql"), sqlBurst),
                                              std::pair(QStringLiteral("source"), sourceBurst)}) {
                if (burst.at < 0 || killedAt - burst.at < kIdleMs)
                    continue;
                ++idleTexts;
                if (byKind.contains(kind) && Digest(byKind[kind].text) == burst.digest)
                    ++idleTextsBack;
                else
                    std::fprintf(stderr, "round %d: the %s text idle for %lld ms did not come back\n", round,
                                 qPrintable(kind), static_cast<long long>(killedAt - burst.at));
            }
        }
        // The next child starts with an empty store.
        QDir(folder).removeRecursively();
    }
    state.counters["kills"] = double(kills);
    state.counters["idle_texts"] = double(idleTexts);
    state.counters["idle_texts_back"] = double(idleTextsBack);
    state.counters["damaged"] = double(damaged);
    state.counters["normal_closes"] = double(normalCloses);
    state.counters["left_after_close"] = double(survivors);
    if (idleTextsBack != idleTexts || damaged != 0 || survivors != 0)
        state.SkipWithError("a text was lost or damaged, or an entry outlived its window");
}
BENCHMARK(BM_KilledWhileTyping)->Unit(benchmark::kSecond)->Iterations(225);

}  // namespace

BENCHMARK_MAIN();
