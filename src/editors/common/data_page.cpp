#include "editors/common/data_page.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/bind_grid.h"
#include "controls/input_controls.h"
#include "controls/memo_settings.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "editors/common/data_select.h"
#include "editors/common/field_list.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sqltext/sql_formatter.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzGridEditorMode;
using qzo::controls::TqzStringGrid;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {}  // namespace

TDataPage::TDataPage(TqzForm* host, QWidget* tabData, bool commentColumn, THooks hooks)
    : QObject(host), m_host(host), m_comment(commentColumn), m_first(commentColumn ? 2 : 1),
      m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("dataPage"));
    FCanOpenData = G_Option.InitShowDataGrid;
    auto* dataLayout = new QVBoxLayout(tabData);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(0);

    pnlWhere = new QWidget(tabData);
    pnlWhere->setObjectName(QStringLiteral("pnlWhere"));
    auto* whereLayout = new QVBoxLayout(pnlWhere);
    whereLayout->setContentsMargins(0, 0, 0, 0);
    whereLayout->setSpacing(0);
    auto* bar = new QWidget(pnlWhere);
    bar->setObjectName(QStringLiteral("pnlWhere3"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    tolField = new QToolBar(bar);
    tolField->setObjectName(QStringLiteral("tolField"));
    auto tool = [this](const char* name, const QString& hint, int image) {
        auto* b = new QToolButton(tolField);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setIcon(MainImage(image));
        tolField->addWidget(b);
        return b;
    };
    btnExec = tool("btnExec", tr("データを表示"), 28);
    if (m_comment) {
        btnExec->setText(tr("データを表示"));
        btnExec->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    btnField = tool("btnField", tr("表示項目の指定"), 12);
    btnWhere = tool("btnWhere", tr("抽出条件・ソート順設定"), 96);
    btnWhere->setCheckable(true);
    btnGrdWhereClear = tool("btnGrdWhereClear", tr("抽出条件・ソート順設定クリア"), 117);
    btnExecSQL = tool("btnExecSQL", tr("指定した条件のSELECT文をクリップボードに出力"), 10);
    barLayout->addWidget(tolField);
    auto* whereLabel = new QLabel(tr(" 条件"), bar);
    whereLabel->setObjectName(QStringLiteral("lblWhere"));
    cmbWhere = new qzo::controls::TqzComboBox(bar);
    cmbWhere->setObjectName(QStringLiteral("cmbWhere"));
    cmbWhere->setEditable(true);
    auto* lblRecord = new QLabel(tr("表示件数"), bar);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));
    txtRecord = new qzo::controls::TqzNumEdit(bar);
    txtRecord->setObjectName(QStringLiteral("txtRecord"));
    txtRecord->setMaxLength(9);
    txtRecord->setFixedWidth(80);
    barLayout->addWidget(whereLabel);
    barLayout->addWidget(cmbWhere, 1);
    barLayout->addWidget(lblRecord);
    barLayout->addWidget(txtRecord);
    whereLayout->addWidget(bar);

    splWhere = new QSplitter(Qt::Horizontal, pnlWhere);
    splWhere->setObjectName(QStringLiteral("splWhere"));
    grdWhere = new TqzStringGrid(splWhere);
    grdWhere->setObjectName(QStringLiteral("grdWhere"));
    QStringList header = {tr("項目名")};
    if (m_comment)
        header << tr("コメント");
    header << tr("＝(一致)") << tr("＜＞(不一致)") << tr("≦(下限値)") << tr("≧(上限値)")
           << tr("LIKE(部分一致)") << tr("ソート順序");
    grdWhere->setColCount(int(header.size()));
    grdWhere->setRowCount(2);
    grdWhere->setFixedRows(1);
    grdWhere->setFixedCols(0);
    grdWhere->setHeader(header);
    for (int c = 0; c < header.size(); ++c)
        grdWhere->setColumnWidth(c, m_comment ? 120 : (c == 0 ? 200 : c == 6 ? 80 : 120));
    grdWhere->verticalHeader()->setDefaultSectionSize(18);
    grdWhere->setGridMode(TqzGridEditorMode::geAccess);
    grdParam = new TqzStringGrid(splWhere);
    grdParam->setObjectName(QStringLiteral("grdParam"));
    grdParam->setColCount(2);
    grdParam->setRowCount(2);
    grdParam->setFixedRows(1);
    grdParam->setHeader({tr("バインド変数名"), tr("値")});
    grdParam->setColumnWidth(0, 120);
    grdParam->setColumnWidth(1, 134);
    grdParam->setGridMode(TqzGridEditorMode::geAccess);
    grdParam->hide();
    whereLayout->addWidget(splWhere, 1);
    dataLayout->addWidget(pnlWhere);

    fraData = new qzo::grid::TfraData(host);
    fraData->setParent(tabData);
    dataLayout->addWidget(fraData, 1);

    grdWhere->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) {
        grdWhere->setEditorMode(col >= m_first && col <= m_first + 5);
    };
    grdParam->OnSelectCell = [this](TqzStringGrid*, int col, int, bool&) {
        grdParam->setEditorMode(col == 1);
    };
    connect(btnExec, &QToolButton::clicked, this, [this] { platform::Guard(m_hooks.reload); });
    connect(btnField, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnFieldClick(); }); });
    connect(btnWhere, &QToolButton::toggled, this, [this] { btnWhereClick(); });
    connect(btnGrdWhereClear, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnGrdWhereClearClick(); }); });
    connect(btnExecSQL, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnExecSQLClick(); }); });
    txtRecord->installEventFilter(this);
    cmbWhere->installEventFilter(this);
    if (cmbWhere->lineEdit())
        cmbWhere->lineEdit()->installEventFilter(this);
    btnWhere->setChecked(G_Option.ShowWhereGrid);
    btnWhereClick();
}

void TDataPage::SetDefTopRecord(int rows) {
    if (rows > 0) {
        txtRecord->setText(QString::number(rows));
        FCanOpenData = true;
    }
}

void TDataPage::LoadHistory(const QString& schema, const QString& name) {
    QStringList history;
    LoadWhereHistory(schema, name, history);
    cmbWhere->clear();
    cmbWhere->addItems(history);
    cmbWhere->setCurrentIndex(-1);
}

void TDataPage::CommitEdit() {
    if (grdWhere->hasFocus())
        grdWhere->setEditorMode(false);
}

void TDataPage::Rebuild(const QList<TDataPageColumn>& columns) {
    struct Saved {
        QString name;
        QStringList values;
    };
    QList<Saved> saved;
    for (int row = 1; row < grdWhere->RowCount(); ++row) {
        Saved s{grdWhere->Cells(0, row), {}};
        for (int c = m_first; c < m_first + 6; ++c)
            s.values << grdWhere->Cells(c, row);
        saved << s;
    }
    grdWhere->Clear();
    grdWhere->setRowCount(std::max(2, int(columns.size()) + 1));
    for (int i = 0; i < columns.size(); ++i) {
        const int row = i + 1;
        const TDataPageColumn& column = columns.at(i);
        grdWhere->setCells(0, row, column.name);
        if (m_comment)
            grdWhere->setCells(1, row, column.comment);
        const Saved* match = nullptr;
        for (const Saved& s : saved)
            if (!column.name.isEmpty() && s.name.compare(column.name, Qt::CaseInsensitive) == 0) {
                match = &s;
                break;
            }
        for (int k = 0; k < 6; ++k) {
            QString value = match ? match->values.at(k) : QString();
            // The sort column is never quoted.
            if (G_Option.WhereAutoQuote && k < 5)
                value = WhereAutoQuote(column.dataType, value);
            grdWhere->setCells(m_first + k, row, value);
        }
    }
    QStringList names;
    for (const TDataPageColumn& column : columns)
        if (!column.name.isEmpty())
            names << column.name;
    for (int i = int(FShowFld.size()) - 1; i >= 0; --i)
        if (!names.contains(FShowFld.at(i)))
            FShowFld.removeAt(i);
    if (FShowFld.isEmpty())
        FShowFld = names;
}

QString TDataPage::MakeDataSelect() {
    if (!RowCountAcceptable(txtRecord->text())) {
        ShowMessageBox(tr("表示件数には1以上の整数を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtRecord->setFocus();
        qzo::platform::Abort();
    }
    QList<TConditionRow> rows;
    for (int row = 1; row < grdWhere->RowCount(); ++row) {
        const int f = m_first;
        rows.append({grdWhere->Cells(0, row), grdWhere->Cells(f, row), grdWhere->Cells(f + 1, row),
                     grdWhere->Cells(f + 2, row), grdWhere->Cells(f + 3, row), grdWhere->Cells(f + 4, row),
                     grdWhere->Cells(f + 5, row)});
    }
    const QString schema = m_hooks.schema();
    const QString name = m_hooks.name();
    const QString free = cmbWhere->Text();
    const TDataSelect select = qzo::editors::MakeDataSelect(FShowFld, schema, name, rows, free);
    if (!free.isEmpty()) {
        QStringList history;
        for (int i = 0; i < cmbWhere->count(); ++i)
            if (cmbWhere->itemText(i) != free)
                history << cmbWhere->itemText(i);
        history.prepend(free);
        cmbWhere->clear();
        cmbWhere->addItems(history);
        cmbWhere->setCurrentIndex(0);
        SaveWhereHistory(schema, name, history);
    }
    for (int row = 1; row < grdWhere->RowCount() && row - 1 < select.sortCells.size(); ++row)
        grdWhere->setCells(m_first + 5, row, select.sortCells.at(row - 1));
    QString sql = select.sql;
    if (G_Option.ExecSQLFormat && IsClipboardCopy)
        sql = FormatSQLText(sql, SqlFormatOptionsOf(G_FormatOption));
    return sql;
}

void TDataPage::SetDataParams() {
    qzo::db::Query& q = fraData->qryData;
    if (q.ParamCount() == 0) {
        grdParam->hide();
        splWhere->setVisible(btnWhere->isChecked());
        return;
    }
    bool changed = grdParam->isHidden();
    changed |= controls::FillBindNames(*grdParam, q);
    grdParam->show();
    splWhere->show();
    grdParam->setCurrentCell(1, 1);
    if (changed)
        controls::AskForBindValues();
    for (int i = 0; i < q.ParamCount(); ++i) {
        const QString value = grdParam->Cells(1, i + 1);
        qzo::db::Param& p = q.Params(i);
        p.SetParamType(qzo::db::ParamDirection::InOut);
        p.SetAsString(value);
        p.SetSize(controls::BindSize(value));
    }
}

void TDataPage::MoveTo(QWidget* page) {
    if (pnlWhere->parentWidget() == page)
        return;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    pnlWhere->setParent(page);
    layout->insertWidget(0, pnlWhere);
    pnlWhere->show();
}

void TDataPage::Open() {
    m_host->SetModified(false);
    MoveTo(fraData->parentWidget());
    fraData->SetTableName(m_hooks.schema() + QLatin1Char('.') + m_hooks.name());
    const QString sql = MakeDataSelect();
    fraData->SetSQL(sql);
    if (!sql.isEmpty()) {
        if (FCanOpenData) {
            fraData->Prepare();
            SetDataParams();
            fraData->Open();
        } else {
            FCanOpenData = true;
        }
    }
    grdWhere->setCurrentCell(m_first, 1);
}

void TDataPage::btnWhereClick() {
    const bool on = btnWhere->isChecked();
    grdWhere->setVisible(on);
    // The bind-variable grid stays in view while the statement needs it.
    splWhere->setVisible(on || !grdParam->isHidden());
    btnGrdWhereClear->setVisible(on);
    btnExecSQL->setVisible(on);
    pnlWhere->setMaximumHeight(on ? QWIDGETSIZE_MAX : std::max(24, pnlWhere->sizeHint().height()));
}

void TDataPage::btnGrdWhereClearClick() {
    if (ShowMessageBox(tr("抽出条件・ソート順をクリアしますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    for (int row = 1; row < grdWhere->RowCount(); ++row)
        for (int c = m_first; c < m_first + 6; ++c)
            grdWhere->setCells(c, row, QString());
}

void TDataPage::btnExecSQLClick() {
    IsClipboardCopy = true;
    const auto reset = qScopeGuard([&flag = IsClipboardCopy] { flag = false; });
    QApplication::clipboard()->setText(MakeDataSelect());
    ShowMessageBox(tr("指定した条件のSELECT文を、\nクリップボードに出力しました。"),
                   mb::OK | mb::ICONINFORMATION);
}

void TDataPage::btnFieldClick() {
    TfrmFieldList::ShowWindow(m_host->OwnerForm(), m_hooks.schema(), m_hooks.name(), FShowFld);
    if (m_hooks.reload)
        m_hooks.reload();
}

bool TDataPage::eventFilter(QObject* watched, QEvent* e) {
    // The type first: the boxes are still watched while the host takes them
    // apart, and a box being destroyed must not be asked for its line edit.
    if (e->type() == QEvent::KeyPress &&
        (watched == txtRecord || watched == cmbWhere || watched == cmbWhere->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard(m_hooks.pageChange);
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace qzo::editors
