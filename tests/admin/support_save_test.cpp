// Saving the support information into a file whose name the program completes:
// the save dialog asked about the name as typed, not about the file written.

#include "admin_fixture.h"

#include "admin/support_info.h"
#include "app/message_boxes.h"
#include "support/save_dialog.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qzo::admin;
using namespace qzo::admin::test;
namespace mb = qzo::platform::mb;

class SupportSaveTest : public AdminTest {};

// The support information saved as "info" goes to info.txt: the save dialog
// asked about "info", so a file info.txt already there is asked about before it
// is replaced, and No leaves it as it was.
TEST_F(SupportSaveTest, AsksBeforeReplacingTheFileOfTheCompletedName) {
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("info.txt"));
    TfrmSupport window;
    window.SetLines({QStringLiteral("new")});
    for (const int answer : {mb::IDNO, mb::IDYES}) {
        SCOPED_TRACE(answer);
        {
            QFile old(written);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(old.write("old\r\n"), 5);
        }
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(qzo::test::saveAs(dir.filePath(QStringLiteral("info")))).answer(answer);
        if (answer == mb::IDYES)
            responder.answer(mb::IDOK);
        window.actSaveFileExecute();
        ASSERT_GE(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(written));
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), answer == mb::IDYES ? QByteArray("new\r\n") : QByteArray("old\r\n"));
        EXPECT_EQ(responder.messages().size(), answer == mb::IDYES ? 2 : 1)
            << "saved is said only of a file written";
    }
}
