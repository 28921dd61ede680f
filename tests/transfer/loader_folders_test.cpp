// Where SQL*Loader writes its own files: a log, bad or discard file in a folder
// that is not there is refused before anything starts, instead of reaching the
// loader as a bare name that it writes into the folder it runs in.

#include "transfer_fixture.h"

#include "controls/memo.h"
#include "transfer/loader_window.h"

#include <QApplication>
#include <QTabWidget>

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class LoaderFoldersTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_saved = G_LoadOption;
        G_LoadOption = OptionDefaults(LoadOptionFields());
        installTool(QStringLiteral("sqlldr"));
        server
            ->on(QStringLiteral(
                "SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"))
            .returns({{"RTRIM(OWNER)", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP"}});
        cw = open();
        w = TfrmLoader::ShowWindow(cw, QString());
        w->show();
        control = m_home.filePath(QStringLiteral("EMP.CTL"));
        QFile f(control);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("LOAD DATA\r\n");
        f.close();
        w->pagMain->setCurrentWidget(w->tabLoad);
        w->txtControlFile->setText(control);
        w->txtControlFileExit();
        w->txtDataFile->clear();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_LoadOption = m_saved;
    }
    TfrmObject* cw = nullptr;
    TfrmLoader* w = nullptr;
    QString control;

private:
    TLoadOption m_saved;
};

}  // namespace

// A folder that is not there is named before the question, the field gets the
// focus, and nothing is written or started.
TEST_F(LoaderFoldersTest, AFileInAMissingFolderIsRefusedBeforeTheRun) {
    const QString missing = m_home.filePath(QStringLiteral("gone"));
    QApplication::setActiveWindow(&host->area);
    for (qzo::controls::TqzStrEdit* field : {w->txtLogFile, w->txtBadFile, w->txtDiscardFile}) {
        const QString kept = field->text();
        field->setText(missing + QStringLiteral("/EMP.X"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 1) << field->objectName().toStdString();
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("フォルダ %1 が見つかりません。").arg(missing));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(w->pagMain->currentWidget(), w->tabLoad);
        EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
        EXPECT_FALSE(QFileInfo::exists(bin(QStringLiteral("sqlldr.args"))));
        EXPECT_FALSE(QFileInfo::exists(m_home.filePath(QStringLiteral("work/LOAD.PRM"))));
        field->setText(kept);
    }
}
