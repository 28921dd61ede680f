#include "scheduler/file_watcher_editor.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "controls/input_controls.h"
#include "controls/size_edit.h"
#include "platform/dialogs.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <limits>

using namespace qzo::app;

namespace qzo::scheduler {

using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzNumEdit;
using qzo::controls::TqzStrEdit;
using qzo::editors::TDropDownCombo;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& FileWatcherKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("FILE WATCHER - "), otFileWatcher, QStringLiteral("JOBFILEWATCHER"), QString(),
         QStringLiteral("FILE WATCHER(&O)")},
        sqlSelFileWatcher,
        sqlDropFileWatcher,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ファイル・ウォッチャを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "ファイル・ウォッチャが削除されました。"),
        true};
    return kind;
}

QWidget* Row(QWidget* parent, const char* name) {
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return row;
}

}  // namespace

qint64 FileMinSizeBytes(const QString& text, const QString& unit) {
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    if (!ok || number < 0 || digits.startsWith(QLatin1Char('+')))
        return -1;
    const qint64 factor = SizeUnitBytes(unit);
    if (number > std::numeric_limits<qint64>::max() / factor)
        return -1;
    return number * factor;
}

TfrmJobFileWatcher* TfrmJobFileWatcher::Open(TqzDBForm* owner, const QString& schema,
                                             const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobFileWatcher>(owner, FileWatcherKind(), schema, objectName);
}

TfrmJobFileWatcher::TfrmJobFileWatcher(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(FileWatcherKind(), schema, objectName) {
    setObjectName(QStringLiteral("frmJobFileWatcher"));
    resize(560, 420);

    QWidget* dirRow = Row(tabDefine, "pnlDirPath");
    txtDirPath = new TqzStrEdit(dirRow);
    txtDirPath->setObjectName(QStringLiteral("txtDirPath"));
    btnDirPath = new QToolButton(dirRow);
    btnDirPath->setObjectName(QStringLiteral("btnDirPath"));
    btnDirPath->setText(QStringLiteral("..."));
    dirRow->layout()->addWidget(txtDirPath);
    dirRow->layout()->addWidget(btnDirPath);
    DefineLayout()->addRow(new QLabel(tr("ディレクトリ・パス"), tabDefine), dirRow);
    TrackInput(txtDirPath);

    txtFile = new TqzStrEdit(tabDefine);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    AddInput(tr("ファイル名"), txtFile);

    auto* grpCredentials = new QGroupBox(tr("資格証明"), tabDefine);
    grpCredentials->setObjectName(QStringLiteral("grpCredentials"));
    auto* creRows = new QFormLayout(grpCredentials);
    DefineLayout()->addRow(grpCredentials);
    cmbCreSchema = MakePicker(grpCredentials, "cmbCreSchema");
    AddInput(tr("スキーマ"), cmbCreSchema, creRows);
    cmbCreObject = MakePicker(grpCredentials, "cmbCreObject");
    AddInput(tr("オブジェクト"), cmbCreObject, creRows);

    auto* grpDestination = new QGroupBox(tr("宛先"), tabDefine);
    grpDestination->setObjectName(QStringLiteral("grpDestination"));
    auto* desRows = new QFormLayout(grpDestination);
    DefineLayout()->addRow(grpDestination);
    cmbDesSchema = MakePicker(grpDestination, "cmbDesSchema");
    AddInput(tr("スキーマ"), cmbDesSchema, desRows);
    cmbDesObject = MakePicker(grpDestination, "cmbDesObject");
    AddInput(tr("オブジェクト"), cmbDesObject, desRows);

    QWidget* sizeRow = Row(tabDefine, "pnlFileMinSize");
    txtFileMinSize = new TqzNumEdit(sizeRow);
    txtFileMinSize->setObjectName(QStringLiteral("txtFileMinSize"));
    cmbFileMinSize = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, sizeRow);
    cmbFileMinSize->setObjectName(QStringLiteral("cmbFileMinSize"));
    cmbFileMinSize->addItems({QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"),
                              QStringLiteral("KB"), QStringLiteral("B")});
    sizeRow->layout()->addWidget(txtFileMinSize);
    sizeRow->layout()->addWidget(cmbFileMinSize);
    DefineLayout()->addRow(new QLabel(tr("ファイル最小サイズ"), tabDefine), sizeRow);
    TrackInput(txtFileMinSize);
    TrackInput(cmbFileMinSize);
    // An emptied size is 0 at once, so the byte count never reads blank.
    connect(txtFileMinSize, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            txtFileMinSize->setText(QStringLiteral("0"));
    });

    QWidget* periodRow = Row(tabDefine, "pnlFilePeriod");
    chkFilePeriod = new TqzCheckBox(periodRow);
    chkFilePeriod->setObjectName(QStringLiteral("chkFilePeriod"));
    txtFilePeriodValue = new TqzStrEdit(periodRow);
    txtFilePeriodValue->setObjectName(QStringLiteral("txtFilePeriodValue"));
    lblFilePeriodNull = new QLabel(QStringLiteral("(null)"), periodRow);
    lblFilePeriodNull->setObjectName(QStringLiteral("lblFilePeriodNull"));
    periodRow->layout()->addWidget(chkFilePeriod);
    periodRow->layout()->addWidget(txtFilePeriodValue);
    periodRow->layout()->addWidget(lblFilePeriodNull);
    static_cast<QHBoxLayout*>(periodRow->layout())->addStretch(1);
    DefineLayout()->addRow(new QLabel(tr("ファイル安定期間"), tabDefine), periodRow);
    TrackInput(chkFilePeriod);
    TrackInput(txtFilePeriodValue);
    connect(chkFilePeriod, &QCheckBox::clicked, this, [this] { chkFilePeriodClick(); });

    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment);

    connect(btnDirPath, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnDirPathClick(); }); });
    connect(cmbCreSchema, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbCreSchemaDropDown(); }); });
    connect(cmbCreObject, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbCreObjectDropDown(); }); });
    connect(cmbDesSchema, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbDesSchemaDropDown(); }); });
    connect(cmbDesObject, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbDesObjectDropDown(); }); });
}

void TfrmJobFileWatcher::cmbCreSchemaDropDown() {
    FillUserPicker(cmbCreSchema);
}

void TfrmJobFileWatcher::cmbCreObjectDropDown() {
    const QString owner = cmbCreSchema->Text();
    FillNamePicker(cmbCreObject, CredentialNamesQuery(), &owner);
}

void TfrmJobFileWatcher::cmbDesSchemaDropDown() {
    FillUserPicker(cmbDesSchema);
}

void TfrmJobFileWatcher::cmbDesObjectDropDown() {
    // Older releases keep no owner for an external destination.
    if (DBVerEx() >= app::release::kOracle12_1_0_2Ex) {
        const QString owner = cmbDesSchema->Text();
        FillNamePicker(cmbDesObject,
                       QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS "
                                      "WHERE OWNER LIKE :OWNER ORDER BY DESTINATION_NAME"),
                       &owner);
    } else {
        FillNamePicker(
            cmbDesObject,
            QStringLiteral(
                "SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME"),
            nullptr);
    }
}

void TfrmJobFileWatcher::btnDirPathClick() {
    const QString folder =
        qzo::platform::AskFolder(this, tr("フォルダ選択"), txtDirPath->text(), QStringLiteral("dlgFolder"));
    if (!folder.isEmpty())
        txtDirPath->setText(folder);
}

void TfrmJobFileWatcher::ShowPeriod() {
    const bool ticked = chkFilePeriod->isChecked();
    txtFilePeriodValue->setVisible(ticked);
    lblFilePeriodNull->setVisible(!ticked);
}

void TfrmJobFileWatcher::chkFilePeriodClick() {
    SetModified(true);
    ShowPeriod();
}

void TfrmJobFileWatcher::ClearDefinition() {
    const bool owners = DBVerEx() >= app::release::kOracle12_1_0_2Ex;
    cmbDesSchema->setVisible(owners);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblDesSchema")))
        label->setVisible(owners);
    txtDirPath->clear();
    txtFile->clear();
    cmbCreSchema->setText(QString());
    cmbCreObject->setText(QString());
    cmbDesSchema->setText(QString());
    cmbDesObject->setText(QString());
    txtFileMinSize->setText(QStringLiteral("0"));
    cmbFileMinSize->setText(QStringLiteral("KB"));
    chkFilePeriod->setChecked(false);
    txtFilePeriodValue->clear();
    ShowPeriod();
    chkEnabled->setChecked(false);
    txtComment->clear();
}

void TfrmJobFileWatcher::LoadColumns(TqzFormQuery& query) {
    chkEnabled->setChecked(query.Fields(fwcEnabled).AsString() == QLatin1String("TRUE"));
    cmbDesSchema->setText(query.Fields(fwcDestinationOwner).AsString());
    cmbDesObject->setText(query.Fields(fwcDestination).AsString());
    txtDirPath->setText(query.Fields(fwcDirectoryPath).AsString());
    txtFile->setText(query.Fields(fwcFileName).AsString());
    cmbCreSchema->setText(query.Fields(fwcCredentialOwner).AsString());
    cmbCreObject->setText(query.Fields(fwcCredentialName).AsString());
    const QString size = query.Fields(fwcMinFileSize).AsString();
    bool ok = false;
    if (size.toLongLong(&ok) > 0 && ok) {
        qzo::controls::SetSizeEdit(size, txtFileMinSize, cmbFileMinSize);
    } else {
        txtFileMinSize->setText(QStringLiteral("0"));
        cmbFileMinSize->setText(QStringLiteral("KB"));
    }
    const bool period = !query.Fields(fwcSteadyStateDuration).IsNull();
    chkFilePeriod->setChecked(period);
    txtFilePeriodValue->setText(period ? query.Fields(fwcSteadyStateDuration).AsString() : QString());
    ShowPeriod();
    txtComment->setText(query.Fields(fwcComments).AsString());
}

void TfrmJobFileWatcher::CheckCompile() {
    if (txtDirPath->IsNull())
        Refuse(tr("ディレクトリ・パスを入力して下さい。"), txtDirPath);
    if (cmbCreSchema->IsNull())
        Refuse(tr("資格証明のスキーマ名を入力して下さい。"), cmbCreSchema);
    if (cmbCreObject->IsNull())
        Refuse(tr("資格証明のオブジェクト名を入力して下さい。"), cmbCreObject);
    // The server takes the byte count as a PLS_INTEGER; the edit takes digits
    // only, but a long run of them would overflow the count silently.
    const qint64 bytes = FileMinSizeBytes(txtFileMinSize->text(), cmbFileMinSize->Text());
    if (bytes < 0 || bytes > std::numeric_limits<qint32>::max())
        Refuse(tr("ファイル最小サイズは 2147483647 バイト以下で指定して下さい。"), txtFileMinSize);
}

TFileWatcherInf TfrmJobFileWatcher::ValuesOf(bool baseline) const {
    TFileWatcherInf inf = Named<TFileWatcherInf>();
    inf.sDirPath = InputValue(txtDirPath, baseline);
    inf.sFile = InputValue(txtFile, baseline);
    inf.sCreSchema = InputValue(cmbCreSchema, baseline);
    inf.sCreObject = InputValue(cmbCreObject, baseline);
    // Hidden on older servers: a destination there has no owner.
    const bool owners = DBVerEx() >= app::release::kOracle12_1_0_2Ex;
    inf.sDesSchema = !owners ? QString() : InputValue(cmbDesSchema, baseline);
    inf.sDesObject = InputValue(cmbDesObject, baseline);
    inf.iFileMinSize =
        FileMinSizeBytes(InputValue(txtFileMinSize, baseline), InputValue(cmbFileMinSize, baseline));
    inf.sFilePeriod = InputValue(txtFilePeriodValue, baseline);
    inf.bFilePeriodNull = !InputChecked(chkFilePeriod, baseline);
    inf.bEnabled = InputChecked(chkEnabled, baseline);
    inf.sComment = InputValue(txtComment, baseline);
    return inf;
}

int TfrmJobFileWatcher::MakeCreateSource(TJobStructure& s) const {
    s.FileWatcherInf = {ValuesOf(false)};
    return sqlCreateFileWatcher;
}

int TfrmJobFileWatcher::MakeAlterSource(TJobStructure& s) const {
    s.FileWatcherInf = {ValuesOf(false)};
    s.FileWatcherInfOld = {ValuesOf(true)};
    return sqlAlterFileWatcher;
}

void TfrmJobFileWatcher::FillDropTarget(TJobStructure& s) const {
    s.FileWatcherInf = {Named<TFileWatcherInf>()};
}

}  // namespace qzo::scheduler
