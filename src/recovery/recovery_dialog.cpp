#include "recovery/recovery_dialog.h"

#include "app/base_form.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using namespace qzo::app;

namespace qzo::recovery {

namespace {

enum Column { colState, colKind, colConnection, colObject, colTime, colFirstLine };

constexpr int kFirstLineLength = 80;
// A long path leaves room for the first line; the tip and the cell's end show it.
constexpr int kWidestColumn = 260;
// How long a hand-over waits for the next window to take the focus.
constexpr int kHandOverMs = 1000;

}  // namespace

QString EntryKindText(const TRecoveryWindow& w) {
    // The kinds named in Japanese are stored so, whatever the interface's
    // language, and shown in it; object editors name their kind by the
    // object's keyword, which is the same in every language.
    static const char* const kNamedKinds[] = {QT_TRANSLATE_NOOP("qzo::recovery", "SQL 実行"),
                                              QT_TRANSLATE_NOOP("qzo::recovery", "スクリプト実行")};
    for (const char* kind : kNamedKinds)
        if (w.kind == QString::fromUtf8(kind))
            return QCoreApplication::translate("qzo::recovery", kind);
    return w.kind;
}

QString EntryObjectText(const TRecoveryWindow& w) {
    if (!w.objectName.isEmpty())
        return w.schema.isEmpty() ? w.objectName : w.schema + QLatin1Char('.') + w.objectName;
    if (!w.file.isEmpty())
        return w.file;
    return QCoreApplication::translate("qzo::recovery", "(新規)");
}

QString EntryTimeText(const QDateTime& written) {
    return written.isValid() ? written.toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
                             : QString();
}

QString EntryFirstLine(const QByteArray& utf8) {
    // A 20 MB text: only its start is decoded.
    const QString head = QString::fromUtf8(utf8.left(64 * 1024));
    for (QStringView line : QStringView(head).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed().toString();
        if (text.isEmpty())
            continue;
        if (text.size() <= kFirstLineLength)
            return text;
        // Between two characters: one written with two code units (𠮷, an
        // emoji) is shown whole or not at all.
        const qsizetype cut =
            text[kFirstLineLength - 1].isHighSurrogate() ? kFirstLineLength - 1 : kFirstLineLength;
        return text.left(cut) + QStringLiteral("…");
    }
    return {};
}

TfrmRecovery::TfrmRecovery(const QList<TFoundEntry>& found, QWidget* parent)
    : QDialog(parent), m_found(found), m_decisions(found.size(), TRecoveryDecision::Undecided) {
    setObjectName(QStringLiteral("frmRecovery"));
    setWindowTitle(tr("内容の復元"));
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(tr("前回終了時に保存されていなかった内容があります。\n"
                               "復元する内容と破棄する内容を選んでください。"
                               "選ばなかった内容は次回の起動時にも表示されます。"),
                            this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);

    lstEntry = new QTreeWidget(this);
    lstEntry->setObjectName(QStringLiteral("lstEntry"));
    lstEntry->setRootIsDecorated(false);
    lstEntry->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstEntry->setHeaderLabels(
        {tr("状態"), tr("ウィンドウ"), tr("接続"), tr("オブジェクト / ファイル"), tr("日時"), tr("先頭行")});
    for (const TFoundEntry& f : m_found) {
        auto* item = new QTreeWidgetItem(lstEntry);
        if (f.entry) {
            const TRecoveryWindow& w = f.entry->window;
            item->setText(colKind, EntryKindText(w));
            item->setText(colConnection, w.connection.isEmpty() ? tr("(接続なし)") : w.connection);
            item->setText(colObject, EntryObjectText(w));
            item->setText(colTime, EntryTimeText(f.entry->written));
            item->setText(colFirstLine, EntryFirstLine(f.entry->text));
        } else {
            item->setText(colKind, tr("(読めません)"));
            item->setText(colObject, QFileInfo(f.path).fileName());
            item->setText(colFirstLine, f.reason);
            item->setToolTip(colObject,
                             tr("読めなかったファイルは次のファイル名で残してあります: %1").arg(f.path));
        }
        ShowDecision(lstEntry->indexOfTopLevelItem(item));
    }
    lstEntry->header()->setStretchLastSection(true);
    for (int c = colState; c < colFirstLine; ++c) {
        lstEntry->resizeColumnToContents(c);
        lstEntry->setColumnWidth(c, std::min(lstEntry->columnWidth(c), kWidestColumn));
    }
    if (lstEntry->topLevelItemCount() > 0)
        lstEntry->setCurrentItem(lstEntry->topLevelItem(0));
    layout->addWidget(lstEntry, 1);

    chkNoConnection = new QCheckBox(
        tr("接続していないデータベースの内容は、ログオンを待たずに接続なしの SQL 実行ウィンドウで開く"),
        this);
    chkNoConnection->setObjectName(QStringLiteral("chkNoConnection"));
    layout->addWidget(chkNoConnection);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnRestore = button("btnRestore", tr("復元(&R)"));
    btnDiscard = button("btnDiscard", tr("破棄(&D)"));
    buttons->addSpacing(16);
    btnRestoreAll = button("btnRestoreAll", tr("全て復元(&A)"));
    btnDiscardAll = button("btnDiscardAll", tr("全て破棄(&L)"));
    buttons->addStretch(1);
    btnClose = button("btnClose", tr("閉じる(&C)"));
    layout->addLayout(buttons);

    connect(btnRestore, &QPushButton::clicked, this, [this] { Decide(TRecoveryDecision::Restore); });
    connect(btnDiscard, &QPushButton::clicked, this, [this] { Decide(TRecoveryDecision::Discard); });
    connect(btnRestoreAll, &QPushButton::clicked, this, [this] { DecideAll(TRecoveryDecision::Restore); });
    connect(btnDiscardAll, &QPushButton::clicked, this, [this] { DecideAll(TRecoveryDecision::Discard); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstEntry, &QTreeWidget::itemSelectionChanged, this, &TfrmRecovery::UpdateButtons);
    UpdateButtons();
    resize(FitDialogSize(this, QSize(860, 360)));
}

TfrmRecovery::~TfrmRecovery() = default;

void TfrmRecovery::done(int result) {
    // Answered already: what comes now (an Esc, a shortcut) was meant for the
    // windows that open.
    if (m_answered)
        return;
    if (!m_stay) {
        QDialog::done(result);
        return;
    }
    m_answered = true;
    // Qt closes the dialog as the window system would: not yet busy, which
    // would refuse it as a click on the close box.
    QDialog::done(result);
    // Busy before the modal loop ends: a key typed right after the click is
    // held, not handed to a button of the dialog.
    m_busy = std::make_unique<platform::WaitCursor>();
    // Back on screen at once, no longer modal, so the main window can take the
    // focus from it.
    setAttribute(Qt::WA_ShowModal, false);
    setWindowModality(Qt::NonModal);
    show();
}

void TfrmRecovery::HandOver(QWidget* next) {
    hide();
    if (!m_busy)
        return;
    QWindow* target = next ? next->window()->windowHandle() : nullptr;
    if (!target) {
        EndBusy();
        return;
    }
    next->window()->activateWindow();
    if (QGuiApplication::focusWindow() == target) {
        EndBusy();
        return;
    }
    // The keys the window system gave this dialog come before the focus change
    // in its queue: when `next` has the focus they are all held.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, target](QWindow* window) {
        if (window == target)
            EndBusy();
    });
    // A window system that does not hand the focus over does not keep the
    // program busy for long.
    QTimer::singleShot(kHandOverMs, this, [this] { EndBusy(); });
}

void TfrmRecovery::EndBusy() {
    if (m_busy)
        disconnect(qApp, &QGuiApplication::focusWindowChanged, this, nullptr);
    m_busy.reset();
}

bool TfrmRecovery::OpenWithoutConnection() const {
    return chkNoConnection->isChecked();
}

void TfrmRecovery::Decide(TRecoveryDecision decision) {
    for (QTreeWidgetItem* item : lstEntry->selectedItems()) {
        const int row = lstEntry->indexOfTopLevelItem(item);
        if (m_found[row].entry)
            m_decisions[row] = decision;
        ShowDecision(row);
    }
    UpdateButtons();
    // Every readable entry has its answer: nothing is left to ask.
    for (int row = 0; row < m_found.size(); ++row)
        if (m_found[row].entry && m_decisions[row] == TRecoveryDecision::Undecided)
            return;
    accept();
}

void TfrmRecovery::DecideAll(TRecoveryDecision decision) {
    for (int row = 0; row < m_found.size(); ++row)
        if (m_found[row].entry && m_decisions[row] == TRecoveryDecision::Undecided) {
            m_decisions[row] = decision;
            ShowDecision(row);
        }
    accept();
}

void TfrmRecovery::ShowDecision(int row) {
    QString text;
    if (!m_found[row].entry)
        text = tr("読めません");
    else if (m_decisions[row] == TRecoveryDecision::Restore)
        text = tr("復元");
    else if (m_decisions[row] == TRecoveryDecision::Discard)
        text = tr("破棄");
    lstEntry->topLevelItem(row)->setText(colState, text);
}

void TfrmRecovery::UpdateButtons() {
    bool readable = false;
    for (QTreeWidgetItem* item : lstEntry->selectedItems())
        readable = readable || m_found[lstEntry->indexOfTopLevelItem(item)].entry.has_value();
    btnRestore->setEnabled(readable);
    btnDiscard->setEnabled(readable);
}

}  // namespace qzo::recovery
