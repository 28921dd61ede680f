// The dump listing names its dump and SQL file on the tool's command line,
// where a blank or a comma starts the parameter's next value.

#include "transfer_fixture.h"

#include "controls/input_controls.h"
#include "platform/dialogs.h"
#include "transfer/dump_contents.h"
#include "transfer/impdp_params.h"
#include "transfer/impdp_window.h"

#include <QListWidget>

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Records its arguments and writes sqlfile.txt as the SQL file it is asked
// for, into the dump folder; the name's double quotes are the tool's own.
const char* kListingTool = R"SH(#!/bin/sh
d="$(dirname "$0")"
: > "$d/impdp.args"
for a in "$@"; do
  printf '%s\n' "$a" >> "$d/impdp.args"
  case "$a" in
    SQLFILE=*) s="${a#*:}"; s="${s%\"}"; cp "$d/sqlfile.txt" "$d/../dump/$s" ;;
  esac
done
exit 0
)SH";

class ListingFileNameTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_saved = G_ImpdpOption;
        G_ImpdpOption = TImpdpOption();
        G_ImpdpOption.ProcessMax = QStringLiteral("1");
        writeBinFile(QStringLiteral("impdp"), kListingTool);
        QFile(bin(QStringLiteral("impdp")))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeBinFile(QStringLiteral("sqlfile.txt"), "CREATE TABLE \"SCOTT\".\"EMP\" (\n");
        server->on(kImpdpDirectoriesSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server->on(kImpdpDirectoryPathSql)
            .returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        cw = open();
        w = TfrmImpdp::ShowWindow(cw);
        w->show();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ImpdpOption = m_saved;
    }

    TfrmObject* cw = nullptr;
    TfrmImpdp* w = nullptr;

private:
    TImpdpOption m_saved;
};

}  // namespace

TEST_F(ListingFileNameTest, ADumpNameWithABlankOrACommaReachesTheToolAsOneName) {
    struct Case {
        QString dump;
        QStringList args;  // DUMPFILE and SQLFILE as the tool reads them
    };
    const Case cases[] = {
        {QStringLiteral("EXPDAT.DMP"),
         {QStringLiteral("DUMPFILE=DATA_PUMP_DIR:EXPDAT.DMP"),
          QStringLiteral("SQLFILE=DATA_PUMP_DIR:EXPDAT.DMP.SQL")}},
        {QStringLiteral("月次 バックアップ.dmp"),
         {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:月次 バックアップ.dmp\""),
          QStringLiteral("SQLFILE=\"DATA_PUMP_DIR:月次 バックアップ.dmp.SQL\"")}},
        {QStringLiteral("a,b.dmp"),
         {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:a,b.dmp\""),
          QStringLiteral("SQLFILE=\"DATA_PUMP_DIR:a,b.dmp.SQL\"")}},
    };
    for (const Case& c : cases) {
        w->txtImpdpFile->setText(c.dump);
        qzo::test::ScriptedResponder responder;
        QStringList shown;
        responder.answer(mb::IDYES).answerDialog([&shown](QDialog* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("lstObject"));
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            return int(QDialog::Rejected);
        });
        w->btnListClick();
        const QStringList args = recordedArgs(QStringLiteral("impdp"));
        ASSERT_EQ(args.size(), 3) << c.dump.toStdString();
        EXPECT_EQ(args.mid(0, 2), c.args) << c.dump.toStdString();
        // The SQL file the tool wrote for that name is the one read.
        EXPECT_EQ(shown, QStringList{QStringLiteral("SCOTT.EMP")}) << c.dump.toStdString();
    }
}
