#include "tools/output/grid_tool_window.h"

#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "grid/paste_flow.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "toolkit/command_bar.h"
#include "toolkit/status.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

namespace {

QAction* makeAction(QObject* parent, const char* name, const QString& caption, int image,
                    const QString& hint) {
    auto* a = new QAction(MainImage(image), caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setProperty("ImageIndex", image);
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    a->setToolTip(bar < 0 ? hint : hint.left(bar));
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    return a;
}

QToolButton* makeButton(QWidget* parent, const char* name, QAction* action) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return b;
}

}  // namespace

TfrmGridToolWindow::TfrmGridToolWindow(const TToolTexts& texts)
    : m_tie(this, texts.title, [this] { return Frame(); }) {
    QFont f = font();
    f.setFamily(MapFontFamily(QStringLiteral("ＭＳ ゴシック")));
    setFont(f);

    actRefresh = makeAction(this, "actRefresh", tr("最新(&R)"), 16, texts.refreshHint);
    actOutput = makeAction(this, "actOutput", texts.outputCaption, 36, texts.outputHint);
    actExcel = makeAction(this, "actExcel", tr("Excel出力(&E)"), 44, texts.excelHint);
    actCopy = makeAction(this, "actCopy", tr("クリップボード出力(&C)"), 21, texts.copyHint);
    actExit = makeAction(this, "actExit", tr("終了(&X)"), 42, texts.exitHint);
    connect(actRefresh, &QAction::triggered, this, [this] { platform::Guard([this] { Reload(); }); });
    connect(actOutput, &QAction::triggered, this, [this] { actOutputExecute(); });
    connect(actExcel, &QAction::triggered, this, [this] { platform::Guard([this] { actExcelExecute(); }); });
    connect(actCopy, &QAction::triggered, this, [this] { platform::Guard([this] { actCopyExecute(); }); });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    popOutput = new QMenu(this);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actExcel);
    popOutput->addAction(actCopy);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    pnlPersonalColor = new QWidget(this);
    pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    pnlPersonalColor->setFixedWidth(4);
    pnlPersonalColor->setAutoFillBackground(true);
    bar->addWidget(pnlPersonalColor);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    btnRefresh = makeButton(tolCmd, "btnRefresh", actRefresh);
    btnOutput = makeButton(tolCmd, "btnOutput", actOutput);
    btnOutput->setMenu(popOutput);
    btnOutput->setPopupMode(QToolButton::MenuButtonPopup);
    btnExit = makeButton(tolCmd, "btnExit", actExit);
    tolCmd->addWidget(btnRefresh);
    tolCmd->addWidget(btnOutput);
    tolCmd->addSeparator();
    tolCmd->addWidget(btnExit);
    bar->addWidget(tolCmd, 1);
    top->addLayout(bar);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    top->addLayout(m_body, 1);
}

bool TfrmGridToolWindow::CloseQuery() {
    app::DefaultStatus();
    return TqzForm::CloseQuery();
}

void TfrmGridToolWindow::actOutputExecute() {
    btnOutput->showMenu();
}

TfrmObject* TfrmGridToolWindow::ConnectionWindow() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

void TfrmGridToolWindow::ShowConnectionCaption() {
    if (OwnerForm())
        m_tie.ShowCaption(OwnerForm());
}

void TfrmGridToolWindow::PaintPersonalColor() {
    if (OwnerForm())
        ShowConnectionColor(pnlPersonalColor, OwnerForm()->ConnectionKey());
}

bool TfrmGridToolWindow::Escape() const {
    return toolkit::PollEscape(EscapePoll);
}

void TfrmGridToolWindow::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons({btnRefresh, btnOutput, btnExit});
}

void TfrmGridToolWindow::CopyRows(const QList<QStringList>& rows) {
    bool comma = false;
    if (!toolkit::AskCommaSeparator(comma))
        return;
    platform::WaitCursor wait;
    const QString text = toolkit::ListCopyText(toolkit::UntitledRows(rows), false, comma,
                                               toolkit::RowProgress(int(rows.size()), EscapePoll));
    grid::FinishPaste(text);
}

void TfrmGridToolWindow::SaveWorkbook(
    const QString& base, const QString& doneMessage,
    const std::function<void(const QString&, const toolkit::TRowStop&)>& write, int rows) {
    toolkit::TExcelFileAsk ask;
    ask.folder = G_Option.ExcelDir;
    ask.ext = G_Option.ExcelExt;
    ask.proposal = toolkit::ProposeListFile(G_Option.ExcelDir, base, G_Option.ExcelExt);
    ask.macroFilter = true;
    const QString file = toolkit::AskExcelFile(this, ask);
    if (file.isEmpty())
        return;
    if (!toolkit::WriteWorkbookReported(file, [&] { write(file, toolkit::RowProgress(rows, EscapePoll)); }))
        return;
    ShowMessageBox(doneMessage, platform::mb::OK | platform::mb::ICONINFORMATION);
    G_Option.ExcelDir = QFileInfo(file).absolutePath() + QLatin1Char('/');
}

}  // namespace qzo::tools
