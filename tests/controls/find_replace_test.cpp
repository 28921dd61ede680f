/*
 * Drives the editor's find and replace with no user present: the fixture installs a Responder, and
 * each dialog the editor opens takes the next scripted step, which fills in the controls, clicks a
 * button and returns the dialog's result. Steps must be queued before the call that opens the
 * dialog, and a dialog without a step fails the test. The checks then read the selection, the
 * text, the recorded messages and the registry, where history and window position are kept. Tests
 * of whole words, ignored blanks and wide characters skip the dialogs and call the memo's search
 * methods directly.
 */
#include "controls/find_replace_dialogs.h"
#include "controls/memo.h"

#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace qzo::controls;

using namespace qzo::platform;
using B = QsciScintillaBase;

namespace {

const QString kEditorKey = QStringLiteral("\\Software\\Brakmoor\\QZO24\\EDITOR");

// Answers dialogs in order with scripted steps and records the messages shown.
class Responder : public DialogResponder {
public:
    // Each step stands for one dialog and is used once; its return value is handed back as the
    // dialog's result.
    std::deque<std::function<int(QDialog*)>> dialogs;
    QList<MessageRequest> messages;
    // Messages are answered at once with OK and kept, so a test can count them after the search
    // has returned.
    int answerMessage(MessageRequest& request) override {
        messages << request;
        return mb::IDOK;
    }
    int answerDialog(QDialog* dialog) override {
        if (dialogs.empty()) {
            // ADD_FAILURE does not leave the function, so the return below is needed: front() on
            // an empty queue is undefined. Rejecting also lets the editor's call come to an end.
            ADD_FAILURE() << "unexpected dialog " << qPrintable(dialog->objectName());
            return QDialog::Rejected;
        }
        // The step is taken off the queue before it runs, so a dialog opened from within the step
        // would get the one after it, not the same step again.
        auto step = dialogs.front();
        dialogs.pop_front();
        return step(dialog);
    }
};

// A dialog step: type the texts, set the check boxes, press a button.
std::function<int(QDialog*)> press(const QString& button, const QString& search = QString(),
                                   const QString& replace = QString(),
                                   QList<QPair<QString, bool>> checks = {}) {
    // Captured by value, because the step runs long after press() has returned and its arguments
    // are gone.
    return [=](QDialog* d) {
        // A null string means "leave the box as the dialog filled it", while an empty but non-null
        // one would clear it. Passing {} gives a null string.
        if (!search.isNull())
            d->findChild<QComboBox*>(QStringLiteral("cmbSearch"))->setEditText(search);
        if (!replace.isNull())
            d->findChild<QComboBox*>(QStringLiteral("cmbReplace"))->setEditText(replace);
        for (const auto& c : checks)
            d->findChild<QCheckBox*>(c.first)->setChecked(c.second);
        // click() runs the button's handlers before it returns, so result() on the next line
        // already holds what they set.
        d->findChild<QPushButton*>(button)->click();
        return d->result();
    };
}

// Both sets turn the not-found message on and differ only in whether the search goes round past
// the end of the text.
const QList<QPair<QString, bool>> kMessagesAndWrap{{QStringLiteral("chkNotFindMsg"), true},
                                                   {QStringLiteral("chkResearch"), true}};
const QList<QPair<QString, bool>> kMessagesNoWrap{{QStringLiteral("chkNotFindMsg"), true},
                                                  {QStringLiteral("chkResearch"), false}};

class FindReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // History and window position outlast a test in the registry; without this, entries from
        // an earlier test would show up in the history checks. The key constant starts with a
        // backslash, which mid(1) drops here.
        RegistryStore::instance().deleteKey(RegRoot::CurrentUser, kEditorKey.mid(1));
        setDialogResponder(&responder);
        memo.resize(500, 300);
        memo.show();
    }
    // The responder is a member of the fixture, so the global pointer to it has to be cleared
    // before the fixture is destroyed.
    void TearDown() override { setDialogResponder(nullptr); }

    int selStart() const {
        // After a backward selection the caret stands before the anchor, so the start is the
        // smaller of the two. Scintilla positions count UTF-8 bytes, not characters.
        return std::min<int>(int(memo.SendScintilla(B::SCI_GETANCHOR)),
                             int(memo.SendScintilla(B::SCI_GETCURRENTPOS)));
    }

    Responder responder;
    TqzMemo memo;
};

}  // namespace

TEST_F(FindReplaceTest, History_Keeps32EntriesMostRecentFirstAndIsShared) {
    QStringList history;
    for (int i = 0; i < 40; ++i)
        TfrmEditSearchBase::PushHistory(history, QStringLiteral("t%1").arg(i));
    // Forty entries t0 to t39 went in; the oldest eight fall off, leaving t39 down to t8.
    EXPECT_EQ(history.size(), 32);
    EXPECT_EQ(history.first(), QStringLiteral("t39"));
    // t20 is still in the list, so it moves to the front instead of being added: the size stays 32
    // and no other entry is lost.
    TfrmEditSearchBase::PushHistory(history, QStringLiteral("t20"));
    EXPECT_EQ(history.size(), 32);
    EXPECT_EQ(history.first(), QStringLiteral("t20"));
    EXPECT_EQ(history.count(QStringLiteral("t20")), 1);

    memo.setText(QStringLiteral("alpha beta"));
    responder.dialogs.push_back(press(QStringLiteral("btnFindNext"), QStringLiteral("alpha")));
    memo.ShowSearchDialog();
    responder.dialogs.push_back(press(QStringLiteral("btnFindNext"), QStringLiteral("beta")));
    memo.ShowSearchDialog();
    responder.dialogs.push_back(press(QStringLiteral("btnFindNext"), QStringLiteral("alpha")));
    memo.ShowSearchDialog();
    // the replace dialog shows the same search history
    QStringList seen;
    // Reads the list without pressing anything; rejecting keeps the replace dialog from changing
    // the text.
    responder.dialogs.push_back([&](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("cmbSearch"));
        for (int i = 0; i < combo->count(); ++i)
            seen << combo->itemText(i);
        return int(QDialog::Rejected);
    });
    memo.ShowReplaceDialog();
    // Three searches leave two entries: the second "alpha" moved the first one back to the top.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    Registry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kEditorKey + QStringLiteral("\\SEARCH\\SearchItems")));
    // The whole history is one registry value, with a line end after each entry, the last one
    // included.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Text")), QStringLiteral("alpha\r\nbeta\r\n"));
}

TEST_F(FindReplaceTest, FindDialog_ProposesSelectionAndCancelKeepsEarlierText) {
    memo.setText(QStringLiteral("EMP DEPT EMP DEPT"));
    memo.SearchValue = QStringLiteral("DEPT");
    // Selects the first EMP, which the dialog must offer in place of the DEPT searched for
    // earlier.
    memo.SendScintilla(B::SCI_SETSEL, 0, 3);
    QString proposed;
    responder.dialogs.push_back([&](QDialog* d) {
        proposed = d->findChild<QComboBox*>(QStringLiteral("cmbSearch"))->currentText();
        return int(QDialog::Rejected);
    });
    memo.ShowSearchDialog();
    EXPECT_EQ(proposed, QStringLiteral("EMP"));
    // Cancelling left SearchValue at DEPT, so the next search goes from the selected EMP to the
    // DEPT at 4 and not to the EMP at 9.
    EXPECT_EQ(memo.NextSearch(), 6);
    EXPECT_EQ(memo.selectedText(), QStringLiteral("DEPT"));
    EXPECT_EQ(selStart(), 4);
}

TEST_F(FindReplaceTest, FindNext_WrapsAroundOrReportsNotFound) {
    // The matches start at 0, 6 and 12; the positions checked below are these.
    memo.setText(QStringLiteral("abc x abc y abc"));
    responder.dialogs.push_back(
        press(QStringLiteral("btnFindNext"), QStringLiteral("abc"), {}, kMessagesAndWrap));
    memo.ShowSearchDialog();
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(memo.HitText(), QStringLiteral("abc"));
    EXPECT_EQ(memo.NextSearch(), 6);
    EXPECT_EQ(memo.NextSearch(), 6);
    EXPECT_EQ(selStart(), 12);
    EXPECT_EQ(memo.NextSearch(), 6);  // wraps to the first match
    EXPECT_EQ(selStart(), 0);
    EXPECT_EQ(memo.PrevSearch(), 6);  // and back to the last
    EXPECT_EQ(selStart(), 12);
    // Going round the end in either direction is silent; a message is for a text that is not
    // found.
    EXPECT_TRUE(responder.messages.isEmpty());

    // The caret is at the last match, so without going round there is nothing ahead and the search
    // reports a miss, although the text holds three matches.
    memo.SetResearch(false);
    EXPECT_EQ(memo.NextSearch(), 7);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("検索文字列  「abc」\r\nは見つかりませんでした。"));
    EXPECT_EQ(responder.messages[0].caption, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(responder.messages[0].flags, mb::OK);
}

TEST_F(FindReplaceTest, FindMissingText_ShowsOneMessageAndKeepsCaret) {
    memo.setText(QStringLiteral("select 1 from dual"));
    // Starts in mid-text, so a search that goes round the end and still finds nothing has to put
    // the caret back at column 7.
    memo.SetRowCol(0, 7);
    responder.dialogs.push_back(
        press(QStringLiteral("btnFindNext"), QStringLiteral("zzz"), {}, kMessagesAndWrap));
    memo.ShowSearchDialog();
    // One message for the whole search, not one for the part before the end and another for the
    // part after it.
    EXPECT_EQ(responder.messages.size(), 1);
    EXPECT_EQ(memo.Col(), 7);
    EXPECT_FALSE(memo.hasSelectedText());
    EXPECT_EQ(memo.NextSearch(), 7);
    EXPECT_EQ(responder.messages.size(), 2);
}

TEST_F(FindReplaceTest, ReplaceAll_ReplacesEveryMatchOrReportsOnce) {
    memo.setText(QStringLiteral("ABC\r\nx ABC y\r\nABCABC"));
    responder.dialogs.push_back(
        press(QStringLiteral("btnAllReplace"), QStringLiteral("ABC"), QStringLiteral("X"), kMessagesAndWrap));
    memo.ShowReplaceDialog();
    EXPECT_EQ(memo.text(), QStringLiteral("X\r\nx X y\r\nXX"));
    EXPECT_TRUE(responder.messages.isEmpty());
    // The four replacements are grouped, so a single undo brings the whole text back.
    memo.undo();  // one step
    EXPECT_EQ(memo.text(), QStringLiteral("ABC\r\nx ABC y\r\nABCABC"));

    memo.setText(QStringLiteral("nothing here"));
    responder.dialogs.push_back(
        press(QStringLiteral("btnAllReplace"), QStringLiteral("ABC"), QStringLiteral("X"), kMessagesAndWrap));
    memo.ShowReplaceDialog();
    EXPECT_EQ(responder.messages.size(), 1);
    Registry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kEditorKey + QStringLiteral("\\REPLACE\\ReplaceItems")));
    // X was entered in two dialogs but is stored once, by the same rule as the search history.
    EXPECT_EQ(reg.ReadString(QStringLiteral("Text")), QStringLiteral("X\r\n"));
}

TEST_F(FindReplaceTest, MultiLineSearchText_IsSearchedButNotSplitIntoHistoryEntries) {
    memo.setText(QStringLiteral("SELECT 1\r\nFROM DUAL\r\nSELECT 1\r\nFROM DUAL"));
    // 8 characters, 2 for the line end and 9 more make 19, the end of the second line.
    memo.SendScintilla(B::SCI_SETSEL, 0, 19);  // "SELECT 1\r\nFROM DUAL"
    // The search text is left null, so the dialog looks for the selection it proposed, line end
    // included.
    responder.dialogs.push_back(press(QStringLiteral("btnFindNext"), QString(), QString(), kMessagesAndWrap));
    memo.ShowSearchDialog();
    QStringList seen;
    responder.dialogs.push_back([&](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("cmbSearch"));
        for (int i = 0; i < combo->count(); ++i)
            seen << combo->itemText(i);
        return int(QDialog::Rejected);
    });
    memo.ShowSearchDialog();
    // Stored entries are separated by line ends, so a two-line text kept as it is would come back
    // as two entries of one line each.
    EXPECT_FALSE(seen.contains(QStringLiteral("SELECT 1"))) << seen.join(u'|').toStdString();
    EXPECT_FALSE(seen.contains(QStringLiteral("FROM DUAL"))) << seen.join(u'|').toStdString();
}

TEST_F(FindReplaceTest, ReplaceAll_InAReadOnlyEditorChangesNothingAndSaysNothing) {
    memo.setText(QStringLiteral("ABC ABC"));
    memo.setReadOnly(true);
    responder.dialogs.push_back(
        press(QStringLiteral("btnAllReplace"), QStringLiteral("ABC"), QStringLiteral("X"), kMessagesAndWrap));
    memo.ShowReplaceDialog();
    EXPECT_EQ(memo.text(), QStringLiteral("ABC ABC"));
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(FindReplaceTest, Replace_ContinuesAfterTheInsertedText) {
    memo.setText(QStringLiteral("A A A"));
    responder.dialogs.push_back(
        press(QStringLiteral("btnReplace"), QStringLiteral("A"), QStringLiteral("AA"), kMessagesNoWrap));
    // With no texts given, the reopened dialog goes on with those of the step before.
    responder.dialogs.push_back(press(QStringLiteral("btnReplace")));
    responder.dialogs.push_back(press(QStringLiteral("btnCancel")));
    memo.ShowReplaceDialog();
    // The search resumes behind what was put in. After the first step the text is "AA A A" and the
    // search goes on from 2; from 0 or 1 it would hit the new letters and grow the same word
    // again.
    EXPECT_EQ(memo.text(), QStringLiteral("AA AA A"));
    EXPECT_EQ(memo.selectedText(), QStringLiteral("A"));  // the next match is ready
    EXPECT_EQ(selStart(), 6);
}

TEST_F(FindReplaceTest, Replace_WrapsToTheTopAfterTheLastMatch) {
    memo.setText(QStringLiteral("x1 x2 x3"));
    // Column 4 is just behind the x of x2, so the first match ahead is the x at 6.
    memo.SetRowCol(0, 4);
    responder.dialogs.push_back(press(QStringLiteral("btnReplace"), QStringLiteral("x"), QStringLiteral("y"),
                                      kMessagesAndWrap));              // replaces x3, wraps to x1
    responder.dialogs.push_back(press(QStringLiteral("btnReplace")));  // replaces x1
    responder.dialogs.push_back(press(QStringLiteral("btnCancel")));
    memo.ShowReplaceDialog();
    EXPECT_EQ(memo.text(), QStringLiteral("y1 x2 y3"));
    // After x1 was replaced the next match is x2 at 3; it is selected and waits, and Cancel leaves
    // it as it is.
    EXPECT_EQ(selStart(), 3);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(FindReplaceTest, IgnoringBlanks_MatchesAcrossLineEnds) {
    memo.setText(QStringLiteral("select\r\n   count(*) from t"));
    memo.SearchValue = QStringLiteral("select count");
    memo.SearchOptions = TSearchOptions{sfrDown, sfrIncludeCRLF, sfrIncludeSpace};
    EXPECT_EQ(memo.NextSearch(), 6);
    // The single blank in the search text stands for the line end and the three spaces after it.
    EXPECT_EQ(memo.selectedText(), QStringLiteral("select\r\n   count"));
    memo.SearchOptions = TSearchOptions{sfrDown, sfrWholeWord};
    memo.SearchValue = QStringLiteral("coun");
    // The selection left by the first search is dropped and the caret goes to the top, so the
    // whole text is searched: "coun" occurs only as a part of "count", which is no whole word.
    memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 0);
    EXPECT_EQ(memo.NextSearch(), 7);
}

TEST_F(FindReplaceTest, ReplaceAll_IgnoringBlanksReplacesAcrossLineEndsInOneStep) {
    // The kanji in front make byte and character positions differ: "日本 " is 3 characters but 7
    // bytes, so mixing the two would put the replacements in the wrong place.
    const QString original = QStringLiteral("日本 select\r\n  count(*) from a;\r\nselect count(x) from b");
    memo.setText(original);
    const TSearchOptions options{sfrDown, sfrIncludeCRLF, sfrIncludeSpace};
    EXPECT_EQ(memo.ReplaceAll(QStringLiteral("select count"), QStringLiteral("件数"), options), 2);
    EXPECT_EQ(memo.text(), QStringLiteral("日本 件数(*) from a;\r\n件数(x) from b"));
    EXPECT_EQ(memo.selectedText(), QStringLiteral("件数"));  // the last replacement
    memo.undo();
    EXPECT_EQ(memo.text(), original);
}

TEST_F(FindReplaceTest, ReplaceAll_EscStopsItAndLeavesTheEditorWritable) {
    QApplication::setActiveWindow(&memo);
    const QString original = QStringLiteral("ABC ").repeated(2000);
    memo.setText(original);
    // Esc pressed while the replacement runs
    QCoreApplication::postEvent(&memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    const int count = memo.ReplaceAll(QStringLiteral("ABC"), QStringLiteral("X"), TSearchOptions{sfrDown});
    EXPECT_LT(count, 2000);
    // What was replaced before the stop stays replaced, and the returned count agrees with the
    // text.
    EXPECT_EQ(memo.text().count(QStringLiteral("X")), count);
    // An editor left read-only would make the second run below change nothing.
    EXPECT_FALSE(memo.isReadOnly());
    // without Esc it goes through
    EXPECT_EQ(memo.ReplaceAll(QStringLiteral("ABC"), QStringLiteral("X"), TSearchOptions{sfrDown}),
              2000 - count);
    EXPECT_EQ(memo.text(), QStringLiteral("X ").repeated(2000));
}

TEST_F(FindReplaceTest, DialogPosition_ComesBackInsideTheDesktop) {
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(kEditorKey + QStringLiteral("\\SEARCH"), true));
        // Far beyond the edge of the screen, as if saved on a larger desktop; the key is closed
        // again before the dialog reads it.
        reg.WriteString(QStringLiteral("Left"), QStringLiteral("99999"));
        reg.WriteString(QStringLiteral("Top"), QStringLiteral("99999"));
        reg.CloseKey();
    }
    QPoint at;
    QSize size;
    responder.dialogs.push_back([&](QDialog* d) {
        at = d->pos();
        size = d->size();
        return int(QDialog::Rejected);
    });
    QString text;
    TSearchOptions options;
    bool msg = false, research = false;
    EXPECT_FALSE(TfrmEditSearch::Execute(text, options, msg, research));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The dialog is moved in until 32 pixels are left beside it: a desktop 1000 wide and a dialog
    // 300 wide give a left edge of 668.
    EXPECT_EQ(at.x(), desktop.width() - size.width() - 32);
    EXPECT_EQ(at.y(), desktop.height() - size.height() - 32);
    Registry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kEditorKey + QStringLiteral("\\SEARCH")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Left")), QString::number(at.x()));  // written back on cancel
}

// "$" and "#" are letters of an Oracle name: a whole-word EMP is not the start
// of EMP$HIST or EMP#2, in any search or replacement, with blanks ignored or not.
TEST_F(FindReplaceTest, WholeWord_NameCharactersBelongToTheWord) {
    const QString original = QString::fromUtf8("emp$hist EMP EMP#2 EMP_A 社員EMP x.EMP(𠮷 EMP)");
    const QString replaced = QString::fromUtf8("emp$hist D EMP#2 EMP_A 社員EMP x.D(𠮷 D)");
    for (const bool blanks : {false, true}) {
        TSearchOptions options{sfrDown, sfrWholeWord};
        options.set(sfrIncludeCRLF, blanks);
        options.set(sfrIncludeSpace, blanks);
        memo.setText(original);
        // The three are the EMP at 9, the one after "x." and the one before the closing bracket.
        // Case is not matched here, so emp$hist is kept out by its "$" alone; the kanji before
        // 社員EMP also belong to the word.
        EXPECT_EQ(memo.ReplaceAll(QStringLiteral("EMP"), QStringLiteral("D"), options), 3) << blanks;
        EXPECT_EQ(memo.text().toStdString(), replaced.toStdString()) << blanks;

        memo.setText(original);
        memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 0);
        EXPECT_TRUE(memo.Search(QStringLiteral("EMP"), options));
        EXPECT_EQ(selStart(), 9) << blanks;
        // Without sfrDown the same search runs towards the top.
        options.exclude(sfrDown);
        memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 20);
        EXPECT_TRUE(memo.Search(QStringLiteral("EMP"), options));
        EXPECT_EQ(selStart(), 9) << blanks;  // back over EMP_A and EMP#2
    }
}

// Characters beyond 16 bits (𠮷, an emoji), full-width and accented letters in
// either case and a letter with a combining accent are found and replaced the
// same with line ends and blanks ignored or not.
TEST_F(FindReplaceTest, WideAndCombinedCharacters_AreFoundWithBlanksIgnoredOrNot) {
    const QString original = QString::fromUtf8("x 𠮷野家 ＳＥＬＥＣＴ cafe\u0301 😀! ÉTÉ\r\n𠮷野家");
    struct Case {
        const char* needle;
        bool matchCase;
        // With 0 the search must fail, and neither the selection nor the text is compared, so the
        // last column may stay empty.
        int count;
        const char* replaced;
    };
    const Case cases[] = {
        {"𠮷野家", true, 2, "x 吉 ＳＥＬＥＣＴ cafe\u0301 😀! ÉTÉ\r\n吉"},
        {"ｓｅｌｅｃｔ", false, 1, "x 𠮷野家 吉 cafe\u0301 😀! ÉTÉ\r\n𠮷野家"},
        {"ｓｅｌｅｃｔ", true, 0, ""},
        {"cafe\u0301", true, 1, "x 𠮷野家 ＳＥＬＥＣＴ 吉 😀! ÉTÉ\r\n𠮷野家"},
        {"😀!", true, 1, "x 𠮷野家 ＳＥＬＥＣＴ cafe\u0301 吉 ÉTÉ\r\n𠮷野家"},
        {"été", false, 1, "x 𠮷野家 ＳＥＬＥＣＴ cafe\u0301 😀! 吉\r\n𠮷野家"},
    };
    for (const bool blanks : {false, true}) {
        for (const Case& c : cases) {
            const QString needle = QString::fromUtf8(c.needle);
            TSearchOptions options{sfrDown};
            options.set(sfrMatchCase, c.matchCase);
            options.set(sfrIncludeCRLF, blanks);
            options.set(sfrIncludeSpace, blanks);
            const std::string label = needle.toStdString() + (blanks ? " blanks ignored" : "");
            memo.setText(original);
            memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 0);
            EXPECT_EQ(memo.Search(needle, options), c.count > 0) << label;
            if (c.count > 0) {
                // Folded on both sides, because a search that ignores case selects the text as it
                // is written there, ＳＥＬＥＣＴ for ｓｅｌｅｃｔ.
                EXPECT_EQ(memo.selectedText().toCaseFolded(), needle.toCaseFolded()) << label;
            }
            // The search above has already selected the first match; it still counts here, which
            // makes 2 for 𠮷野家.
            EXPECT_EQ(memo.ReplaceAll(needle, QStringLiteral("吉"), options), c.count) << label;
            if (c.count > 0) {
                EXPECT_EQ(memo.text().toStdString(), c.replaced) << label;
            }
        }
        // A whole word is told by the characters on both sides of the caret.
        TSearchOptions options{sfrDown, sfrWholeWord};
        options.set(sfrIncludeCRLF, blanks);
        options.set(sfrIncludeSpace, blanks);
        memo.setText(QString::fromUtf8("AＥＭＰ ｅｍｐ"));
        // The caret stands between the A and ＥＭＰ. A check that looked only ahead of the caret
        // would take ＥＭＰ for a whole word; the A behind it rules that out, and the second word is
        // found.
        memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 1);
        EXPECT_TRUE(memo.Search(QString::fromUtf8("ＥＭＰ"), options)) << blanks;
        EXPECT_EQ(memo.selectedText(), QString::fromUtf8("ｅｍｐ")) << blanks;
        memo.setText(QString::fromUtf8("ＥＭＰA ｅｍｐ"));
        // Position 9, because each of the three full-width letters takes 3 bytes.
        memo.SendScintilla(B::SCI_SETEMPTYSELECTION, 9);  // before the A
        options.exclude(sfrDown);
        EXPECT_FALSE(memo.Search(QString::fromUtf8("ＥＭＰ"), options)) << blanks;
    }
}
