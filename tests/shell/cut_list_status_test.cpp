// The main window's default status text for a connection window whose object
// list Esc cut short: every way the default text comes back (another window's
// work ending, the Esc hint going after the work) says the list was cut, never
// the count as if it were the whole list, until a fill reads every row.

#include "app/catalog.h"
#include "app/options.h"
#include "app/status_text.h"
#include "catalog_walk.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "platform/wait_cursor.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::connection;
using namespace qzo::shell;

namespace {

using qzo::db::FieldType;
using qzo::test::Row;

const QString kCut = QStringLiteral("一覧の読み込みを中断しました。3個のオブジェクトだけを表示しています。");
const QString kCutSelected =
    QStringLiteral("一覧の読み込みを中断しました。3個中 1個のオブジェクトを選択中。");

class CutListStatus : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        G_Option.ShowProc = G_Option.ShowLevel0 = G_Option.ShowLevel1 = true;
        G_Option.Find = false;
        G_Option.Progress = false;
        G_Option.ShowFragment = false;
        RegisterAllFolders();
        catalog_walk::answerSession(m_server, false);
        m_server.on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        m_server.onFragment(QStringLiteral("OBJECT_TYPE LIKE 'PROCEDURE'"))
            .generates(
                {{"OBJECT_TYPE", FieldType::Varchar2},
                 {"OBJECT_NAME", FieldType::Varchar2},
                 {"OWNER", FieldType::Varchar2},
                 {"TYPE", FieldType::Varchar2},
                 {"STATUS", FieldType::Varchar2},
                 {"CREATED", FieldType::Varchar2},
                 {"MODIFIED", FieldType::Varchar2},
                 {"COMMENTS", FieldType::Varchar2}},
                1000, [](qint64 i, Row& r) {
                    r = {QStringLiteral("PROCEDURE"),  QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                         QStringLiteral("SCOTT"),      QStringLiteral("PROCEDURE"),
                         QStringLiteral(" "),          QStringLiteral("2026/01/01"),
                         QStringLiteral("2026/02/01"), QString()};
                });
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        m_cw = TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                                  QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_cw);
        // one Esc press, at the poll numbered m_escAt
        TObjectNavigator::EscapePoll() = [this] { return ++m_polls == m_escAt; };
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = [] { return false; };
        {
            qzo::test::WayOutResponder quiet;
            m_main.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }

    // The SCOTT/PROCEDURE node's list, filled with Esc at the poll numbered escAt
    // (-1: none).
    void fill(int escAt) {
        QTreeWidgetItem* node = m_cw->lstTree->topLevelItem(0);
        for (const QString& part : {QStringLiteral("SCOTT"), QStringLiteral("PROCEDURE")}) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; node && i < node->childCount() && !next; ++i)
                if (node->child(i)->text(0) == part)
                    next = node->child(i);
            node = next;
        }
        ASSERT_TRUE(node);
        {
            const QSignalBlocker block(m_cw->lstTree);
            m_cw->lstTree->setCurrentItem(node);
        }
        m_polls = 0;
        m_escAt = escAt;
        m_cw->ShowObject(false);
    }
    QString settled(const QString& want) {
        QElapsedTimer clock;
        clock.start();
        while (m_main->StatusText() != want && clock.elapsed() < 3000)
            QTest::qWait(20);
        return m_main->StatusText();
    }

    TqzOption m_savedOption;
    qzo::app::CatalogSnapshot m_keepCatalog;  // the folders registered here go with the test
    qzo::test::ScriptedServer m_server;
    std::unique_ptr<TfrmMain> m_main;
    TfrmObject* m_cw = nullptr;
    int m_polls = 0;
    int m_escAt = -1;
};

TEST_F(CutListStatus, EveryDefaultTextOfACutListSaysItWasCutUntilAFullFill) {
    ASSERT_NO_FATAL_FAILURE(fill(4));
    ASSERT_EQ(m_cw->lstObject->topLevelItemCount(), 3);
    EXPECT_EQ(m_main->StatusText(), kCut);

    // another window's work ends and puts the default text back
    m_main->SetStatusText(QStringLiteral("処理中です"));
    DefaultStatus();
    EXPECT_EQ(m_main->StatusText(), kCut);
    m_cw->lstObject->topLevelItem(1)->setSelected(true);
    m_main->SetStatusText(QStringLiteral("処理中です"));
    DefaultStatus();
    EXPECT_EQ(m_main->StatusText(), kCutSelected);

    // the Esc hint of work that ended without its own text goes for the default text
    {
        qzo::platform::WaitCursor busy;
        m_main->SetLoopMessage(2, 5);
    }
    EXPECT_EQ(settled(kCutSelected), kCutSelected);

    // a fill that reads every row ends the mark, for each of those ways
    ASSERT_NO_FATAL_FAILURE(fill(-1));
    ASSERT_EQ(m_cw->lstObject->topLevelItemCount(), 1000);
    EXPECT_EQ(m_main->StatusText(), QStringLiteral("1000個のオブジェクトがあります。"));
    m_main->SetStatusText(QStringLiteral("処理中です"));
    DefaultStatus();
    EXPECT_EQ(m_main->StatusText(), QStringLiteral("1000個のオブジェクトがあります。"));
    m_main->SetLoopMessage(0, 0);
    EXPECT_EQ(settled(QStringLiteral("1000個のオブジェクトがあります。")),
              QStringLiteral("1000個のオブジェクトがあります。"));
}

}  // namespace
