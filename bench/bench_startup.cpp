// Start-up: the time from starting the program to its shown main window, beside
// the time a bare Qt window takes, started the same way in the same run (a new
// process on the same platform, timed until it says its window is up). Each
// start of the program is a first start: settings and data folders of its own
// and empty, so it also writes its sample files and its settings file, both of
// which must come after the window is shown. The program is the qzo beside
// this benchmark, or $QZO_STARTUP_PROGRAM.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

QString selfPath() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString programPath() {
    const QString env = qEnvironmentVariable("QZO_STARTUP_PROGRAM");
    return env.isEmpty() ? QFileInfo(selfPath()).dir().filePath(QStringLiteral("qzo")) : env;
}

// Starts the program with a fresh home and times it until it says "shown";
// false (with the reason in `error`) when it does not.
bool timeStart(const QString& program, const QStringList& args, double* ms, QString* error,
               bool* samplesBeforeShown = nullptr, bool* settingsBeforeShown = nullptr) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QZO_CONFIG_DIR"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QZO_DATA_DIR"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QZO_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    QByteArray out;
    while (!out.contains("shown\n") && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    *ms = double(clock.nsecsElapsed()) / 1e6;
    // The program ends as soon as it has said so: what its folders hold then is
    // what it wrote before its window was up.
    if (!p.waitForFinished(30000))
        p.kill();
    // A display server still takes the ended program's windows apart for a while;
    // the next start does not share the server with that.
    QThread::msleep(100);
    if (samplesBeforeShown)
        *samplesBeforeShown = QFileInfo::exists(home.filePath(QStringLiteral("data/sample")));
    if (settingsBeforeShown)
        *settingsBeforeShown = !QDir(home.filePath(QStringLiteral("config")))
                                    .entryList({QStringLiteral("*.json")}, QDir::Files)
                                    .isEmpty();
    if (!out.contains("shown\n")) {
        *error = QStringLiteral("%1 did not show its window").arg(program);
        return false;
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One start of each per iteration, alternating, so that the load of the
// machine weighs on both alike. The counters are medians, which a shared
// machine's stray slow start does not move; the ratio is the median of each
// iteration's own ratio.
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("no qzo beside the benchmark");
        return;
    }
    std::vector<double> program_ms, bare_ms, ratios;
    int early = 0, earlySettings = 0;
    for (auto _ : state) {
        double a = 0, b = 0;
        bool samples = false, settings = false;
        QString error;
        if (!timeStart(program, {}, &a, &error, &samples, &settings) ||
            !timeStart(selfPath(), {QStringLiteral("--bare-window")}, &b, &error)) {
            static std::string message;  // outlives the report
            message = error.toStdString();
            state.SkipWithError(message.c_str());
            return;
        }
        program_ms.push_back(a);
        bare_ms.push_back(b);
        ratios.push_back(a / b);
        early += samples;
        earlySettings += settings;
        state.SetIterationTime((a + b) / 1000.0);
    }
    state.counters["qzo_ms"] = median(program_ms);
    state.counters["bare_window_ms"] = median(bare_ms);
    state.counters["ratio"] = median(ratios);
    // Starts whose sample files were there before the window showed (0 is right).
    state.counters["samples_before_shown"] = early;
    // Starts whose settings file was written before the window showed (0 is right).
    state.counters["settings_before_shown"] = earlySettings;
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The bare window: a QApplication and a shown top-level window of the same size,
// reported the way the program reports its own.
int bareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, &window, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
