#include "recovery/recovery_tracker.h"

#include "app/base_form.h"
#include "recovery/recovery_service.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeWidget>

#include <Qsci/qsciscintilla.h>

using namespace qzo::app;

namespace qzo::recovery {

namespace {

// Writes the copy when the watched control loses the focus.
class TFocusWatch : public QObject {
public:
    TFocusWatch(QObject* watched, TRecoveryTracker* tracker) : QObject(tracker), m_tracker(tracker) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // On the next turn of the event loop: a window being destroyed moves
        // the focus away from its editor too, and then the tracker goes with
        // the editor before the call runs. The focus coming back settles what
        // happened meanwhile: a save told in a message box clears the window's
        // flag only after the box, and then the copy goes.
        if (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_tracker, &TRecoveryTracker::WriteNow);
        return false;
    }

private:
    TRecoveryTracker* m_tracker;
};

}  // namespace

TRecoveryTracker::TRecoveryTracker(TqzForm* window, QObject* parent, TTrackedWindow what, TTrackedText text)
    : QObject(parent), m_window(window), m_what(std::move(what)), m_text(std::move(text)) {
    TRecovery& recovery = TRecovery::instance();
    m_name = recovery.Store().NewEntryName();
    m_idle = new QTimer(this);
    m_idle->setSingleShot(true);
    m_idle->setInterval(kIdleMs);
    connect(m_idle, &QTimer::timeout, this, &TRecoveryTracker::WriteNow);
    // The pause may never come: typing that goes on is kept all the same.
    m_longest = new QTimer(this);
    m_longest->setSingleShot(true);
    m_longest->setInterval(kLongestWaitMs);
    connect(m_longest, &QTimer::timeout, this, &TRecoveryTracker::WriteNow);
    recovery.Register(this);
    recovery.OfferAdoption(this);
}

TRecoveryTracker::~TRecoveryTracker() {
    TRecovery& recovery = TRecovery::instance();
    recovery.Unregister(this);
    // The window closes normally (it was saved, or the user let the text go):
    // nothing of it is left to recover.
    if (m_written || m_settleRestored)
        recovery.QueueRemove(m_name);
}

void TRecoveryTracker::Changed() {
    if (m_restoring || m_letGo || !TRecovery::instance().Enabled())
        return;
    m_dirty = true;
    m_idle->start();
    if (!m_longest->isActive())
        m_longest->start();
}

void TRecoveryTracker::FlagChanged() {
    if (!m_restoring && !Unsaved())
        WriteNow();
    else
        Changed();
}

void TRecoveryTracker::TextChanged() {
    if (!m_restoring)
        m_letGo = false;
    Changed();
}

void TRecoveryTracker::LetGo() {
    m_letGo = true;
    StopWaiting();
    if (m_written || m_settleRestored)
        TRecovery::instance().QueueRemove(m_name);
    m_written = false;
    m_settleRestored = false;
}

void TRecoveryTracker::CloseCalledOff() {
    if (!m_letGo || !m_window)
        return;
    // A window that did close waits for its deletion, which takes the copy away.
    const auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    if (frame ? frame->isHidden() : m_window->isHidden())
        return;
    m_letGo = false;
    Changed();
    WriteNow();
}

void TRecoveryTracker::StopWaiting() {
    m_dirty = false;
    m_idle->stop();
    m_longest->stop();
}

bool TRecoveryTracker::Unsaved() const {
    if (m_what.unsaved)
        return m_what.unsaved();
    return m_window && m_window->Modified();
}

void TRecoveryTracker::WriteNow() {
    TRecovery& recovery = TRecovery::instance();
    if (!Unsaved()) {
        // Saved (or back to what was loaded): nothing is left to recover.
        StopWaiting();
        if (m_written || m_settleRestored)
            recovery.QueueRemove(m_name);
        m_written = false;
        m_settleRestored = false;
        return;
    }
    if (!m_dirty)
        return;
    StopWaiting();
    TRecoveryEntry entry;
    TRecoveryWindow& w = entry.window;
    w.kind = m_what.kind;
    w.command = m_what.command;
    w.objectType = m_what.objectType;
    w.newObject = m_window && m_window->IsNew();
    if (m_window && m_window->OwnerForm())
        w.connection =
            m_window->OwnerForm()->UserName() + QLatin1Char('@') + m_window->OwnerForm()->DatabaseName();
    if (m_what.describe)
        m_what.describe(w);
    if (m_origin && w.connection.isEmpty()) {
        // Opened without a connection at the last start: a next start offers
        // the text again for the connection and the object it was written for.
        const TRecoveryWindow now = w;
        w = *m_origin;
        if (!now.file.isEmpty()) {
            w.file = now.file;
            w.crlf = now.crlf;
            w.finalBreak = now.finalBreak;
        }
    }
    if (m_text.caret)
        m_text.caret(w.caretLine, w.caretIndex);
    entry.text = m_text.utf8();
    entry.written = QDateTime::currentDateTimeUtc();
    entry.pid = platform::currentProcess().pid;
    recovery.QueueWrite(m_name, std::move(entry), m_what.maskPasswords);
    m_written = true;
}

void TRecoveryTracker::Restore(const TRecoveryEntry& entry) {
    if (!entry.window.connection.isEmpty() && !(m_window && m_window->OwnerForm()))
        m_origin = entry.window;
    // The entry it came from goes once this window's own copy is written (or
    // the text is saved or let go), never before.
    m_settleRestored = true;
    m_restoring = true;
    m_text.restore(entry.text, entry.window.caretLine, entry.window.caretIndex);
    if (m_what.restored)
        m_what.restored(entry.window);
    m_restoring = false;
    if (m_window && m_what.restoreMarksWindow)
        m_window->SetModified(true);
    // The recovered text is this window's now: its copy is kept from here on.
    m_dirty = true;
    WriteNow();
}

TRecoveryTracker* TrackEditor(TqzForm* window, QsciScintilla* editor, TTrackedWindow what) {
    if (!what.unsaved) {
        what.unsaved = [window, editor = QPointer<QsciScintilla>(editor)] {
            return (window && window->Modified()) || (editor && editor->isModified());
        };
        what.restoreMarksWindow = true;
    }
    TTrackedText text;
    text.utf8 = [editor] {
        // The editor's own bytes (it holds UTF-8): one copy, no conversion here.
        const auto length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const auto* bytes =
            reinterpret_cast<const char*>(editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        if (!editor->isUtf8())
            return editor->text().toUtf8();
        return QByteArray(bytes, qsizetype(length));
    };
    text.restore = [editor](const QByteArray& utf8, int line, int index) {
        if (editor->isUtf8()) {
            // The copy's bytes as they are: a text given as a string would end
            // at its first NUL character (one pasted in with the text), and what
            // followed it would be lost with the restore.
            const bool readOnly = editor->isReadOnly();
            editor->setReadOnly(false);
            editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
            editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()),
                                  utf8.constData());
            editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
            editor->setReadOnly(readOnly);
        } else {
            editor->setText(QString::fromUtf8(utf8));
        }
        editor->setCursorPosition(line, index);
        editor->setModified(true);
    };
    text.caret = [editor](int& line, int& index) { editor->getCursorPosition(&line, &index); };
    auto* tracker = new TRecoveryTracker(window, editor, std::move(what), std::move(text));
    QObject::connect(editor, &QsciScintilla::textChanged, tracker, &TRecoveryTracker::TextChanged);
    // A save clears the flag: the copy goes at once.
    QObject::connect(editor, &QsciScintilla::modificationChanged, tracker, &TRecoveryTracker::FlagChanged);
    new TFocusWatch(editor, tracker);
    return tracker;
}

TRecoveryTracker* TrackObjectEditor(TqzForm* window, QsciScintilla* editor, const QString& kindWord,
                                    int objectType, std::function<std::pair<QString, QString>()> object,
                                    std::function<void(const QString& name)> restoreNewName) {
    TTrackedWindow what;
    // "VIEW - ": the word without the separator that captions put after it.
    what.kind = kindWord.trimmed();
    if (what.kind.endsWith(QLatin1Char('-')))
        what.kind = what.kind.chopped(1).trimmed();
    what.objectType = objectType;
    what.describe = [object = std::move(object)](TRecoveryWindow& w) {
        std::tie(w.schema, w.objectName) = object();
    };
    // A load sets the editor's own flag; the window's says whether the user changed it.
    what.unsaved = [window = QPointer<TqzForm>(window)] { return window && window->Modified(); };
    what.restoreMarksWindow = true;
    if (restoreNewName)
        what.restored = [restoreNewName = std::move(restoreNewName)](const TRecoveryWindow& w) {
            if (w.newObject && !w.objectName.isEmpty())
                restoreNewName(w.objectName);
        };
    return TrackEditor(window, editor, std::move(what));
}

TRecoveryTracker* TrackFileList(TqzForm* window, QTreeWidget* list, int pathColumn, TTrackedWindow what,
                                std::function<void(const QStringList& paths)> restore) {
    TTrackedText text;
    text.utf8 = [list, pathColumn] {
        QStringList paths;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            paths << list->topLevelItem(i)->text(pathColumn);
        return paths.join(QLatin1Char('\n')).toUtf8();
    };
    text.restore = [restore = std::move(restore)](const QByteArray& utf8, int, int) {
        restore(QString::fromUtf8(utf8).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    };
    if (!what.unsaved)
        what.unsaved = [list] { return list->topLevelItemCount() > 0; };
    what.maskPasswords = false;
    auto* tracker = new TRecoveryTracker(window, list, std::move(what), std::move(text));
    QAbstractItemModel* model = list->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, signal, tracker, &TRecoveryTracker::TextChanged);
    QObject::connect(model, &QAbstractItemModel::modelReset, tracker, &TRecoveryTracker::TextChanged);
    return tracker;
}

}  // namespace qzo::recovery
