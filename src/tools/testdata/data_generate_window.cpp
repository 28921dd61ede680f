#include "tools/testdata/data_generate_window.h"

#include "toolkit/command_bar.h"
#include "tools/testdata/value_gen.h"

#include "app/connection_mgr.h"
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/size_text.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "editors/common/object_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

using controls::TqzCheckBox;
using controls::TqzComboBox;
using controls::TqzNumEdit;
using controls::TqzRadioButton;
using controls::TqzStrEdit;
namespace mb = platform::mb;

namespace {

constexpr int kColName = 0, kColType = 1, kColRequired = 2, kColKind = 3, kColParam = 4;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kKeyImage = 46;

// The combos' items, by the ordinals of StrType and DateType.
const char* const kStrTypeNames[] = {
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "英字のみ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "数字のみ"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "英数字"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "全角文字"),
    "URL",
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "メールアドレス"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "電話番号"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "郵便番号"),
};
const char* const kDateTypeNames[] = {
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "日時 ( 時刻はランダムにセット )"),
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", "日付のみ ( 時刻は 0 時固定 )"),
};

bool IsCharacterType(const QString& t) {
    return t == QLatin1String("CHAR") || t == QLatin1String("NCHAR") || t == QLatin1String("VARCHAR2") ||
           t == QLatin1String("NVARCHAR2");
}

// Numbers as the number boxes show them: up to 18 significant digits, a zero as
// an empty box.
QString NumberBoxText(double v) {
    if (v == 0)
        return QString();
    return QString::number(v, 'g', 18);
}

QStringList MemoLines(const TqzMemo* memo) {
    return SplitLines(memo->Text());
}

void SetMemoLines(TqzMemo* memo, const QStringList& lines) {
    memo->SetText(lines.join(QStringLiteral("\r\n")));
}

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

template <class T> T* Named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QDateTime Today() {
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

// The generator's box: Esc during a run stops the run, not the window.
class TGeneratorBox : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && platform::isBusy()) {
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Opening

void TfrmDataGenerate::ShowWindow(TfrmObject* owner, const QString& schema, const QString& name) {
    TGeneratorBox dialog(owner);
    dialog.setObjectName(QStringLiteral("dlgDataGenerate"));
    dialog.setWindowTitle(tr("データ生成ツール"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(MainImage(103));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    std::unique_ptr<TfrmDataGenerate> form(CreateForm<TfrmDataGenerate>(owner, &dialog));
    layout->addWidget(form.get());
    dialog.resize(678, 687);
    form->m_gen = std::make_unique<TDataGenerator>(form->m_rules, owner->dbsMain());
    form->fraData->SetConnection(owner->dbsMain());
    form->fraData->qryData.SetRowsetSize(100);

    form->cmbSchema->setText(schema);
    form->txtName->setText(name);
    form->cmbMasterSchema->setText(schema);
    form->pagGenerate->setCurrentWidget(form->tabOption);
    form->dtpDateFrom->setDate(QDate::currentDate());
    form->dtpDateTo->setDate(QDate::currentDate());
    platform::Guard([&] { form->LoadColumns(); });
    form->LoadTemplateNames();
    ApplyControlOptions(form->txtVariable);
    ApplyControlOptions(form->grdIn);
    form->grdIn->Clear();
    ShowConnectionColor(form->pnlColor, owner->ConnectionKey());
    form->txtRecord->setValueInt(G_Option.TestRecord);
    form->LoadLayout();

    platform::execModal(&dialog);

    form->m_rules.ColParams.clear();
    form->SaveLayout();
    form->m_gen->FreeLinkQueries();
    if (qzConectionMgr)
        qzConectionMgr->L_prcRemoveHandle(form->FormID());
}

TfrmDataGenerate::TfrmDataGenerate(QWidget* parent) : TqzForm(parent) {
    setObjectName(QStringLiteral("frmDataGenerate"));
    setWindowTitle(tr("データ生成ツール"));
    BuildComponents();
}

TfrmDataGenerate::~TfrmDataGenerate() = default;

void TfrmDataGenerate::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tolCmd = Named(new QToolBar(this), "tolCmd");
    pnlColor = Named(new QWidget(tolCmd), "pnlColor");
    pnlColor->setFixedWidth(6);
    pnlColor->setAutoFillBackground(true);
    tolCmd->addWidget(pnlColor);
    auto tool = [this](const char* name, const QString& text, int image) {
        auto* b = Named(new QToolButton(tolCmd), name);
        b->setText(text);
        b->setIcon(MainImage(image));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tolCmd->addWidget(b);
        return b;
    };
    btnExec = tool("btnExec", tr("実行(&E)"), 28);
    btnTest = tool("btnTest", tr("テスト(&T)"), 43);
    btnExit = tool("btnExit", tr("終了(&X)"), 42);
    auto* pnlName = Named(new QWidget(this), "pnlName");
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(8, 0, 0, 0);
    cmbSchema = Named(new TqzComboBox(pnlName), "cmbSchema");
    txtName = Named(new TqzStrEdit(pnlName), "txtName");
    nameLayout->addWidget(MakeLabel(tr("スキーマ"), "lblSchema", pnlName));
    nameLayout->addWidget(cmbSchema, 1);
    nameLayout->addWidget(MakeLabel(tr("名前"), "lblName", pnlName));
    nameLayout->addWidget(txtName, 1);
    pnlName->setEnabled(false);
    layout->addWidget(controls::BarRow(this, tolCmd, {pnlName}));

    pagGenerate = Named(new QTabWidget(this), "pagGenerate");
    tabOption = Named(new QWidget, "tabOption");
    auto* option = new QVBoxLayout(tabOption);
    option->addWidget(BuildModePanel());
    auto* split = Named(new QSplitter(Qt::Vertical, tabOption), "splColumn");
    lstColumn = Named(new controls::TqzListView(split), "lstColumn");
    lstColumn->setHeaderLabels({tr("項目名"), tr("データ型"), tr("必須"), tr("設定値"), tr("パラメータ")});
    lstColumn->setColumnWidth(kColName, 160);
    lstColumn->setColumnWidth(kColType, 120);
    lstColumn->setColumnAlignment(kColRequired, Qt::AlignHCenter);
    lstColumn->setColumnWidth(kColKind, 140);
    lstColumn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstColumn->setSelectionBehavior(QAbstractItemView::SelectRows);
    split->addWidget(lstColumn);
    split->addWidget(BuildRuleEditor());
    split->setStretchFactor(0, 1);
    option->addWidget(split, 1);
    pagGenerate->addTab(tabOption, tr("オプション"));
    tabLog = BuildLogPage();
    pagGenerate->addTab(tabLog, tr(" 結果"));
    layout->addWidget(pagGenerate, 1);

    stsDatagen = Named(new QStatusBar(this), "stsDatagen");
    stsDatagen->addWidget(Named(new QLabel(stsDatagen), "stsPanel0"));
    stsDatagen->addWidget(Named(new QLabel(stsDatagen), "stsPanel1"));
    stsDatagen->addWidget(Named(new QLabel(tr("[ESC]キーを押すと処理を中断"), stsDatagen), "stsPanel2"));
    layout->addWidget(stsDatagen);

    connect(btnExec, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnExecClick(); }); });
    connect(btnTest, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnTestClick(); }); });
    connect(btnExit, &QToolButton::clicked, this, [this] { btnExitClick(); });
    connect(btnReload, &QToolButton::clicked, this,
            [this] { platform::Guard([this] { btnReloadClick(); }); });
    connect(lstColumn, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        platform::Guard([this, item] { lstColumnSelectItem(item, item != nullptr); });
    });
}

QWidget* TfrmDataGenerate::BuildModePanel() {
    auto* group = Named(new QGroupBox(tr(" データ生成方法 ")), "grpMode");
    auto* g = new QGridLayout(group);
    rdoNormal = Named(new TqzRadioButton(tr("通常のデータ生成"), group), "rdoNormal");
    rdoMaster = Named(new TqzRadioButton(tr("親テーブルのデータに従属するデータを作成"), group), "rdoMaster");
    rdoUpdate =
        Named(new TqzRadioButton(tr("既存データのUPDATE(※主キーのないテーブルには行えません)"), group),
              "rdoUpdate");
    rdoNormal->setChecked(true);
    auto count = [group](const char* name) {
        auto* box = Named(new TqzNumEdit(group), name);
        box->setMaxLength(9);
        return box;
    };
    lblCount = MakeLabel(tr("作成件数"), "lblCount", group);
    txtCount = count("txtCount");
    lblMasterTable = MakeLabel(tr("親テーブル名"), "lblMasterTable", group);
    cmbMasterSchema = Named(new editors::TDropDownCombo(group), "cmbMasterSchema");
    cmbMasterTable = Named(new editors::TDropDownCombo(group), "cmbMasterTable");
    for (TqzComboBox* box :
         {static_cast<TqzComboBox*>(cmbMasterSchema), static_cast<TqzComboBox*>(cmbMasterTable)}) {
        box->setDropDownList(false);
        box->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        box->setMaxVisibleItems(20);
    }
    lblCountFrom = MakeLabel(tr("親テーブル１件あたりの子テーブルの件数"), "lblCountFrom", group);
    txtCountFrom = count("txtCountFrom");
    lblCountTilde = MakeLabel(tr("～"), "lblCountTilde", group);
    txtCountTo = count("txtCountTo");
    txtWhere = Named(new TqzMemo(group), "txtWhere");
    txtWhere->setMaximumHeight(60);

    g->addWidget(rdoNormal, 0, 0, 1, 2);
    g->addWidget(lblCount, 0, 2);
    g->addWidget(txtCount, 0, 3);
    g->addWidget(rdoMaster, 1, 0, 1, 4);
    g->addWidget(lblMasterTable, 2, 1);
    g->addWidget(cmbMasterSchema, 2, 2);
    g->addWidget(cmbMasterTable, 2, 3);
    g->addWidget(lblCountFrom, 3, 1);
    auto* counts = new QHBoxLayout;
    counts->addWidget(txtCountFrom);
    counts->addWidget(lblCountTilde);
    counts->addWidget(txtCountTo);
    g->addLayout(counts, 3, 2, 1, 2);
    g->addWidget(rdoUpdate, 4, 0, 1, 4);
    g->addWidget(MakeLabel(tr("※マスクデータを作成する場合、該当項目の設定値を「固定値」、内容を'*****'"
                              "などとし、"),
                           "lblHint1", group),
                 5, 1, 1, 3);
    g->addWidget(MakeLabel(tr("\u3000その他の項目の設定値は「未指定」としてください。"), "lblHint2", group),
                 6, 1, 1, 3);
    g->addWidget(MakeLabel(tr("条件指定(WHERE句以降を記述)"), "lblWhere", group), 7, 1, 1, 3);
    g->addWidget(txtWhere, 8, 1, 1, 3);

    for (TqzRadioButton* r : {rdoNormal, rdoMaster, rdoUpdate})
        connect(r, &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                platform::Guard([this] { rdoNormalClick(); });
        });
    for (TqzNumEdit* box : {txtCount, txtCountFrom, txtCountTo})
        connect(box, &QLineEdit::textChanged, this, [this, box] { CountChange(box); });
    connect(cmbMasterSchema, &editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbMasterSchemaDropDown(); }); });
    connect(cmbMasterTable, &editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbMasterTableDropDown(); }); });
    connect(cmbMasterSchema, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbMasterTableSelect(); }); });
    connect(cmbMasterTable, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbMasterTableSelect(); }); });
    return group;
}

QWidget* TfrmDataGenerate::BuildRuleEditor() {
    auto* panel = Named(new QWidget, "pnlRule");
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    lblSetType = MakeLabel(tr("設定値"), "lblSetType", panel);
    cmbSetType = Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, panel), "cmbSetType");
    cmbSetType->setMaxVisibleItems(20);
    lblNull = MakeLabel(tr("NULL比率(%)"), "lblNull", panel);
    txtNull = Named(new TqzNumEdit(panel), "txtNull");
    txtNull->setText(QStringLiteral("0"));
    txtNull->setMaxLength(3);
    updNull = Named(new QSpinBox(panel), "updNull");
    updNull->setRange(0, 100);
    updNull->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    updNull->setFixedWidth(18);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSetType, cmbSetType, lblNull, txtNull, updNull})
        top->addWidget(w);
    top->addStretch();
    v->addLayout(top);
    lblSetType->setEnabled(false);
    cmbSetType->setEnabled(false);

    pagSetType = Named(new QStackedWidget(panel), "pagSetType");
    auto page = [this](const char* name) {
        auto* p = Named(new QWidget, name);
        pagSetType->addWidget(p);
        return p;
    };
    tabNone = page("tabNone");

    tabNumber = page("tabNumber");
    {
        auto* g = new QGridLayout(tabNumber);
        auto num = [this](const char* name) {
            auto* box = Named(new TqzNumEdit(tabNumber), name);
            box->setMaxLength(18);
            box->setAllowMinus(true);
            return box;
        };
        txtNumFrom = num("txtNumFrom");
        txtNumTo = num("txtNumTo");
        txtMarume = num("txtMarume");
        lblMarume = MakeLabel(tr("増分値"), "lblMarume", tabNumber);
        chkZeros = Named(new TqzCheckBox(tr("全桁埋める ( 前ゼロを追加 )"), tabNumber), "chkZeros");
        chkPrefix = Named(new TqzCheckBox(tr("接頭句をつける"), tabNumber), "chkPrefix");
        txtPrefix = Named(new TqzStrEdit(tabNumber), "txtPrefix");
        g->addWidget(MakeLabel(tr("値範囲"), "lblNumRange", tabNumber), 0, 0);
        g->addWidget(txtNumFrom, 0, 1);
        g->addWidget(MakeLabel(tr("～"), "lblNumTilde", tabNumber), 0, 2);
        g->addWidget(txtNumTo, 0, 3);
        g->addWidget(lblMarume, 1, 0);
        g->addWidget(txtMarume, 1, 1);
        g->addWidget(chkZeros, 2, 0, 1, 2);
        g->addWidget(chkPrefix, 3, 0);
        g->addWidget(txtPrefix, 3, 1);
        g->setRowStretch(4, 1);
    }
    tabVariable = page("tabVariable");
    {
        auto* l = new QVBoxLayout(tabVariable);
        l->addWidget(MakeLabel(tr("固定値・SELECT文・FUNCTION名を入力して下さい。"), "lblVar1", tabVariable));
        l->addWidget(MakeLabel(tr("※１ 文字型の固定値を指定する場合は、値をシングルクォーテーション(')"
                                  "で囲む必要があります"),
                               "lblVar2", tabVariable));
        l->addWidget(MakeLabel(tr("※２ SELECT 文を指定する場合は、文を ( ) で囲む必要があります。"),
                               "lblVar3", tabVariable));
        txtVariable = Named(new TqzMemo(tabVariable), "txtVariable");
        l->addWidget(txtVariable, 1);
    }
    tabMasterColumn = page("tabMasterColumn");
    {
        auto* l = new QHBoxLayout(tabMasterColumn);
        cmbColumn = Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabMasterColumn), "cmbColumn");
        l->addWidget(MakeLabel(tr("項目名"), "lblColumn", tabMasterColumn));
        l->addWidget(cmbColumn, 1);
        l->setAlignment(Qt::AlignTop);
    }
    tabStr = page("tabStr");
    {
        auto* g = new QGridLayout(tabStr);
        cmbStrType = Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabStr), "cmbStrType");
        for (const char* name : kStrTypeNames)
            cmbStrType->addItem(tr(name));
        lblStrDigit = MakeLabel(tr("最大桁数"), "lblStrDigit", tabStr);
        txtStrDigit = Named(new TqzNumEdit(tabStr), "txtStrDigit");
        chkStrFull = Named(new TqzCheckBox(tr("全桁埋める"), tabStr), "chkStrFull");
        g->addWidget(MakeLabel(tr("設定内容"), "lblStrType", tabStr), 0, 0);
        g->addWidget(cmbStrType, 0, 1);
        g->addWidget(lblStrDigit, 1, 0);
        g->addWidget(txtStrDigit, 1, 1);
        g->addWidget(chkStrFull, 2, 0, 1, 2);
        g->setRowStretch(3, 1);
    }
    tabDate = page("tabDate");
    {
        auto* g = new QGridLayout(tabDate);
        cmbDateType = Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDate), "cmbDateType");
        for (const char* name : kDateTypeNames)
            cmbDateType->addItem(tr(name));
        dtpDateFrom = Named(new QDateEdit(tabDate), "dtpDateFrom");
        dtpDateTo = Named(new QDateEdit(tabDate), "dtpDateTo");
        for (QDateEdit* d : {dtpDateFrom, dtpDateTo}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        }
        g->addWidget(MakeLabel(tr("設定内容"), "lblDateType", tabDate), 0, 0);
        g->addWidget(cmbDateType, 0, 1, 1, 3);
        g->addWidget(MakeLabel(tr("値範囲"), "lblDateRange", tabDate), 1, 0);
        g->addWidget(dtpDateFrom, 1, 1);
        g->addWidget(MakeLabel(tr("～"), "lblDateTilde", tabDate), 1, 2);
        g->addWidget(dtpDateTo, 1, 3);
        g->setRowStretch(2, 1);
    }
    tabTemplate = page("tabTemplate");
    {
        auto* g = new QGridLayout(tabTemplate);
        cmbTemplate1 =
            Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabTemplate), "cmbTemplate1");
        cmbTemplate2 =
            Named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabTemplate), "cmbTemplate2");
        txtTemplateSep = Named(new TqzStrEdit(tabTemplate), "txtTemplateSep");
        g->addWidget(MakeLabel(tr("テンプレート1"), "lblTemplate1", tabTemplate), 0, 0);
        g->addWidget(cmbTemplate1, 0, 1);
        g->addWidget(MakeLabel(tr("区切り文字"), "lblTemplateSep", tabTemplate), 1, 0);
        g->addWidget(txtTemplateSep, 1, 1);
        g->addWidget(MakeLabel(tr("テンプレート2"), "lblTemplate2", tabTemplate), 2, 0);
        g->addWidget(cmbTemplate2, 2, 1);
        g->setRowStretch(3, 1);
    }
    tabIn = page("tabIn");
    {
        auto* l = new QVBoxLayout(tabIn);
        l->addWidget(MakeLabel(tr("項目にセットする値の一覧を作成して下さい。"), "lblIn", tabIn));
        grdIn = Named(new controls::TqzStringGrid(tabIn), "grdIn");
        grdIn->setColCount(1);
        grdIn->setFixedCols(0);
        grdIn->setFixedRows(0);
        grdIn->setRowCount(1);
        grdIn->setEditing(true);
        grdIn->horizontalHeader()->setStretchLastSection(true);
        l->addWidget(grdIn, 1);
    }
    tabLinkColumn = page("tabLinkColumn");
    {
        auto* g = new QGridLayout(tabLinkColumn);
        cmbLinkOwner = Named(new editors::TDropDownCombo(tabLinkColumn), "cmbLinkOwner");
        cmbLinkTable = Named(new editors::TDropDownCombo(tabLinkColumn), "cmbLinkTable");
        cmbLinkColumn = Named(new editors::TDropDownCombo(tabLinkColumn), "cmbLinkColumn");
        for (TqzComboBox* box :
             {static_cast<TqzComboBox*>(cmbLinkOwner), static_cast<TqzComboBox*>(cmbLinkTable),
              static_cast<TqzComboBox*>(cmbLinkColumn)}) {
            box->setDropDownList(false);
            box->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
        }
        g->addWidget(MakeLabel(tr("リンクテーブル名"), "lblLinkTable", tabLinkColumn), 0, 0);
        g->addWidget(cmbLinkOwner, 0, 1);
        g->addWidget(cmbLinkTable, 0, 2);
        g->addWidget(MakeLabel(tr("項目名"), "lblLinkColumn", tabLinkColumn), 1, 0);
        g->addWidget(cmbLinkColumn, 1, 1, 1, 2);
        g->setRowStretch(2, 1);
    }
    v->addWidget(pagSetType, 1);
    // The stack asks for the room of the page it shows, not of its largest
    // one, so that the column list above it keeps the rest.
    auto fitStack = [this] {
        for (int i = 0; i < pagSetType->count(); ++i) {
            const auto policy =
                i == pagSetType->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            pagSetType->widget(i)->setSizePolicy(policy, policy);
        }
        pagSetType->updateGeometry();
    };
    connect(pagSetType, &QStackedWidget::currentChanged, this, fitStack);
    fitStack();

    connect(cmbSetType, &QComboBox::activated, this,
            [this] { platform::Guard([this] { cmbSetTypeSelect(); }); });
    auto change = [this] { platform::Guard([this] { RuleControlChange(); }); };
    for (TqzNumEdit* box : {txtNumFrom, txtNumTo, txtMarume})
        connect(box, &QLineEdit::textChanged, this, change);
    connect(txtPrefix, &QLineEdit::textChanged, this, change);
    connect(txtTemplateSep, &QLineEdit::textChanged, this, change);
    for (TqzCheckBox* box : {chkZeros, chkPrefix, chkStrFull})
        connect(box, &QCheckBox::toggled, this, change);
    connect(txtVariable, &QsciScintilla::textChanged, this, change);
    for (TqzComboBox* box : {cmbColumn, cmbStrType, cmbTemplate1, cmbTemplate2})
        connect(box, &QComboBox::currentIndexChanged, this, change);
    for (TqzComboBox* box : {static_cast<TqzComboBox*>(cmbLinkOwner), static_cast<TqzComboBox*>(cmbLinkTable),
                             static_cast<TqzComboBox*>(cmbLinkColumn)})
        connect(box, &QComboBox::currentTextChanged, this, change);
    for (QDateEdit* d : {dtpDateFrom, dtpDateTo})
        connect(d, &QDateEdit::dateChanged, this, change);
    connect(cmbDateType, &QComboBox::activated, this,
            [this] { platform::Guard([this] { StoreColumnRule(); }); });
    connect(txtNull, &QLineEdit::textChanged, this, [this] { platform::Guard([this] { txtNullChange(); }); });
    connect(updNull, &QSpinBox::valueChanged, this, [this](int value) {
        {
            const QSignalBlocker block(txtNull);
            txtNull->setText(QString::number(value));
        }
        platform::Guard([this] { StoreColumnRule(); });
    });
    connect(txtStrDigit, &QLineEdit::textChanged, this,
            [this] { platform::Guard([this] { txtStrDigitChange(); }); });
    grdIn->OnSetEditText = [this](controls::TqzStringGrid*, int, int row, const QString&) {
        platform::Guard([this, row] { grdInSetEditText(row); });
    };
    connect(cmbLinkOwner, &editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbLinkOwnerDropDown(); }); });
    connect(cmbLinkTable, &editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbLinkTableDropDown(); }); });
    connect(cmbLinkColumn, &editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbLinkColumnDropDown(); }); });
    return panel;
}

QWidget* TfrmDataGenerate::BuildLogPage() {
    auto* page = Named(new QWidget, "tabLog");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(tr("表示件数"), "lblRecord", page));
    txtRecord = Named(new TqzNumEdit(page), "txtRecord");
    txtRecord->setMaxLength(9);
    bar->addWidget(txtRecord);
    btnReload = Named(new QToolButton(page), "btnReload");
    btnReload->setText(tr("再表示"));
    bar->addWidget(btnReload);
    bar->addStretch();
    v->addLayout(bar);
    txtLog = Named(new TqzMemo(page), "txtLog");
    txtLog->setReadOnly(true);
    v->addWidget(txtLog, 1);
    fraData = Named(new grid::TfraData(page), "fraData");
    v->addWidget(fraData, 1);
    fraData->hide();
    for (QWidget* b : std::initializer_list<QWidget*>{fraData->btnUpdate, fraData->btnExcel, fraData->btnCopy,
                                                      fraData->btnCSV, fraData->btnIns, fraData->btnDel})
        b->hide();
    // The rows of a test are only looked at: no editing, and the frame's own
    // reactions to double clicks and titles are switched off.
    for (grid::TqzDBGridV* g : {static_cast<grid::TqzDBGridV*>(fraData->grdData1),
                                static_cast<grid::TqzDBGridV*>(fraData->grdData2)}) {
        g->SetOptions(g->Options() & ~(grid::dgEditing | grid::dgAlwaysShowEditor));
        g->OnDblClick = [] {};
        g->OnTitleClick = [](grid::TColumn*) {};
    }
    return page;
}

TfrmObject* TfrmDataGenerate::Owner() const {
    auto* cw = qobject_cast<TfrmObject*>(OwnerForm());
    if (!cw)
        platform::Abort();
    return cw;
}

void TfrmDataGenerate::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + LayoutKey(), false))
        return;
    QWidget* frame = window();
    if (!(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        frame->resize(qzo::app::ReadWindowSize(reg, frame->size()));
    reg.CloseKey();
}

void TfrmDataGenerate::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\") + LayoutKey(), true))
        return;
    QWidget* frame = window();
    try {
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

QStringList TfrmDataGenerate::ColumnNames(const QString& schema, const QString& table) {
    TfrmObject* cw = Owner();
    QStringList names;
    db::Query* q = cw->OpenSQL(DataGenColumnQuery(cw->DBVer), {schema, table});
    for (; !q->Eof(); q->Next())
        names << q->Fields(dgcName).AsString();
    q->Close();
    return names;
}

void TfrmDataGenerate::LoadColumns() {
    TfrmObject* cw = Owner();
    platform::WaitCursor wait;
    m_rules.ColParams.clear();
    m_rules.FPrimary.clear();
    m_rules.FUnique.clear();
    db::Query probe(cw->dbsMain());
    const QString semantics = GetNLSParameter(probe);
    const QString schema = cmbSchema->Text(), name = txtName->text();
    {
        lstColumn->setUpdatesEnabled(false);
        lstColumn->clear();
        const auto resume = qScopeGuard([w = lstColumn] { w->setUpdatesEnabled(true); });
        db::Query* q = cw->OpenSQL(DataGenColumnQuery(cw->DBVer), {schema, name});
        for (int i = 0; !q->Eof(); q->Next(), ++i) {
            TColParams c;
            c.ColumnName = q->Fields(dgcName).AsString();
            const QString type = q->Fields(dgcType).AsString();
            const bool isVirtual = q->Fields(dgcVirtual).AsString() == QLatin1String("YES");
            c.DataType = isVirtual ? QStringLiteral("VIRTUAL") : type;
            if (IsCharacterType(type)) {
                c.Length = int(q->Fields(dgcCharLength).AsInteger());
                c.CharUsed = q->Fields(dgcCharUsed).AsString() == QLatin1String("C");
            } else if (IsNumberType(type)) {
                c.Length = q->Fields(dgcPrecision).IsNull() ? 0 : int(q->Fields(dgcPrecision).AsInteger());
                c.Scale = q->Fields(dgcPrecision).IsNull() || q->Fields(dgcScale).IsNull()
                              ? 0
                              : int(q->Fields(dgcScale).AsInteger());
            } else {
                c.Length = int(q->Fields(dgcLength).AsInteger());
            }
            c.NotNull = q->Fields(dgcNotNull).AsString() == QLatin1String("1");
            c.Identity = q->Fields(dgcIdentity).AsString() == QLatin1String("YES");
            c.Default = q->Fields(dgcDefault).AsString();
            QString typeText;
            if (isVirtual) {
                typeText = QStringLiteral("VIRTUAL");
            } else {
                auto field = [q](int i) {
                    return q->Fields(i).IsNull() ? QVariant() : QVariant(q->Fields(i).AsString());
                };
                const QString size =
                    GetColumnLengthText(type, field(dgcLength), field(dgcPrecision), field(dgcScale),
                                        field(dgcCharLength), q->Fields(dgcCharUsed).AsString(), semantics);
                typeText = size.isEmpty() ? type : type + QLatin1Char('(') + size + QLatin1Char(')');
            }
            auto* item = lstColumn->AddItem(
                c.ColumnName, {typeText, c.NotNull ? QStringLiteral("Y") : QString(), QString(), QString()});
            item->setData(0, kIndexRole, i);
            item->setTextAlignment(kColRequired, Qt::AlignHCenter | Qt::AlignVCenter);
            m_rules.ColParams.push_back(std::move(c));
        }
        q->Close();
    }

    bool bind = false;
    const QString constraints = DataGenConstraintQuery(cw->DBVer, schema, name, &bind);
    struct Constraint {
        QString name, type, rOwner, rName;
    };
    QList<Constraint> list;
    {
        db::Query* q = bind ? cw->OpenSQL(constraints, {schema, name}) : cw->OpenSQL(constraints);
        for (; !q->Eof(); q->Next())
            list.append({q->Fields(dgkName).AsString(), q->Fields(dgkType).AsString(),
                         q->Fields(dgkRefOwner).AsString(), q->Fields(dgkRefName).AsString()});
        q->Close();
    }
    auto ownColumns = [&](const QString& constraint) {
        QStringList cols;
        db::Query* q = cw->OpenSQL(kDataGenConsColumnsSQL, {schema, name, constraint});
        for (; !q->Eof(); q->Next())
            cols << q->Fields(0).AsString();
        q->Close();
        return cols;
    };
    for (const Constraint& k : list) {
        if (k.type == QLatin1String("P")) {
            m_rules.FPrimary = ownColumns(k.name);
            for (int i = 0; i < lstColumn->ItemCount(); ++i)
                if (m_rules.FPrimary.contains(lstColumn->Items(i)->text(kColName)))
                    lstColumn->Items(i)->setIcon(kColName, MainImage(kKeyImage));
        } else if (k.type == QLatin1String("U")) {
            m_rules.FUnique << ownColumns(k.name);
        } else if (k.type == QLatin1String("R") && !rdoMaster->isChecked()) {
            m_rules.FForeign1 = ownColumns(k.name);
            m_rules.FForeign2.clear();
            QString parentSchema, parentTable;
            db::Query* q = cw->OpenSQL(kDataGenRefColumnsSQL, {k.rOwner, k.rName});
            for (bool first = true; !q->Eof(); q->Next(), first = false) {
                if (first) {
                    parentSchema = q->Fields(dgrOwner).AsString();
                    parentTable = q->Fields(dgrTable).AsString();
                }
                m_rules.FForeign2 << q->Fields(dgrColumn).AsString();
            }
            q->Close();
            if (m_rules.FForeign1.size() == m_rules.FForeign2.size()) {
                cmbMasterSchema->setText(parentSchema);
                cmbMasterTable->setText(parentTable);
                rdoMaster->setChecked(true);
                cmbMasterTableSelect();
            } else {
                m_rules.FForeign1.clear();
                m_rules.FForeign2.clear();
            }
        }
    }
}

void TfrmDataGenerate::LoadTemplateNames() {
    QStringList names{QString()};
    const QDir dir(G_sDataDir + QStringLiteral("DATAGEN"));
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        names << f.completeBaseName();
    for (TqzComboBox* box : {cmbTemplate1, cmbTemplate2}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(names);
    }
}

void TfrmDataGenerate::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        platform::Guard([this] { FormShow(); });
    }
    if (!m_activated) {
        m_activated = true;
        // After the window is up, as its first activation.
        QMetaObject::invokeMethod(
            this, [this] { platform::Guard([this] { FormActivate(); }); }, Qt::QueuedConnection);
    }
}

void TfrmDataGenerate::FormShow() {
    m_rules.IsSJIS = false;
    toolkit::WidenToolButtons({btnExec, btnTest, btnExit});
    try {
        db::Query* q = Owner()->OpenSQL(kDataGenCharsetSQL);
        if (!q->Eof() && q->FieldCount() > 1)
            m_rules.IsSJIS = IsSJISCharset(q->Fields(1).AsString());
        q->Close();
    } catch (const qzo::Error&) {
        // An unknown character set counts as not Shift-JIS.
    }
}

void TfrmDataGenerate::FormActivate() {
    LoadSettings();
    rdoNormalClick();
}

// ---------------------------------------------------------------------------
// Mode and parent table

TGenerateMode TfrmDataGenerate::Mode() const {
    if (rdoMaster->isChecked())
        return TGenerateMode::Master;
    if (rdoUpdate->isChecked())
        return TGenerateMode::Update;
    return TGenerateMode::Normal;
}

int TfrmDataGenerate::ItemIndex(const QTreeWidgetItem* item) {
    return item ? item->data(0, kIndexRole).toInt() : -1;
}

QTreeWidgetItem* TfrmDataGenerate::SelectedItem() const {
    QTreeWidgetItem* item = lstColumn->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

TColParams* TfrmDataGenerate::SelectedRule() {
    const int i = ItemIndex(SelectedItem());
    return i >= 0 && i < int(m_rules.ColParams.size()) ? &m_rules.ColParams[size_t(i)] : nullptr;
}

void TfrmDataGenerate::SetItemTexts(QTreeWidgetItem* item, const QString& kind, const QString& param) {
    item->setText(kColKind, kind);
    item->setText(kColParam, param);
}

QList<TListColumn> TfrmDataGenerate::ListColumns() const {
    QList<TListColumn> cols;
    for (int i = 0; i < lstColumn->ItemCount(); ++i) {
        const QTreeWidgetItem* item = lstColumn->Items(i);
        const TColParams& c = m_rules.ColParams.at(size_t(ItemIndex(item)));
        cols.append({c.ColumnName, c.SetType, item->text(kColParam)});
    }
    return cols;
}

void TfrmDataGenerate::SyncModel() {
    m_rules.Mode = Mode();
    m_rules.ColumnOrder.clear();
    for (int i = 0; i < lstColumn->ItemCount(); ++i)
        m_rules.ColumnOrder << ItemIndex(lstColumn->Items(i));
    m_rules.MasterColumns.clear();
    for (int i = 0; i < cmbColumn->count(); ++i)
        if (!cmbColumn->itemText(i).isEmpty())
            m_rules.MasterColumns << cmbColumn->itemText(i);
}

void TfrmDataGenerate::rdoNormalClick() {
    const TGenerateMode mode = Mode();
    SyncModel();
    const bool normal = mode == TGenerateMode::Normal, master = mode == TGenerateMode::Master;
    lblCount->setEnabled(normal);
    txtCount->setEnabled(normal);
    for (QWidget* w : std::initializer_list<QWidget*>{lblMasterTable, cmbMasterSchema, cmbMasterTable,
                                                      lblCountFrom, lblCountTilde, txtCountFrom, txtCountTo})
        w->setEnabled(master);
    txtWhere->setEnabled(mode == TGenerateMode::Update);
    if (lstColumn->ItemCount() > 0 && !SelectedItem()) {
        lstColumn->setCurrentItem(lstColumn->Items(0));
        lstColumn->Items(0)->setSelected(true);
    }
    for (int i = 0; i < lstColumn->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstColumn->Items(i);
        if (normal && item->text(kColKind) == SetTypeName(stMaster)) {
            m_rules.ColParams[size_t(ItemIndex(item))].SetType = stNone;
            SetItemTexts(item, QString(), QString());
        }
    }
    lstColumnSelectItem(SelectedItem(), SelectedItem() != nullptr);
    for (int i = 0; i < lstColumn->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstColumn->Items(i);
        TColParams& c = m_rules.ColParams[size_t(ItemIndex(item))];
        if (mode != TGenerateMode::Update) {
            // A NOT NULL column needs a value. A date column takes a sequence of
            // days: a number sequence would bind number texts to it and fail every
            // row. A virtual column takes no value at all, an identity column the
            // server's.
            if (c.NotNull && item->text(kColKind) == SetTypeName(stNone) &&
                c.DataType != QLatin1String("VIRTUAL") && !c.Identity) {
                if (IsDateTimeType(c.DataType)) {
                    c.SetType = stSeqDate;
                    c.DateType = dtDateOnly;
                    c.DateFrom = Today();
                } else {
                    c.SetType = stSeqNum;
                }
                item->setText(kColKind, SetTypeName(c.SetType));
            }
        } else if (m_rules.FPrimary.contains(c.ColumnName)) {
            c.SetType = stNone;
            item->setText(kColKind, SetTypeName(stNone));
        }
    }
    ShowColumnRule();
}

void TfrmDataGenerate::cmbMasterSchemaDropDown() {
    QStringList users;
    Owner()->GetUser(users, false);
    const QString text = cmbMasterSchema->Text();
    const QSignalBlocker block(cmbMasterSchema);
    cmbMasterSchema->clear();
    cmbMasterSchema->addItems(users);
    cmbMasterSchema->setText(text);
}

void TfrmDataGenerate::cmbMasterTableDropDown() {
    QStringList tables;
    Owner()->GetObject(tables, cmbMasterSchema->Text(), QStringLiteral("TABLE"));
    const QString text = cmbMasterTable->Text();
    const QSignalBlocker block(cmbMasterTable);
    cmbMasterTable->clear();
    cmbMasterTable->addItems(tables);
    cmbMasterTable->setText(text);
}

void TfrmDataGenerate::cmbMasterTableSelect() {
    {
        const QSignalBlocker block(cmbColumn);
        cmbColumn->clear();
    }
    const QStringList names = ColumnNames(cmbMasterSchema->Text(), cmbMasterTable->Text());
    const QSignalBlocker block(cmbColumn);
    cmbColumn->addItems(names);
    cmbColumn->setCurrentIndex(-1);
    m_rules.MasterColumns = names;
}

void TfrmDataGenerate::CountChange(TqzNumEdit* box) {
    // Counts are whole numbers: a sign or a point typed into them goes.
    QString digits;
    for (QChar ch : box->text())
        if (ch.isDigit())
            digits += ch;
    if (digits != box->text()) {
        const QSignalBlocker block(box);
        box->setText(digits);
    }
}

// ---------------------------------------------------------------------------
// Input check

bool TfrmDataGenerate::ProbeFixedValue(const QStringList& lines) {
    TfrmObject* cw = Owner();
    // The window is modal: with nothing pending before, whatever the session
    // holds afterwards is this probe's savepoint, rolled back to.
    if (!cw->dbsMain()->InTransaction())
        m_onlyProbeSavepoint = true;
    bool ok = true, savepoint = false;
    std::exception_ptr cancel;
    try {
        cw->ExecuteSQL(kProbeSavepoint);
        savepoint = true;
        db::Query* q = cw->OpenSQL(FixedValueProbe(lines));
        q->Close();
    } catch (const qzo::Error& e) {
        // Esc during a long probe (a subquery over a big table) says nothing of
        // the value: the check stops there, as the user asked.
        if (platform::isUserCancel(e))
            cancel = std::current_exception();
        ok = false;
    }
    try {
        cw->ExecuteSQL(kProbeRollback);
    } catch (const qzo::Error&) {
        // Without its savepoint there is nothing to go back to.
        if (savepoint)
            throw;
    }
    if (cancel)
        std::rethrow_exception(cancel);
    return ok;
}

void TfrmDataGenerate::ShowProblem(const TInputProblem& p) {
    ShowMessageBox(p.message, mb::OK | mb::ICONWARNING);
    pagGenerate->setCurrentWidget(tabOption);
    using F = TInputProblem::Focus;
    switch (p.focus) {
    case F::Count: txtCount->setFocus(); break;
    case F::MasterSchema: cmbMasterSchema->setFocus(); break;
    case F::MasterTable: cmbMasterTable->setFocus(); break;
    case F::CountFrom: txtCountFrom->setFocus(); break;
    case F::CountTo: txtCountTo->setFocus(); break;
    case F::Column:
    case F::StrDigit:
        lstColumn->setFocus();
        if (p.listRow >= 0 && p.listRow < lstColumn->ItemCount()) {
            QTreeWidgetItem* item = lstColumn->Items(p.listRow);
            lstColumn->setCurrentItem(item);
            item->setSelected(true);
        }
        if (p.focus == F::StrDigit)
            txtStrDigit->setFocus();
        break;
    case F::None: break;
    }
}

void TfrmDataGenerate::InputCheck() {
    SyncModel();
    TInputCounts counts{txtCount->ValueInt(), cmbMasterSchema->Text(), cmbMasterTable->Text(),
                        txtCountFrom->ValueInt(), txtCountTo->ValueInt()};
    const auto problem = CheckDataGenInput(
        m_rules, counts, [this](const QStringList& lines) { return ProbeFixedValue(lines); });
    if (!problem)
        return;
    ShowProblem(*problem);
    platform::Abort();
}

// ---------------------------------------------------------------------------
// Buttons

void TfrmDataGenerate::btnExecClick() {
    if (QWidget* focus = QApplication::focusWidget())
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            emit edit->editingFinished();
    if (RefuseOpenTransaction())
        return;
    InputCheck();
    const bool update = rdoUpdate->isChecked();
    if (ShowMessageBox(update ? tr("データを更新します。よろしいですか？")
                              : tr("データを生成します。よろしいですか？"),
                       mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    SaveSettings();
    pagGenerate->setCurrentWidget(tabLog);
    txtLog->show();
    fraData->hide();
    switch (Mode()) {
    case TGenerateMode::Normal: GenerateRows(); break;
    case TGenerateMode::Master: GenerateDetailRows(); break;
    case TGenerateMode::Update: UpdateRows(); break;
    }
}

void TfrmDataGenerate::btnTestClick() {
    if (ShowMessageBox(tr("データ生成のテストを行い、生成されるデータを表示します。\r\n"
                          "(実際にテーブルにはデータは生成されません。)よろしいですか？"),
                       mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    if (txtRecord->ValueInt() <= 0)
        txtRecord->setValueInt(G_Option.TestRecord);
    TestGenerate();
}

void TfrmDataGenerate::btnReloadClick() {
    if (txtRecord->ValueInt() > 0) {
        TestGenerate();
        return;
    }
    ShowMessageBox(tr("表示件数を入力して下さい。"), mb::OK | mb::ICONWARNING);
    pagGenerate->setCurrentWidget(tabLog);
    txtRecord->setFocus();
    platform::Abort();
}

void TfrmDataGenerate::btnExitClick() {
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && dialog != static_cast<QWidget*>(this))
        dialog->reject();
    else
        close();
}

bool TfrmDataGenerate::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        TqzMemo* memo = request->memo();
        if (memo == txtVariable || memo == txtWhere)
            if (auto* cw = qobject_cast<TfrmObject*>(OwnerForm()))
                platform::Guard([&] {
                    db::Query query(cw->dbsMain());
                    GetCodeAssistList(memo, this, &query, cw->UserName(), cw->DBVer, cw->DBAMODE,
                                      int(request->wParam()), int(request->lParam()));
                });
        return true;
    }
    return TqzForm::event(e);
}

// ---------------------------------------------------------------------------
// Rule editor

void TfrmDataGenerate::lstColumnSelectItem(QTreeWidgetItem* item, bool selected) {
    if (!selected)
        return;
    lblSetType->setEnabled(item != nullptr);
    cmbSetType->setEnabled(item != nullptr);
    if (!item)
        return;
    const int index = ItemIndex(item);
    const TColParams& c = m_rules.ColParams.at(size_t(index));
    {
        const QSignalBlocker block(cmbSetType);
        cmbSetType->clear();
        const bool primary = m_rules.FPrimary.contains(c.ColumnName);
        for (TSetType kind :
             OfferedSetTypes(c, Mode(), primary, primary || m_rules.FUnique.contains(c.ColumnName)))
            cmbSetType->addItem(SetTypeName(kind), int(kind));
    }
    const bool nullable = !c.NotNull && c.SetType != stNone && c.SetType != stVar;
    lblNull->setEnabled(nullable);
    txtNull->setEnabled(nullable);
    updNull->setEnabled(nullable);
    ShowColumnRule();
}

void TfrmDataGenerate::cmbSetTypeSelect() {
    lblNull->setEnabled(true);
    const QString kind = cmbSetType->currentIndex() >= 0 ? cmbSetType->currentText() : QString();
    const int chosen = cmbSetType->currentIndex() >= 0 ? cmbSetType->currentData().toInt() : -1;
    auto is = [chosen](TSetType t) { return chosen == int(t); };
    if (kind.isEmpty() || is(stNone)) {
        pagSetType->setCurrentWidget(tabNone);
        updNull->setValue(0);
        lblNull->setEnabled(false);
    } else if (is(stSeqNum) || is(stRandNum)) {
        pagSetType->setCurrentWidget(tabNumber);
        txtNumTo->setEnabled(is(stRandNum));
        lblMarume->setText(is(stSeqNum) ? tr("増分値") : tr("丸め単位"));
    } else if (is(stSeqDate)) {
        pagSetType->setCurrentWidget(tabDate);
        cmbDateType->setCurrentIndex(dtDateOnly);
        cmbDateType->setEnabled(false);
        dtpDateTo->hide();
    } else if (is(stRandStr)) {
        pagSetType->setCurrentWidget(tabStr);
        if (cmbStrType->currentIndex() < 0)
            cmbStrType->setCurrentIndex(0);
    } else if (is(stRandDate)) {
        pagSetType->setCurrentWidget(tabDate);
        cmbDateType->setEnabled(true);
        dtpDateTo->show();
    } else if (is(stIn)) {
        pagSetType->setCurrentWidget(tabIn);
    } else if (is(stVar)) {
        pagSetType->setCurrentWidget(tabVariable);
        updNull->setValue(0);
        lblNull->setEnabled(false);
    } else if (is(stTemplate)) {
        pagSetType->setCurrentWidget(tabTemplate);
    } else if (is(stLink)) {
        pagSetType->setCurrentWidget(tabLinkColumn);
        if (cmbLinkOwner->Text().isEmpty())
            cmbLinkOwner->setText(cmbSchema->Text());
    } else if (is(stMaster)) {
        pagSetType->setCurrentWidget(tabMasterColumn);
    }
    if (const TColParams* c = SelectedRule(); c && c->NotNull)
        lblNull->setEnabled(false);
    txtNull->setEnabled(lblNull->isEnabled());
    updNull->setEnabled(lblNull->isEnabled());
    const int strKind = cmbStrType->currentIndex();
    lblStrDigit->setEnabled(!chkStrFull->isChecked());
    txtStrDigit->setEnabled(!chkStrFull->isChecked());
    lblStrDigit->setVisible(strKind >= 0 && strKind <= strFullWidth);
    txtStrDigit->setVisible(strKind >= 0 && strKind <= strFullWidth);
    const TColParams* c = SelectedRule();
    const bool prefixable = strKind == strLetters && c && IsCharacterType(c->DataType);
    chkPrefix->setVisible(prefixable);
    txtPrefix->setVisible(prefixable);
    txtPrefix->setEnabled(chkPrefix->isChecked());
    if (!txtStrDigit->isEnabled())
        txtStrDigit->clear();
    if (!txtPrefix->isEnabled())
        txtPrefix->clear();
    StoreColumnRule();
}

void TfrmDataGenerate::ShowColumnRule() {
    const bool wasChanging = FChanging;
    FChanging = true;
    const auto restore = qScopeGuard([&flag = FChanging, value = wasChanging] { flag = value; });

    for (TqzNumEdit* box : {txtNumFrom, txtNumTo, txtMarume})
        box->clear();
    chkZeros->setChecked(false);
    txtVariable->SetText(QString());
    cmbColumn->setCurrentIndex(-1);
    cmbStrType->setCurrentIndex(strLetters);
    chkStrFull->setChecked(false);
    chkPrefix->setChecked(false);
    txtPrefix->clear();
    txtStrDigit->clear();
    cmbDateType->setCurrentIndex(0);
    dtpDateFrom->setDate(QDate::currentDate());
    dtpDateTo->setDate(QDate::currentDate());
    grdIn->setRowCount(1);
    grdIn->setCells(0, 0, QString());
    cmbTemplate1->setCurrentIndex(-1);
    cmbTemplate2->setCurrentIndex(-1);
    txtTemplateSep->clear();
    cmbLinkOwner->setText(QString());
    cmbLinkTable->setText(QString());
    cmbLinkColumn->setText(QString());

    if (const TColParams* c = SelectedRule()) {
        cmbSetType->setCurrentIndex(cmbSetType->findData(int(c->SetType)));
        auto dates = [&] {
            if (c->DateFrom.isValid())
                dtpDateFrom->setDate(c->DateFrom.date());
            if (c->DateTo.isValid())
                dtpDateTo->setDate(c->DateTo.date());
        };
        switch (c->SetType) {
        case stSeqNum:
        case stRandNum:
            txtNumFrom->setText(NumberBoxText(c->NumFrom));
            txtNumTo->setText(NumberBoxText(c->NumTo));
            txtMarume->setText(NumberBoxText(c->Marume));
            chkPrefix->setChecked(c->FlgPrefix);
            txtPrefix->setText(c->StrPrefix);
            chkZeros->setChecked(c->StrFull);
            chkZeros->setVisible(!IsNumberType(c->DataType));
            break;
        case stSeqDate:
            cmbDateType->setCurrentIndex(dtDateOnly);
            dates();
            break;
        case stRandStr:
            cmbStrType->setCurrentIndex(c->StrType);
            chkStrFull->setChecked(c->StrFull);
            txtStrDigit->setText(c->StrDigit);
            break;
        case stRandDate:
            cmbDateType->setCurrentIndex(c->DateType);
            dates();
            break;
        case stIn:
            grdIn->setRowCount(int(c->Variable.size()) + 1);
            for (int i = 0; i < c->Variable.size(); ++i)
                grdIn->setCells(0, i, c->Variable.at(i));
            grdIn->setCells(0, int(c->Variable.size()), QString());
            break;
        case stVar: SetMemoLines(txtVariable, c->Variable); break;
        case stTemplate:
            cmbTemplate1->setCurrentIndex(
                c->TemplateName1.isEmpty() ? -1 : cmbTemplate1->findText(c->TemplateName1));
            cmbTemplate2->setCurrentIndex(
                c->TemplateName2.isEmpty() ? -1 : cmbTemplate2->findText(c->TemplateName2));
            txtTemplateSep->setText(c->TemplateSep);
            break;
        case stLink:
            cmbLinkOwner->setText(c->LinkOwner.isEmpty() ? cmbSchema->Text() : c->LinkOwner);
            cmbLinkTable->setText(c->LinkTable);
            cmbLinkColumn->setText(c->LinkColumn);
            break;
        case stMaster: cmbColumn->setCurrentIndex(cmbColumn->findText(c->LinkColumn)); break;
        default: break;
        }
        updNull->setValue(c->NullPar);
    } else {
        cmbSetType->setCurrentIndex(-1);
        updNull->setValue(0);
    }
    cmbSetTypeSelect();
}

void TfrmDataGenerate::StoreColumnRule() {
    if (FChanging)
        return;
    QTreeWidgetItem* item = SelectedItem();
    TColParams* c = SelectedRule();
    if (!item || !c)
        return;
    const QString kind = cmbSetType->currentIndex() >= 0 ? cmbSetType->currentText() : QString();
    const int chosen = cmbSetType->currentIndex() >= 0 ? cmbSetType->currentData().toInt() : -1;
    auto is = [chosen](TSetType t) { return chosen == int(t); };
    QString param;

    // Only the chosen kind's fields stay: the element holds what the editor shows.
    TColParams reset;
    reset.ColumnName = c->ColumnName;
    reset.DataType = c->DataType;
    reset.Length = c->Length;
    reset.CharUsed = c->CharUsed;
    reset.Scale = c->Scale;
    reset.NotNull = c->NotNull;
    reset.Default = c->Default;
    reset.Identity = c->Identity;
    *c = reset;

    if (is(stSeqNum) || is(stRandNum)) {
        param = NumberParamText(chkPrefix->isChecked(), txtPrefix->text(), txtNumFrom->text(),
                                txtNumFrom->ValueFloat(), txtNumTo->text(), txtNumTo->ValueFloat(),
                                txtMarume->text(), txtMarume->ValueFloat());
        c->SetType = is(stSeqNum) ? stSeqNum : stRandNum;
        c->NumFrom = txtNumFrom->ValueFloat();
        c->NumTo = txtNumTo->ValueFloat();
        c->Marume = txtMarume->ValueFloat();
        c->StrFull = chkZeros->isChecked();
        chkZeros->setVisible(!IsNumberType(c->DataType));
        c->FlgPrefix = chkPrefix->isChecked();
        c->StrPrefix = txtPrefix->text();
    } else if (is(stRandStr)) {
        param = cmbStrType->currentText();
        c->SetType = stRandStr;
        c->StrType = cmbStrType->currentIndex();
        c->StrFull = chkStrFull->isChecked();
        c->StrDigit = txtStrDigit->text();
    } else if (is(stSeqDate) || is(stRandDate)) {
        c->SetType = is(stSeqDate) ? stSeqDate : stRandDate;
        param = cmbDateType->currentText();
        c->DateType = cmbDateType->currentIndex();
        c->DateFrom = QDateTime(dtpDateFrom->date(), QTime(0, 0));
        c->DateTo = QDateTime(dtpDateTo->date(), QTime(0, 0));
    } else if (is(stIn)) {
        QStringList lines;
        for (int r = 0; r < grdIn->RowCount(); ++r)
            lines << grdIn->Cells(0, r);
        param = InListParamText(lines);
        c->SetType = stIn;
        c->Variable = InListValues(lines);
    } else if (is(stVar)) {
        param = FixedParamText(txtVariable->Text());
        c->SetType = stVar;
        c->Variable = MemoLines(txtVariable);
    } else if (is(stTemplate)) {
        param = cmbTemplate1->currentText() + QLatin1Char(' ') + cmbTemplate2->currentText();
        c->SetType = stTemplate;
        c->TemplateName1 = cmbTemplate1->currentText();
        c->TemplateName2 = cmbTemplate2->currentText();
        c->TemplateSep = txtTemplateSep->text();
    } else if (is(stMaster)) {
        param = cmbColumn->currentText();
        c->SetType = stMaster;
        c->LinkColumn = param;
    } else if (is(stLink)) {
        param = LinkParamText(cmbLinkOwner->Text(), cmbLinkTable->Text(), cmbLinkColumn->Text());
        c->SetType = stLink;
        c->LinkOwner = cmbLinkOwner->Text();
        c->LinkTable = cmbLinkTable->Text();
        c->LinkColumn = cmbLinkColumn->Text();
    }
    const int ratio = updNull->value();
    if (ratio != 0)
        param += QStringLiteral(" NULL") + QString::number(ratio) + QLatin1Char('%');
    c->NullPar = ratio;
    SetItemTexts(item, kind, param);
}

void TfrmDataGenerate::RuleControlChange() {
    if (chkStrFull->isChecked() && !txtStrDigit->text().isEmpty()) {
        const QSignalBlocker block(txtStrDigit);
        txtStrDigit->clear();
    }
    lblStrDigit->setEnabled(!chkStrFull->isChecked());
    txtStrDigit->setEnabled(!chkStrFull->isChecked());
    txtPrefix->setEnabled(chkPrefix->isChecked());
    StoreColumnRule();
}

void TfrmDataGenerate::txtNullChange() {
    {
        const QSignalBlocker block(updNull);
        updNull->setValue(txtNull->ValueInt());
    }
    const QString shown = QString::number(updNull->value());
    if (txtNull->text() != shown) {
        const QSignalBlocker block(txtNull);
        txtNull->setText(shown);
    }
    StoreColumnRule();
}

void TfrmDataGenerate::txtStrDigitChange() {
    if (txtStrDigit->text() == QLatin1String("0")) {
        const QSignalBlocker block(txtStrDigit);
        txtStrDigit->clear();
    }
    StoreColumnRule();
}

void TfrmDataGenerate::grdInSetEditText(int row) {
    if (row == grdIn->RowCount() - 1)
        grdIn->InsertRow(grdIn->RowCount());
    StoreColumnRule();
}

void TfrmDataGenerate::cmbLinkOwnerDropDown() {
    QStringList users;
    Owner()->GetUser(users, false);
    const QString text = cmbLinkOwner->Text();
    const QSignalBlocker block(cmbLinkOwner);
    cmbLinkOwner->clear();
    cmbLinkOwner->addItems(users);
    cmbLinkOwner->setText(text);
}

void TfrmDataGenerate::cmbLinkTableDropDown() {
    QStringList tables, views;
    Owner()->GetObject(tables, cmbLinkOwner->Text(), QStringLiteral("TABLE"));
    Owner()->GetObject(views, cmbLinkOwner->Text(), QStringLiteral("VIEW"));
    const QString text = cmbLinkTable->Text();
    const QSignalBlocker block(cmbLinkTable);
    cmbLinkTable->clear();
    cmbLinkTable->addItems(tables + views);
    cmbLinkTable->setText(text);
}

void TfrmDataGenerate::cmbLinkColumnDropDown() {
    const QString text = cmbLinkColumn->Text();
    {
        const QSignalBlocker block(cmbLinkColumn);
        cmbLinkColumn->clear();
        cmbLinkColumn->addItems(ColumnNames(cmbLinkOwner->Text(), cmbLinkTable->Text()));
        cmbLinkColumn->setText(text);
    }
    StoreColumnRule();
}

}  // namespace qzo::tools
