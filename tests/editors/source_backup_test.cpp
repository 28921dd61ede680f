// Source backups around the source editor's compile on a connected window:
// the unit as the server has it before the text runs, and after the run only
// when the server listed no compile error.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "controls/memo.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"

#include <QDir>
#include <QFile>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using qzo::editors::kSourceErrorQuery;
using qzo::editors::SourceLiteralQuery;
using qzo::editors::TfrmSource;
namespace mb = qzo::platform::mb;

namespace {

const std::vector<qzo::db::ColumnInfo> kErrorColumns = {{"SEQUENCE", FieldType::Number},
                                                        {"LINE", FieldType::Number},
                                                        {"POSITION", FieldType::Number},
                                                        {"TEXT", FieldType::Varchar2}};

class SourceBackupTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        using namespace qzo::app;
        // The unit's DDL as the script output gives it, numbered by the runs
        // so far, so each file shows when it was taken.
        TWindowKind kind;
        kind.name = QStringLiteral("TfrmSourceScript");
        kind.objectTypes = {otProcedure};
        kind.getScript = [this](TqzDBForm*, const TScriptRequest& r) {
            return QStringLiteral("-- %1 after %2 runs\r\n").arg(r.objectName).arg(create->calls());
        };
        catalog().AddWindowKind(kind);
        server->on(SourceLiteralQuery("SCOTT", "P1", "PROCEDURE"))
            .returns({{"TEXT", FieldType::Varchar2}, {"LINE", FieldType::Number}},
                     {{"procedure p1 is begin null; end;", 1}});
        errors = &server->on(kSourceErrorQuery).returns(kErrorColumns, {});
        create = &server->onRegex("^CREATE OR REPLACE procedure").affects(0);
        G_Option.Encoding = 2;
        G_Option.UseLowerName = false;
        G_Option.SaveBeforeSrc = true;
        G_Option.SaveBeforeSrcDir = m_out.path() + "/before/";
        G_Option.SaveAfterSrc = true;
        G_Option.SaveAfterSrcDir = m_out.path() + "/after/";
        cw = open();
        ASSERT_NE(cw, nullptr);
    }
    QByteArray file(const QString& rel) const {
        QFile f(m_out.path() + "/" + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    qzo::app::CatalogSnapshot snapshot;
    QTemporaryDir m_out;
    TfrmObject* cw = nullptr;
    qzo::test::Rule* errors = nullptr;
    qzo::test::Rule* create = nullptr;
};

}  // namespace

TEST_F(SourceBackupTest, CleanCompileIsSavedBeforeAndAfter) {
    TfrmSource* w = TfrmSource::Open(cw, "SCOTT", "P1", otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(create->calls(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(file("before/SCOTT/PROCEDURE/P1.sql"), QByteArray("-- P1 after 0 runs\r\n"));
    EXPECT_EQ(file("after/SCOTT/PROCEDURE/P1.sql"), QByteArray("-- P1 after 1 runs\r\n"));
}

TEST_F(SourceBackupTest, CompileWithErrorsHasNoBackupAfter) {
    TfrmSource* w = TfrmSource::Open(cw, "SCOTT", "P1", otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    errors->then().returns(kErrorColumns, {{1, 1, 20, "PLS-00103: Encountered the symbol"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(create->calls(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルエラーが発生しました。"));
    EXPECT_EQ(file("before/SCOTT/PROCEDURE/P1.sql"), QByteArray("-- P1 after 0 runs\r\n"));
    EXPECT_FALSE(QDir(m_out.path() + "/after").exists());
}
