// The files of the command line open in SQL windows without a connection.
#include "app/catalog.h"
#include "app/options.h"
#include "app/services.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "shell/sql_files.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class SqlFiles : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        RegisterAllFolders();
        qzo::app::catalog().Provide<qzo::app::SvcLogon>([](const TLogonRequest&) {});
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        m_main->show();
    }
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QList<qzo::sql::TfrmSQL*> sqlWindows() const {
        QList<qzo::sql::TfrmSQL*> windows;
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (auto* w = child->findChild<qzo::sql::TfrmSQL*>(); w && child->isVisible())
                windows << w;
        return windows;
    }

    qzo::app::CatalogSnapshot m_keepCatalog;
    TqzOption m_savedOption = G_Option;
    QTemporaryDir m_files;
    std::unique_ptr<TfrmMain> m_main;
};

}  // namespace

TEST_F(SqlFiles, EachReadableFileOpensInAWindowOfItsOwnAndAnUnreadableOneIsNamed) {
    const QString a = write(QStringLiteral("a.sql"), "SELECT 1 FROM DUAL;\n");
    const QString b = write(QStringLiteral("b.sql"), "SELECT 2 FROM DUAL;\n");
    const QString missing = m_files.filePath(QStringLiteral("missing.sql"));
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    OpenSqlFiles({a, missing, b});

    const QList<qzo::sql::TfrmSQL*> windows = sqlWindows();
    ASSERT_EQ(windows.size(), 2);
    QStringList texts;
    for (qzo::sql::TfrmSQL* w : windows) {
        texts << w->findChild<QsciScintilla*>()->text();
        EXPECT_EQ(w->OwnerForm(), nullptr) << "no connection yet";
    }
    texts.sort();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("SELECT 1 FROM DUAL;"), QStringLiteral("SELECT 2 FROM DUAL;")}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(missing)) << responder.messages()[0].text.toStdString();
    G_Option = m_savedOption;
}

TEST(AbsoluteFiles, NamesRelativeToTheStartsFolder) {
    EXPECT_EQ(AbsoluteFiles({QStringLiteral("a.sql"), QStringLiteral("../b.sql"), QStringLiteral("/x/c.sql")},
                            QStringLiteral("/home/u/work")),
              (QStringList{QStringLiteral("/home/u/work/a.sql"), QStringLiteral("/home/u/b.sql"),
                           QStringLiteral("/x/c.sql")}));
}
