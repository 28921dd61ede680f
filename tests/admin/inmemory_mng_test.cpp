// The In-Memory window on the scripted server.

#include "admin_fixture.h"
#include "esc_between_rows.h"

#include "admin/admin_registration.h"
#include "admin/inmemory_mng.h"
#include "admin/inmemory_mng_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "db/errors.h"

#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
using qzo::db::Value;
namespace mb = qzo::platform::mb;

namespace {

constexpr int kVer = 19030000;

QString S(const char* text) {
    return QString::fromUtf8(text);
}

const std::vector<qzo::db::ColumnInfo> kObjectColumns = {{"OBJECT_NAME", FieldType::Varchar2},
                                                         {"SUBOBJECT_NAME", FieldType::Varchar2},
                                                         {"OWNER", FieldType::Varchar2},
                                                         {"OBJECT_TYPE", FieldType::Varchar2},
                                                         {"INMEMORY_PRIORITY", FieldType::Varchar2},
                                                         {"INMEMORY_COMPRESSION", FieldType::Varchar2},
                                                         {"INMEMORY_DISTRIBUTE", FieldType::Varchar2},
                                                         {"INMEMORY_DUPLICATE", FieldType::Varchar2},
                                                         {"PDB_NAME", FieldType::Varchar2}};

qzo::test::Row setting(const char* name, const char* sub, const char* owner, const char* type) {
    return {name, sub, owner, type, "HIGH", "FOR QUERY LOW", "AUTO", "NO DUPLICATE", "PDB1"};
}

}  // namespace

class InMemoryTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        server->on(InMemoryProbeQuery()).returns({{"POOL", FieldType::Varchar2}}, {{"1MB POOL"}});
    }
    TfrmObject* connect(TDBType type = TDBType::dbtNomal) {
        TfrmObject* cw = open();
        cw->DBVer = 190300;
        cw->DBVerEx = kVer;
        cw->G_wDBType = type;
        return cw;
    }
    void answerUsage(bool container) {
        server->on(AreaUsageQuery(container))
            .returns({{"F_CAPTION", FieldType::Varchar2},
                      {"F_ALLOC_SIZE", FieldType::Number},
                      {"F_USED_SIZE", FieldType::Number},
                      {"F_FREE_SIZE", FieldType::Number},
                      {"F_POPULATE_STATUS", FieldType::Varchar2}},
                     {{"1MB POOL", qint64(4194304), qint64(4194304), qint64(0), "DONE"},
                      {"64KB POOL", qint64(0), qint64(0), qint64(0), "DONE"},
                      {"TOTAL SIZE", qint64(4194304), qint64(4194304), Value(), ""}});
    }
    void answerParameters() {
        server->on(InMemoryParameterQuery())
            .returns(
                {{"NUM", FieldType::Number},
                 {"NAME", FieldType::Varchar2},
                 {"VALUE", FieldType::Varchar2},
                 {"ISSYS_MODIFIABLE", FieldType::Varchar2},
                 {"DESCRIPTION", FieldType::Varchar2},
                 {"TYPE", FieldType::Number},
                 {"SP_VALUE", FieldType::Varchar2}},
                {{qint64(7), "inmemory_size", "1073741824", "IMMEDIATE", "size in bytes", qint64(6), Value()},
                 {qint64(12), "inmemory_query", "ENABLE", "IMMEDIATE", "query", qint64(2), Value()},
                 {qint64(13), "inmemory_force", "DEFAULT", "DEFERRED", "force", qint64(2), Value()},
                 {qint64(14), "inmemory_adg_enabled", "TRUE", "FALSE", "adg", qint64(1), Value()},
                 {qint64(15), "inmemory_max_populate_servers", "2", "SOMETIMES", "servers", qint64(3),
                  Value()}});
    }
    TfrmInMemoryMng* openWindow(TfrmObject* cw) { return TfrmAdminBase::Open<TfrmInMemoryMng>(cw); }
    TfrmInMemoryMng* openReady(TDBType type = TDBType::dbtNomal) {
        answerUsage(type == TDBType::dbtCDB);
        answerParameters();
        return openWindow(connect(type));
    }
    int countOf(const QString& sql) const { return int(server->statements().count(sql)); }
    QStringList alters() const { return server->statements().filter(QRegularExpression(S("^ALTER "))); }
    static void select(qzo::controls::TqzListView* list, std::initializer_list<int> rows) {
        list->clearSelection();
        for (int r : rows)
            list->Items(r)->setSelected(true);
    }
    static QStringList cells(const QTreeWidgetItem* item) {
        QStringList out;
        for (int c = 0; c < item->columnCount(); ++c)
            out << item->text(c);
        return out;
    }
};

TEST_F(InMemoryTest, Create_AFailingProbeShowsWhyAndMakesNoWindow) {
    server->on(InMemoryProbeQuery()).fails(942, S("ORA-00942: table or view does not exist"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    TfrmObject* cw = connect();
    EXPECT_THROW(openWindow(cw), qzo::platform::EAbort);
    EXPECT_EQ(windowsOf(&TfrmInMemoryMng::staticMetaObject), 0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, S("権限が不足している為、情報を表示する事が出来ません。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_EQ(countOf(AreaUsageQuery(false)), 0) << "nothing else was read";
}

TEST_F(InMemoryTest, Refresh_AFailingProbeEmptiesEveryList) {
    TfrmInMemoryMng* w = openReady();
    EXPECT_EQ(w->windowTitle(), S("インメモリ情報 - SCOTT @ ORCL"));
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 3);
    EXPECT_EQ(countOf(InMemoryProbeQuery()), 2) << "at creation and before the first page";
    server->on(InMemoryProbeQuery()).fails(1031, S("ORA-01031: insufficient privileges"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Reload(), qzo::platform::EAbort);
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 0);
    EXPECT_EQ(w->lstImParam->ItemCount(), 0);
    EXPECT_EQ(responder.messages().size(), 1);
}

// Only a missing right is told as one: a probe that fails otherwise (the
// lost connection last: after it every call is refused) reaches the caller
// and the lists keep their rows.
TEST_F(InMemoryTest, Refresh_AProbeFailingForAnotherReasonKeepsTheRows) {
    TfrmInMemoryMng* w = openReady();
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 3);
    ASSERT_EQ(w->lstImParam->ItemCount(), 5);
    for (const auto& [code, message] : {std::pair{1555, "ORA-01555: snapshot too old"},
                                        std::pair{3113, "ORA-03113: end-of-file on communication channel"}}) {
        server->on(InMemoryProbeQuery()).fails(code, S(message));
        qzo::test::ScriptedResponder responder;
        try {
            w->Reload();
            ADD_FAILURE() << code << ": the error did not reach the caller";
        } catch (const qzo::db::EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), code);
        }
        EXPECT_TRUE(responder.messages().isEmpty()) << code << ": not a missing right";
        EXPECT_EQ(w->lstDbInfo->ItemCount(), 3) << code;
        EXPECT_EQ(w->lstImParam->ItemCount(), 5) << code;
    }
}

TEST_F(InMemoryTest, AreaUsage_InTheUnitWithThePercentage) {
    TfrmInMemoryMng* w = openReady();
    EXPECT_EQ(w->cmbSize->currentText(), S("KB"));
    EXPECT_EQ(countOf(AreaUsageQuery(false)), 1);
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 3);
    EXPECT_EQ(cells(w->lstDbInfo->Items(0)), (QStringList{S("1MB POOL"), S("4,096.00"), S("4,096.00"),
                                                          S("0.00"), S("100.00 %"), S("DONE")}));
    EXPECT_EQ(w->lstDbInfo->Items(1)->text(4), S("0.00 %")) << "nothing allocated";
    QTreeWidgetItem* total = w->lstDbInfo->Items(2);
    EXPECT_EQ(total->text(3), S("0.00")) << "NULL counts 0";
    EXPECT_EQ(total->foreground(0).color(), QColor(Qt::blue));
    EXPECT_NE(w->lstDbInfo->Items(0)->foreground(0).color(), QColor(Qt::blue));

    w->cmbSize->setCurrentText(S("B"));
    EXPECT_EQ(w->lstDbInfo->Items(0)->text(1), S("4,194,304"));
    w->cmbSize->setCurrentText(S("MB"));
    EXPECT_EQ(w->lstDbInfo->Items(0)->text(1), S("4.00"));
    EXPECT_EQ(countOf(AreaUsageQuery(false)), 3);
}

TEST_F(InMemoryTest, AreaUsage_OnAContainerCountsTheRootOnly) {
    TfrmInMemoryMng* w = openReady(TDBType::dbtCDB);
    EXPECT_EQ(countOf(AreaUsageQuery(true)), 1);
    EXPECT_EQ(countOf(AreaUsageQuery(false)), 0);
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 3);
}

TEST_F(InMemoryTest, UsageBars_FullEmptyAndNoneInANarrowCell) {
    TfrmInMemoryMng* w = openReady();
    w->window()->resize(1400, 800);
    w->parentWidget()->resize(1300, 700);
    w->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    auto pixel = [w](int row, int x) {
        const QRect cell = w->lstDbInfo->visualRect(w->lstDbInfo->model()->index(row, 4));
        const QImage image = w->lstDbInfo->viewport()->grab().toImage();
        return image.pixelColor(cell.left() + x, cell.center().y());
    };
    // A full bar over the whole track, an empty track, then the percentage's room.
    EXPECT_EQ(pixel(0, 5), QColor(Qt::blue));
    EXPECT_EQ(pixel(0, 135), QColor(Qt::blue));
    EXPECT_EQ(pixel(1, 5), QColor(Qt::lightGray));
    EXPECT_EQ(pixel(1, 135), QColor(Qt::lightGray));
    EXPECT_NE(pixel(1, 145), QColor(Qt::lightGray));
    w->lstDbInfo->setColumnWidth(4, 70);
    EXPECT_NE(pixel(0, 2), QColor(Qt::blue));
    EXPECT_NE(pixel(0, 2), QColor(Qt::lightGray));
}

TEST_F(InMemoryTest, Parameters_AsTheServerListsThem) {
    TfrmInMemoryMng* w = openReady();
    ASSERT_EQ(w->lstImParam->ItemCount(), 5);
    EXPECT_EQ(cells(w->lstImParam->Items(0)).mid(0, 5),
              (QStringList{S("    7"), S("inmemory_size"), S("1073741824"), S("可能"), S("size in bytes")}));
    EXPECT_EQ(w->lstImParam->Items(2)->text(3), S("遅延"));
    EXPECT_EQ(w->lstImParam->Items(3)->text(3), S("不可"));
    EXPECT_EQ(w->lstImParam->Items(4)->text(3), S("SOMETIMES")) << "any other value as read";
    EXPECT_EQ(w->lstImParam->Items(1)->text(5), S("2")) << "the type rides along without a column";
    EXPECT_EQ(w->lstImParam->columnCount(), 5);
    EXPECT_TRUE(w->actOutputClipboard->isEnabled()) << "the parameters go out from the usage page";
}

class InMemoryParameterTest : public InMemoryTest {
protected:
    // Answers the value prompt: the prompt shown and the value typed.
    std::function<int(QDialog*)> typeValue(const char* value, QString* prompt = nullptr,
                                           QString* shown = nullptr) {
        return [=](QDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
            if (!edit)
                return int(QDialog::Rejected);
            if (prompt)
                if (auto* label = d->findChild<QLabel*>(QStringLiteral("Prompt")))
                    *prompt = label->text();
            if (shown)
                *shown = edit->text();
            edit->setText(QString::fromUtf8(value));
            return int(QDialog::Accepted);
        };
    }
    void choose(TfrmInMemoryMng* w, int row) {
        w->lstImParam->clearSelection();
        w->lstImParam->setCurrentItem(w->lstImParam->Items(row));
        w->lstImParam->setFocus();
    }
};

TEST_F(InMemoryParameterTest, Change_ByTheDatabaseInformationRules) {
    TfrmInMemoryMng* w = openReady();
    server->onRegex(S("^ALTER SYSTEM")).affects(0);
    qzo::test::ScriptedResponder responder;

    // A string parameter: a literal, DEFERRED as its change text says.
    choose(w, 2);
    QString prompt, shown;
    responder.answerDialog(typeValue("it's", &prompt, &shown));
    QTest::keyClick(w->lstImParam, Qt::Key_Return);
    EXPECT_EQ(prompt, S("inmemory_forceの値を変更します。"));
    EXPECT_EQ(shown, S("DEFAULT"));
    EXPECT_EQ(alters(), QStringList{S("ALTER SYSTEM SET inmemory_force='it''s' DEFERRED")});

    // The area's size: to the SPFILE, the restart notice after the statement.
    choose(w, 0);
    responder.answerDialog(typeValue("2G")).answer(mb::IDOK);
    w->actChangeParams->trigger();
    EXPECT_EQ(alters().last(), S("ALTER SYSTEM SET inmemory_size=2G SCOPE=SPFILE"));
    EXPECT_EQ(responder.messages().last().text, S("再起動後に設定が反映されます。"));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONINFORMATION);

    // A value the rules refuse is not sent.
    choose(w, 0);
    responder.answerDialog(typeValue("2.5G")).answer(mb::IDOK);
    w->ChangeParameter();
    EXPECT_EQ(alters().size(), 2);
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);

    // A parameter that cannot change asks nothing.
    choose(w, 3);
    w->ChangeParameter();
    EXPECT_EQ(responder.pending(), 0);
}

TEST_F(InMemoryParameterTest, Change_AFailureShowsNoRestartNotice) {
    TfrmInMemoryMng* w = openReady();
    server->onRegex(S("^ALTER SYSTEM")).fails(2097, S("ORA-02097: parameter cannot be modified"));
    qzo::test::ScriptedResponder responder;
    choose(w, 0);
    responder.answerDialog(typeValue("2G"));
    const int reads = countOf(AreaUsageQuery(false));
    EXPECT_THROW(w->ChangeParameter(), qzo::db::EOracleError);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(countOf(AreaUsageQuery(false)), reads) << "no reload";
}

TEST_F(InMemoryParameterTest, Pluggable_ThreeParametersStayClosedByMenuDoubleClickAndEnter) {
    TfrmInMemoryMng* w = openReady(TDBType::dbtPDB);
    qzo::test::ScriptedResponder responder;
    w->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    for (int row : {0, 4}) {
        choose(w, row);
        w->UpdateActions();
        EXPECT_FALSE(w->actChangeParams->isEnabled()) << row;
        QTest::keyClick(w->lstImParam, Qt::Key_Return);
        const QRect at = w->lstImParam->visualItemRect(w->lstImParam->Items(row));
        QTest::mouseDClick(w->lstImParam->viewport(), Qt::LeftButton, {}, at.center());
    }
    EXPECT_TRUE(responder.dialogs().isEmpty()) << "no prompt";
    choose(w, 1);
    w->UpdateActions();
    EXPECT_TRUE(w->actChangeParams->isEnabled());
    server->onRegex(S("^ALTER SYSTEM")).affects(0);
    responder.answerDialog(typeValue("DISABLE"));
    const QRect at = w->lstImParam->visualItemRect(w->lstImParam->Items(1));
    QTest::mouseClick(w->lstImParam->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(w->lstImParam->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(alters(), QStringList{S("ALTER SYSTEM SET inmemory_query='DISABLE'")});
}

class InMemoryObjectTest : public InMemoryTest {
protected:
    void answerSettings(bool filtered, std::vector<qzo::test::Row> rows) {
        server->on(ObjectSettingQuery(filtered)).returns(kObjectColumns, std::move(rows));
    }
    void answerMView(const char* owner, const char* name) {
        const QString o = S(owner), n = S(name);
        server->on(MaterializedViewQuery())
            .when([o, n](const qzo::test::Call& c) {
                QString owner, object;
                for (const qzo::db::Bind& b : c.binds)
                    if (!b.values.empty())
                        (b.name == QLatin1String("OWNER") ? owner : object) = b.values[0].toString();
                return owner == o && object == n;
            })
            .returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {{"MATERIALIZED VIEW"}});
    }
    TfrmInMemoryMng* openSettings(TDBType type = TDBType::dbtNomal) {
        answerSettings(false, {setting("EMP", nullptr, "SCOTT", "TABLE"),
                               setting("MV_SALES", nullptr, "SCOTT", "TABLE"),
                               setting("MV_SALES", "P1", "SCOTT", "TABLE PARTITION"),
                               setting("MV_TOTAL", nullptr, "SCOTT", "MATERIALIZED VIEW"),
                               setting("USERS", nullptr, nullptr, "TABLESPACE"),
                               setting("SALES", "P1_S1", "SCOTT", "TABLE SUBPARTITION"),
                               setting("ODD", nullptr, "SCOTT", "NO SUCH TYPE")});
        server->on(MaterializedViewQuery()).returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {});
        answerMView("SCOTT", "MV_SALES");
        TfrmInMemoryMng* w = openReady(type);
        w->pagInMemoryMng->setCurrentWidget(w->tabImObjects);
        return w;
    }
};

TEST_F(InMemoryObjectTest, Settings_RowsByTypeWithThePdbColumnOnContainersOnly) {
    TfrmInMemoryMng* w = openSettings();
    ASSERT_EQ(w->lstImObject->ItemCount(), 7);
    EXPECT_EQ(w->lstImObject->columnCount(), 8);
    EXPECT_EQ(cells(w->lstImObject->Items(0)).mid(0, 8),
              (QStringList{S("EMP"), QString(), S("SCOTT"), S("TABLE"), S("HIGH"), S("FOR QUERY LOW"),
                           S("AUTO"), S("NO DUPLICATE")}));
    EXPECT_EQ(w->lstImObject->Items(0)->text(8), S("PDB1")) << "kept without a column";
    const int kinds[] = {
        otTable, otTable, otTablePartition, otMaterializedView, otTablespace, otTableSubpartition, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TfrmInMemoryMng::RowKind(w->lstImObject->Items(i)), kinds[i]) << i;
    EXPECT_EQ(w->pnlFind->parentWidget(), w->pnlImObjectHead);

    const int reads = countOf(ObjectSettingQuery(false));
    w->cmbSize->setCurrentText(S("MB"));
    EXPECT_EQ(countOf(ObjectSettingQuery(false)), reads) << "no sizes on this page";
}

// Read again by the same unit and find text, a page's rows stay when the read
// fails; rows read in another unit or by another text go.
TEST_F(InMemoryObjectTest, AFailedReadKeepsTheRowsOfTheSameReadOnly) {
    TfrmInMemoryMng* w = openSettings();
    ASSERT_EQ(w->lstImObject->ItemCount(), 7);
    server->on(ObjectSettingQuery(false)).fails(1555, S("ORA-01555: snapshot too old"));
    server->on(ObjectSettingQuery(true)).fails(1555, S("ORA-01555: snapshot too old"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstImObject->ItemCount(), 7);
    w->txtFind->setText(S("EMP"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstImObject->ItemCount(), 0) << "rows not found by the text in the box";

    w->pagInMemoryMng->setCurrentWidget(w->tabDB);
    ASSERT_EQ(w->lstDbInfo->ItemCount(), 3);
    server->on(AreaUsageQuery(false)).fails(1555, S("ORA-01555: snapshot too old"));
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 3);
    EXPECT_EQ(w->lstImParam->ItemCount(), 5);
    {
        const QSignalBlocker quiet(w->cmbSize);
        w->cmbSize->setCurrentText(S("MB"));
    }
    EXPECT_THROW(w->Reload(), qzo::db::EOracleError);
    EXPECT_EQ(w->lstDbInfo->ItemCount(), 0) << "kilobytes under a box saying megabytes";
}

TEST_F(InMemoryObjectTest, Find_ANameFilterBoundAsAnyPartOfTheName) {
    TfrmInMemoryMng* w = openSettings();
    answerSettings(true, {setting("EMP", nullptr, "SCOTT", "TABLE")});
    QTest::keyClicks(w->txtFind, S(" emp "));
    EXPECT_EQ(w->txtFind->text(), S(" EMP ")) << "typed in capitals";
    QTest::keyClick(w->txtFind, Qt::Key_Return);
    EXPECT_EQ(server->lastStatement(S(" SELECT X.OBJECT_NAME"))->sql, ObjectSettingQuery(true));
    EXPECT_EQ(server->lastStatement(S(" SELECT X.OBJECT_NAME"))->bind(S("S_OBJ_NAME")), Value(S("%EMP%")));
    EXPECT_EQ(w->lstImObject->ItemCount(), 1);

    // The find text goes with the page; a blank one lists everything.
    server->on(SegmentQuery(true)).returns({{"OBJECT_NAME", FieldType::Varchar2}}, {});
    w->pagInMemoryMng->setCurrentWidget(w->tabImSegment);
    EXPECT_EQ(w->pnlFind->parentWidget(), w->pnlImSegmentHead);
    EXPECT_EQ(server->lastStatement(S(" SELECT SEGMENT_NAME"))->sql, SegmentQuery(true));
    w->txtFind->setText(S("  "));
    QTest::keyClick(w->txtFind, Qt::Key_Return);
    EXPECT_EQ(server->lastStatement(S(" SELECT SEGMENT_NAME"))->sql, SegmentQuery(false));
}

TEST_F(InMemoryObjectTest, Segments_SizesInTheUnitAndThePdbColumnOnAContainer) {
    const std::vector<qzo::db::ColumnInfo> columns = {{"OBJECT_NAME", FieldType::Varchar2},
                                                      {"SUBOBJECT_NAME", FieldType::Varchar2},
                                                      {"OWNER", FieldType::Varchar2},
                                                      {"OBJECT_TYPE", FieldType::Varchar2},
                                                      {"INMEMORY_PRIORITY", FieldType::Varchar2},
                                                      {"INMEMORY_COMPRESSION", FieldType::Varchar2},
                                                      {"COMPRESS_RATE", FieldType::Varchar2},
                                                      {"INMEMORY_SIZE", FieldType::Number},
                                                      {"BYTES", FieldType::Number},
                                                      {"BYTES_NOT_POPULATED", FieldType::Number},
                                                      {"POPULATE_STATUS", FieldType::Varchar2},
                                                      {"PDB_NAME", FieldType::Varchar2}};
    server->on(SegmentQuery(false))
        .returns(columns, {{"SALES", "P1", "SCOTT", "TABLE PARTITION", "NONE", "FOR QUERY LOW", "   75.00",
                            Value::number(S("2097152")), Value::number(S("8388608")), qint64(0), "COMPLETED",
                            "PDB1"}});
    answerUsage(true);
    answerParameters();
    TfrmInMemoryMng* w = openWindow(connect(TDBType::dbtCDB));
    w->pagInMemoryMng->setCurrentWidget(w->tabImSegment);
    ASSERT_EQ(w->lstImSegment->ItemCount(), 1);
    EXPECT_EQ(w->lstImSegment->columnCount(), 9);
    EXPECT_EQ(w->lstImSegment->headerItem()->text(8), S("PDB名"));
    EXPECT_EQ(cells(w->lstImSegment->Items(0)),
              (QStringList{S("SALES"), S("P1"), S("SCOTT"), S("TABLE PARTITION"), S("NONE"), S("2,048.00"),
                           S("0.00"), S("COMPLETED"), S("PDB1")}));
    w->pagInMemoryMng->setCurrentWidget(w->tabObjComp);
    EXPECT_EQ(w->lstImObjComp->columnCount(), 10);
    EXPECT_EQ(cells(w->lstImObjComp->Items(0)).mid(4),
              (QStringList{S("8,192.00"), S("FOR QUERY LOW"), S("   75.00 %"), S("2,048.00"), S("COMPLETED"),
                           S("PDB1")}));
    w->cmbSize->setCurrentText(S("B"));
    EXPECT_EQ(w->lstImObjComp->Items(0)->text(4), S("8,388,608"));

    // Opening and NO INMEMORY are not for a container.
    select(w->lstImObjComp, {0});
    w->UpdateActions();
    EXPECT_FALSE(w->actOpenObjects->isEnabled());
    EXPECT_FALSE(w->actImCancellation->isEnabled());
    QTest::keyClick(w->lstImObjComp, Qt::Key_Return);
    EXPECT_EQ(countOf(MaterializedViewQuery()), 0) << "nothing opened";
}

TEST_F(InMemoryObjectTest, NoInMemory_ByTheIconAMaterializedViewsTableThroughTheView) {
    TfrmInMemoryMng* w = openSettings();
    server->onRegex(S("^ALTER ")).affects(0);
    select(w->lstImObject, {0, 1, 2, 3, 4, 5, 6});
    w->UpdateActions();
    EXPECT_TRUE(w->actImCancellation->isEnabled());
    const int reads = countOf(ObjectSettingQuery(false));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actImCancellation->trigger();
    EXPECT_EQ(alters(),
              (QStringList{S("ALTER TABLE SCOTT.EMP NO INMEMORY"),
                           S("ALTER MATERIALIZED VIEW SCOTT.MV_SALES NO INMEMORY"),
                           S("ALTER MATERIALIZED VIEW SCOTT.MV_SALES MODIFY PARTITION P1 NO INMEMORY"),
                           S("ALTER MATERIALIZED VIEW SCOTT.MV_TOTAL NO INMEMORY"),
                           S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY"),
                           S("ALTER TABLE SCOTT.SALES MODIFY SUBPARTITION P1_S1 NO INMEMORY")}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, S("IM列ストアの設定を解除しますか？"));
    EXPECT_EQ(responder.messages()[1].text, S("IM列ストアの設定を解除しました。"));
    EXPECT_EQ(countOf(ObjectSettingQuery(false)), reads + 1) << "read again";
    EXPECT_EQ(server->lastStatement(S(" SELECT OBJECT_TYPE"))->bind(S("OWNER")), Value(S("SCOTT")));
}

// With several rows and the option on, a failing row is passed over and the
// others go on; the run still ends in that row's error, after the list is read
// again, never in the box of a run that removed every setting asked for.
TEST_F(InMemoryObjectTest, NoInMemory_AFailureStopsUnlessSeveralRowsAndDelErr) {
    struct Case {
        bool delErr;
        std::initializer_list<int> rows;
        bool readsAgain;
        int sent;
        bool esc = false;  // the first statement is held until Esc stops it
    };
    const Case cases[] = {{false, {0, 4}, false, 1},
                          {true, {0, 4}, true, 2},
                          {true, {0}, false, 1},
                          {true, {0, 4}, false, 1, true}};
    for (const Case& c : cases) {
        TfrmInMemoryMng* w = openSettings();
        std::optional<qzo::test::EscWhenHeld> esc =
            qzo::test::FailsOrEsc(c.esc, w, server->on(S("ALTER TABLE SCOTT.EMP NO INMEMORY")), 1031,
                                  S("ORA-01031: insufficient privileges"));
        server->on(S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY")).affects(0);
        G_Option.DelErr = c.delErr;
        select(w->lstImObject, c.rows);
        const int before = int(alters().size());
        const int reads = countOf(ObjectSettingQuery(false));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        EXPECT_THROW(w->CancelInMemory(), qzo::db::EOracleError);
        if (esc)
            esc->Stopped();
        EXPECT_EQ(responder.messages().size(), 1) << "no completion message";
        EXPECT_EQ(countOf(ObjectSettingQuery(false)), reads + (c.readsAgain ? 1 : 0));
        EXPECT_EQ(int(alters().size()) - before, c.sent);
        EXPECT_GT(host->defMessages, 0) << "the status text returns";
        delete w->parentWidget();
    }
}

TEST_F(InMemoryObjectTest, NoInMemory_StartsAgainWhenTheSelectionChangedDuringTheRun) {
    TfrmInMemoryMng* w = openSettings();
    qzo::test::Rule& emp =
        server->on(S("ALTER TABLE SCOTT.EMP NO INMEMORY")).affects(0).hold().then().affects(0);
    server->on(S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY")).affects(0);
    select(w->lstImObject, {0});
    // While the first statement runs, the user adds a row to the selection.
    QTimer during(w);
    QObject::connect(&during, &QTimer::timeout, w, [&] {
        if (emp.heldCount() == 0)
            return;
        during.stop();
        w->lstImObject->Items(4)->setSelected(true);
        emp.release();
    });
    during.start(1);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->CancelInMemory();
    EXPECT_EQ(alters(), (QStringList{S("ALTER TABLE SCOTT.EMP NO INMEMORY"),
                                     S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY"),
                                     S("ALTER TABLE SCOTT.EMP NO INMEMORY"),
                                     S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY")}));
    EXPECT_EQ(responder.messages().last().text, S("IM列ストアの設定を解除しました。"));
}

// Esc between two rows stops the run: the row not reached keeps its setting, the
// list is read again, and the status bar, not the box of a finished run, says so.
TEST_F(InMemoryObjectTest, NoInMemory_EscBetweenTwoRowsIsToldAsAStop) {
    TfrmInMemoryMng* w = openSettings();
    qzo::test::Rule& first = server->on(S("ALTER TABLE SCOTT.EMP NO INMEMORY")).hold().ignoresCancel();
    server->on(S("ALTER TABLESPACE USERS DEFAULT NO INMEMORY")).affects(0);
    select(w->lstImObject, {0, 4});
    const int reads = countOf(ObjectSettingQuery(false));
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;  // the question only: a second box fails
    responder.answer(mb::IDYES);
    WalkWithEscAfterFirstRow(w, first, [w] { w->CancelInMemory(); });
    EXPECT_EQ(alters(), QStringList{S("ALTER TABLE SCOTT.EMP NO INMEMORY")});
    EXPECT_EQ(responder.messages().size(), 1) << "no box says the settings were removed";
    EXPECT_EQ(countOf(ObjectSettingQuery(false)), reads + 1) << "read again";
    ASSERT_FALSE(host->statusCalls.isEmpty());
    EXPECT_EQ(host->statusCalls.last(), S("text:処理を中断しました。"));
    qzo::platform::resetEscapePressed();
}

TEST_F(InMemoryObjectTest, Open_EachSelectedRowsEditorByEnterThenDeselectsIt) {
    TfrmInMemoryMng* w = openSettings();
    qzo::app::CatalogSnapshot snapshot;
    QList<qzo::app::TOpenRequest> opened;
    for (int code : {int(otTable), int(otMaterializedView), int(otTablespace)}) {
        qzo::app::TWindowKind kind;
        kind.name = QStringLiteral("Kind%1").arg(code);
        kind.objectTypes = {code};
        kind.open = [&opened](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
            opened << r;
            return nullptr;
        };
        qzo::app::catalog().AddWindowKind(std::move(kind));
    }
    G_Option.OpenMode = omSource;
    select(w->lstImObject, {0, 2, 4, 6});
    w->lstImObject->setFocus();
    QTest::keyClick(w->lstImObject, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 3) << "a type without a code opens nothing";
    EXPECT_EQ(opened[0].objectType, int(otTable));
    EXPECT_EQ(opened[0].schema, S("SCOTT"));
    EXPECT_EQ(opened[0].objectName, S("EMP"));
    EXPECT_EQ(opened[0].openMode, int(omSource));
    EXPECT_EQ(opened[1].objectType, int(otMaterializedView))
        << "the partition of a materialized view's table";
    EXPECT_EQ(opened[1].objectName, S("MV_SALES"));
    EXPECT_EQ(opened[2].objectType, int(otTablespace));
    EXPECT_TRUE(w->lstImObject->selectedItems().isEmpty());
}

TEST_F(InMemoryTest, Register_OpensFrom12102) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    const qzo::app::TCommand& command = c.Command(S("actAdminInMemory"));
    EXPECT_EQ(c.WindowKind(S("TfrmInMemoryMng")).helpTopic, 41900);
    answerUsage(false);
    answerParameters();
    TfrmObject* cw = connect();
    cw->DBVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    EXPECT_FALSE(command.EnabledFor(cw));
    cw->DBVerEx = qzo::app::release::kOracle12_1_0_2Ex;
    EXPECT_TRUE(command.EnabledFor(cw));
    c.RunCommand(S("actAdminInMemory"), cw);
    c.RunCommand(S("actAdminInMemory"), cw);
    EXPECT_EQ(windowsOf(&TfrmInMemoryMng::staticMetaObject), 1);
}
