#include "editors/misc/library_editor.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/grant_frame.h"
#include "editors/misc/library_source.h"
#include "editors/misc/shared_steps.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

constexpr int kLibraryObjType = 65;  // otLibrary

}  // namespace

const TObjectEditorKind& TfrmLibrary::LibraryKind() {
    static const TObjectEditorKind kind{QStringLiteral("LIBRARY - "), kLibraryObjType,
                                        QStringLiteral("LIBRARY"), QStringLiteral("DROP LIBRARY "),
                                        QStringLiteral("LIBRARY(&O)")};
    return kind;
}

QString TfrmLibrary::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(LibraryKind(), owner, schema, objectName);
}

TfrmLibrary* TfrmLibrary::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                               int openMode) {
    return OpenForm<TfrmLibrary>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                 false);
}

void TfrmLibrary::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                            QIODevice* stream) {
    WriteHiddenScript<TfrmLibrary>(owner, stream, schema, objectName, omDefine);
}

TfrmLibrary::TfrmLibrary(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TDefineSourceEditor(LibraryKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmLibrary"));
    resize(600, 240);
    BuildPages();
}

TfrmLibrary::~TfrmLibrary() = default;

void TfrmLibrary::BuildPages() {
    AddDefinePage();
    auto* row = new QHBoxLayout(pnlDefine);
    auto* label = new QLabel(tr("外部ファイル名"), pnlDefine);
    label->setObjectName(QStringLiteral("lblFileName"));
    txtFileName = new TqzStrEdit(pnlDefine);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    row->addWidget(label);
    row->addWidget(txtFileName, 1);
    AddSourcePage();
    fraGrant = new TfraGrant;
    fraGrant->setObjectName(QStringLiteral("fraGrant"));
    tabGrant = AddFramePage("tabGrant", tr("権限"), fraGrant);

    qryLibrary = std::make_unique<TqzFormQuery>(this);

    connect(txtFileName, &QLineEdit::textChanged, this, [this] { Edited(); });
    connect(txtName, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { Edited(); });
}

void TfrmLibrary::SetQueryTexts() {
    const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    qryLibrary->SetSQL(LibraryLoadQuery(dbVer, SchemaText(), NameText()));
}

void TfrmLibrary::AfterNames() {
    SetQueryTexts();
}

void TfrmLibrary::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qryLibrary->Close();
        SetQueryTexts();
        if (LibraryLoadQueryBinds(OwnerForm() ? OwnerForm()->DBVer : 0)) {
            qryLibrary->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
            qryLibrary->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
        }
        qzo::db::QueryCloser closer(*qryLibrary);
        OpenDefinition(this, *qryLibrary);
        txtFileName->setText(qryLibrary->Fields(0).AsString());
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

void TfrmLibrary::MakeCreateSource(QStringList& lines) const {
    lines << LibraryCreateSource(IsNew(), GetSchemaPrefix(SchemaText()), NameText(), txtFileName->text());
}

void TfrmLibrary::CheckInputs() {
    // The schema may stay empty: the library is then the logon user's.
    if (txtName->IsNull()) {
        ShowMessageBox(tr("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtName->setFocus();
        qzo::platform::Abort();
    }
    if (pagObject->currentWidget() == tabDefine && txtFileName->IsNull()) {
        ShowMessageBox(tr("外部ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        txtFileName->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmLibrary::BuildStatements(QStringList& list) {
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine)
        MakeCreateSource(list);
    else if (page == tabGrant)
        fraGrant->GetSource(list);
    else if (page == tabSource)
        list << MemoLines(fraMemo->txtSQL);
}

}  // namespace qzo::editors
