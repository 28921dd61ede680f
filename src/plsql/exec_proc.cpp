#include "plsql/exec_proc.h"

#include "app/color_scheme.h"
#include "app/connection_mgr.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "editors/common/editor_kit.h"
#include "grid/grid_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "plsql/exec_proc_sql.h"
#include "plsql/runner_kit.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>
#include <map>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;
using qzo::controls::TqzTreeNode;
using qzo::controls::TqzTreeView;

}  // namespace qzo::plsql

namespace qzo::plsql {

namespace {

// Columns of the tree: the name, then the sub-items type, value and the hidden
// declaration type.
constexpr int kColType = 1;
constexpr int kColValue = 2;
constexpr int kColDecl = 3;
constexpr int kRoleSqlType = Qt::UserRole + 1;
// The subprogram's own name in a list entry, whose text may carry its overload.
constexpr int kRoleSubprogram = Qt::UserRole + 2;
constexpr int kRoleDefaulted = Qt::UserRole + 3;

// A number column of the dictionary as its text; invalid when NULL.
QVariant variant(db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsString());
}

QString OutputText(const TExecNode& node, const db::Param& p) {
    db::FieldType type = p.DataType();
    if (node.type == QLatin1String("CHAR") || node.type == QLatin1String("NCHAR")) {
        QString v = p.AsString();
        while (v.endsWith(QLatin1Char(' ')))
            v.chop(1);
        return v;
    }
    // A text argument bound as a LOB shows its whole text, read as a call of
    // the runner's connection.
    if (type == db::FieldType::Clob || type == db::FieldType::NClob)
        return p.AsString();
    // A BLOB's bytes in hexadecimal, as a RAW's are shown and as they are typed.
    if (type == db::FieldType::Blob)
        return QString::fromLatin1(p.AsBytes().toHex()).toUpper();
    db::ColumnInfo info{node.text, type};
    // A parameter has no declared precision: the digits beyond the
    // microseconds are shown when the server returned any.
    const db::Value& value = p.Value();
    if (value.kind() == db::Value::Kind::DateTime && type != db::FieldType::Date &&
        value.toOraDateTime().nanos % 1000 != 0)
        info.scale = 9;
    return grid::FieldDisplayText(info, value);
}

}  // namespace

QString TfrmExecProc::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return tr("ストアドプログラム実行 - %1.%2 @ %3")
        .arg(schema, objectName, owner ? owner->DatabaseName() : QString());
}

TfrmExecProc* TfrmExecProc::Create(TqzDBForm* owner, const QString& schema, const QString& objectName,
                                   int objectType) {
    const QString caption = CaptionOf(owner, schema, objectName);
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(&TfrmExecProc::staticMetaObject, caption, true))
            qzo::platform::Abort();
    return CreateForm<TfrmExecProc>(owner, caption, schema, objectName, objectType);
}

TfrmExecProc::TfrmExecProc(const QString& caption, const QString& schema, const QString& objectName,
                           int objectType)
    : TfrmRunner(schema, objectName, objectType) {
    setObjectName(QStringLiteral("frmExecProc"));
    setWindowTitle(caption);
    resize(730, 404);
    BuildComponents();
    InitDebugRun(ExecStatus, TExecStatus::esRunning, TExecStatus::esEndComplite, TExecStatus::esEndError);
}

TfrmExecProc::~TfrmExecProc() {
    EndDebugRun();
}

void TfrmExecProc::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    AddHeader(layout);

    pnlObj = new QWidget(this);
    pnlObj->setObjectName(QStringLiteral("pnlObj"));
    auto* objLayout = new QHBoxLayout(pnlObj);
    objLayout->setContentsMargins(4, 2, 4, 2);
    objLayout->addWidget(new QLabel(tr(" サブプログラム"), pnlObj));
    cmbObj = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, pnlObj);
    cmbObj->setObjectName(QStringLiteral("cmbObj"));
    // An overload's argument list can be long: the combo takes the panel's
    // width, never more, and its tip shows the whole entry.
    cmbObj->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbObj->setMinimumContentsLength(20);
    objLayout->addWidget(cmbObj, 1);
    connect(cmbObj, &QComboBox::currentIndexChanged, cmbObj,
            [combo = cmbObj] { combo->setToolTip(combo->currentText()); });
    layout->addWidget(pnlObj);

    spl1 = new QSplitter(Qt::Vertical, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    pnlParam = new QWidget(spl1);
    pnlParam->setObjectName(QStringLiteral("pnlParam"));
    auto* paramLayout = new QVBoxLayout(pnlParam);
    paramLayout->setContentsMargins(0, 0, 0, 0);
    lstParam = new TqzTreeView(pnlParam);
    lstParam->setObjectName(QStringLiteral("lstParam"));
    lstParam->setColumnCount(4);
    lstParam->setHeaderLabels({tr("名前"), tr("型"), tr("値"), QString()});
    lstParam->setColumnHidden(kColDecl, true);
    lstParam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstParam->setFrameShape(QFrame::NoFrame);
    {
        // The selected node stands out in white on the menu highlight, also
        // while the value editor has the focus.
        QPalette pal = lstParam->palette();
        const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::Highlight, highlight);
            pal.setColor(group, QPalette::HighlightedText,
                         qzo::app::SchemeColor(qzo::app::TSchemeRole::HighlightedText));
        }
        lstParam->setPalette(pal);
    }
    hedParam = lstParam->header();
    hedParam->setObjectName(QStringLiteral("hedParam"));
    hedParam->setStretchLastSection(false);
    hedParam->resizeSection(0, 200);
    hedParam->resizeSection(kColType, 110);
    hedParam->resizeSection(kColValue, 416);
    hedParam->setSectionResizeMode(kColValue, QHeaderView::Stretch);
    paramLayout->addWidget(lstParam);
    txtParam = new TqzStrEdit(lstParam->viewport());
    txtParam->setObjectName(QStringLiteral("txtParam"));
    // The form moves between the nodes with these keys.
    txtParam->setWantArrow(false);
    txtParam->setWantReturns(false);
    txtParam->hide();
    txtOutput = new TqzMemo(spl1);
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtOutput->SetText(
        tr("【 デバッグ情報 】\n\nDBMS_OUTPUT.PUT_LINE 関数を利用したデバッグ情報を表示します。"));
    spl1->addWidget(pnlParam);
    spl1->addWidget(txtOutput);
    qzo::app::KeepPanesOpen(spl1, 0);
    layout->addWidget(spl1, 1);

    connect(lstParam, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (!m_loading)
            lstParamChange(node);
    });
    lstParam->OnScroll = [this](TqzTreeView*) { pnlParamResize(); };
    connect(hedParam, &QHeaderView::sectionResized, this, [this] { pnlParamResize(); });
    txtParam->installEventFilter(this);
    lstParam->installEventFilter(this);
    lstParam->viewport()->installEventFilter(this);
}

void TfrmExecProc::AfterCreate() {
    ShowNames();

    if (FObjType == otProcedure || FObjType == otFunction || FObjType == otTrigger) {
        pnlObj->hide();
        cmbObj->clear();
    } else {
        pnlObj->show();
        LoadSubprogramList(m_schema, m_name);
        if (cmbObj->count() > 0)
            cmbObj->setCurrentIndex(0);
    }
    LoadParameterTree();
    connect(cmbObj, &QComboBox::currentIndexChanged, this,
            [this] { platform::Guard([this] { cmbObjChange(); }); });

    ReadDebugVersion();
}

void TfrmExecProc::LoadSubprogramList(const QString& schema, const QString& name) {
    TfrmObject* cw = ConnectionWindow();
    qzo::platform::WaitCursor wait;
    cmbObj->clear();
    const bool literal = qzo::app::release::AtLeast(cw->DBVer, qzo::app::release::kOracle12_1);
    std::vector<std::pair<QString, QString>> entries;  // name, OVERLOAD
    bool overloaded = false;
    {
        const QString sql = SubprogramListSQL(cw->DBVer, FObjType, schema, name);
        db::Query* q = literal ? cw->OpenSQL(sql) : cw->OpenSQL(sql, QStringList{schema});
        for (; !q->Eof(); q->Next()) {
            entries.emplace_back(
                q->Fields(spcName).AsString(),
                q->Fields(spcOverload).IsNull() ? QString() : q->Fields(spcOverload).AsString().trimmed());
            overloaded = overloaded || !entries.back().second.isEmpty();
        }
        q->Close();
    }
    // Overloads share their name: their arguments tell them apart.
    std::map<std::pair<QString, QString>, std::vector<TSignatureArgument>> signatures;
    if (overloaded) {
        const QString sql = OverloadArgumentsSQL(cw->DBVer, schema, name);
        db::Query* q = literal ? cw->OpenSQL(sql) : cw->OpenSQL(sql, QStringList{schema, name});
        for (; !q->Eof(); q->Next())
            signatures[{q->Fields(oacName).AsString(), q->Fields(oacOverload).AsString().trimmed()}]
                .push_back({q->Fields(oacArgumentName).AsString(), q->Fields(oacDataType).AsString(),
                            q->Fields(oacInOut).AsString(), q->Fields(oacTypeName).AsString(),
                            q->Fields(oacTypeSubname).AsString()});
        q->Close();
    }
    for (const auto& [subprogram, overload] : entries) {
        const auto found = signatures.find({subprogram, overload});
        const QString text = SubprogramEntryText(subprogram, overload,
                                                 found == signatures.end() ? std::vector<TSignatureArgument>{}
                                                                           : found->second);
        cmbObj->addItem(text, overload);
        cmbObj->setItemData(cmbObj->count() - 1, subprogram, kRoleSubprogram);
        cmbObj->setItemData(cmbObj->count() - 1, text, Qt::ToolTipRole);
    }
}

QString TfrmExecProc::Overload() const {
    if (pnlObj->isHidden() || cmbObj->currentIndex() < 0)
        return QString();
    return cmbObj->currentData().toString().trimmed();
}

QString TfrmExecProc::SubprogramName() const {
    if (pnlObj->isHidden() || cmbObj->currentIndex() < 0)
        return QString();
    return cmbObj->currentData(kRoleSubprogram).toString();
}

void TfrmExecProc::cmbObjChange() {
    if (!SubprogramName().trimmed().isEmpty())
        LoadParameterTree();
}

void TfrmExecProc::LoadParameterTree() {
    TfrmObject* cw = ConnectionWindow();
    txtParam->hide();
    FPreNode = nullptr;
    m_loading = true;
    const auto reattach = qScopeGuard([&loading = m_loading] { loading = false; });
    qzo::platform::WaitCursor wait;

    if (!m_lengthSemantics)
        m_lengthSemantics = GetNLSParameter(qryLenSem);

    TArgumentQuery query;
    query.dbVer = cw->DBVer;
    query.hasSubprogram = !pnlObj->isHidden();
    query.schema = m_schema;
    query.name = m_name;
    query.subprogram = SubprogramName();
    query.overload = Overload();

    lstParam->clear();
    std::vector<TArgumentRow> rows;
    {
        db::Query* q = cw->OpenSQL(ArgumentSQL(query), ArgumentBindValues(query));
        for (; !q->Eof(); q->Next()) {
            TArgumentRow r;
            r.position = int(q->Fields(arcPosition).AsInteger());
            r.argumentName = q->Fields(arcArgumentName).AsString();
            r.dataType = q->Fields(arcDataType).AsString();
            r.defaultValue = q->Fields(arcDefaultValue).AsString();
            r.inOut = q->Fields(arcInOut).AsString();
            r.dataLevel = int(q->Fields(arcDataLevel).AsInteger());
            r.dataLength = variant(q->Fields(arcDataLength));
            r.dataPrecision = variant(q->Fields(arcDataPrecision));
            r.dataScale = variant(q->Fields(arcDataScale));
            r.typeOwner = q->Fields(arcTypeOwner).AsString().trimmed();
            r.typeName = q->Fields(arcTypeName).AsString().trimmed();
            r.typeSubname = q->Fields(arcTypeSubname).AsString().trimmed();
            r.charUsed = q->Fields(arcCharUsed).AsString().trimmed();
            r.defaulted = q->Fields(arcDefaulted).AsString().trimmed() == QLatin1String("Y");
            if (RecordFieldsApart(query.dbVer))
                r.typeObjectType = q->Fields(arcTypeObjectType).AsString().trimmed();
            rows.push_back(std::move(r));
        }
        q->Close();
    }

    TTreeLookups lookups;
    lookups.varray = [this](const TArgumentRow& row) -> std::optional<TVarrayInfo> {
        qryVarray.Close();
        qryVarray.SetParamCreate(true);
        qryVarray.SetSQL(QString::fromLatin1(kSqlVarray));
        qryVarray.ParamByName(QStringLiteral("OWNER")).SetAsString(row.typeOwner);
        qryVarray.ParamByName(QStringLiteral("NAME")).SetAsString(row.typeName);
        qryVarray.Open();
        std::optional<TVarrayInfo> info;
        if (!qryVarray.Eof())
            info = TVarrayInfo{int(qryVarray.Fields(vacUpperBound).AsInteger()),
                               qryVarray.Fields(vacElementType).AsString()};
        qryVarray.Close();
        return info;
    };
    lookups.attributes = [this, query](const TArgumentRow& row, bool result) {
        TAttributeQuery aq{query, row.typeOwner, row.typeName, result, row.argumentName};
        qryObjectType.Close();
        qryObjectType.SetParamCreate(true);
        qryObjectType.SetSQL(ObjectTypeSQL(aq));
        const QString subprogram = query.hasSubprogram ? query.subprogram : query.name;
        const std::pair<const char*, QString> values[] = {
            {"POWNER", query.schema}, {"PNAME", subprogram},       {"TOWNER", row.typeOwner},
            {"TNAME", row.typeName},  {"ANAME", row.argumentName}, {"OVERLOAD", query.overload}};
        for (const auto& [name, value] : values)
            if (db::Param* p = qryObjectType.FindParam(QString::fromLatin1(name)))
                p->SetAsString(value);
        qryObjectType.Open();
        std::vector<TAttributeRow> attributes;
        for (; !qryObjectType.Eof(); qryObjectType.Next())
            attributes.push_back(
                {qryObjectType.Fields(tacName).AsString(), qryObjectType.Fields(tacTypeName).AsString(),
                 variant(qryObjectType.Fields(tacLength)), variant(qryObjectType.Fields(tacPrecision)),
                 variant(qryObjectType.Fields(tacScale)), qryObjectType.Fields(tacCharUsed).AsString()});
        qryObjectType.Close();
        return attributes;
    };
    if (RecordFieldsApart(query.dbVer))
        lookups.collectionElement = [this](const TRecordType& type) -> std::optional<TAttributeRow> {
            qryRecordFields.Close();
            qryRecordFields.SetParamCreate(true);
            qryRecordFields.SetSQL(QString::fromLatin1(kSqlPackageCollElement));
            qryRecordFields.ParamByName(QStringLiteral("OWNER")).SetAsString(type.owner);
            qryRecordFields.ParamByName(QStringLiteral("PACKAGE")).SetAsString(type.package);
            qryRecordFields.ParamByName(QStringLiteral("TYPE")).SetAsString(type.name);
            qryRecordFields.Open();
            std::optional<TAttributeRow> element;
            auto text = [this](int column) { return qryRecordFields.Fields(column).AsString().trimmed(); };
            auto number = [this](int column) { return variant(qryRecordFields.Fields(column)); };
            if (!qryRecordFields.Eof())
                element = TAttributeRow{{},
                                        text(cecTypeName),
                                        number(cecLength),
                                        number(cecPrecision),
                                        number(cecScale),
                                        text(cecCharUsed),
                                        {},
                                        text(cecTypeOwner),
                                        text(cecTypePackage)};
            qryRecordFields.Close();
            return element;
        };
    if (RecordFieldsApart(query.dbVer))
        lookups.recordFields = [this](const TRecordType& type) {
            qryRecordFields.Close();
            qryRecordFields.SetParamCreate(true);
            qryRecordFields.SetSQL(
                QString::fromLatin1(type.rowType ? kSqlRowTypeFields : kSqlPackageRecordFields));
            qryRecordFields.ParamByName(QStringLiteral("OWNER")).SetAsString(type.owner);
            if (type.rowType) {
                qryRecordFields.ParamByName(QStringLiteral("NAME")).SetAsString(type.name);
            } else {
                qryRecordFields.ParamByName(QStringLiteral("PACKAGE")).SetAsString(type.package);
                qryRecordFields.ParamByName(QStringLiteral("TYPE")).SetAsString(type.name);
            }
            qryRecordFields.Open();
            std::vector<TAttributeRow> fields;
            auto text = [this](int column) { return qryRecordFields.Fields(column).AsString().trimmed(); };
            auto number = [this](int column) { return variant(qryRecordFields.Fields(column)); };
            for (; !qryRecordFields.Eof(); qryRecordFields.Next()) {
                TAttributeRow f;
                if (type.rowType)
                    f = {text(rwcName),    text(rwcDataType), number(rwcLength),    number(rwcPrecision),
                         number(rwcScale), text(rwcCharUsed), number(rwcCharLength)};
                else
                    f = {text(rfcName),
                         text(rfcTypeName),
                         number(rfcLength),
                         number(rfcPrecision),
                         number(rfcScale),
                         text(rfcCharUsed),
                         {},
                         text(rfcTypeOwner),
                         text(rfcTypePackage)};
                fields.push_back(std::move(f));
            }
            qryRecordFields.Close();
            return fields;
        };

    std::vector<TExecNode> nodes;
    auto fill = [&] {
        std::vector<QTreeWidgetItem*> items;
        for (const TExecNode& n : nodes) {
            TqzTreeNode* parent =
                n.parent >= 0 ? static_cast<TqzTreeNode*>(items[size_t(n.parent)]) : nullptr;
            TqzTreeNode* item = lstParam->AddChild(parent, n.text);
            if (n.image >= 0)
                item->setIcon(0, MainImage(n.image));
            item->setData(0, Qt::UserRole, n.image);
            item->setData(0, kRoleSqlType, n.sqlType);
            item->setData(0, kRoleDefaulted, n.defaulted);
            item->setSubItems({n.type, n.value, n.declType});
            items.push_back(item);
        }
        lstParam->expandAll();
    };
    try {
        BuildParameterNodes(rows, cw->UserName(), *m_lengthSemantics, lookups, nodes);
    } catch (...) {
        fill();  // the tree as far as it was built
        throw;
    }
    fill();
}

QList<QTreeWidgetItem*> TfrmExecProc::AllNodes() const {
    QList<QTreeWidgetItem*> all;
    for (QTreeWidgetItemIterator it(lstParam); *it; ++it)
        all << *it;
    return all;
}

std::vector<TExecNode> TfrmExecProc::ParameterNodes() const {
    const QList<QTreeWidgetItem*> all = AllNodes();
    std::vector<TExecNode> nodes;
    nodes.reserve(size_t(all.size()));
    for (QTreeWidgetItem* item : all) {
        TExecNode n;
        n.text = item->text(0);
        n.parent = item->parent() ? int(all.indexOf(item->parent())) : -1;
        n.image = item->data(0, Qt::UserRole).isValid() ? item->data(0, Qt::UserRole).toInt() : -1;
        n.type = item->text(kColType);
        n.value = item->text(kColValue);
        n.declType = item->text(kColDecl);
        n.sqlType = item->data(0, kRoleSqlType).toString();
        n.defaulted = item->data(0, kRoleDefaulted).toBool();
        nodes.push_back(std::move(n));
    }
    return nodes;
}

TExecProgram TfrmExecProc::Program() const {
    TExecProgram p;
    p.schema = ProgramSchema();
    p.name = ProgramName();
    p.hasSubprogram = !pnlObj->isHidden();
    p.subprogram = SubprogramName();
    p.userName = OwnerForm() ? OwnerForm()->UserName() : QString();
    p.useLowerName = UseLowerName();
    p.typeMethod = FObjType == otType || FObjType == otTypeBody;
    p.overloaded = !Overload().isEmpty();
    return p;
}

QString TfrmExecProc::EvaluateExpression(const QString& text) {
    QString result = text;
    const auto close = qScopeGuard([this] {
        try {
            qryGetDate.Close();
        } catch (...) {
        }
    });
    try {
        qryGetDate.Close();
        qryGetDate.SetParamCreate(false);
        // The user's own expression, evaluated in the user's own session.
        qryGetDate.SetSQL(QStringLiteral("SELECT ") + text + QStringLiteral(" FROM DUAL"));
        qryGetDate.Open();
        if (!qryGetDate.Eof() && qryGetDate.FieldCount() > 0)
            result = qryGetDate.Fields(0).AsString();
    } catch (const std::exception& e) {
        // The user's Esc stops the run; it says nothing of what the text is.
        if (qzo::platform::isUserCancel(e))
            throw;
        result = text;
    } catch (...) {
        result = text;
    }
    return result;
}

bool TfrmExecProc::BuildExecBlock(bool debug) {
    const TExecBlock block = qzo::plsql::BuildExecBlock(
        ParameterNodes(), Program(), debug, [this](const QString& t) { return EvaluateExpression(t); });
    qryExec.Close();
    qryExec.ClearParams();
    qryExec.SetParamCreate(true);
    qryExec.SetSQL(block.sql());
    for (const TExecBind& b : block.binds) {
        db::Param* p = qryExec.FindParam(b.name);
        if (!p)
            continue;
        p->SetParamType(b.direction);
        p->SetDataType(b.type);
        p->SetValue(b.value);
    }
    return block.canOpen;
}

bool TfrmExecProc::BuildExecBlockOrStop(bool debug, bool& canOpen) {
    try {
        canOpen = BuildExecBlock(debug);
        return true;
    } catch (const std::exception& e) {
        if (!qzo::platform::isUserCancel(e))
            throw;
        // Told as the stop it is, and spent on it.
        TellRunFailure(std::current_exception());
        return false;
    }
}

void TfrmExecProc::StorePreNode() {
    if (FPreNode)
        FPreNode->setText(kColValue, txtParam->text());
}

void TfrmExecProc::btnExecClick() {
    TfrmObject* cw = ConnectionWindow();
    if (m_debugRun->Running())
        return;  // the worker has the main session
    qzo::platform::WaitCursor wait;
    L_DebugErrors.clear();
    StorePreNode();
    // The statement first: a value that is not one of its type stops the run
    // before anything reaches the server.
    bool canOpen = false;
    if (!BuildExecBlockOrStop(false, canOpen))
        return;
    cw->ExecuteSQL(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(%1); END;").arg(G_Option.OutputBuf));
    app::SetStatus(tr("ストアドプログラム実行中..."));
    try {
        QElapsedTimer timer;
        timer.start();
        if (canOpen)
            qryExec.Open();
        else
            qryExec.ExecSQL();
        app::SetStatus(ElapsedStatus(timer.elapsed()));
        ExecStatus = TExecStatus::esEndComplite;
    } catch (...) {
        ExecStatus = TExecStatus::esEndError;
        // The run is over: the status bar no longer says it is going on (an
        // Esc then says it stopped).
        app::DefaultStatus();
        TellRunFailure(std::current_exception());
    }
    ShowExecResult();
}

void TfrmExecProc::btnDebugClick() {
    TfrmObject* cw = ConnectionWindow();
    if (m_debugRun->Running())
        return;
    L_DebugErrors.clear();
    StorePreNode();
    const auto end = qScopeGuard([cw] { CloseDebugStartQueries(cw); });
    bool recompile = false;
    bool compileAll = false;
    if (G_Option.DebugDialog) {
        if (ShowMessageDlgCheck(tr("デバッグ実行を行いますか？"), mb::YESNO | mb::ICONQUESTION,
                                {{tr("再コンパイルを行いデバッグ情報を生成する"), &recompile},
                                 {tr("サブプログラムを一括コンパイル"), &compileAll}}) != mb::IDYES)
            return;
    } else {
        recompile = G_Option.DebugCompile;
    }
    // The statement before anything else: a value that is not one of its type
    // stops the run before the server is asked to compile or debug.
    bool canOpen = false;
    if (!BuildExecBlockOrStop(true, canOpen))
        return;
    if (!CompileMayCommit(cw, recompile, compileAll))
        return;
    TCompileObject program;
    program.sOwner = ProgramSchema();
    program.sName = ProgramName();
    program.sTypeName = GetObjectTypeName(FObjType);
    RecompileForDebug(cw, program, recompile, compileAll, false, UseLowerName());
    m_debugRun->Start(cw, qryInitialize, qryExec, canOpen, tr("ストアドプログラム実行中..."),
                      SubprogramName());
}

void TfrmExecProc::ShowExecResult() {
    TfrmObject* cw = ConnectionWindow();
    const bool aborted = m_debugRun->EndOfRun(cw, ExecStatus == TExecStatus::esEndError);

    QStringList out{tr("【 実行後パラメータ値 】")};
    bool lobFailed = false;
    const std::vector<TExecNode> nodes = ParameterNodes();
    for (int i = 0; i < int(nodes.size()); ++i) {
        const TExecNode& n = nodes[size_t(i)];
        const bool composite = n.type == QLatin1String("PL/SQL RECORD") ||
                               n.type == QLatin1String("PL/SQL TABLE") || n.type == QLatin1String("TABLE");
        if (n.parent >= 0 && composite)
            continue;
        const QString path = GetDisplayPath(nodes, i);
        if (n.parent < 0 && n.type == QLatin1String("TABLE")) {
            out << path + QStringLiteral(" :");
            ListRows(qryExec, {}, out);
        }
        db::Param* p = qryExec.FindParam(QString::number(i));
        if (!p)
            continue;
        if (p->Cursor()) {
            // The cursor the program opened: its rows, read on the same session.
            // One the program left unopened is no failure of the run.
            bool opened = true;
            QStringList rows;
            const auto open = [this, p, &opened] {
                try {
                    qryCursor.OpenCursor(*p);
                } catch (const db::EOracleError& e) {
                    if (e.ErrorCode() != db::ora::StatementNotExecuted)
                        throw;
                    opened = false;
                }
            };
            ListRows(qryCursor, open, rows);
            // read once: the server's cursor goes at once, not with the next run
            qryCursor.Unprepare();
            if (opened)
                out << path + QStringLiteral(" :") << rows;
            else
                out << path + QStringLiteral(" : ") + tr("(カーソルは開かれていません)");
            continue;
        }
        if (p->IsNull()) {
            out << path + QStringLiteral(" : (null)");
        } else if (n.type == QLatin1String("PL/SQL BOOLEAN")) {
            bool ok = false;
            const qint64 v = p->Value().toInteger(&ok);
            if (ok && v == 0)
                out << path + QStringLiteral(" : FALSE");
            else if (ok && v == 1)
                out << path + QStringLiteral(" : TRUE");
        } else if (p->Value().kind() != db::Value::Kind::Lob) {
            out << path + QStringLiteral(" : ") + OutputText(n, *p);
        } else if (!lobFailed) {
            // A LOB's text that cannot be read, or whose read Esc stopped,
            // fails the run: its line and those of the LOBs after it are left
            // out, the other values and the output are still written.
            try {
                out << path + QStringLiteral(" : ") + OutputText(n, *p);
            } catch (...) {
                lobFailed = true;
                ExecStatus = TExecStatus::esEndError;
                TellRunFailure(std::current_exception());
            }
        }
    }

    qzo::sql::TDbmsOutputEnd outputEnd;
    out << QString() << OutputSection(qryOutput, L_DebugErrors, outputEnd);
    txtOutput->SetText(out.join(QLatin1Char('\n')));
    FinishRunOutput(cw, ExecStatus == TExecStatus::esEndComplite, aborted, outputEnd);
}

void TfrmExecProc::ListRows(db::Query& rows, const std::function<void()>& open, QStringList& out) {
    try {
        if (open)
            open();
        if (!rows.Active() || rows.Eof()) {
            out << tr("(レコードが見つかりませんでした)");
        } else {
            QStringList names;
            for (int f = 0; f < rows.FieldCount(); ++f)
                names << rows.Fields(f).FieldName();
            out << names.join(QLatin1Char('\t'));
            for (; !rows.Eof(); rows.Next()) {
                QStringList values;
                for (int f = 0; f < rows.FieldCount(); ++f)
                    values << grid::FieldDisplayText(rows.Fields(f).info(), rows.Fields(f).Value());
                out << values.join(QLatin1Char('\t'));
            }
        }
    } catch (...) {
        // The program's query raised after its first rows: the run failed, and
        // the rows so far and the output are still written.
        ExecStatus = TExecStatus::esEndError;
        TellRunFailure(std::current_exception());
    }
    rows.Close();
    out << QString();
}

// ---------------------------------------------------------------------------
// Value editor

void TfrmExecProc::PlaceEditor(QTreeWidgetItem* node) {
    const QRect cell = lstParam->visualItemRect(node);
    const int left = hedParam->sectionViewportPosition(kColValue) + 2;
    const int right = std::min(lstParam->viewport()->width(), hedParam->sectionViewportPosition(kColValue) +
                                                                  hedParam->sectionSize(kColValue));
    txtParam->setGeometry(left, cell.top(), std::max(0, right - left), cell.height());
}

void TfrmExecProc::lstParamChange(QTreeWidgetItem* node) {
    StorePreNode();
    if (!node) {
        txtParam->hide();
        FPreNode = nullptr;
        return;
    }
    PlaceEditor(node);
    txtParam->setText(node->text(kColValue));
    txtParam->show();
    txtParam->raise();
    txtParam->setFocus();
    txtParam->selectAll();
    FPreNode = node;
    // An object argument takes its constructor call as its value (a member
    // method's SELF above all); its attributes build it when it is left empty.
    const QString type = node->text(kColType);
    if (type == QLatin1String("VARRAY") || type == QLatin1String("PL/SQL RECORD"))
        txtParam->hide();
}

void TfrmExecProc::pnlParamResize() {
    if (!FPreNode) {
        txtParam->hide();
        return;
    }
    PlaceEditor(FPreNode);
    txtParam->show();
    txtParam->raise();
}

bool TfrmExecProc::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QTreeWidgetItem* current = lstParam->currentItem();
    if (!current)
        return false;
    int step = 0;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) ||
        key == Qt::Key_Up)
        step = -1;
    else if (key == Qt::Key_Tab || key == Qt::Key_Down)
        step = 1;
    if (step == 0)
        return false;
    const QList<QTreeWidgetItem*> all = AllNodes();
    const int at = int(all.indexOf(current)) + step;
    if (at >= 0 && at < all.size())
        lstParam->setCurrentItem(all[at]);
    return true;
}

bool TfrmExecProc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtParam || watched == lstParam)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(k->key(), k->modifiers()))
            return true;
    }
    if (watched == lstParam && event->type() == QEvent::FocusIn && lstParam->currentItem() &&
        txtParam->isVisible())
        txtParam->setFocus();  // the editor takes the focus for the selected node
    if (watched == lstParam->viewport() && event->type() == QEvent::Resize)
        pnlParamResize();
    return TqzForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Layout

void TfrmExecProc::LoadLayout() {
    TqzForm::LoadLayout();
    const QList<int> sizes = spl1->sizes();
    int height = sizes.value(1, txtOutput->height());
    if (!ReadLayoutHeight(LayoutKey(), QStringLiteral("OutputHeight"), height))
        return;
    int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        total = spl1->height();  // before the first layout
    // Before the window has its size the splitter is too small to hold the
    // stored output height: the parameter pane keeps its least height, and
    // the room the window gains goes to it.
    spl1->setSizes(qzo::app::StoredSplit(total, height));
}

void TfrmExecProc::SaveLayout() {
    TqzForm::SaveLayout();
    WriteLayoutHeights(LayoutKey(),
                       {{QStringLiteral("OutputHeight"), spl1->sizes().value(1, txtOutput->height())}});
}

}  // namespace qzo::plsql
