#include "scheduler/action_inputs.h"

#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/common/object_editor.h"
#include "platform/dialogs.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"
#include "scheduler/run_time_inputs.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzRadioButton;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

// The package's procedures: subprograms without a result at position 0.
QString PackageProceduresSQL(TListText variant) {
    const char* lines[] = {
        "SELECT DISTINCT",
        "       TPRC.PROCEDURE_NAME",
        "FROM   ALL_PROCEDURES    TPRC",
        "LEFT JOIN ALL_ARGUMENTS  TARG",
        " ON  TPRC.OBJECT_ID        = TARG.OBJECT_ID",
        " AND TPRC.SUBPROGRAM_ID    = TARG.SUBPROGRAM_ID",
        "WHERE  TPRC.OWNER          =   :OWNER",
        "AND    TPRC.OBJECT_NAME    =   :OBJNM",
        "AND    TPRC.SUBPROGRAM_ID  >   0",
        variant == TListText::Job ? "AND    (     TARG.POSITION       IS  NULL"
                                  : "AND    (     TARG.POSITION IS  NULL",
        "         OR  TARG.SUBPROGRAM_ID  NOT IN (",
        "               SELECT  DISTINCT",
        "                       SUBPROGRAM_ID",
        "               FROM    ALL_ARGUMENTS",
        "               WHERE   OWNER         = :OWNER",
        "               AND     PACKAGE_NAME  = :OBJNM",
        "               AND     POSITION      = 0",
        "             )",
        "       )",
    };
    QString text;
    for (const char* line : lines)
        text += QLatin1Char(' ') + QString::fromLatin1(line);
    return text;
}

const QString kUserProbe = QStringLiteral("SELECT USERNAME FROM ALL_USERS WHERE USERNAME = :SCHEMA");
const QString kPackageProbe = QStringLiteral(
    "SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = :OBJNM AND "
    "OBJECT_TYPE = 'PACKAGE'");
const QString kPackageProcedureProbe = QStringLiteral(
    "SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = :OBJNM AND "
    "PROCEDURE_NAME = :PRCNM AND OBJECT_TYPE = 'PACKAGE'");
const QString kProcedureProbe = QStringLiteral(
    "SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = :OBJNM AND "
    "OBJECT_TYPE = 'PROCEDURE'");
const QString kChainProbe = QStringLiteral(
    "SELECT CHAIN_NAME FROM ALL_SCHEDULER_CHAINS WHERE OWNER = :SCHEMA AND CHAIN_NAME = :OBJNM");

TqzRadioButton* Radio(QWidget* parent, const char* name, const QString& caption) {
    auto* radio = new TqzRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

std::optional<int> OptionalInt(const qzo::db::Field& field) {
    if (field.IsNull())
        return std::nullopt;
    return int(field.AsInteger());
}

}  // namespace

QWidget* NamedPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

TProbe QueryProbe(qzo::db::Query* query) {
    return [query](const QString& sql, const QList<QPair<QString, QString>>& binds) {
        query->Close();
        query->SetSQL(sql);
        for (const auto& [param, value] : binds)
            query->ParamByName(param).SetAsString(value);
        qzo::db::QueryCloser closer{*query};
        query->Open();
        return !query->Eof();
    };
}

QVector<TDeclaredParam> ReadDeclaredParameters(qzo::db::Query& query, int dbVerEx,
                                               const TProcedureName& name) {
    TJobStructure s;
    s.ArgumentOption.bPackage = !name.package.isEmpty();
    query.Close();
    query.SetSQL(BuildJobSQL(sqlSelJobArgDetail, s, dbVerEx));
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(name.schema);
    query.ParamByName(QStringLiteral("NAME"))
        .SetAsString(s.ArgumentOption.bPackage ? name.package : name.object);
    if (s.ArgumentOption.bPackage)
        query.ParamByName(QStringLiteral("PRCNAME")).SetAsString(name.object);
    qzo::db::QueryCloser closer{query};
    QVector<TDeclaredParam> declared;
    for (query.Open(); !query.Eof(); query.Next())
        declared.append({query.Fields(adcArgumentName).AsString(), OptionalInt(query.Fields(adcPosition)),
                         query.Fields(adcDataType).AsString()});
    return declared;
}

QVector<TProgramArg> ReadProgramArguments(qzo::db::Query& query, int dbVerEx, const QString& schema,
                                          const QString& name) {
    query.Close();
    query.SetSQL(BuildJobSQL(sqlSelProgramArg, TJobStructure{}, dbVerEx));
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(schema);
    query.ParamByName(QStringLiteral("NAME")).SetAsString(name);
    qzo::db::QueryCloser closer{query};
    QVector<TProgramArg> arguments;
    for (query.Open(); !query.Eof(); query.Next())
        arguments.append({query.Fields(pacArgumentName).AsString(), query.Fields(pacArgumentType).AsString(),
                          query.Fields(pacDefaultValue).AsString()});
    return arguments;
}

TProcedureName ProbeProcedureParts(QStringList parts, const QString& ownSchema, const TProbe& probe,
                                   bool withChain) {
    TProcedureName name;
    if (parts.isEmpty() || parts.first().isEmpty())
        return name;
    const auto next = [&parts] { return parts.isEmpty() ? QString() : parts.takeFirst(); };
    if (probe(kUserProbe, {{QStringLiteral("SCHEMA"), parts.first()}}))
        name.schema = next();
    else
        name.schema = ownSchema;
    const QString schema = QStringLiteral("SCHEMA"), objnm = QStringLiteral("OBJNM");
    if (probe(kPackageProbe, {{schema, name.schema}, {objnm, parts.value(0)}}))
        name.package = next();
    const QString part = parts.value(0);
    if (!name.package.isEmpty())
        name.found = probe(kPackageProcedureProbe,
                           {{schema, name.schema}, {objnm, name.package}, {QStringLiteral("PRCNM"), part}});
    else
        name.found = probe(kProcedureProbe, {{schema, name.schema}, {objnm, part}});
    if (withChain && probe(kChainProbe, {{schema, name.schema}, {objnm, part}}))
        name.found = true;
    if (name.found)
        name.object = part;
    else
        name = TProcedureName{};
    return name;
}

QStringList PackageProcedures(TqzDBForm* owner, const QString& schema, const QString& package,
                              TListText text) {
    const auto orAll = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("%") : s; };
    return FirstColumnOf(
        owner, PackageProceduresSQL(text),
        {{QStringLiteral("OWNER"), orAll(schema)}, {QStringLiteral("OBJNM"), orAll(package)}});
}

QString ChooseFile(QWidget* parent, const QString& current) {
    QFileDialog dialog(parent, QCoreApplication::translate("qzo::scheduler", "ファイル選択"));
    dialog.setObjectName(QStringLiteral("dlgFile"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QCoreApplication::translate("qzo::scheduler", "すべてのファイル(*.*)"));
    const QFileInfo info(current);
    if (!current.isEmpty()) {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (qzo::platform::execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void TActionControls::BuildActionInputs(QWidget* page, QFormLayout* rows, bool withProgram,
                                        const TAddInput& add, const TTrackInput& track) {
    grpAction =
        new QGroupBox(QCoreApplication::translate("qzo::scheduler::TActionControls", "アクション"), page);
    grpAction->setObjectName(QStringLiteral("grpAction"));
    auto* actionLayout = new QVBoxLayout(grpAction);
    rows->addRow(grpAction);
    pnlPLSQL = NamedPanel(grpAction, "pnlPLSQL");
    auto* plsqlLayout = new QVBoxLayout(pnlPLSQL);
    plsqlLayout->setContentsMargins(0, 0, 0, 0);
    fraPLSQL = new qzo::sql::TfraMemo(pnlPLSQL);
    fraPLSQL->setObjectName(QStringLiteral("fraPLSQL"));
    // The editor keeps room for a few lines; the frame as a whole is as tall
    // as that and its open palette need.
    fraPLSQL->txtSQL->setMinimumHeight(120);
    plsqlLayout->addWidget(fraPLSQL);
    track(fraPLSQL->txtSQL);
    actionLayout->addWidget(pnlPLSQL);

    pnlObject = NamedPanel(grpAction, "pnlObject");
    auto* objectLayout = new QVBoxLayout(pnlObject);
    objectLayout->setContentsMargins(0, 0, 0, 0);
    grpOption = new QGroupBox(pnlObject);
    grpOption->setObjectName(QStringLiteral("grpOption"));
    auto* optionLayout = new QGridLayout(grpOption);
    rdoProcedure =
        Radio(grpOption, "rdoProcedure",
              QCoreApplication::translate("qzo::scheduler::TActionControls", "ストアド・プロシージャ"));
    rdoRemote = Radio(
        grpOption, "rdoRemote",
        QCoreApplication::translate("qzo::scheduler::TActionControls", "リモート・ストアド・プロシージャ"));
    rdoPackage = Radio(grpOption, "rdoPackage",
                       QCoreApplication::translate("qzo::scheduler::TActionControls",
                                                   "ストアド・プロシージャ（パッケージ）"));
    optionLayout->addWidget(rdoProcedure, 0, 0);
    optionLayout->addWidget(rdoPackage, 0, 1);
    optionLayout->addWidget(rdoRemote, 1, 0);
    if (withProgram) {
        rdoName = Radio(grpOption, "rdoName",
                        QCoreApplication::translate("qzo::scheduler::TActionControls", "名前付きプログラム"));
        optionLayout->addWidget(rdoName, 1, 1);
    }
    objectLayout->addWidget(grpOption);
    pnlProcedure = NamedPanel(pnlObject, "pnlProcedure");
    auto* procedureRows = new QFormLayout(pnlProcedure);
    cmbObjSchema = MakePicker(pnlProcedure, "cmbObjSchema");
    add(QCoreApplication::translate("qzo::scheduler::TActionControls", "スキーマ"), cmbObjSchema,
        procedureRows);
    cmbObjPackage = MakePicker(pnlProcedure, "cmbObjPackage");
    add(QCoreApplication::translate("qzo::scheduler::TActionControls", "パッケージ"), cmbObjPackage,
        procedureRows);
    cmbObjObject = MakePicker(pnlProcedure, "cmbObjObject");
    add(QCoreApplication::translate("qzo::scheduler::TActionControls", "オブジェクト"), cmbObjObject,
        procedureRows);
    objectLayout->addWidget(pnlProcedure);
    pnlRemoto = NamedPanel(pnlObject, "pnlRemoto");
    auto* remoteRows = new QFormLayout(pnlRemoto);
    txtRemote = new TqzStrEdit(pnlRemoto);
    txtRemote->setObjectName(QStringLiteral("txtRemote"));
    add(QCoreApplication::translate("qzo::scheduler::TActionControls", "プロシージャ"), txtRemote,
        remoteRows);
    objectLayout->addWidget(pnlRemoto);
    actionLayout->addWidget(pnlObject);

    pnlFile = NamedPanel(grpAction, "pnlFile");
    auto* fileLayout = new QHBoxLayout(pnlFile);
    auto* fileRows = new QFormLayout;
    fileLayout->addLayout(fileRows, 1);
    txtFile = new TqzStrEdit(pnlFile);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    add(QCoreApplication::translate("qzo::scheduler::TActionControls", "ファイル"), txtFile, fileRows);
    btnFile = new QPushButton(QStringLiteral("..."), pnlFile);
    btnFile->setObjectName(QStringLiteral("btnFile"));
    fileLayout->addWidget(btnFile);
    actionLayout->addWidget(pnlFile);
    for (TqzRadioButton* r : {rdoProcedure, rdoRemote, rdoName, rdoPackage})
        if (r)
            track(r);
}

void TActionControls::BuildArgToolBar(QWidget* owner, QWidget* parent) {
    using qzo::editors::MakeAction;
    tolInsDel = new QToolBar(parent);
    tolInsDel->setObjectName(QStringLiteral("tolInsDel"));
    actArgInsert = MakeAction(
        owner, "actArgInsert", QCoreApplication::translate("qzo::scheduler::TActionControls", "引数の追加"),
        QCoreApplication::translate("qzo::scheduler::TActionControls", "引数の追加"), 39);
    actArgDelete = MakeAction(
        owner, "actArgDelete", QCoreApplication::translate("qzo::scheduler::TActionControls", "引数の削除"),
        QCoreApplication::translate("qzo::scheduler::TActionControls", "引数の削除"), 40);
    actArgUp = MakeAction(owner, "actArgUp",
                          QCoreApplication::translate("qzo::scheduler::TActionControls", "上へ移動"),
                          QCoreApplication::translate("qzo::scheduler::TActionControls", "上へ移動"), 35);
    actArgDown = MakeAction(owner, "actArgDown",
                            QCoreApplication::translate("qzo::scheduler::TActionControls", "下へ移動"),
                            QCoreApplication::translate("qzo::scheduler::TActionControls", "下へ移動"), 36);
    const std::pair<QAction*, const char*> argButtons[] = {{actArgInsert, "btnArgInsert"},
                                                           {actArgDelete, "btnArgDelete"},
                                                           {actArgUp, "btnArgUp"},
                                                           {actArgDown, "btnArgDown"}};
    for (const auto& [action, button] : argButtons) {
        tolInsDel->addAction(action);
        if (QWidget* w = tolInsDel->widgetForAction(action))
            w->setObjectName(QString::fromLatin1(button));
    }
}

TJobOption TActionControls::ActionOption() const {
    if (rdoRemote->isChecked())
        return TJobOption::Remote;
    if (rdoName && rdoName->isChecked())
        return TJobOption::Program;
    if (rdoPackage->isChecked())
        return TJobOption::Package;
    return TJobOption::Procedure;
}

void TActionControls::ShowActionPanels(TJobType type) {
    pnlPLSQL->setVisible(IsBlockType(type));
    pnlObject->setVisible(type == typSTORED_PROCEDURE || type == typCHAIN);
    grpOption->setVisible(type == typSTORED_PROCEDURE);
    pnlFile->setVisible(type == typEXECUTABLE);
    const bool procedure = type == typSTORED_PROCEDURE;
    const bool remote = rdoRemote->isChecked() && procedure;
    pnlProcedure->setVisible(!remote);
    pnlRemoto->setVisible(remote);
    auto* rows = static_cast<QFormLayout*>(pnlProcedure->layout());
    rows->setRowVisible(cmbObjPackage, rdoPackage->isChecked() && procedure);
}

void TActionControls::ShowProcedureAction(const TProcedureName& name, const QString& action) {
    if (!name.found) {
        rdoRemote->setChecked(true);
        txtRemote->setText(action);
    } else {
        (name.package.isEmpty() ? rdoProcedure : rdoPackage)->setChecked(true);
        cmbObjSchema->setText(name.schema);
        cmbObjPackage->setText(name.package);
        cmbObjObject->setText(name.object);
    }
}

void TActionControls::SetArgPlaceholder(bool on) {
    argPlaceholder = on;
    // The grid's own resets show every row again: the placeholder is hidden
    // after each change of the rows.
    grdArgument->setRowHidden(0, on);
}

bool TActionControls::ArgRowShown(int row, bool withinRows) const {
    return row >= 1 && (!withinRows || row < grdArgument->RowCount()) && !(row == 1 && argPlaceholder);
}

void TActionControls::InsertArgRow(bool withinRows) {
    grdArgument->setFocus();
    const int row = grdArgument->Row();
    if (ArgRowShown(row, withinRows))
        grdArgument->InsertRow(row);
    else
        SetArgPlaceholder(false);
}

bool TActionControls::DeleteArgRow(const std::function<bool(int row)>& clearLast) {
    const int row = grdArgument->Row();
    if (!ArgRowShown(row, true))
        return false;
    if (grdArgument->RowCount() == 2) {
        const bool held = clearLast(row);
        SetArgPlaceholder(true);
        return held;
    }
    grdArgument->setFocus();
    grdArgument->DeleteRow(row);
    grdArgument->viewport()->update();
    return true;
}

bool TActionControls::MoveArgRowUp() {
    const int row = grdArgument->Row();
    if (row <= 1 || row >= grdArgument->RowCount())
        return false;
    grdArgument->MoveRow(row, row - 1);
    grdArgument->scrollTo(grdArgument->currentIndex());
    return true;
}

bool TActionControls::MoveArgRowDown() {
    const int row = grdArgument->Row();
    if (row >= grdArgument->RowCount() - 1)
        return false;
    grdArgument->MoveRow(row, row + 1);
    grdArgument->scrollTo(grdArgument->currentIndex(), QAbstractItemView::PositionAtBottom);
    return true;
}

bool TActionControls::ArgUpEnabled() const {
    const int row = grdArgument->Row();
    return row > 1 && row < grdArgument->RowCount();
}

bool TActionControls::ArgDownEnabled() const {
    return grdArgument->Row() < grdArgument->RowCount() - grdArgument->FixedRows();
}

}  // namespace qzo::scheduler
