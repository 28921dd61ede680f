#include "editors/java/java_editor.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/grant_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

TfrmJavaFile::TfrmJavaFile(const TObjectEditorKind& kind, const QString& schema, const QString& objectName,
                           int openMode, bool scriptMode)
    : TfrmObjectEditor(kind, schema, objectName, openMode, scriptMode) {
    resize(560, 300);
    BuildPages();
    SetQueryTexts();
}

TfrmJavaFile::~TfrmJavaFile() = default;

void TfrmJavaFile::BuildPages() {
    // Delete stays in the menu; the tool bar has neither delete nor revert.
    tolCmd->removeAction(actDelete);
    tolCmd->removeAction(actRefresh);

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* grid = new QGridLayout(pnlDefine);
    auto* lblDirectory = new QLabel(tr("ディレクトリ"), pnlDefine);
    lblDirectory->setObjectName(QStringLiteral("lblDirectory"));
    cmbDirectory = new TDropDownCombo(pnlDefine);
    cmbDirectory->setObjectName(QStringLiteral("cmbDirectory"));
    cmbDirectory->setEditable(true);
    cmbDirectory->setMaxVisibleItems(20);
    cmbDirectory->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    auto* libFileName = new QLabel(tr("ファイル名"), pnlDefine);
    libFileName->setObjectName(QStringLiteral("libFileName"));
    txtFileName = new TqzStrEdit(pnlDefine);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    grid->addWidget(lblDirectory, 0, 0);
    grid->addWidget(cmbDirectory, 0, 1);
    grid->addWidget(libFileName, 1, 0);
    grid->addWidget(txtFileName, 1, 1);
    grid->setColumnStretch(1, 1);
    if (Kind().objType == otJavaClass) {
        chkCompile = new TqzCheckBox(tr("ロードと同時にコンパイルする"), pnlDefine);
        chkCompile->setObjectName(QStringLiteral("chkCompile"));
        grid->addWidget(chkCompile, 2, 1);
        connect(chkCompile, &QCheckBox::clicked, this, [this] { OnChange(); });
    }
    defineLayout->addWidget(pnlDefine);
    defineLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));
    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    fraGrant = new TfraGrant;
    tabGrant = AddFramePage("tabGrant", tr("権限"), fraGrant);

    qryJava = std::make_unique<TqzFormQuery>(this);

    connect(txtFileName, &QLineEdit::textChanged, this, [this] { OnChange(); });
    connect(cmbDirectory, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    TrackTextForRecovery(fraMemo->txtSQL);
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(cmbDirectory, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbDirectoryDropDown(); }); });
}

void TfrmJavaFile::SetQueryTexts() {
    qryJava->SetSQL(kJavaObjectQuery);
}

QWidget* TfrmJavaFile::FirstPage(int openMode) const {
    return openMode == omSource ? tabSource : tabDefine;
}

TqzMemo* TfrmJavaFile::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmJavaFile::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    // The statement and the privileges are reached only through the compile.
    pagObject->setTabVisible(pagObject->indexOf(tabSource), false);
    pagObject->setTabVisible(pagObject->indexOf(tabGrant), false);
}

void TfrmJavaFile::cmbDirectoryDropDown() {
    TfrmObject* cw = OwnerObjectWindow();
    if (!cw)
        return;
    QStringList items;
    cw->GetDirectory(items);
    const QString text = cmbDirectory->Text();
    const QSignalBlocker block(cmbDirectory);
    cmbDirectory->clear();
    items.sort();
    cmbDirectory->addItems(items);
    cmbDirectory->setText(text);
}

void TfrmJavaFile::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

void TfrmJavaFile::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qryJava->Close();
        qzo::db::QueryCloser closer{*qryJava};
        qryJava->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
        qryJava->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        qryJava->ParamByName(QStringLiteral("TYPE")).SetAsString(GetObjectTypeName(ObjType()));
        qryJava->Open();
        if (qryJava->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        txtFileName->setText(qryJava->Fields(0).AsString());
    }
    QWidget* page = pagObject->currentWidget();
    if (page == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
    if (page == tabGrant)
        fraGrant->ShowData(SchemaText(), NameText());
}

TJavaFileDefine TfrmJavaFile::Define() const {
    TJavaFileDefine d;
    d.isNew = IsNew();
    d.compile = chkCompile && chkCompile->isChecked();
    d.schema = SchemaText();
    d.name = NameText();
    d.directory = cmbDirectory->Text();
    d.fileName = txtFileName->text();
    return d;
}

void TfrmJavaFile::MakeCreateSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    if (ObjType() == otJavaClass)
        lines << JavaClassSource(Define());
    else
        lines << JavaResourceSource(Define(), GetSchemaPrefix(SchemaText()));
}

void TfrmJavaFile::CheckInputs() {
    // The schema may stay empty: the object goes to the logon user.
    if (txtName->IsNull()) {
        ShowMessageBox(tr("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtName->setFocus();
        qzo::platform::Abort();
    }
    if (pagObject->currentWidget() != tabDefine)
        return;
    if (cmbDirectory->IsNull()) {
        ShowMessageBox(tr("ディレクトリ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbDirectory->setFocus();
        qzo::platform::Abort();
    }
    if (txtFileName->IsNull()) {
        ShowMessageBox(tr("外部ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtFileName->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmJavaFile::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine)
        MakeCreateSource(list);
    else if (page == tabGrant)
        fraGrant->GetSource(list);
    else if (page == tabSource)
        list = MemoLines(fraMemo->txtSQL);
}

bool TfrmJavaFile::ContinueAfterRun() {
    ShowMessageBox(tr("作成しました。画面を終了します。"), mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
    return false;
}

// --- Java class

const TObjectEditorKind& TfrmJavaC::JavaClassKind() {
    static const TObjectEditorKind kind{QStringLiteral("JAVA CLASS - "), otJavaClass, QStringLiteral("JAVAC"),
                                        QStringLiteral("DROP JAVA CLASS "), QStringLiteral("JAVA CLASS(&O)")};
    return kind;
}

TfrmJavaC::TfrmJavaC(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmJavaFile(JavaClassKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmJavaC"));
}

TfrmJavaC* TfrmJavaC::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode) {
    return OpenForm<TfrmJavaC>(owner, CaptionOf(JavaClassKind(), owner, schema, objectName), schema,
                               objectName, openMode, false);
}

void TfrmJavaC::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmJavaC> form(new TfrmJavaC(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

// --- Java resource

const TObjectEditorKind& TfrmJavaR::JavaResourceKind() {
    static const TObjectEditorKind kind = [] {
        TObjectEditorKind k{QStringLiteral("JAVA RESOURCE - "), otJavaResource, QStringLiteral("JAVAR"),
                            QStringLiteral("DROP JAVA RESOURCE "), QStringLiteral("JAVA RESOURCE(&O)")};
        // A resource is named like the file it comes from, case and all.
        k.nameKeepsCase = true;
        return k;
    }();
    return kind;
}

TfrmJavaR::TfrmJavaR(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmJavaFile(JavaResourceKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmJavaR"));
}

TfrmJavaR* TfrmJavaR::Open(TqzDBForm* owner, const QString& schema, const QString& objectName, int openMode) {
    return OpenForm<TfrmJavaR>(owner, CaptionOf(JavaResourceKind(), owner, schema, objectName), schema,
                               objectName, openMode, false);
}

void TfrmJavaR::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                          QIODevice* stream) {
    std::unique_ptr<TfrmJavaR> form(new TfrmJavaR(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

}  // namespace qzo::editors
