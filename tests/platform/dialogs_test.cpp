#include "platform/dialogs.h"

#include "support/dialog_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::platform;
using qzo::test::ScriptedResponder;

namespace {
// Shows the real message box and lets `act` work on it once it is up.
int runBox(MessageRequest& request, std::function<void(QDialog*)> act) {
    bool acted = false;
    // The polls go with this call: a box that never came up leaves none behind.
    QObject scope;
    std::function<void()> poll;
    poll = [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, &scope, poll);
            return;
        }
        acted = true;
        act(box);
    };
    QTimer::singleShot(0, &scope, poll);
    const int result = showMessage(request);
    EXPECT_TRUE(acted);
    return result;
}

QStringList buttonNames(QDialog* box) {
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList names;
    for (QPushButton* b : buttons)
        names << b->objectName();
    return names;
}

MessageRequest request(unsigned flags, const QString& text = QStringLiteral("本当に削除しますか？")) {
    MessageRequest r;
    r.caption = QStringLiteral("Zentrove for Oracle");
    r.text = text;
    r.flags = flags;
    return r;
}
}  // namespace

TEST(MessageBox, ButtonGroupsAppearInTheirFixedOrder) {
    const struct {
        unsigned flags;
        QStringList names;
    } cases[] = {
        {mb::OK, {"OK"}},
        {mb::OKCANCEL, {"OK", "Cancel"}},
        {mb::ABORTRETRYIGNORE, {"Abort", "Retry", "Ignore"}},
        {mb::YESNOCANCEL, {"Yes", "No", "Cancel"}},
        {mb::YESNO, {"Yes", "No"}},
        {mb::RETRYCANCEL, {"Retry", "Cancel"}},
    };
    for (const auto& c : cases) {
        MessageRequest r = request(c.flags);
        QStringList shown;
        const int result = runBox(r, [&](QDialog* box) {
            box->adjustSize();
            shown = buttonNames(box);
            box->findChild<QPushButton*>(c.names.first())->click();
        });
        EXPECT_EQ(shown, c.names) << "flags " << c.flags;
        EXPECT_EQ(result, c.flags == mb::ABORTRETRYIGNORE                      ? mb::IDABORT
                          : c.flags >= mb::YESNOCANCEL && c.flags <= mb::YESNO ? mb::IDYES
                          : c.flags == mb::RETRYCANCEL                         ? mb::IDRETRY
                                                                               : mb::IDOK);
    }
}

TEST(MessageBox, DefaultButtonFlagChoosesTheButtonEnterPresses) {
    MessageRequest r = request(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
    QString defaultName, focused;
    const int result = runBox(r, [&](QDialog* box) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isDefault())
                defaultName = b->objectName();
        focused = box->focusWidget() ? box->focusWidget()->objectName() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(defaultName, QStringLiteral("No"));
    EXPECT_EQ(focused, QStringLiteral("No"));
    EXPECT_EQ(result, mb::IDNO);

    // A default beyond the last button is the first one.
    MessageRequest r2 = request(mb::OKCANCEL | mb::DEFBUTTON3);
    EXPECT_EQ(runBox(r2, [](QDialog* box) { QTest::keyClick(box, Qt::Key_Return); }), mb::IDOK);
}

TEST(MessageBox, EscMeansCancelOrTheOnlyOkAndIsIgnoredOtherwise) {
    MessageRequest withCancel = request(mb::YESNOCANCEL);
    EXPECT_EQ(runBox(withCancel, [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); }), mb::IDCANCEL);

    MessageRequest okOnly = request(mb::OK | mb::ICONINFORMATION);
    EXPECT_EQ(runBox(okOnly, [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); }), mb::IDOK);

    MessageRequest yesNo = request(mb::YESNO);
    bool stillOpen = false;
    EXPECT_EQ(runBox(yesNo,
                     [&](QDialog* box) {
                         QTest::keyClick(box, Qt::Key_Escape);
                         box->close();
                         stillOpen = box->isVisible();
                         box->findChild<QPushButton*>(QStringLiteral("Yes"))->click();
                     }),
              mb::IDYES);
    EXPECT_TRUE(stillOpen);
}

TEST(MessageBox, ShowsIconPlainTextChecksAndReplacedCaptions) {
    MessageRequest r =
        request(mb::YESNOCANCEL | mb::ICONQUESTION, QStringLiteral("<b>SCOTT.EMP</b> を閉じますか？"));
    r.checks = QStringList{QStringLiteral("以降のエラーを無視する"), QStringLiteral("CASCADE")};
    r.checkStates = {false, true};
    r.buttonCaptions = QStringList{QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK")};
    QStringList captions;
    Qt::TextFormat format = Qt::AutoText;
    bool hasImage = false;
    const int result = runBox(r, [&](QDialog* box) {
        for (const char* n : {"Yes", "No", "Cancel"})
            captions << box->findChild<QPushButton*>(QString::fromLatin1(n))->text();
        format = box->findChild<QLabel*>(QStringLiteral("Message"))->textFormat();
        hasImage = box->findChild<QLabel*>(QStringLiteral("Image")) != nullptr;
        box->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        box->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
        box->findChild<QPushButton*>(QStringLiteral("No"))->click();
    });
    EXPECT_EQ(result, mb::IDNO);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
                                     QStringLiteral("キャンセル")}));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(hasImage);
    EXPECT_EQ(r.checkStates, (QList<bool>{true, false}));  // written back whatever was pressed

    MessageRequest plain = request(mb::OK);
    bool plainHasImage = true;
    runBox(plain, [&](QDialog* box) {
        plainHasImage = box->findChild<QLabel*>(QStringLiteral("Image")) != nullptr;
        box->accept();  // not a button: counts as closing the box
    });
    EXPECT_FALSE(plainHasImage);
}

TEST(ScriptedResponder, AnswersInOrderAndRecordsWhatWasShown) {
    ScriptedResponder responder;
    responder.answer(mb::IDNO, {true}).answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("txtValue"))->setText(QStringLiteral("42"));
        return int(QDialog::Accepted);
    });
    MessageRequest r = request(mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2);
    r.checks = QStringList{QStringLiteral("CASCADE CONSTRAINTS")};
    EXPECT_EQ(showMessage(r), mb::IDNO);
    EXPECT_EQ(r.checkStates, QList<bool>{true});

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("行数"));
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("txtValue"));
    EXPECT_EQ(execModal(&dialog), int(QDialog::Accepted));
    EXPECT_EQ(edit->text(), QStringLiteral("42"));

    ASSERT_EQ(responder.messages().size(), 1);
    const auto& shown = responder.messages()[0];
    EXPECT_EQ(shown.caption, QStringLiteral("Zentrove for Oracle"));
    EXPECT_EQ(shown.text, QStringLiteral("本当に削除しますか？"));
    EXPECT_EQ(shown.icon(), mb::ICONWARNING);
    EXPECT_EQ(shown.defaultButton(), mb::DEFBUTTON2);
    EXPECT_EQ(shown.checks, QStringList{QStringLiteral("CASCADE CONSTRAINTS")});
    EXPECT_EQ(shown.checkStates, QList<bool>{false});
    ASSERT_EQ(responder.dialogs().size(), 1);
    EXPECT_EQ(responder.dialogs()[0].title, QStringLiteral("行数"));
    EXPECT_EQ(responder.pending(), 0);
}

TEST(ScriptedResponder, FailsOnUnexpectedBoxesDialogsAndUnusedAnswers) {
    MessageRequest r = request(mb::YESNOCANCEL);
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            EXPECT_EQ(showMessage(r), mb::IDCANCEL);  // answered as if closed
        },
        "Unexpected message box");
    QDialog dialog;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            responder.answer(mb::IDOK);
            responder.allowUnused();
            EXPECT_EQ(execModal(&dialog), int(QDialog::Rejected));
        },
        "Unexpected modal dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            responder.answer(mb::IDOK);
        },
        "never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder responder;
            responder.answerDialogOf<QFileDialog>([](QFileDialog*) { return 1; });
            execModal(&dialog);
        },
        "another kind of dialog");
    EXPECT_EQ(dialogResponder(), nullptr);  // uninstalled again
}

// The save dialog is the program's own file dialog, answered through the
// responder like every modal dialog: what it offers is what the caller gave, the
// answer comes back with the filter it was chosen under, and a cancel gives
// nothing (not the proposal).
TEST(SaveDialog, OffersWhatTheCallerGaveAndGivesBackTheAnswerWithItsFilter) {
    QTemporaryDir folder;
    const QStringList filters{QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("すべてのファイル(*.*)")};
    const QString chosen = folder.filePath(QStringLiteral("other.txt"));
    ScriptedResponder responder;
    responder
        .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("dlgSaveScript"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("名前を付けて保存"));
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
            EXPECT_EQ(d->nameFilters(), filters);
            EXPECT_EQ(QFileInfo(d->selectedFiles().value(0)).fileName(), QStringLiteral("Script.sql"));
            d->selectNameFilter(filters[1]);
            d->selectFile(chosen);
            return int(QDialog::Accepted);
        })
        .answerDialog(int(QDialog::Rejected));
    QString filter;
    EXPECT_EQ(AskSaveFile(nullptr, QStringLiteral("名前を付けて保存"), folder.path(), filters,
                          QStringLiteral("Script.sql"), QStringLiteral("dlgSaveScript"), &filter),
              chosen);
    EXPECT_EQ(filter, filters[1]);
    filter = QStringLiteral("unchanged");
    EXPECT_EQ(AskSaveFile(nullptr, QStringLiteral("名前を付けて保存"), folder.path(), filters,
                          QStringLiteral("Script.sql"), QStringLiteral("dlgSaveScript"), &filter),
              QString());
    EXPECT_EQ(filter, QStringLiteral("unchanged"));
}

// The open and folder dialogs are made and answered as the save dialog is: an
// existing file (or several, or a folder) from what the caller offered, nothing
// on a cancel.
TEST(OpenDialog, OffersExistingFilesFromWhatTheCallerGave) {
    QTemporaryDir folder;
    const QStringList filters{QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("すべてのファイル(*.*)")};
    const QString chosen = folder.filePath(QStringLiteral("a.sql"));
    ScriptedResponder responder;
    responder
        .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("dlgOpen"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("ファイルを開く"));
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
            EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
            EXPECT_EQ(d->nameFilters(), filters);
            EXPECT_EQ(QFileInfo(d->selectedFiles().value(0)).fileName(), QStringLiteral("old.sql"));
            d->selectFile(chosen);
            return int(QDialog::Accepted);
        })
        .answerDialog(int(QDialog::Rejected));
    EXPECT_EQ(AskOpenFile(nullptr, QStringLiteral("ファイルを開く"), folder.path(), filters,
                          QStringLiteral("old.sql"), QStringLiteral("dlgOpen")),
              chosen);
    EXPECT_EQ(AskOpenFile(nullptr, QStringLiteral("ファイルを開く"), folder.path(), filters,
                          QStringLiteral("old.sql"), QStringLiteral("dlgOpen")),
              QString());
}

TEST(OpenDialog, SeveralFilesComeBackWithTheFilterTheyWereChosenUnder) {
    QTemporaryDir folder;
    for (const char* name : {"a.sql", "b.sql"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList filters{QStringLiteral("SQLファイル(*.sql)"), QStringLiteral("テキストファイル(*.txt)"),
                              QStringLiteral("すべてのファイル(*.*)")};
    ScriptedResponder responder;
    responder
        .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
            EXPECT_EQ(d->selectedNameFilter(), filters[1]);  // the one offered first
            d->selectNameFilter(filters[2]);
            d->selectFile(QStringLiteral("\"a.sql\" \"b.sql\""));
            return int(QDialog::Accepted);
        })
        .answerDialog(int(QDialog::Rejected));
    QString filter = filters[1];
    const QStringList files = AskOpenFiles(nullptr, QStringLiteral("ファイルの選択"), folder.path(), filters,
                                           QStringLiteral("dlgOpenFile"), &filter);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(QFileInfo(files[0]).fileName(), QStringLiteral("a.sql"));
    EXPECT_EQ(QFileInfo(files[1]).fileName(), QStringLiteral("b.sql"));
    EXPECT_EQ(filter, filters[2]);
    EXPECT_TRUE(AskOpenFiles(nullptr, QStringLiteral("ファイルの選択"), folder.path(), filters,
                             QStringLiteral("dlgOpenFile"), &filter)
                    .isEmpty());
    EXPECT_EQ(filter, filters[2]);  // a cancel leaves it
}

TEST(FolderDialog, OffersFoldersOnlyAndGivesBackTheChosenOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString sub = QDir(folder.path()).filePath(QStringLiteral("sub"));
    ScriptedResponder responder;
    responder
        .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("dlgFolder"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("フォルダ選択"));
            EXPECT_EQ(d->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(d->testOption(QFileDialog::ShowDirsOnly));
            EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
            d->selectFile(sub);
            return int(QDialog::Accepted);
        })
        .answerDialog(int(QDialog::Rejected));
    EXPECT_EQ(
        QDir(AskFolder(nullptr, QStringLiteral("フォルダ選択"), folder.path(), QStringLiteral("dlgFolder")))
            .canonicalPath(),
        QDir(sub).canonicalPath());
    EXPECT_EQ(AskFolder(nullptr, QStringLiteral("フォルダ選択"), folder.path(), QStringLiteral("dlgFolder")),
              QString());
}
