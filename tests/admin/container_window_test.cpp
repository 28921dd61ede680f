// The container database window on the scripted server.

#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/container_sql.h"
#include "admin/container_window.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/message_boxes.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/tree_view.h"
#include "db/errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
using qzo::db::Value;
namespace mb = qzo::platform::mb;

namespace {

constexpr int kVer122 = qzo::app::release::kOracle12_2_0_1Ex, kVer121 = qzo::app::release::kOracle12_1_0_2Ex,
              kVer12101 = 12010001;

QString S(const char* text) {
    return QString::fromUtf8(text);
}

struct TPdb {
    int conId;
    const char* name;
    const char* mode;
    const char* restricted;
    Value totalSize;
};

}  // namespace

class ContainerTest : public AdminTest {
protected:
    TfrmObject* cdb(int dbVerEx = kVer122) {
        TfrmObject* cw = open();
        cw->DBVer = qzo::app::release::kOracle12 + (dbVerEx / 10000 % 100) * 100;
        cw->DBVerEx = dbVerEx;
        cw->G_wDBType = TDBType::dbtCDB;
        return cw;
    }
    void answerTree(const std::vector<TPdb>& pdbs) {
        std::vector<qzo::test::Row> rows;
        for (const TPdb& p : pdbs)
            rows.push_back({p.name, p.mode});
        server->on(PdbTreeQuery())
            .returns({{"NAME", FieldType::Varchar2}, {"OPEN_MODE", FieldType::Varchar2}}, rows);
    }
    void answerList(int ver, const std::vector<TPdb>& pdbs) {
        std::vector<qzo::db::ColumnInfo> columns = {
            {"CON_ID", FieldType::Number},       {"DBID", FieldType::Number},
            {"CON_UID", FieldType::Number},      {"GUID", FieldType::Raw},
            {"NAME", FieldType::Varchar2},       {"OPEN_MODE", FieldType::Varchar2},
            {"RESTRICTED", FieldType::Varchar2}, {"OPEN_TIME", FieldType::Date},
            {"CREATE_SCN", FieldType::Number},   {"TOTAL_SIZE", FieldType::Number},
            {"LOGGING", FieldType::Varchar2}};
        if (HasPdb121Columns(ver))
            columns.insert(columns.end(), {{"BLOCK_SIZE", FieldType::Number},
                                           {"RECOVERY_STATUS", FieldType::Varchar2},
                                           {"SNAPSHOT_PARENT_CON_ID", FieldType::Number}});
        if (HasPdb122Columns(ver))
            for (const char* n : {"FORCE_LOGGING", "FORCE_NOLOGGING", "APPLICATION_ROOT", "APPLICATION_PDB",
                                  "APPLICATION_SEED", "IS_PROXY_PDB"})
                columns.push_back({n, FieldType::Varchar2});
        std::vector<qzo::test::Row> rows;
        for (const TPdb& p : pdbs) {
            qzo::test::Row r = {qint64(p.conId),
                                qint64(1000 + p.conId),
                                qint64(2000 + p.conId),
                                QByteArray::fromHex("0a1b"),
                                p.name,
                                p.mode,
                                p.restricted,
                                QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
                                qint64(77),
                                p.totalSize,
                                "LOGGING"};
            if (HasPdb121Columns(ver))
                r.insert(r.end(), {qint64(8192), "ENABLED", Value()});
            if (HasPdb122Columns(ver))
                r.insert(r.end(), {"NO", "NO", "NO", "NO", "NO", "NO"});
            rows.push_back(r);
        }
        server->on(ContainerListQuery(ver)).returns(columns, rows);
    }
    // The detail query answers with the row of the bound name only.
    void answerDetail(int ver, const std::vector<TPdb>& pdbs) {
        std::vector<qzo::db::ColumnInfo> columns = {
            {"CON_ID", FieldType::Number},       {"DBID", FieldType::Number},
            {"CON_UID", FieldType::Number},      {"GUID", FieldType::Raw},
            {"NAME", FieldType::Varchar2},       {"OPEN_MODE", FieldType::Varchar2},
            {"RESTRICTED", FieldType::Varchar2}, {"OPEN_TIME", FieldType::Date},
            {"CREATE_SCN", FieldType::Number},   {"TOTAL_SIZE", FieldType::Number}};
        if (HasPdb121Columns(ver))
            columns.insert(columns.end(), {{"BLOCK_SIZE", FieldType::Number},
                                           {"RECOVERY_STATUS", FieldType::Varchar2},
                                           {"SNAPSHOT_PARENT_CON_ID", FieldType::Number}});
        for (const TPdb& p : pdbs) {
            qzo::test::Row r = {qint64(p.conId),
                                qint64(1000 + p.conId),
                                qint64(2000 + p.conId),
                                QByteArray::fromHex("00ff10a0"),
                                p.name,
                                p.mode,
                                p.restricted,
                                QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
                                qint64(77),
                                p.totalSize};
            if (HasPdb121Columns(ver))
                r.insert(r.end(), {qint64(8192), "ENABLED", Value()});
            const QString name = S(p.name);
            server->on(PdbDetailQuery(ver))
                .when([name](const qzo::test::Call& c) {
                    for (const qzo::db::Bind& b : c.binds)
                        if (b.name == QLatin1String("DB_NAME") && !b.values.empty())
                            return b.values[0].toString() == name;
                    return false;
                })
                .returns(columns, {r});
        }
    }
    void answerPdbs(int ver, const std::vector<TPdb>& pdbs) {
        answerTree(pdbs);
        answerList(ver, pdbs);
        answerDetail(ver, pdbs);
    }
    static std::vector<TPdb> fourPdbs() {
        return {{2, "PDB$SEED", "READ ONLY", "NO", qint64(0)},
                {3, "SALES", "READ WRITE", "YES", Value::number(QStringLiteral("13421772800"))},
                {4, "hr_pdb", "MOUNTED", "NO", qint64(0)},
                {5, "UPG", "MIGRATE", "NO", qint64(0)}};
    }
    TfrmContainer* openWindow(TfrmObject* cw) { return TfrmAdminBase::Open<TfrmContainer>(cw); }
    static std::vector<qzo::db::ColumnInfo> dataFileColumns() {
        return {{"F_FILE_NO", FieldType::Number},    {"F_FILE_NAME", FieldType::Varchar2},
                {"CON_ID", FieldType::Number},       {"F_PDB_NAME", FieldType::Varchar2},
                {"F_TBS_NAME", FieldType::Varchar2}, {"STATUS", FieldType::Varchar2},
                {"ENABLED", FieldType::Varchar2},    {"F_FILE_SIZE", FieldType::Number},
                {"CREATION_TIME", FieldType::Date}};
    }

    static QTreeWidgetItem* node(TfrmContainer* w, const QString& text) {
        const QList<QTreeWidgetItem*> hits =
            w->lstDbTree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return hits.isEmpty() ? nullptr : hits.front();
    }
    static void selectNode(TfrmContainer* w, const QString& text) {
        w->lstDbTree->setCurrentItem(node(w, text));
        w->ShowSelectedPage();
    }
    static void selectRow(TfrmContainer* w, int row) {
        w->lstDbInfo->clearSelection();
        w->lstDbInfo->Items(row)->setSelected(true);
    }
    // Answers the question with a check box: the text, the check's caption and
    // state as shown, and whether No is the default button.
    struct Asked {
        QString text;
        QStringList checks;
        QList<bool> states;
        bool noByDefault = false;
    };
    static std::function<int(QDialog*)> answerCheck(int result, bool tick, Asked* asked = nullptr) {
        return [=](QDialog* d) {
            if (asked) {
                if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                    asked->text = label->text().trimmed();  // the dialog pads it for its check boxes
                for (int i = 0;; ++i) {
                    auto* c = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
                    if (!c)
                        break;
                    asked->checks << c->text();
                    asked->states << c->isChecked();
                }
                if (auto* no = d->findChild<QPushButton*>(QStringLiteral("No")))
                    asked->noByDefault = no->isDefault();
            }
            if (auto* c = d->findChild<QCheckBox*>(QStringLiteral("Check0")))
                c->setChecked(tick);
            return result;
        };
    }
    static QStringList cells(const QTreeWidgetItem* item) {
        QStringList out;
        for (int c = 0; c < item->columnCount(); ++c)
            out << item->text(c);
        return out;
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    int countOf(const QString& sql) const { return int(server->statements().count(sql)); }
};

TEST_F(ContainerTest, Create_ReadsTheTreeTwiceAndListsEveryPluggableDatabase) {
    answerPdbs(kVer122, fourPdbs());
    TfrmContainer* w = openWindow(cdb());
    EXPECT_EQ(w->windowTitle(), S("コンテナDB情報 - SCOTT @ ORCL"));
    EXPECT_FALSE(w->pnlName->isVisibleTo(w)) << "the window stays with its connection";
    EXPECT_FALSE(w->txtFind->isVisibleTo(w));
    EXPECT_EQ(w->cmbSize->currentText(), S("KB"));
    EXPECT_EQ(countOf(PdbTreeQuery()), 2);

    QTreeWidgetItem* root = w->lstDbTree->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), S("ORCL"));
    EXPECT_TRUE(root->isSelected());
    ASSERT_EQ(root->childCount(), 4);
    const int kinds[] = {ckPdbOpen, ckPdbOpen, ckPdbClosed, ckPdbMigrate};
    for (int i = 0; i < 4; ++i) {
        w->lstDbTree->setCurrentItem(root->child(i));
        EXPECT_EQ(w->GetSelectedKind(), kinds[i]) << i;
    }
    w->lstDbTree->setCurrentItem(root);
    EXPECT_EQ(w->GetSelectedKind(), ckContainer);

    ASSERT_EQ(w->lstDbInfo->columnCount(), 13);
    EXPECT_EQ(w->lstDbInfo->headerItem()->text(12), S("ﾌﾟﾛｷｼPDB"));
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 4);
    EXPECT_EQ(
        cells(w->lstDbInfo->Items(1)),
        (QStringList{S("3"), S("SALES"), S("READ WRITE"), S("RESTRICTED"), S("2026/03/04 05:06:07"),
                     S("12.50 GB"), S("LOGGING"), S("NO"), S("NO"), S("NO"), S("NO"), S("NO"), S("NO")}));
    EXPECT_EQ(w->lstDbInfo->Items(0)->text(5), S("0.00 GB")) << "open";
    EXPECT_EQ(w->lstDbInfo->Items(2)->text(5), S("-------")) << "closed";
    EXPECT_EQ(w->lstDbInfo->Items(3)->text(5), S("0.00 GB")) << "MIGRATE in the list";
    EXPECT_EQ(w->lstDbInfo->Items(2)->text(3), QString());
}

TEST_F(ContainerTest, Create_AUserWhoMayNotReadTheViewsIsToldInTheProgramsWords) {
    const std::vector<QString> refused = {PdbTreeQuery(), ContainerListQuery(kVer122)};
    for (const QString& sql : refused) {
        answerPdbs(kVer122, fourPdbs());
        server->on(sql).fails(942, S("ORA-00942: table or view does not exist"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        TfrmContainer* w = openWindow(cdb());
        ASSERT_NE(w, nullptr) << sql.toStdString();
        ASSERT_EQ(responder.messages().size(), 1) << "told once, not at each reading";
        EXPECT_EQ(responder.messages()[0].text, S("権限が不足している為、情報を表示する事が出来ません。"));
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
        delete w->parentWidget();
    }
}

TEST_F(ContainerTest, ContainerList_SevenColumnsBefore12201) {
    for (int ver : {kVer12101, kVer121}) {
        answerPdbs(ver, fourPdbs());
        TfrmObject* cw = cdb(ver);
        TfrmContainer* w = openWindow(cw);
        EXPECT_EQ(w->lstDbInfo->columnCount(), 7) << ver;
        ASSERT_EQ(w->lstDbInfo->ItemCount(), 4) << ver;
        EXPECT_EQ(w->lstDbInfo->Items(3)->text(6), S("LOGGING"));
        EXPECT_FALSE(w->actCreateProxyPdb->isEnabled()) << "proxies from 12.2.0.1";
        closeWindow(cw);
        delete w->parentWidget();
    }
}

TEST_F(ContainerTest, Reload_SelectsTheNodeShownLastOrTheRootWhenItIsGone) {
    answerPdbs(kVer122, fourPdbs());
    TfrmContainer* w = openWindow(cdb());
    selectNode(w, S("SALES"));
    EXPECT_EQ(w->L_sLastSelPdb, S("SALES"));
    w->Reload();
    EXPECT_EQ(w->lstDbTree->currentItem()->text(0), S("SALES"));
    EXPECT_EQ(w->lstDbInfo->columnCount(), 3) << "the detail page of the node";

    std::vector<TPdb> left = fourPdbs();
    left.erase(left.begin() + 1);
    answerTree(left);
    w->Reload();
    EXPECT_EQ(w->lstDbTree->currentItem()->text(0), S("ORCL"));
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 4) << "the container list";
    EXPECT_EQ(w->L_sLastSelPdb, S("ORCL"));
}

// A refresh that gets no answer leaves the tree and the page as they were: an
// empty tree would be a container without pluggable databases.
TEST_F(ContainerTest, Reload_AFailedReadKeepsTheTreeAndThePageShown) {
    for (const QString& failing : {PdbTreeQuery(), ContainerListQuery(kVer122)}) {
        answerPdbs(kVer122, fourPdbs());
        TfrmObject* cw = cdb();
        TfrmContainer* w = openWindow(cw);
        selectRow(w, 1);
        server->on(failing).fails(1555, S("ORA-01555: snapshot too old"));
        qzo::test::ScriptedResponder responder;
        EXPECT_THROW(w->Reload(), qzo::db::EOracleError) << failing.toStdString();
        QTreeWidgetItem* root = w->lstDbTree->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->childCount(), 4) << failing.toStdString();
        EXPECT_EQ(w->lstDbTree->currentItem(), root);
        EXPECT_FALSE(w->tmrTreeChange->isActive()) << "no page fill started";
        ASSERT_EQ(w->lstDbInfo->ItemCount(), 4) << failing.toStdString();
        EXPECT_EQ(w->lstDbInfo->columnCount(), 13);
        EXPECT_EQ(w->lstDbInfo->headerItem()->text(1), S("PDB名"));
        EXPECT_EQ(w->lstDbInfo->Items(1)->text(5), S("12.50 GB"));
        EXPECT_EQ(w->GetSelectedPdbName(), S("SALES")) << "the selected row stays";
        EXPECT_TRUE(w->actChangePdbMode->isEnabled());
        closeWindow(cw);
        delete w->parentWidget();
    }
}

// Esc during the data files' read, the longest, ends it within a second; the
// files shown stay.
TEST_F(ContainerTest, Reload_EscStopsTheDataFilesReadAndTheFilesShownStay) {
    answerPdbs(kVer122, fourPdbs());
    const std::vector<qzo::db::ColumnInfo> columns = dataFileColumns();
    server->on(DataFilesQuery(true))
        .returns(columns, {{qint64(9), "/u01/sales01.dbf", qint64(3), "SALES", "USERS", "ONLINE",
                            "READ WRITE", qint64(1048576), Value()}});
    TfrmContainer* w = openWindow(cdb());
    w->pagContainer->setCurrentWidget(w->tabDataFile);
    ASSERT_EQ(w->lstDataFile->ItemCount(), 1);
    qzo::test::Rule& files = server->on(DataFilesQuery(true)).hold();
    const TEscapedRead read = ReadEscaped(w, files, [w] { w->Reload(); });
    EXPECT_EQ(read.code, qzo::db::ora::UserCancel);
    EXPECT_LT(read.elapsed, 1000);
    ASSERT_EQ(w->lstDataFile->ItemCount(), 1);
    EXPECT_EQ(w->lstDataFile->Items(0)->text(3), S("1,024.00"));
    EXPECT_EQ(w->lstDataFile->headerItem()->text(3), S("ﾌｧｲﾙｻｲｽﾞ"));
    EXPECT_EQ(w->lstDbTree->topLevelItem(0)->childCount(), 4);
}

TEST_F(ContainerTest, TreeSelection_FillsThePageOnceTheChangeDelayPassed) {
    answerPdbs(kVer122, fourPdbs());
    TfrmContainer* w = openWindow(cdb());
    const int before = countOf(PdbDetailQuery(kVer122));
    w->lstDbTree->setCurrentItem(node(w, S("UPG")));
    EXPECT_EQ(countOf(PdbDetailQuery(kVer122)), before) << "not at once";
    QTRY_COMPARE(w->L_sLastSelPdb, S("UPG"));
    EXPECT_EQ(countOf(PdbDetailQuery(kVer122)), before + 1);
}

TEST_F(ContainerTest, Detail_RowsOfOnePluggableDatabase) {
    answerPdbs(kVer122, fourPdbs());
    TfrmContainer* w = openWindow(cdb());
    selectNode(w, S("UPG"));
    EXPECT_EQ(server->lastStatement(S("SELECT CON_ID"))->bind(S("DB_NAME")), Value(S("UPG")));
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 13);
    const QStringList expected[] = {
        {S(" 1"), S("コンテナID"), S("5")},
        {S(" 2"), S("PDB識別子"), S("1005")},
        {S(" 3"), S("PDB関連識別子"), S("2005")},
        {S(" 4"), S("PDBグローバル識別子"), S("00FF10A0")},
        {S(" 5"), S("PDB名"), S("UPG")},
        {S(" 6"), S("Openモード"), S("MIGRATE")},
        {S(" 7"), S("RESTRICTED権限"), S("NO")},
        {S(" 8"), S("開始日時"), S("2026/03/04 05:06:07")},
        {S(" 9"), S("システム変更番号"), S("77")},
        {S("10"), S("合計サイズ"), S("-------")},  // MIGRATE is not open here
        {S("11"), S("ブロック・サイズ"), S("8192 Byte")},
        {S("12"), S("リカバリー状態"), S("ENABLED")},
        {S("13"), S("スナップショット・クローン"), QString()},
    };
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(cells(w->lstDbInfo->Items(i)), expected[i]) << i;
    EXPECT_EQ(w->GetSelectedKind(), ckPdbMigrate) << "detail rows name no database: the tree decides";

    // A name V$PDBS no longer holds leaves the headers only.
    w->lstDbTree->currentItem()->setText(0, S("GONE"));
    w->ShowSelectedPage();
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 0);
    EXPECT_EQ(w->lstDbInfo->columnCount(), 3);
}

TEST_F(ContainerTest, DataFiles_OfEveryOrOneDatabaseInTheChosenUnit) {
    answerPdbs(kVer122, fourPdbs());
    const std::vector<qzo::db::ColumnInfo> columns = dataFileColumns();
    const QDateTime created(QDate(2025, 12, 1), QTime(23, 4, 5));
    server->on(DataFilesQuery(true))
        .returns(columns, {{qint64(9), "/u01/sales01.dbf", qint64(3), "SALES", "USERS", "ONLINE",
                            "READ WRITE", Value::number(S("1610612736")), created},
                           {qint64(2), "/u01/temp01.dbf", qint64(3), "SALES", "TEMP", "ONLINE", "READ WRITE",
                            Value(), Value()}});
    server->on(DataFilesQuery(false)).returns(columns, {});
    TfrmContainer* w = openWindow(cdb());
    w->pagContainer->setCurrentWidget(w->tabDataFile);
    ASSERT_EQ(w->lstDataFile->ItemCount(), 2);
    EXPECT_EQ(cells(w->lstDataFile->Items(0)),
              (QStringList{S("/u01/sales01.dbf"), S("SALES"), S("USERS"), S("1,572,864.00"), S("ONLINE"),
                           S("READ WRITE"), S("2025/12/01 23:04:05")}));
    EXPECT_EQ(w->lstDataFile->Items(1)->text(3), S("0.00")) << "NULL counts 0";
    EXPECT_EQ(w->lstDataFile->headerItem()->text(3), S("ﾌｧｲﾙｻｲｽﾞ"));

    const int trees = countOf(PdbTreeQuery());
    const std::pair<const char*, const char*> units[] = {
        {"B", "1,610,612,736"}, {"MB", "1,536.00"}, {"GB", "1.50"}, {"TB", "0.00"}};
    for (const auto& [unit, text] : units) {
        w->cmbSize->setCurrentText(S(unit));
        EXPECT_EQ(w->lstDataFile->Items(0)->text(3), S(text)) << unit;
    }
    EXPECT_EQ(countOf(PdbTreeQuery()), trees) << "a unit refills the page only";

    selectNode(w, S("SALES"));
    EXPECT_EQ(w->lstDataFile->ItemCount(), 0);
    EXPECT_EQ(server->lastStatement(S(" SELECT VDH.FILE#"))->bind(S("DB_NAME")), Value(S("SALES")));
}

TEST_F(ContainerTest, Enabling_ByTheSelectedKindAListRowWinningOverTheTree) {
    answerPdbs(kVer122, fourPdbs());
    TfrmContainer* w = openWindow(cdb());
    struct Expect {
        bool mode, open, close, unplug, drop;
    };
    auto check = [&](const Expect& e, const char* where) {
        w->UpdateActions();
        EXPECT_EQ(w->actChangePdbMode->isEnabled(), e.mode) << where;
        EXPECT_EQ(w->actOpenPdb->isEnabled(), e.open) << where;
        EXPECT_EQ(w->actClosePdb->isEnabled(), e.close) << where;
        EXPECT_EQ(w->actUnPlugPdb->isEnabled(), e.unplug) << where;
        EXPECT_EQ(w->actDeletePdb->isEnabled(), e.drop) << where;
        EXPECT_TRUE(w->actCreatePdb->isEnabled() && w->actClonePdb->isEnabled() &&
                    w->actPlugInPdb->isEnabled());
        EXPECT_TRUE(w->actCreateProxyPdb->isEnabled());
    };
    check({false, false, false, false, false}, "root");
    EXPECT_EQ(w->GetSelectedPdbName(), S("ORCL"));
    // Rows of the container list: open, closed, MIGRATE.
    selectRow(w, 1);
    check({true, false, true, false, false}, "open row");
    EXPECT_EQ(w->GetSelectedPdbName(), S("SALES"));
    selectRow(w, 2);
    check({true, true, false, true, true}, "closed row");
    EXPECT_EQ(w->GetSelectedPdbName(), S("hr_pdb"));
    selectRow(w, 3);
    check({false, false, true, false, false}, "MIGRATE row");

    // The row keeps counting while the data files are shown and the tree moves.
    w->pagContainer->setCurrentWidget(w->tabDataFile);
    selectNode(w, S("SALES"));
    EXPECT_EQ(w->GetSelectedPdbName(), S("UPG"));
    check({false, false, true, false, false}, "row over the tree");

    // On the detail page the tree node decides.
    w->pagContainer->setCurrentWidget(w->tabDB);
    check({true, false, true, false, false}, "open node");
    selectNode(w, S("hr_pdb"));
    check({true, true, false, true, true}, "closed node");
    selectRow(w, 0);
    check({true, true, false, true, true}, "a detail row names nothing");
}

class ContainerActionTest : public ContainerTest {
protected:
    TfrmContainer* openOn(const char* pdb) {
        answerPdbs(kVer122, fourPdbs());
        TfrmContainer* w = openWindow(cdb());
        selectNode(w, S(pdb));
        m_trees = countOf(PdbTreeQuery());
        return w;
    }
    // The open-mode dialog: the choices it offers, then the answer.
    std::function<int(QDialog*)> chooseMode(const char* mode, bool restricted, QStringList* offered = nullptr,
                                            QString* title = nullptr, QString* preselected = nullptr,
                                            bool* ticked = nullptr) {
        return [=](QDialog* d) {
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("cmbOpenMode"));
            auto* check = d->findChild<QCheckBox*>(QStringLiteral("chkRestricted"));
            if (!combo || !check)
                return int(QDialog::Rejected);
            if (offered)
                for (int i = 0; i < combo->count(); ++i)
                    *offered << combo->itemText(i);
            if (title)
                *title = d->windowTitle();
            if (preselected)
                *preselected = combo->currentText();
            if (ticked)
                *ticked = check->isChecked();
            combo->setCurrentText(QString::fromUtf8(mode));
            check->setChecked(restricted);
            return int(QDialog::Accepted);
        };
    }
    bool reloaded() const { return countOf(PdbTreeQuery()) > m_trees; }
    int m_trees = 0;
};

TEST_F(ContainerActionTest, Open_AsksTheModeRunsTheStatementAndReloads) {
    TfrmContainer* w = openOn("hr_pdb");
    server->onFragment(S("ALTER PLUGGABLE DATABASE")).affects(0);
    qzo::test::ScriptedResponder responder;
    QStringList offered;
    QString title, preselected;
    bool ticked = true;
    responder.answerDialog(chooseMode("UPGRADE", false, &offered, &title, &preselected, &ticked))
        .answer(mb::IDOK);
    w->actOpenPdb->trigger();
    EXPECT_EQ(offered, (QStringList{S("READ WRITE"), S("READ ONLY"), S("UPGRADE")}));
    EXPECT_EQ(title, S("PDBのオープン - hr_pdb"));
    EXPECT_EQ(preselected, S("READ WRITE"));
    EXPECT_FALSE(ticked);
    EXPECT_EQ(sent(S("ALTER")), QStringList{S("ALTER PLUGGABLE DATABASE \"hr_pdb\" OPEN UPGRADE ")});
    EXPECT_EQ(responder.messages().front().text, S("プラガブルDBをオープンしました。"));
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(w->lstDbTree->currentItem()->text(0), S("hr_pdb"));

    // Cancel sends nothing.
    responder.answerDialog(QDialog::Rejected);
    w->actOpenPdbExecute();
    EXPECT_EQ(sent(S("ALTER")).size(), 1);
}

TEST_F(ContainerActionTest, ChangeMode_StartsFromTheCurrentModeAndForcesAnOpenDatabase) {
    TfrmContainer* w = openOn("SALES");
    server->on(PdbModeQuery())
        .returns({{"OPEN_MODE", FieldType::Varchar2}, {"RESTRICTED", FieldType::Varchar2}},
                 {{"READ WRITE", "YES"}});
    server->onFragment(S("ALTER PLUGGABLE DATABASE")).affects(0);
    qzo::test::ScriptedResponder responder;
    QStringList offered;
    QString title, preselected;
    bool ticked = false;
    responder.answerDialog(chooseMode("READ ONLY", false, &offered, &title, &preselected, &ticked))
        .answer(mb::IDOK);
    w->actChangePdbModeExecute();
    EXPECT_EQ(server->lastStatement(PdbModeQuery())->bind(S("DB_NAME")), Value(S("SALES")));
    EXPECT_EQ(offered, (QStringList{S("READ WRITE"), S("READ ONLY")})) << "no UPGRADE for an open database";
    EXPECT_EQ(title, S("PDBのモード変更 - SALES"));
    EXPECT_EQ(preselected, S("READ WRITE"));
    EXPECT_TRUE(ticked);
    EXPECT_EQ(sent(S("ALTER")), QStringList{S("ALTER PLUGGABLE DATABASE SALES OPEN READ ONLY  FORCE")});
    EXPECT_EQ(responder.messages().front().text, S("プラガブルDBのモードを変更しました。"));
    EXPECT_TRUE(reloaded());
}

TEST_F(ContainerActionTest, ChangeMode_OfAClosedDatabaseOffersUpgradeWithoutForce) {
    TfrmContainer* w = openOn("hr_pdb");
    server->on(PdbModeQuery())
        .returns({{"OPEN_MODE", FieldType::Varchar2}, {"RESTRICTED", FieldType::Varchar2}},
                 {{"MOUNTED", "NO"}});
    server->onFragment(S("ALTER PLUGGABLE DATABASE")).affects(0);
    qzo::test::ScriptedResponder responder;
    QString preselected;
    responder.answerDialog(chooseMode("READ WRITE", true, nullptr, nullptr, &preselected)).answer(mb::IDOK);
    w->actChangePdbModeExecute();
    EXPECT_EQ(preselected, S("READ WRITE")) << "MOUNTED is not in the list";
    EXPECT_EQ(sent(S("ALTER")),
              QStringList{S("ALTER PLUGGABLE DATABASE \"hr_pdb\" OPEN READ WRITE RESTRICTED")});
}

TEST_F(ContainerActionTest, Close_ImmediateByTheCheckBoxAFailureReachingTheCaller) {
    TfrmContainer* w = openOn("SALES");
    server->on(S("ALTER PLUGGABLE DATABASE SALES CLOSE IMMEDIATE")).affects(0);
    qzo::test::ScriptedResponder responder;
    Asked asked;
    responder.answerDialog(answerCheck(mb::IDYES, true, &asked)).answer(mb::IDOK);
    w->actClosePdbExecute();
    EXPECT_EQ(asked.text, S("SALES をクローズしますか？"));
    EXPECT_EQ(asked.checks, QStringList{S("即時終了 オプション")});
    EXPECT_EQ(asked.states, QList<bool>{false});
    EXPECT_TRUE(asked.noByDefault);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, S("プラガブルDBをクローズしました。"));
    EXPECT_TRUE(reloaded());

    selectNode(w, S("SALES"));
    m_trees = countOf(PdbTreeQuery());
    server->on(S("ALTER PLUGGABLE DATABASE SALES CLOSE"))
        .fails(65020, S("ORA-65020: pluggable database SALES already closed"));
    responder.answerDialog(answerCheck(mb::IDYES, false));
    EXPECT_THROW(w->actClosePdbExecute(), qzo::db::EOracleError);
    EXPECT_FALSE(reloaded()) << "no success message, no reload";

    responder.answerDialog(answerCheck(mb::IDNO, true));
    w->actClosePdbExecute();
    EXPECT_EQ(sent(S("ALTER")).size(), 2);
}

TEST_F(ContainerActionTest, Unplug_IntoTheManifestThenDropKeepingTheFiles) {
    TfrmContainer* w = openOn("hr_pdb");
    server->onFragment(S("UNPLUG INTO")).affects(0);
    server->onFragment(S("DROP PLUGGABLE")).affects(0);
    qzo::test::ScriptedResponder responder;
    QString proposed, title;
    bool drop = false;
    responder
        .answerDialog([&](QDialog* d) {
            auto* file = d->findChild<QLineEdit*>(QStringLiteral("txtOutPutXML"));
            auto* check = d->findChild<QCheckBox*>(QStringLiteral("chkDropPdb"));
            if (!file || !check)
                return int(QDialog::Rejected);
            proposed = file->text();
            title = d->windowTitle();
            drop = check->isChecked();
            file->setText(S("/stage/it's.xml"));
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    w->actUnPlugPdbExecute();
    EXPECT_EQ(proposed, S("UNPLUG_hr_pdb.xml"));
    EXPECT_EQ(title, S("PDBのアンプラグ - hr_pdb"));
    EXPECT_TRUE(drop);
    EXPECT_EQ(server->statements().filter(S("PLUGGABLE")),
              (QStringList{S("ALTER PLUGGABLE DATABASE \"hr_pdb\" UNPLUG INTO '/stage/it''s.xml'"),
                           S("DROP PLUGGABLE DATABASE \"hr_pdb\" KEEP DATAFILES")}));
    EXPECT_EQ(responder.messages().front().text, S("プラガブルDBをアンプラグしました。"));
    EXPECT_TRUE(reloaded());
}

TEST_F(ContainerActionTest, Unplug_AFailureRunsNoDropAndAnEmptyNameSendsNothing) {
    TfrmContainer* w = openOn("hr_pdb");
    server->onFragment(S("UNPLUG INTO")).fails(65025, S("ORA-65025: Pluggable database is not closed"));
    server->onFragment(S("DROP PLUGGABLE")).affects(0);
    qzo::test::ScriptedResponder responder;
    auto answer = [](const char* file, bool drop) {
        return [=](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("txtOutPutXML"))->setText(QString::fromUtf8(file));
            d->findChild<QCheckBox*>(QStringLiteral("chkDropPdb"))->setChecked(drop);
            return int(QDialog::Accepted);
        };
    };
    responder.answerDialog(answer("p.xml", true));
    EXPECT_THROW(w->actUnPlugPdbExecute(), qzo::db::EOracleError);
    EXPECT_TRUE(server->statements().filter(S("DROP PLUGGABLE")).isEmpty());

    const int before = int(server->statements().size());
    responder.answerDialog(answer("  ", true)).answer(mb::IDOK);
    w->actUnPlugPdbExecute();
    EXPECT_EQ(int(server->statements().size()), before) << "nothing sent";
    EXPECT_EQ(responder.messages().last().text, S("ファイル名を入力して下さい。"));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);

    server->onFragment(S("UNPLUG INTO")).affects(0);
    responder.answerDialog(answer("p.xml", false)).answer(mb::IDOK);
    w->actUnPlugPdbExecute();
    EXPECT_EQ(server->statements().filter(S("PLUGGABLE")).last(),
              S("ALTER PLUGGABLE DATABASE \"hr_pdb\" UNPLUG INTO 'p.xml'"));
}

TEST_F(ContainerActionTest, Drop_KeepsTheFilesOnlyForAnUnpluggedPdbThatIsNoSnapshotCopy) {
    TfrmContainer* w = openOn("hr_pdb");
    server->onFragment(S("DROP PLUGGABLE")).affects(0);
    // Plugged in, unplugged, unplugged snapshot copy.
    server->on(PdbDropStateQuery(kVer122))
        .returns({{"STATUS", FieldType::Varchar2}, {"SNAPSHOT_PARENT_CON_ID", FieldType::Number}},
                 {{"NORMAL", 0}})
        .then()
        .returns({{"STATUS", FieldType::Varchar2}, {"SNAPSHOT_PARENT_CON_ID", FieldType::Number}},
                 {{"UNPLUGGED", 0}})
        .then()
        .returns({{"STATUS", FieldType::Varchar2}, {"SNAPSHOT_PARENT_CON_ID", FieldType::Number}},
                 {{"UNPLUGGED", 3}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeletePdbExecute();
    EXPECT_EQ(responder.messages()[0].text, S("hr_pdb を削除しますか？\r\nデータファイルも削除されます。"));
    EXPECT_EQ(responder.messages()[1].text, S("プラガブルDBが削除されました。"));
    EXPECT_EQ(server->lastStatement(S("DBA_PDBS DP WHERE"))->bind(S("DB_NAME")), qzo::db::Value(S("hr_pdb")));

    Asked asked;
    selectNode(w, S("hr_pdb"));
    responder.answerDialog(answerCheck(mb::IDYES, false, &asked)).answer(mb::IDOK);
    w->actDeletePdbExecute();
    EXPECT_EQ(asked.text, S("hr_pdb を削除しますか？"));
    EXPECT_EQ(asked.checks.first(), S("データファイルも破棄"));
    EXPECT_EQ(asked.states.first(), false);
    EXPECT_TRUE(asked.noByDefault);

    selectNode(w, S("hr_pdb"));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeletePdbExecute();
    EXPECT_EQ(sent(S("DROP")), (QStringList{S("DROP PLUGGABLE DATABASE \"hr_pdb\" INCLUDING DATAFILES"),
                                            S("DROP PLUGGABLE DATABASE \"hr_pdb\" KEEP DATAFILES"),
                                            S("DROP PLUGGABLE DATABASE \"hr_pdb\" INCLUDING DATAFILES")}));

    // No sends nothing; an open database asks nothing.
    selectNode(w, S("hr_pdb"));
    responder.answer(mb::IDNO);
    w->actDeletePdbExecute();
    selectNode(w, S("SALES"));
    w->actDeletePdbExecute();
    EXPECT_EQ(sent(S("DROP")).size(), 3);
}

TEST_F(ContainerActionTest, PdbWindow_ThroughTheCatalogOrAClearErrorUntilItIsBuilt) {
    TfrmContainer* w = openOn("SALES");
    qzo::app::CatalogSnapshot snapshot;
    try {
        w->OpenPdbWindow(S("SALES"), 1);
        ADD_FAILURE() << "no error";
    } catch (const qzo::app::ENotBuilt& e) {
        EXPECT_EQ(e.Name(), S("TfrmPdb"));
    }

    QList<qzo::app::TOpenRequest> requests;
    qzo::app::TWindowKind pdb;
    pdb.name = S("TfrmPdb");
    pdb.open = [&](TqzDBForm* cw, const qzo::app::TOpenRequest& r) -> QWidget* {
        EXPECT_EQ(cw, w->OwnerForm());
        requests << r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(pdb));
    w->actCreatePdb->trigger();
    w->actClonePdb->trigger();
    w->actPlugInPdb->trigger();
    w->actCreateProxyPdb->trigger();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].objectName, QString());
    EXPECT_EQ(requests[1].objectName, S("SALES")) << "clone of the selected database";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(requests[i].openMode, i);
    EXPECT_FALSE(reloaded());
}

TEST_F(ContainerActionTest, TreeMenu_JudgesTheNodeClickedAfterFillingItsPage) {
    TfrmContainer* w = openOn("SALES");
    w->lstDbTree->blockSignals(true);
    w->lstDbTree->setCurrentItem(node(w, S("hr_pdb")));
    w->lstDbTree->blockSignals(false);
    w->PreparePdbTreeMenu();
    EXPECT_EQ(w->L_sLastSelPdb, S("hr_pdb"));
    EXPECT_TRUE(w->actOpenPdb->isEnabled());
    EXPECT_EQ(w->lstDbInfo->Items(5)->text(2), S("MOUNTED"));
}

TEST_F(ContainerTest, Register_OpensForContainersFrom12c) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    const qzo::app::TCommand& command = c.Command(S("actAdminCDB"));
    EXPECT_TRUE(command.Built());
    EXPECT_EQ(c.WindowKind(S("TfrmContainer")).helpTopic, 41700);
    answerPdbs(kVer122, fourPdbs());
    TfrmObject* cw = cdb();
    EXPECT_TRUE(command.EnabledFor(cw));
    cw->G_wDBType = TDBType::dbtPDB;
    EXPECT_FALSE(command.EnabledFor(cw));
    cw->G_wDBType = TDBType::dbtCDB;
    cw->DBVer = qzo::app::release::kOracle12 - 1;
    EXPECT_FALSE(command.EnabledFor(cw));
    cw->DBVer = qzo::app::release::kOracle12;
    c.RunCommand(S("actAdminCDB"), cw);
    c.RunCommand(S("actAdminCDB"), cw);
    EXPECT_EQ(windowsOf(&TfrmContainer::staticMetaObject), 1) << "the second run brings the first up";
}
