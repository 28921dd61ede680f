#include "grid/result_frame.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/db_form.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "connection/object_window.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "grid/grid_text.h"
#include "grid/lob_editor.h"
#include "grid/long_text_editor.h"
#include "grid/result_edits.h"
#include "grid/result_sql.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "platform/window_messages.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::grid {

namespace mb = platform::mb;
using db::FieldType;

namespace {

bool isNumberType(FieldType t) {
    return t == FieldType::Number || t == FieldType::Integer || t == FieldType::BinaryFloat ||
           t == FieldType::BinaryDouble;
}
bool isMemoType(FieldType t) {
    return t == FieldType::Clob || t == FieldType::NClob || t == FieldType::Long;
}
bool isBlobType(FieldType t) {
    return t == FieldType::Blob || t == FieldType::BFile || t == FieldType::LongRaw || t == FieldType::Raw ||
           isMemoType(t);
}
bool isStringType(FieldType t) {
    return t == FieldType::Varchar2 || t == FieldType::NVarchar2 || t == FieldType::Char ||
           t == FieldType::NChar;
}
bool isDateType(FieldType t) {
    return t == FieldType::Date || t == FieldType::Timestamp || t == FieldType::TimestampTZ ||
           t == FieldType::TimestampLTZ;
}
// Fields whose columns cannot be sorted.
bool isUnsortable(FieldType t) {
    return t == FieldType::Blob || t == FieldType::BFile || isMemoType(t);
}

THostKind hostKindOf(QWidget* owner) {
    if (!owner)
        return THostKind::Other;
    if (qobject_cast<TqzDBForm*>(owner))
        return THostKind::ConnectionWindow;
    const QString name = owner->objectName();
    if (name.startsWith(QLatin1String("frmMView")))
        return THostKind::MView;
    if (name.startsWith(QLatin1String("frmTable")))
        return THostKind::Table;
    if (name.startsWith(QLatin1String("frmView")))
        return THostKind::View;
    if (name.startsWith(QLatin1String("frmSQL")))
        return THostKind::SQL;
    return THostKind::Other;
}

}  // namespace

TfraData::TfraData(QWidget* owner) : QWidget(owner), m_owner(owner), m_host(hostKindOf(owner)) {
    setObjectName(QStringLiteral("fraData"));
    qryData.SetParamCreate(true);
    buildUi();
    if (TqzDBForm* cw = ConnectionWindow())
        SetConnection(cw->dbsMain());
    btnUpdate->setChecked(G_Option.UpdateMode);
    btnComHeader->setEnabled(m_host == THostKind::Table || m_host == THostKind::View);
    btnGridTypeClick();
    qryDataAfterOpenClose();
    // A light yellow key title under the dark scheme's pale title text is not
    // read: the titles follow a switch of scheme while the result is shown.
    connect(app::TSchemeNotifier::instance(), &app::TSchemeNotifier::changed, this, [this] {
        paintKeyTitles();
        for (QTableView* g : {static_cast<QTableView*>(grdData1), static_cast<QTableView*>(grdData2)}) {
            g->horizontalHeader()->viewport()->update();
            g->viewport()->update();
        }
    });
}

TfraData::~TfraData() {
    grdData1->SetDataSet(nullptr);
    grdData2->SetDataSet(nullptr);
}

void TfraData::buildUi() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scrButton = new QWidget(this);
    scrButton->setObjectName(QStringLiteral("scrButton"));
    auto* bar = new QVBoxLayout(scrButton);
    bar->setContentsMargins(0, 0, 0, 0);
    // Pictures come from the main window's image list.
    auto button = [&](const char* name, const QString& hint, int image = -1) {
        auto* b = new QToolButton(scrButton);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        if (image >= 0)
            b->setIcon(MainImage(image));
        bar->addWidget(b);
        return b;
    };
    btnUpdate = button("btnUpdate", tr("結果を編集可能にする"));
    btnUpdate->setCheckable(true);
    btnGridType = button("btnGridType", tr("出力方向変更"));
    btnComHeader = button("btnComHeader", tr("コメントを列名として表示"));
    btnComHeader->setCheckable(true);
    btnExcel = button("btnExcel", tr("結果をExcelファイルに出力する"), 44);
    btnCopy = button("btnCopy", tr("結果をクリップボードに出力する"), 21);
    btnCSV = button("btnCSV", tr("結果をCSVファイルに出力する"), 173);
    btnIns = button("btnIns", tr("レコードの挿入"), 39);
    btnDel = button("btnDel", tr("レコードの削除"), 40);
    btnFirst = button("btnFirst", QString(), 37);
    btnPrev = button("btnPrev", QString(), 35);
    btnNext = button("btnNext", QString(), 36);
    btnLast = button("btnLast", QString(), 38);
    bar->addStretch();
    layout->addWidget(scrButton);

    grdData1 = new TqzDBGridV(this);
    grdData1->setObjectName(QStringLiteral("grdData1"));
    grdData2 = new TqzDBGridH(this);
    grdData2->setObjectName(QStringLiteral("grdData2"));
    const TDBGridOptions options = dgEditing | dgAlwaysShowEditor | dgTitles | dgIndicator | dgColumnResize |
                                   dgColLines | dgRowLines | dgTabs | dgConfirmDelete | dgCancelOnExit |
                                   dgMultiSelect;
    for (TqzDBGridV* g : {static_cast<TqzDBGridV*>(grdData1), static_cast<TqzDBGridV*>(grdData2)}) {
        g->SetOptions(options);
        layout->addWidget(g, 1);
        g->OnDrawColumnCell = [this, g](QPainter* p, const QRect& r, int dc, TColumn* c, bool hl) {
            DrawCell(g, p, r, dc, c, hl);
        };
        g->OnEditButtonClick = [this] { grdData1EditButtonClick(); };
        g->OnDblClick = [this] { grdData1EditButtonClick(); };
    }
    grdData1->OnTitleClick = [this](TColumn* c) { grdData1TitleClick(c); };
    grdData2->OnTitleClick = [this](TColumn* c) { grdData2TitleClick(c); };

    dtpInputDate = new QDateTimeEdit(this);
    dtpInputDate->setObjectName(QStringLiteral("dtpInputDate"));
    dtpInputDate->setCalendarPopup(true);
    dtpInputDate->hide();

    popRecord = new QMenu(this);
    popRecord->setObjectName(QStringLiteral("popRecord"));
    mnuIns = popRecord->addAction(tr("レコードの挿入(&I)"), this, &TfraData::btnInsClick);
    mnuCopy = popRecord->addAction(tr("レコードのコピー(&C)"), this, [this] { visibleGrid()->copy(); });
    mnuPaste = popRecord->addAction(tr("レコードの貼り付け(&V)"), this, [this] {
        grdData1->ShowEditor();
        visibleGrid()->paste();
    });
    mnuDel = popRecord->addAction(tr("レコードの削除(&D)"), this, &TfraData::btnDelClick);
    mnuIns->setObjectName(QStringLiteral("mnuIns"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuPaste->setObjectName(QStringLiteral("mnuPaste"));
    mnuDel->setObjectName(QStringLiteral("mnuDel"));
    popColumn = new QMenu(this);
    popColumn->setObjectName(QStringLiteral("popColumn"));
    connect(popColumn, &QMenu::aboutToShow, this, &TfraData::popColumnPopup);
    mnuEditCopy = popColumn->addAction(tr("項目名をコピー(&C)"));
    mnuEditCopy->setObjectName(QStringLiteral("mnuEditCopy"));
    mnuSortAscending = popColumn->addAction(tr("昇順で並び替え(&A)"), this, &TfraData::mnuSortAscendingClick);
    mnuSortAscending->setObjectName(QStringLiteral("mnuSortAscending"));
    mnuSortDescending =
        popColumn->addAction(tr("降順で並び替え(&D)"), this, &TfraData::mnuSortDescendingClick);
    mnuSortDescending->setObjectName(QStringLiteral("mnuSortDescending"));
    mnugroup = popColumn->addMenu(tr("集計情報を表示(&T)"));
    mnugroup->setObjectName(QStringLiteral("mnugroup"));
    auto aggregate = [this](const char* name, const QString& caption, const char* function) {
        QAction* a = mnugroup->addAction(caption);
        a->setObjectName(QLatin1String(name));
        const QString f = QLatin1String(function);
        connect(a, &QAction::triggered, this, [this, f] { ShowAggregate(f); });
        return a;
    };
    mnuCount = aggregate("mnuCount", tr("件数(&C)"), "COUNT");
    mnuSum = aggregate("mnuSum", tr("合計(&S)"), "SUM");
    mnuAverage = aggregate("mnuAverage", tr("平均(&A)"), "AVG");
    mnuMax = aggregate("mnuMax", tr("最大(&X)"), "MAX");
    mnuMin = aggregate("mnuMin", tr("最小(&N)"), "MIN");
    connect(mnuEditCopy, &QAction::triggered, this, &TfraData::mnuEditCopyClick);

    // The record menu on the indicators, the column menu on the titles; hosts
    // that hide btnUpdate have neither.
    auto menuOn = [this](QHeaderView* header, QMenu* menu) {
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this, [this, header, menu](const QPoint& pos) {
            if (btnUpdate->isHidden())
                return;
            menu->popup(header->mapToGlobal(pos));
        });
    };
    menuOn(grdData1->verticalHeader(), popRecord);
    menuOn(grdData1->horizontalHeader(), popColumn);
    menuOn(grdData2->horizontalHeader(), popRecord);
    menuOn(grdData2->verticalHeader(), popColumn);

    connect(btnUpdate, &QToolButton::clicked, this, &TfraData::btnUpdateClick);
    connect(btnCopy, &QToolButton::clicked, this, &TfraData::btnCopyClick);
    connect(btnCSV, &QToolButton::clicked, this, &TfraData::btnCSVClick);
    connect(btnExcel, &QToolButton::clicked, this, &TfraData::btnExcelClick);
    connect(btnGridType, &QToolButton::clicked, this, &TfraData::btnGridTypeClick);
    connect(btnComHeader, &QToolButton::clicked, this, &TfraData::btnComHeaderClick);
    connect(btnIns, &QToolButton::clicked, this, &TfraData::btnInsClick);
    connect(btnDel, &QToolButton::clicked, this, &TfraData::btnDelClick);
    connect(btnFirst, &QToolButton::clicked, this, &TfraData::btnFirstClick);
    connect(btnPrev, &QToolButton::clicked, this, &TfraData::btnPrevClick);
    connect(btnNext, &QToolButton::clicked, this, &TfraData::btnNextClick);
    connect(btnLast, &QToolButton::clicked, this, &TfraData::btnLastClick);
}

TqzDBForm* TfraData::ConnectionWindow() const {
    if (auto* cw = qobject_cast<TqzDBForm*>(m_owner))
        return cw;
    for (QWidget* w = m_owner; w; w = w->parentWidget()) {
        if (auto* f = qobject_cast<TqzForm*>(w); f && f->OwnerForm())
            return f->OwnerForm();
        if (auto* cw = qobject_cast<TqzDBForm*>(w))
            return cw;
    }
    return nullptr;
}

void TfraData::SetConnection(db::Connection* connection) {
    qryData.SetConnection(connection);
    qryLob.SetConnection(connection);
    qryTemp.SetConnection(connection);
}

int TfraData::dbVer() const {
    const TqzDBForm* cw = ConnectionWindow();
    return cw ? cw->DBVer : 0;
}

void TfraData::SetSQL(const QString& sql) {
    FSQL = sql;
    FSort.clear();
    FDesc = false;
}

void TfraData::SetPrimary(const QStringList& names) {
    FPrimary.clear();
    if (m_host == THostKind::Table)
        FPrimary = names;
}

void TfraData::SetGridType(bool recordPerRow) {
    if (recordPerRow != FGridType)
        btnGridTypeClick();
}

TqzDBGridV* TfraData::visibleGrid() const {
    return FGridType ? grdData1 : static_cast<TqzDBGridV*>(grdData2);
}

bool TfraData::Editable() const {
    return btnUpdate->isChecked() && !m_readOnly;
}

// ---- preparation and opening --------------------------------------------------------

void TfraData::Prepare() {
    platform::WaitCursor wait;
    Close();
    qryData.SetSQL(PrepareStatement(FSQL, FSort, FDesc));
    applyReadOnlyState(!btnUpdate->isChecked());
}

void TfraData::applyReadOnlyState(bool readOnly) {
    m_readOnly = readOnly;
    if (m_ds)
        m_ds->SetReadOnly(readOnly);
    for (TqzDBGridV* g : {static_cast<TqzDBGridV*>(grdData1), static_cast<TqzDBGridV*>(grdData2)}) {
        if (m_readOnly) {
            g->HideEditor();
            g->SetOptions(g->Options() & ~(dgEditing | dgAlwaysShowEditor));
        } else {
            g->SetOptions(g->Options() | dgEditing | dgAlwaysShowEditor);
        }
    }
}

bool TfraData::rowLimitHost() const {
    return m_host == THostKind::Table || m_host == THostKind::View || m_host == THostKind::MView;
}

void TfraData::Open() {
    platform::WaitCursor wait;
    if (qryData.Active())
        Close();
    if (rowLimitHost()) {
        // A reload of the same text wraps the statement, not the wrapped one.
        const QString base = qryData.SQL() == m_wrappedSql ? m_baseSql : qryData.SQL();
        // The box's text counts only as a whole number above 0; anything else
        // opens the statement without a limit rather than pasting it into SQL.
        if (auto* box = m_owner->findChild<QLineEdit*>(QStringLiteral("txtRecord")))
            if (const auto limit = ParseRowLimit(box->text())) {
                m_baseSql = base;
                m_wrappedSql = WrapRowLimit(base, *limit);
                qryData.SetSQL(m_wrappedSql);
            }
    }
    try {
        try {
            qryData.Open();
        } catch (const db::DbError& e) {
            // The server's limit of open LOBs: read the rows again without
            // taking LOB contents along with them.
            if (!e.message().contains(QLatin1String("ORA-22290")))
                throw;
            qryData.Close();
            qryData.Open();
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (const qzo::Error& e) {
        qryData.Close();
        // The user's own Esc goes on to the handler, which tells it without a box.
        if (!ReportOpenErrors || e.CancelledByUser())
            throw;
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        platform::Abort();
    }
    m_ds = std::make_unique<db::DataSet>(qryData);
    m_ds->SetReadOnly(m_readOnly);
    // "All": a row another session changed since it was read is reported as
    // not found rather than overwritten.
    m_ds->SetRowMatch(G_Option.GridUpdateMode == QLatin1String("All") ? db::RowMatch::AllValues
                                                                      : db::RowMatch::KeyOnly);
    grdData1->SetDataSet(m_ds.get(), connection());
    grdData2->SetDataSet(m_ds.get(), connection());
    if (FComHeader)
        setColumnTitles();
    qryDataAfterOpenClose();
}

void TfraData::PostPendingEdit() {
    if (!m_ds || m_ds->State() == db::DataSetState::Browse)
        return;
    if (db::Connection* conn = connection(); !conn || !conn->Connected())
        return;
    visibleGrid()->PostEdit();
}

void TfraData::DiscardPendingEdit() {
    if (!m_ds)
        return;
    grdData1->CancelEdit();
    grdData2->CancelEdit();
}

bool TfraData::ChangedUncommitted() const {
    return m_ds && (grdData1->DataLink()->ChangedUncommitted() || grdData2->DataLink()->ChangedUncommitted());
}

void TfraData::MarkChangedUncommitted() {
    if (m_ds)
        grdData1->DataLink()->MarkChangedUncommitted();
}

void TfraData::RereadChanged() {
    if (!ChangedUncommitted())
        return;
    const int at = std::max(0, visibleGrid()->DataLink()->ActiveRow());
    Open();
    if (m_ds && at > 0)
        visibleGrid()->DataLink()->MoveBy(at);
}

void TfraData::ForgetCommittedChanges() {
    grdData1->DataLink()->ForgetCommittedChanges();
    grdData2->DataLink()->ForgetCommittedChanges();
}

void TfraData::Close() {
    PostPendingEdit();
    Discard();
}

void TfraData::Discard() {
    if (!qryData.Active() && !m_ds)
        return;
    const auto closeAnyway = qScopeGuard([this] {
        grdData1->SetDataSet(nullptr);
        grdData2->SetDataSet(nullptr);
        m_ds.reset();
        qryData.Close();
        qryDataAfterOpenClose();
    });
    qryDataBeforeClose();  // a width file that cannot be written is reported after the close
}

void TfraData::qryDataAfterOpenClose() {
    const bool open = m_ds != nullptr;
    for (QToolButton* b : {btnCopy, btnFirst, btnPrev, btnNext, btnLast, btnExcel, btnCSV})
        b->setEnabled(open);
    btnIns->setEnabled(open && !m_readOnly);
    btnDel->setEnabled(open && !m_readOnly);
    for (QAction* a : popColumn->actions())
        a->setEnabled(open);
    mnuCopy->setEnabled(open);
    mnuIns->setEnabled(btnIns->isEnabled());
    mnuDel->setEnabled(btnDel->isEnabled());
    mnuPaste->setEnabled(btnDel->isEnabled());
    emit DataOpenChanged(open);
    if (!open)
        return;
    TGridDataLink* link1 = grdData1->DataLink();
    TGridDataLink* link2 = grdData2->DataLink();
    const int n = m_ds->FieldCount();
    if (m_host == THostKind::Table && n > 0) {
        link1->FieldAttrs(n - 1).visible = false;  // the row address the editor adds
        link2->FieldAttrs(n - 1).visible = false;
    }
    for (int i = 0; i < n; ++i) {
        const FieldType t = m_ds->Fields(i).DataType();
        const bool lob = t == FieldType::Blob || t == FieldType::Clob || t == FieldType::NClob;
        if ((lob && m_host != THostKind::Table) || t == FieldType::Raw || t == FieldType::BFile) {
            link1->FieldAttrs(i).readOnly = true;
            link2->FieldAttrs(i).readOnly = true;
        }
    }
    grdData1->LayoutChanged();
    grdData2->LayoutChanged();
    paintKeyTitles();
    applyColumnWidths();
    setEditButtons();
}

// Key columns get their own title colour, the scheme's in force.
void TfraData::paintKeyTitles() {
    for (TqzDBGridV* g : {static_cast<TqzDBGridV*>(grdData1), static_cast<TqzDBGridV*>(grdData2)})
        for (int i = 0; i < g->Columns().Count(); ++i) {
            TColumn* c = g->Columns()[i];
            if (FPrimary.contains(c->FieldName(), Qt::CaseInsensitive)) {
                c->Title().SetColor(app::SchemeColor(app::TSchemeRole::GridChangedTitle));
                QFont font = c->Title().Font();
                c->Title().SetFont(font);
            }
        }
}

void TfraData::applyColumnWidths() {
    TDBGridColumns& cols = grdData1->Columns();
    if (!(cols.Count() < 100 || G_Option.Draw100ColOver))
        return;
    const int maxWidth =
        QFontMetrics(grdData1->font()).horizontalAdvance(QString(G_Option.DataColWidthV, u'A'));
    auto cap = [&](TColumn* c) {
        if (maxWidth > 0 && c->Width() > maxWidth)
            c->SetWidth(maxWidth);
    };
    cols.BeginUpdate();
    const auto end = qScopeGuard([&c = cols] { c.EndUpdate(); });
    if (m_host == THostKind::Table && !FTableName.isEmpty()) {
        const QString path = ColumnWidthFileName(G_Option.TempDir, FTableName);
        QFile f(path);
        const TIniText ini(!path.isEmpty() && f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll())
                                                                          : QString());
        for (int i = cols.Count() - 1; i >= 0; --i) {
            TColumn* c = cols[i];
            const int w = ini.ReadInteger(QStringLiteral("COLWIDTH_V"), c->Title().Caption(), 0);
            if (w < 1)
                cap(c);
            else
                c->SetWidth(w);
        }
        const int h = ini.ReadInteger(QStringLiteral("COLWIDTH_H"), QStringLiteral("(ALL)"), 0);
        if (h > 0)
            grdData2->SetDefaultColWidth(h);
    } else {
        for (int i = 0; i < cols.Count(); ++i)
            cap(cols[i]);
    }
}

void TfraData::qryDataBeforeClose() {
    if (!m_ds || m_host != THostKind::Table || FTableName.isEmpty())
        return;
    TDBGridColumns& cols = grdData1->Columns();
    if (!(cols.Count() < 100 || G_Option.Draw100ColOver))
        return;
    const QString path = ColumnWidthFileName(G_Option.TempDir, FTableName);
    if (path.isEmpty())
        return;
    QDir().mkpath(G_Option.TempDir);
    QFile f(path);
    TIniText ini(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    f.close();
    for (int i = 0; i < cols.Count(); ++i)
        ini.WriteInteger(QStringLiteral("COLWIDTH_V"), cols[i]->Title().Caption(), cols[i]->Width());
    ini.WriteInteger(QStringLiteral("COLWIDTH_H"), QStringLiteral("(ALL)"), grdData2->DefaultColWidth());
    const auto r = platform::writeFileAtomically(path, ini.Text().toUtf8());
    if (!r.ok)
        throw platform::Exception(r.error);
}

void TfraData::setEditButtons() {
    if (!m_ds)
        return;
    for (TqzDBGridV* g : {static_cast<TqzDBGridV*>(grdData1), static_cast<TqzDBGridV*>(grdData2)}) {
        TDBGridColumns& cols = g->Columns();
        for (int i = 0; i < cols.Count(); ++i) {
            const int field = cols[i]->Field();
            if (field < 0)
                continue;
            const FieldType t = m_ds->Fields(field).DataType();
            if (isBlobType(t) || isStringType(t) || isDateType(t))
                cols[i]->SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
        }
    }
}

void TfraData::btnGridTypeClick() {
    FGridType = !FGridType;
    grdData1->setVisible(FGridType);
    grdData2->setVisible(!FGridType);
    if (m_ds) {
        TqzDBGridV* shown = visibleGrid();
        TqzDBGridV* other = FGridType ? static_cast<TqzDBGridV*>(grdData2) : grdData1;
        if (shown->DataLink()->DataSet() != m_ds.get())
            shown->SetDataSet(m_ds.get(), connection());
        shown->SwitchFrom(*other);
    }
    setEditButtons();
}

void TfraData::btnComHeaderClick() {
    FComHeader = !FComHeader;
    btnComHeader->setChecked(FComHeader);
    setColumnTitles();
}

void TfraData::setColumnTitles() {
    if (!m_ds)
        return;
    TqzDBGridV* g = visibleGrid();
    // The host editor's column list: comment in column 6 (table) or 5 (view),
    // keyed by the name in column 1 (table) or 0 (view).
    auto* grdColumn =
        m_owner ? m_owner->findChild<controls::TqzStringGrid*>(QStringLiteral("grdColumn")) : nullptr;
    for (int i = 0; i < g->Columns().Count(); ++i) {
        TColumn* c = g->Columns()[i];
        if (!FComHeader) {
            c->Title().SetCaption(c->FieldName());
            continue;
        }
        if (!grdColumn || (m_host != THostKind::Table && m_host != THostKind::View))
            continue;
        const int keyCol = m_host == THostKind::Table ? 1 : 0;
        const int textCol = m_host == THostKind::Table ? 6 : 5;
        for (int r = 0; r < grdColumn->RowCount(); ++r)
            if (grdColumn->Cells(keyCol, r) == c->FieldName()) {
                c->Title().SetCaption(grdColumn->Cells(textCol, r));
                break;
            }
    }
}

// ---- sorting --------------------------------------------------------------------------

void TfraData::copyParams(db::Query& from, db::Query& to) {
    for (int i = 0; i < from.ParamCount() && i < to.ParamCount(); ++i) {
        db::Param& s = from.Params(i);
        db::Param& d = to.Params(i);
        d.SetDataType(s.DataType());
        d.SetValue(s.Value());
        d.SetParamType(s.ParamType());
        d.SetSize(s.Size());
    }
}

void TfraData::reopenKeepingParams() {
    qryTemp.SetSQL(qryData.SQL());
    copyParams(qryData, qryTemp);
    Prepare();
    copyParams(qryTemp, qryData);
    Open();
}

void TfraData::SortByColumn(int column, const QString& key, bool desc) {
    if (!m_ds || column < 0 || column >= grdData1->Columns().Count())
        return;
    sortOn(grdData1->Columns()[column]->Field(), key, desc);
}

void TfraData::SortByRow(int row, const QString& key, bool desc) {
    if (!m_ds || row < 0 || row >= grdData2->Rows().Count())
        return;
    sortOn(grdData2->Rows()[row]->Field(), key, desc);
}

void TfraData::sortOn(int field, const QString& key, bool desc) {
    if (field >= 0 && isUnsortable(m_ds->Fields(field).DataType()))
        return;
    // The record being typed is posted before the sort is taken: when the
    // server refuses it, the result and its sort stay as they were.
    PostPendingEdit();
    FSort = key;
    FDesc = desc;
    reopenKeepingParams();
}

void TfraData::grdData1TitleClick(TColumn* column) {
    if (!m_ds || !column)
        return;
    const QString key = QString::number(column->Index() + 1);
    const bool desc = FSort == key ? !FDesc : false;
    SortByColumn(column->Index(), key, desc);
}

void TfraData::grdData2TitleClick(TColumn* row) {
    if (!m_ds || !row)
        return;
    const QString key = QString::number(row->Index() + 1);
    const bool desc = FSort == key ? !FDesc : false;
    SortByRow(row->Index(), key, desc);
}

void TfraData::popColumnPopup() {
    if (FGridType)
        SelectedColumn = std::max(0, grdData1->SelectedIndex());
    else
        SelectedRow = std::max(0, grdData2->SelectedIndex());
}

void TfraData::mnuSortAscendingClick() {
    if (FGridType)
        SortByColumn(SelectedColumn, QString::number(SelectedColumn + 1), false);
    else
        SortByRow(SelectedRow, QString::number(SelectedRow + 1), false);
}

void TfraData::mnuSortDescendingClick() {
    if (FGridType)
        SortByColumn(SelectedColumn, QString::number(SelectedColumn + 1), true);
    else
        SortByRow(SelectedRow, QString::number(SelectedRow + 1), true);
}

// ---- editing and navigation ------------------------------------------------------------

void TfraData::btnUpdateClick() {
    if (!m_ds)
        return;
    try {
        PostPendingEdit();
    } catch (...) {
        // The result stays as it is, editable or not, and the button with it.
        const QSignalBlocker block(btnUpdate);
        btnUpdate->setChecked(!btnUpdate->isChecked());
        throw;
    }
    qryTemp.SetSQL(qryData.SQL());
    copyParams(qryData, qryTemp);
    Close();
    Prepare();
    copyParams(qryTemp, qryData);
    Open();
    if (btnUpdate->isChecked() && m_ds && !m_ds->whyNotEditable().isEmpty()) {
        ShowMessageBox(tr("この結果セットには書き込み出来ません。"), mb::OK | mb::ICONWARNING);
        btnUpdate->setChecked(false);
        applyReadOnlyState(true);
        qryDataAfterOpenClose();
    }
}

void TfraData::btnInsClick() {
    if (!m_ds)
        return;
    grdData1->SelectedRows().Clear();
    grdData2->SelectedRows().Clear();
    // The record being left is posted as the grid's own keys post it, committed
    // at once when the option says so.
    visibleGrid()->PostEdit();
    visibleGrid()->DataLink()->Insert();
}

void TfraData::btnDelClick() {
    if (!m_ds)
        return;
    if (ShowMessageBox(tr("レコードを削除しますか？"), mb::OKCANCEL | mb::ICONQUESTION) != mb::IDOK)
        return;
    TqzDBGridV* g = visibleGrid();
    TGridDataLink* link = g->DataLink();
    db::Connection* conn = connection();
    if (g->SelectedRows().Count() > 0) {
        std::vector<int> records = g->SelectedRows().Items();
        std::sort(records.begin(), records.end());
        {
            platform::WaitCursor wait;
            link->DisableControls();
            if (conn)
                conn->SetAutoCommit(G_Option.UpdateToCommit);
            const auto restore = qScopeGuard([link, conn] {
                if (conn)
                    conn->SetAutoCommit(false);
                link->EnableControls();
            });
            // Last first, so the earlier row numbers stay valid.
            for (auto it = records.rbegin(); it != records.rend(); ++it) {
                link->GotoBookmark(*it);
                link->Delete();
            }
        }
        g->SelectedRows().Clear();
        qryTemp.SetSQL(qryData.SQL());
        copyParams(qryData, qryTemp);
        const QString sql = qryData.SQL();
        Close();
        qryData.SetSQL(sql);
        copyParams(qryTemp, qryData);
        Open();
        return;
    }
    platform::WaitCursor wait;
    if (conn)
        conn->SetAutoCommit(G_Option.UpdateToCommit);
    const auto restore = qScopeGuard([conn] {
        if (conn)
            conn->SetAutoCommit(false);
    });
    link->Delete();
}

void TfraData::btnFirstClick() {
    if (!m_ds)
        return;
    visibleGrid()->SelectedRows().Clear();
    visibleGrid()->PostEdit();
    visibleGrid()->DataLink()->First();
}
void TfraData::btnPrevClick() {
    if (!m_ds)
        return;
    visibleGrid()->SelectedRows().Clear();
    visibleGrid()->PostEdit();
    visibleGrid()->DataLink()->MoveBy(-1);
}
void TfraData::btnNextClick() {
    if (!m_ds)
        return;
    visibleGrid()->SelectedRows().Clear();
    visibleGrid()->PostEdit();
    visibleGrid()->DataLink()->MoveBy(1);
}
void TfraData::btnLastClick() {
    if (!m_ds)
        return;
    visibleGrid()->SelectedRows().Clear();
    visibleGrid()->PostEdit();
    platform::WaitCursor wait;
    visibleGrid()->DataLink()->Last();
}

void TfraData::grdData1EditButtonClick() {
    if (!m_ds)
        return;
    // What was typed into the cell goes into its field first: each editor opens
    // on the value the cell shows, and what it gives back must not drop it.
    visibleGrid()->DataLink()->UpdateData();
    const int field = visibleGrid()->SelectedField();
    if (field < 0)
        return;
    if (EditLongText(field))
        return;
    if (EditDateValue(field))
        return;
    EditLobValue(field);
}

bool TfraData::EditLongText(int field) {
    if (!isStringType(m_ds->Fields(field).DataType()))
        return false;
    TqzDBGridV* g = visibleGrid();
    TColumn* col = g->SelectedColumn();
    if (!col || col->ButtonStyle() != TColumnButtonStyle::cbsEllipsis)
        return false;
    TGridDataLink* link = g->DataLink();
    // A column the result cannot write (an expression) is shown read-only too:
    // a text changed there would only be refused when it comes back.
    const bool readOnly = m_host == THostKind::MView || !Editable() || !link->FieldCanModify(field);
    if (m_host == THostKind::Table && dbVer() >= app::release::kOracle21)
        if (auto* grdColumn = m_owner->findChild<controls::TqzStringGrid*>(QStringLiteral("grdColumn")))
            for (int r = 1; r < grdColumn->RowCount(); ++r)
                if (grdColumn->Cells(1, r) == col->Title().Caption()) {
                    TfrmMemo::G_bShowJsonShaping = grdColumn->Cells(2, r) == QLatin1String("JSON");
                    break;
                }
    const int row = link->ActiveRow();
    const QString current = row >= 0 ? link->ValueAt(row, field).toString() : QString();
    QString text = current;
    const int result = TfrmMemo::ShowWindow(text, readOnly);
    TfrmMemo::G_bShowJsonShaping = false;
    if (result == 1 && !readOnly && text != current && link->Edit())
        link->SetFieldText(field, text);
    g->setFocus();
    return true;
}

bool TfraData::EditDateValue(int field) {
    if (!isDateType(m_ds->Fields(field).DataType()))
        return false;
    TqzDBGridV* g = visibleGrid();
    if (m_host == THostKind::MView || !Editable() || !g->DataLink()->FieldCanModify(field))
        return true;
    const int row = g->DataLink()->ActiveRow();
    const QRect cell = g->visualRect(g->model()->index(FGridType ? row : field, FGridType ? field : row));
    const QPoint topLeft = g->viewport()->mapTo(this, cell.topLeft());
    dtpInputDate->setGeometry(topLeft.x(), topLeft.y(), cell.width() + 1, cell.height() + 2);
    const QString dateFormat =
        G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat;
    const db::Value v = row >= 0 ? g->DataLink()->ValueAt(row, field) : db::Value();
    const QString edit = v.isNull() ? QString() : v.toString().trimmed();
    dtpInputDate->setDisplayFormat(edit.size() > dateFormat.size() ? dateFormat + QStringLiteral(" HH:mm:ss")
                                                                   : dateFormat);
    QSignalBlocker block(dtpInputDate);
    // The value's own wall clock: its moment in the local zone would show another
    // day and hour than the cell.
    m_dateShown = v.isNull() ? db::OraDateTime() : v.toOraDateTime();
    dtpInputDate->setDateTime(v.isNull() ? QDateTime(QDate::currentDate(), QTime(0, 0))
                                         : QDateTime(m_dateShown.date(), m_dateShown.time()));
    m_dateField = field;
    disconnect(dtpInputDate, nullptr, this, nullptr);
    connect(dtpInputDate, &QDateTimeEdit::dateTimeChanged, this, &TfraData::dtpInputdateChange);
    connect(dtpInputDate, &QDateTimeEdit::editingFinished, this, &TfraData::dtpInputDateCloseUp);
    dtpInputDate->show();
    dtpInputDate->setFocus();
    return true;
}

void TfraData::dtpInputdateChange() {
    if (!m_ds || m_dateField < 0)
        return;
    TGridDataLink* link = visibleGrid()->DataLink();
    if (!link->Edit())
        return;
    // The picker shows the clock to the second: the fraction and the zone it does
    // not show stay as they were.
    const QDateTime picked = dtpInputDate->dateTime();
    const QTime clock = picked.time();
    db::OraDateTime v =
        db::OraDateTime::fromParts(picked.date(), QTime(clock.hour(), clock.minute(), clock.second()));
    v.nanos = m_dateShown.nanos;
    v.hasTz = m_dateShown.hasTz;
    v.tzMinutes = m_dateShown.tzMinutes;
    link->SetFieldValue(m_dateField, db::Value(v));
}

void TfraData::dtpInputDateCloseUp() {
    dtpInputDate->hide();
    m_dateField = -1;
    visibleGrid()->setFocus();
}

QString TfraData::GetColumnDataType(int field) {
    QString result = QStringLiteral("CLOB");
    if (m_host != THostKind::Table && m_host != THostKind::View)
        return result;
    if (!FTableName.contains(u'.'))
        return result;
    const auto [owner, table] = SplitTableName(FTableName);
    try {
        platform::WaitCursor wait;
        db::Query q(connection());
        q.SetSQL(ColumnDataTypeSql());
        q.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
        q.ParamByName(QStringLiteral("TABLE_NAME")).SetAsString(table);
        q.ParamByName(QStringLiteral("COLUMN_NAME")).SetAsString(m_ds->Fields(field).FieldName());
        q.Open();
        if (!q.Eof())
            result = q.Fields(0).AsString().toUpper();
        q.Close();
    } catch (const qzo::Error&) {
        // Unknown: taken as a CLOB.
    }
    return result;
}

bool TfraData::EditLobValue(int field) {
    const db::Field& f = m_ds->Fields(field);
    if (!isBlobType(f.DataType()))
        return false;
    const QString columnType = GetColumnDataType(field);
    const bool readOnly = m_host == THostKind::SQL || m_host == THostKind::ConnectionWindow ||
                          m_host == THostKind::View || m_host == THostKind::MView || !Editable() ||
                          columnType == QLatin1String("BFILE") || f.DataType() == FieldType::BFile;
    TGridDataLink* link = visibleGrid()->DataLink();
    const int row = link->ActiveRow();
    const db::Value value = row >= 0 ? link->ValueAt(row, field) : db::Value();
    const auto* cw = dynamic_cast<const TfrmObject*>(ConnectionWindow());
    const QString charSet = cw ? cw->G_sCharSet : QString();
    const bool isLong = columnType == QLatin1String("LONG");
    QByteArray stream;
    platform::TextEncoding encoding = platform::TextEncoding::Utf16LE;
    if (!TfrmLob::ShowWindow(f.info(), value, stream, readOnly, dbVer(), isLong, charSet,
                             !link->FieldCanModify(field), link->Connection(), &encoding))
        return true;
    writeLobBack(field, stream, columnType, encoding);
    return true;
}

void TfraData::writeLobBack(int field, const QByteArray& bytes, const QString& columnType,
                            platform::TextEncoding encoding) {
    const db::Field& f = m_ds->Fields(field);
    const int ver = dbVer();
    const bool binary = f.DataType() == FieldType::Blob || f.DataType() == FieldType::LongRaw ||
                        f.DataType() == FieldType::Raw;
    const QString text = platform::decodeText(bytes, encoding).text;
    if (ver < app::release::kOracle9 || ver >= app::release::kOracle10 ||
        columnType != QLatin1String("CLOB")) {
        TGridDataLink* link = visibleGrid()->DataLink();
        if (!link->Edit())
            return;
        link->SetFieldValue(field, binary ? db::Value(db::makeMemoryLob(bytes))
                                          : db::Value(db::makeMemoryLob(text)));
        return;
    }
    // Servers of release 9 take a CLOB piece by piece into an emptied locator.
    const int rowIdField = m_ds->FieldCount() - 1;
    const db::Value rowId = m_ds->Fields(rowIdField).Value();
    platform::WaitCursor wait;
    qryLob.SetSQL(ClobEmptyStatement(FTableName, f.FieldName()));
    qryLob.ParamByName(QStringLiteral("c")).SetAsString(rowId.toString());
    qryLob.ExecSQL();
    qryLob.SetSQL(ClobAppendBlock(FTableName, f.FieldName()));
    for (const QString& piece : ClobChunks(text)) {
        qryLob.ParamByName(QStringLiteral("a")).SetAsInteger(piece.size());
        qryLob.ParamByName(QStringLiteral("b")).SetValue(piece);
        qryLob.ParamByName(QStringLiteral("b")).SetDataType(FieldType::Clob);
        qryLob.ParamByName(QStringLiteral("c")).SetAsString(rowId.toString());
        qryLob.ExecSQL();
    }
    // Committed only when the user wants changes committed at once; otherwise the
    // write waits with the rest of the transaction.
    if (G_Option.UpdateToCommit && connection()) {
        connection()->Commit();
        grid::ForgetCommittedChanges(connection());
    }
    if (m_owner)
        platform::postWindowMessage(m_owner, platform::WM_RELOAD);
}

// ---- painting ------------------------------------------------------------------------------

void TfraData::DrawCell(TqzDBGridV* grid, QPainter* p, const QRect& r, int dataColumn, TColumn* column,
                        bool highlight) {
    if (!m_ds || !column)
        return;
    const int field = column->FieldIndexNoResolve();
    if (field < 0 || field >= m_ds->FieldCount())
        return;
    const QModelIndex index = grid->indexAt(r.center());
    if (!index.isValid())
        return;
    const int row = grid == grdData1 ? index.row() : index.column();
    TGridDataLink* link = grid->DataLink();
    const db::ColumnInfo& info = link->FieldInfo(field);
    const db::Value v = link->ValueAt(row, field);
    QColor back = highlight ? grid->palette().color(QPalette::Highlight) : column->Color();
    QColor fore =
        highlight ? grid->palette().color(QPalette::HighlightedText) : grid->palette().color(QPalette::Text);
    const int record = link->DataSetRow(row);
    if (G_Option.AddStripe && !highlight && record >= 0 && record % 2 == 1) {
        back = app::SchemeColor(app::TSchemeRole::GridStripe);
        fore = app::SchemeColor(app::TSchemeRole::GridStripeText);
    }
    QString text = FieldDisplayText(info, v);
    Qt::Alignment align = Qt::AlignLeft;
    if (isNumberType(info.type)) {
        if (text.startsWith(u'.'))
            text.prepend(u'0');
        else if (text.startsWith(QLatin1String("-.")))
            text.insert(1, u'0');
        if (!v.isNull())
            align = Qt::AlignRight;
    }
    if (G_Option.ShowNull && v.isNull()) {
        text = QStringLiteral("(NULL)");
        fore = app::SchemeColor(app::TSchemeRole::GridNullText);
    }
    if (grid == grdData2) {
        if (G_Option.DataShowMode == 1)
            align = Qt::AlignLeft;
        else if (G_Option.DataShowMode == 2)
            align = Qt::AlignRight;
    }
    p->save();
    p->fillRect(r, back);
    p->setPen(fore);
    p->setFont(column->Font());
    p->setClipRect(r);
    const QRect textRect = r.adjusted(2, 2, -2, 0);
    const TCellText shown =
        FitCellText(text.left(1000).replace(u'\n', u' '), p->fontMetrics(), textRect.width(), align);
    p->drawText(textRect, int(shown.align) | Qt::AlignTop | Qt::TextSingleLine, shown.text);
    p->restore();
    (void)dataColumn;
}

}  // namespace qzo::grid
