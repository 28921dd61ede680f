// The LOB editor: values in and out, the dump question, pictures and files.

#include "app/server_release.h"
#include "controls/memo.h"
#include "db/errors.h"
#include "grid/lob_editor.h"
#include "grid_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "support/dialog_responder.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

using namespace qzo::grid;
using qzo::db::ColumnInfo;
using qzo::db::FieldType;
using qzo::db::Value;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {
const ColumnInfo kBlob{"DATA", FieldType::Blob};
const ColumnInfo kClob{"NOTE", FieldType::Clob};
}  // namespace

TEST(LobEditor, TextAndBinaryRoundTrip) {
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i));
    QByteArray out;
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmLob>([](TfrmLob* d) {
        EXPECT_EQ(d->pagData->currentWidget(), d->tabBinary);
        EXPECT_TRUE(d->pagData->isTabVisible(d->pagData->indexOf(d->tabOther)));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(TfrmLob::ShowWindow(kBlob, Value(qzo::db::makeMemoryLob(bytes)), out, false,
                                    qzo::app::release::kOracle19, false, QStringLiteral("UTF8")));
    EXPECT_EQ(out, bytes);

    responder.answerDialogOf<TfrmLob>([](TfrmLob* d) {
        EXPECT_EQ(d->pagData->currentWidget(), d->tabText);
        EXPECT_FALSE(d->pagData->isTabVisible(d->pagData->indexOf(d->tabOther)));
        EXPECT_EQ(d->txtData->Text(), QStringLiteral("日本語"));
        d->txtData->SetText(QStringLiteral("新しい値"));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(TfrmLob::ShowWindow(kClob, Value(qzo::db::makeMemoryLob(QStringLiteral("日本語"))), out,
                                    false, qzo::app::release::kOracle19, false, QStringLiteral("UTF8")));
    const QString expected = QStringLiteral("新しい値");
    EXPECT_EQ(out,
              QByteArray(reinterpret_cast<const char*>(expected.utf16()), expected.size() * 2));  // UTF-16 LE
}

TEST(LobEditor, DumpAsksFrom5000Bytes) {
    for (int size : {4999, 5000}) {
        QByteArray out;
        ScriptedResponder responder;
        if (size == 5000)
            responder.answer(mb::IDNO);
        responder.answerDialogOf<TfrmLob>([size](TfrmLob* d) {
            EXPECT_EQ(d->txtBinary->toPlainText().isEmpty(), size == 5000);
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(TfrmLob::ShowWindow(kBlob, Value(QByteArray(size, 'z')), out, false,
                                         qzo::app::release::kOracle19, false, QString()));
        if (size == 5000) {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QStringLiteral("5000バイト以上ありますが表示しますか？"));
            EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
        } else {
            EXPECT_TRUE(responder.messages().isEmpty());
        }
    }
}

TEST(LobEditor, UndecodablePictureShowsEmptyAndReadOnlyDisablesOkAndLoad) {
    QByteArray out;
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmLob>([](TfrmLob* d) {
        EXPECT_EQ(d->pagData->currentWidget(), d->tabBMPImage);
        EXPECT_TRUE(d->imgBmp->pixmap().isNull());
        EXPECT_FALSE(d->btnOk->isEnabled());
        EXPECT_FALSE(d->btnLoadFromFile->isEnabled());
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmLob::ShowWindow(kClob, Value(qzo::db::makeMemoryLob(QStringLiteral("BM not a picture"))),
                                     out, true, qzo::app::release::kOracle19, false, QString()));
}

TEST(LobEditor, FileRoundTripAndAMissingFileIsReported) {
    QTemporaryDir dir;
    QByteArray value("\x00\x01\xFF binary", 10);
    TfrmLob dlg(value, qzo::platform::TextEncoding::Ansi);
    ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK).answer(mb::IDOK);
    const QString path = dir.filePath(QStringLiteral("v.bin"));
    EXPECT_TRUE(dlg.SaveToFile(path));
    value = "other";
    EXPECT_FALSE(dlg.LoadFromFile(dir.filePath(QStringLiteral("missing.bin"))));
    EXPECT_EQ(value, QByteArray("other"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING);
    EXPECT_TRUE(dlg.LoadFromFile(path));
    EXPECT_EQ(value, QByteArray("\x00\x01\xFF binary", 10));
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}

namespace {

// A LOB whose content is a round trip to the server: it notes the thread of
// each read, and fails with the error given.
class ServerLob : public qzo::db::LobLocator {
public:
    // failWith: the ORA code the read ends with; userCancel: as the connection
    // gives it when the user's Esc cancelled the read.
    explicit ServerLob(QString text, int failWith = 0, bool userCancel = false)
        : m_text(std::move(text)), m_failWith(failWith), m_userCancel(userCancel) {}
    bool isBinary() const override { return false; }
    qint64 length() override { return m_text.size(); }
    QString readText() override {
        note();
        return m_text;
    }
    QByteArray readBytes() override {
        note();
        return m_text.toUtf8();
    }
    bool readsFromServer() const override { return true; }

    std::atomic<int> reads{0}, readsOnUiThread{0};

private:
    void note() {
        ++reads;
        if (qzo::platform::onUiThread())
            ++readsOnUiThread;
        if (m_failWith) {
            const qzo::db::EOracleError e(m_failWith,
                                          QStringLiteral("ORA-%1").arg(m_failWith, 5, 10, QChar(u'0')));
            if (m_userCancel)
                e.SetCancelledByUser();
            throw e;
        }
    }
    QString m_text;
    int m_failWith;
    bool m_userCancel;
};

using LobRead = gridtest::GridTest;

}  // namespace

// A LOB of a fetched row is read as a call of its connection, off the
// user-interface thread: when the grid's cell editor starts with it, the grid
// copies the cell, or the LOB editor opens.
TEST_F(LobRead, ALobOnTheServerIsReadThroughItsConnection) {
    const std::vector<ColumnInfo> cols = {{"ID", FieldType::Number, 22, 6, 0},
                                          {"DOC", FieldType::Clob, 4000}};
    auto lob = std::make_shared<ServerLob>(QStringLiteral("長い文書"));
    open({{1, Value(qzo::db::LobPtr(lob))}}, cols, QStringLiteral("SELECT ID, DOC FROM DOCS"));
    key(Qt::Key_Right);
    ASSERT_EQ(grid->SelectedField(), 1);
    QGuiApplication::clipboard()->clear();
    grid->SelectedRows().Clear();  // the one cell, not the record
    grid->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("長い文書"));

    QByteArray out;
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmLob>([](TfrmLob* d) {
        EXPECT_EQ(d->txtData->Text(), QStringLiteral("長い文書"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmLob::ShowWindow(kClob, grid->DataLink()->ValueAt(0, 1), out, false,
                                     qzo::app::release::kOracle19, false, QStringLiteral("UTF8"), false,
                                     &conn));
    EXPECT_EQ(lob->reads, 3);
    EXPECT_EQ(lob->readsOnUiThread, 0);
}

// A read the user stopped reaches the caller as its ORA-01013 (told as any
// stopped statement) without the editor; another failure, the same code sent
// for another reason too, is told in a box.
TEST_F(LobRead, ALobReadThatFailsOpensNoEditor) {
    struct Case {
        int error;
        bool stopped;
    };
    for (const Case c :
         {Case{qzo::db::ora::UserCancel, true}, Case{qzo::db::ora::UserCancel, false}, Case{22922, false}}) {
        SCOPED_TRACE(testing::Message() << c.error << (c.stopped ? " stopped" : ""));
        QByteArray out("before");
        ScriptedResponder responder;
        if (!c.stopped)
            responder.answer(mb::IDOK);
        const Value value(
            qzo::db::LobPtr(std::make_shared<ServerLob>(QStringLiteral("x"), c.error, c.stopped)));
        try {
            TfrmLob::ShowWindow(kClob, value, out, false, qzo::app::release::kOracle19, false, QString(),
                                false, &conn);
            ADD_FAILURE() << "the editor opened";
        } catch (const qzo::db::EOracleError& e) {
            EXPECT_TRUE(c.stopped) << e.what();
            EXPECT_EQ(e.ErrorCode(), qzo::db::ora::UserCancel);
        } catch (const qzo::platform::EAbort&) {
            EXPECT_FALSE(c.stopped);
        }
        EXPECT_EQ(responder.messages().size(), c.stopped ? 0 : 1);
        EXPECT_TRUE(out.isEmpty());
    }
}
