#include "editors/synonym/synonym_editor.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/synonym/synonym_source.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kSynonymObjType = 60;  // otSynonym

}  // namespace

const TObjectEditorKind& TfrmSynonym::SynonymKind() {
    static const TObjectEditorKind kind{QStringLiteral("SYNONYM - "), kSynonymObjType,
                                        QStringLiteral("SYNONYM"), QString(), QStringLiteral("SYNONYM(&O)")};
    return kind;
}

QString TfrmSynonym::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(SynonymKind(), owner, schema, objectName);
}

TfrmSynonym* TfrmSynonym::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                               int openMode, const QString& tableSchema, const QString& tableName,
                               const QString& objectType) {
    return OpenForm<TfrmSynonym>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                 tableSchema, tableName, objectType, false);
}

void TfrmSynonym::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                            QIODevice* stream) {
    std::unique_ptr<TfrmSynonym> form(
        new TfrmSynonym(schema, objectName, omDefine, QString(), QString(), QString(), true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmSynonym::TfrmSynonym(const QString& schema, const QString& objectName, int openMode,
                         const QString& tableSchema, const QString& tableName, const QString& objectType,
                         bool scriptMode)
    : TfrmObjectEditor(SynonymKind(), schema, objectName, openMode, scriptMode), m_tableSchema(tableSchema),
      m_tableName(tableName), m_objectType(objectType) {
    setObjectName(QStringLiteral("frmSynonym"));
    resize(520, 300);
    BuildPages();
}

TfrmSynonym::~TfrmSynonym() = default;

void TfrmSynonym::BuildPages() {
    actOpen = MakeAction("actOpen", tr("参照(&O)"), tr("シノニムの実態を表示します。"), 60);
    AddToolAction(actOpen, "btnOpen");
    mnuObject->insertAction(actDelete, actOpen);

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    auto* grid = new QGridLayout(pnlDefine);
    auto combo = [this](const char* name) {
        auto* c = new TFillOnDropCombo(pnlDefine);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        c->setMaxVisibleItems(20);
        connect(c, &QComboBox::editTextChanged, this, [this] { OnChange(); });
        return c;
    };
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, pnlDefine);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    chkPublic = new TqzCheckBox(tr("パブリック"), pnlDefine);
    chkPublic->setObjectName(QStringLiteral("chkPublic"));
    cmbTableOwner = combo("cmbTableOwner");
    cmbType = new TqzComboBox(pnlDefine);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    cmbType->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbType->setMaxVisibleItems(20);
    connect(cmbType, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    cmbTableName = combo("cmbTableName");
    cmbDBLink = combo("cmbDBLink");
    grid->addWidget(chkPublic, 0, 1);
    grid->addWidget(label("lblTableOwner", tr("スキーマ")), 1, 0);
    grid->addWidget(cmbTableOwner, 1, 1);
    grid->addWidget(label("lblType", tr("タイプ")), 2, 0);
    grid->addWidget(cmbType, 2, 1);
    grid->addWidget(label("lblTableName", tr("オブジェクト")), 3, 0);
    grid->addWidget(cmbTableName, 3, 1);
    grid->addWidget(label("lblDBLink", tr("ＤＢリンク")), 4, 0);
    grid->addWidget(cmbDBLink, 4, 1);
    defineLayout->addWidget(pnlDefine);
    defineLayout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);

    qrySynonym = std::make_unique<TqzFormQuery>(this);
    qryObj = std::make_unique<TqzFormQuery>(this);

    // Each list is read afresh when it drops down.
    auto refill = [](TqzComboBox* box, const QStringList& items) {
        const QString text = box->Text();
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
        box->setText(text);
    };
    cmbTableOwner->onDropDown = [this, refill] {
        QStringList users = UsersOf(OwnerForm(), true);
        users.sort();
        refill(cmbTableOwner, users);
    };
    cmbTableName->onDropDown = [this, refill] {
        QStringList names;
        if (TfrmObject* cw = OwnerObjectWindow()) {
            qzo::platform::WaitCursor wait;
            cw->GetObject(names, cmbTableOwner->Text(), cmbType->Text());
        }
        names.sort();
        refill(cmbTableName, names);
    };
    cmbDBLink->onDropDown = [this, refill] {
        QStringList links;
        if (TfrmObject* cw = OwnerObjectWindow()) {
            qzo::platform::WaitCursor wait;
            cw->GetDBLink(links);
        }
        links.sort();
        refill(cmbDBLink, links);
    };
    connect(chkPublic, &QCheckBox::clicked, this, [this] { chkPublicClick(); });
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(actOpen, &QAction::triggered, this, [this] {
        if (actOpenUpdate())
            platform::Guard([this] { actOpenExecute(); });
    });
}

void TfrmSynonym::SetQueryTexts() {
    TqzDBForm* cw = OwnerForm();
    const int dbVer = cw ? cw->DBVer : 0;
    qrySynonym->SetSQL(SynonymLoadQuery(DBAModeOf(cw), dbVer, QString(), QString()));
    qryObj->SetSQL(SynonymTargetTypeQuery());
    const QSignalBlocker block(cmbType);
    cmbType->clear();
    cmbType->addItems(SynonymTypeItems(dbVer));
    cmbType->setText(QString());
}

void TfrmSynonym::AfterNames() {
    SetQueryTexts();
    if (m_schema == QLatin1String("PUBLIC")) {
        chkPublic->setChecked(true);
        chkPublicClick();
    }
}

void TfrmSynonym::AfterCreate() {
    TfrmObjectEditor::AfterCreate();
    if (m_scriptMode || !IsNew())
        return;
    // A synonym made for an object of the list: its target is preset and it
    // can be compiled at once.
    txtName->setText(m_tableName);
    cmbTableOwner->setText(m_tableSchema);
    cmbTableName->setText(m_tableName);
    cmbType->setText(m_objectType);
    SetModified(!m_tableName.isEmpty());
}

QWidget* TfrmSynonym::FirstPage(int openMode) const {
    return openMode == omSource ? tabSource : tabDefine;
}

void TfrmSynonym::ChangedIsNew() {
    TfrmObjectEditor::ChangedIsNew();
    chkPublic->setEnabled(IsNew());
}

void TfrmSynonym::chkPublicClick() {
    const bool isPublic = chkPublic->isChecked();
    cmbSchema->setEnabled(!isPublic);
    cmbSchema->setText(isPublic ? QStringLiteral("PUBLIC")
                                : (OwnerForm() ? OwnerForm()->UserName() : QString()));
    OnChange();
}

void TfrmSynonym::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

void TfrmSynonym::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    for (TqzComboBox* box :
         {static_cast<TqzComboBox*>(cmbTableOwner), static_cast<TqzComboBox*>(cmbTableName),
          static_cast<TqzComboBox*>(cmbDBLink), cmbType})
        box->setText(QString());
    if (!IsNew()) {
        TqzDBForm* cw = OwnerForm();
        const int dbVer = cw ? cw->DBVer : 0;
        qrySynonym->Close();
        qrySynonym->SetSQL(SynonymLoadQuery(DBAModeOf(cw), dbVer, SchemaText(), NameText()));
        if (dbVer < app::release::kOracle12_1) {
            qrySynonym->ParamByName(QStringLiteral("AOWNER")).SetAsString(SchemaText());
            qrySynonym->ParamByName(QStringLiteral("ANAME")).SetAsString(NameText());
        }
        {
            qzo::db::QueryCloser closer{*qrySynonym};
            qrySynonym->Open();
            if (qrySynonym->Eof()) {
                if (SourceMode == TSourceMode::smShow)
                    ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
                qzo::platform::Abort();
            }
            cmbTableOwner->setText(qrySynonym->Fields(sycTableOwner).AsString());
            cmbTableName->setText(qrySynonym->Fields(sycTableName).AsString());
            cmbDBLink->setText(qrySynonym->Fields(sycDBLink).AsString());
        }
        qryObj->Close();
        qryObj->ParamByName(QStringLiteral("AOWNER")).SetAsString(cmbTableOwner->Text());
        qryObj->ParamByName(QStringLiteral("ANAME")).SetAsString(cmbTableName->Text());
        qzo::db::QueryCloser closer{*qryObj};
        // A target behind a link, missing or of a type not offered keeps no type.
        for (qryObj->Open(); !qryObj->Eof(); qryObj->Next()) {
            const QString type = qryObj->Fields(0).AsString();
            if (cmbType->findText(type, Qt::MatchExactly) >= 0) {
                cmbType->setText(type);
                break;
            }
        }
    }
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
}

void TfrmSynonym::MakeCreateSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    TSynonymCreate s;
    s.isPublic = chkPublic->isChecked();
    s.replace = !IsNew() && !m_scriptMode;
    s.prefix = GetSchemaPrefix(SchemaText());
    s.name = NameText();
    s.targetPrefix = GetSchemaPrefixEx(cmbTableOwner->Text(), SchemaText());
    s.target = cmbTableName->Text();
    s.dbLink = cmbDBLink->Text();
    lines << SynonymCreateSource(s);
}

QString TfrmSynonym::DropStatement() const {
    return SynonymDropStatement(SchemaText(), NameText());
}

void TfrmSynonym::CheckCompile() {
    if (pagObject->currentWidget() == tabDefine && cmbTableName->IsNull()) {
        ShowMessageBox(tr("オブジェクト名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbTableName->setFocus();
        qzo::platform::Abort();
    }
}

void TfrmSynonym::BuildStatements(QStringList& list) {
    // An existing synonym is replaced in place: it is never without a definition.
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine)
        MakeCreateSource(list);
    else if (page == tabSource)
        list << MemoLines(fraMemo->txtSQL);
}

void TfrmSynonym::AfterCompile() {
    if (chkPublic->isChecked())
        cmbSchema->setText(QStringLiteral("PUBLIC"));
}

TqzMemo* TfrmSynonym::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmSynonym::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actOpen->setEnabled(actOpenUpdate());
}

bool TfrmSynonym::actOpenUpdate() const {
    return !IsNew() && !Modified();
}

void TfrmSynonym::actOpenExecute() {
    if (!cmbDBLink->Text().isEmpty()) {
        ShowMessageBox(tr("データベースリンクを使用したシノニムについては、\r\n参照オブジェクトを"
                          "開くことは出来ません。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    const int code = GetObjectTypeCode(cmbType->Text());
    TfrmObject* cw = OwnerObjectWindow();
    if (code < 0 || !cw)
        return;
    cw->OpenObject(code, cmbTableOwner->Text(), cmbTableName->Text(), G_Option.OpenMode, false, 0);
}

}  // namespace qzo::editors
