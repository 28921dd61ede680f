#include "grid/name_table.h"

#include "app/commit_question.h"
#include "app/connection_mgr.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "connection/script_option_dialog.h"
#include "connection/source_backup.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/tool_button.h"
#include "db/errors.h"
#include "db/query_closer.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

namespace mb = qzo::platform::mb;

namespace qzo::grid {

namespace {

QString UnusableTableText() {
    return QCoreApplication::translate(
        "qzo::grid::TfrmNameTable",
        "名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。\r\n"
        "※名前TBLの詳細についてはヘルプ→「名称変換テーブル」をご覧ください。");
}
const QString kPublic = QStringLiteral("PUBLIC");

// A combo box that asks its owner to fill it each time its list drops down.
class TDropDownCombo : public qzo::controls::TqzComboBox {
public:
    using TqzComboBox::TqzComboBox;
    std::function<void()> onDropDown;

    void showPopup() override {
        if (onDropDown) {
            try {
                onDropDown();
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
            }
        }
        TqzComboBox::showPopup();
    }
};

QIcon MainImage(int index) {
    TqzMainServices* main = qzMain();
    return main ? main->Image(index) : QIcon();
}

// Replaces the items of a box, keeping the text typed into it.
void Refill(qzo::controls::TqzComboBox* box, const QStringList& items) {
    const QString text = box->Text();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setText(text);
}

}  // namespace

const QString kNameTableExistsSQL =
    QStringLiteral("SELECT OBJECT_NAME FROM   ALL_OBJECTS WHERE  OBJECT_TYPE = 'TABLE' AND    OWNER = :OWNER "
                   "AND    OBJECT_NAME = :OBJECT_NAME");

TNameTableRef SplitNameTableRef(const QString& ref) {
    const QString text = ref.trimmed();
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'"')
            quoted = !quoted;
        else if (text[i] == u'.' && !quoted)
            return {qzo::app::UnquoteName(text.left(i).trimmed()),
                    qzo::app::UnquoteName(text.mid(i + 1).trimmed())};
    }
    return {QString(), qzo::app::UnquoteName(text)};
}

QString NameTableSelect(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM ") +
           qzo::app::QualifyName(schema, name, 1);
}

QString NameTableSynonymQuery(bool dbaMode, int dbVer, const QString& schema, const QString& name,
                              bool* bind) {
    const QString view = dbaMode ? QStringLiteral("DBA_SYNONYMS") : QStringLiteral("ALL_SYNONYMS");
    const QString head = QStringLiteral("SELECT TABLE_OWNER, TABLE_NAME FROM ") + view;
    *bind = dbVer < app::release::kOracle12_1;
    if (*bind)
        return head + QStringLiteral(" WHERE OWNER = :AOWNER AND SYNONYM_NAME = :ANAME");
    return head + QStringLiteral(" WHERE OWNER = ") + qzo::app::QuoteStr(schema) +
           QStringLiteral(" AND SYNONYM_NAME = ") + qzo::app::QuoteStr(name);
}

QString NameTableCreate(const QString& schema, const QString& name) {
    return QStringLiteral("CREATE TABLE ") + qzo::app::QuoteName(schema) + u'.' + qzo::app::QuoteName(name) +
           QStringLiteral("(  OWNER       VARCHAR2(255),  OBJECT_NAME VARCHAR2(255),  OBJECT_TYPE "
                          "VARCHAR2(255),  SCRIPT_NAME VARCHAR2(255))");
}

QStringList NameTableFillBlock(bool allObjects, const QString& loginUser, const QString& schema,
                               const QString& name) {
    QStringList s;
    s << QStringLiteral("DECLARE");
    if (allObjects)
        s << QStringLiteral("  CURSOR CDATA IS SELECT OWNER, OBJECT_NAME, OBJECT_TYPE FROM ALL_OBJECTS WHERE "
                            "INSTR(OBJECT_TYPE, 'PARTITION') = 0;");
    else
        s << QStringLiteral("  CURSOR CDATA IS SELECT ") + qzo::app::QuoteStr(loginUser) +
                 QStringLiteral(" OWNER, OBJECT_NAME, OBJECT_TYPE FROM USER_OBJECTS WHERE INSTR(OBJECT_TYPE, "
                                "'PARTITION') = 0;");
    s << QStringLiteral("BEGIN") << QStringLiteral("  FOR RDATA IN CDATA LOOP") << QStringLiteral("    BEGIN")
      << QStringLiteral("      INSERT INTO ") + qzo::app::QuoteName(schema) + u'.' + qzo::app::QuoteName(name)
      << QStringLiteral(
             "        VALUES(RDATA.OWNER, RDATA.OBJECT_NAME, RDATA.OBJECT_TYPE, RDATA.OBJECT_NAME || "
             "'.SQL');")
      << QStringLiteral("    END;") << QStringLiteral("  END LOOP;") << QStringLiteral("END;");
    return s;
}

QStringList SetNameTableSetting(const QStringList& setting, const QString& database, const QString& ref) {
    return qzo::connection::NameTableSettingWith(setting, database, ref);
}

// ---------------------------------------------------------------------------

void TfrmNameTable::ShowWindow(TfrmObject* owner) {
    QWidget* mainWidget = qzMain() ? qzMain()->MainWidget() : nullptr;
    QDialog dialog(mainWidget ? mainWidget : owner);
    dialog.setObjectName(QStringLiteral("dlgNameTable"));
    dialog.setWindowTitle(tr("スクリプト名テーブル"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Made for the main window, so it starts on the connection in front; the
    // connection combo then selects the one it was opened for.
    TfrmNameTable* form =
        CreateForm<TfrmNameTable>(mainWidget ? static_cast<QObject*>(mainWidget) : owner, &dialog);
    layout->addWidget(form);
    form->CreateTaskButton();
    form->FillDBNames();
    for (int i = 0; i < form->cmbDBName->count(); ++i)
        if (TqzDBForm* cw = ComboDBForm(form->cmbDBName, i); cw && owner && cw->MYSID == owner->MYSID) {
            form->cmbDBName->setCurrentIndex(i);
            break;
        }
    platform::Guard([form] { form->cmbDBNameSelect(); });
    qzo::platform::execModal(&dialog);
    platform::Guard([form] { form->FormCloseQuery(); });
    if (qzConectionMgr)
        qzConectionMgr->L_prcRemoveHandle(form->FormID());
    delete form;
}

TfrmNameTable::TfrmNameTable(QWidget* parent) : TqzForm(parent) {
    setObjectName(QStringLiteral("frmNameTable"));
    setWindowTitle(tr("スクリプト名テーブル"));
    resize(640, 420);
    BuildComponents();
}

TfrmNameTable::~TfrmNameTable() = default;

void TfrmNameTable::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    popDataGenerate = new QMenu(this);
    popDataGenerate->setObjectName(QStringLiteral("popDataGenerate"));
    mnuInstData = popDataGenerate->addAction(MainImage(39), tr("初期データ登録"));
    mnuInstData->setObjectName(QStringLiteral("mnuInstData"));
    mnuInstData->setToolTip(tr("初期データ登録"));
    mnuInstData->setStatusTip(tr("初期データを登録します。"));
    mnuInstData->setEnabled(false);
    btnCommit = new QToolButton(tolCmd);
    btnCommit->setObjectName(QStringLiteral("btnCommit"));
    btnCommit->setText(tr("登録(&C)"));
    btnCommit->setIcon(MainImage(15));
    btnCommit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnCommit->setPopupMode(QToolButton::MenuButtonPopup);
    btnCommit->setMenu(popDataGenerate);
    tolCmd->addWidget(btnCommit);
    btnExit = new QToolButton(tolCmd);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setText(tr("終了(&X)"));
    btnExit->setIcon(MainImage(42));
    btnExit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addWidget(btnExit);
    tolCmd->addSeparator()->setObjectName(QStringLiteral("btnSep"));
    layout->addWidget(tolCmd);

    fraData = new TfraData(this);
    layout->addWidget(fraData, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 2, 4, 2);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* dbLayout = new QHBoxLayout(Panel1);
    dbLayout->setContentsMargins(0, 0, 0, 0);
    auto* dbLabel = new QLabel(tr("\u3000データベース"), Panel1);
    dbLabel->setObjectName(QStringLiteral("lblDBName"));
    cmbDBName = new TqzDBComboBox(Panel1);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(180);
    dbLayout->addWidget(dbLabel);
    dbLayout->addWidget(cmbDBName, 1);
    bottom->addWidget(Panel1, 1);

    pnlName = new QWidget(this);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    lblOwner = new QLabel(tr("スキーマ"), pnlName);
    lblOwner->setObjectName(QStringLiteral("lblOwner"));
    auto* schema = new TDropDownCombo(pnlName);
    schema->onDropDown = [this] { cmbSchemaDropDown(); };
    cmbSchema = schema;
    cmbSchema->setObjectName(QStringLiteral("cmbSchema"));
    lblName = new QLabel(tr("名前"), pnlName);
    lblName->setObjectName(QStringLiteral("lblName"));
    auto* name = new TDropDownCombo(pnlName);
    name->onDropDown = [this] { cmbNameDropDown(); };
    cmbName = name;
    cmbName->setObjectName(QStringLiteral("cmbName"));
    for (qzo::controls::TqzComboBox* box : {cmbSchema, cmbName}) {
        box->setDropDownList(false);
        box->setCharCase(qzo::controls::TqzComboBox::TEditCharCase::ecUpperCase);
        box->setMaxVisibleItems(20);
        box->setCompleter(nullptr);
        box->setMinimumWidth(150);
    }
    nameLayout->addWidget(lblOwner);
    nameLayout->addWidget(cmbSchema, 1);
    nameLayout->addWidget(lblName);
    nameLayout->addWidget(cmbName, 1);
    bottom->addWidget(pnlName, 2);
    layout->addLayout(bottom);

    qryTblChk = std::make_unique<TqzFormQuery>(this);
    qrySynonym = std::make_unique<TqzFormQuery>(this);
    for (TqzFormQuery* q : {qryTblChk.get(), qrySynonym.get()})
        q->SetParamCreate(true);

    connect(btnCommit, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnCommitClick(); }); });
    connect(btnExit, &QToolButton::clicked, this, [this] { btnExitClick(); });
    connect(mnuInstData, &QAction::triggered, this,
            [this] { platform::Guard([this] { mnuInstDataClick(); }); });
    connect(cmbDBName, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbDBNameSelect(); }); });
    connect(cmbSchema, &QComboBox::currentTextChanged, this, [this] { cmbSchemaChange(); });
    connect(cmbName, &QComboBox::currentTextChanged, this, [this] { cmbSchemaChange(); });
    // The initial fill needs the table shown.
    connect(fraData, &TfraData::DataOpenChanged, mnuInstData, &QAction::setEnabled);
}

TfrmObject* TfrmNameTable::Owner() const {
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (!cw)
        qzo::platform::Abort();  // no connection chosen: nothing to ask
    return cw;
}

void TfrmNameTable::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfrmNameTable::FormShow() {
    for (QToolButton* b : {btnCommit, btnExit})
        b->setMinimumWidth(controls::kToolButtonWidth);
}

bool TfrmNameTable::FormCloseQuery() {
    fraData->grdData1->SetDataSet(nullptr);
    fraData->grdData2->SetDataSet(nullptr);
    SaveLayout();
    return true;
}

void TfrmNameTable::btnExitClick() {
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && dialog != static_cast<QWidget*>(this))
        dialog->reject();
    else
        close();
}

void TfrmNameTable::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + LayoutKey(), false))
        return;
    QWidget* frame = window();
    if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        frame->resize(qzo::app::ReadWindowSize(reg, frame->size()));
    reg.CloseKey();
}

void TfrmNameTable::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + LayoutKey(), true))
        return;
    try {
        QWidget* frame = window();
        if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
            reg.WriteInteger(QStringLiteral("Width"), frame->width());
            reg.WriteInteger(QStringLiteral("Height"), frame->height());
        }
    } catch (...) {
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TfrmNameTable::FillDBNames() {
    const QSignalBlocker block(cmbDBName);
    CopyDBComboItems(cmbDBName, nullptr);
}

void TfrmNameTable::DBChange() {
    TqzDBForm* owner = OwnerForm();
    FillDBNames();
    for (int i = 0; i < cmbDBName->count(); ++i)
        if (TqzDBForm* cw = ComboDBForm(cmbDBName, i); cw && owner && cw->MYSID == owner->MYSID) {
            const QSignalBlocker block(cmbDBName);
            cmbDBName->setCurrentIndex(i);
            return;
        }
    // The connection this window works for has gone.
    btnExitClick();
}

void TfrmNameTable::SetBoxes(const QString& schema, const QString& name) {
    cmbSchema->setText(schema);
    cmbName->setText(name);
}

void TfrmNameTable::cmbDBNameSelect() {
    auto* cw = qobject_cast<TfrmObject*>(ComboDBForm(cmbDBName, cmbDBName->currentIndex()));
    if (!cw)
        return;
    SetOwnerForm(cw);
    fraData->Close();
    fraData->qryLob.Close();
    fraData->SetConnection(cw->dbsMain());
    m_shown = {};
    const TNameTableRef ref =
        SplitNameTableRef(qzo::connection::NameTableFor(G_ScriptOption.NameTable, cw->DatabaseName()));
    SetBoxes(ref.schema.isEmpty() ? cw->UserName() : ref.schema, ref.name);
    const QString caption = tr("スクリプト名テーブル編集 - %1.%2 @ %3")
                                .arg(cmbSchema->Text(), cmbName->Text(), cw->DatabaseName());
    setWindowTitle(caption);
    if (window() != this)
        window()->setWindowTitle(caption);
    SetTaskCaption(cmbName->Text());
    Reload();
}

TNameTableRef TfrmNameTable::Resolve(const QString& schema, const QString& name) {
    if (schema != kPublic)
        return {schema, name};
    TfrmObject* cw = Owner();
    bool bind = true;
    qrySynonym->Close();
    qrySynonym->SetSQL(NameTableSynonymQuery(cw->DBAMODE, cw->DBVer, schema, name, &bind));
    if (bind) {
        qrySynonym->ParamByName(QStringLiteral("AOWNER"))
            .SetValue(qzo::connection::BindStringValue(schema, OCIVersion));
        qrySynonym->ParamByName(QStringLiteral("ANAME"))
            .SetValue(qzo::connection::BindStringValue(name, OCIVersion));
    }
    qzo::db::QueryCloser closer{*qrySynonym};
    qrySynonym->Open();
    if (qrySynonym->Eof())
        return {};
    return {qrySynonym->Fields(0).AsString(), qrySynonym->Fields(1).AsString()};
}

bool TfrmNameTable::TableExists(const TNameTableRef& table) {
    qryTblChk->Close();
    qryTblChk->SetSQL(kNameTableExistsSQL);
    qryTblChk->ParamByName(QStringLiteral("OWNER")).SetAsString(table.schema);
    qryTblChk->ParamByName(QStringLiteral("OBJECT_NAME")).SetAsString(table.name);
    qzo::db::QueryCloser closer{*qryTblChk};
    qryTblChk->Open();
    return !qryTblChk->Eof();
}

void TfrmNameTable::Reload() {
    TNameTableRef table;
    {
        qzo::platform::WaitCursor wait;
        // A public synonym stands for the table behind it, as on registering.
        table = Resolve(cmbSchema->Text(), cmbName->Text());
        if (table.name.isEmpty() || !TableExists(table))
            qzo::platform::Abort();
    }
    fraData->Close();
    m_shown = {};
    try {
        fraData->SetSQL(NameTableSelect(table.schema, table.name));
        fraData->Prepare();
        fraData->Open();
        fraData->SetTableName(table.schema + u'.' + table.name);
        m_shown = table;
    } catch (...) {
        ShowMessageBox(UnusableTableText(), mb::OK | mb::ICONWARNING);
    }
}

void TfrmNameTable::btnCommitClick() {
    qzo::controls::CommitActiveControl();
    if (cmbName->IsNull()) {
        ShowMessageBox(tr("名前を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbName->setFocus();
        qzo::platform::Abort();
    }
    if (cmbSchema->IsNull()) {
        ShowMessageBox(tr("スキーマ名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        cmbSchema->setFocus();
        qzo::platform::Abort();
    }
    TfrmObject* cw = Owner();
    const QString schema = cmbSchema->Text();
    TNameTableRef table{schema, cmbName->Text()};
    try {
        bool exists = false;
        {
            qzo::platform::WaitCursor wait;
            table = Resolve(schema, table.name);
            exists = !table.name.isEmpty() && TableExists(table);
        }
        if (!exists) {
            if (schema == kPublic) {
                ShowMessageBox(tr("テーブルが見つかりません。"), mb::OK | mb::ICONWARNING);
                return;
            }
            if (ShowMessageBox(tr("テーブルが見つかりません。新規作成しますか？"),
                               mb::YESNO | mb::ICONQUESTION) != mb::IDYES ||
                !qzo::app::ConfirmCommit(cw->dbsMain(), tr("テーブルの作成")))
                return;
            // A table that could not be made is told, and no setting names it.
            try {
                qzo::platform::WaitCursor wait;
                cw->ExecuteSQL(NameTableCreate(table.schema, table.name));
            } catch (const qzo::platform::EAbort&) {
                throw;
            } catch (...) {
                qzo::platform::handleException(std::current_exception());
                return;
            }
        }
        // The boxes show the table the setting will name.
        SetBoxes(table.schema, table.name);
        try {
            qzo::platform::WaitCursor wait;
            qryTblChk->Close();
            qryTblChk->SetSQL(NameTableSelect(table.schema, table.name));
            qzo::db::QueryCloser closer{*qryTblChk};
            qryTblChk->Open();
        } catch (const qzo::db::DbError& e) {
            if (e.message().contains(QLatin1String("ORA-00904"))) {
                ShowMessageBox(tr("テーブルレイアウトが一致しません。"), mb::OK | mb::ICONWARNING);
                return;
            }
            throw;
        }
        Reload();
    } catch (...) {
        // Anything else (the table not shown among it) still leaves the setting.
    }
    // A public synonym that could not be resolved names no table.
    if (table.name.isEmpty() || table.schema == kPublic)
        return;
    G_ScriptOption.NameTable =
        SetNameTableSetting(G_ScriptOption.NameTable, cw->DatabaseName(),
                            qzo::app::QuoteName(table.schema) + u'.' + qzo::app::QuoteName(table.name));
}

void TfrmNameTable::mnuInstDataClick() {
    if (!fraData->qryData.Active() || m_shown.name.isEmpty())
        return;
    bool all = false;
    if (ShowMessageDlgCheck(tr("初期データを登録しますか？"), mb::YESNO | mb::ICONQUESTION,
                            {{tr("全オブジェクトを登録する(非チェック時は所有オブジェクトのみ)"), &all}}) !=
        mb::IDYES)
        return;
    TfrmObject* cw = Owner();
    cw->ExecuteSQL(NameTableFillBlock(all, cw->UserName(), m_shown.schema, m_shown.name), false);
    Reload();
}

void TfrmNameTable::cmbSchemaChange() {
    // What is shown no longer matches the boxes; the initial fill waits for it.
    fraData->Close();
    m_shown = {};
}

void TfrmNameTable::cmbSchemaDropDown() {
    QStringList users;
    Owner()->GetUser(users, true);
    Refill(cmbSchema, users);
}

void TfrmNameTable::cmbNameDropDown() {
    QStringList names;
    Owner()->GetObject(names, cmbSchema->Text(), QStringLiteral("TABLE"));
    Refill(cmbName, names);
}

}  // namespace qzo::grid
