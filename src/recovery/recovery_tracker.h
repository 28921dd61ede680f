#pragma once
// Keeps the recovery copy of one window's text. A window attaches its editor
// with one call; from then on the copy is written about a second after the last
// keystroke (and every few seconds while the typing goes on without such a
// pause), at once when the editor loses the focus and when the program is
// asked to quit, and removed when the text is saved again or the window closes
// normally. The text is taken from the editor on the interface thread (a copy
// of its bytes, nothing more); encoding, checking and writing happen on the
// recovery writer's own thread, so typing in a large script is not slowed.

#include "app/base_form.h"
#include "recovery/recovery_store.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QsciScintilla;
class QTimer;
class QTreeWidget;

namespace qzo::recovery {

// What an attach call says about its window.
struct TTrackedWindow {
    QString kind;         // as the recovery dialog names it ("SQL 実行")
    QString command;      // the catalog command that opens a new window of the kind
    int objectType = -1;  // or the object-type code whose editor opens it
    // Fills the object and file of the entry at each write (may be null).
    std::function<void(TRecoveryWindow&)> describe = {};
    // Whether the text differs from what was saved or loaded; null: the
    // window's modified flag or else the editor's.
    std::function<bool()> unsaved = {};
    // Whether a restored text sets the window's modified flag: for windows
    // judged by it. A window with a judge of its own (the SQL window's text
    // against the one it kept) is not flagged, or closing it would also ask the
    // object editors' compile question.
    bool restoreMarksWindow = false;
    // Passwords in the text (a user's or a database link's IDENTIFIED BY, a
    // CONNECT line) are masked in the copy; a list of file names has none.
    bool maskPasswords = true;
    // Takes back what the entry says about the window beyond its text (its
    // file, how the file ends its lines), after the text is restored. May be null.
    std::function<void(const TRecoveryWindow&)> restored = {};
};

// The text a tracker keeps and how it is put back.
struct TTrackedText {
    std::function<QByteArray()> utf8;  // on the interface thread, cheap
    std::function<void(const QByteArray& utf8, int line, int index)> restore;
    std::function<void(int& line, int& index)> caret;  // may be null
};

class TRecoveryTracker : public QObject {
    Q_OBJECT
public:
    // The debounce after the last change.
    static constexpr int kIdleMs = 1000;
    // The longest a change waits while the typing goes on without that pause.
    static constexpr int kLongestWaitMs = 3000;

    TRecoveryTracker(app::TqzForm* window, QObject* parent, TTrackedWindow what, TTrackedText text);
    ~TRecoveryTracker() override;

    // A change of the text: the copy follows once the user pauses.
    void Changed();
    // The modified flag changed: a save leaves nothing to recover, and its
    // copy goes at once (a kill right after the save must not offer it).
    void FlagChanged();
    // The text itself changed (not only its modified flag): a text let go is
    // the user's to keep again.
    void TextChanged();
    // The user let the text go (破棄): its copy goes, and none is written
    // until the text changes again (the close may still be cancelled later).
    void LetGo();
    // The close the text was let go for was called off (another window
    // refused): the window stays open with its text, which is kept again.
    void CloseCalledOff();
    // Writes the copy now when a change is waiting (or removes it when the text
    // is saved again).
    void WriteNow();
    // Puts a recovered text into the window, marked modified, and writes its
    // copy. What waits for that copy (TRecovery::AfterWritten) runs once it is
    // on disk, or once the text is saved or let go.
    void Restore(const TRecoveryEntry& entry);

    QString EntryName() const { return m_name; }
    const TTrackedWindow& What() const { return m_what; }
    app::TqzForm* Window() const { return m_window; }
    bool Waiting() const { return m_dirty; }
    // Whether the window holds text that is not saved.
    bool Unsaved() const;

private:
    // Nothing waits to be written any more.
    void StopWaiting();

    QPointer<app::TqzForm> m_window;
    TTrackedWindow m_what;
    TTrackedText m_text;
    QString m_name;
    QTimer* m_idle = nullptr;
    QTimer* m_longest = nullptr;  // runs from the first change not yet written
    bool m_dirty = false;
    bool m_written = false;  // an entry of this tracker is in the store
    bool m_restoring = false;
    bool m_settleRestored = false;
    bool m_letGo = false;  // a restored entry waits for this tracker's first write or removal
    // Where a restored text came from while its window has no connection of
    // its own: its copy keeps naming that connection and object.
    std::optional<TRecoveryWindow> m_origin;
};

// The one call a window makes for an editor control.
TRecoveryTracker* TrackEditor(app::TqzForm* window, QsciScintilla* editor, TTrackedWindow what);
// The same for an object editor's text: the kind word and object-type code of
// the editor, the schema and name it edits read at each write; the window's
// modified flag says whether the text is unsaved. A new unit's editor opens
// with no name: restoreNewName gives it the name its copy was written under.
TRecoveryTracker* TrackObjectEditor(app::TqzForm* window, QsciScintilla* editor, const QString& kindWord,
                                    int objectType, std::function<std::pair<QString, QString>()> object,
                                    std::function<void(const QString& name)> restoreNewName = {});
// The same for a list of files (the script runner's list), each row's path in
// pathColumn: the entry holds the paths one per line, and `restore` puts them
// back. The list is kept while it holds a file.
TRecoveryTracker* TrackFileList(app::TqzForm* window, QTreeWidget* list, int pathColumn, TTrackedWindow what,
                                std::function<void(const QStringList& paths)> restore);

}  // namespace qzo::recovery
