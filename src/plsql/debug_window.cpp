#include "plsql/debug_window.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "connection/object_window.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "plsql/debug_sql.h"
#include "plsql/exec_proc.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;
using namespace debug_sql;

namespace {

// The debugger's own markers, above the memo's row marks 0 to 9 and below the
// folding markers: the current line as an arrow in a margin of its own and a
// tinted line, a breakpoint as a red circle there.
constexpr int kMarkerCurrentLine = 20;
constexpr int kMarkerCurrentLineBack = 21;
constexpr int kMarkerBreakpoint = 22;
constexpr int kDebugMargin = 2;

}  // namespace

// The session's marks drawn with the memo's markers.
class TfrmDebug::Pane : public IDebugSourcePane {
public:
    explicit Pane(TqzMemo* memo) : m_memo(memo) {
        m_memo->markerDefine(QsciScintilla::RightArrow, kMarkerCurrentLine);
        m_memo->markerDefine(QsciScintilla::Background, kMarkerCurrentLineBack);
        m_memo->markerDefine(QsciScintilla::Circle, kMarkerBreakpoint);
        colourMarks();
        // The marks follow the colour scheme while the debugger is open.
        QObject::connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, m_memo,
                         [this] { colourMarks(); });
        m_memo->setMarginType(kDebugMargin, QsciScintilla::SymbolMargin);
        m_memo->setMarginWidth(kDebugMargin, 16);
        m_memo->setMarginMarkerMask(kDebugMargin, (1 << kMarkerCurrentLine) | (1 << kMarkerBreakpoint));
        // a click in it sets or deletes the row's breakpoint, as in the line numbers
        m_memo->setMarginSensitivity(kDebugMargin, true);
    }
    void colourMarks() {
        using qzo::app::SchemeColor;
        using qzo::app::TSchemeRole;
        const QColor current = SchemeColor(TSchemeRole::CurrentLine);
        m_memo->setMarkerBackgroundColor(current, kMarkerCurrentLine);
        m_memo->setMarkerForegroundColor(current.darker(200), kMarkerCurrentLine);
        m_memo->setMarkerBackgroundColor(SchemeColor(TSchemeRole::CurrentLineBack), kMarkerCurrentLineBack);
        const QColor breakpoint = SchemeColor(TSchemeRole::Breakpoint);
        m_memo->setMarkerBackgroundColor(breakpoint, kMarkerBreakpoint);
        m_memo->setMarkerForegroundColor(breakpoint.darker(160), kMarkerBreakpoint);
    }
    int LineCount() const override { return m_memo->text().isEmpty() ? 0 : m_memo->lines(); }
    void SetLines(const QStringList& lines) override {
        m_memo->markerDeleteAll(-1);
        m_memo->setText(lines.join(QStringLiteral("\r\n")));
    }
    bool HasMark(int row, int mark) const override {
        const int marker = MarkerOf(mark);
        return marker >= 0 && ((m_memo->markersAtLine(row) >> marker) & 1);
    }
    void SetMark(int row, int mark, bool on) override {
        const int marker = MarkerOf(mark);
        if (marker < 0)
            return;
        if (on && !HasMark(row, mark)) {
            m_memo->markerAdd(row, marker);
            if (mark == kMarkCurrentLine)
                m_memo->markerAdd(row, kMarkerCurrentLineBack);
        } else if (!on) {
            m_memo->markerDelete(row, marker);
            if (mark == kMarkCurrentLine)
                m_memo->markerDelete(row, kMarkerCurrentLineBack);
        }
    }
    void ShowRow(int row) override {
        m_memo->setFocus();
        m_memo->setCursorPosition(row, 0);
    }

private:
    static int MarkerOf(int mark) {
        switch (mark) {
        case kMarkCurrentLine: return kMarkerCurrentLine;
        case kMarkBreakpoint: return kMarkerBreakpoint;
        default: return -1;
        }
    }
    TqzMemo* m_memo;
};

TfrmDebug* TfrmDebug::Create(IDebugRunOwner* owner, TfrmObject* ownerForm, const QString& serial,
                             const QString& subProgram) {
    db::Connection* bg = ownerForm->dbsBG();
    if (!bg->Connected()) {
        try {
            bg->Open();
        } catch (...) {
            // the message below says it
        }
    }
    if (!bg->Connected()) {
        ShowMessageBox(tr("デバッグセッションの接続に失敗しました。"), mb::ICONWARNING);
        platform::Abort();
    }
    auto* form = new TfrmDebug(owner, ownerForm, serial, subProgram);
    PlaceOverMainWindow(form);
    form->show();
    return form;
}

TfrmDebug::TfrmDebug(IDebugRunOwner* owner, TfrmObject* ownerForm, const QString& serial,
                     const QString& subProgram)
    // Not a child of the runner: the main window, and with it the runner, is
    // disabled while this window steps the program. The runner closes it.
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), FOwner(ownerForm) {
    setObjectName(QStringLiteral("frmDebug"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("デバッグ実行"));
    resize(743, 480);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    txtSource = new TqzMemo(this);
    txtSource->setObjectName(QStringLiteral("txtSource"));
    txtSource->setReadOnly(true);
    // a click in the line-number margin sets or deletes the row's breakpoint
    txtSource->setMarginSensitivity(0, true);
    txtLog = new TqzMemo(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    grdVariable = new QTableWidget(1, 3, this);
    grdVariable->setObjectName(QStringLiteral("grdVariable"));
    grdVariable->setHorizontalHeaderLabels({tr("フレーム"), tr("変数名"), tr("値")});
    grdVariable->setColumnWidth(0, 80);
    grdVariable->setColumnWidth(1, 100);
    grdVariable->horizontalHeader()->setStretchLastSection(true);
    grdVariable->verticalHeader()->hide();

    spl2 = new QSplitter(Qt::Horizontal);
    spl2->setObjectName(QStringLiteral("pnlBottom"));
    spl2->addWidget(grdVariable);
    spl2->addWidget(txtLog);
    spl1 = new QSplitter(Qt::Vertical);
    spl1->setObjectName(QStringLiteral("spl1"));
    spl1->addWidget(txtSource);
    spl1->addWidget(spl2);
    spl1->setSizes({300, 180});
    spl2->setSizes({400, 343});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tolCmd);
    layout->addWidget(spl1);

    auto addAction = [this](const char* name, const QString& caption, const QString& hint,
                            std::function<void()> fn) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, [this, fn] { guarded(fn); });
        return a;
    };
    tolCmd->addAction(addAction("actExec", tr("実行(&E)"), tr("継続して実行"),
                                [this] { ContinueProgram(kBreakException); }));
    tolCmd->addAction(addAction("actNextLine", tr("ステップ(&S)"), tr("ステップ実行"),
                                [this] { ContinueProgram(kBreakNextLine); }));
    tolCmd->addAction(addAction("actAnyCall", tr("トレース(&T)"), tr("トレース実行"),
                                [this] { ContinueProgram(kBreakAnyCall); }));
    tolCmd->addAction(addAction("actAnyReturn", tr("戻る(&R)"), tr("呼び出し元に戻るまで実行"),
                                [this] { ContinueProgram(kBreakAnyReturn); }));
    tolCmd->addAction(addAction("actAbort", tr("中断(&A)"), tr("処理を中断"), [this] { actAbortExecute(); }));
    QAction* setBp = addAction("actSetBreakPoint", tr("ブレークポイントを追加"), tr("ブレークポイントを追加"),
                               [this] { actSetBreakPointExecute(); });
    QAction* delBp = addAction("actDeleteBreakPoint", tr("ブレークポイントを解除"),
                               tr("ブレークポイントを解除"), [this] { actDeleteBreakPointExecute(); });
    tolCmd->addAction(setBp);
    tolCmd->addAction(delBp);
    txtSource->setContextMenuPolicy(Qt::ActionsContextMenu);
    txtSource->addAction(setBp);
    txtSource->addAction(delBp);

    connect(txtSource, &QsciScintilla::marginClicked, this, [this](int, int line, Qt::KeyboardModifiers) {
        guarded([this, line] {
            txtSource->setCursorPosition(line, 0);
            m_session->ToggleBreakpoint(line);
            txtSource->selectAll(false);
        });
    });
    connect(grdVariable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling)
            return;
        guarded([this, item] {
            m_session->CellEdited(item->column(), item->row(), item->text(), false);
            showRows();
        });
    });

    m_pane = std::make_unique<Pane>(txtSource);
    m_service = std::make_unique<TOracleDebugService>(ownerForm->dbsBG(), ownerForm->DBVer);
    TDebugSessionSetup setup;
    setup.serial = serial;
    setup.subProgram = subProgram;
    setup.outputBuffer = G_Option.OutputBuf;
    setup.keepAliveInvalidStandby = G_Option.KeepAliveInvalidStandby;
    m_session = std::make_unique<TDebugSession>(*m_service, *m_pane, owner, setup);

    tmrKeepAlive = new QTimer(this);
    tmrKeepAlive->setObjectName(QStringLiteral("tmrKeepAlive"));
    connect(tmrKeepAlive, &QTimer::timeout, this, [this] { tmrKeepAliveTimer(); });
    if (G_Option.KeepAliveEnabled && G_Option.KeepAliveInterval > 0) {
        tmrKeepAlive->setInterval(G_Option.KeepAliveInterval * 1000);
        tmrKeepAlive->start();
    }
    showRows();
    LoadLayout();
}

TfrmDebug::~TfrmDebug() = default;

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\DEBUG");
// The stored window states: normal, minimised, maximised.
constexpr int kStateNormal = 0, kStateMaximized = 2;
}  // namespace

void TfrmDebug::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    const int state = reg.GetInteger(QStringLiteral("WindowState"), kStateNormal);
    if (state == kStateMaximized)
        setWindowState(Qt::WindowMaximized);
    else
        resize(qzo::app::ReadWindowSize(reg, size()));
    const QList<int> outer = spl1->sizes();
    const int bottom = reg.GetInteger(QStringLiteral("BottomHeight"), outer.value(1));
    spl1->setSizes(qzo::app::StoredSplit(outer.value(0) + outer.value(1), bottom));
    const QList<int> inner = spl2->sizes();
    const int log = reg.GetInteger(QStringLiteral("LogWidth"), inner.value(1));
    spl2->setSizes(qzo::app::StoredSplit(inner.value(0) + inner.value(1), log));
    reg.CloseKey();
}

void TfrmDebug::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    try {
        const bool maximized = windowState() & Qt::WindowMaximized;
        reg.WriteInteger(QStringLiteral("WindowState"), maximized ? kStateMaximized : kStateNormal);
        if (!maximized) {
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
        }
        reg.WriteInteger(QStringLiteral("BottomHeight"), spl1->sizes().value(1));
        reg.WriteInteger(QStringLiteral("LogWidth"), spl2->sizes().value(1));
    } catch (...) {
        // a layout that cannot be stored is not worth a message
    }
    reg.CloseKey();
}

void TfrmDebug::guarded(const std::function<void()>& fn) {
    // One call at a time on the background session: an action pressed while
    // a CONTINUE waits is not started.
    if (m_busy)
        return;
    m_busy = true;
    const bool timerWasActive = tmrKeepAlive->isActive();
    tmrKeepAlive->stop();
    try {
        fn();
    } catch (...) {
        report(std::current_exception());
    }
    m_busy = false;
    if (m_closePending) {
        closeWhenNotBusy();
        return;
    }
    checkSession();
    if (timerWasActive)
        tmrKeepAlive->start();
    showRows();
    showLog();
}

void TfrmDebug::ContinueProgram(int breakFlag) {
    m_session->ContinueProgram(breakFlag);
}

void TfrmDebug::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    QTimer::singleShot(0, this, [this] { guarded([this] { FormShow(); }); });
}

void TfrmDebug::FormShow() {
    try {
        m_session->Start();
    } catch (...) {
        const QPointer<TfrmDebug> self(this);
        report(std::current_exception());
        // A program the window reached can still be aborted from it.
        if (self && !m_session->Attached() && !std::exchange(m_unreachableSent, true))
            emit programUnreachable();
    }
}

void TfrmDebug::Finish() {
    m_allowClose = true;
    if (m_busy) {
        // A message box of one of this window's calls runs its own event loop,
        // in which the run's end comes: the window goes once that call is back,
        // not under it.
        m_closePending = true;
        return;
    }
    closeWhenNotBusy();
}

void TfrmDebug::closeWhenNotBusy() {
    // A close request made in the busy state (the run's end reached while a
    // call of another window waits) is taken for the user's close box, and
    // dropped: the window would stay with nobody to close it.
    if (platform::isBusy())
        platform::whenNotBusy(this, [this] { close(); });
    else
        close();
}

void TfrmDebug::ProgramEnded() {
    m_session->ProgramEnded();
    // Nothing else runs on the background session while the window is busy;
    // a break with no call under way is not seen by the server.
    if (m_busy)
        FOwner->dbsBG()->cancel();
}

void TfrmDebug::report(const std::exception_ptr& error) {
    if (m_session->HasProgramEnded()) {
        try {
            std::rethrow_exception(error);
        } catch (const db::EOracleError& e) {
            if (e.ErrorCode() == db::ora::UserCancel)
                return;
        } catch (...) {
        }
    }
    platform::handleException(error);
}

void TfrmDebug::checkSession() {
    // Every later call would fail the same way, the abort too.
    if (!m_allowClose && !FOwner->dbsBG()->Connected() && !std::exchange(m_unreachableSent, true))
        emit programUnreachable();
}

void TfrmDebug::showRows() {
    m_filling = true;
    const auto& rows = m_session->Rows();
    grdVariable->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = grdVariable->item(r, c);
            if (!item)
                grdVariable->setItem(r, c, item = new QTableWidgetItem);
            item->setText(rows[size_t(r)][c]);
        }
    m_filling = false;
}

void TfrmDebug::showLog() {
    if (txtLog->text() != m_session->LogText())
        txtLog->setText(m_session->LogText());
}

void TfrmDebug::actSetBreakPointExecute() {
    int row = 0, col = 0;
    txtSource->getCursorPosition(&row, &col);
    m_session->SetBreakpoint(row);
}

void TfrmDebug::actDeleteBreakPointExecute() {
    int row = 0, col = 0;
    txtSource->getCursorPosition(&row, &col);
    m_session->DeleteBreakpoint(row);
}

void TfrmDebug::actAbortExecute() {
    m_session->Abort();
}

void TfrmDebug::tmrKeepAliveTimer() {
    if (m_busy)
        return;
    if (!m_session->KeepAliveTick()) {
        tmrKeepAlive->stop();
        checkSession();
    }
}

void TfrmDebug::closeEvent(QCloseEvent* event) {
    if (!m_allowClose) {
        // the window never ends itself: closing it is the abort question
        event->ignore();
        guarded([this] { actAbortExecute(); });
        return;
    }
    if (m_busy) {
        // under one of its own calls: it goes once that call is back (Finish)
        m_closePending = true;
        event->ignore();
        return;
    }
    tmrKeepAlive->stop();
    // A session that is gone has nothing to detach, and its loss was said.
    if (FOwner->dbsBG()->Connected()) {
        try {
            m_session->Detach();
        } catch (...) {
            platform::handleException(std::current_exception());
        }
    }
    SaveLayout();
    event->accept();
}

}  // namespace qzo::plsql
