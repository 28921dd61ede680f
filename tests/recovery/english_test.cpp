// The recovery dialog and the recovery messages in English, with their values
// filled in.

#include "recovery/recovery_dialog.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_start.h"
#include "recovery/recovery_store.h"

#include "support/english_interface.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::recovery;

namespace {

QStringList RowTexts(const QTreeWidget* list, int row) {
    QStringList cells;
    for (int c = 0; c < list->columnCount(); ++c)
        cells << list->topLevelItem(row)->text(c);
    return cells;
}

TEST(RecoveryInEnglish, TheDialogShowsEveryTextInEnglish) {
    qzo::test::EnglishInterface english;
    TFoundEntry readable;
    readable.entry = TRecoveryEntry();
    readable.entry->window.kind = QStringLiteral("PACKAGE");
    readable.entry->text = "PACKAGE PKG_A IS";
    // A file of a newer program: its reason comes from reading it.
    TFoundEntry unreadable;
    unreadable.path = QStringLiteral("/tmp/r/1-1-1.qzr.unreadable");
    QByteArray newer = EncodeEntry(*readable.entry);
    newer.replace(0, newer.indexOf('\n'), QByteArrayLiteral("QZORECOVERY 99"));
    EXPECT_FALSE(DecodeEntry(newer, &unreadable.reason));

    TfrmRecovery dialog({readable, unreadable});
    EXPECT_EQ(qzo::test::JapaneseLeftIn(&dialog), "");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Recover Contents"));
    EXPECT_EQ(dialog.btnRestoreAll->text(), QStringLiteral("Recover &All"));
    EXPECT_EQ(RowTexts(dialog.lstEntry, 0),
              (QStringList{QString(), QStringLiteral("PACKAGE"), QStringLiteral("(no connection)"),
                           QStringLiteral("(new)"), QString(), QStringLiteral("PACKAGE PKG_A IS")}));
    EXPECT_EQ(RowTexts(dialog.lstEntry, 1),
              (QStringList{QStringLiteral("Unreadable"), QStringLiteral("(unreadable)"), QString(),
                           QStringLiteral("1-1-1.qzr.unreadable"), QString(),
                           QStringLiteral("The file was written by a newer version of the program.")}));
    EXPECT_EQ(dialog.lstEntry->topLevelItem(1)->toolTip(3),
              QStringLiteral("The unreadable file has been kept as: /tmp/r/1-1-1.qzr.unreadable"));
    dialog.lstEntry->setCurrentItem(dialog.lstEntry->topLevelItem(0));
    dialog.btnRestore->click();
    EXPECT_EQ(dialog.lstEntry->topLevelItem(0)->text(0), QStringLiteral("Recover"));
}

TEST(RecoveryInEnglish, TheReasonsAFileCannotBeReadAreInEnglish) {
    qzo::test::EnglishInterface english;
    const QByteArray good = EncodeEntry(TRecoveryEntry());
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {QByteArrayLiteral("hello\n"), "This is not a recovery file."},
        {good.left(good.indexOf('\n') + 3), "The file is cut short."},
        {good + "x", "The file is damaged."},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_FALSE(DecodeEntry(c.bytes, &reason)) << c.reason;
        EXPECT_EQ(reason, QString::fromLatin1(c.reason));
    }
}

TEST(RecoveryInEnglish, TheMessagesFillInTheirValues) {
    qzo::test::EnglishInterface english;
    TRecoveryWindow w;
    w.kind = QStringLiteral("PACKAGE");
    EXPECT_EQ(TRecoveryStart::FailedText(w),
              QStringLiteral("The contents of PACKAGE could not be recovered. They will be offered again at "
                             "the next start."));
    // The windows whose kind is stored by its Japanese name are named in English.
    w.kind = QStringLiteral("SQL 実行");
    EXPECT_EQ(TRecoveryStart::FailedText(w),
              QStringLiteral("The contents of Execute SQL could not be recovered. They will be offered again "
                             "at the next start."));
    w.kind = QStringLiteral("スクリプト実行");
    EXPECT_EQ(EntryKindText(w), QStringLiteral("Run Script"));
    EXPECT_EQ(
        TRecoveryStart::PasswordsMaskedText({QStringLiteral("DATABASE LINK  (new)"), QStringLiteral("SQL")}),
        QStringLiteral("Passwords are not saved, so the recovered contents show \"********\" in their "
                       "place. Enter the passwords again before you run them.\r\n\r\nDATABASE LINK  "
                       "(new)\r\nSQL"));
    EXPECT_EQ(TRecoveryStart::WaitingText(),
              QStringLiteral("The unsaved contents open when you log on to their database."));
    EXPECT_EQ(TRecovery::WriteFailedText(QStringLiteral("No space left on device.")),
              QStringLiteral("The recovery copy could not be saved. No space left on device."));
    EXPECT_EQ(TRecovery::NotKeptText(),
              QStringLiteral("What is not saved is lost if the program ends abnormally."));
}

}  // namespace
