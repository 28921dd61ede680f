#include "editors/pdb/pdb_window.h"

#include "app/catalog.h"
#include "app/commit_question.h"
#include "app/connection_mgr.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_connection.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "toolkit/command_bar.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

constexpr int kPdbObjType = 127;

// What is typed into an upper-case edit is shown in upper case.
void MakeUpperCase(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text == text.toUpper())
            return;
        const int pos = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(pos);
    });
}

TqzStringGrid* MakePairGrid(QWidget* parent, const char* name, const QString& first, const QString& second) {
    auto* grid = new TqzStringGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColCount(2);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setRowCount(2);
    grid->setHeader({first, second});
    grid->setGridMode(TqzGridEditorMode::geAccess);
    grid->Save();
    return grid;
}

// A data row's cells as a pair.
TPdbPathPair RowPair(const TqzStringGrid* grid, int row) {
    return {grid->Cells(0, row), grid->Cells(1, row)};
}

bool Filled(const TqzStringGrid* grid, int col, int row) {
    return !grid->Cells(col, row).isEmpty();
}

}  // namespace

TfrmPdb* TfrmPdb::Open(TqzDBForm* owner, const QString& objectName, TPdbProcMode mode) {
    try {
        return CreateForm<TfrmPdb>(owner, objectName, mode);
    } catch (const qzo::platform::EAbort&) {
        // Told already (no read-only source, the link list unreadable).
        return nullptr;
    }
}

TfrmPdb::TfrmPdb(const QString& objectName, TPdbProcMode mode)
    : L_wPdbProcMode(mode), m_objectName(objectName) {
    setObjectName(QStringLiteral("frmPdb"));
    resize(640, 480);
    BuildForm();
}

TfrmPdb::~TfrmPdb() = default;

void TfrmPdb::BuildForm() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    actCompile = MakeAction(this, "actCompile", tr("作成(&C)"),
                            tr("現在の設定値を元にオブジェクトを作成・修正します。"), 15);
    actExit = MakeAction(this, "actExit", tr("終了(&X)"), tr("画面を閉じます。"), 42);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlToolbarPersonalizeHeader"));
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(header);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addAction(actCompile);
    tolCmd->addAction(actExit);
    tolCmd->widgetForAction(actCompile)->setObjectName(QStringLiteral("btnCompile"));
    tolCmd->widgetForAction(actExit)->setObjectName(QStringLiteral("btnExit"));
    tolCmd->addSeparator();
    const TNamePanel names = AddNamePanel(tolCmd, headerLayout, header, false);
    txtName = names.txtName;
    pnlPersonalColor = names.pnlPersonalColor;
    MakeUpperCase(txtName);
    layout->addWidget(header);

    mnuObject = new QMenu(QStringLiteral("PDB(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    SetMergedMenu(this, mnuObject);

    pagPdb = new QTabWidget(this);
    pagPdb->setObjectName(QStringLiteral("pagPdb"));
    layout->addWidget(pagPdb, 1);

    auto page = [](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto edit = [this](QWidget* parent, const char* name, bool upper) {
        auto* e = new TqzStrEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        if (upper)
            MakeUpperCase(e);
        connect(e, &QLineEdit::textChanged, this, [this] { OnChange(); });
        return e;
    };
    auto combo = [this](TqzComboBox* c, const char* name, const QStringList& items) {
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        connect(c, &QComboBox::currentTextChanged, this, [this] { OnChange(); });
        return c;
    };
    auto row = [](QGridLayout* grid, int r, const QString& label, QWidget* w) {
        grid->addWidget(new QLabel(label), r, 0);
        grid->addWidget(w, r, 1);
    };

    tabNomal = page("tabNomal");
    auto* nomal = new QGridLayout(tabNomal);
    txtUser = edit(tabNomal, "txtUser", true);
    // The password keeps its case: it reaches the server quoted, as typed.
    txtPassword1 = edit(tabNomal, "txtPassword1", false);
    txtPassword2 = edit(tabNomal, "txtPassword2", false);
    txtPassword1->setEchoMode(QLineEdit::Password);
    txtPassword2->setEchoMode(QLineEdit::Password);
    txtDefTbsName = edit(tabNomal, "txtDefTbsName", true);
    row(nomal, 0, tr("管理者ユーザー名"), txtUser);
    row(nomal, 1, tr("パスワード"), txtPassword1);
    row(nomal, 2, tr("(確認入力)"), txtPassword2);
    row(nomal, 3, tr("デフォルト表領域"), txtDefTbsName);
    nomal->setRowStretch(4, 1);
    pagPdb->addTab(tabNomal, tr("新規作成"));

    tabClone = page("tabClone");
    auto* clone = new QGridLayout(tabClone);
    cmbSourcePdb = combo(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabClone), "cmbSourcePdb", {});
    cmbDbLink = new TFillOnDropCombo(TqzComboBox::TStyle::csDropDownList, tabClone);
    combo(cmbDbLink, "cmbDbLink", {});
    cmbDbLink->onDropDown = [this] { LoadDbLinkList(); };
    row(clone, 0, tr("ソースPDB"), cmbSourcePdb);
    row(clone, 1, tr("DBリンク"), cmbDbLink);
    clone->setRowStretch(2, 1);
    pagPdb->addTab(tabClone, tr("クローン"));

    tabPlugIn = page("tabPlugIn");
    auto* plugin = new QGridLayout(tabPlugIn);
    txtXmlFile = edit(tabPlugIn, "txtXmlFile", false);
    cmbDefChangePath = combo(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabPlugIn),
                             "cmbDefChangePath", {tr("なし"), tr("変更")});
    grdDefChangePath = MakePairGrid(tabPlugIn, "grdDefChangePath", tr("定義パス"), tr("移動後パス"));
    row(plugin, 0, tr("XMLファイル"), txtXmlFile);
    row(plugin, 1, tr("DBFファイルの定義パス変換"), cmbDefChangePath);
    plugin->addWidget(grdDefChangePath, 2, 0, 1, 2);
    plugin->setRowStretch(2, 1);
    pagPdb->addTab(tabPlugIn, tr("プラグイン"));

    tabProxy = page("tabProxy");
    auto* proxy = new QGridLayout(tabProxy);
    cmbDbLinkProxy = new TFillOnDropCombo(tabProxy);
    combo(cmbDbLinkProxy, "cmbDbLinkProxy", {});
    cmbDbLinkProxy->setEditable(true);
    cmbDbLinkProxy->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    cmbDbLinkProxy->onDropDown = [this] { LoadProxyDbLinkList(); };
    connect(cmbDbLinkProxy, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    txtRefDbName = edit(tabProxy, "txtRefDbName", true);
    txtPortProxy = new TqzNumEdit(tabProxy);
    txtPortProxy->setObjectName(QStringLiteral("txtPortProxy"));
    txtPortProxy->setMaxLength(6);
    connect(txtPortProxy, &QLineEdit::textChanged, this, [this] { OnChange(); });
    row(proxy, 0, tr("DBリンク"), cmbDbLinkProxy);
    row(proxy, 1, tr("参照先DB名"), txtRefDbName);
    row(proxy, 2, tr("ポート番号"), txtPortProxy);
    proxy->setRowStretch(3, 1);
    pagPdb->addTab(tabProxy, tr("プロキシ"));

    tabStorage = page("tabStorage");
    auto* storage = new QGridLayout(tabStorage);
    txtCreateDir = edit(tabStorage, "txtCreateDir", false);
    row(storage, 0, tr("PDB作成場所"), txtCreateDir);
    auto* grpSize = new QGroupBox(tr("サイズの制限"), tabStorage);
    grpSize->setObjectName(QStringLiteral("grpSizeLimit"));
    auto* size = new QGridLayout(grpSize);
    auto limit = [&](int r, const char* checkName, const char* editName, const char* unitName,
                     const QString& label, TqzCheckBox*& check, TqzNumEdit*& value, TqzComboBox*& unit) {
        check = new TqzCheckBox(tr("制限を指定"), grpSize);
        check->setObjectName(QString::fromLatin1(checkName));
        connect(check, &QCheckBox::clicked, this, [this] { OnChange(); });
        value = new TqzNumEdit(grpSize);
        value->setObjectName(QString::fromLatin1(editName));
        value->setAllowMinus(true);
        value->setMaxLength(9);
        value->setText(QStringLiteral("0"));
        connect(value, &QLineEdit::textChanged, this, [this] { OnChange(); });
        unit = combo(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, grpSize), unitName,
                     {QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB"),
                      QStringLiteral("B")});
        unit->setCurrentIndex(1);
        size->addWidget(check, r, 0);
        size->addWidget(new QLabel(label, grpSize), r, 1);
        size->addWidget(value, r, 2);
        size->addWidget(unit, r, 3);
    };
    limit(0, "chkSizeLimitTotal", "txtSizeLimitTotal", "cmbSizeLimitTotalUnit", tr("合計サイズ"),
          chkSizeLimitTotal, txtSizeLimitTotal, cmbSizeLimitTotalUnit);
    limit(1, "chkSizeLimitTemp", "txtSizeLimitTemp", "cmbSizeLimitTempUnit", tr("一時表領域サイズ"),
          chkSizeLimitTemp, txtSizeLimitTemp, cmbSizeLimitTempUnit);
    storage->addWidget(grpSize, 1, 0, 1, 2);
    cmbFileConv = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabStorage);
    cmbFileConv->setObjectName(QStringLiteral("cmbFileConv"));
    cmbFileConv->addItems({tr("なし"), tr("直接変更")});
    row(storage, 2, tr("ファイル名の変更"), cmbFileConv);
    grdFiles = MakePairGrid(tabStorage, "grdFiles", tr("変換前"), tr("変換後"));
    storage->addWidget(grdFiles, 3, 0, 1, 2);
    storage->setRowStretch(3, 1);
    pagPdb->addTab(tabStorage, tr("領域情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = page("tabSource");
    auto* source = new QVBoxLayout(tabSource);
    source->setContentsMargins(0, 0, 0, 0);
    fraMemo->setParent(tabSource);
    source->addWidget(fraMemo);
    pagPdb->addTab(tabSource, tr("ソース"));

    qrySub = std::make_unique<TqzFormQuery>(this);

    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(cmbFileConv, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbFileConvSelect(); }); });
    grdDefChangePath->OnSelectCell = [this](TqzStringGrid* grid, int, int, bool&) {
        grid->setEditing(cmbDefChangePath->currentIndex() > 0);
        if (!grid->Editing())
            grid->setEditorMode(false);
    };
    grdDefChangePath->OnSetEditText = [this](TqzStringGrid* grid, int col, int row, const QString& value) {
        // The grid always ends with one empty row, where the next pair is typed.
        if (row == grid->RowCount() - 1 && !value.isEmpty())
            grid->setRowCount(grid->RowCount() + 1);
        if (row >= grid->SaveRowCount() ? !value.isEmpty() : grid->IsChangedCell(col, row))
            OnChange();
    };
    grdFiles->OnSelectCell = [this](TqzStringGrid* grid, int col, int row, bool&) {
        const bool editable = col == 1 && cmbFileConv->currentIndex() == 1 && (row > 1 || Filled(grid, 0, 1));
        grid->setEditing(editable);
        if (!editable)
            grid->setEditorMode(false);
    };
    grdFiles->OnSetEditText = [this](TqzStringGrid* grid, int col, int row, const QString& value) {
        if (row >= grid->SaveRowCount() ? !value.isEmpty() : grid->IsChangedCell(col, row))
            OnChange();
    };
    connect(pagPdb, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_switching)
            pagPdbChanging(m_page, index);
    });
    connect(actCompile, &QAction::triggered, this, [this] { platform::Guard([this] { Compile(); }); });
    connect(actExit, &QAction::triggered, this, [this] { actExitExecute(); });
}

void TfrmPdb::OnChange() {
    SetModified(true);
}

void TfrmPdb::AfterCreate() {
    CreateTaskButton();
    setWindowTitle(tr("プラガブルDB - 新規"));
    if (Frame() != this)
        Frame()->setWindowTitle(windowTitle());
    SetTaskCaption(tr("新規"));
    SetObjType(kPdbObjType);
    txtName->clear();

    const QList<std::pair<TPdbProcMode, QWidget*>> modePages = {{TPdbProcMode::ppNomal, tabNomal},
                                                                {TPdbProcMode::ppClone, tabClone},
                                                                {TPdbProcMode::ppPlugin, tabPlugIn},
                                                                {TPdbProcMode::ppProxy, tabProxy}};
    m_switching = true;
    for (const auto& [mode, w] : modePages) {
        pagPdb->setTabVisible(pagPdb->indexOf(w), mode == L_wPdbProcMode);
        if (mode == L_wPdbProcMode)
            pagPdb->setCurrentWidget(w);
    }
    m_switching = false;
    m_page = pagPdb->currentIndex();
    cmbFileConv->setEnabled(L_wPdbProcMode != TPdbProcMode::ppPlugin);

    LoadCreateDir();
    LoadSourcePdbList(m_objectName);
    try {
        LoadDbLinkList();
    } catch (const qzo::Error& e) {
        // Esc stopped the read: the window does not open, and nothing failed.
        if (app::TellIfCancelled(e))
            qzo::platform::Abort();
        ShowMessageBox(tr("一度セッションを閉じて下さい。\r\n\r\n%1").arg(e.message()),
                       mb::OK | mb::ICONERROR);
        qzo::platform::Abort();
    }
    if (OwnerForm()->DBVerEx >= app::release::kOracle12_2_0_1Ex) {
        LoadProxyDbLinkList();
        txtPortProxy->setText(QStringLiteral("1521"));
    }
    if (L_wPdbProcMode == TPdbProcMode::ppClone && cmbSourcePdb->count() == 0) {
        QString text = m_hotClone ? tr("OPENしているプラガブルDBが存在しません。")
                                  : tr("READ ONLYモードでOPENしているプラガブルDBが存在しません。");
        // Why an open READ WRITE PDB is not offered.
        if (!m_hotClone && OwnerForm()->DBVerEx >= app::release::kOracle12_2_0_1Ex)
            text += tr("\r\n（READ WRITEでOPENしているプラガブルDBは、CDBがローカルUNDOモードかつ"
                       "ARCHIVELOGモードのときだけ複製できます。）");
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        SetModified(false);
        // Leaves before the window is shown: the caller gets none.
        qzo::platform::Abort();
    }
    ShowConnectionColor(pnlPersonalColor, OwnerForm()->ConnectionKey());
    fraMemo->ShowData();
    SetModified(false);
}

QStringList TfrmPdb::ReadColumn(const QString& sql) {
    qzo::platform::WaitCursor wait;
    QStringList values;
    qzo::db::QueryCloser closer{*qrySub};
    qrySub->Close();
    qrySub->SetSQL(sql);
    for (qrySub->Open(); !qrySub->Eof(); qrySub->Next())
        values << qrySub->Fields(0).AsString();
    return values;
}

void TfrmPdb::LoadCreateDir() {
    txtCreateDir->clear();
    L_wBeforeCreateDir = SessionCreateDir();
    txtCreateDir->setText(L_wBeforeCreateDir);
}

QString TfrmPdb::SessionCreateDir() {
    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer{*qrySub};
    qrySub->Close();
    qrySub->SetSQL(QString::fromLatin1(kPdbCreateDirQuery));
    qrySub->Open();
    return qrySub->Eof() ? QString() : qrySub->FieldByName(QStringLiteral("VALUE")).AsString();
}

void TfrmPdb::LoadSourcePdbList(const QString& name) {
    m_hotClone = false;
    if (L_wPdbProcMode == TPdbProcMode::ppClone && OwnerForm()->DBVerEx >= app::release::kOracle12_2_0_1Ex) {
        qzo::platform::WaitCursor wait;
        qzo::db::QueryCloser closer{*qrySub};
        qrySub->Close();
        qrySub->SetSQL(QString::fromLatin1(kPdbHotCloneQuery));
        qrySub->Open();
        m_hotClone =
            !qrySub->Eof() &&
            qrySub->Fields(0).AsString().trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 &&
            qrySub->Fields(1).AsString().trimmed() == QLatin1String("ARCHIVELOG");
    }
    const QStringList names =
        ReadColumn(QString::fromLatin1(m_hotClone ? kPdbOpenSourceListQuery : kPdbSourceListQuery));
    const QSignalBlocker block(cmbSourcePdb);
    cmbSourcePdb->clear();
    QStringList sorted = names;
    sorted.sort();
    cmbSourcePdb->addItems(sorted);
    cmbSourcePdb->setCurrentIndex(name.isEmpty() ? -1 : int(sorted.indexOf(name)));
}

void TfrmPdb::LoadDbLinkList() {
    const QStringList links = ReadColumn(QString::fromLatin1(kPdbDbLinkQuery));
    const QSignalBlocker block(cmbDbLink);
    cmbDbLink->clear();
    cmbDbLink->addItem(tr("(未使用)"));
    cmbDbLink->addItems(links);
    cmbDbLink->setCurrentIndex(0);
}

void TfrmPdb::LoadProxyDbLinkList() {
    const QStringList links = ReadColumn(QString::fromLatin1(kPdbDbLinkQuery));
    const QSignalBlocker block(cmbDbLinkProxy);
    cmbDbLinkProxy->clear();
    cmbDbLinkProxy->addItems(links);
    cmbDbLinkProxy->setCurrentIndex(-1);
}

TPdbValues TfrmPdb::Values() const {
    TPdbValues v;
    v.mode = L_wPdbProcMode;
    v.name = txtName->text();
    v.adminUser = txtUser->text();
    v.password = txtPassword1->text();
    v.defaultTablespace = txtDefTbsName->text();
    v.sourcePdb = cmbSourcePdb->Text();
    if (cmbDbLink->currentIndex() > 0)
        v.dbLink = cmbDbLink->Text();
    v.xmlFile = txtXmlFile->text();
    v.sourceFileNameConvert = cmbDefChangePath->currentIndex() > 0;
    for (int r = 1; r < grdDefChangePath->RowCount() - 1; ++r)
        if (Filled(grdDefChangePath, 0, r) && Filled(grdDefChangePath, 1, r))
            v.pathPairs << RowPair(grdDefChangePath, r);
    v.refDbName = txtRefDbName->text();
    v.proxyDbLink = cmbDbLinkProxy->Text();
    v.port = txtPortProxy->text();
    v.limitTotal = chkSizeLimitTotal->isChecked();
    v.totalSize = txtSizeLimitTotal->text();
    v.totalUnit = cmbSizeLimitTotalUnit->Text();
    v.limitTemp = chkSizeLimitTemp->isChecked();
    v.tempSize = txtSizeLimitTemp->text();
    v.tempUnit = cmbSizeLimitTempUnit->Text();
    v.fileNameConvert = cmbFileConv->currentIndex() > 0;
    for (int r = 1; r < grdFiles->RowCount(); ++r)
        v.files << RowPair(grdFiles, r);
    v.indent = G_FormatOption.Indent;
    return v;
}

void TfrmPdb::MakeCreateSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    lines << PdbCreateSource(Values(), true);
}

void TfrmPdb::ShowSource() {
    QStringList lines;
    MakeCreateSource(lines);
    fraMemo->txtSQL->SetText(lines.join(QLatin1Char('\n')));
    fraMemo->txtSQL->SetRowCol(0, 0);
    SetModified(false);
}

void TfrmPdb::Refuse(const QString& message, QWidget* page, QWidget* focus) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    FocusOn(page, focus);
}

void TfrmPdb::FocusOn(QWidget* page, QWidget* focus) {
    if (page && pagPdb->currentWidget() != page) {
        m_switching = true;
        pagPdb->setCurrentWidget(page);
        m_switching = false;
        m_page = pagPdb->currentIndex();
    }
    focus->setFocus();
}

bool TfrmPdb::CheckInput() {
    const auto refuse = [this](const QString& message, QWidget* page, QWidget* focus) {
        Refuse(message, page, focus);
        return true;
    };
    const TPdbProcMode mode = L_wPdbProcMode;
    if (txtName->IsNull())
        return refuse(tr("名前を入力して下さい。"), nullptr, txtName);
    if (mode == TPdbProcMode::ppNomal) {
        if (txtUser->IsNull())
            return refuse(tr("管理者ユーザー名を入力して下さい。"), tabNomal, txtUser);
        if (txtPassword1->IsNull())
            return refuse(tr("パスワードを入力して下さい。"), tabNomal, txtPassword1);
        if (txtPassword2->IsNull())
            return refuse(tr("パスワードを入力して下さい。"), tabNomal, txtPassword2);
        if (txtPassword1->text() != txtPassword2->text())
            return refuse(tr("パスワードが一致しません。"), tabNomal, txtPassword2);
        // A quoted password ends at its next double quote: one inside it would
        // let the rest of the text be read as SQL.
        if (txtPassword1->text().contains(QLatin1Char('"')))
            return refuse(tr("パスワードに「\"」は使用できません。"), tabNomal, txtPassword1);
    }
    if (mode == TPdbProcMode::ppClone && cmbSourcePdb->currentIndex() < 0)
        return refuse(tr("ソースPDBを入力して下さい。"), tabClone, cmbSourcePdb);
    if (mode == TPdbProcMode::ppPlugin) {
        if (txtXmlFile->IsNull())
            return refuse(tr("XMLファイルを入力して下さい。"), tabPlugIn, txtXmlFile);
        if (cmbDefChangePath->currentIndex() > 0) {
            const int last = grdDefChangePath->RowCount() - 1;
            bool bad = last <= 1;
            for (int r = 1; r < last && !bad; ++r)
                bad = Filled(grdDefChangePath, 0, r) != Filled(grdDefChangePath, 1, r);
            if (bad)
                return refuse(tr("DBFファイルの定義パス変換を入力して下さい。"), tabPlugIn, grdDefChangePath);
        }
    }
    if (mode == TPdbProcMode::ppProxy) {
        if (cmbDbLinkProxy->IsNull())
            return refuse(tr("DBリンクを選択してください。"), tabProxy, cmbDbLinkProxy);
        if (txtRefDbName->IsNull())
            return refuse(tr("参照先DB名を選択してください。"), tabProxy, txtRefDbName);
    }
    if (txtCreateDir->text().isEmpty())
        return refuse(tr("PDB作成場所を入力して下さい。"), tabStorage, txtCreateDir);
    if (chkSizeLimitTotal->isChecked() && txtSizeLimitTotal->ValueInt() <= 0)
        return refuse(tr("合計サイズを入力して下さい。"), tabStorage, txtSizeLimitTotal);
    if (chkSizeLimitTemp->isChecked() && txtSizeLimitTemp->ValueInt() <= 0)
        return refuse(tr("一時表領域サイズを入力して下さい。"), tabStorage, txtSizeLimitTemp);
    if (cmbFileConv->currentIndex() > 0) {
        bool bad = grdFiles->RowCount() < 2 || !Filled(grdFiles, 0, 1) || !Filled(grdFiles, 1, 1);
        for (int r = 2; r < grdFiles->RowCount() && !bad; ++r)
            bad = Filled(grdFiles, 0, r) && !Filled(grdFiles, 1, r);
        if (bad)
            return refuse(tr("ファイル名変換を入力して下さい。"), tabStorage, grdFiles);
    }
    return false;
}

void TfrmPdb::SetCreateDir(const QString& folder) {
    qzo::platform::WaitCursor wait;
    qrySub->Close();
    qrySub->SetSQL(PdbCreateDirStatement(folder));
    qrySub->ExecSQL();
}

void TfrmPdb::Compile() {
    CommitActiveControl();
    if (CheckInput())
        qzo::platform::Abort();
    const QString name = txtName->text();
    bool open = false;
    if (ShowMessageDlgCheck(tr("%1 を作成します。よろしいですか？").arg(name),
                            mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2,
                            {{tr("作成後にプラガブルDBをオープンする"), &open}}) != mb::IDYES)
        qzo::platform::Abort();
    QStringList lines;
    if (pagPdb->currentWidget() == tabSource)
        lines = fraMemo->txtSQL->Text().split(QLatin1Char('\n'));
    else
        MakeCreateSource(lines);
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (open)
        lines << QStringLiteral("/") << PdbOpenStatement(name) << QStringLiteral("/");
    const QString password = L_wPdbProcMode == TPdbProcMode::ppNomal ? txtPassword1->text() : QString();
    qzo::app::TDDLScript script;
    for (const QString& statement : qzo::app::SplitDDLLines(lines))
        script.Append(PdbShownText(statement), PdbRunText(statement, password));
    // The session's creation folder is set before the statements and put back
    // after them; the user sees both before anything runs. What is put back is
    // the session's value now, not the one the window opened with: the
    // session may have set it since, and an Oracle-managed-files session left
    // with an empty one cannot create a tablespace without DATAFILE.
    L_wBeforeCreateDir = SessionCreateDir();
    qzo::app::TDDLScript preview;
    preview.Append(PdbCreateDirStatement(txtCreateDir->text().trimmed()));
    for (int i = 0; i < script.Count(); ++i)
        preview.Append(script.At(i).shown, script.At(i).run);
    preview.Append(PdbCreateDirStatement(L_wBeforeCreateDir));
    if (!qzo::app::catalog().Get<qzo::app::SvcShowDDL>()(preview, QString(), name) ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("コンパイル")))
        return;
    try {
        SetCreateDir(txtCreateDir->text().trimmed());
    } catch (const qzo::db::DbError& e) {
        // Esc is no word on the folder: nothing ran, the input stays.
        if (app::TellIfCancelled(e))
            qzo::platform::Abort();
        ShowMessageBox(tr("%1\r\n\r\nサーバー上に存在するフォルダを指定してください。").arg(e.message()),
                       mb::OK | mb::ICONERROR);
        FocusOn(tabStorage, txtCreateDir);
        qzo::platform::Abort();
    }
    // From here the session's creation folder goes back to what it was, on
    // every way out: a failed or stopped run, success.
    int errors = 0;
    try {
        errors = qzo::app::catalog().Get<qzo::app::SvcRunDDL>()(OwnerForm(), script);
    } catch (...) {
        try {
            SetCreateDir(L_wBeforeCreateDir);
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
        throw;
    }
    SetCreateDir(L_wBeforeCreateDir);
    // The input stays for another try unless every statement went through.
    if (errors > 0)
        return;
    QString message = tr("%1 を作成しました。").arg(name);
    if (L_wBeforeCreateDir.isEmpty() && !open)
        message += tr("\r\n\r\n※プラガブルDBをオープンする際、初期化パラメータ「DB_CREATE_FILE_DEST」の\r\n"
                      "　設定が必要となる場合がありますのでご注意ください。");
    ShowMessageBox(message, mb::OK | mb::ICONINFORMATION);
    SetModified(false);
    Frame()->close();
}

void TfrmPdb::cmbFileConvSelect() {
    OnChange();
    if (cmbFileConv->currentIndex() != 1 || grdFiles->RowCount() != 2)
        return;
    QString source = QStringLiteral("PDB$SEED");
    if (L_wPdbProcMode == TPdbProcMode::ppClone) {
        if (cmbSourcePdb->currentIndex() < 0) {
            ShowMessageBox(tr("ソースPDBを指定してください。"), mb::OK | mb::ICONWARNING);
            cmbFileConv->setCurrentIndex(0);
            return;
        }
        source = cmbSourcePdb->Text();
    }
    QStringList files;
    {
        qzo::platform::WaitCursor wait;
        qzo::db::QueryCloser closer{*qrySub};
        qrySub->Close();
        qrySub->SetSQL(QString::fromLatin1(kPdbFilesQuery));
        qrySub->ParamByName(QStringLiteral("PDB_NAME")).SetAsString(source);
        for (qrySub->Open(); !qrySub->Eof(); qrySub->Next())
            files << qrySub->FieldByName(QStringLiteral("FILE_NAME")).AsString();
    }
    for (const QString& file : files) {
        if (!Filled(grdFiles, 0, grdFiles->RowCount() - 1) && grdFiles->RowCount() == 2) {
            grdFiles->setCells(0, 1, file);
            continue;
        }
        grdFiles->setRowCount(grdFiles->RowCount() + 1);
        grdFiles->setCells(0, grdFiles->RowCount() - 1, file);
    }
    for (int r = 1; r < grdFiles->RowCount(); ++r)
        grdFiles->setCells(1, r, PdbCloneFileName(grdFiles->Cells(0, r)));
}

void TfrmPdb::pagPdbChanging(int from, int to) {
    if (pagPdb->widget(from) == tabSource && Modified() &&
        !LeaveModifiedPage(this, pagPdb, from, to, m_switching,
                           [this] { platform::Guard([this] { Compile(); }); }))
        return;
    setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([this] { setUpdatesEnabled(true); });
    m_page = pagPdb->currentIndex();
    platform::Guard([this] { pagPdbChange(); });
}

void TfrmPdb::pagPdbChange() {
    if (pagPdb->currentWidget() == tabSource)
        ShowSource();
}

void TfrmPdb::actExitExecute() {
    Frame()->close();
}

bool TfrmPdb::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        if (TqzDBForm* cw = OwnerForm())
            platform::Guard([&] {
                GetCodeAssistList(fraMemo->txtSQL, this, qrySub.get(), cw->UserName(), cw->DBVer,
                                  DBAModeOf(cw), int(request->wParam()), int(request->lParam()));
            });
        return true;
    }
    return TqzForm::event(e);
}

void TfrmPdb::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, true);
    SetModified(false);
}

void TfrmPdb::resizeEvent(QResizeEvent* e) {
    TqzForm::resizeEvent(e);
    FormResize();
}

void TfrmPdb::FormResize() {
    for (TqzStringGrid* grid : {grdDefChangePath, grdFiles}) {
        const int width = std::max(0, (grid->width() - 32) / 2);
        grid->setColumnWidth(0, width);
        grid->setColumnWidth(1, width);
    }
}

}  // namespace qzo::editors
