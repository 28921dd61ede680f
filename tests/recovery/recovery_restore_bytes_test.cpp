// A recovered text goes back into its editor byte for byte: whatever the editor
// held when its copy was written (a NUL character pasted in with other text,
// characters of four bytes, CR LF line ends, a line of a megabyte) is what the
// restored editor holds and what its own next copy keeps.
#include "recovery/recovery_tracker.h"
#include "recovery_fixture.h"

#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

using namespace qzo::app;
using namespace qzo::recovery;

namespace {

class EditorWindow : public TqzForm {
public:
    EditorWindow() {
        auto* layout = new QVBoxLayout(this);
        editor = new QsciScintilla(this);
        editor->setUtf8(true);
        layout->addWidget(editor);
        TTrackedWindow what;
        what.kind = QStringLiteral("SQL 実行");
        tracker = TrackEditor(this, editor, what);
    }
    // The editor's bytes as it holds them.
    QByteArray Bytes() const {
        const auto length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const auto* bytes =
            reinterpret_cast<const char*>(editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        return QByteArray(bytes, qsizetype(length));
    }
    QsciScintilla* editor = nullptr;
    TRecoveryTracker* tracker = nullptr;
};

using RecoveryRestoreBytes = RecoveryTest;

TEST_F(RecoveryRestoreBytes, TheEditorGetsBackEveryByteOfItsCopy) {
    const QByteArray longLine(2 * 1024 * 1024, 'x');
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"a NUL inside", QByteArrayLiteral("SELECT 1\nFROM dual\0-- after the NUL\nWHERE 1 = 1")},
        {"a NUL first", QByteArrayLiteral("\0SELECT '社員' FROM dual")},
        {"four-byte characters and CR LF", QByteArrayLiteral("SELECT '𠮷野家😀'\r\nFROM dual\r\n")},
        {"a line of two megabytes", "SELECT '" + longLine + "' FROM dual\nEND;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TRecoveryEntry recovered;
        recovered.window.kind = QStringLiteral("SQL 実行");
        recovered.text = c.text;
        recovery().BeginAdoption(&recovered);
        EditorWindow opened;
        TRecoveryTracker* adopted = recovery().EndAdoption();
        ASSERT_EQ(adopted, opened.tracker);
        adopted->Restore(recovered);
        EXPECT_EQ(opened.Bytes().size(), c.text.size());
        EXPECT_TRUE(opened.Bytes() == c.text);
        EXPECT_TRUE(opened.Modified());
        const auto kept = entry(opened.tracker->EntryName());
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->text.size(), c.text.size());
        EXPECT_TRUE(kept->text == c.text) << "the window's own copy lost part of the text";
    }
}

}  // namespace
