// The editor frame in a window of a connection window on the scripted server:
// palette, files, object tree, insertion and drops, reverse search.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "frame_host.h"
#include "platform/text_file.h"
#include "sql/editor_frame.h"
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using qzo::db::FieldType;
using qzo::sql::TfraMemo;
namespace mb = qzo::platform::mb;

namespace {

// Opened without QIODevice::Text, so "\r\n" reaches the comparisons unchanged. A file that cannot
// be opened reads as an empty string.
QString readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Replaces whatever the file held. ASSERT_TRUE needs a void function and leaves this helper alone
// on failure; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// Gives the tests a fresh editor frame in its own host on an opened connection window. The editor
// settings are global, so they are saved before a test and put back after it.
class EditorFrameTest : public ConnectionTest {
protected:
    // The order matters: the base prepares the server that open() talks to, the settings must be
    // at their defaults before the frame is built from them, and the host needs the connection
    // window cw as its owner.
    void SetUp() override {
        ConnectionTest::SetUp();
        G_TextFileEncodingOption();
        m_editor = G_EditorSettings;
        // The option defaults come first and the item colours are then written over them through
        // member pointers, so a test does not depend on what an earlier one left in the global.
        G_EditorSettings = OptionDefaults(EditorSettingFields());
        for (const TEditorColorItemDef& item : EditorColorItems())
            G_EditorSettings.*item.item = item.def;
        cw = open();
        // Opening the connection sends statements of its own. Clearing them here lets a test count
        // what the frame sends, down to none.
        server->clearLog();
        host = CreateForm<FrameHost>(cw);
        frame = host->frame;
        memo = frame->txtSQL;
    }
    // The host goes before the base tears down the connection it uses. A test that has deleted the
    // host itself sets the pointer to null, which makes this delete do nothing.
    void TearDown() override {
        delete host;
        G_EditorSettings = m_editor;
        ConnectionTest::TearDown();
    }
    // Value 2 is the one under which the tests below read and write UTF-8 files without a mark.
    // SetUp sets it again, so a test may change the option freely.
    static void G_TextFileEncodingOption() { G_Option.Encoding = 2; }

    // The window has to be exposed before ShowData runs, and the pending events are handled
    // afterwards so that sizes and item positions are final. A failed ASSERT here ends the helper,
    // not the test.
    void showFrame() {
        QWidget* top = host->window();
        top->resize(1000, 700);
        host->resize(1000, 700);
        top->show();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        frame->ShowData();
        QApplication::processEvents();
    }
    // Needs a built tree, since topLevelItem(0) is null on an empty one. The item is looked up at
    // each call because a change of scope or connection rebuilds the tree.
    QTreeWidgetItem* loginNode() const { return frame->trvObject->topLevelItem(0)->child(0); }
    // Index 0 is the table node; expanding it binds TABLE as the type name.
    QTreeWidgetItem* kindNode(int index) const { return loginNode()->child(index); }
    void answerTables(const QList<const char*>& names) {
        std::vector<qzo::test::Row> rows;
        for (const char* n : names)
            rows.push_back({QString::fromLatin1(n)});
        // The three blanks are part of the match and must stay the same as in ObjectListSql. The
        // object type travels as a bind, so this fragment cannot tell tables from other kinds.
        server->onFragment(QStringLiteral("FROM   ALL_OBJECTS"))
            .returns({{"OBJECT_NAME", FieldType::Varchar2}}, rows);
    }

    TfrmObject* cw = nullptr;
    // Deleted in TearDown. The frame and memo pointers below lead into it, so a test that builds
    // another host has to fetch what it goes on using.
    FrameHost* host = nullptr;
    TfraMemo* frame = nullptr;
    TqzMemo* memo = nullptr;
    TEditorSettings m_editor;
};

// --- palette

TEST_F(EditorFrameTest, PaletteReopensAt300WhenTheRememberedWidthIsTooSmallOrTooWide) {
    showFrame();
    ASSERT_TRUE(frame->ShowToolPallete());
    EXPECT_EQ(frame->PaletteWidth(), 300);
    // 80 and 2000 lie outside the accepted widths and come back as 300, while 250 is kept. Each
    // round ends reopened, so the next drag starts from a known width.
    for (int wanted : {80, 2000, 250}) {
        // drag the splitter with the mouse to the wanted width
        QWidget* spl = frame->splPalette;
        const QPoint start = spl->rect().center();
        QTest::mousePress(spl, Qt::LeftButton, {}, start);
        // The palette gets narrower as the splitter moves right: from 300 to 80 the mouse travels
        // 220 pixels right, from 300 to 2000 it travels 1700 left.
        const QPoint end = start + QPoint(frame->PaletteWidth() - wanted, 0);
        // Built by hand so that the left button is among the held buttons, which makes the
        // movement a drag and not a hover.
        QMouseEvent move(QEvent::MouseMove, end, spl->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(spl, &move);
        QTest::mouseRelease(spl, Qt::LeftButton, {}, end);
        // Dragging itself sets no limit: even 80 and 2000 are reached here. The range is applied
        // later, when the closed palette is opened again.
        ASSERT_EQ(frame->PaletteWidth(), wanted);
        QTest::mouseClick(frame->btnToolPaletteClose, Qt::LeftButton);
        EXPECT_FALSE(frame->ShowToolPallete());
        // Closing leaves a strip 26 pixels wide to click on, and the splitter shrinks to nothing
        // so that it cannot be dragged meanwhile.
        EXPECT_EQ(frame->pnlPaletteOpen->width(), 26);
        EXPECT_EQ(frame->splPalette->width(), 0);
        QTest::mouseClick(frame->pnlPaletteOpen, Qt::LeftButton);
        EXPECT_TRUE(frame->ShowToolPallete());
        EXPECT_EQ(frame->PaletteWidth(), wanted == 250 ? 250 : 300) << wanted;
        EXPECT_EQ(frame->splPalette->width(), 5);
    }
}

TEST_F(EditorFrameTest, StoredIndexOutsideThePanelsCollapsesAllUntilOneIsOpened) {
    // The stored index takes effect in a newly built frame, so the one from SetUp is replaced
    // after the value has been written.
    delete host;
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\EDITOR"), true));
    // The panels checked below run from 0 to 4, so 7 names none of them.
    reg.WriteInteger(QStringLiteral("ToolPalleteIndex"), 7);
    reg.CloseKey();
    host = CreateForm<FrameHost>(cw);
    frame = host->frame;
    showFrame();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(frame->Panel(i)->Expanded()) << i;
    // This panel is hidden altogether, not just collapsed to its header.
    EXPECT_FALSE(frame->cpnlEditFunc->isVisible());

    QTest::mouseClick(frame->cpnlRefSearch->Header(), Qt::LeftButton);
    EXPECT_TRUE(frame->cpnlRefSearch->Expanded());
    // The index follows the panel that was opened: 2 for the reverse search, 0 for the object tree
    // further down.
    EXPECT_EQ(frame->ToolPalleteIndex(), 2);
    // a click on the open panel's header leaves it open
    QTest::mouseClick(frame->cpnlRefSearch->Header(), Qt::LeftButton);
    EXPECT_TRUE(frame->cpnlRefSearch->Expanded());
    // opening another closes it
    QTest::mouseClick(frame->cpnlObjTree->Header(), Qt::LeftButton);
    EXPECT_FALSE(frame->cpnlRefSearch->Expanded());
    EXPECT_TRUE(frame->cpnlObjTree->Expanded());
    EXPECT_EQ(frame->ToolPalleteIndex(), 0);
    QApplication::processEvents();
    // The open panel takes the palette's height less 2 * 18 + 30 = 66 pixels. The events are
    // handled first because the layout is not renewed until then.
    EXPECT_EQ(frame->cpnlObjTree->height(), frame->ctgToolPalette->height() - 2 * 18 - 30);

    // the index is kept for the next frame
    delete host;
    // Without this TearDown would delete the same host a second time.
    host = nullptr;
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\EDITOR"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("ToolPalleteIndex"), -1), 0);
    EXPECT_TRUE(reg.GetBool(QStringLiteral("ShowToolPallete"), false));
    reg.CloseKey();
}

TEST_F(EditorFrameTest, CtrlWheelStepsTheFontSizeWithin6And50) {
    showFrame();
    QWidget* vp = memo->viewport();
    // The event goes straight to the viewport. A vertical angle of 120 is one notch of a usual
    // wheel, so one call is one step.
    auto wheel = [vp](int dy, Qt::KeyboardModifiers mods) {
        const QPointF p(20, 20);
        QWheelEvent e(p, vp->mapToGlobal(p), QPoint(), QPoint(0, dy), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(vp, &e);
    };
    // Starting at 49, the first notch reaches the upper limit and the second one must stay there.
    // The lower end is tested the same way from 7, with two notches down.
    frame->spnFontSize->setValue(49);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(frame->spnFontSize->value(), 50);
    EXPECT_EQ(frame->EditorFontSize(), 50);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(frame->spnFontSize->value(), 50);
    frame->spnFontSize->setValue(7);
    wheel(-120, Qt::ControlModifier);
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(frame->spnFontSize->value(), 6);
    EXPECT_EQ(frame->EditorFontSize(), 6);
    wheel(120, Qt::NoModifier);  // without Ctrl the editor scrolls
    EXPECT_EQ(frame->spnFontSize->value(), 6);
    // over the palette's tree as well
    QWidget* tvp = frame->trvObject->viewport();
    const QPointF p(5, 5);
    QWheelEvent overTree(p, tvp->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
    // The size stood at 6, so 7 shows that the tree passed the notch on to the editor's font.
    QApplication::sendEvent(tvp, &overTree);
    EXPECT_EQ(frame->spnFontSize->value(), 7);
    // each initialisation gives the editor the program's font size again
    frame->ShowData();
    // The editor takes the program's size as it is, while the spin box shows it limited to 6 to
    // 50, so the two may differ for a size outside that range.
    EXPECT_EQ(frame->EditorFontSize(), ProgramMemoProp().FontSize);
    EXPECT_EQ(frame->spnFontSize->value(), std::clamp(ProgramMemoProp().FontSize, 6, 50));
}

TEST_F(EditorFrameTest, LeavingTheProgramEndsABoxSelection) {
    showFrame();
    // Box mode and the remembered Alt key are set directly, as if a selection with Alt held were
    // under way. If Alt is released in another program, no key-up arrives here to end it.
    memo->SetSelectionMode(smBox);
    memo->SetKeyDownAltKey(true);
    // Calls the application's signal by name, so the frame's reaction runs without the test having
    // to lose the real focus. The call is direct within one thread, so the result can be checked
    // at once.
    QMetaObject::invokeMethod(qApp, "applicationStateChanged",
                              Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    EXPECT_EQ(memo->SelectionMode(), smLine);
    EXPECT_FALSE(memo->KeyDownAltKey());
}

TEST_F(EditorFrameTest, OverwriteSaveThatFailsSaysSoAndKeepsTheModifiedFlag) {
    showFrame();
    const QString dir = m_dir.path() + "/gone";
    ASSERT_TRUE(QDir().mkpath(dir));
    writeFile(dir + "/a.sql", "x\r\n");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([dir](QFileDialog* d) {
        d->selectFile(dir + "/a.sql");
        return int(QDialog::Accepted);
    });
    frame->actOpenFileExecute();
    // The whole folder goes, because a missing file alone could simply be created again by the
    // save.
    ASSERT_TRUE(QDir(dir).removeRecursively());
    memo->setText(QStringLiteral("y"));
    // The message box is modal, so its answer has to be queued before the save is started.
    responder.answer(mb::IDOK);
    frame->actSaveFileExecute();
    // One message: a vanished file leads to the failure text, without a question about changes by
    // another program before it.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("ファイルが使用中です。")));
    EXPECT_TRUE(responder.messages()[0].text.contains(dir + "/a.sql"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_TRUE(memo->isModified());
}

TEST_F(EditorFrameTest, ShowDataOnAPlainWindowChangesNothing) {
    QWidget plain;
    // Owned by the plain window, which deletes it at the end of the test. There is no connection
    // window above it, so ShowData finds no owner and leaves the tree empty.
    auto* loose = new TfraMemo(&plain);
    loose->ShowData();
    EXPECT_EQ(loose->OwnerConnection(), nullptr);
    EXPECT_EQ(loose->trvObject->topLevelItemCount(), 0);
    EXPECT_TRUE(server->statements().isEmpty());
}

// --- files

TEST_F(EditorFrameTest, OpenReadsAllChosenFilesInNameOrder) {
    showFrame();
    const QString dir = m_dir.path();
    writeFile(dir + "/b.sql", "select b\r\nfrom dual\r\n");
    writeFile(dir + "/a.sql", QStringLiteral("select 'あ'\r\n").toUtf8());
    memo->setText(QStringLiteral("old"));
    // Unsaved text would bring up a question before the dialog, and no answer for one is queued
    // here.
    memo->setModified(false);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([dir](QFileDialog* d) {
        d->setDirectory(dir);
        // Qt's own file dialog takes several files as quoted names in this field. The order b, a
        // is deliberate: the text is joined in name order, while the path comes from the dialog's
        // order.
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"b.sql\" \"a.sql\""));
        return int(QDialog::Accepted);
    });
    frame->actOpenFileExecute();
    // The files are joined at a line break, and the final break of the last one leaves no empty
    // line at the end.
    EXPECT_EQ(memo->text(), QStringLiteral("select 'あ'\r\nselect b\r\nfrom dual"));
    EXPECT_EQ(memo->Row(), 0);
    EXPECT_EQ(memo->Col(), 0);
    // Loading clears the undo history, so Ctrl+Z cannot bring the old text back under the new
    // file's path.
    EXPECT_FALSE(memo->isUndoAvailable());
    EXPECT_FALSE(memo->isModified());
    EXPECT_EQ(frame->OpenFilePath(), dir + "/b.sql");  // the first of the dialog's list
    EXPECT_EQ(frame->lblFileName->text(), dir + "/b.sql");
}

TEST_F(EditorFrameTest, OpenKeepsEverythingWhenAFileCannotBeReadOrTheUserSaysNo) {
    showFrame();
    const QString dir = m_dir.path();
    writeFile(dir + "/a.sql", "select a\r\n");
    // b.sql cannot be read: it is a folder
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("b.sql")));
    memo->setText(QStringLiteral("kept"));
    // The modified flag is what brings up the question before the dialog.
    memo->setModified(true);
    qzo::test::ScriptedResponder responder;
    // The answers are used in the order the frame asks: Yes to discarding the text, then the
    // dialog, then OK to the read error.
    responder.answer(mb::IDYES);
    responder.answerDialogOf<QFileDialog>([dir](QFileDialog* d) {
        d->setDirectory(dir);
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"a.sql\" \"b.sql\""));
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    frame->actOpenFileExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルが保存されていませんが開きますか？"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_TRUE(responder.messages()[1].text.contains(dir + "/b.sql"));
    // a.sql could be read and still did not get into the editor, so the files are read completely
    // before the text is replaced.
    EXPECT_EQ(memo->text(), QStringLiteral("kept"));
    EXPECT_TRUE(memo->isModified());
    EXPECT_TRUE(frame->OpenFilePath().isEmpty());

    // No to the question: no dialog at all
    responder.answer(mb::IDNO);
    frame->actOpenFileExecute();
    // Two messages came from the first attempt, and the question is the third. No answer for a
    // dialog is queued, since No must end the action before one opens.
    EXPECT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(memo->text(), QStringLiteral("kept"));
}

// A file whose text the editor cannot hold (a NUL character ends it, bytes of
// another encoding become U+FFFD) is refused before anything changes: saving it
// afterwards would cut or alter it without a word.
TEST_F(EditorFrameTest, OpenRefusesAFileTheEditorCannotHoldAndKeepsEverything) {
    showFrame();
    const QString dir = m_dir.path();
    // The first case needs QByteArrayLiteral because a conversion from a plain C string would stop
    // at the zero byte. In the second, 0x93 cannot begin a UTF-8 character, so decoding fails at
    // once.
    const struct {
        const char* name;
        QByteArray bytes;
        int encoding;
        const char* message;
    } cases[] = {
        {"nul.sql", QByteArrayLiteral("begin\0null; end;\r\n"), 2, "NUL 文字を含むファイルは開けません。"},
        {"cp932-as-utf8.sql", "select '\x93\xFA\x96\x7B'\r\n", 2, "ファイルの文字コードが一致していません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.Encoding = c.encoding;
        writeFile(dir + "/" + c.name, c.bytes);
        memo->setText(QStringLiteral("kept"));
        // Keeps the question about unsaved text away, so the refusal is the one message counted
        // below.
        memo->setModified(false);
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(dir + "/" + c.name);
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        frame->actOpenFileExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QString::fromUtf8(c.message) + QStringLiteral("\r\n") + dir + "/" + c.name);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(memo->text(), QStringLiteral("kept"));
        EXPECT_TRUE(frame->OpenFilePath().isEmpty());
    }
}

TEST_F(EditorFrameTest, SaveWritesTheOpenedFileAndRefusesCharactersTheEncodingCannotHold) {
    showFrame();
    const QString dir = m_dir.path();
    writeFile(dir + "/a.sql", "select 1\r\n");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([dir](QFileDialog* d) {
        d->selectFile(dir + "/a.sql");
        return int(QDialog::Accepted);
    });
    frame->actOpenFileExecute();
    memo->setText(QStringLiteral("select 'あ' from dual"));
    frame->actSaveFileExecute();
    // The text set above has no final break, but the opened file ended with one, so the save adds
    // it again.
    EXPECT_EQ(readAll(dir + "/a.sql"), QStringLiteral("select 'あ' from dual\r\n"));
    EXPECT_FALSE(memo->isModified());

    // save as proposes Script.sql from a window without object inputs, writes
    // report.txt for the text filter and leaves the opened path alone
    responder.answerDialogOf<QFileDialog>([dir](QFileDialog* d) {
        // Checked inside the callback because the proposed name can be read only while the dialog
        // is open.
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QStringLiteral("Script.sql"));
        // The chosen filter supplies the extension: report becomes report.txt.
        d->selectNameFilter(QStringLiteral("テキストファイル(*.txt)"));
        d->selectFile(dir + "/report");
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    frame->actSaveNewFileExecute();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイルに出力しました。"));
    EXPECT_TRUE(QFile::exists(dir + "/report.txt"));
    EXPECT_EQ(frame->lblFileName->text(), dir + "/a.sql");

    // the ANSI code page has no Hangul: nothing is written, the message names it
    G_Option.Encoding = 0;
    // The file carries no byte-order mark, so the option changed just now governs this save. With
    // a mark the file's own encoding would win.
    memo->setText(QStringLiteral("select '한' from dual"));
    responder.answer(mb::IDOK);
    frame->actSaveFileExecute();
    EXPECT_TRUE(responder.messages().last().text.contains(QStringLiteral("한")));
    // The former content is intact, so the characters are checked before the file is opened for
    // writing and emptied.
    EXPECT_EQ(readAll(dir + "/a.sql"), QStringLiteral("select 'あ' from dual\r\n"));
    EXPECT_TRUE(memo->isModified());
}

// A save over the opened file gives it back as it was written: the encoding its
// byte-order mark named (whatever the options say), the mark, its LF line
// breaks (a line typed too) and a last line without a break.
TEST_F(EditorFrameTest, SaveOverTheOpenedFileKeepsItsEncodingAndLineBreaks) {
    showFrame();
    const QString dir = m_dir.path();
    // The UTF-16 literals need explicit lengths because they contain zero bytes: 2 for the mark, 2
    // for one character and 4 for CR LF make 8. The typed line has 6 units of two bytes, which
    // makes 12. Option 0 in the marked cases differs from what the mark says.
    const struct {
        const char* name;
        QByteArray bytes;
        int encoding;
        QByteArray typedLine;  // the bytes of "-- x" and its break, in the file's form
    } cases[] = {
        {"bom-utf8-lf.sql", "\xEF\xBB\xBFselect '\xE6\x97\xA5\xF0\x9F\x8D\xA3'\nfrom dual", 0, "-- x\n"},
        {"lf.sql", "select 1\nfrom dual\n", 2, "-- x\n"},
        {"bom-utf16le-crlf.sql", QByteArray("\xFF\xFE\xE5\x65\r\0\n\0", 8), 0,
         QByteArray("-\0-\0 \0x\0\r\0\n\0", 12)},
        {"crlf-no-final-break.sql", "select 1\r\nfrom dual", 2, "-- x\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.Encoding = c.encoding;
        const QString path = dir + "/" + c.name;
        writeFile(path, c.bytes);
        memo->setModified(false);  // whatever the case before left
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(path);
            return int(QDialog::Accepted);
        });
        frame->actOpenFileExecute();
        ASSERT_EQ(frame->OpenFilePath(), path);
        // The text itself is untouched, so a byte that differs afterwards comes from loading and
        // saving, not from an edit.
        memo->setModified(true);
        frame->actSaveFileExecute();
        EXPECT_TRUE(responder.messages().isEmpty());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), c.bytes);
        // The same QFile is opened again after the second save, and open() fails on a file that is
        // still open.
        saved.close();

        memo->setFocus();
        // Typed at the very start, where a mark wrongly kept as part of the text would show up in
        // front of or behind the new line.
        memo->SetRowCol(0, 0);
        QTest::keyClicks(memo, QStringLiteral("-- x"));
        QTest::keyClick(memo, Qt::Key_Return);
        frame->actSaveFileExecute();
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The new line is expected behind the mark. For the marked UTF-8 file the length is 3, so
        // the result is those three bytes, then "-- x\n", then the rest of the file.
        const qsizetype mark = c.bytes.startsWith("\xEF\xBB\xBF") ? 3
                               : c.bytes.startsWith("\xFF\xFE")   ? 2
                                                                  : 0;
        EXPECT_EQ(bytes, c.bytes.left(mark) + c.typedLine + c.bytes.mid(mark));
    }
}

// A save over the opened file that another program changed since asks first: No
// keeps that program's file and the text unsaved; Yes writes. The frame's own
// saves ask nothing the next time.
TEST_F(EditorFrameTest, SavingOverAFileChangedByAnotherProgramAsksFirst) {
    showFrame();
    G_Option.Encoding = 2;
    const QString path = m_dir.path() + "/a.sql";
    writeFile(path, "select 1 from dual\r\n");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(path);
        return int(QDialog::Accepted);
    });
    frame->actOpenFileExecute();
    memo->setText(QStringLiteral("select 2 from dual"));
    frame->actSaveFileExecute();  // its own save: no question
    EXPECT_TRUE(responder.messages().isEmpty());
    // The frame has saved since opening, so the change has to be noticed against its own last save
    // and not against the file as first read.
    writeFile(path, "select 'other program' from dual\r\n");
    memo->setText(QStringLiteral("select 3 from dual"));

    responder.answer(mb::IDNO);
    frame->actSaveFileExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("ファイルは開いた後に他のプログラムで変更されています。上書きしますか？\r\n") +
                  path);
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    // After No the other program's text is still there, and the editor keeps its own text as
    // modified, so neither side is lost.
    EXPECT_EQ(readAll(path), QStringLiteral("select 'other program' from dual\r\n"));
    EXPECT_TRUE(memo->isModified());

    responder.answer(mb::IDYES);
    frame->actSaveFileExecute();
    // The second message is the question again: declining it does not count as having seen the
    // other program's version.
    EXPECT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(readAll(path), QStringLiteral("select 3 from dual\r\n"));
    EXPECT_FALSE(memo->isModified());
    // The accepted overwrite is the new state to compare with, so this save adds no third message.
    memo->setText(QStringLiteral("select 4 from dual"));
    frame->actSaveFileExecute();
    EXPECT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(readAll(path), QStringLiteral("select 4 from dual\r\n"));
}

TEST_F(EditorFrameTest, DefaultFileNameReadsTheHostInputsByObjectType) {
    host->SetObjType(45);
    // The inputs are passed as functions and read when the name is needed. The same pair therefore
    // gives a different name once the type changes to 68.
    frame->SetNameInputs([] { return QStringLiteral("SCOTT"); }, [] { return QStringLiteral("EMP"); });
    EXPECT_EQ(frame->L_fncGetDefaultFileName(), QStringLiteral("SCOTT.EMP.sql"));
    host->SetObjType(68);
    EXPECT_EQ(frame->L_fncGetDefaultFileName(), QStringLiteral("EMP.sql"));
}

// --- object tree

TEST_F(EditorFrameTest, TreeShowsTheLoginUserAndLoadsKindsAndColumnsOnExpansion) {
    showFrame();
    QTreeWidget* tree = frame->trvObject;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("ORCL"));
    QTreeWidgetItem* user = loginNode();
    EXPECT_EQ(user->text(0), QStringLiteral("SCOTT"));
    EXPECT_EQ(TfraMemo::NodeImage(user), 3);
    EXPECT_TRUE(user->isExpanded());
    ASSERT_EQ(user->childCount(), 6);
    // The placeholder gives an unread kind an expander. It is replaced by the real names on the
    // first expansion.
    EXPECT_EQ(kindNode(0)->child(0)->text(0), QStringLiteral("dummy"));
    // Building the tree sends nothing, so showing the frame costs no query until a node is opened.
    EXPECT_TRUE(server->statements().isEmpty());

    // The answer must be registered before the node is expanded, because expanding runs the query
    // at once.
    answerTables({"DEPT", "EMP"});
    kindNode(0)->setExpanded(true);
    ASSERT_EQ(kindNode(0)->childCount(), 2);
    auto call = server->lastStatement(QStringLiteral("ALL_OBJECTS"));
    ASSERT_TRUE(call);
    // The last argument false means that this connection is not in DBA mode, so the login user's
    // views are expected.
    EXPECT_EQ(call->sql, qzo::sql::ObjectListSql(QStringLiteral("TABLE"), cw->DBVer, false));
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(call->bind(QStringLiteral("TYPENAME")), qzo::db::Value(QStringLiteral("TABLE")));

    server->onFragment(QStringLiteral("A.COLUMN_NAME"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}, {"ENAME"}});
    // The rows keep the server's order, so the second child is EMP, whose name is bound as
    // TABLENAME below.
    QTreeWidgetItem* emp = kindNode(0)->child(1);
    emp->setExpanded(true);
    ASSERT_EQ(emp->childCount(), 2);
    EXPECT_EQ(TfraMemo::NodeImage(emp->child(0)), 138);
    call = server->lastStatement(QStringLiteral("A.COLUMN_NAME"));
    EXPECT_EQ(call->sql, qzo::sql::ColumnListSql(cw->DBVer));
    EXPECT_EQ(call->bind(QStringLiteral("TABLENAME")), qzo::db::Value(QStringLiteral("EMP")));
    // loaded nodes are not read again
    emp->setExpanded(false);
    emp->setExpanded(true);
    // One object list and one column list in total; closing and opening the node again added
    // nothing.
    EXPECT_EQ(server->statements().size(), 2);
}

TEST_F(EditorFrameTest, EnterKeyUpInTheTreeInsertsAtTheCaretAmongJapaneseTextAndTabs) {
    showFrame();
    answerTables({"DEPT", "EMP"});
    kindNode(0)->setExpanded(true);
    memo->setText(QStringLiteral("\tあいう\r\nx"));
    // The caret is set by display column, in which a tab and a wide character take more than one.
    // CharToCol turns the character index 2 into that column.
    memo->SetRowCol(0, memo->CharToCol(0, 2));  // after "\tあ"
    QTreeWidget* tree = frame->trvObject;
    tree->clearSelection();
    kindNode(0)->child(0)->setSelected(true);
    kindNode(0)->child(1)->setSelected(true);
    tree->setFocus();
    // an Enter that went down elsewhere inserts nothing
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(tree, &up);
    EXPECT_EQ(memo->text(), QStringLiteral("\tあいう\r\nx"));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(memo->text(), QStringLiteral("\tあDEPT, EMPいう\r\nx"));
    EXPECT_EQ(memo->Row(), 0);
    // "DEPT, EMP" has 9 characters, so the caret belongs at character 2 + 9 = 11 of the line.
    EXPECT_EQ(memo->Col(), memo->CharToCol(0, 2 + 9));  // just after the inserted names
    // Ctrl+Z in the tree undoes in the editor
    kindNode(0)->child(0)->setSelected(true);
    // The focus has to be back in the tree, or the key would reach the editor directly and not
    // test the forwarding.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->text(), QStringLiteral("\tあいう\r\nx"));
}

TEST_F(EditorFrameTest, InsertionReplacesASelection) {
    showFrame();
    memo->setText(QStringLiteral("select あ* from t"));
    // Scintilla counts positions in bytes, so the character indexes go through RowIndexToPos.
    // Characters 7 and 8, "あ*", are selected and replaced.
    memo->SendScintilla(QsciScintillaBase::SCI_SETSEL, memo->RowIndexToPos(0, 7), memo->RowIndexToPos(0, 9));
    frame->InsertAtCaret(QStringLiteral("EMPNO"));
    EXPECT_EQ(memo->text(), QStringLiteral("select EMPNO from t"));
    // The insertion starts at column 7 and EMPNO has 5 characters, so the caret ends at 12.
    EXPECT_EQ(memo->Col(), 12);
}

TEST_F(EditorFrameTest, DropsPadPastTheLastLineAndReplaceOnlyInsideTheSelection) {
    showFrame();
    answerTables({"EMP"});
    kindNode(0)->setExpanded(true);
    QTreeWidget* tree = frame->trvObject;
    tree->clearSelection();
    kindNode(0)->child(0)->setSelected(true);

    // Row 10 in a text of rows 0 to 2 takes eight added breaks, then four blanks up to column 4.
    // In the second case one character and column 3 give two blanks. The last two differ by one
    // column: 8 lies inside the selection and replaces abc, 7 is its edge and inserts in front.
    struct Case {
        const char* name;
        const char* text;
        int selStart, selEnd;  // character positions on row 0, -1 none
        int row, col;
        const char* expected;
    } cases[] = {
        {"past the last line", "a\r\nb\r\nc", -1, -1, 10, 4,
         "a\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n    EMP"},
        {"beyond the end of a line", "あ", -1, -1, 0, 3, "あ  EMP"},
        {"inside a word", "selectX", -1, -1, 0, 6, "selectEMPX"},
        {"inside the selection", "select abc from", 7, 10, 0, 8, "select EMP from"},
        {"on the selection's start column", "select abc from", 7, 10, 0, 7, "select EMPabc from"},
    };
    for (const Case& c : cases) {
        memo->setText(QString::fromUtf8(c.text));
        if (c.selStart >= 0)
            memo->SendScintilla(QsciScintillaBase::SCI_SETSEL, memo->RowIndexToPos(0, c.selStart),
                                memo->RowIndexToPos(0, c.selEnd));
        // A drop clears the tree's selection, as checked at the end of the round, so the node has
        // to be selected again for each case.
        kindNode(0)->child(0)->setSelected(true);
        frame->DropText(QStringLiteral("trvObject"), c.row, c.col);
        EXPECT_EQ(memo->text(), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_TRUE(tree->selectedItems().isEmpty()) << c.name;
    }
    EXPECT_EQ(memo->Row(), 0);

    // a drop with the program's format from the frame's own tree, as the viewport gets it
    memo->setText(QStringLiteral("x"));
    kindNode(0)->child(0)->setSelected(true);
    QMimeData data;
    // The data carries the name of the source control, not the text. The text is built from that
    // control's selection when the drop arrives.
    data.setData(qzo::sql::kDragSourceMime, "trvObject");
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    // An event made by hand belongs to no running drag, so its source() is null even though the
    // format is right. The drop is accepted and the editor is left as it was.
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // without a source widget of this frame (another program) nothing is inserted
    EXPECT_EQ(memo->text(), QStringLiteral("x"));
}

TEST_F(EditorFrameTest, OpenDefinitionGoesThroughTheCatalog) {
    showFrame();
    answerTables({"EMP"});
    kindNode(0)->setExpanded(true);
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::TOpenRequest seen;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("TfrmTable");
    kind.objectTypes = {45};
    // Records the request instead of opening a window, which is why null is enough. It refers to a
    // local variable, so this kind must not be called after the test has ended.
    kind.open = [&seen](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        seen = r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(kind);
    frame->trvObject->clearSelection();
    kindNode(0)->child(0)->setSelected(true);
    frame->actOpenDefineForTreeExecute();
    EXPECT_EQ(seen.objectType, 45);
    // The node itself holds only the text EMP; the schema is that of the user node above it.
    EXPECT_EQ(seen.schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(seen.objectName, QStringLiteral("EMP"));

    // a double click on a search row opens its parent object
    QTest::mouseClick(frame->cpnlRefSearch->Header(), Qt::LeftButton);
    // The columns are the parent object, the found name, the schema and the link. The request must
    // therefore name DEPT, not DEPTNO.
    auto* row = new QTreeWidgetItem(
        QStringList{QStringLiteral("DEPT"), QStringLiteral("DEPTNO"), QStringLiteral("HR"), QString()});
    // The type of the parent is kept in the row's data, and 45 is what leads to the kind
    // registered above.
    row->setData(0, Qt::UserRole + 1, 45);
    frame->lstObject->addTopLevelItem(row);
    QApplication::processEvents();
    // The rectangle is valid only after the opened panel and the new row have been laid out, hence
    // the events handled just before.
    const QPoint at = frame->lstObject->visualItemRect(row).center();
    QTest::mouseClick(frame->lstObject->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(frame->lstObject->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(seen.schema, QStringLiteral("HR"));
    EXPECT_EQ(seen.objectName, QStringLiteral("DEPT"));
}

// --- reverse search

TEST_F(EditorFrameTest, ReverseSearchFillsTheListAndInsertsWithSchemaAndLink) {
    showFrame();
    // The seven columns follow the order of the search statement. The second row has a null link,
    // which must lead to a name without "@".
    server->onFragment(QStringLiteral("all_dependencies"))
        .returns({{"OBJ_TYPE", FieldType::Varchar2},
                  {"OBJ_SCHEMA", FieldType::Varchar2},
                  {"OBJ_NAME", FieldType::Varchar2},
                  {"REF_OBJ_TYPE", FieldType::Varchar2},
                  {"REF_OBJ_SCHEMA", FieldType::Varchar2},
                  {"REF_OBJ_NAME", FieldType::Varchar2},
                  {"REF_DB_LINK", FieldType::Varchar2}},
                 {{"SYNONYM", "SCOTT", "S_EMP", "TABLE", "HR", "EMP", "REMOTE"},
                  {"COLUMN", "SCOTT", "O'X", "TABLE", "SCOTT", "DEPT", nullptr}});
    QTest::mouseClick(frame->cpnlRefSearch->Header(), Qt::LeftButton);
    frame->txtListSearch->setFocus();
    QTest::keyClicks(frame->txtListSearch, QStringLiteral("o'x"));
    QTest::keyClick(frame->txtListSearch, Qt::Key_Return);
    auto call = server->lastStatement(QStringLiteral("all_dependencies"));
    ASSERT_TRUE(call);
    // The text is handed over as typed; doubling the quote and changing to upper case happen
    // inside ReferenceSearchSql. In the login scope the owner list is SCOTT alone.
    EXPECT_EQ(call->sql,
              qzo::sql::ReferenceSearchSql({QStringLiteral("SCOTT")}, QStringLiteral("o'x"), cw->DBVer));
    EXPECT_TRUE(call->sql.contains(QStringLiteral("LIKE '%O''X%'")));
    ASSERT_EQ(frame->lstObject->topLevelItemCount(), 2);
    EXPECT_EQ(frame->lstObject->topLevelItem(0)->text(1), QStringLiteral("S_EMP"));

    memo->setText(QString());
    frame->lstObject->topLevelItem(0)->setSelected(true);
    frame->lstObject->topLevelItem(1)->setSelected(true);
    frame->lstObject->setFocus();
    QTest::keyClick(frame->lstObject, Qt::Key_Return);
    // The referenced object is inserted, not the found one: HR.EMP@REMOTE for the synonym S_EMP,
    // and DEPT for the column O'X. DEPT stands bare because it belongs to the login user and has
    // no link.
    EXPECT_EQ(memo->text(), QStringLiteral("HR.EMP@REMOTE DEPT"));

    // the connection switch empties the list
    frame->DBChanged();
    EXPECT_EQ(frame->lstObject->topLevelItemCount(), 0);
}

TEST_F(EditorFrameTest, ReverseSearchWithThePlaceholderMatchesEverything) {
    showFrame();
    server->onFragment(QStringLiteral("all_dependencies")).returns({{"OBJ_TYPE", FieldType::Varchar2}}, {});
    // The hint is real text in the field, so the search has to recognise it and treat it as empty.
    // Otherwise it would look for objects of that name.
    EXPECT_EQ(frame->txtListSearch->text(), QStringLiteral("(検索)"));
    QTest::mouseClick(frame->btnListSearch, Qt::LeftButton);
    auto call = server->lastStatement(QStringLiteral("all_dependencies"));
    ASSERT_TRUE(call);
    EXPECT_TRUE(call->sql.contains(QStringLiteral("LIKE '%%'")));
    EXPECT_EQ(frame->txtListSearch->text(), QStringLiteral("(検索)"));

    // the hint's grey follows a change of the scheme while the frame is open
    const auto guard = qScopeGuard([] { qzo::app::ApplyScheme(false); });
    // Both directions are tried, since a colour fixed when the frame was built could match one of
    // them by chance.
    for (const bool dark : {true, false}) {
        qzo::app::ApplyScheme(dark);
        EXPECT_EQ(frame->txtListSearch->palette().color(QPalette::Text),
                  qzo::app::SchemeColor(qzo::app::TSchemeRole::PlaceholderText, dark))
            << dark;
    }
}

// --- a look at the frame

TEST_F(EditorFrameTest, Screenshot) {
    showFrame();
    // A Japanese table name is included so that the picture also shows wide characters in the
    // tree.
    answerTables({"DEPT", "EMP", "社員"});
    QTest::mouseClick(frame->cpnlObjTree->Header(), Qt::LeftButton);
    kindNode(0)->setExpanded(true);
    memo->setText(QStringLiteral(
        "-- 社員一覧を取得する\r\nSELECT\r\n\tEMPNO\t-- 社員番号\r\n,\tENAME\t-- 氏名\r\nFROM\r\n\tEMP"));
    // Lets the expansion and the new text be laid out before the picture is taken.
    QApplication::processEvents();
    qzo::test::KeepShot(host->grab(), QStringLiteral("editor-frame"));
}

TEST_F(EditorFrameTest, ScopesListEveryUserWithPublicOrTheStoredSchemas) {
    showFrame();
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}, {"SYS"}});
    // Reads the names from the current root at each call, because a change of scope replaces the
    // items.
    auto schemas = [this] {
        QStringList names;
        QTreeWidgetItem* root = frame->trvObject->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            names << root->child(i)->text(0);
        return names;
    };
    G_Option.UserFirst = false;
    frame->cmbTree->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand.
    emit frame->cmbTree->activated(0);
    // PUBLIC is not among the server's rows; the frame adds it at the end.
    EXPECT_EQ(schemas(), QStringList({"HR", "SCOTT", "SYS", "PUBLIC"}));
    // The login user's node is opened wherever it stands, here in second place.
    EXPECT_TRUE(frame->trvObject->topLevelItem(0)->child(1)->isExpanded());
    G_Option.UserFirst = true;
    emit frame->cmbTree->activated(0);
    EXPECT_EQ(schemas(), QStringList({"SCOTT", "HR", "SYS", "PUBLIC"}));
    // Image 3 marks the login user and 2 another user, which shows that the kind moves along with
    // the node when the order changes.
    EXPECT_EQ(TfraMemo::NodeImage(frame->trvObject->topLevelItem(0)->child(0)), 3);
    EXPECT_EQ(TfraMemo::NodeImage(frame->trvObject->topLevelItem(0)->child(1)), 2);

    // the stored list of the database; an empty one leaves only the root
    frame->cmbTree->setCurrentIndex(2);
    emit frame->cmbTree->activated(2);
    EXPECT_EQ(frame->trvObject->topLevelItemCount(), 1);
    EXPECT_TRUE(schemas().isEmpty());
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\OBJECTTREE\\ORCL"), true));
    // The list is stored under the name of the database, one schema per line.
    reg.WriteString(QStringLiteral("Schema"), QStringLiteral("HR\r\nSCOTT"));
    reg.CloseKey();
    // The index is still 2, but choosing the entry again reads the stored list anew.
    emit frame->cmbTree->activated(2);
    // HR is stored first, yet SCOTT leads because UserFirst is still set. PUBLIC is not added in
    // this scope.
    EXPECT_EQ(schemas(), QStringList({"SCOTT", "HR"}));
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\EDITOR"), false));
    // The chosen scope is written to the registry at once and not just when the frame closes.
    EXPECT_EQ(reg.GetInteger(QStringLiteral("SchemaDisp"), -1), 2);
    reg.CloseKey();

    // the shown-schemas dialog cancelled: the scope stays as it was
    qzo::app::CatalogSnapshot snapshot;
    // Returning false stands for a cancelled dialog.
    qzo::app::catalog().Provide<qzo::sql::SvcShownSchemas>(
        [](QWidget*, const QString&, const QStringList&) { return false; });
    // The scope is first set to 0, so that there is a different one to fall back to.
    frame->cmbTree->setCurrentIndex(0);
    emit frame->cmbTree->activated(0);
    frame->cmbTree->setCurrentIndex(2);
    emit frame->cmbTree->activated(2);
    EXPECT_EQ(frame->cmbTree->currentIndex(), 0);
    // Four nodes are the three users and PUBLIC: the tree of the earlier scope was kept, not only
    // the entry in the box.
    EXPECT_EQ(schemas().size(), 4);
}

TEST_F(EditorFrameTest, HeaderButtonsRunTheMainWindowsEditActions) {
    // The base class has a host too, hidden by the one of this fixture, so it needs the qualified
    // name. The action must exist under this object name before the frame is shown, because the
    // buttons look for it then.
    auto* undo = new QAction(QStringLiteral("元に戻す(&U)"), &ConnectionTest::host->main);
    undo->setObjectName(QStringLiteral("actEditUndo"));
    showFrame();
    auto* button = frame->tlbHeader->findChild<QToolButton*>(QStringLiteral("btnUndo"));
    ASSERT_TRUE(button);
    // The button shares the main window's action itself, so text and enabled state follow it
    // without further code.
    EXPECT_EQ(button->defaultAction(), undo);
    EXPECT_TRUE(button->isEnabled());
    // actions the main window does not have leave their buttons disabled
    EXPECT_FALSE(frame->tlbHeader->findChild<QToolButton*>(QStringLiteral("btnSqlFormat"))->isEnabled());
    EXPECT_EQ(frame->tlbHeader->findChild<QToolButton*>(QStringLiteral("btnSaveNewFile"))->defaultAction(),
              frame->Action(QStringLiteral("actSaveNewFile")));
}

TEST_F(EditorFrameTest, ExpandAllAsksFirstAndLoadsEveryLevel) {
    showFrame();
    answerTables({"EMP"});
    server->onFragment(QStringLiteral("A.COLUMN_NAME"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    frame->trvObject->clearSelection();
    kindNode(0)->setSelected(true);
    qzo::test::ScriptedResponder responder;
    // Two answers for two calls: the first must stop before a query is sent, the second loads.
    responder.answer(mb::IDNO).answer(mb::IDYES);
    frame->actTreeExpandAllNodeExecute();
    EXPECT_TRUE(server->statements().isEmpty());
    frame->actTreeExpandAllNodeExecute();
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("情報を取得するのに時間がかかる可能性があります。\r\nノードをすべて開きますか？"));
    // One call goes through both levels, from the kind to the table and from the table to its
    // column. The ASSERT protects the access to the child below.
    ASSERT_EQ(kindNode(0)->childCount(), 1);
    EXPECT_EQ(kindNode(0)->child(0)->child(0)->text(0), QStringLiteral("EMPNO"));
    frame->actTreeCollapseAllNodeExecute();
    EXPECT_FALSE(kindNode(0)->isExpanded());
    // The table below is closed as well, so opening the kind again does not show its columns.
    EXPECT_FALSE(kindNode(0)->child(0)->isExpanded());
}

TEST_F(EditorFrameTest, CodeAssistRequestIsAnsweredOnTheConnectionWindowsQuery) {
    showFrame();
    memo->setText(QStringLiteral("select * from EM"));
    // "select * from EM" has 16 characters, so the caret stands right behind the unfinished name.
    memo->SetRowCol(0, 16);
    // Cleared so that the statements checked below can come only from the request.
    server->clearLog();
    TqzCodeAssistRequestEvent request(memo, 10, 20);
    // Sent to the frame and not to the editor, since the frame is what connects the request with
    // the connection window.
    QApplication::sendEvent(frame, &request);
    ASSERT_FALSE(server->statements().isEmpty());
    EXPECT_FALSE(cw->qryCodeAssist.SQL().isEmpty());  // the candidates were read on its query
    // Closes the candidate list before the editor under it is deleted.
    memo->CloseCodeAssist();
}

TEST_F(EditorFrameTest, DBChangedRebuildsTheTreeOnTheNewConnectionWindow) {
    showFrame();
    frame->lstObject->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("EMP")}));
    // The session answers must be in place before open(), which asks for them. They make the
    // second connection belong to HR.
    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"60"}});
    server->on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    TfrmObject* other = open(QStringLiteral("HR"), QStringLiteral("TEST"));
    // This changes the host alone. The frame takes up the new window in DBChanged, so the call
    // below has to follow.
    host->SetOwnerForm(other);
    frame->DBChanged();
    EXPECT_EQ(frame->OwnerConnection(), other);
    EXPECT_EQ(frame->trvObject->topLevelItem(0)->text(0), QStringLiteral("TEST"));
    EXPECT_EQ(loginNode()->text(0), QStringLiteral("HR"));
    // The row added by hand came from the former connection, where its name meant another object,
    // so it must be gone.
    EXPECT_EQ(frame->lstObject->topLevelItemCount(), 0);
    answerTables({"JOBS"});
    kindNode(0)->setExpanded(true);
    // The bound owner shows that the rebuilt tree asks for the new login user and not for SCOTT.
    EXPECT_EQ(server->lastStatement(QStringLiteral("ALL_OBJECTS"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("HR")));
}

TEST_F(EditorFrameTest, DraggingThePalettesFormatOverTheEditorMovesItsCaret) {
    showFrame();
    memo->setText(QStringLiteral("select\r\nfrom t"));
    memo->SetRowCol(0, 0);
    QMimeData data;
    data.setData(qzo::sql::kDragSourceMime, "lstObject");
    // Row and column begin outside the text so that the search loop starts, and a search without a
    // hit fails the ASSERT below.
    int row = -1, col = -1;
    QPoint at;
    // Where a character lies in pixels depends on the font, so the point is searched for. Leaving
    // the inner loop keeps row at 1, which ends the outer one too.
    for (int x = 1; x < 200 && row != 1; x += 3)  // a point on the second line, a few columns in
        for (int y = 1; y < 60; y += 2)
            if (memo->PosToRowCol(QPoint(x, y), &row, &col) && row == 1 && col >= 2) {
                at = QPoint(x, y);
                break;
            }
    ASSERT_EQ(row, 1);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The enter event may have moved the caret already. Back at the start, a change can come only
    // from the move event.
    memo->SetRowCol(0, 0);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(memo->Row(), 1);
    EXPECT_EQ(memo->Col(), col);
    EXPECT_FALSE(memo->FreeCaret());  // the settings switched on for the placement are restored
    // Ends the drag that the enter event began, so the editor is not left in the middle of one
    // when the test is over.
    QDragLeaveEvent leave;
    QApplication::sendEvent(memo->viewport(), &leave);
}
