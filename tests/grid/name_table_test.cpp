// The script-name table editor on a connected window: creating a missing table,
// refusing a table of another layout, the initial fill, a table reached through a
// public synonym, and the setting it leaves for the script output.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/text_services.h"
#include "connection/source_backup.h"
#include "controls/input_controls.h"
#include "grid/name_table.h"
#include "grid/result_frame.h"

#include <QAction>
#include <QDialog>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using namespace qzo::grid;
namespace mb = qzo::platform::mb;

namespace {

const std::vector<qzo::db::ColumnInfo> kNameCols = {{"OWNER", FieldType::Varchar2, 255},
                                                    {"OBJECT_NAME", FieldType::Varchar2, 255},
                                                    {"OBJECT_TYPE", FieldType::Varchar2, 255},
                                                    {"SCRIPT_NAME", FieldType::Varchar2, 255}};
const std::vector<qzo::db::ColumnInfo> kObjectName = {{"OBJECT_NAME", FieldType::Varchar2, 128}};

}  // namespace

TEST(NameTableSql, StatementsAndSetting) {
    EXPECT_EQ(NameTableCreate("SCOTT", "SCRIPTNAMES"),
              QStringLiteral("CREATE TABLE SCOTT.SCRIPTNAMES(  OWNER       VARCHAR2(255),  OBJECT_NAME "
                             "VARCHAR2(255),  OBJECT_TYPE VARCHAR2(255),  SCRIPT_NAME VARCHAR2(255))"));
    EXPECT_EQ(NameTableSelect("hr", "Names"),
              QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM \"hr\".\"Names\""));

    bool bind = false;
    EXPECT_EQ(NameTableSynonymQuery(true, 110200, "PUBLIC", "NAMES", &bind),
              QStringLiteral("SELECT TABLE_OWNER, TABLE_NAME FROM DBA_SYNONYMS WHERE OWNER = :AOWNER AND "
                             "SYNONYM_NAME = :ANAME"));
    EXPECT_TRUE(bind);
    EXPECT_EQ(NameTableSynonymQuery(false, qzo::app::release::kOracle12_1, "PUBLIC", "O'NAMES", &bind),
              QStringLiteral("SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = 'PUBLIC' AND "
                             "SYNONYM_NAME = 'O''NAMES'"));
    EXPECT_FALSE(bind);

    struct Case {
        const char* ref;
        const char* schema;
        const char* name;
    } cases[] = {
        {"SCOTT.NAMES", "SCOTT", "NAMES"}, {"NAMES", "", "NAMES"},
        {"\"Hr\".\"a.b\"", "Hr", "a.b"},  // a point inside quotes is part of the name
        {" \"x\"\"y\".T ", "x\"y", "T"},   {"", "", ""},
    };
    for (const Case& c : cases) {
        const TNameTableRef r = SplitNameTableRef(QString::fromUtf8(c.ref));
        EXPECT_EQ(r.schema, QString::fromUtf8(c.schema)) << c.ref;
        EXPECT_EQ(r.name, QString::fromUtf8(c.name)) << c.ref;
    }

    EXPECT_EQ(SetNameTableSetting({"orcl=A.B", "TEST=C.D"}, "ORCL", "SCOTT.NAMES"),
              QStringList({"ORCL=SCOTT.NAMES", "TEST=C.D"}));
    EXPECT_EQ(SetNameTableSetting({"TEST=C.D"}, "ORCL", "SCOTT.NAMES"),
              QStringList({"TEST=C.D", "ORCL=SCOTT.NAMES"}));
    // the stored reference of a lower-case table reaches the script output quoted
    const QStringList setting = SetNameTableSetting({}, "ORCL", QuoteName("hr") + "." + QuoteName("Names"));
    EXPECT_EQ(
        qzo::connection::ScriptNameQuery(qzo::connection::NameTableFor(setting, "orcl")),
        QStringLiteral("SELECT SCRIPT_NAME FROM \"hr\".\"Names\" WHERE OWNER = :OWNER AND OBJECT_NAME = "
                       ":OBJECT_NAME AND OBJECT_TYPE = :OBJECT_TYPE"));

    EXPECT_EQ(
        NameTableFillBlock(false, "SCOTT", "SCOTT", "names"),
        QStringList({"DECLARE",
                     "  CURSOR CDATA IS SELECT 'SCOTT' OWNER, OBJECT_NAME, OBJECT_TYPE FROM USER_OBJECTS "
                     "WHERE INSTR(OBJECT_TYPE, 'PARTITION') = 0;",
                     "BEGIN", "  FOR RDATA IN CDATA LOOP", "    BEGIN", "      INSERT INTO SCOTT.\"names\"",
                     "        VALUES(RDATA.OWNER, RDATA.OBJECT_NAME, RDATA.OBJECT_TYPE, RDATA.OBJECT_NAME "
                     "|| '.SQL');",
                     "    END;", "  END LOOP;", "END;"}));
    EXPECT_EQ(
        NameTableFillBlock(true, "SCOTT", "SCOTT", "N")[1],
        QStringLiteral("  CURSOR CDATA IS SELECT OWNER, OBJECT_NAME, OBJECT_TYPE FROM ALL_OBJECTS WHERE "
                       "INSTR(OBJECT_TYPE, 'PARTITION') = 0;"));
}

class NameTableTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedScript = G_ScriptOption;
        G_ScriptOption = TScriptOption();
        cw = open();
        ASSERT_NE(cw, nullptr);
        server->clearLog();
    }
    void TearDown() override {
        G_ScriptOption = m_savedScript;
        ConnectionTest::TearDown();
    }
    // The existence test of a table answers found or not, in turn.
    qzo::test::Rule& exists(std::initializer_list<bool> answers) {
        auto& rule = server->on(kNameTableExistsSQL);
        bool first = true;
        for (bool found : answers) {
            if (!first)
                rule.then();
            first = false;
            rule.returns(kObjectName,
                         found ? std::vector<qzo::test::Row>{{"X"}} : std::vector<qzo::test::Row>{});
        }
        return rule;
    }
    // Shows the editor; body runs while it is up.
    void show(std::function<void(TfrmNameTable*)> body) {
        responder.answerDialog([body](QDialog* d) {
            auto* form = d->findChild<TfrmNameTable*>();
            EXPECT_NE(form, nullptr);
            if (form)
                body(form);
            return int(QDialog::Rejected);
        });
        TfrmNameTable::ShowWindow(cw);
    }
    QString setting() const { return qzo::connection::NameTableFor(G_ScriptOption.NameTable, "ORCL"); }
    QStringList executed() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }

    TfrmObject* cw = nullptr;
    qzo::test::ScriptedResponder responder;
    TScriptOption m_savedScript;
};

TEST_F(NameTableTest, EmptySettingShowsTheLoginUserAndNothingElse) {
    exists({false});
    show([&](TfrmNameTable* f) {
        EXPECT_EQ(f->cmbSchema->Text(), QStringLiteral("SCOTT"));
        EXPECT_EQ(f->cmbName->Text(), QString());
        EXPECT_FALSE(f->fraData->qryData.Active());
        EXPECT_FALSE(f->mnuInstData->isEnabled());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("スクリプト名テーブル編集 - SCOTT. @ ORCL"));
    });
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST_F(NameTableTest, MissingTableIsCreatedShownAndStored) {
    exists({false, true, true});
    server->on(NameTableSelect("SCOTT", "SCRIPTNAMES")).returns(kNameCols, {});
    show([&](TfrmNameTable* f) {
        f->cmbName->setText(QStringLiteral("SCRIPTNAMES"));
        responder.answer(mb::IDYES);
        f->btnCommit->click();
        EXPECT_TRUE(f->fraData->qryData.Active());
        EXPECT_EQ(f->fraData->TableName(), QStringLiteral("SCOTT.SCRIPTNAMES"));
        EXPECT_TRUE(f->mnuInstData->isEnabled());
    });
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("テーブルが見つかりません。新規作成しますか？"));
    EXPECT_EQ(executed(), QStringList({NameTableCreate("SCOTT", "SCRIPTNAMES")}));
    const auto check = server->lastStatement(QStringLiteral("ALL_OBJECTS"));
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(setting(), QStringLiteral("SCOTT.SCRIPTNAMES"));
}

TEST_F(NameTableTest, RefusalsStoreNothing) {
    exists({false, true});
    server->on(NameTableSelect("SCOTT", "OLD"))
        .fails(904, QStringLiteral("ORA-00904: \"SCRIPT_NAME\": invalid identifier"));
    show([&](TfrmNameTable* f) {
        responder.answer(mb::IDOK);
        f->btnCommit->click();  // no name
        f->cmbName->setText(QStringLiteral("NEW"));
        responder.answer(mb::IDNO);
        f->btnCommit->click();  // the table is not made
        f->cmbName->setText(QStringLiteral("OLD"));
        responder.answer(mb::IDOK);
        f->btnCommit->click();  // another layout
    });
    QStringList texts;
    for (const auto& m : responder.messages())
        texts << m.text;
    EXPECT_EQ(texts, QStringList({"名前を入力して下さい。", "テーブルが見つかりません。新規作成しますか？",
                                  "テーブルレイアウトが一致しません。"}));
    EXPECT_TRUE(executed().isEmpty());
    EXPECT_TRUE(G_ScriptOption.NameTable.isEmpty());
}

TEST_F(NameTableTest, AFailedCreateIsToldAndStoresNothing) {
    exists({false});
    server->onFragment("CREATE TABLE").fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    show([&](TfrmNameTable* f) {
        f->cmbName->setText(QStringLiteral("NAMES"));
        responder.answer(mb::IDYES).answer(mb::IDOK);
        f->btnCommit->click();
    });
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains(QLatin1String("ORA-01031")));
    EXPECT_TRUE(G_ScriptOption.NameTable.isEmpty());
}

TEST_F(NameTableTest, InitialFillInsertsTheLoginUsersObjectsAndShowsThemAgain) {
    G_ScriptOption.NameTable = {"ORCL=SCOTT.NAMES"};
    exists({true});
    auto& rows = server->on(NameTableSelect("SCOTT", "NAMES"));
    rows.returns(kNameCols, {}).then().returns(kNameCols, {{"SCOTT", "EMP", "TABLE", "EMP.SQL"}});
    DlgSeen question;
    show([&](TfrmNameTable* f) {
        ASSERT_TRUE(f->mnuInstData->isEnabled());
        responder.answerDialog(answerDlg(mb::IDYES, &question));  // the box left unticked
        f->mnuInstData->trigger();
        EXPECT_EQ(f->fraData->DataSet()->RecordCount(), 1);
        // editing a box closes the table: no fill without it
        f->cmbName->setText(QStringLiteral("OTHER"));
        EXPECT_FALSE(f->mnuInstData->isEnabled());
    });
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("初期データを登録しますか？")));
    EXPECT_EQ(executed(),
              QStringList({NameTableFillBlock(false, "SCOTT", "SCOTT", "NAMES").join("\r\n") + "\r\n"}));
    EXPECT_EQ(rows.calls(), 2);
}

TEST_F(NameTableTest, PublicSynonymIsResolvedToItsTableAndThatIsStored) {
    server
        ->on("SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = 'PUBLIC' AND SYNONYM_NAME = "
             "'SCRIPT_NAMES'")
        .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}},
                 {{"HR", "NAMES"}});
    exists({true});
    server->on(NameTableSelect("HR", "NAMES")).returns(kNameCols, {{"HR", "EMP", "TABLE", "emp.ddl"}});
    show([&](TfrmNameTable* f) {
        f->cmbSchema->setText(QStringLiteral("PUBLIC"));
        f->cmbName->setText(QStringLiteral("SCRIPT_NAMES"));
        f->btnCommit->click();
        EXPECT_EQ(f->cmbSchema->Text(), QStringLiteral("HR"));
        EXPECT_EQ(f->fraData->TableName(), QStringLiteral("HR.NAMES"));
        EXPECT_EQ(f->fraData->DataSet()->RecordCount(), 1);
    });
    EXPECT_TRUE(responder.messages().isEmpty());
    const auto check = server->lastStatement(QStringLiteral("ALL_OBJECTS"));
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(setting(), QStringLiteral("HR.NAMES"));
    // the script output reads the real table
    EXPECT_EQ(qzo::connection::ScriptNameQuery(setting()),
              QStringLiteral("SELECT SCRIPT_NAME FROM HR.NAMES WHERE OWNER = :OWNER AND OBJECT_NAME = "
                             ":OBJECT_NAME AND OBJECT_TYPE = :OBJECT_TYPE"));
}

TEST_F(NameTableTest, PublicSynonymThatIsMissingIsToldAndUnusableTablesWarn) {
    server->onFragment("FROM ALL_SYNONYMS")
        .returns({{"TABLE_OWNER", FieldType::Varchar2}, {"TABLE_NAME", FieldType::Varchar2}}, {});
    G_ScriptOption.NameTable = {"ORCL=SCOTT.BROKEN"};
    exists({true});
    server->on(NameTableSelect("SCOTT", "BROKEN"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    responder.answer(mb::IDOK).answer(mb::IDOK);  // the frame's error, then the warning
    show([&](TfrmNameTable* f) {
        EXPECT_FALSE(f->fraData->qryData.Active());
        f->cmbSchema->setText(QStringLiteral("PUBLIC"));
        f->cmbName->setText(QStringLiteral("NONE"));
        responder.answer(mb::IDOK);
        f->btnCommit->click();
    });
    QStringList texts;
    for (const auto& m : responder.messages())
        texts << m.text;
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(QLatin1String("ORA-00942")));
    EXPECT_TRUE(texts[1].startsWith(
        QStringLiteral("名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。")));
    EXPECT_EQ(texts[2], QStringLiteral("テーブルが見つかりません。"));
    EXPECT_EQ(setting(), QStringLiteral("SCOTT.BROKEN"));
}

TEST_F(NameTableTest, ClosesWhenItsConnectionIsGone) {
    exists({false});
    bool visibleAfter = true;
    show([&](TfrmNameTable* f) {
        auto* dialog = qobject_cast<QDialog*>(f->window());
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        f->DBChange();  // still listed: stays
        EXPECT_TRUE(dialog->isVisible());
        host->combo.clear();
        f->DBChange();
        visibleAfter = dialog->isVisible();
    });
    EXPECT_FALSE(visibleAfter);
}
