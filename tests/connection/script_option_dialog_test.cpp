// The script-option dialog driven through the dialog seam: the target it
// returns, the dependent controls, the tool-menu mode, the name table per
// database and its check against the server.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "connection/script_option_dialog.h"
#include "connection/script_output.h"
#include "controls/form_kit.h"
#include "controls/input_controls.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::connection::NameTableCheckQuery;
using qzo::connection::NameTableSettingWith;
using qzo::connection::ScriptTargetText;
using qzo::connection::TfrmScriptOption;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kWarnTable =
    QStringLiteral("名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。\r\n"
                   "※名前TBLの詳細についてはヘルプ→「名称変換テーブル」をご覧ください。");

// Clicks OK and tells whether the dialog closed with it.
int clickOk(TfrmScriptOption* d) {
    d->setResult(QDialog::Rejected);
    d->pnlButtons->btnOk->click();
    return d->result();
}

}  // namespace

class ScriptOptionDialogTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_saved = G_ScriptOption;
        G_ScriptOption = TScriptOption();
        G_ScriptOption.Path = QStringLiteral("/home/u/Documents/");
        G_ScriptOption.SameName = true;
        G_ScriptOption.Owner = 2;
        cw = open();
        ASSERT_NE(cw, nullptr);
    }
    void TearDown() override {
        G_ScriptOption = m_saved;
        ConnectionTest::TearDown();
    }
    int checks(const QString& table) const {
        return int(server->statements().filter(QStringLiteral("SCRIPT_NAME FROM ") + table).size());
    }

    TfrmObject* cw = nullptr;
    TScriptOption m_saved;
};

TEST(ScriptOptionText, TargetFolderGetsOneSeparatorAndAScriptFileStaysAsTyped) {
    struct Case {
        const char* typed;
        bool oneScript;
        const char* stored;
    };
    const Case cases[] = {
        {"/tmp/out", false, "/tmp/out/"},       {" /tmp/out ", false, "/tmp/out/"},
        {"/tmp/out/", false, "/tmp/out/"},      {"C:\\out\\", false, "C:\\out\\"},
        {"/tmp/all.sql", true, "/tmp/all.sql"}, {"/tmp/out/", true, "/tmp/out/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptTargetText(QString::fromUtf8(c.typed), c.oneScript), QString::fromUtf8(c.stored))
            << c.typed;
}

TEST(ScriptOptionText, NameTableCheckQuotesEachPartAndRefusesOtherText) {
    const QString head = QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM ");
    struct Case {
        const char* text;
        const char* from;  // nullptr: refused, no SQL
    };
    const Case cases[] = {
        {"NAMES", "NAMES"},
        {" HR.NAMES ", "HR.NAMES"},
        {"hr.names", "\"hr\".\"names\""},
        {"\"Hr\".\"My Names\"", "\"Hr\".\"My Names\""},
        {"\"A.B\".T", "\"A.B\".T"},
        {"HR.T$1#", "HR.T$1#"},
        {"", nullptr},
        {"HR.", nullptr},
        {".T", nullptr},
        {"A.B.C", nullptr},
        {"T WHERE 1=1", nullptr},
        {"T; DROP TABLE X", nullptr},
        {"T--", nullptr},
        {"\"T\"\" x\"", nullptr},
        {"HR.\"T", nullptr},
        {"DUAL UNION SELECT 1,2,3,4 FROM DUAL", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameTableCheckQuery(QString::fromUtf8(c.text)),
                  c.from ? head + QString::fromUtf8(c.from) : QString())
            << c.text;
}

TEST(ScriptOptionText, NameTableSettingReplacesAddsAndRemovesTheDatabasesEntry) {
    const QStringList setting{QStringLiteral("ORCL=HR.NAMES"), QStringLiteral("TEST=SCOTT.N")};
    EXPECT_EQ(NameTableSettingWith(setting, QStringLiteral("orcl"), QStringLiteral("X.Y")),
              (QStringList{QStringLiteral("orcl=X.Y"), QStringLiteral("TEST=SCOTT.N")}));
    EXPECT_EQ(NameTableSettingWith(setting, QStringLiteral("PROD"), QStringLiteral("P.T")),
              setting + QStringList{QStringLiteral("PROD=P.T")});
    EXPECT_EQ(NameTableSettingWith(setting, QStringLiteral("ORCL"), QString()),
              QStringList{QStringLiteral("TEST=SCOTT.N")});
}

TEST_F(ScriptOptionDialogTest, RunMode_ReturnsTheFolderWithSeparatorOrTheOneScriptAsTyped) {
    struct Case {
        bool oneScript;
        QString typed, returned;
    };
    const QString dir = m_dir.path();
    const Case cases[] = {
        {false, dir + QStringLiteral("/out"), dir + QStringLiteral("/out/")},
        {true, dir + QStringLiteral("/all.sql"), dir + QStringLiteral("/all.sql")},
    };
    for (const Case& c : cases) {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmScriptOption>([&](TfrmScriptOption* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("スクリプト出力"));
            EXPECT_EQ(d->pnlButtons->btnOk->text(), QStringLiteral("開始"));
            EXPECT_EQ(d->txtDir->text(), G_ScriptOption.Path);
            d->chkOneScript->setChecked(c.oneScript);
            d->txtDir->setText(c.typed);
            return clickOk(d);
        });
        QString path, table;
        ASSERT_TRUE(TfrmScriptOption::ShowWindow(cw, path, table));
        EXPECT_EQ(path, c.returned);
        EXPECT_EQ(G_ScriptOption.Path, c.returned);
        EXPECT_EQ(G_ScriptOption.OneScript, c.oneScript);
    }
}

TEST_F(ScriptOptionDialogTest, OptionsRoundTripAndCancelChangesNothing) {
    G_ScriptOption.Insert = true;
    G_ScriptOption.InsertMode = 2;
    G_ScriptOption.Grant = true;
    G_ScriptOption.GrantMode = 1;
    G_ScriptOption.Owner = 3;
    G_ScriptOption.Pct = true;
    G_ScriptOption.ViewForce = true;
    const TScriptOption before = G_ScriptOption;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
            EXPECT_TRUE(d->rdoInsert->isEnabled());
            EXPECT_TRUE(d->rdoGrant->isEnabled());
            EXPECT_EQ(TfrmScriptOption::ItemIndex(d->rdoOwner), 3);
            d->chkNullLine->setChecked(true);
            d->chkGrant->setChecked(false);
            EXPECT_FALSE(d->rdoGrant->isEnabled());
            return int(QDialog::Rejected);
        });
        QString path = QStringLiteral("unchanged"), table = QStringLiteral("kept");
        EXPECT_FALSE(TfrmScriptOption::ShowWindow(cw, path, table));
        EXPECT_EQ(path, QStringLiteral("unchanged"));
        EXPECT_EQ(table, QStringLiteral("kept"));
        EXPECT_EQ(G_ScriptOption, before);
    }
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) { return clickOk(d); });
    QString path, table;
    ASSERT_TRUE(TfrmScriptOption::ShowWindow(cw, path, table));
    EXPECT_EQ(G_ScriptOption, before) << "the controls give back what they were filled with";
}

TEST_F(ScriptOptionDialogTest, OneScriptUnticksAndDisablesTheSubFolderAndTheNameTable) {
    G_ScriptOption.Dir = true;
    G_ScriptOption.NameTable = {QStringLiteral("ORCL=HR.NAMES")};
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
        EXPECT_TRUE(d->chkDir->isChecked());
        EXPECT_TRUE(d->chkDir->isEnabled());
        EXPECT_TRUE(d->cmbNameTable->isEnabled());
        EXPECT_TRUE(d->btnNameTable->isEnabled());
        d->chkOneScript->setChecked(true);
        EXPECT_FALSE(d->chkDir->isChecked());
        EXPECT_FALSE(d->chkDir->isEnabled());
        EXPECT_FALSE(d->cmbNameTable->isEnabled());
        EXPECT_FALSE(d->btnNameTable->isEnabled());
        d->chkOneScript->setChecked(false);
        EXPECT_TRUE(d->chkDir->isEnabled());
        EXPECT_FALSE(d->chkDir->isChecked()) << "stays unticked";
        return int(QDialog::Rejected);
    });
    QString path, table;
    TfrmScriptOption::ShowWindow(cw, path, table);
}

TEST_F(ScriptOptionDialogTest, ToolMenuMode_NameTableDisabledAndEveryEntryKept) {
    const QStringList entries{QStringLiteral("ORCL=HR.NAMES"), QStringLiteral("TEST=X.Y")};
    G_ScriptOption.NameTable = entries;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("スクリプト出力オプション"));
        EXPECT_EQ(d->pnlButtons->btnOk->text(), QStringLiteral("OK"));
        EXPECT_EQ(d->OwnerForm(), nullptr);
        EXPECT_FALSE(d->lblNameTable->isEnabled());
        EXPECT_FALSE(d->cmbNameTable->isEnabled());
        EXPECT_FALSE(d->btnNameTable->isEnabled());
        EXPECT_TRUE(d->cmbNameTable->Text().isEmpty());
        d->chkSameName->setChecked(false);
        d->txtDir->setText(QStringLiteral("/tmp/x"));
        return clickOk(d);
    });
    EXPECT_TRUE(TfrmScriptOption::ShowWindow());
    EXPECT_EQ(G_ScriptOption.NameTable, entries);
    EXPECT_FALSE(G_ScriptOption.SameName);
    EXPECT_EQ(G_ScriptOption.Path, QStringLiteral("/tmp/x/"));
    EXPECT_TRUE(server->statements().filter(QStringLiteral("SCRIPT_NAME FROM")).isEmpty());
}

TEST_F(ScriptOptionDialogTest, TheOwnersDatabaseEntryIsShownAndWrittenBack) {
    G_ScriptOption.NameTable = {QStringLiteral("TEST=X.Y"), QStringLiteral("orcl=HR.NAMES")};
    server->on(QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM SCOTT.NAME_MAP"))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"OBJECT_NAME", FieldType::Varchar2},
                  {"OBJECT_TYPE", FieldType::Varchar2},
                  {"SCRIPT_NAME", FieldType::Varchar2}});
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
        EXPECT_EQ(d->cmbNameTable->Text(), QStringLiteral("HR.NAMES"));
        d->cmbNameTable->setText(QStringLiteral("SCOTT.NAME_MAP"));
        return clickOk(d);
    });
    QString path, table;
    ASSERT_TRUE(TfrmScriptOption::ShowWindow(cw, path, table));
    EXPECT_EQ(table, QStringLiteral("SCOTT.NAME_MAP"));
    EXPECT_EQ(G_ScriptOption.NameTable,
              (QStringList{QStringLiteral("TEST=X.Y"), QStringLiteral("ORCL=SCOTT.NAME_MAP")}));
    EXPECT_EQ(checks(QStringLiteral("SCOTT.NAME_MAP")), 1);

    // An empty name table is accepted without a query and removes the entry.
    qzo::test::ScriptedResponder second;
    second.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
        d->cmbNameTable->setText(QString());
        return clickOk(d);
    });
    ASSERT_TRUE(TfrmScriptOption::ShowWindow(cw, path, table));
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(G_ScriptOption.NameTable, QStringList{QStringLiteral("TEST=X.Y")});
    EXPECT_EQ(server->statements().filter(QStringLiteral("SCRIPT_NAME FROM")).size(), 1);
}

TEST_F(ScriptOptionDialogTest, Ok_RefusesAnEmptyTargetAndAnUnusableOrHostileNameTable) {
    server->on(QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM HR.EMP"))
        .fails(904, QStringLiteral("ORA-00904: \"SCRIPT_NAME\": invalid identifier"));
    qzo::test::ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmScriptOption>([&](TfrmScriptOption* d) {
            d->txtDir->setText(QStringLiteral("  "));
            EXPECT_EQ(clickOk(d), int(QDialog::Rejected)) << "stays open";
            d->txtDir->setText(QStringLiteral("/tmp/out"));
            d->cmbNameTable->setText(QStringLiteral("HR.EMP"));
            EXPECT_EQ(clickOk(d), int(QDialog::Rejected)) << "lacks the columns";
            d->cmbNameTable->setText(QStringLiteral("HR.EMP; DROP TABLE HR.EMP"));
            EXPECT_EQ(clickOk(d), int(QDialog::Rejected)) << "hostile";
            return int(QDialog::Rejected);
        })
        .answer(mb::IDOK)
        .answer(mb::IDOK)
        .answer(mb::IDOK);
    QString path, table;
    EXPECT_FALSE(TfrmScriptOption::ShowWindow(cw, path, table));
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("出力先を指定してください。"));
    EXPECT_EQ(responder.messages()[1].text, kWarnTable);
    EXPECT_EQ(responder.messages()[2].text, kWarnTable);
    const QStringList sent = server->statements().filter(QStringLiteral("SCRIPT_NAME FROM"));
    EXPECT_EQ(sent,
              QStringList{QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM HR.EMP")})
        << "nothing of the hostile text reaches the server";
}

TEST_F(ScriptOptionDialogTest, NameTableDropsDownTheLoginUsersTablesAndOpensTheEditor) {
    qzo::app::CatalogSnapshot snapshot;
    QStringList seen;
    qzo::app::catalog().Provide<qzo::connection::SvcNameTableEditor>([&](TfrmObject* owner) {
        EXPECT_EQ(owner, cw);
        seen = G_ScriptOption.NameTable;
        G_ScriptOption.NameTable = NameTableSettingWith(G_ScriptOption.NameTable, QStringLiteral("ORCL"),
                                                        QStringLiteral("SCOTT.SCRIPT_NAMES"));
    });
    server->onFragment(QStringLiteral("FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B"))
        .returns({{"OBJECT_NAME", FieldType::Varchar2}}, {{"DEPT"}, {"EMP"}});
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([](TfrmScriptOption* d) {
        d->cmbNameTable->setText(QStringLiteral("HR.X"));
        d->cmbNameTableDropDown();
        EXPECT_EQ(d->cmbNameTable->count(), 2);
        EXPECT_EQ(d->cmbNameTable->itemText(1), QStringLiteral("EMP"));
        EXPECT_EQ(d->cmbNameTable->Text(), QStringLiteral("HR.X")) << "the typed text stays";
        d->btnNameTable->click();
        EXPECT_EQ(d->cmbNameTable->Text(), QStringLiteral("SCOTT.SCRIPT_NAMES"));
        return int(QDialog::Rejected);
    });
    QString path, table;
    TfrmScriptOption::ShowWindow(cw, path, table);
    EXPECT_EQ(seen, QStringList{QStringLiteral("ORCL=HR.X")}) << "the editor reads the combo's table";
}

TEST_F(ScriptOptionDialogTest, BrowseAsksForTheScriptFileOrTheFolder) {
    const QString dir = m_dir.path();
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([&](TfrmScriptOption* d) {
        struct Case {
            bool oneScript;
            QString chosen, shown;
        };
        const Case cases[] = {
            {true, dir + QStringLiteral("/all"), dir + QStringLiteral("/all.sql")},
            {true, dir + QStringLiteral("/all.txt"), dir + QStringLiteral("/all.txt")},
            {false, dir, dir},
        };
        for (const Case& c : cases) {
            d->chkOneScript->setChecked(c.oneScript);
            qzo::test::ScriptedResponder browse;
            browse.answerDialogOf<QFileDialog>([&](QFileDialog* f) {
                EXPECT_EQ(f->objectName(),
                          c.oneScript ? QStringLiteral("dlgSave") : QStringLiteral("dlgFolder"));
                f->selectFile(c.chosen);
                return int(QDialog::Accepted);
            });
            d->btnDialogClick();
            EXPECT_EQ(d->txtDir->text(), c.shown) << c.chosen.toStdString();
        }
        return int(QDialog::Rejected);
    });
    QString path, table;
    EXPECT_FALSE(TfrmScriptOption::ShowWindow(cw, path, table));
}
