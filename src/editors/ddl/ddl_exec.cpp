/*
 * Runs a DDL script in a window of its own and logs the progress. ShowWindow disables the main
 * window and starts RunScript; the runner then calls back through the hooks given in the
 * constructor to execute statements, write the log and ask whether to stop. The log hook processes
 * events, so the user can press a button or close the window in the middle of a run; closing is
 * therefore split into closeEvent, which may only note the wish, and FormClose, which does the
 * work once the run is over. The error count outlives the window.
 */
#include "editors/ddl/ddl_exec.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "db/connection.h"
#include "db/value.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

const QString kLogKey = kQzRegKey + QStringLiteral("\\GUI\\LOG");

// The unit's error count: one execution window exists at a time.
int s_errorCount = 0;
// Turns null by itself when the window is destroyed, so Current() never returns a dangling
// pointer.
QPointer<TfrmDDLExec> s_current;

// Log lines shown one by one; after them, new lines come in batches.
constexpr int kLogLinesUnbatched = 1000;
constexpr int kLogFlushMs = 100;

// Null when no main services are registered; the window then runs without a main window to
// disable.
QWidget* MainWidget() {
    TqzMainServices* main = qzMain();
    return main ? main->MainWidget() : nullptr;
}

// Every class in the plain text's colour and font.
void plainStyles(TqzMemo* memo) {
    memo->SetReserveWordList({});
    memo->setBraceMatching(QsciScintilla::NoBraceMatch);
    QsciLexer* lexer = memo->lexer();
    if (!lexer)
        return;
    const QColor font = lexer->color(TqzMemoLexer::Default);
    const QColor paper = lexer->paper(TqzMemoLexer::Default);
    const QFont face = lexer->font(TqzMemoLexer::Default);
    // Gives each of these token styles the look of the default one, so SQL in the log is not
    // coloured even though the memo has a lexer.
    for (int style : {TqzMemoLexer::Comment, TqzMemoLexer::BlockComment, TqzMemoLexer::Str,
                      TqzMemoLexer::Symbol, TqzMemoLexer::Int, TqzMemoLexer::Reserve}) {
        lexer->setColor(font, style);
        lexer->setPaper(paper, style);
        lexer->setFont(face, style);
    }
}

}  // namespace

// The styling is handed over as a callback, not run here. It captures the plain memo pointer and
// so must not be called after the memo is gone.
void MakeLogPlain(TqzMemo* memo) {
    memo->SetAfterAssign([memo] { plainStyles(memo); });
}

// FSQL keeps the address of the script, so the caller must keep the script alive while the window
// can still run it, also across a pause. The hooks capture this and read members such as
// chkErrorStop that the body creates only later; that works because they are called from
// RunScript, not during construction.
TfrmDDLExec::TfrmDDLExec(TqzDBForm* owner, qzo::app::TDDLScript& sql)
    : QWidget(nullptr, Qt::Window), FOwner(owner), FSQL(&sql),
      m_runner(sql, qzo::editors::TDDLRunHooks{
                        [this](const QString& text) {
                            if (!FOwner)
                                throw qzo::platform::Exception(tr("接続がありません。"));
                            qzo::platform::WaitCursor wait;
                            FOwner->ExecuteSQL(text);
                        },
                        [this](const QStringList& lines) { Echo(lines); },
                        [this](const QString& line) { AddLog(line); },
                        [this] { return chkErrorStop->isChecked(); }, [this] { return m_closeConfirmed; },
                        [this](const QString& text, const QStringList& binds) {
                            if (!FOwner)
                                throw qzo::platform::Exception(tr("接続がありません。"));
                            qzo::platform::WaitCursor wait;
                            std::vector<qzo::db::Value> values(binds.begin(), binds.end());
                            FOwner->dbsMain()->ExecSQL(text, values);
                        }}) {
    setObjectName(QStringLiteral("frmDDLExec"));
    setWindowTitle(tr("スクリプト実行"));
    setProperty("HelpContext", 50700);
    // Not a child of the main window: disabling that would disable this one too.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    txtLog = new TqzMemo(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    layout->addWidget(txtLog, 1);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 4, 0, 0);
    chkErrorStop = new qzo::controls::TqzCheckBox(tr("エラー発生時に処理を中断する"), pnlBottom);
    chkErrorStop->setObjectName(QStringLiteral("chkErrorStop"));
    chkErrorStop->setChecked(true);
    bottom->addWidget(chkErrorStop);
    bottom->addStretch(1);
    auto* pnlButtons = new QWidget(pnlBottom);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnOK = new QPushButton(tr("継続(&U)"), pnlButtons);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Continue is available only while the script is paused after a run; RunScript enables it.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(tr("中止(&A)"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    bottom->addWidget(pnlButtons);
    layout->addWidget(pnlBottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDDLExec::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmDDLExec::btnCancelClick);

    // The log is plain text: the user's editor settings without colouring.
    ApplyControlOptions(txtLog);
    MakeLogPlain(txtLog);
    txtLog->SetReadOnly(true);

    resize(FitDialogSize(this, QSize(592, 366)));
    m_main = MainWidget();
    if (m_main) {
        setWindowIcon(qzMain()->Image(10));
        move(m_main->geometry().center() - rect().center());
    }
    // Comes after the default size and position, so that stored bounds can replace them.
    LoadLayout();
}

TfrmDDLExec::~TfrmDDLExec() = default;

TfrmDDLExec* TfrmDDLExec::Current() {
    return s_current.data();
}

int TfrmDDLExec::ErrorCount() {
    return s_errorCount;
}

// Returns or throws when the first run ends, while the window may stay open for the user to
// continue or read the log. The main window stays disabled until FormClose. The new window has no
// parent and frees itself there.
void TfrmDDLExec::ShowWindow(TqzDBForm* owner, qzo::app::TDDLScript& sql) {
    s_errorCount = 0;
    auto* form = new TfrmDDLExec(owner, sql);
    s_current = form;
    if (form->m_main) {
        form->m_main->setCursor(Qt::WaitCursor);
        form->m_main->setEnabled(false);
    }
    form->show();
    form->RunScript();
}

void TfrmDDLExec::WaitProc() {
    // The timer wakes the wait now and then, so a window that went without an
    // event of its own is noticed.
    QTimer wake;
    wake.start(20);
    for (;;) {
        // Closed windows go through deleteLater, and Qt holds such deletions back in a nested
        // loop, so they are sent by hand. Without this the loop might never end, as a hidden
        // window counts until it is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool found = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDDLExec*>(w)) {
                found = true;
                break;
            }
        if (!found)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Only collects the lines; they become visible at the next flush, from AddLog or at the end of the
// run.
void TfrmDDLExec::Echo(const QStringList& lines) {
    txtLog->setFocus();
    for (const QString& line : lines)
        AppendLine(line);
}

// The line break goes before each line except the very first, so the log never ends in an empty
// line. The flag outlives a flush: after A and B are written, C is added as a break followed by C.
// An empty first line is counted correctly too, which a test for empty text would miss.
void TfrmDDLExec::AppendLine(const QString& line) {
    if (m_logStarted)
        m_pending += QLatin1Char('\n');
    m_pending += line;
    m_logStarted = true;
    ++m_logLines;
}

void TfrmDDLExec::FlushLog() {
    if (m_pending.isEmpty())
        return;
    txtLog->append(m_pending);
    m_pending.clear();
    // Moves the cursor to the last line so the newest output stays in view.
    txtLog->setCursorPosition(txtLog->lines() - 1, 0);
    m_flushClock.start();
}

void TfrmDDLExec::AddLog(const QString& line) {
    txtLog->setFocus();
    AppendLine(line);
    // Every change of the editor costs time in proportion to its whole text, so
    // a long log takes its new lines in batches a few times a second.
    if (m_logLines < kLogLinesUnbatched || !m_flushClock.isValid() || m_flushClock.elapsed() >= kLogFlushMs)
        FlushLog();
    // Repaints the window and lets clicks through during a run. A close that arrives here finds
    // the runner still on the stack, which is why closeEvent checks m_running.
    QCoreApplication::processEvents();
}

// Runs the script from where the runner stands: first from ShowWindow, then again from the
// Continue button after a pause.
void TfrmDDLExec::RunScript() {
    btnOK->setEnabled(false);
    qzo::editors::TDDLRunEnd end;
    ++m_running;
    try {
        end = m_runner.Run();
    } catch (...) {
        // The same steps as after a normal end, so that the log and error count are up to date,
        // and a window closed meanwhile is released, before the exception goes on.
        --m_running;
        FlushLog();
        s_errorCount = m_runner.ErrorCount();
        if (m_closeConfirmed)
            FormClose();
        throw;
    }
    --m_running;
    FlushLog();
    s_errorCount = m_runner.ErrorCount();
    using qzo::editors::TDDLRunEnd;
    if (m_closeConfirmed) {
        // The window was closed while the loop ran; it goes only now that the
        // loop no longer uses it.
        FormClose();
        // A script cut short by closing also aborts the caller's action; one that had already
        // reached its end returns normally.
        if (end != TDDLRunEnd::Ended)
            qzo::platform::Abort();
        return;
    }
    switch (end) {
    // The case has no break and relies on Abort not returning; otherwise it would run on into the
    // steps for a halted script.
    case TDDLRunEnd::Paused:
        btnOK->setEnabled(true);
        btnOK->setFocus();
        qzo::platform::Abort();
    case TDDLRunEnd::Halted:
    case TDDLRunEnd::Stopped:
        // Nothing more can run: the window only reports what happened.
        btnCancel->setText(tr("終了(&X)"));
        btnCancel->setFocus();
        FEndProc = true;
        qzo::platform::Abort();
    case TDDLRunEnd::Ended:
        btnCancel->setText(tr("終了(&X)"));
        btnCancel->setFocus();
        FEndProc = true;
        // FEndProc is already set and m_running is back down, so this close asks nothing and goes
        // straight to FormClose.
        if (s_errorCount == 0 && G_Option.CloseDDL)
            close();
        return;
    }
}

void TfrmDDLExec::btnOKClick() {
    RunScript();
}

void TfrmDDLExec::btnCancelClick() {
    close();
}

// Asks only while the script is unfinished, with No as the default button. A Yes sets FEndProc, so
// a second close does not ask again.
bool TfrmDDLExec::FormCloseQuery() {
    if (FEndProc)
        return true;
    if (ShowMessageBox(tr("処理を中断しますか？"), mb::ICONQUESTION | mb::YESNO | mb::DEFBUTTON2) !=
        mb::IDYES)
        return false;
    FEndProc = true;
    return true;
}

void TfrmDDLExec::closeEvent(QCloseEvent* e) {
    if (m_closed) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    // The event is accepted, so the window disappears at once, but the object lives on and the
    // main window stays disabled until RunScript calls FormClose.
    if (m_running > 0) {
        // The run loop still uses the window: it stops at the next statement
        // boundary and frees the window then.
        m_closeConfirmed = true;
        return;
    }
    FormClose();
}

// Runs once; m_closed guards against a second call. The main window is enabled before this one is
// hidden so that it can become active again. deleteLater is needed because the callers, closeEvent
// and RunScript, are still running in this object.
void TfrmDDLExec::FormClose() {
    if (m_closed)
        return;
    m_closed = true;
    if (m_main) {
        m_main->unsetCursor();
        m_main->setEnabled(true);
    }
    SaveLayout();
    hide();
    deleteLater();
}

void TfrmDDLExec::LoadLayout() {
    LoadDialogBounds(this, kLogKey);
}

void TfrmDDLExec::SaveLayout() {
    SaveDialogBounds(this, kLogKey);
}

}  // namespace qzo::editors
