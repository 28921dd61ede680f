// Every window of the catalog, opened a second time on the layout its first
// opening stored after the stored sizes were spoilt (nothing, less than
// nothing, more than any screen), still shows every pane of its splitters and
// every grid and editor at a size the user can work with; so does the
// stored-program runner, whose parameter grid is what the user fills in. And
// opened and closed again and again, every window leaves nothing behind.

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "catalog_walk.h"
#include "controls/list_view.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;
using qzo::db::FieldType;

constexpr QSize kScreen(1366, 768);
// The least a pane, a grid or an editor may show on the second opening: a few
// lines of text (a pane that cannot grow so far only needs its own maximum).
constexpr int kUsable = 40;
// The least a window may be: a title, a tool bar and a few lines.
constexpr QSize kUsableWindow(200, 120);

// One way a stored layout goes wrong: every stored width and height set to it.
struct Spoilt {
    const char* name;
    int size;
};
void PrintTo(const Spoilt& s, std::ostream* os) {
    *os << s.name << " (" << s.size << ")";
}

class WindowReopen : public SettingsTest, public ::testing::WithParamInterface<Spoilt> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        RegisterAllFolders();
        m_server = std::make_unique<qzo::test::ScriptedServer>();
        catalog_walk::answerSession(*m_server, true);
        // The runner's program takes one argument.
        m_server->onFragment(QStringLiteral("FROM ALL_ARGUMENTS "))
            .returns({{"POSITION", FieldType::Number},
                      {"SEQUENCE", FieldType::Number},
                      {"ARGUMENT_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"DEFAULT_VALUE", FieldType::Long},
                      {"IN_OUT", FieldType::Varchar2},
                      {"DATA_LEVEL", FieldType::Number},
                      {"DATA_LENGTH", FieldType::Number},
                      {"DATA_PRECISION", FieldType::Number},
                      {"DATA_SCALE", FieldType::Number},
                      {"TYPE_OWNER", FieldType::Varchar2},
                      {"TYPE_NAME", FieldType::Varchar2},
                      {"TYPE_SUBNAME", FieldType::Varchar2},
                      {"CHAR_USED", FieldType::Varchar2},
                      {"DEFAULTED", FieldType::Varchar2},
                      {"TYPE_OBJECT_TYPE", FieldType::Varchar2}},
                     {{1, 1, "A", "NUMBER", nullptr, "IN", 0, nullptr, 10, nullptr, nullptr, nullptr, nullptr,
                       nullptr, "N", nullptr}});
        m_responder = std::make_unique<qzo::test::WayOutResponder>();
        m_main = std::make_unique<TfrmMain>();
        m_cw = catalog_walk::openConnection(m_main.get(), kScreen);
        ASSERT_TRUE(m_cw);
    }
    void TearDown() override {
        closeAll();
        m_main.reset();
        m_responder.reset();
        m_server.reset();
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }

    QList<QWidget*> openTopLevels() const { return catalog_walk::openTopLevels(m_main.get()); }

    // Closes every window but the connection window, each storing its layout.
    void closeAll() {
        if (m_main)
            catalog_walk::closeAllBut(m_main.get(), m_main->MdiArea(), m_cw);
    }

    // Sets every stored width and height of a layout (the window's and its
    // panes') to size; returns how many there were.
    static int spoil(const QString& key, int size) {
        static const QRegularExpression sizeName(QStringLiteral("(Width|Height)$"));
        TqzRegistry& reg = qzRegistry();
        if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + key, false))
            return 0;
        int spoilt = 0;
        for (const QString& value : reg.GetValueNames())
            if (sizeName.match(value).hasMatch()) {
                reg.WriteInteger(value, size);
                ++spoilt;
            }
        reg.CloseKey();
        return spoilt;
    }

    // What of a window the user cannot work with: a frame too small, a pane of
    // a splitter, a grid or an editor shrunk below a few lines.
    QStringList collapsed(QWidget* window) const {
        QStringList faults;
        auto nameOf = [](const QWidget* w) {
            return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
        };
        QWidget* frame = window->parentWidget() && qobject_cast<QMdiSubWindow*>(window->parentWidget())
                             ? window->parentWidget()
                             : window;
        if (frame->width() < kUsableWindow.width() || frame->height() < kUsableWindow.height())
            faults << QStringLiteral("window %1x%2").arg(frame->width()).arg(frame->height());
        QWidget* top = window->window();
        auto tooSmall = [&](const QWidget* w, Qt::Orientations along) {
            const int width = std::min(kUsable, w->maximumWidth());
            const int height = std::min(kUsable, w->maximumHeight());
            if (((along & Qt::Horizontal) && w->width() < width) ||
                ((along & Qt::Vertical) && w->height() < height))
                faults << QStringLiteral("%1 %2x%3").arg(nameOf(w)).arg(w->width()).arg(w->height());
        };
        for (QSplitter* splitter : window->findChildren<QSplitter*>()) {
            if (!splitter->isVisible() || splitter->window() != top)
                continue;
            for (int i = 0; i < splitter->count(); ++i)
                if (QWidget* pane = splitter->widget(i); pane->isVisible())
                    tooSmall(pane, splitter->orientation());
        }
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == top &&
                ((qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w)) ||
                 qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                 w->inherits("QsciScintilla")))
                tooSmall(w, Qt::Horizontal | Qt::Vertical);
        return faults;
    }

    // The windows an opener left open (MDI children and tool windows).
    QList<QWidget*> openedWindows() const {
        QList<QWidget*> windows;
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (child->widget() != m_cw)
                windows << child->widget();
        windows << openTopLevels();
        return windows;
    }

    // Opens, checks and closes a window twice: the second time on the layout
    // the first stored, spoilt. Both openings are held to the same checks and
    // must ask the same.
    void openTwice(const QString& name, const std::function<void()>& open) {
        QStringList asked[2];
        for (int round = 0; round < 2; ++round) {
            const QMap<QString, QString> before = catalog_walk::storedLayouts();
            m_responder->shown.clear();
            try {
                open();
            } catch (const qzo::platform::EAbort&) {
                // refused after telling the user why
            } catch (const std::exception& e) {
                m_faults << name + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
            QCoreApplication::processEvents();
            const QList<QWidget*> windows = openedWindows();
            if (round == 1 && windows.isEmpty() && m_opened.contains(name))
                m_faults << name + QStringLiteral(" (spoilt layout): did not open again");
            for (QWidget* window : windows) {
                if (round == 0)
                    m_opened << name;
                if (m_inspect)
                    m_inspect(window, round);
                const QStringList faults = collapsed(window);
                if (!faults.isEmpty())
                    m_faults << name + (round ? QStringLiteral(" (spoilt layout): ") : QStringLiteral(": ")) +
                                    faults.join(QStringLiteral(", "));
            }
            asked[round] = m_responder->shown;
            closeAll();
            if (round == 0) {
                const QMap<QString, QString> after = catalog_walk::storedLayouts();
                for (auto it = after.begin(); it != after.end(); ++it)
                    if (before.value(it.key()) != it.value())
                        m_spoilt += spoil(it.key(), GetParam().size);
            }
        }
        if (asked[1] != asked[0])
            m_faults << name + QStringLiteral(" (spoilt layout) asked ") +
                            asked[1].join(QStringLiteral(" | ")) + QStringLiteral(" instead of ") +
                            asked[0].join(QStringLiteral(" | "));
    }

    // The catalog as the other tests of this program know it, back after each test.
    qzo::app::CatalogSnapshot m_keepCatalog;
    std::unique_ptr<qzo::test::ScriptedServer> m_server;
    // Message boxes get their way out and dialogs are declined; what they said
    // is kept, so that the second opening can be held to the first.
    std::unique_ptr<qzo::test::WayOutResponder> m_responder;
    std::unique_ptr<TfrmMain> m_main;
    TfrmObject* m_cw = nullptr;
    QStringList m_faults;
    QSet<QString> m_opened;
    // Further checks of a window as it opened (round 1: on the spoilt layout).
    std::function<void(QWidget*, int)> m_inspect;
    int m_spoilt = 0;

private:
    TqzOption m_savedOption;
};

TEST_P(WindowReopen, EveryWindowKeepsItsPanesOnASpoiltLayout) {
    const auto [kinds, commands] = catalog_walk::forEachWindow(
        m_cw, true, [&](const QString& name, const std::function<void()>& open) { openTwice(name, open); });
    EXPECT_GT(kinds, 20);
    EXPECT_GT(commands, 20);
    // Most windows store a size of their own and many a pane's.
    EXPECT_GT(m_spoilt, kinds + commands);
    m_faults.removeDuplicates();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

TEST_P(WindowReopen, RunnerShowsItsParameterGridOnASpoiltLayout) {
    const auto& exec = qzo::app::catalog().Get<qzo::app::SvcExecProc>();
    int seen = 0;
    m_inspect = [&](QWidget* window, int round) {
        auto* grid = window->findChild<QAbstractItemView*>(QStringLiteral("lstParam"));
        ASSERT_TRUE(grid);
        EXPECT_TRUE(grid->isVisible()) << round;
        // The argument's row can be seen.
        EXPECT_GE(grid->viewport()->height(), kUsable / 2) << round;
        ++seen;
    };
    openTwice(QStringLiteral("runner"),
              [&] { exec(m_cw, QStringLiteral("SCOTT"), QStringLiteral("P"), otProcedure); });
    EXPECT_EQ(seen, 2);
    EXPECT_GE(m_spoilt, 3);  // the window's width and height, the output's height
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.join(QLatin1Char('\n')).toStdString();
}

TEST_P(WindowReopen, ConnectionWindowKeepsItsTreeAndListOnASpoiltLayout) {
    m_cw->SaveLayout();
    EXPECT_EQ(spoil(QStringLiteral("OBJECT"), GetParam().size), 3);  // Width, Height, TreeWidth
    m_server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"56"}});
    TfrmObject* second =
        TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"), QStringLiteral("SYSTEM"),
                           QStringLiteral("manager"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
    ASSERT_TRUE(second);
    QCoreApplication::processEvents();
    const QWidget* frame = second->parentWidget();
    EXPECT_GE(frame->width(), kUsableWindow.width());
    EXPECT_GE(frame->height(), kUsableWindow.height());
    // The tree keeps at least the splitter's least width, the list a usable one.
    EXPECT_GE(second->pnlTree->width(), 30);
    EXPECT_GE(second->pnlObject->width(), kUsable);
    EXPECT_GE(second->lstObject->height(), kUsable);
}

// A layout as the user left it comes back as it was: a window opened on the
// layout it stored (after its first opening, which may fit what it found) and
// closed stores the same sizes again, opening after opening.
class WindowRoundTrip : public WindowReopen {};

TEST_F(WindowRoundTrip, EveryWindowStoresTheLayoutItOpenedWith) {
    QStringList drift;
    catalog_walk::forEachWindow(m_cw, true, [&](const QString& name, const std::function<void()>& open) {
        QMap<QString, QString> stored[3];
        for (int round = 0; round < 3; ++round) {
            stored[round] = catalog_walk::storedLayouts();
            try {
                open();
            } catch (const std::exception&) {
            }
            QCoreApplication::processEvents();
            closeAll();
        }
        const QMap<QString, QString> last = catalog_walk::storedLayouts();
        for (auto it = last.begin(); it != last.end(); ++it)
            if (stored[2].value(it.key()) != it.value())
                drift << name + QStringLiteral(": ") + stored[2].value(it.key()) + QStringLiteral(" -> ") +
                             it.value();
    });
    EXPECT_TRUE(drift.isEmpty()) << drift.join(QLatin1Char('\n')).toStdString();
}

// Every window of the catalog, and every editor of an object that is there,
// opened and closed again and again leaves no session logged on, no widget or
// object, no running timer and no open file behind. The first opening may fill
// what is kept for the program run (an image list, a cache, the background
// session); after it, an opening and close that ends above where the one
// before it ended, time after time, is a leak of that window.
class WindowLeak : public WindowReopen {
protected:
    // What a closed window could have left behind, counted.
    struct Counts {
        static constexpr int kKinds = 5;
        std::array<int, kKinds> values{};  // sessions, widgets, objects, timers, files
        static const char* name(int i) {
            static const char* const names[kKinds] = {"sessions", "widgets", "objects", "timers", "files"};
            return names[i];
        }
    };

    Counts countNow() const {
        int sessions = 0;
        for (const qzo::test::SessionInfo& s : m_server->sessions())
            sessions += s.connected ? 1 : 0;
        // Below the application and the main window, and in windows of their own.
        QList<QObject*> objects = qApp->findChildren<QObject*>();
        objects += m_main->findChildren<QObject*>();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != m_main.get() && !top->parent())
                objects += top->findChildren<QObject*>();
        int timers = 0;
        for (QObject* o : objects)
            if (auto* timer = qobject_cast<QTimer*>(o); timer && timer->isActive())
                ++timers;
        // Files, pipes and sockets; not the event descriptors Qt's own threads come and go with.
        int files = 0;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (!QFile::symLinkTarget(fds.filePath(fd)).contains(QLatin1String("anon_inode")))
                ++files;
        return {{sessions, int(QApplication::allWidgets().size()), int(objects.size()), timers, files}};
    }

    void openAndClose(const QString& name, const std::function<void()>& open) {
        constexpr int kRounds = 4;
        Counts after[kRounds];
        for (int round = 0; round < kRounds; ++round) {
            try {
                open();
            } catch (const std::exception&) {
                // refused, after telling the user why: that leaves nothing either
            }
            QCoreApplication::processEvents();
            closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            after[round] = countNow();
        }
        for (int i = 0; i < Counts::kKinds; ++i) {
            bool grows = true;
            for (int round = 2; round < kRounds; ++round)
                grows = grows && after[round].values[size_t(i)] > after[round - 1].values[size_t(i)];
            if (!grows)
                continue;
            QStringList seen;
            for (const Counts& c : after)
                seen << QString::number(c.values[size_t(i)]);
            m_faults << name + QStringLiteral(": ") + QLatin1String(Counts::name(i)) + QLatin1Char(' ') +
                            seen.join(QStringLiteral(" -> "));
        }
    }
};

TEST_F(WindowLeak, EveryWindowClosedLeavesNothingBehind) {
    const auto [kinds, commands] =
        catalog_walk::forEachWindow(m_cw, true, [&](const QString& name, const std::function<void()>& open) {
            openAndClose(name, open);
        });
    EXPECT_GT(kinds, 20);
    EXPECT_GT(commands, 20);
    // An editor of an object that is there loads it: its pages, grids and
    // queries are made then, not for a new object.
    for (const TWindowKind* kind : qzo::test::ObjectWindowKinds(m_cw->DBVerEx, true)) {
        TOpenRequest request = qzo::test::NewObjectRequest(*kind);
        request.newObject = false;
        request.objectName = QStringLiteral("EMP");
        openAndClose(kind->name + QStringLiteral(" (EMP)"),
                     [cw = m_cw, request] { catalog().OpenObject(cw, request); });
    }
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " leaks:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, WindowReopen,
                         ::testing::Values(Spoilt{"Nothing", 0}, Spoilt{"LessThanNothing", -300},
                                           Spoilt{"LargerThanTheScreen", 9000}),
                         [](const ::testing::TestParamInfo<Spoilt>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
