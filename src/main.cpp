// Program entry: the composition root of qzo.
#include "app/catalog.h"
#include "app/language.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "editors/sample/sample_viewer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/instance_channel.h"
#include "platform/registry.h"
#include "platform/termination_signals.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_start.h"
#include "shell/command_line.h"
#include "shell/composition.h"
#include "shell/desktop_scheme.h"
#include "shell/first_paint.h"
#include "shell/image_list.h"
#include "shell/main_window.h"
#include "shell/signal_end.h"
#include "shell/sql_files.h"

#include <QDBusConnection>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

// The fonts are the longest single step of a start: fontconfig reads its
// configuration (some sixty files), then Qt lists every installed face in its
// font database, the first time a text is measured. Both run on a thread of
// their own while the interface thread connects to the display, fills its
// catalog and builds the main window, and the interface thread waits for them
// before it measures its first text (the recovery question, when there is one,
// or the main window's status bar). Fontconfig may be started from any thread,
// and every function of Qt's font database is thread-safe; the database needs
// the application object, so the thread lists the faces once that exists. Qt's
// GUI library brings fontconfig along; a Qt without it reads no fonts with it,
// and then the thread has only the database to fill.
// A second thread lists the image readers meanwhile (their plugin folder is
// read once, under a lock of its own, and needs the application object too):
// the icons need them, and under X11 so does the first look at the clipboard,
// which the main window's edit commands take as they are made. On the font
// thread they would hold up the faces, which the first text waits for. With the
// fonts done, the font thread draws the program's picture, which a window
// system takes as the first window is made, with a font of its own (Qt paints
// text into an image on any thread, each thread with its own font engines).
// Neither thread outlives the start.
class TFontStart {
public:
    TFontStart() {
        std::promise<QImage> picture;
        m_picture = picture.get_future().share();
        m_thread = std::thread([this, picture = std::move(picture)]() mutable {
            using Init = int (*)();
            if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
                init();
            if (!AwaitGo()) {
                picture.set_value(QImage());
                return;
            }
            QFontDatabase::families();
            Move(State::Go, State::FontsDone);
            picture.set_value(m_drawPicture ? ProgramPicture(16) : QImage());
        });
        m_images = std::thread([this] {
            if (AwaitGo())
                QImageReader::supportedImageFormats();
        });
    }
    ~TFontStart() { Finish(); }
    // Ends the thread; before the application object goes, which the font
    // database uses.
    void Finish() {
        Move(State::Waiting, State::Cancelled);
        for (std::thread* thread : {&m_thread, &m_images})
            if (thread->joinable())
                thread->join();
    }
    // The application object is there: the faces may be listed. `drawPicture`:
    // whether the window system takes the program's picture as the window is
    // made (the offscreen platform of the tests and measurements does not).
    void ApplicationReady(bool drawPicture) {
        m_drawPicture = drawPicture;
        Move(State::Waiting, State::Go);
    }
    // Returns once the fonts are ready.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state == State::FontsDone || m_state == State::Cancelled; });
    }
    // The program's picture as the thread draws it: waits for the drawing, a null
    // image when the start ended before it.
    std::function<QImage()> ProgramPictureAhead() const {
        return [picture = m_picture] { return picture.get(); };
    }

private:
    enum class State { Waiting, Go, FontsDone, Cancelled };
    void Move(State from, State to) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_state != from)
                return;
            m_state = to;
        }
        m_changed.notify_all();
    }
    // False when the start ends before the application object is made.
    bool AwaitGo() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Waiting; });
        return m_state != State::Cancelled;
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Waiting;
    bool m_drawPicture = false;  // set before Go, read by the thread after it
    std::shared_future<QImage> m_picture;
    std::thread m_thread;  // the fonts, then the picture
    std::thread m_images;  // the image readers
};

// Under X11 and Wayland the first widget that speaks to the accessibility
// bridge (the task bar, as it names its scroll buttons) makes Qt start that
// bridge, which first connects to the session bus and waits for it: a few
// milliseconds with a bus, more without one, where the bus library looks for
// a bus to start before it gives up. A thread of its own makes that connection
// as soon as the application object is there, while the interface thread
// builds the main window; the bridge then takes the connection ready. Qt's
// bus connections may be made from any thread and are shared by all of them.
// Other platforms have no such bridge and start no thread. The thread ends
// before the application object goes. (Without a bus the bridge still asks for
// one, as a bare Qt window's does, and the bus library then tries to start one:
// not connecting here would only move that wait to the interface thread.)
class TSessionBusStart {
public:
    // `connected` runs once the connection has been tried (on the thread), or at
    // once when there is no thread.
    explicit TSessionBusStart(std::function<void()> connected) {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
            m_thread = std::thread([connected = std::move(connected)] {
                QDBusConnection::sessionBus();
                connected();
            });
        else
            connected();
    }
    ~TSessionBusStart() {
        if (m_thread.joinable())
            m_thread.join();
    }
    TSessionBusStart(const TSessionBusStart&) = delete;
    TSessionBusStart& operator=(const TSessionBusStart&) = delete;

private:
    std::thread m_thread;
};

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; an older kernel refuses it and the pages are written instead
#endif

// Memory the program takes for the first time costs a page fault for every page
// (some four microseconds each on a virtual machine), and a start takes about
// two megabytes of fresh heap that way while it makes the application object
// and the main window. The start takes that much of the heap at once, in blocks
// the allocator serves from its heap (below the size it maps on its own), with
// one more after them that keeps them off the heap's end, where free memory
// would be given back to the system. A thread of its own makes their pages
// resident and frees the blocks: the allocator then serves what the start asks
// for from pages that are there already, and the interface thread does not take
// those faults. The interface thread never touches the blocks and waits for the
// thread only when the program ends.
// Under X11 without a session bus the bus library forks to start one as the
// session bus is first connected, and every page written before the fork faults
// once more at its next write: made resident before it, the blocks would take
// all their faults again on the interface thread. When the connection will
// start a bus (`afterBusStart`), the thread makes them resident only once
// AfterBusStart() has been called, after the fork. (The guess decides only when
// the pages are made resident, never what the program does.)
class TStartHeap {
public:
    explicit TStartHeap(bool afterBusStart) : m_waitForBus(afterBusStart) {
        // One block more than is given back: the one the allocator placed
        // highest stays taken until the end, between the others and the heap's
        // end (a small block might have been placed anywhere, below them too).
        std::array<void*, kBlocks + 1> taken{};
        for (void*& block : taken)
            block = std::malloc(kBlock);
        const auto highest = std::max_element(taken.begin(), taken.end(),
                                              [](void* a, void* b) { return uintptr_t(a) < uintptr_t(b); });
        std::iter_swap(highest, taken.end() - 1);
        m_fence = taken.back();
        std::copy(taken.begin(), taken.end() - 1, m_blocks.begin());
        m_thread = std::thread([this, blocks = m_blocks] {
            if (m_waitForBus) {
                std::unique_lock lock(m_mutex);
                m_busStarted.wait(lock, [this] { return m_afterBus; });
            }
            const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
            for (void* block : blocks) {
                if (!block)
                    continue;
                // The whole pages inside the block; the allocator's own words
                // around it stay as they are.
                const uintptr_t first = (uintptr_t(block) + page - 1) & ~(page - 1);
                const uintptr_t end = (uintptr_t(block) + kBlock) & ~(page - 1);
                if (end > first &&
                    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) != 0)
                    std::memset(reinterpret_cast<void*>(first), 0, end - first);
                std::free(block);
            }
        });
    }
    ~TStartHeap() {
        AfterBusStart();
        if (m_thread.joinable())
            m_thread.join();
        std::free(m_fence);
    }
    TStartHeap(const TStartHeap&) = delete;
    TStartHeap& operator=(const TStartHeap&) = delete;
    // The session bus has been tried: the blocks may be made resident. From any thread.
    void AfterBusStart() {
        {
            const std::lock_guard lock(m_mutex);
            m_afterBus = true;
        }
        m_busStarted.notify_all();
    }

private:
    // Below the size from which the allocator maps a block of its own.
    static constexpr size_t kBlock = 64 * 1024;
    static constexpr size_t kBlocks = 32;
    std::array<void*, kBlocks> m_blocks{};
    void* m_fence = nullptr;
    const bool m_waitForBus;
    std::mutex m_mutex;
    std::condition_variable m_busStarted;
    bool m_afterBus = false;
    std::thread m_thread;  // last: it uses the members above
};

int ToolBarActionCount(const QMainWindow& window) {
    int n = 0;
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        n += int(bar->actions().size());
    return n;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A relative XDG folder would put the settings and the data in the working
    // folder: such a value is dropped before anything reads a folder.
    qzo::app::IgnoreRelativeXdgFolders();
    // "--help", "--version" and a command line it does not take end the run here,
    // before anything needs a display; the password leaves the arguments.
    // The interface's language is chosen before the first text is made: the
    // command line's own texts already follow it.
    const QString language = qzo::app::StartLanguage();
    const std::unique_ptr<QTranslator> commandLineTexts = qzo::app::LoadProgramTranslation(language);
    QStringList files;
    bool handOver = false;
    {
        const TProgramArguments start =
            TakeProgramArguments(argc, argv, QStringLiteral(QZO_VERSION), commandLineTexts.get());
        if (start.exitCode) {
            const QByteArray text = start.output.toLocal8Bit();
            std::fwrite(text.constData(), 1, size_t(text.size()), *start.exitCode == 0 ? stdout : stderr);
            return *start.exitCode;
        }
        files = AbsoluteFiles(start.files, QDir::currentPath());
        handOver = HandsFilesOver(start);
    }
    // A copy that runs already opens the files: this one ends at once. A start
    // that asks for a logon goes on by itself, its files with it.
    if (handOver &&
        qzo::platform::InstanceChannel::Send(qzo::platform::InstanceChannel::DefaultPath(), files))
        return 0;
    TStartHeap heap(SessionBusStartsOnConnect(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                              std::getenv("XDG_RUNTIME_DIR"), std::getenv("DISPLAY")));
    TFontStart fonts;
    qzo::platform::Application app(argc, argv);
    const auto fontsEnd = qScopeGuard([&fonts] { fonts.Finish(); });
    const TSessionBusStart sessionBus([&heap] { heap.AfterBusStart(); });
    QApplication::setApplicationName(QStringLiteral("QZO24"));
    QApplication::setApplicationVersion(QStringLiteral(QZO_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Zentrove for Oracle"));
    Q_INIT_RESOURCE(qzo);
    // The program's texts, and Qt's own dialogs, in the interface's language; the
    // Windows Japanese font names of the settings find the installed faces.
    qzo::app::InstallInterfaceTranslations(language);
    QApplication::setStyle(new TLazyIconStyle);
    InstallFontSubstitutes();
    // The font database is filled once the stand-ins are in.
    fonts.ApplicationReady(QGuiApplication::platformName() != QLatin1String("offscreen"));
    SetProgramPictureAhead(fonts.ProgramPictureAhead());

    UtilityStartUp();
    // The catalog; nothing is looked up before this.
    RegisterAllFolders();
    // The start's first question already in the user's colours.
    qzo::shell::ApplyStoredColorScheme();
    // What a run that ended abnormally left unsaved is offered back before the logon.
    const auto recovered = [&fonts] {
        // A termination signal while the question is open ends the run at once:
        // nothing of this run is there yet, and what a dead run left stays on the
        // disk for the next start.
        const qzo::platform::TerminationSignals whileAsking([](int) { std::_Exit(0); });
        return qzo::recovery::TRecoveryStart::Ask([&fonts] { fonts.Wait(); });
    }();

    int result = 0;
    // What a start writes to the settings (a first start's version stamp and
    // new keys) goes to disk once the window is up, with the sample files: the
    // user does not wait for the disk. Batches nest, so every write of the start
    // waits for this one.
    qzo::platform::RegistryBatch startWrites;
    qzo::editors::TSampleInstall samples;
    {
        // The files of the command line, and those a second start hands over:
        // listened for below, once the window is there to take them. Made
        // before the window, so that the end by signal the window holds can
        // always reach it.
        std::unique_ptr<qzo::platform::InstanceChannel> channel;
        // The main window loads the options as part of its start.
        TfrmMain window(nullptr, [&fonts] { fonts.Wait(); });
        // The colours of the option, or the desktop's once the portal answers.
        qzo::shell::ApplyColorScheme();
        window.resize(1024, 768);
        window.show();
        qzo::recovery::TRecovery::instance().WatchQuit(&window);
        // The session's end, a service manager's stop or Ctrl+C in the terminal
        // keeps the unsaved texts and rolls back, asking nothing. That end skips
        // every destructor, so the socket goes by hand: a start after it would
        // find it gone instead of trying to reach a copy that is no more.
        EndRunOnTerminationSignals(&window, [&startWrites, &channel] {
            startWrites.commit();
            channel.reset();
        });
        QTimer::singleShot(0, &window, [&recovered] { recovered->Begin(); });
        // The start's own writes wait for the window's first paint: the user sees
        // the window before the disk is asked for anything.
        TFirstPaint firstPaint(&window, [&window, &startWrites, &samples] {
            // Start-up measurement (the start-up benchmark): the window is up once it
            // has painted; say so and end at once, so that what the folders hold
            // afterwards is what the start wrote before its first paint.
            if (qEnvironmentVariableIsSet("QZO_QUIT_WHEN_SHOWN")) {
                std::fprintf(stdout, "shown menus=%d actions=%d\n", int(window.menuBar()->actions().size()),
                             ToolBarActionCount(window));
                std::fflush(stdout);
                std::_Exit(0);
            }
            // The program carries the sample texts; the sample viewer reads them from
            // the data folder, where a user may adapt them: written on the first
            // start, on a thread of their own.
            samples.Start(QStringLiteral(":/sample"), G_sDataDir);
            QTimer::singleShot(0, &window, [&startWrites] { startWrites.commit(); });
        });
        channel = qzo::platform::InstanceChannel::Listen(
            qzo::platform::InstanceChannel::DefaultPath(),
            [&window](const QStringList& handed) { TakeHandedOverFiles(&window, handed); });
        if (!files.isEmpty())
            QTimer::singleShot(0, &window, [files] { OpenSqlFiles(files); });

        // A settings file that could not be read was set aside; say so once, over
        // the main window, when the event loop runs.
        const QString notice = qzo::platform::RegistryStore::instance().takeRecoveryNotice();
        if (!notice.isEmpty())
            QTimer::singleShot(0, &window, [notice] {
                qzo::platform::MessageRequest request;
                request.caption = QApplication::applicationDisplayName();
                request.text = notice;
                request.flags = qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING;
                qzo::platform::showMessage(request);
            });
        result = app.exec();
        // Had the loop ended before the write above, what the close saved is still held.
        startWrites.commit();
        recovered->End();
    }
    SetProgramPictureAhead(nullptr);
    // The windows have gone and asked for their entries' removal.
    qzo::recovery::TRecovery::instance().Flush();
    UtilityShutDown();
    return result;
}
