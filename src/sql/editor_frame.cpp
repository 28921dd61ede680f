#include "sql/editor_frame.h"
#include "sql/ai_panel.h"
#include "sql/conversion_panel.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/tool_runner.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/code_assist_list.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <Qsci/qscilexer.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <utility>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;

}  // namespace qzo::sql

namespace qzo::sql {

namespace {

const QString kEditorKey = kQzRegKey + QStringLiteral("\\EDITOR");
const QString kObjectTreeKey = kQzRegKey + QStringLiteral("\\OBJECTTREE\\");
constexpr int kImageRole = Qt::UserRole + 1;
const QString kDummy = QStringLiteral("dummy");

// A tree or list whose drags carry the program's private format naming it.
template <class Base> class TDragSource : public Base {
public:
    using Base::Base;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        if (items.isEmpty())
            return nullptr;
        auto* data = new QMimeData;
        data->setData(kDragSourceMime, this->objectName().toUtf8());
        return data;
    }
    QStringList mimeTypes() const override { return {kDragSourceMime}; }
};

using TObjectTree = TDragSource<QTreeWidget>;
using TObjectList = TDragSource<qzo::controls::TqzListView>;

// The splitter between editor and palette: dragging it left widens the palette.
class TPaletteSplitter : public QWidget {
public:
    TPaletteSplitter(TfraMemo* frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
        setCursor(Qt::SplitHCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton)
            return;
        m_startX = int(e->globalPosition().x());
        m_startWidth = m_frame->PaletteWidth();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (m_startX < 0 || !(e->buttons() & Qt::LeftButton))
            return;
        m_frame->SetPaletteWidth(m_startWidth + m_startX - int(e->globalPosition().x()));
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_startX = -1; }

private:
    TfraMemo* m_frame;
    int m_startX = -1;
    int m_startWidth = 0;
};

// Sees every wheel turn of the program and takes those with Ctrl over the frame.
class TCtrlWheelFilter : public QObject {
public:
    TCtrlWheelFilter(QWidget* frame, std::function<void(int)> step)
        : QObject(frame), m_frame(frame), m_step(std::move(step)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Wheel)
            return false;
        auto* w = static_cast<QWheelEvent*>(e);
        auto* target = qobject_cast<QWidget*>(watched);
        if (!(w->modifiers() & Qt::ControlModifier) || !target || !m_frame->isAncestorOf(target))
            return false;  // the frame itself gets it in its own wheelEvent
        if (w->angleDelta().y() != 0)
            m_step(w->angleDelta().y() > 0 ? 1 : -1);
        return true;
    }

private:
    QWidget* m_frame;
    std::function<void(int)> m_step;
};

QIcon ImageOf(int index) {
    if (TqzMainServices* main = qzMain())
        return main->Image(index);
    return {};
}

// The main window's action of that name, found through the main-window services.
QAction* MainAction(const QString& name) {
    TqzMainServices* main = qzMain();
    QWidget* w = main ? main->MainWidget() : nullptr;
    return w ? w->findChild<QAction*>(name) : nullptr;
}

int NodeLevel(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

int SiblingIndex(const QTreeWidgetItem* node) {
    if (const QTreeWidgetItem* p = node->parent())
        return p->indexOfChild(const_cast<QTreeWidgetItem*>(node));
    if (QTreeWidget* tree = node->treeWidget())
        return tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
    return 0;
}

bool IsObjectContainer(int image) {
    return image == kImgTable || image == kImgView || image == kImgMView;
}

}  // namespace

// ---------------------------------------------------------------------------
// TCategoryPanel

TCategoryPanel::TCategoryPanel(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QPushButton(caption, this);
    m_header->setObjectName(name + QStringLiteral("Header"));
    m_header->setFixedHeight(kHeaderHeight);
    m_header->setFlat(true);
    m_header->setFocusPolicy(Qt::NoFocus);
    m_header->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px; font-weight: bold;"));
    m_content = new QWidget(this);
    m_content->setObjectName(name + QStringLiteral("Content"));
    layout->addWidget(m_header);
    layout->addWidget(m_content, 1);
    connect(m_header, &QPushButton::clicked, this, [this] { SetExpanded(!m_expanded); });
}

void TCategoryPanel::SetExpanded(bool on) {
    if (m_expanded == on)
        return;
    m_expanded = on;
    m_content->setVisible(on);
    if (!on)
        setFixedHeight(kHeaderHeight);
    if (on)
        emit Expand(this);
    else
        emit Collapse(this);
}

// ---------------------------------------------------------------------------
// Construction

TfraMemo::TfraMemo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraMemo"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    BuildHeader();
    outer->addWidget(pnlHeader);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    txtSQL = new TqzMemo(this);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    txtSQL->setUtf8(true);
    txtSQL->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    txtSQL->setWrapMode(QsciScintilla::WrapNone);
    txtSQL->SetCodeAssistTarget(this);
    txtSQL->viewport()->installEventFilter(this);
    // The header's buttons take no focus, and a click on them hands it to the
    // first enclosing widget that takes it: in an object editor that is the
    // page's scroll area, and the edit commands the buttons run then find no
    // editor (nothing happens, and typing goes nowhere). The frame takes such a
    // click for its editor.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(txtSQL);
    // Ctrl + wheel anywhere over the frame sizes the editor's font, before the
    // control under the mouse scrolls or zooms with it.
    qApp->installEventFilter(new TCtrlWheelFilter(this, [this](int delta) { StepFontSize(delta); }));
    txtSQL->setAcceptDrops(true);
    txtSQL->viewport()->setAcceptDrops(true);
    body->addWidget(txtSQL, 1);

    splPalette = new TPaletteSplitter(this, this);
    splPalette->setObjectName(QStringLiteral("splPalette"));
    body->addWidget(splPalette);
    BuildPalette();
    body->addWidget(pnlToolPalette);
    pnlPaletteOpen = new QLabel(QStringLiteral("<<"), this);
    pnlPaletteOpen->setObjectName(QStringLiteral("pnlPaletteOpen"));
    pnlPaletteOpen->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pnlPaletteOpen->setAutoFillBackground(true);
    pnlPaletteOpen->setAttribute(Qt::WA_Hover);
    pnlPaletteOpen->installEventFilter(this);
    body->addWidget(pnlPaletteOpen);
    outer->addLayout(body, 1);

    timAI = new QTimer(this);
    timAI->setObjectName(QStringLiteral("timAI"));
    timAI->setInterval(1000);
    connect(timAI, &QTimer::timeout, m_aiPanel, &TAIPanel::timAITimer);
    timAI->start();

    BuildActions();
    qryObjTree = std::make_unique<TqzFormQuery>(this);
    qryObjList = std::make_unique<TqzFormQuery>(this);

    // Both strips start closed until the stored state decides.
    SetPaletteWidth(0);
    splPalette->setFixedWidth(0);
    pnlPaletteOpen->setFixedWidth(26);

    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kEditorKey, true)) {
        L_bShowToolPallete = reg.GetBool(QStringLiteral("ShowToolPallete"), true);
        L_iToolPalleteIndex = reg.GetInteger(QStringLiteral("ToolPalleteIndex"), 3);
        reg.CloseKey();
    }

    // Leaving the program ends a box selection begun with Alt.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && txtSQL) {
            txtSQL->SetSelectionMode(smLine);
            txtSQL->SetKeyDownAltKey(false);
        }
    });
    connect(spnFontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (EditorFontSize() != size)
            SetEditorFontSize(size);
    });
    connect(txtSQL, &QsciScintilla::textChanged, this, &TfraMemo::UpdateActions);
    connect(txtSQL, &QsciScintilla::selectionChanged, this, &TfraMemo::UpdateActions);
    UpdateActions();
}

TfraMemo::~TfraMemo() {
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kEditorKey, true)) {
        reg.WriteBool(QStringLiteral("ShowToolPallete"), L_bShowToolPallete);
        reg.WriteInteger(QStringLiteral("ToolPalleteIndex"), L_iToolPalleteIndex);
        reg.CloseKey();
    }
    // The AI panel watches boxes inside this frame and reads the frame's editor:
    // it goes before Qt takes the frame's widgets apart (focus leaving them then
    // would reach a frame that is half gone).
    delete std::exchange(m_aiPanel, nullptr);
}

void TfraMemo::BuildHeader() {
    pnlHeader = new QWidget(this);
    pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
    auto* layout = new QHBoxLayout(pnlHeader);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    tlbHeader = new QToolBar(pnlHeader);
    tlbHeader->setObjectName(QStringLiteral("tlbHeader"));
    tlbHeader->setIconSize(QSize(16, 16));
    lblFileName = new QLabel(pnlHeader);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    layout->addWidget(tlbHeader);
    layout->addWidget(lblFileName, 1);
}

namespace {

struct HeaderButton {
    const char* button;
    const char* action;
    const char* caption;
    bool separatorAfter;
};

const HeaderButton kHeaderButtons[] = {
    {"btnSaveNewFile", "actSaveNewFile", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "名前を付けて保存"), true},
    {"btnUndo", "actEditUndo", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "元に戻す(&U)"), false},
    {"btnRedo", "actEditRedo", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "やり直し(&R)"), false},
    {"btnFind", "actEditFind", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "検索(&F)"), true},
    {"btnFindNext", "actEditFindNext", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "次を検索(&S)"), false},
    {"btnFindPrev", "actEditFindPrev", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "前を検索(&P)"), false},
    {"btnReplace", "actEditReplace", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "置換(&E)..."), false},
    {"btnFindClear", "actEditFindClear", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "検索クリア"), false},
    {"btnRowJump", "actEditJump", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "行ジャンプ(&J)..."), true},
    {"btnUpperCase", "actEditUpperCase", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "大文字に変更"), false},
    {"btnLowerCase", "actEditLowerCase", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "小文字に変更"), false},
    {"btnHanToZen", "actEditHanToZen", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "全角に変換"), false},
    {"btnZenToHan", "actEditZenToHan", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "半角に変換"), true},
    {"btnIndent", "actEditIndentF", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "インデント"), false},
    {"btnUnIndent", "actEditIndentR", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "逆インデント"), false},
    {"btnEditComment", "actEditComment", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "コメント挿入/削除"), false},
    {"btnSqlFormat", "actEditFormat", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "SQL整形(&O)"), true},
    {"btnMacroRec", "actEditMacroRec", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "キーマクロ記録開始"), false},
    {"btnMacroExec", "actEditMacroExec", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "キーマクロ実行"), false},
    {"btnMacroSave", "actEditMacroSave", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "キーマクロの保存"), false},
    {"btnMacroLoad", "actEditMacroLoad", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "キーマクロを開く"), true},
    {"btnOpenObjDefine", "actEditJumpDefine", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "定義情報ジャンプ"),
     false},
    {"btnOpenField", "actViewField", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "表・列"), false},
    {"btnOpenSqlTemplate", "actViewTemplate", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "SQLテンプレート"),
     true},
    {"btnOpenEditOption", "actOpenEditOption", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "エディタオプション"),
     false},
};

}  // namespace

void TfraMemo::BuildActions() {
    struct Def {
        const char* name;
        const char* caption;
    };
    const Def defs[] = {
        {"actSaveNewFile", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "名前を付けて保存")},
        {"actSaveFile", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "上書き保存")},
        {"actOpenFile", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "ファイルを開く")},
        {"actOpenEditOption", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "エディタオプション")},
        {"actOpenSqlTemplate", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "SQLテンプレート")},
        {"actSetRowMark", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "しおりをセットする")},
        {"actRowMarkNext", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "次のしおりへ移動")},
        {"actRowMarkPrev", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "前のしおりへ移動")},
        {"actShowPalette", ""},
        {"actHidePalette", ""},
        {"actInsertNodeText", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "エディタへ挿入する(&A)")},
        {"actTreeSelectAllCol", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "列をすべて選択")},
        {"actTreeExpandAllNode", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "ノードをすべて開く")},
        {"actTreeCollapseAllNode", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "ノードをすべて閉じる")},
        {"actRefreshObjectTree", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "ツリーを最新の状態にする(&R)")},
        {"actOpenDefineForTree", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "定義情報を開く(&O)")},
        {"actInsertListText", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "エディタへ挿入する(&A)")},
        {"actOpenDefineforList", QT_TRANSLATE_NOOP("qzo::sql::TfraMemo", "定義情報を開く(&O)")},
    };
    for (const Def& d : defs) {
        auto* a = new QAction(tr(d.caption), this);
        a->setObjectName(QString::fromLatin1(d.name));
    }
    Action(QStringLiteral("actSaveNewFile"))->setIcon(ImageOf(18));
    Action(QStringLiteral("actOpenEditOption"))->setIcon(ImageOf(142));
    auto on = [this](const char* name, auto fn) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [this, fn] {
            (this->*fn)();
            UpdateActions();
        });
    };
    on("actSaveNewFile", &TfraMemo::actSaveNewFileExecute);
    on("actSaveFile", &TfraMemo::actSaveFileExecute);
    on("actOpenFile", &TfraMemo::actOpenFileExecute);
    on("actShowPalette", &TfraMemo::actShowPaletteExecute);
    on("actHidePalette", &TfraMemo::actHidePaletteExecute);
    on("actInsertNodeText", &TfraMemo::L_prcInsertNodeText);
    on("actTreeSelectAllCol", &TfraMemo::actTreeSelectAllColExecute);
    on("actTreeExpandAllNode", &TfraMemo::actTreeExpandAllNodeExecute);
    on("actTreeCollapseAllNode", &TfraMemo::actTreeCollapseAllNodeExecute);
    on("actRefreshObjectTree", &TfraMemo::L_prcSetObjectTree);
    on("actOpenDefineForTree", &TfraMemo::actOpenDefineForTreeExecute);
    on("actInsertListText", &TfraMemo::L_prcInsertListText);
    on("actOpenDefineforList", &TfraMemo::actOpenDefineforListExecute);
    connect(Action(QStringLiteral("actSetRowMark")), &QAction::triggered, this,
            [this] { txtSQL->SetRowMark(); });
    connect(Action(QStringLiteral("actRowMarkNext")), &QAction::triggered, this,
            [this] { txtSQL->NextRowMark(); });
    connect(Action(QStringLiteral("actRowMarkPrev")), &QAction::triggered, this,
            [this] { txtSQL->PrevRowMark(); });
    connect(Action(QStringLiteral("actOpenEditOption")), &QAction::triggered, this, [this] {
        // The main window's command gives every editor the confirmed settings.
        if (QAction* main = MainAction(QStringLiteral("actToolEditorOption"))) {
            main->trigger();
            spnFontSize->setValue(ProgramMemoProp().FontSize);
        }
    });
    connect(Action(QStringLiteral("actOpenSqlTemplate")), &QAction::triggered, this, [] {
        if (QAction* main = MainAction(QStringLiteral("actViewTemplate")))
            main->trigger();
    });

    // header buttons
    for (const HeaderButton& b : kHeaderButtons) {
        auto* button = new QToolButton(tlbHeader);
        button->setObjectName(QString::fromLatin1(b.button));
        button->setText(tr(b.caption));
        button->setToolTip(tr(b.caption).remove(QLatin1Char('&')));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("MainAction", QString::fromLatin1(b.action));
        if (QAction* own = Action(QString::fromLatin1(b.action)))
            button->setDefaultAction(own);
        else
            button->setEnabled(false);
        tlbHeader->addWidget(button);
        if (b.separatorAfter)
            tlbHeader->addSeparator();
    }
    BindMainActions();

    // popups
    popObjTree = new QMenu(this);
    popObjTree->setObjectName(QStringLiteral("popObjTree"));
    popObjTree->addAction(Action(QStringLiteral("actInsertNodeText")));
    popObjTree->addSeparator();
    for (const char* n :
         {"actTreeSelectAllCol", "actTreeExpandAllNode", "actTreeCollapseAllNode", "actRefreshObjectTree"})
        popObjTree->addAction(Action(QString::fromLatin1(n)));
    popObjTree->addSeparator();
    popObjTree->addAction(Action(QStringLiteral("actOpenDefineForTree")));
    connect(popObjTree, &QMenu::aboutToShow, this, &TfraMemo::UpdateActions);
    popObjList = new QMenu(this);
    popObjList->setObjectName(QStringLiteral("popObjList"));
    popObjList->addAction(Action(QStringLiteral("actInsertListText")));
    popObjList->addSeparator();
    popObjList->addAction(Action(QStringLiteral("actOpenDefineforList")));
    connect(popObjList, &QMenu::aboutToShow, this, &TfraMemo::UpdateActions);
    trvObject->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trvObject, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popObjTree->popup(trvObject->viewport()->mapToGlobal(p)); });
    lstObject->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstObject, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popObjList->popup(lstObject->viewport()->mapToGlobal(p)); });
}

void TfraMemo::BindMainActions() {
    for (QToolButton* button : tlbHeader->findChildren<QToolButton*>()) {
        const QString name = button->property("MainAction").toString();
        if (name.isEmpty() || Action(name))
            continue;
        if (QAction* main = MainAction(name)) {
            button->setDefaultAction(main);
            button->setEnabled(true);
        }
    }
}

void TfraMemo::BuildPalette() {
    pnlToolPalette = new QWidget(this);
    pnlToolPalette->setObjectName(QStringLiteral("pnlToolPalette"));
    auto* layout = new QVBoxLayout(pnlToolPalette);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panels scroll when the frame is shorter than the open one needs (a
    // result below the editor at 1366 x 768), rather than the footer and the
    // other headers being laid over its controls.
    scrToolPalette = new QScrollArea(pnlToolPalette);
    scrToolPalette->setObjectName(QStringLiteral("scrToolPalette"));
    scrToolPalette->setFrameShape(QFrame::NoFrame);
    scrToolPalette->setWidgetResizable(true);
    scrToolPalette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ctgToolPalette = new QWidget;
    ctgToolPalette->setObjectName(QStringLiteral("ctgToolPalette"));
    auto* group = new QVBoxLayout(ctgToolPalette);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(0);
    cpnlObjTree = new TCategoryPanel(QStringLiteral("cpnlObjTree"), tr("オブジェクトツリー"), ctgToolPalette);
    cpnlEditFunc =
        new TCategoryPanel(QStringLiteral("cpnlEditFunc"), tr("ショートカット登録済み機能"), ctgToolPalette);
    cpnlRefSearch = new TCategoryPanel(QStringLiteral("cpnlRefSearch"), tr("逆引き検索"), ctgToolPalette);
    cpnlConvert =
        new TCategoryPanel(QStringLiteral("cpnlConvert"), tr("SQLのプログラムソース化"), ctgToolPalette);
    cpnlAI = new TCategoryPanel(QStringLiteral("cpnlAI"), QStringLiteral("AI"), ctgToolPalette);
    for (TCategoryPanel* p : {cpnlObjTree, cpnlEditFunc, cpnlRefSearch, cpnlConvert, cpnlAI}) {
        group->addWidget(p);
        connect(p, &TCategoryPanel::Expand, this, &TfraMemo::PanelExpand);
        connect(p, &TCategoryPanel::Collapse, this, &TfraMemo::PanelCollapse);
    }
    group->addStretch(1);
    scrToolPalette->setWidget(ctgToolPalette);
    scrToolPalette->viewport()->installEventFilter(this);
    layout->addWidget(scrToolPalette, 1);

    // panel 1: never shown, its list still filled
    auto* editFunc = new QVBoxLayout(cpnlEditFunc->Content());
    lstEditFunc = new QListWidget(cpnlEditFunc->Content());
    lstEditFunc->setObjectName(QStringLiteral("lstEditFunc"));
    btnEditShortcut = new QPushButton(tr("ショートカットキーを編集する"), cpnlEditFunc->Content());
    btnEditShortcut->setObjectName(QStringLiteral("btnEditShortcut"));
    editFunc->addWidget(lstEditFunc, 1);
    editFunc->addWidget(btnEditShortcut);

    BuildObjTreePanel();
    BuildRefSearchPanel();
    m_convertPanel = new TConvertPanel(this, cpnlConvert->Content());
    m_aiPanel = new TAIPanel(this, cpnlAI->Content());

    pnlToolPaletteFooter = new QWidget(pnlToolPalette);
    pnlToolPaletteFooter->setObjectName(QStringLiteral("pnlToolPaletteFooter"));
    auto* footer = new QHBoxLayout(pnlToolPaletteFooter);
    footer->setContentsMargins(2, 2, 2, 2);
    lblFontSize = new QLabel(tr("フォントサイズ"), pnlToolPaletteFooter);
    lblFontSize->setObjectName(QStringLiteral("lblFontSize"));
    spnFontSize = new QSpinBox(pnlToolPaletteFooter);
    spnFontSize->setObjectName(QStringLiteral("spnFontSize"));
    spnFontSize->setRange(6, 50);
    spnFontSize->setValue(10);
    btnToolPaletteClose = new QPushButton(tr("パレットを閉じる"), pnlToolPaletteFooter);
    btnToolPaletteClose->setObjectName(QStringLiteral("btnToolPaletteClose"));
    connect(btnToolPaletteClose, &QPushButton::clicked, this, &TfraMemo::actHidePaletteExecute);
    footer->addWidget(lblFontSize);
    footer->addWidget(spnFontSize);
    footer->addStretch(1);
    footer->addWidget(btnToolPaletteClose);
    layout->addWidget(pnlToolPaletteFooter);
}

void TfraMemo::BuildObjTreePanel() {
    QWidget* content = cpnlObjTree->Content();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlObjTreeHead = new QWidget(content);
    pnlObjTreeHead->setObjectName(QStringLiteral("pnlObjTreeHead"));
    auto* head = new QHBoxLayout(pnlObjTreeHead);
    head->setContentsMargins(0, 0, 0, 0);
    cmbTree = new qzo::controls::TqzComboBox(pnlObjTreeHead);
    cmbTree->setObjectName(QStringLiteral("cmbTree"));
    cmbTree->addItems({tr("すべてのユーザー"), tr("ログインユーザー"), tr("設定")});
    cmbTree->setMaxVisibleItems(20);
    cmbTree->setCurrentIndex(1);
    txtTreeSearch = new QLineEdit(pnlObjTreeHead);
    txtTreeSearch->setObjectName(QStringLiteral("txtTreeSearch"));
    txtTreeSearch->setPlaceholderText(tr("(ツリー内検索)"));
    txtTreeSearch->setVisible(false);
    head->addWidget(cmbTree);
    head->addWidget(txtTreeSearch, 1);
    head->addStretch(1);
    trvObject = new TObjectTree(content);
    trvObject->setObjectName(QStringLiteral("trvObject"));
    trvObject->setHeaderHidden(true);
    trvObject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    trvObject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvObject->setDragEnabled(true);
    trvObject->setDragDropMode(QAbstractItemView::DragOnly);
    trvObject->installEventFilter(this);
    pnlObjTreeHead->installEventFilter(this);
    layout->addWidget(pnlObjTreeHead);
    layout->addWidget(trvObject, 1);
    connect(cmbTree, &QComboBox::activated, this, &TfraMemo::cmbTreeSelect);
    connect(trvObject, &QTreeWidget::itemExpanded, this, &TfraMemo::trvObjectExpanding);
    connect(trvObject, &QTreeWidget::itemSelectionChanged, this, &TfraMemo::UpdateActions);
    connect(txtTreeSearch, &QLineEdit::returnPressed, this, &TfraMemo::TreeSearch);
    connect(txtTreeSearch, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            L_wFindCount = 0;
    });
}

void TfraMemo::BuildRefSearchPanel() {
    QWidget* content = cpnlRefSearch->Content();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlObjListHead = new QWidget(content);
    pnlObjListHead->setObjectName(QStringLiteral("pnlObjListHead"));
    auto* head = new QHBoxLayout(pnlObjListHead);
    head->setContentsMargins(0, 0, 0, 0);
    cmbList = new qzo::controls::TqzComboBox(pnlObjListHead);
    cmbList->setObjectName(QStringLiteral("cmbList"));
    cmbList->addItems({tr("すべてのユーザー"), tr("ログインユーザー"), tr("設定")});
    cmbList->setMaxVisibleItems(20);
    cmbList->setCurrentIndex(1);
    pnlFind = new QWidget(pnlObjListHead);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* find = new QHBoxLayout(pnlFind);
    find->setContentsMargins(0, 0, 0, 0);
    find->setSpacing(0);
    txtListSearch = new QLineEdit(pnlFind);
    txtListSearch->setObjectName(QStringLiteral("txtListSearch"));
    txtListSearch->installEventFilter(this);
    // The hint's grey is resolved for the scheme in force when it is set.
    connect(qzo::app::TSchemeNotifier::instance(), &qzo::app::TSchemeNotifier::changed, this, [this] {
        if (m_listPlaceholder)
            SetListPlaceholder(true);
    });
    btnListSearch = new QToolButton(pnlFind);
    btnListSearch->setObjectName(QStringLiteral("btnListSearch"));
    btnListSearch->setText(tr("検索"));
    btnListSearch->setToolTip(tr("項目名を検索"));
    find->addWidget(txtListSearch, 1);
    find->addWidget(btnListSearch);
    head->addWidget(cmbList);
    head->addWidget(pnlFind, 1);
    lstObject = new TObjectList(content);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    lstObject->setColumnCount(4);
    lstObject->setHeaderLabels({tr("親オブジェクト"), tr("検索対象"), QString(), QString()});
    for (int c = 0; c < 4; ++c)
        lstObject->setColumnWidth(c, 120);
    lstObject->setColumnHidden(2, true);
    lstObject->setColumnHidden(3, true);
    lstObject->setMultiSelect(true);
    lstObject->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstObject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstObject->setDragEnabled(true);
    lstObject->setDragDropMode(QAbstractItemView::DragOnly);
    lstObject->installEventFilter(this);
    layout->addWidget(pnlObjListHead);
    layout->addWidget(lstObject, 1);
    connect(cmbList, &QComboBox::activated, this, &TfraMemo::cmbListSelect);
    connect(btnListSearch, &QToolButton::clicked, this, &TfraMemo::SearchClicked);
    connect(lstObject, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenDefineforListExecute(); });
    connect(lstObject, &QTreeWidget::itemSelectionChanged, this, &TfraMemo::UpdateActions);
}

QAction* TfraMemo::Action(const QString& name) const {
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

TCategoryPanel* TfraMemo::Panel(int index) const {
    switch (index) {
    case 0: return cpnlObjTree;
    case 1: return cpnlEditFunc;
    case 2: return cpnlRefSearch;
    case 3: return cpnlConvert;
    case 4: return cpnlAI;
    default: return nullptr;
    }
}

void TfraMemo::UpdateActions() {
    if (!trvObject || !lstObject || !Action(QStringLiteral("actSaveFile")))
        return;
    const bool hasText = txtSQL->HasText();
    Action(QStringLiteral("actSaveNewFile"))->setEnabled(hasText);
    Action(QStringLiteral("actSaveFile"))->setEnabled(hasText);
    Action(QStringLiteral("actRowMarkNext"))->setEnabled(txtSQL->UsingRowMark());
    Action(QStringLiteral("actRowMarkPrev"))->setEnabled(txtSQL->UsingRowMark());
    const QList<QTreeWidgetItem*> nodes = trvObject->selectedItems();
    Action(QStringLiteral("actInsertNodeText"))->setEnabled(!nodes.isEmpty());
    const QTreeWidgetItem* one = nodes.size() == 1 ? nodes.first() : nullptr;
    const int img = one ? NodeImage(one) : -1;
    Action(QStringLiteral("actTreeSelectAllCol"))
        ->setEnabled(one && NodeLevel(one) >= 3 && (IsObjectContainer(img) || img == kImgColumn));
    Action(QStringLiteral("actTreeExpandAllNode"))->setEnabled(one && one->childCount() > 0);
    Action(QStringLiteral("actTreeCollapseAllNode"))->setEnabled(one && one->isExpanded());
    Action(QStringLiteral("actOpenDefineForTree"))
        ->setEnabled(one && (NodeLevel(one) == 3 || NodeLevel(one) == 4));
    const int rows = int(lstObject->selectedItems().size());
    Action(QStringLiteral("actInsertListText"))->setEnabled(rows > 0);
    Action(QStringLiteral("actOpenDefineforList"))->setEnabled(rows == 1);
}

// ---------------------------------------------------------------------------
// Host protocol

void TfraMemo::ShowData() {
    TqzForm* form = nullptr;
    for (QWidget* w = parentWidget(); w && !form; w = w->parentWidget())
        form = qobject_cast<TqzForm*>(w);
    if (!form)
        return;
    L_wOwnerForm = qobject_cast<TfrmObject*>(form->OwnerForm());
    qzo::platform::WaitCursor wait;
    L_prcInitFrame();
    L_prcSetObjectTree();
    FillEditFuncList();
}

void TfraMemo::L_prcInitFrame() {
    txtTreeSearch->setVisible(false);
    qzo::db::Connection* main = L_wOwnerForm ? L_wOwnerForm->dbsMain() : nullptr;
    qryObjTree->SetConnection(main);
    qryObjList->SetConnection(main);
    cpnlEditFunc->setVisible(false);
    L_bExpanding = true;
    for (int i = 0; i < 5; ++i)
        Panel(i)->SetExpanded(false);
    L_bExpanding = false;
    if (TCategoryPanel* p = Panel(L_iToolPalleteIndex))
        p->SetExpanded(true);
    m_convertPanel->Load();
    m_aiPanel->Init();
    cmbList->setCurrentIndex(1);
    // A search text the user typed stays; an empty box shows the placeholder.
    if (txtListSearch->text().isEmpty() || m_listPlaceholder)
        SetListPlaceholder(true);
    BindMainActions();
    ApplyMemoSettings(txtSQL);
    txtSQL->SetCodeAssistTarget(this);
    txtSQL->update();
    spnFontSize->setValue(EditorFontSize());
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kEditorKey, true)) {
        L_nSchemaDisp = reg.GetInteger(QStringLiteral("SchemaDisp"), 1);
        reg.CloseKey();
    }
    if (L_nSchemaDisp < 0 || L_nSchemaDisp > 2)
        L_nSchemaDisp = 1;
    cmbTree->setCurrentIndex(L_nSchemaDisp);
    if (L_bShowToolPallete)
        actShowPaletteExecute();
    else
        actHidePaletteExecute();
    ResizePanels();
}

void TfraMemo::DBChanged() {
    TqzForm* form = nullptr;
    for (QWidget* w = parentWidget(); w && !form; w = w->parentWidget())
        form = qobject_cast<TqzForm*>(w);
    if (!form)
        return;
    L_wOwnerForm = qobject_cast<TfrmObject*>(form->OwnerForm());
    qzo::db::Connection* main = L_wOwnerForm ? L_wOwnerForm->dbsMain() : nullptr;
    qryObjTree->SetConnection(main);
    qryObjList->SetConnection(main);
    L_prcSetObjectTree();
    lstObject->clear();
}

void TfraMemo::FillEditFuncList() {
    lstEditFunc->clear();
    TqzMainServices* main = qzMain();
    QWidget* w = main ? main->MainWidget() : nullptr;
    if (!w)
        return;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        QString caption = a->text() + QStringLiteral(" [ ") +
                          a->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(" ]");
        if (a->icon().isNull())
            caption.prepend(QStringLiteral("　 "));
        lstEditFunc->addItem(caption);
    }
}

// ---------------------------------------------------------------------------
// Palette

int TfraMemo::EditorFontSize() const {
    if (QsciLexer* lexer = txtSQL->lexer())
        return lexer->defaultFont().pointSize();
    return txtSQL->font().pointSize();
}

void TfraMemo::SetEditorFontSize(int size) {
    // Only the size changes; each style keeps its own face and weight.
    if (QsciLexer* lexer = txtSQL->lexer()) {
        for (int style = 0; style < 128; ++style) {
            QFont f = lexer->font(style);
            f.setPointSize(size);
            lexer->setFont(f, style);
        }
        QFont f = lexer->defaultFont();
        f.setPointSize(size);
        lexer->setDefaultFont(f);
    }
    QFont f = txtSQL->font();
    f.setPointSize(size);
    txtSQL->setFont(f);
}

int TfraMemo::PaletteWidth() const {
    return pnlToolPalette->maximumWidth();
}

void TfraMemo::SetPaletteWidth(int width) {
    width = std::max(0, width);
    pnlToolPalette->setFixedWidth(width);
    pnlToolPalette->setVisible(width > 0);
}

void TfraMemo::actShowPaletteExecute() {
    int w = L_wPaletteWidth;
    if (w < 100 || w > width())
        w = 300;
    pnlPaletteOpen->setFixedWidth(0);
    pnlPaletteOpen->setVisible(false);
    splPalette->setFixedWidth(5);
    SetPaletteWidth(w);
    L_bShowToolPallete = true;
}

void TfraMemo::actHidePaletteExecute() {
    L_wPaletteWidth = PaletteWidth();
    SetPaletteWidth(0);
    splPalette->setFixedWidth(0);
    pnlPaletteOpen->setFixedWidth(26);
    pnlPaletteOpen->setVisible(true);
    L_bShowToolPallete = false;
}

void TfraMemo::PanelExpand(TCategoryPanel* panel) {
    L_bExpanding = true;
    for (int i = 0; i < 5; ++i) {
        if (Panel(i) == panel)
            L_iToolPalleteIndex = i;
        else
            Panel(i)->SetExpanded(false);
    }
    L_bExpanding = false;
    ResizePanels();
}

void TfraMemo::PanelCollapse(TCategoryPanel* panel) {
    if (!L_bExpanding)
        panel->SetExpanded(true);
}

void TfraMemo::ResizePanels() {
    // The panels are at least as tall as the open panel's controls need, so
    // that a short frame scrolls them instead of squeezing them.
    int least = 0;
    for (int i = 0; i < 5; ++i) {
        TCategoryPanel* p = Panel(i);
        if (p->Expanded())
            least =
                TCategoryPanel::kHeaderHeight + p->Content()->minimumSizeHint().height() + PanelsBesides(p);
    }
    const int h = std::max(scrToolPalette->viewport()->height(), least);
    for (int i = 0; i < 5; ++i) {
        TCategoryPanel* p = Panel(i);
        p->setFixedHeight(p->Expanded() ? std::max(TCategoryPanel::kHeaderHeight, h - PanelsBesides(p))
                                        : TCategoryPanel::kHeaderHeight);
    }
    ctgToolPalette->setMinimumHeight(least);
}

int TfraMemo::PanelsBesides(const TCategoryPanel* open) const {
    return 2 * TCategoryPanel::kHeaderHeight + (open == cpnlObjTree ? 30 : 35);
}

void TfraMemo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ResizePanels();
}

void TfraMemo::StepFontSize(int delta) {
    spnFontSize->setValue(std::clamp(spnFontSize->value() + delta, 6, 50));
}

void TfraMemo::wheelEvent(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        const int dy = e->angleDelta().y();
        if (dy != 0)
            StepFontSize(dy > 0 ? 1 : -1);
        e->accept();
        return;
    }
    QWidget::wheelEvent(e);
}

// ---------------------------------------------------------------------------
// Events

bool TfraMemo::event(QEvent* e) {
    if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
        auto* request = static_cast<TqzCodeAssistRequestEvent*>(e);
        TqzForm* form = nullptr;
        for (QWidget* w = parentWidget(); w && !form; w = w->parentWidget())
            form = qobject_cast<TqzForm*>(w);
        auto* cw = form ? qobject_cast<TfrmObject*>(form->OwnerForm()) : nullptr;
        if (cw)
            GetCodeAssistList(txtSQL, form, &cw->qryCodeAssist, cw->UserName(), cw->DBVer, cw->DBAMODE,
                              int(request->wParam()), int(request->lParam()));
        return true;
    }
    return QWidget::event(e);
}

bool TfraMemo::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::Resize && scrToolPalette && watched == scrToolPalette->viewport()) {
        ResizePanels();
        return false;
    }
    if (t == QEvent::Resize && watched == pnlObjTreeHead) {
        txtTreeSearch->setFixedWidth(std::max(0, pnlObjTreeHead->width() - cmbTree->width() - 8));
        return false;
    }
    if (t == QEvent::Resize && watched == lstObject) {
        const int second = lstObject->viewport()->width() - lstObject->columnWidth(0) - 8;
        if (second > 0)
            lstObject->setColumnWidth(1, second);
        return false;
    }
    if (watched == txtSQL->viewport() && (t == QEvent::DragEnter || t == QEvent::DragMove)) {
        auto* d = static_cast<QDragMoveEvent*>(e);
        if (!d->mimeData()->hasFormat(kDragSourceMime))
            return false;
        d->acceptProposedAction();
        txtSQL->setFocus();
        int row = 0, col = 0;
        if (txtSQL->PosToRowCol(d->position().toPoint(), &row, &col)) {
            const bool freeCaret = txtSQL->FreeCaret();
            const bool lock = txtSQL->LockScrollCaret();
            txtSQL->SetFreeCaret(true);
            txtSQL->SetLockScrollCaret(true);
            txtSQL->SetRowCol(row, col);
            txtSQL->SetFreeCaret(freeCaret);
            txtSQL->SetLockScrollCaret(lock);
        }
        return true;
    }
    if (watched == txtSQL->viewport() && t == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasFormat(kDragSourceMime))
            return false;
        const QString source = QString::fromUtf8(d->mimeData()->data(kDragSourceMime));
        // Only this frame's own tree and list give text.
        const bool own = d->source() == trvObject || d->source() == lstObject;
        int row = 0, col = 0;
        txtSQL->PosToRowCol(d->position().toPoint(), &row, &col);
        if (!txtSQL->PosToRowCol(d->position().toPoint(), &row, &col)) {
            // Below the last line: the row under the point counted from the top.
            const int lineHeight = std::max(1, txtSQL->fontMetrics().height());
            row = txtSQL->TopRow() + int(d->position().y()) / lineHeight;
            col = std::max(0, int(d->position().x() - txtSQL->viewport()->contentsRect().left())) /
                  std::max(1, txtSQL->fontMetrics().horizontalAdvance(QLatin1Char('x')));
        }
        d->acceptProposedAction();
        DropText(own ? source : QString(), row, col);
        return true;
    }
    if (watched == pnlPaletteOpen) {
        if (t == QEvent::Enter || t == QEvent::HoverEnter) {
            QPalette p;
            p.setColor(QPalette::Window, qzo::app::SchemeColor(qzo::app::TSchemeRole::HoverPanel));
            pnlPaletteOpen->setPalette(p);
        } else if (t == QEvent::Leave || t == QEvent::HoverLeave) {
            pnlPaletteOpen->setPalette(QPalette());
        } else if (t == QEvent::MouseButtonRelease) {
            actShowPaletteExecute();
            return true;
        }
        return false;
    }
    if (watched == trvObject || watched == lstObject) {
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (watched == trvObject && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
                L_bObjRtnKey = true;
            return false;
        }
        if (t == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
            if (watched == trvObject) {
                const bool rtn = L_bObjRtnKey;
                L_bObjRtnKey = false;
                if (trvObject->selectedItems().isEmpty() || k->isAutoRepeat())
                    return false;
                if (enter && rtn)
                    L_prcInsertNodeText();
                else if (ctrl && (k->key() == Qt::Key_Z || k->key() == Qt::Key_Y))
                    UndoRedoFromList(trvObject, k->key() == Qt::Key_Y);
            } else {
                if (lstObject->selectedItems().isEmpty() || k->isAutoRepeat())
                    return false;
                if (enter)
                    L_prcInsertListText();
                else if (ctrl && (k->key() == Qt::Key_Z || k->key() == Qt::Key_Y))
                    UndoRedoFromList(lstObject, k->key() == Qt::Key_Y);
            }
            return false;
        }
        return false;
    }
    if (watched == txtListSearch) {
        if (t == QEvent::FocusIn && m_listPlaceholder) {
            SetListPlaceholder(false);
        } else if (t == QEvent::FocusOut && txtListSearch->text().isEmpty()) {
            SetListPlaceholder(true);
        } else if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                L_fncSearchReference(m_listPlaceholder ? QString() : txtListSearch->text());
                return true;
            }
        }
        return false;
    }
    return QWidget::eventFilter(watched, e);
}

void TfraMemo::UndoRedoFromList(QWidget* back, bool redo) {
    if (redo ? !txtSQL->isRedoAvailable() : !txtSQL->isUndoAvailable())
        return;
    txtSQL->setFocus();
    if (redo)
        txtSQL->redo();
    else
        txtSQL->undo();
    back->setFocus();
}

// ---------------------------------------------------------------------------
// Files

int TfraMemo::StrByteLength(const QString& text) const {
    return qzo::sql::StrByteLength(text, txtSQL->TabSpaceCount());
}

void TfraMemo::actOpenFileExecute() {
    if (txtSQL->isModified() && ShowMessageBox(tr("ファイルが保存されていませんが開きますか？"),
                                               mb::ICONWARNING | mb::YESNO) != mb::IDYES)
        return;
    const QStringList chosen = qzo::platform::AskOpenFiles(
        this, tr("ファイルを開く"), QString(), FileDialogFilters(), QStringLiteral("dlgOpenFile"));
    if (chosen.isEmpty())
        return;
    QStringList sorted = chosen;
    std::sort(sorted.begin(), sorted.end());
    // Every file is read before the editor changes: a file that cannot be read
    // leaves text, path and modified flag as they were.
    QStringList lines;
    std::optional<qzo::platform::TextEncoding> markedEncoding;
    bool lf = false, finalBreak = true;
    {
        qzo::platform::WaitCursor wait;
        for (const QString& path : std::as_const(sorted)) {
            const qzo::platform::TextFileContent content =
                qzo::platform::readTextFile(path, GetFileEncoding());
            if (!content.ok) {
                ShowMessageBox(tr("ファイルを読み込めませんでした。\r\n%1\r\n%2").arg(path, content.error),
                               mb::ICONERROR | mb::OK);
                return;
            }
            if (const QString refusal = EditorFileRefusal(path, content); !refusal.isEmpty()) {
                ShowMessageBox(refusal, mb::ICONWARNING | mb::OK);
                return;
            }
            lines << SplitFileLines(content.text);
            // (several files make one text of CR LF lines, saved as the options say)
            if (sorted.size() == 1) {
                markedEncoding = MarkedEncoding(content);
                lf = content.text.contains(u'\n') && !content.text.contains(QLatin1String("\r\n"));
                finalBreak =
                    content.text.isEmpty() || content.text.endsWith(u'\n') || content.text.endsWith(u'\r');
            }
        }
    }
    txtSQL->BeginUpdate();
    txtSQL->setText(lines.join(QStringLiteral("\r\n")));
    txtSQL->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    txtSQL->SetRowCol(0, 0);
    txtSQL->EndUpdate();
    L_sOpenFilePath = chosen.first();
    m_openFileMarkedEncoding = markedEncoding;
    m_openFileLf = lf;
    m_openFileFinalBreak = finalBreak;
    NoteOpenFileState();
    lblFileName->setText(L_sOpenFilePath);
    txtSQL->setModified(false);
}

bool TfraMemo::WriteFile(const QString& path, bool overwriteSave) {
    // The lines of the editor, each ended by a line break. The opened file
    // itself gets back its encoding, its line breaks and its last line as it was.
    const bool openedFile = overwriteSave || QFileInfo(path) == QFileInfo(L_sOpenFilePath);
    QString text = txtSQL->text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')) &&
        (!openedFile || m_openFileFinalBreak))
        text += QStringLiteral("\r\n");
    if (openedFile && m_openFileLf)
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    qzo::platform::TextWriteOptions options;
    options.unencodable = qzo::platform::UnencodableCharacters::Refuse;
    const qzo::platform::TextEncoding encoding =
        SaveEncoding(openedFile ? m_openFileMarkedEncoding : std::nullopt, options);
    qzo::platform::TextWriteResult result;
    {
        qzo::platform::WaitCursor wait;
        result = qzo::platform::writeTextFile(path, text, encoding, options);
    }
    if (!result.unencodable.isEmpty()) {
        ShowMessageBox(
            tr("次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n%1\r\n%2")
                .arg(result.unencodable, path),
            mb::ICONWARNING | mb::OK);
        return false;
    }
    if (!result.ok) {
        if (overwriteSave)
            ShowMessageBox(tr("ファイルが使用中です。\r\n%1\r\n%2").arg(path, result.error),
                           mb::ICONWARNING | mb::OK);
        else
            ShowMessageBox(qzo::platform::writeFailureMessage(path, result), mb::ICONERROR | mb::OK);
        return false;
    }
    txtSQL->setModified(false);
    return true;
}

void TfraMemo::NoteOpenFileState() {
    const QFileInfo info(L_sOpenFilePath);
    m_openFileModified = info.exists() ? info.lastModified() : QDateTime();
    m_openFileSize = info.exists() ? info.size() : -1;
}

void TfraMemo::actSaveFileExecute() {
    if (L_sOpenFilePath.isEmpty()) {
        actSaveNewFileExecute();
        return;
    }
    // Another program's changes to the file would be lost without a word.
    const QFileInfo info(L_sOpenFilePath);
    if (info.exists() && (info.lastModified() != m_openFileModified || info.size() != m_openFileSize) &&
        ShowMessageBox(tr("ファイルは開いた後に他のプログラムで変更されています。上書きしますか？\r\n%1")
                           .arg(L_sOpenFilePath),
                       mb::ICONWARNING | mb::YESNO | mb::DEFBUTTON2) != mb::IDYES)
        return;
    if (WriteFile(L_sOpenFilePath, true))
        NoteOpenFileState();
}

QString TfraMemo::L_fncGetDefaultFileName() const {
    TqzForm* form = nullptr;
    for (QWidget* w = parentWidget(); w && !form; w = w->parentWidget())
        form = qobject_cast<TqzForm*>(w);
    const int type = form ? form->ObjType() : 0;
    return DefaultFileName(type, m_schemaInput ? m_schemaInput() : QString(),
                           m_nameInput ? m_nameInput() : QString());
}

void TfraMemo::actSaveNewFileExecute() {
    QString chosenFilter;
    const QString chosen =
        qzo::platform::AskSaveFile(this, tr("名前を付けて保存"), QString(), FileDialogFilters(),
                                   L_fncGetDefaultFileName(), QStringLiteral("dlgSaveFile"), &chosenFilter);
    if (chosen.isEmpty())
        return;
    const int filter = int(FileDialogFilters().indexOf(chosenFilter));
    const QString path = SaveAsFileName(chosen, filter);
    if (WriteFile(path, false)) {
        if (QFileInfo(path) == QFileInfo(L_sOpenFilePath))
            NoteOpenFileState();
        ShowMessageBox(tr("ファイルに出力しました。"), mb::ICONINFORMATION | mb::OK);
    }
}

// ---------------------------------------------------------------------------
// Object tree

int TfraMemo::NodeImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, kImageRole).toInt() : -1;
}

QTreeWidgetItem* TfraMemo::AddNode(QTreeWidgetItem* parent, const QString& text, int image) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(trvObject);
    node->setText(0, text);
    node->setData(0, kImageRole, image);
    node->setIcon(0, ImageOf(image));
    return node;
}

QStringList TfraMemo::CollectSchemas(int scope) {
    QStringList names;
    if (!L_wOwnerForm)
        return names;
    if (scope == 0) {
        L_wOwnerForm->GetUser(names, true);
    } else if (scope == 1) {
        names << L_wOwnerForm->UserName();
    } else {
        TqzRegistry& reg = qzRegistry();
        if (reg.OpenKey(kObjectTreeKey + L_wOwnerForm->DatabaseName(), false)) {
            const QString stored = reg.GetString(QStringLiteral("Schema"), QString());
            reg.CloseKey();
            for (const QString& line : stored.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
                if (!line.trimmed().isEmpty())
                    names << line.trimmed();
        }
    }
    return names;
}

void TfraMemo::L_prcSetObjectTree() {
    if (!L_wOwnerForm)
        return;
    const QString login = L_wOwnerForm->UserName();
    QStringList names = CollectSchemas(cmbTree->currentIndex());
    if (G_Option.UserFirst && names.size() > 1 && names.removeOne(login))
        names.prepend(login);
    trvObject->setUpdatesEnabled(false);
    const QSignalBlocker block(trvObject);
    trvObject->clear();
    QTreeWidgetItem* root = AddNode(nullptr, L_wOwnerForm->DatabaseName(), kImgDatabase);
    QTreeWidgetItem* loginNode = nullptr;
    for (const QString& name : std::as_const(names)) {
        QTreeWidgetItem* schema = AddNode(root, name, name == login ? kImgLoginUser : kImgOtherUser);
        if (name == login && !loginNode)
            loginNode = schema;
        for (int kind : kTreeKinds)
            AddNode(schema, GetObjectTypeName(kind), kind);
    }
    root->setExpanded(true);
    trvObject->setUpdatesEnabled(true);
    if (loginNode) {
        trvObjectExpanding(loginNode);
        loginNode->setExpanded(true);
        trvObject->setCurrentItem(loginNode);
        loginNode->setSelected(true);
        trvObject->scrollToItem(loginNode, QAbstractItemView::PositionAtTop);
    }
    UpdateActions();
}

bool TfraMemo::ConfirmShownSchemas(int index) {
    if (index != 2 || !L_wOwnerForm)
        return true;
    auto& c = qzo::app::catalog();
    if (!c.Has<SvcShownSchemas>())
        return true;
    QStringList users;
    L_wOwnerForm->GetUser(users, true);
    return c.Get<SvcShownSchemas>()(L_wOwnerForm, L_wOwnerForm->DatabaseName(), users);
}

void TfraMemo::cmbTreeSelect(int index) {
    if (!ConfirmShownSchemas(index)) {
        cmbTree->setCurrentIndex(L_nSchemaDisp);
        return;
    }
    L_prcSetObjectTree();
    L_nSchemaDisp = cmbTree->currentIndex();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kEditorKey, true)) {
        reg.WriteInteger(QStringLiteral("SchemaDisp"), L_nSchemaDisp);
        reg.CloseKey();
    }
    trvObject->setFocus();
}

void TfraMemo::trvObjectExpanding(QTreeWidgetItem* node) {
    const int img = NodeImage(node);
    const QTreeWidgetItem* parent = node->parent();
    if (img == kImgOtherUser || img == kImgLoginUser) {
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->childCount() == 0)
                AddNode(node->child(i), kDummy, NodeImage(node->child(i)));
        return;
    }
    if (img < 45 || img > 66 || !parent)
        return;
    if (node->childCount() != 1 || node->child(0)->text(0) != kDummy)
        return;
    delete node->takeChild(0);
    if (NodeImage(parent) != img)
        L_prcGetObjectList(node, parent->text(0));
    else if (parent->parent())
        L_prcGetColumnList(node, parent->parent()->text(0));
}

void TfraMemo::L_prcGetObjectList(QTreeWidgetItem* kindNode, const QString& schema) {
    if (!L_wOwnerForm)
        return;
    qzo::platform::WaitCursor wait;
    const int img = NodeImage(kindNode);
    const QString typeName = GetObjectTypeName(img);
    qzo::db::Query& q = *qryObjTree;
    q.Close();
    q.SetConnection(L_wOwnerForm->dbsMain());
    q.SetParamCreate(true);
    q.SetSQL(ObjectListSql(typeName, L_wOwnerForm->DBVer, L_wOwnerForm->DBAMODE));
    q.ParamByName(QStringLiteral("OWNER"))
        .SetValue(qzo::connection::BindStringValue(schema.trimmed().isEmpty() ? QStringLiteral("%") : schema,
                                                   OCIVersion));
    q.ParamByName(QStringLiteral("TYPENAME"))
        .SetValue(qzo::connection::BindStringValue(
            typeName.trimmed().isEmpty() ? QStringLiteral("%") : typeName, OCIVersion));
    const bool container = IsObjectContainer(img);
    const QIcon icon = ImageOf(img);
    QList<QTreeWidgetItem*> items;
    trvObject->setUpdatesEnabled(false);
    try {
        q.Open();
        while (!q.Eof()) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, q.Fields(0).AsString());
            item->setData(0, kImageRole, img);
            item->setIcon(0, icon);
            if (container) {
                auto* dummy = new QTreeWidgetItem(item);
                dummy->setText(0, kDummy);
                dummy->setData(0, kImageRole, img);
            }
            items << item;
            q.Next();
        }
        q.Close();
    } catch (...) {
        // The rows read so far stay; the error goes on to the caller.
        kindNode->addChildren(items);
        trvObject->setUpdatesEnabled(true);
        q.Close();
        throw;
    }
    kindNode->addChildren(items);
    trvObject->setUpdatesEnabled(true);
}

void TfraMemo::L_prcGetColumnList(QTreeWidgetItem* objectNode, const QString& schema) {
    if (!L_wOwnerForm)
        return;
    qzo::platform::WaitCursor wait;
    qzo::db::Query& q = *qryObjTree;
    q.Close();
    q.SetConnection(L_wOwnerForm->dbsMain());
    q.SetParamCreate(true);
    q.SetSQL(ColumnListSql(L_wOwnerForm->DBVer));
    q.ParamByName(QStringLiteral("OWNER")).SetValue(qzo::connection::BindStringValue(schema, OCIVersion));
    q.ParamByName(QStringLiteral("TABLENAME"))
        .SetValue(qzo::connection::BindStringValue(objectNode->text(0), OCIVersion));
    const QIcon icon = ImageOf(kImgColumn);
    QList<QTreeWidgetItem*> items;
    try {
        q.Open();
        while (!q.Eof()) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, q.Fields(0).AsString());
            item->setData(0, kImageRole, kImgColumn);
            item->setIcon(0, icon);
            items << item;
            q.Next();
        }
        q.Close();
    } catch (...) {
        objectNode->addChildren(items);
        q.Close();
        throw;
    }
    objectNode->addChildren(items);
}

QString TfraMemo::L_fncGetNodeText() const {
    QList<TNodeSelInfo> infos;
    for (const QTreeWidgetItem* node : trvObject->selectedItems()) {
        TNodeSelInfo info;
        info.sText = node->text(0);
        info.nObjType = NodeImage(node);
        info.nLevel = NodeLevel(node);
        info.nIndex = SiblingIndex(node);
        const QTreeWidgetItem* parent = node->parent();
        info.nParentIndex = parent ? SiblingIndex(parent) : -1;
        info.bParentExpanded = parent ? parent->isExpanded() : true;
        if (info.nLevel == 3 && parent && parent->parent() && NodeImage(parent->parent()) == kImgOtherUser)
            info.sSchema = parent->parent()->text(0);
        infos << info;
    }
    return NodeText(infos);
}

void TfraMemo::InsertAtCaret(const QString& text) {
    const int line = txtSQL->Row();
    const int col = txtSQL->Col();
    const int index = txtSQL->ColToChar(line, col);
    txtSQL->BeginUpdate();
    if (line >= txtSQL->RowCount())
        txtSQL->append(QStringLiteral("\r\n"));
    int caretIndex = 0;
    if (txtSQL->hasSelectedText()) {
        int pos = int(txtSQL->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
        int row = 0, start = 0;
        txtSQL->PosToRowIndex(pos, &row, &start);
        txtSQL->replaceSelectedText(text);
        // the caret goes after the text from where the selection began
        txtSQL->EndUpdate();
        txtSQL->setFocus();
        txtSQL->SetRowCol(row, txtSQL->CharToCol(row, start + int(text.size())));
        return;
    }
    // A caret beyond the end of its line (free caret) inserts after blanks up to it.
    const QString rowText = txtSQL->RowText(line);
    QString insert = text;
    int at = index;
    if (index > rowText.size()) {
        insert = QString(index - rowText.size(), QLatin1Char(' ')) + text;
        at = int(rowText.size());
    }
    const int pos = txtSQL->RowIndexToPos(line, at);
    txtSQL->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, pos, insert.toUtf8().constData());
    caretIndex = at + int(insert.size());
    txtSQL->EndUpdate();
    txtSQL->setFocus();
    // After the inserted text, measured as the editor measures columns.
    txtSQL->SetRowCol(line, txtSQL->CharToCol(line, caretIndex));
}

void TfraMemo::L_prcInsertNodeText() {
    if (trvObject->selectedItems().isEmpty())
        return;
    InsertAtCaret(L_fncGetNodeText());
}

void TfraMemo::DropText(const QString& source, int row, int col) {
    QString text;
    if (source == QLatin1String("trvObject"))
        text = L_fncGetNodeText();
    else if (source == QLatin1String("lstObject"))
        text = L_fncGetListText();
    try {
        int sr = 0, sc = 0, er = 0, ec = 0;
        const bool selected = txtSQL->hasSelectedText();
        if (selected) {
            int si = 0, ei = 0;
            txtSQL->PosToRowIndex(int(txtSQL->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)), &sr,
                                  &si);
            txtSQL->PosToRowIndex(int(txtSQL->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)), &er,
                                  &ei);
            sc = txtSQL->CharToCol(sr, si);
            ec = txtSQL->CharToCol(er, ei);
        }
        txtSQL->BeginUpdate();
        while (txtSQL->lines() < row + 1)
            txtSQL->append(QStringLiteral("\r\n"));
        if (selected && DropInsideSelection(sr, sc, er, ec, row, col)) {
            txtSQL->replaceSelectedText(text);
        } else {
            const QString rowText = txtSQL->RowText(row);
            const int width = txtSQL->CharToCol(row, int(rowText.size()));
            int at = 0;
            QString insert = text;
            if (width < col) {
                insert = QString(col - width, QLatin1Char(' ')) + text;
                at = int(rowText.size());
            } else {
                at = txtSQL->ColToChar(row, col);
            }
            const int pos = txtSQL->RowIndexToPos(row, at);
            txtSQL->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, pos, insert.toUtf8().constData());
            txtSQL->SetRowCol(row, txtSQL->CharToCol(row, at + int(insert.size())));
        }
        txtSQL->EndUpdate();
    } catch (...) {
        // A failed drop keeps what was done and says nothing.
        while (txtSQL->UpdateCount() > 0)
            txtSQL->EndUpdate();
    }
    if (source == QLatin1String("trvObject"))
        trvObject->clearSelection();
}

void TfraMemo::actTreeSelectAllColExecute() {
    QTreeWidgetItem* node = trvObject->currentItem();
    if (!node || !node->isSelected())
        node = trvObject->selectedItems().value(0);
    if (!node)
        return;
    qzo::platform::WaitCursor wait;
    trvObject->setUpdatesEnabled(false);
    const int img = NodeImage(node);
    if (IsObjectContainer(img)) {
        node->setExpanded(true);
        node->setSelected(true);
        for (int i = 0; i < node->childCount(); ++i)
            node->child(i)->setSelected(true);
    } else if (img == kImgColumn && node->parent()) {
        for (int i = 0; i < node->parent()->childCount(); ++i)
            node->parent()->child(i)->setSelected(true);
    }
    trvObject->setUpdatesEnabled(true);
}

void TfraMemo::ExpandAll(QTreeWidgetItem* node) {
    node->setExpanded(true);  // loads the children through the expansion
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->childCount() > 0)
            ExpandAll(node->child(i));
}

void TfraMemo::CollapseAll(QTreeWidgetItem* node) {
    for (int i = 0; i < node->childCount(); ++i)
        CollapseAll(node->child(i));
    node->setExpanded(false);
}

void TfraMemo::actTreeExpandAllNodeExecute() {
    const QList<QTreeWidgetItem*> nodes = trvObject->selectedItems();
    if (nodes.size() != 1)
        return;
    if (ShowMessageBox(tr("情報を取得するのに時間がかかる可能性があります。\r\nノードをすべて開きますか？"),
                       mb::ICONWARNING | mb::YESNO) != mb::IDYES)
        return;
    qzo::platform::WaitCursor wait;
    trvObject->setUpdatesEnabled(false);
    try {
        ExpandAll(nodes.first());
    } catch (...) {
        trvObject->setUpdatesEnabled(true);
        throw;
    }
    trvObject->setUpdatesEnabled(true);
}

void TfraMemo::actTreeCollapseAllNodeExecute() {
    const QList<QTreeWidgetItem*> nodes = trvObject->selectedItems();
    if (nodes.size() != 1)
        return;
    qzo::platform::WaitCursor wait;
    trvObject->setUpdatesEnabled(false);
    CollapseAll(nodes.first());
    trvObject->setUpdatesEnabled(true);
}

void TfraMemo::OpenObject(int type, const QString& schema, const QString& name) {
    if (name.isEmpty() || type < 0 || !L_wOwnerForm)
        return;
    qzo::app::TOpenRequest request;
    request.objectType = type;
    request.schema = schema;
    request.objectName = name;
    request.openMode = 0;
    qzo::app::catalog().OpenObject(L_wOwnerForm, request);
}

void TfraMemo::actOpenDefineForTreeExecute() {
    const QList<QTreeWidgetItem*> nodes = trvObject->selectedItems();
    if (nodes.size() != 1)
        return;
    QTreeWidgetItem* node = nodes.first();
    const int level = NodeLevel(node);
    if (level == 3 && node->parent() && node->parent()->parent())
        OpenObject(NodeImage(node), node->parent()->parent()->text(0), node->text(0));
    else if (level == 4) {
        QTreeWidgetItem* object = node->parent();
        OpenObject(NodeImage(object), object->parent()->parent()->text(0), object->text(0));
    }
}

void TfraMemo::TreeSearch() {
    const QString needle = txtTreeSearch->text().toUpper();
    if (needle.isEmpty() || trvObject->topLevelItemCount() == 0)
        return;
    int seen = 0;
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) -> QTreeWidgetItem* {
        if (n->text(0).toUpper().contains(needle) && seen++ == L_wFindCount)
            return n;
        for (int i = 0; i < n->childCount(); ++i)
            if (QTreeWidgetItem* hit = walk(n->child(i)))
                return hit;
        return nullptr;
    };
    if (QTreeWidgetItem* hit = walk(trvObject->topLevelItem(0))) {
        trvObject->clearSelection();
        trvObject->setCurrentItem(hit);
        hit->setSelected(true);
        ++L_wFindCount;
    }
}

// ---------------------------------------------------------------------------
// Reverse-reference search

void TfraMemo::SetListPlaceholder(bool on) {
    m_listPlaceholder = on;
    // Only the hint's grey is the field's own: the text colour otherwise follows
    // the colour scheme.
    QPalette p;
    if (on)
        p.setColor(QPalette::Text, qzo::app::SchemeColor(qzo::app::TSchemeRole::PlaceholderText));
    txtListSearch->setPalette(p);
    txtListSearch->setText(on ? tr("(検索)") : QString());
}

void TfraMemo::SearchClicked() {
    if (m_listPlaceholder) {
        L_fncSearchReference(QString());
        SetListPlaceholder(true);
    } else {
        L_fncSearchReference(txtListSearch->text());
    }
}

void TfraMemo::cmbListSelect(int index) {
    if (!ConfirmShownSchemas(index))
        return;
    L_prcSetObjectTree();
    cmbList->setFocus();
}

bool TfraMemo::L_fncSearchReference(const QString& text) {
    lstObject->setUpdatesEnabled(false);
    lstObject->clear();
    const auto end = qScopeGuard([w = lstObject] { w->setUpdatesEnabled(true); });
    if (!L_wOwnerForm)
        return false;
    const QStringList owners = CollectSchemas(cmbList->currentIndex());
    if (owners.isEmpty())
        return false;
    qzo::platform::WaitCursor wait;
    qzo::db::Query& q = *qryObjList;
    q.Close();
    q.SetConnection(L_wOwnerForm->dbsMain());
    q.SetParamCreate(false);
    q.SetSQL(ReferenceSearchSql(owners, text, L_wOwnerForm->DBVer));
    bool found = false;
    try {
        q.Open();
        while (!q.Eof()) {
            auto* item = new QTreeWidgetItem(lstObject);
            const int refType = GetObjectTypeCode(q.FieldByName(QStringLiteral("REF_OBJ_TYPE")).AsString());
            const int objType = GetObjectTypeCode(q.FieldByName(QStringLiteral("OBJ_TYPE")).AsString());
            item->setText(0, q.FieldByName(QStringLiteral("REF_OBJ_NAME")).AsString());
            item->setData(0, kImageRole, refType);
            item->setIcon(0, ImageOf(refType));
            item->setText(1, q.FieldByName(QStringLiteral("OBJ_NAME")).AsString());
            item->setData(1, kImageRole, objType);
            item->setIcon(1, ImageOf(objType));
            item->setText(2, q.FieldByName(QStringLiteral("REF_OBJ_SCHEMA")).AsString());
            item->setText(3, q.FieldByName(QStringLiteral("REF_DB_LINK")).AsString());
            found = true;
            q.Next();
        }
        q.Close();
    } catch (...) {
        q.Close();
        throw;
    }
    return found;
}

QString TfraMemo::L_fncGetListText() const {
    QList<TRefRow> rows;
    for (int i = 0; i < lstObject->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstObject->topLevelItem(i);
        if (item->isSelected())
            rows << TRefRow{item->text(0), item->text(2), item->text(3)};
    }
    return ListText(rows, L_wOwnerForm ? L_wOwnerForm->UserName() : QString());
}

void TfraMemo::L_prcInsertListText() {
    if (lstObject->selectedItems().isEmpty())
        return;
    InsertAtCaret(L_fncGetListText());
}

void TfraMemo::actOpenDefineforListExecute() {
    const QList<QTreeWidgetItem*> rows = lstObject->selectedItems();
    if (rows.isEmpty())
        return;
    const QTreeWidgetItem* row = rows.first();
    OpenObject(row->data(0, kImageRole).toInt(), row->text(2), row->text(0));
}

}  // namespace qzo::sql
