// Every window kind and window command of the catalog, opened on a 1366 x 768
// main window for a connection on the scripted server, meets the user well: its
// frame lies inside the workspace (a tool window: over the main window, on the
// screen), no visible control is squeezed below its minimum size, every visible
// button says what it does by a text or a picture of its own, and its task-bar
// button brings it to the front. Run with the main window normal and maximised,
// without and with stored layouts, for a DBA and for a plain user, and once in
// English, where the longer texts must fit too and no interface text may be left
// in Japanese.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/connection_mgr.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "catalog_walk.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/composition.h"
#include "shell/image_list.h"
#include "shell/main_window.h"
#include "support/english_interface.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;

// The screen the windows must fit; the main window fills it.
constexpr QSize kScreen(1366, 768);
using qzo::db::FieldType;

// What the user sees of a button's text: none on a tool button showing its
// picture only.
QString shownText(const QAbstractButton* button) {
    // (A tool button without an icon shows its text whatever its style.)
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const Qt::ToolButtonStyle style = tool->toolButtonStyle();
        if (!tool->icon().isNull() && (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonFollowStyle))
            return {};
    }
    return QString(button->text()).remove(QLatin1Char('&')).trimmed();
}

bool showsPicture(const QAbstractButton* button) {
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->arrowType() != Qt::NoArrow)
            return true;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextOnly)
            return false;
    }
    return !button->icon().isNull() && !IsPlaceholderIcon(button->icon());
}

// The smallest size the layouts give a control: its own minimum where it set
// one, else its minimum size hint, as long as its policy does not ignore it.
QSize smallestSize(const QWidget* w) {
    const QSize hint = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    int width = w->minimumWidth() > 0 ? w->minimumWidth() : hint.width();
    int height = w->minimumHeight() > 0 ? w->minimumHeight() : hint.height();
    if (policy.horizontalPolicy() == QSizePolicy::Ignored && w->minimumWidth() == 0)
        width = 0;
    if (policy.verticalPolicy() == QSizePolicy::Ignored && w->minimumHeight() == 0)
        height = 0;
    return QSize(std::min(width, w->maximumWidth()), std::min(height, w->maximumHeight()));
}

// Answers every message box with its way out and checks every modal dialog as
// it would have shown, then cancels it.
class CheckingResponder : public qzo::platform::DialogResponder {
public:
    explicit CheckingResponder(std::function<void(QWidget*, const QString&)> check)
        : m_check(std::move(check)) {
        qzo::platform::setDialogResponder(this);
    }
    ~CheckingResponder() override { qzo::platform::setDialogResponder(nullptr); }
    // While windows close, a question about unsaved changes is answered No.
    bool closing = false;
    int answerMessage(qzo::platform::MessageRequest& request) override {
        if (closing && ((request.flags & 0xF) == mb::YESNOCANCEL || (request.flags & 0xF) == mb::YESNO))
            return mb::IDNO;
        switch (request.flags & 0xF) {
        case mb::YESNO: return mb::IDNO;
        case mb::OK: return mb::IDOK;
        default: return mb::IDCANCEL;
        }
    }
    int answerDialog(QDialog* dialog) override {
        dialog->show();
        QCoreApplication::processEvents();
        m_check(dialog, QStringLiteral("dialog ") + dialog->metaObject()->className());
        dialog->hide();
        return QDialog::Rejected;
    }

private:
    std::function<void(QWidget*, const QString&)> m_check;
};

struct Setup {
    bool dba;
    bool maximised;
    bool storedLayout;
    bool english = false;
};

// Interface texts an English window still shows in Japanese, each on purpose:
// none yet.
const QStringList kLeftInJapanese = {};

class WindowFit : public SettingsTest, public ::testing::WithParamInterface<Setup> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        if (GetParam().english)
            m_english = std::make_unique<qzo::test::EnglishInterface>();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        RegisterAllFolders();
        m_server = std::make_unique<qzo::test::ScriptedServer>();
        const bool dba = GetParam().dba;
        catalog_walk::answerSession(*m_server, dba);
    }
    void TearDown() override {
        m_responder.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != m_main.get() && !qobject_cast<QMenu*>(w))
                w->close();
        m_main.reset();
        m_server.reset();
        G_Option = m_savedOption;
        m_english.reset();
        SettingsTest::TearDown();
    }

    void fail(const QString& where, const QString& what) { m_faults << where + QStringLiteral(": ") + what; }

    // The checks of one window (or dialog) as it stands.
    // The controls are checked on the first open; a window opened again with a
    // stored layout is checked for its place only.
    void check(QWidget* window, const QString& name) {
        QCoreApplication::processEvents();
        QMdiArea* area = m_main->MdiArea();
        if (auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
            if (!area->viewport()->rect().contains(child->geometry()))
                fail(name, QStringLiteral("frame %1,%2 %3x%4 outside the workspace %5x%6")
                               .arg(child->x())
                               .arg(child->y())
                               .arg(child->width())
                               .arg(child->height())
                               .arg(area->viewport()->width())
                               .arg(area->viewport()->height()));
        } else if (window->isWindow()) {
            // The main window stands for the 1366 x 768 screen (the test platform's
            // own screen is smaller).
            const QRect screen(QPoint(0, 0), kScreen);
            const QRect outer = window->frameGeometry();
            if (!screen.contains(outer))
                fail(name, QStringLiteral("frame %1,%2 %3x%4 off the screen %5x%6")
                               .arg(outer.x())
                               .arg(outer.y())
                               .arg(outer.width())
                               .arg(outer.height())
                               .arg(screen.width())
                               .arg(screen.height()));
            const QRect over = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
            // A tool window stands over the workspace; a dialog may be larger.
            if (!qobject_cast<QDialog*>(window) && (!outer.intersects(over) || outer.top() < over.top() - 40))
                fail(name, QStringLiteral("frame %1,%2 not over the main window's workspace")
                               .arg(outer.x())
                               .arg(outer.y()));
        }
        if (!m_checkControls)
            return;
        QWidget* top = window->window();
        if (m_english)
            for (const QString& left : qzo::test::JapaneseTextsIn(top))
                if (!kLeftInJapanese.contains(left.section(QStringLiteral(": "), 1, -1)))
                    fail(name, QStringLiteral("left in Japanese: ") + left);
        if (m_english)
            if (const std::string clashes = qzo::test::AcceleratorClashes(top); !clashes.empty())
                fail(name, QStringLiteral("one key for two entries: ") + QString::fromStdString(clashes));
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != top)
                continue;
            // Qt's own parts of a control (a spin box's line edit, a tab widget's
            // stack, a view's header) are sized by the control.
            if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QHeaderView*>(w) ||
                qobject_cast<QScrollBar*>(w) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QTabBar*>(w->parentWidget()))
                continue;
            const QString what =
                name + QStringLiteral(" › ") +
                (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
            const QSize least = smallestSize(w);
            if (w->width() + 1 < least.width() || w->height() + 1 < least.height())
                fail(what, QStringLiteral("%1x%2, smaller than %3x%4")
                               .arg(w->width())
                               .arg(w->height())
                               .arg(least.width())
                               .arg(least.height()));
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button && (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) &&
                shownText(button).isEmpty() && !showsPicture(button))
                fail(what, QStringLiteral("a button with neither text nor a picture of its own (%1)")
                               .arg(button->toolTip().isEmpty() && button->actions().isEmpty()
                                        ? QString()
                                        : button->toolTip()));
        }
    }

    // The task-bar button of a window brings it to the front, and so does the
    // one of the connection window.
    void checkTaskBar(QMdiSubWindow* child, const QString& name) {
        QTabBar* bar = m_main->TaskBar();
        QMdiArea* area = m_main->MdiArea();
        for (QMdiSubWindow* target : {m_cwChild, child}) {
            const auto id = std::int32_t(std::uint32_t(reinterpret_cast<quintptr>(MdiChildWindow(target))));
            const int tab = TaskTabIndex(bar, id);
            if (tab < 0)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            if (area->activeSubWindow() != target)
                fail(name, QStringLiteral("%1 not in front after its task-bar button")
                               .arg(MdiChildWindow(target)->windowTitle()));
        }
    }

    QList<QWidget*> openTopLevels() const { return catalog_walk::openTopLevels(m_main.get()); }

    void closeAllBut(const QList<QMdiSubWindow*>& keep) {
        m_responder->closing = true;
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (!keep.contains(child) && !child->close())
                delete child;
        for (QWidget* w : openTopLevels())
            w->close();
        m_responder->closing = false;
        QCoreApplication::processEvents();
    }

    // A window layout as a larger screen left it: larger than this workspace,
    // placed beyond its right and bottom edges.
    void enlargeLayout(const QString& key) {
        TqzRegistry& reg = qzRegistry();
        if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + key, false))
            return;
        const QStringList values = reg.GetValueNames();
        const std::pair<const char*, int> large[] = {
            {"Width", 1900}, {"Height", 1150}, {"Left", 1700}, {"Top", 1000}};
        for (const auto& [value, n] : large)
            if (values.contains(QString::fromLatin1(value), Qt::CaseInsensitive))
                reg.WriteInteger(QString::fromLatin1(value), n);
        reg.CloseKey();
    }

    // Opens what a call opens (twice over when asked: the second window is
    // placed beside the first), checks every window it left open, brings each
    // to the front by its task-bar button and closes them again; returns
    // whether a layout was stored.
    bool openCheckClose(const QString& name, const std::function<void()>& open, int times, bool controls) {
        const QList<QMdiSubWindow*> keep{m_cwChild};
        m_checkControls = controls;
        const QMap<QString, QString> layoutsBefore = catalog_walk::storedLayouts();
        QMdiSubWindow* front = m_main->MdiArea()->activeSubWindow();
        const QList<QMdiSubWindow*> before = m_main->MdiArea()->subWindowList();
        try {
            for (int i = 0; i < times; ++i)
                open();
        } catch (const qzo::platform::EAbort&) {
            // refused after telling the user why (a plain user, a missing package)
        } catch (const std::exception& e) {
            fail(name, QString::fromUtf8(e.what()));
        }
        QCoreApplication::processEvents();
        QList<QMdiSubWindow*> opened;
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (!before.contains(child))
                opened << child;
        // QZO_SHOT_DIR: a picture of the main window with each window, to look at.
        if (const QString shots = qEnvironmentVariable("QZO_SHOT_DIR"); !shots.isEmpty() && !opened.isEmpty())
            m_main->grab().save(
                shots + QLatin1Char('/') + QString::fromLatin1(GetParam().dba ? "dba-" : "user-") +
                (GetParam().maximised ? QStringLiteral("max-") : QString()) + name + QStringLiteral(".png"));
        for (QMdiSubWindow* child : opened) {
            check(MdiChildWindow(child), name);
            if (front && front->isMaximized() && !child->isMaximized())
                fail(name, QStringLiteral("opened behind the maximised window"));
        }
        if (!opened.isEmpty() && m_main->MdiArea()->activeSubWindow() != opened.last())
            fail(name, QStringLiteral("not the active window after it opened"));
        for (QWidget* w : openTopLevels())
            check(w, name);
        for (QMdiSubWindow* child : opened)
            checkTaskBar(child, name);
        closeAllBut(keep);
        bool stored = false;
        const QMap<QString, QString> layoutsAfter = catalog_walk::storedLayouts();
        for (auto it = layoutsAfter.begin(); it != layoutsAfter.end(); ++it)
            if (layoutsBefore.value(it.key()) != it.value()) {
                if (GetParam().storedLayout)
                    enlargeLayout(it.key());
                stored = true;
            }
        return stored;
    }

    // Each window is opened first without a stored layout and, with stored
    // layouts, once more after the one it stored was made larger than the
    // workspace and placed beyond it.
    void openTwice(const QString& name, const std::function<void()>& open, int times = 1) {
        QElapsedTimer clock;
        clock.start();
        if (openCheckClose(name, open, times, true) && GetParam().storedLayout)
            openCheckClose(name + QStringLiteral(" (stored layout)"), open, times, false);
        if (qEnvironmentVariableIsSet("QZO_FIT_TIMES"))
            fprintf(stderr, "TIME %s %lld\n", qPrintable(name), clock.elapsed());
    }

    void openEverything(TfrmObject* cw) {
        const auto [kinds, commands] = catalog_walk::forEachWindow(
            cw, GetParam().dba, [&](const QString& name, const std::function<void()>& open) {
                openTwice(name, open, name == QLatin1String("TfrmTable") ? 2 : 1);
            });
        EXPECT_GT(kinds, 20);
        EXPECT_GT(commands, 20);
    }

    std::unique_ptr<qzo::test::ScriptedServer> m_server;
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<CheckingResponder> m_responder;
    qzo::app::CatalogSnapshot m_keepCatalog;
    QStringList m_faults;
    QMdiSubWindow* m_cwChild = nullptr;
    bool m_checkControls = true;
    std::unique_ptr<qzo::test::EnglishInterface> m_english;

private:
    TqzOption m_savedOption;
};

TEST_P(WindowFit, EveryWindowFitsAndSaysWhatItsButtonsDo) {
    m_responder =
        std::make_unique<CheckingResponder>([this](QWidget* w, const QString& name) { check(w, name); });
    m_main = std::make_unique<TfrmMain>();
    m_main->setGeometry(QRect(QPoint(0, 0), kScreen));
    m_main->show();
    QCoreApplication::processEvents();
    TfrmObject* cw =
        TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"),
                           GetParam().dba ? QStringLiteral("SYSTEM") : QStringLiteral("SCOTT"),
                           QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
    ASSERT_TRUE(cw);
    QCoreApplication::processEvents();
    m_cwChild = qobject_cast<QMdiSubWindow*>(cw->parentWidget());
    ASSERT_TRUE(m_cwChild);
    check(cw, QStringLiteral("connection window"));
    if (GetParam().maximised)
        m_cwChild->showMaximized();
    // QZO_SHOT_DIR: every picture of the image list at twice its size, to look at.
    if (const QString shots = qEnvironmentVariable("QZO_SHOT_DIR"); !shots.isEmpty()) {
        QImage sheet(20 * 36, 9 * 36, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (int i = 0; i < TImageList::kCount; ++i)
            p.drawPixmap(QRect((i % 20) * 36 + 2, (i / 20) * 36 + 2, 32, 32),
                         m_main->Image(i).pixmap(16, 16));
        p.end();
        sheet.save(shots + QStringLiteral("/pictures.png"));
    }
    openEverything(cw);
    m_faults.removeDuplicates();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

// Each of the three sides both ways: a DBA on a maximised window, and a plain
// user on a normal one, first without and then with stored layouts; and a DBA
// on a normal window in English.
INSTANTIATE_TEST_SUITE_P(, WindowFit,
                         ::testing::Values(Setup{true, true, false}, Setup{false, false, true},
                                           Setup{true, false, false, true}),
                         [](const ::testing::TestParamInfo<Setup>& info) {
                             return std::string(info.param.dba ? "Dba" : "PlainUser") +
                                    (info.param.maximised ? "Maximised" : "Normal") +
                                    (info.param.storedLayout ? "StoredLayout" : "FirstOpen") +
                                    (info.param.english ? "English" : "");
                         });

}  // namespace
