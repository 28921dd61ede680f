#include "recovery/recovery_start.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/status_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_tracker.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QTimer>

using namespace qzo::app;

namespace qzo::recovery {

namespace {}  // namespace

TqzDBForm* FindConnection(const QString& connection) {
    TqzMainServices* main = qzMain();
    QComboBox* combo = main ? main->DBCombo() : nullptr;
    if (!combo || connection.isEmpty())
        return nullptr;
    for (int i = 0; i < combo->count(); ++i) {
        TqzDBForm* form = ComboDBForm(combo, i);
        if (form && QString::compare(form->UserName() + QLatin1Char('@') + form->DatabaseName(), connection,
                                     Qt::CaseInsensitive) == 0)
            return form;
    }
    return nullptr;
}

std::unique_ptr<TRecoveryStart> TRecoveryStart::Ask(const std::function<void()>& beforeQuestion) {
    std::unique_ptr<TRecoveryStart> start(new TRecoveryStart);
    TRecoveryStore& store = TRecovery::instance().Store();
    const QList<TFoundEntry> found = store.ClaimOrphans();
    if (found.isEmpty())
        return start;
    if (beforeQuestion)
        beforeQuestion();
    start->m_dialog = std::make_unique<TfrmRecovery>(found);
    TfrmRecovery& dialog = *start->m_dialog;
    // The main window is built next: until it is up, the dialog keeps the
    // keyboard and the keys typed wait for the window that opens.
    dialog.SetStayUntilHandOver(true);
    platform::execModal(&dialog);
    start->m_withoutConnection = dialog.OpenWithoutConnection();
    for (int i = 0; i < found.size(); ++i) {
        switch (dialog.Decisions()[i]) {
        case TRecoveryDecision::Restore: start->m_waiting.append(found[i]); break;
        case TRecoveryDecision::Discard: store.Discard(found[i]); break;
        case TRecoveryDecision::Undecided: store.Release(found[i]); break;
        }
    }
    return start;
}

TRecoveryStart::~TRecoveryStart() = default;

void TRecoveryStart::Begin() {
    TqzMainServices* main = qzMain();
    // The windows first: the keys typed since the answer go to the one that
    // has the focus after them.
    const auto handOver = qScopeGuard([this, main] {
        if (m_dialog)
            m_dialog->HandOver(main ? main->MainWidget() : nullptr);
    });
    if (m_waiting.isEmpty())
        return;
    if (main && main->DBCombo() && !m_watching) {
        m_watching = true;
        // A logon adds its connection window to the main window's list; its
        // windows open once that logon has finished.
        connect(main->DBCombo()->model(), &QAbstractItemModel::rowsInserted, this,
                [this] { QTimer::singleShot(0, this, [this] { OpenWaiting(); }); });
    }
    OpenWaiting();
    if (!m_waiting.isEmpty())
        app::SetStatus(WaitingText());
}

void TRecoveryStart::End() {
    TRecoveryStore& store = TRecovery::instance().Store();
    for (const TFoundEntry& found : std::as_const(m_waiting))
        store.Release(found);
    m_waiting.clear();
    m_dialog.reset();
    TRecovery& recovery = TRecovery::instance();
    if (recovery.MainWindowClosed())
        recovery.EndOfRun();
}

int TRecoveryStart::OpenWaiting() {
    int opened = 0;
    QStringList masked;
    TRecoveryStore& store = TRecovery::instance().Store();
    for (qsizetype i = 0; i < m_waiting.size();) {
        const TFoundEntry found = m_waiting[i];
        const QString& connection = found.entry->window.connection;
        TqzDBForm* form = FindConnection(connection);
        const bool now = form || connection.isEmpty() || m_withoutConnection;
        if (!now) {
            ++i;
            continue;
        }
        m_waiting.removeAt(i);
        if (Open(found, form)) {
            ++opened;
            if (found.entry->passwordsMasked)
                masked << EntryKindText(found.entry->window) + QStringLiteral("  ") +
                              EntryObjectText(found.entry->window);
        } else {
            // Kept for the next start: the user did not let it go.
            store.Release(found);
            app::SetStatus(FailedText(found.entry->window));
        }
    }
    if (!masked.isEmpty())
        // Once the windows are up and the keyboard is the user's again.
        QTimer::singleShot(0, this, [masked] {
            platform::MessageRequest request;
            request.caption = QApplication::applicationDisplayName();
            request.text = PasswordsMaskedText(masked);
            request.flags = platform::mb::OK | platform::mb::ICONINFORMATION;
            platform::showMessage(request);
        });
    return opened;
}

QString TRecoveryStart::PasswordsMaskedText(const QStringList& windows) {
    // The line breaks stay out of the translated text: the translation file
    // keeps no carriage return.
    return tr("復元した内容のパスワードは保存されていないため「********」になっています。"
              "実行する前にパスワードを入力し直してください。") +
           QStringLiteral("\r\n\r\n") + windows.join(QStringLiteral("\r\n"));
}

bool TRecoveryStart::Open(const TFoundEntry& found, TqzDBForm* connection) {
    const TRecoveryEntry& entry = *found.entry;
    const TRecoveryWindow& w = entry.window;
    TRecovery& recovery = TRecovery::instance();
    const auto& catalog = app::catalog();
    const bool withoutConnection = !connection;
    recovery.BeginAdoption(&entry, withoutConnection);
    QWidget* opened = nullptr;
    try {
        if (withoutConnection) {
            if (catalog.Has<SvcOpenSqlWithoutConnection>())
                opened = catalog.Get<SvcOpenSqlWithoutConnection>()();
        } else if (w.objectType >= 0) {
            app::TOpenRequest request;
            request.objectType = w.objectType;
            request.schema = w.schema;
            request.objectName = w.objectName;
            // A unit never created is no object to read: its name alone was typed.
            request.newObject = w.newObject || w.objectName.isEmpty();
            opened = catalog.OpenObject(connection, request);
        } else {
            catalog.RunCommand(w.command, connection);
        }
    } catch (const platform::EAbort&) {
        // told already
    } catch (...) {
        platform::handleException(std::current_exception());
    }
    TRecoveryTracker* tracker = recovery.EndAdoption();
    if (!tracker && opened) {
        // The editor of the object was open already and came up again.
        for (TRecoveryTracker* t : recovery.Trackers())
            if (t->Window() == opened && (withoutConnection || t->What().kind == w.kind)) {
                tracker = t;
                break;
            }
        // Its own unsaved text (another restore's, the user's) is not replaced:
        // this one waits for a next start.
        if (tracker && tracker->Unsaved())
            return false;
    }
    if (!tracker)
        return false;
    // The claimed entry stays until the window's own copy of the text is on
    // disk: a run that ends in between still finds the text at its next start.
    recovery.AfterWritten(tracker->EntryName(),
                          [store = TRecoveryStore(recovery.Store()), found] { store.Discard(found); });
    tracker->Restore(entry);
    return true;
}

QString TRecoveryStart::WaitingText() {
    return tr("保存されていなかった内容は、そのデータベースにログオンすると開きます。");
}

QString TRecoveryStart::FailedText(const TRecoveryWindow& w) {
    return tr("%1 の内容を復元できませんでした。次回の起動時にもう一度表示します。").arg(EntryKindText(w));
}

}  // namespace qzo::recovery
