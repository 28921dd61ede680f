#include "tuning/tool_window_support.h"

#include "connection/object_window.h"
#include "platform/application.h"
#include "tuning/trace_exec.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>

namespace qzo::tuning {

void Guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void SetStatus(const QString& text) {
    if (TqzMainServices* main = qzMain())
        main->SetStatusText(text);
}

void DefaultStatus() {
    if (TqzMainServices* main = qzMain())
        main->SetDefMessage();
}

QAction* MakeToolAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        int image) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        a->setIcon(MainImage(image));
    if (!hint.isNull()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

void AddToolAction(QToolBar* bar, QAction* action) {
    bar->addAction(action);
    if (QWidget* w = bar->widgetForAction(action))
        w->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
}

QToolBar* MakeCommandBar(QWidget* parent, const QList<QAction*>& actions) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("tolCmd"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : actions) {
        if (a)
            AddToolAction(bar, a);
        else
            bar->addSeparator();
    }
    return bar;
}

TConnectionPanel MakeConnectionPanel(QToolBar* bar) {
    bar->addSeparator();
    TConnectionPanel p;
    p.panel = new QWidget(bar);
    p.panel->setObjectName(QStringLiteral("pnlName"));
    p.layout = new QHBoxLayout(p.panel);
    p.layout->setContentsMargins(2, 0, 2, 0);
    p.layout->addWidget(new QLabel(QStringLiteral("　データベース"), p.panel));
    p.combo = new TqzDBComboBox(p.panel);
    p.combo->setObjectName(QStringLiteral("cmbDBName"));
    p.combo->setMinimumWidth(200);
    p.layout->addWidget(p.combo);
    return p;
}

void WidenToolButtons(QToolBar* bar, bool actionsOnly) {
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (!actionsOnly || b->defaultAction())
            b->setMinimumWidth(78);
}

void TTraceCommands::MakeTraceCommands(QWidget* parent) {
    const auto action = [parent](const char* name, const QString& caption, int image) {
        return MakeToolAction(parent, name, caption, QString(), image);
    };
    actStartTrace = action("actStartTrace", QStringLiteral("開始(&S)"), 108);
    actEndTrace = action("actEndTrace", QStringLiteral("停止(&E)"), 109);
    actRefresh = action("actRefresh", QStringLiteral("表示(&V)"), 86);
    actSelectFolder = action("actSelectFolder", QStringLiteral("トレースフォルダ選択"), 17);
    actExplan = action("actExplan", QStringLiteral("実行計画(&P)"), 89);
    actSQLCopy = action("actSQLCopy", QStringLiteral("SQL文をコピー(&C)"), 21);
    actOutput = action("actOutput", QStringLiteral("出力(&P)"), 36);
    actExcel = action("actExcel", QStringLiteral("Excel出力"), 44);
    actCopy = action("actCopy", QStringLiteral("クリップボード出力"), 21);
    actExit = action("actExit", QStringLiteral("終了(&X)"), 42);
    popOutput = new QMenu(parent);
    popOutput->setObjectName(QStringLiteral("popOutput"));
    popOutput->addAction(actExcel);
    popOutput->addAction(actCopy);
}

void TTraceCommands::MakeFromPickers(QWidget* parent, QBoxLayout* row) {
    dtpFromDate = new QDateEdit(parent);
    dtpFromDate->setObjectName(QStringLiteral("dtpFromDate"));
    dtpFromDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpFromTime = new QTimeEdit(parent);
    dtpFromTime->setObjectName(QStringLiteral("dtpFromTime"));
    dtpFromTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    row->addWidget(dtpFromDate);
    row->addWidget(dtpFromTime);
}

void TTraceCommands::NameFolderButton(QToolBar* bar) const {
    if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(actSelectFolder))) {
        b->setObjectName(QStringLiteral("btnSelectfolder"));
        b->setText(QStringLiteral("選択(&D)"));
    }
}

void TTraceCommands::ShowTraceExec(TqzDBForm* connection, bool start) {
    if (auto* cw = qobject_cast<TfrmObject*>(connection))
        TfrmTraceExec::ShowWindow(cw, start ? TfrmTraceExec::emStart : TfrmTraceExec::emStop);
}

TConnectionTie::TConnectionTie(TqzForm* window, const QString& title, std::function<QWidget*()> frame)
    : m_window(window), m_title(title), m_frame(std::move(frame)) {}

TConnectionTie::~TConnectionTie() {
    Unwatch();
}

void TConnectionTie::Unwatch() {
    if (m_ownerGone)
        QObject::disconnect(m_ownerGone);
    m_ownerGone = {};
}

QString TConnectionTie::Caption(const TqzDBForm* form) const {
    return m_title + QStringLiteral(" - ") + form->ConnectionText();
}

void TConnectionTie::Watch(TqzDBForm* form) {
    Unwatch();
    // The window cannot work without its connection window: it goes with it.
    m_ownerGone = QObject::connect(form, &QObject::destroyed, m_window, [this] {
        m_ownerGone = {};
        delete m_frame();
    });
}

void TConnectionTie::ShowCaption(const TqzDBForm* form) {
    const QString caption = Caption(form);
    m_window->setWindowTitle(caption);
    if (QWidget* frame = m_frame(); frame != m_window)
        frame->setWindowTitle(caption);
    m_window->SetTaskCaption(form->ConnectionText());
}

void TConnectionTie::Follow(TqzDBForm* form) {
    Watch(form);
    ShowCaption(form);
}

void TConnectionTie::Refilled(QComboBox* combo, int selected, bool closeWhenGone,
                              const std::function<void(int)>& change) {
    if (selected < 0) {
        if (closeWhenGone) {
            m_frame()->close();
        } else if (TqzDBForm* current = m_window->OwnerForm()) {
            Watch(current);
            m_window->setWindowTitle(Caption(current));
        }
        return;
    }
    combo->setCurrentIndex(selected);
    if (!closeWhenGone)
        change(selected);
}

void TConnectionTie::Refill(QComboBox* combo, bool closeWhenGone, const std::function<void(int)>& change) {
    Refilled(combo, CopyDBComboItems(combo, m_window->OwnerForm()), closeWhenGone, change);
}

TqzDBForm* TConnectionTie::SwitchTo(const QComboBox* combo, int index, const std::function<void()>& prepare) {
    TqzDBForm* form = ComboDBForm(combo, index);
    if (!form)
        return nullptr;
    m_window->SetOwnerForm(form);
    m_window->ChangeOwnerSession();
    if (prepare)
        prepare();
    Follow(form);
    return form;
}

void TConnectionTie::Adopt(QComboBox* combo, TqzDBForm* connection, const std::function<void(int)>& change,
                           bool showCaption) {
    if (!connection || m_window->OwnerForm() == connection)
        return;
    const int index = combo->findData(ComboDBFormData(connection));
    if (index >= 0) {
        combo->setCurrentIndex(index);
        change(index);
        return;
    }
    m_window->SetOwnerForm(connection);
    Watch(connection);
    if (showCaption)
        m_window->setWindowTitle(Caption(connection));
}

}  // namespace qzo::tuning
