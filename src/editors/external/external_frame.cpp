#include "editors/external/external_frame.h"

#include "app/base_form.h"
#include "app/db_probes.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/external/location_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzNumEdit;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

TqzComboBox* MakeList(QWidget* parent, const char* name) {
    auto* c = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    return c;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TfraExternal::TfraExternal(QWidget* parent) : QWidget(parent) {
    L_wActionType = parent && parent->objectName() == QLatin1String("fraStorage")
                        ? TActionType::eEXTERNAL
                        : TActionType::eHYBRIDPARTITION;
    // The location frame takes its mode from this name.
    setObjectName(QStringLiteral("fraExternal"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);

    lblDefDir = MakeLabel(this, "lblDefDir", tr("デフォルト・ディレクトリ"));
    cmbDefDir = MakeList(this, "cmbDefDir");
    cmbDefDir->setMaxVisibleItems(20);
    grid->addWidget(lblDefDir, 0, 0);
    grid->addWidget(cmbDefDir, 0, 1, 1, 2);

    lblLimit = MakeLabel(this, "lblLimit", tr("制限の拒否"));
    chkUnlimited = new TqzCheckBox(tr("無制限"), this);
    chkUnlimited->setObjectName(QStringLiteral("chkUnlimited"));
    txtLimit = new TqzNumEdit(this);
    txtLimit->setObjectName(QStringLiteral("txtLimit"));
    // A reject limit is a count of rows: no sign.
    txtLimit->setAllowMinus(false);
    txtLimit->setText(QStringLiteral("0"));
    grid->addWidget(lblLimit, 1, 0);
    grid->addWidget(chkUnlimited, 1, 1);
    grid->addWidget(txtLimit, 1, 2);

    lblDriverType = MakeLabel(this, "lblDriverType", tr("アクセス・ドライバ・タイプ"));
    cmbDriverType = MakeList(this, "cmbDriverType");
    grid->addWidget(lblDriverType, 2, 0);
    grid->addWidget(cmbDriverType, 2, 1, 1, 2);

    lblParam = MakeLabel(this, "lblParam", tr("アクセス・パラメータ"));
    chkUsedCLOB = new TqzCheckBox(tr("CLOBを使用する"), this);
    chkUsedCLOB->setObjectName(QStringLiteral("chkUsedCLOB"));
    txtParam = new TqzMemo(this);
    txtParam->setObjectName(QStringLiteral("txtParam"));
    grid->addWidget(lblParam, 3, 0);
    grid->addWidget(chkUsedCLOB, 3, 1);
    grid->addWidget(txtParam, 4, 0, 1, 3);

    pnlLocation = new QWidget(this);
    pnlLocation->setObjectName(QStringLiteral("pnlLocation"));
    auto* locLayout = new QVBoxLayout(pnlLocation);
    locLayout->setContentsMargins(0, 0, 0, 0);
    fraLocation = new TfraLocation(this);
    locLayout->addWidget(fraLocation);
    grid->addWidget(pnlLocation, 5, 0, 1, 3);

    lblPJCol = MakeLabel(this, "lblPJCol", tr("プロジェクト列"));
    cmbPJCol = MakeList(this, "cmbPJCol");
    grid->addWidget(lblPJCol, 6, 0);
    grid->addWidget(cmbPJCol, 6, 1, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setRowStretch(5, 1);

    qryDir = std::make_unique<TqzFormQuery>(this);

    L_wValueInf = {};
    cmbDefDir->Save();
    chkUnlimited->Save();
    txtLimit->Save();
    txtParam->Save();
    cmbPJCol->Save();

    connect(txtParam, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(cmbDriverType, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    // The number edit keeps a decimal point; a row count has none.
    connect(txtLimit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.contains(QLatin1Char('.')))
            txtLimit->setText(QString(text).remove(QLatin1Char('.')));
    });
    connect(txtLimit, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbDefDir, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    connect(cmbPJCol, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    connect(chkUsedCLOB, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(chkUnlimited, &QCheckBox::clicked, this, [this] { chkUnlimitedClick(); });
    connect(txtLimit, &QLineEdit::editingFinished, this, [this] { txtLimitExit(); });
}

TfraExternal::~TfraExternal() = default;

TqzForm* TfraExternal::OwnerEditor() const {
    for (QObject* p = parent(); p; p = p->parent())
        if (auto* form = qobject_cast<TqzForm*>(p))
            return form;
    return nullptr;
}

int TfraExternal::DBVerEx() const {
    const TqzForm* owner = OwnerEditor();
    return owner && owner->OwnerForm() ? owner->OwnerForm()->DBVerEx : 0;
}

void TfraExternal::SelectText(TqzComboBox* combo, const QString& text) {
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

void TfraExternal::OnChange() {
    if (TqzForm* owner = OwnerEditor())
        owner->SetModified(true);
}

void TfraExternal::prcCreate() {
    QStringList dirs;
    GetDirectoryList(*qryDir, true, dirs);  // an error leaves the lists as they were
    L_sDirList = dirs;
    cmbDefDir->clear();
    cmbDefDir->addItems(L_sDirList);
    cmbDefDir->setCurrentIndex(0);
    cmbDefDir->Save();
    L_bCreate = false;

    chkUnlimited->setChecked(false);
    chkUnlimited->Save();

    cmbDriverType->clear();
    cmbDriverType->addItems(qzo::editors::DriverTypeItems(DBVerEx()));
    cmbDriverType->setCurrentIndex(0);
    cmbDriverType->Save();

    chkUsedCLOB->setChecked(false);
    txtParam->SetText(QString());
    txtParam->Save();

    const bool external = L_wActionType == TActionType::eEXTERNAL;
    pnlLocation->setVisible(external);
    lblPJCol->setVisible(external);
    cmbPJCol->setVisible(external);
    if (external) {
        fraLocation->SetDirList(L_sDirList);
        fraLocation->prcCreate();
        cmbPJCol->clear();
        cmbPJCol->addItems({QString(), QStringLiteral("ALL"), QStringLiteral("REFERENCED")});
        cmbPJCol->setCurrentIndex(0);
    }
}

void TfraExternal::ShowData(const QString& schema, const QString& objName) {
    FSchema = schema;
    FObjName = objName;
    SelectText(cmbDefDir, L_wValueInf.sDefDir);
    chkUnlimited->setChecked(L_wValueInf.bUnlimited);
    if (!L_wValueInf.bUnlimited)
        txtLimit->setText(L_wValueInf.sLimit);
    chkUnlimitedClick();
    SelectText(cmbDriverType, L_wValueInf.sDriverType);
    txtParam->SetText(L_wValueInf.sParam);
    SelectText(cmbPJCol, L_wValueInf.sPJCol);
    if (L_wActionType == TActionType::eEXTERNAL)
        fraLocation->ShowData(schema, objName, L_wValueInf);
    cmbDefDir->Save();
    chkUnlimited->Save();
    txtLimit->Save();
    cmbDriverType->Save();
    txtParam->Save();
    cmbPJCol->Save();
}

void TfraExternal::chkUnlimitedClick() {
    if (chkUnlimited->isChecked()) {
        txtLimit->setText(QString());
        txtLimit->setEnabled(false);
    } else {
        if (txtLimit->IsNull())
            txtLimit->setText(QStringLiteral("0"));
        txtLimit->setEnabled(true);
    }
    OnChange();
}

void TfraExternal::txtLimitExit() {
    if (!chkUnlimited->isChecked() && txtLimit->IsNull())
        txtLimit->setText(txtLimit->SaveValue());
}

void TfraExternal::setIsEnabled(bool on) {
    L_bIsEnabled = on;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbDefDir, chkUnlimited, cmbDriverType, chkUsedCLOB,
                                                      txtParam, cmbPJCol})
        w->setEnabled(on);
    txtLimit->setEnabled(on && !chkUnlimited->isChecked());
}

TExternalValues TfraExternal::Values() const {
    TExternalValues v;
    v.mode = L_wActionType;
    v.driverType = cmbDriverType->Text();
    v.defDir = cmbDefDir->Text();
    v.param = txtParam->Text();
    v.usedClob = chkUsedCLOB->isChecked();
    v.unlimited = chkUnlimited->isChecked();
    v.limit = txtLimit->text();
    return v;
}

TExternalChanges TfraExternal::Changes() const {
    TExternalChanges c;
    c.defDir = cmbDefDir->IsChanged();
    c.param = chkUsedCLOB->IsChanged() || txtParam->IsChanged();
    c.location = L_wActionType == TActionType::eEXTERNAL && fraLocation->IsChanged();
    c.limit = chkUnlimited->IsChanged() || txtLimit->IsChanged();
    return c;
}

bool TfraExternal::IsDropCreate() const {
    if (qzo::editors::ExternalIsDropCreate(cmbDriverType->IsChanged(), txtParam->IsChanged(),
                                           txtParam->Text()))
        return true;
    return qzo::editors::ExternalAlterCannotEmpty(ValuesWithLocation(), Changes());
}

TExternalValues TfraExternal::ValuesWithLocation() const {
    TExternalValues v = Values();
    if (L_wActionType == TActionType::eEXTERNAL) {
        QStringList location;
        fraLocation->GetSource(location);
        v.locationLine = location.join(QString());
    }
    return v;
}

void TfraExternal::GetSourceCreate(QStringList& source) const {
    source << qzo::editors::ExternalCreateClause(ValuesWithLocation());
}

void TfraExternal::GetSourceAlter(QStringList& source) const {
    const TExternalChanges c = Changes();
    if (!c.Any())
        return;
    source << qzo::editors::ExternalAlterSource(FSchema, FObjName, ValuesWithLocation(), c);
}

void TfraExternal::GetSourceAlterPJCol(QStringList& source, bool forced) const {
    const QString line = qzo::editors::ProjectColumnStatement(FSchema, FObjName, cmbPJCol->Text(),
                                                              cmbPJCol->IsChanged(), forced);
    if (!line.isEmpty())
        source << line;
}

}  // namespace qzo::editors
