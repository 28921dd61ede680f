// The LOB editor: values in and out, the dump question, pictures and files.

#include "app/server_release.h"
#include "controls/memo.h"
#include "grid/lob_editor.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
