// The recovery copies of the windows of a connection window whose close (or
// logoff) is called off: what stays open keeps its text.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "connection/connection_registration.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_tracker.h"
#include "support/recovery_folder.h"

#include <QDir>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <optional>

using namespace qzo::app;
using namespace qzo::connection;

using qzo::recovery::TRecovery;
namespace mb = qzo::platform::mb;

namespace {

// A text window of the connection window that, asked to close, is answered
// 破棄 as the SQL window is: its text is let go.
class TextWindow : public TqzForm {
public:
    TextWindow() {
        auto* layout = new QVBoxLayout(this);
        editor = new QsciScintilla(this);
        editor->setUtf8(true);
        layout->addWidget(editor);
        qzo::recovery::TTrackedWindow what;
        what.kind = QStringLiteral("SQL 実行");
        what.command = QStringLiteral("actViewSQL");
        qzo::recovery::TrackEditor(this, editor, what);
    }
    bool CloseQuery() override {
        ++asked;
        TRecovery::instance().LetGo(this);
        return TqzForm::CloseQuery();
    }
    QsciScintilla* editor = nullptr;
    int asked = 0;
};

// An editor of the same connection window that refuses to close (キャンセル).
class RefusingEditor : public TqzForm {
public:
    bool refuse = true;
    bool CloseQuery() override { return !refuse && TqzForm::CloseQuery(); }
};

class RecoveryAroundTheClose : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_storeHere.emplace(m_folder.filePath(QStringLiteral("recovery")));
        RegisterConnection();
        server->on("UPDATE T SET A = 1").affects(1);
        cw = open();
        ASSERT_TRUE(cw);
        text = CreateForm<TextWindow>(cw);
        text->editor->setText(QStringLiteral("SELECT 'open' FROM DUAL"));
        text->editor->setModified(true);
        TRecovery::instance().WriteAllNow();
        ASSERT_EQ(keptTexts(), QList<QByteArray>{"SELECT 'open' FROM DUAL"});
    }
    void TearDown() override {
        TRecovery::instance().Flush();
        ConnectionTest::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TRecovery::instance().Flush();
        m_storeHere.reset();
    }
    // Whether the window is still open (its MDI child not closed).
    static bool shown(const QWidget* window) {
        const auto* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
        return !(frame ? frame : window)->isHidden();
    }
    // The texts a kill would leave now.
    QList<QByteArray> keptTexts() const {
        TRecovery::instance().Flush();
        const QDir dir(m_folder.filePath(QStringLiteral("recovery")));
        QList<QByteArray> texts;
        for (const QString& name : dir.entryList({QStringLiteral("*.qzr")}, QDir::Files, QDir::Name)) {
            const auto entry = qzo::recovery::ReadEntryFile(dir.filePath(name));
            EXPECT_TRUE(entry) << qPrintable(name);
            if (entry)
                texts << entry->text;
        }
        return texts;
    }

    CatalogSnapshot snapshot;  // restored after the test
    QTemporaryDir m_folder;
    std::optional<qzo::test::RecoveryFolder> m_storeHere;
    TfrmObject* cw = nullptr;
    QPointer<TextWindow> text;
};

// 破棄 for the text window, then the close stopped after it: by another editor
// of the connection (キャンセル) or by the question about its open transaction
// (キャンセル), for a close of the window or a logoff. The connection window
// stays open with the text window showing its text, which is kept again
// without another keystroke.
TEST_F(RecoveryAroundTheClose, ACloseCalledOffKeepsTheTextLetGoForItAgain) {
    enum class Stop { Editor, Transaction };
    struct Case {
        const char* name;
        Stop stop;
        bool logoff;
    } cases[] = {
        {"close, an editor refuses", Stop::Editor, false},
        {"close, the transaction question cancelled", Stop::Transaction, false},
        {"logoff, an editor refuses", Stop::Editor, true},
        {"logoff, the transaction question cancelled", Stop::Transaction, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<RefusingEditor> editor;
        if (c.stop == Stop::Editor) {
            editor = CreateForm<RefusingEditor>(cw);
        } else {
            G_Option.SessionKilledMode = skmConfirm;
            cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = 1"));
        }
        const int askedBefore = text->asked;
        {
            qzo::test::ScriptedResponder responder;
            if (c.stop == Stop::Transaction)
                responder.answerDialog([](QDialog*) { return int(mb::IDCANCEL); });
            if (c.logoff)
                catalog().RunCommand(QStringLiteral("actDBLogoff"), cw);
            else
                EXPECT_FALSE(closeWindow(cw));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(text) << "the text window closed";
        EXPECT_EQ(text->asked, askedBefore + 1) << "the text window was not asked first";
        EXPECT_TRUE(shown(cw));
        EXPECT_TRUE(shown(text));
        EXPECT_EQ(keptTexts(), QList<QByteArray>{"SELECT 'open' FROM DUAL"})
            << "the text still on screen would be lost by a crash";
        if (auto* frame = editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr)
            delete frame;
        else
            delete editor.data();
        G_Option.SessionKilledMode = skmCommit;
    }

    // Let go for a close that happens: nothing is left.
    EXPECT_TRUE(closeWindow(cw));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(text);
    EXPECT_TRUE(keptTexts().isEmpty());
}

}  // namespace
