#include "shell/editor_option_dialog.h"
#include "app/option_store.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_prop.h"
#include "controls/memo_settings.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "shell/option_dialog.h"
#include "sqltext/reserved_words.h"
#include "sqltext/sql_formatter.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace qzo::sqltext;

using namespace qzo::app;

using namespace qzo::controls;
namespace qzo::shell {

namespace mb = qzo::platform::mb;

namespace {

QColor toQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
TColor fromQColor(const QColor& c) {
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

constexpr TColor kBlack = 0x000000;
constexpr TColor kYellow = 0x00FFFF;  // $00BBGGRR

enum class KindType { Base, ItemStyle, Item, Mark, Ruler, RulerMarker };

struct ColorKind {
    const char* text;
    KindType type;
    TEditorColorItem TEditorSettings::*item = nullptr;
    TColor TEditorSettings::*markColor = nullptr;
    bool TEditorSettings::*markVisible = nullptr;
};

const std::vector<ColorKind>& colorKinds() {
    using S = TEditorSettings;
    static const std::vector<ColorKind> kinds = {
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "基本色"), KindType::Base},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "コメント"), KindType::ItemStyle, &S::Comment},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "検索一致文字"), KindType::Item, &S::Hit},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "数値"), KindType::ItemStyle, &S::Int},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "予約語"), KindType::ItemStyle, &S::Reserve},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "選択色"), KindType::Item, &S::Select},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "文字列"), KindType::ItemStyle, &S::Str},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "記号"), KindType::ItemStyle, &S::Symbol},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "EOF記号"), KindType::Mark, nullptr, &S::EOFColor,
         &S::EOFVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "改行記号"), KindType::Mark, nullptr, &S::CRColor,
         &S::CRVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "半角スペース記号"), KindType::Mark, nullptr,
         &S::SemiSpaceColor, &S::SemiSpaceVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "全角スペース記号"), KindType::Mark, nullptr,
         &S::SpaceColor, &S::SpaceVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "TAB文字記号"), KindType::Mark, nullptr,
         &S::TABColor, &S::TABVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "カーソル行の下線"), KindType::Mark, nullptr,
         &S::ULColor, &S::ULVisible},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "ルーラー"), KindType::Ruler},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmEditorOption", "ルーラーマーカー"), KindType::RulerMarker},
    };
    return kinds;
}

// The statement the format page shows formatted, after its translated comment.
const QString kSampleSQL = QStringLiteral("\r\nBEGIN SELECT S01.COL01, S01.COL02 FROM "
                                          "SAMPLE01 S01, SMAPLE02 S02 WHERE S01.COL01 = "
                                          "S02.COL1 AND S01.COL2 IS NOT NULL GROUP BY COL1 HAVING COL1 > 1 "
                                          "AND COL2 IS NOT NULL ORDER BY COL1, COL2 "
                                          "DESC; END;");

// The editor's colour that a kind's fore (or back) panel sets.
QColor& memoColor(TqzMemoProp& p, const ColorKind& kind, bool fore) {
    using S = TEditorSettings;
    using P = TqzMemoProp;
    switch (kind.type) {
    case KindType::Base: return fore ? p.FontColor : p.Color;
    case KindType::Item:
    case KindType::ItemStyle: {
        static const std::pair<TEditorColorItem S::*, TqzMemoColorItem P::*> items[] = {
            {&S::Comment, &P::Comment}, {&S::Hit, &P::Hit},       {&S::Int, &P::Int},
            {&S::Reserve, &P::Reserve}, {&S::Select, &P::Select}, {&S::Str, &P::Str},
            {&S::Symbol, &P::Symbol},
        };
        for (const auto& [item, memoItem] : items)
            if (item == kind.item)
                return fore ? (p.*memoItem).Color : (p.*memoItem).BkColor;
        break;
    }
    case KindType::Mark: {
        static const std::pair<TColor S::*, TqzMemoMark P::*> marks[] = {
            {&S::EOFColor, &P::EOFMark},
            {&S::CRColor, &P::CRMark},
            {&S::SemiSpaceColor, &P::SemiSpaceMark},
            {&S::SpaceColor, &P::SpaceMark},
            {&S::TABColor, &P::TABMark},
            {&S::ULColor, &P::ULMark},
        };
        for (const auto& [mark, memoMark] : marks)
            if (mark == kind.markColor)
                return (p.*memoMark).Color;
        break;
    }
    case KindType::Ruler: return fore ? p.RulerColor : p.RulerBkColor;
    case KindType::RulerMarker: return p.RulerMarkColor;
    }
    Q_UNREACHABLE();
}

// A stored colour as the editors draw it in the scheme in force: one left at
// its default takes the scheme's colour for it.
QColor inScheme(const ColorKind& kind, bool fore, TColor stored) {
    TqzMemoProp p;
    memoColor(p, kind, fore) = toQColor(stored);
    TqzMemoProp shown = p.ForScheme(DarkScheme());
    return memoColor(shown, kind, fore);
}

QString colorsKey() {
    return kQzRegKey + QStringLiteral("\\COLORS");
}

}  // namespace

// ---------------------------------------------------------------------------

bool ExecuteColorDialog(QWidget* owner, TColor& color) {
    TqzRegistry& reg = qzRegistry();
    reg.CloseKey();
    QStringList lines;
    if (reg.OpenKey(colorsKey(), true)) {
        for (int i = 0; i < 16; ++i) {
            const QChar letter(u'A' + i);
            lines << reg.GetString(QStringLiteral("Color_") + letter,
                                   QStringLiteral("Color") + letter + QStringLiteral("=000000"));
        }
        reg.CloseKey();
    }
    for (int i = 0; i < 16; ++i) {
        const QString line = lines.value(i);
        bool ok = false;
        const uint value = line.mid(line.indexOf(QLatin1Char('=')) + 1).toUInt(&ok, 16);
        QColorDialog::setCustomColor(i, toQColor(ok ? TColor(value) : kBlack));
    }

    QPointer<QColorDialog> dialog = new QColorDialog(QColor(Qt::black), owner);
    dialog->setObjectName(QStringLiteral("dlgColor"));
    const bool ok = qzo::platform::execModal(dialog) == QDialog::Accepted;
    if (ok && dialog)
        color = fromQColor(dialog->selectedColor());
    delete dialog.data();

    // A confirmed dialog keeps the custom colours the user defined in it.
    if (ok)
        for (int i = 0; i < 16; ++i)
            lines[i] = QStringLiteral("Color") + QChar(u'A' + i) + QLatin1Char('=') +
                       QStringLiteral("%1").arg(uint(fromQColor(QColorDialog::customColor(i))), 6, 16,
                                                QLatin1Char('0'));
    reg.CloseKey();
    if (!reg.OpenKey(colorsKey(), true))
        throw qzo::platform::ERegistryException(QStringLiteral("Failed to open key %1").arg(colorsKey()));
    for (int i = 0; i < 16; ++i)
        reg.WriteString(QStringLiteral("Color_") + QChar(u'A' + i), lines[i]);
    reg.CloseKey();
    return ok;
}

QStringList TfrmEditorOption::ReserveWordLines(const QString& text) {
    QStringList words;
    // Empty lines are dropped: an empty word would become the key's default value.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty())
            words << line.trimmed();
    return words;
}

TfrmEditorOption::TfrmEditorOption(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmEditorOption"));
    setWindowTitle(tr("エディタオプション"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    pagEditor = new QTabWidget(this);
    pagEditor->setObjectName(QStringLiteral("pagEditor"));
    layout->addWidget(pagEditor);

    txtSample = new TqzMemo(this);
    txtSample->setObjectName(QStringLiteral("txtSample"));
    // Only shows: no input, and the selection it keeps cannot be changed.
    txtSample->SetReadOnly(true);
    txtSample->setFocusPolicy(Qt::NoFocus);
    txtSample->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtSample->SetText(tr("文字列\r\n検索一致文字\r\n\t/* 表示サンプル */\r\n\tSELECT COL01, 'ABC' FROM "
                          "SAMPLE01\r\n\t\tORDER BY 1; -- COL01　でソート"));

    pagEditor->addTab(buildBasicPage(), tr("表示"));
    pagEditor->addTab(buildColorPage(), tr("フォントスタイル"));
    pagEditor->addTab(buildGeneralPage(), tr("編集動作"));
    pagEditor->addTab(buildReservePage(), tr("予約語"));
    pagEditor->addTab(buildFormatPage(), tr("SQL整形"));
    auto* other = new QWidget(this);
    other->setObjectName(QStringLiteral("tabOther"));
    pagEditor->addTab(other, tr("その他"));
    pagEditor->setTabVisible(5, false);

    auto* buttons = new TDialogButtonRow(this, kHelpContext, m_form, pagEditor);
    layout->addWidget(buttons);
    btnOk = buttons->btnOk;
    btnCancel = buttons->btnCancel;
    btnHelp = buttons->btnHelp;
    bindFields();
    addChecks();
    // The one sample moves to whichever of the two pages becomes current.
    connect(pagEditor, &QTabWidget::currentChanged, this, [this](int index) {
        const char* holder = index == 0 ? "pnlSampleBasic" : index == 1 ? "pnlSampleColor" : nullptr;
        if (holder)
            find<QWidget>(holder)->layout()->addWidget(txtSample);
    });
    find<QWidget>("pnlSampleBasic")->layout()->addWidget(txtSample);
    resize(640, 520);
}

namespace {
QSpinBox* spin(QWidget* parent, const char* name, int min, int max, int step = 1) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(min, max);
    box->setSingleStep(step);
    return box;
}
TqzCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new TqzCheckBox(TfrmEditorOption::tr(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}
QWidget* sampleHolder(QWidget* parent, const char* name) {
    auto* holder = new QWidget(parent);
    holder->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(holder);
    l->setContentsMargins(0, 0, 0, 0);
    holder->setMinimumHeight(140);
    return holder;
}
}  // namespace

QWidget* TfrmEditorOption::buildBasicPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabBasic"));
    auto* grid = new QGridLayout(page);
    auto* lstFontName = new TqzListBox(page);
    lstFontName->setObjectName(QStringLiteral("lstFontName"));
    grid->addWidget(new QLabel(tr("フォント"), page), 0, 0);
    grid->addWidget(lstFontName, 1, 0, 6, 1);
    auto* form = new QGridLayout;
    int r = 0;
    auto add = [&](const char* caption, QWidget* w, const char* suffix = nullptr) {
        form->addWidget(new QLabel(tr(caption), page), r, 0);
        form->addWidget(w, r, 1);
        if (suffix)
            form->addWidget(new QLabel(tr(suffix), page), r, 2);
        ++r;
    };
    add(QT_TR_NOOP("サイズ"), spin(page, "spnFontSize", 6, 50));
    auto* tab = spin(page, "spnTabSize", 2, 8, 2);
    tab->findChild<QLineEdit*>()->setReadOnly(true);  // arrows only
    add(QT_TR_NOOP("タブ文字幅"), tab);
    add(QT_TR_NOOP("行の間隔"), spin(page, "spnMarginLine", 0, 20), QT_TR_NOOP("ピクセル"));
    add(QT_TR_NOOP("文字の間隔"), spin(page, "spnMarginChar", 0, 20), QT_TR_NOOP("ピクセル"));
    add(QT_TR_NOOP("開始位置(縦)"), spin(page, "spnMarginTop", 0, 20), QT_TR_NOOP("ピクセル"));
    add(QT_TR_NOOP("開始位置(横)"), spin(page, "spnMarginLeft", 0, 20), QT_TR_NOOP("ピクセル"));
    grid->addLayout(form, 1, 1);
    auto* checks = new QVBoxLayout;
    for (auto [name, caption] : {std::pair{"chkLeftBarVisible", QT_TR_NOOP("行番号を表示する")},
                                 {"chkZeroBase", QT_TR_NOOP("0番を表示する")},
                                 {"chkZeroLead", QT_TR_NOOP("0埋めで表示")},
                                 {"chkRulerVisible", QT_TR_NOOP("ルーラーを表示する")}})
        checks->addWidget(checkBox(page, name, caption));
    auto* wrap = checkBox(page, "chkWordWrap", QT_TR_NOOP("折り返して表示する"));
    wrap->setVisible(false);
    auto* wrapLength = spin(page, "spnWarpLength", 20, 2000, 2);
    wrapLength->setVisible(false);
    grid->addLayout(checks, 1, 2);
    grid->addWidget(new TRadioGroup(QStringLiteral("rdoRulerRange"), tr(" ルーラー区切り "),
                                    {QStringLiteral("10"), QStringLiteral("8")}, page, 2),
                    2, 2);
    grid->addWidget(sampleHolder(page, "pnlSampleBasic"), 7, 0, 1, 3);

    for (QSpinBox* s : page->findChildren<QSpinBox*>())
        connect(s, &QSpinBox::valueChanged, this, [this] { DoOptionChange(); });
    for (QCheckBox* c : page->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { DoOptionChange(); });
    connect(find<TRadioGroup>("rdoRulerRange"), &TRadioGroup::Click, this, [this] { DoOptionChange(); });
    connect(lstFontName, &QListWidget::currentRowChanged, this, [this] { DoOptionChange(); });
    return page;
}

QWidget* TfrmEditorOption::buildColorPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabColor"));
    auto* grid = new QGridLayout(page);
    auto* lstColors = new QListWidget(page);
    lstColors->setObjectName(QStringLiteral("lstColors"));
    for (const ColorKind& kind : colorKinds())
        lstColors->addItem(QCoreApplication::translate("qzo::shell::TfrmEditorOption", kind.text));
    lstColors->setMaximumWidth(180);
    grid->addWidget(lstColors, 0, 0);
    auto* grpColor = new QGroupBox(page);
    grpColor->setObjectName(QStringLiteral("grpColor"));
    auto* g = new QGridLayout(grpColor);
    auto panel = [&](const char* name) {
        auto* p = new QPushButton(grpColor);
        p->setObjectName(QString::fromLatin1(name));
        p->setFixedSize(60, 22);
        p->setAutoFillBackground(true);
        connect(p, &QPushButton::clicked, this, [this, p] { pnlColorClick(p); });
        return p;
    };
    auto addLabel = [&](const char* name, const char* text, int row) {
        auto* l = new QLabel(tr(text), grpColor);
        l->setObjectName(QString::fromLatin1(name));
        g->addWidget(l, row, 0);
    };
    addLabel("lblForeColor", QT_TR_NOOP("文字色"), 0);
    g->addWidget(panel("pnlForeColor"), 0, 1);
    g->addWidget(checkBox(grpColor, "chkSameColorFC", QT_TR_NOOP("未指定")), 0, 2);
    addLabel("lblBackColor", QT_TR_NOOP("文字の背景色"), 1);
    g->addWidget(panel("pnlBackColor"), 1, 1);
    g->addWidget(checkBox(grpColor, "chkSameColorBC", QT_TR_NOOP("未指定")), 1, 2);
    addLabel("lblFontStyle", QT_TR_NOOP("文字のスタイル"), 2);
    auto* grpStyle = new QGroupBox(grpColor);
    grpStyle->setObjectName(QStringLiteral("grpStyle"));
    auto* sl = new QHBoxLayout(grpStyle);
    sl->addWidget(checkBox(grpStyle, "chkBold", QT_TR_NOOP("太字")));
    sl->addWidget(checkBox(grpStyle, "chkUL", QT_TR_NOOP("下線")));
    g->addWidget(grpStyle, 2, 1, 1, 2);
    g->addWidget(checkBox(grpColor, "chkColorEnable", QT_TR_NOOP("表示する")), 3, 0, 1, 3);
    g->setRowStretch(4, 1);
    grid->addWidget(grpColor, 0, 1);
    grid->addWidget(sampleHolder(page, "pnlSampleColor"), 1, 0, 1, 2);

    connect(lstColors, &QListWidget::currentRowChanged, this, [this] { ShowColorItem(); });
    for (QCheckBox* c : grpColor->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { DoOptionChange(); });
    return page;
}

QWidget* TfrmEditorOption::buildGeneralPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabGeneral"));
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr("　編集時の動作 "), page);
    auto* b = new QVBoxLayout(box);
    const std::pair<const char*, const char*> checks[] = {
        {"chkFreeCaret", QT_TR_NOOP("フリーカーソル ( 改行コードを超えてカーソルを移動できる )")},
        {"chkAutoIndent", QT_TR_NOOP("オートインデント")},
        {"chkBackSpaceUnIndent", QT_TR_NOOP("バックスペース アンインデント")},
        {"chkInTab", QT_TR_NOOP("タブ文字上を移動可能にする")},
        {"chkNextLine", QT_TR_NOOP("行末から次行の先頭にカーソルを移動する")},
        {"chkTabIndent", QT_TR_NOOP("タブ文字を使ってインデントする")},
        {"chkSoftTab", QT_TR_NOOP("タブ文字を空白に置き換える")},
        {"chkSelMove", QT_TR_NOOP("選択領域のマウス・ドラッグを許可")},
        {"chkCodeAssistCallOfDot", QT_TR_NOOP("ドットを入力した際にコード補完機能を呼び出す")},
        {"chkCodeAssistDelayShow", QT_TR_NOOP("ドットを入力した際にコード補完の遅延表示を行う")},
    };
    for (auto [name, caption] : checks) {
        auto* c = checkBox(box, name, caption);
        b->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { DoOptionChange(); });
    }
    auto* delay = spin(box, "spnCodeAssistDelayTime", 0, 99999, 200);
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(delay);
    row->addWidget(new QLabel(tr("ミリ秒"), box));
    row->addStretch();
    b->addLayout(row);
    v->addWidget(box);
    v->addStretch();
    return page;
}

QWidget* TfrmEditorOption::buildReservePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabReserve"));
    auto* v = new QVBoxLayout(page);
    txtReserve = new QPlainTextEdit(page);
    txtReserve->setObjectName(QStringLiteral("txtReserve"));
    txtReserve->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(txtReserve);
    auto* btn = new QPushButton(tr("初期値"), page);
    btn->setObjectName(QStringLiteral("btnInitReserveword"));
    connect(btn, &QPushButton::clicked, this, [this] { btnInitReservewordClick(); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btn);
    v->addLayout(row);
    return page;
}

QWidget* TfrmEditorOption::buildFormatPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabSqlFormat"));
    auto* grid = new QGridLayout(page);
    auto* txtIndent = new TqzNumEdit(page);
    txtIndent->setObjectName(QStringLiteral("txtIndent"));
    txtIndent->setMaxLength(2);
    txtIndent->setMaximumWidth(50);
    auto* indentRow = new QHBoxLayout;
    indentRow->addWidget(new QLabel(tr("インデント"), page));
    indentRow->addWidget(txtIndent);
    indentRow->addStretch();
    grid->addLayout(indentRow, 0, 0);
    const QStringList conv{tr("大文字"), tr("小文字"), tr("変更しない")};
    const QStringList headTail{tr("行頭"), tr("行末")};
    const struct {
        const char* name;
        const char* caption;
        QStringList items;
    } groups[] = {
        {"rdoItemReturn", QT_TR_NOOP("項目の改行"), {tr("1行ずつ"), tr("なし")}},
        {"rdoCommaPos", QT_TR_NOOP("カンマの位置"), headTail},
        {"rdoAndPos", QT_TR_NOOP("AND(OR)の位置"), headTail},
        {"rdoReserveTran", QT_TR_NOOP("予約語の変換"), conv},
        {"rdoItemTran", QT_TR_NOOP("項目の変換"), conv},
        {"rdoReservePos", QT_TR_NOOP("予約語の位置"), {tr("右揃え"), tr("左揃え")}},
    };
    int i = 0;
    for (const auto& g : groups) {
        auto* group = new TRadioGroup(QString::fromLatin1(g.name), tr(g.caption), g.items, page);
        grid->addWidget(group, 1 + i / 2, i % 2);
        connect(group, &TRadioGroup::Click, this, [this] { DoFormatChange(); });
        ++i;
    }
    txtFormat = new TqzMemo(page);
    txtFormat->setObjectName(QStringLiteral("txtFormat"));
    ApplyControlOptions(txtFormat);
    txtFormat->SetReadOnly(true);
    txtFormat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtFormat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(txtFormat, 0, 2, 5, 1);
    connect(txtIndent, &QLineEdit::textChanged, this, [this] { DoFormatChange(); });
    return page;
}

// --- load, sample, store ---------------------------------------------------------------

void TfrmEditorOption::setPanelColor(QPushButton* panel, TColor color) {
    // The panel keeps the stored value, which is what OK stores again, and shows
    // it as the editors draw it.
    panel->setProperty("color", color);
    const int row = find<QListWidget>("lstColors")->currentRow();
    if (color == clNone || row < 0) {
        panel->setStyleSheet(QString());
        return;
    }
    const QColor shown =
        inScheme(colorKinds()[size_t(row)], panel->objectName() != QLatin1String("pnlBackColor"), color);
    panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(shown.name()));
}

void TfrmEditorOption::LoadControls() {
    auto* lstFontName = find<TqzListBox>("lstFontName");
    // A stored font that is not installed (a Windows name such as ＭＳ ゴシック)
    // stays as it is and nothing is selected; the sample shows the installed face
    // that stands in for it.
    const auto found = lstFontName->findItems(L_wWork.FontName, Qt::MatchExactly);
    lstFontName->clearSelection();
    lstFontName->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    m_work.Load();
    txtReserve->setPlainText(L_wWork.ReservedWords.join(QLatin1Char('\n')));
    m_form.Load();

    find<QListWidget>("lstColors")->setCurrentRow(0);
    ShowColorItem();
}

void TfrmEditorOption::ShowColorItem() {
    const int row = find<QListWidget>("lstColors")->currentRow();
    if (row < 0)
        return;
    const bool enabled = L_wEnableEvent;
    L_wEnableEvent = false;
    const ColorKind& kind = colorKinds()[size_t(row)];
    find<QGroupBox>("grpColor")
        ->setTitle(QCoreApplication::translate("qzo::shell::TfrmEditorOption", kind.text));
    const bool hasBack = kind.type == KindType::Base || kind.type == KindType::Item ||
                         kind.type == KindType::ItemStyle || kind.type == KindType::Ruler;
    const bool hasNone = kind.type != KindType::Base;
    const bool hasStyle = kind.type == KindType::ItemStyle;
    for (const char* n : {"lblBackColor", "pnlBackColor"})
        find<QWidget>(n)->setVisible(hasBack);
    find<QWidget>("chkSameColorBC")->setVisible(hasBack && hasNone);
    find<QWidget>("chkSameColorFC")->setVisible(hasNone);
    find<QWidget>("lblFontStyle")->setVisible(hasStyle);
    find<QWidget>("grpStyle")->setVisible(hasStyle);
    find<QWidget>("chkColorEnable")->setVisible(kind.type == KindType::Mark);

    TColor fore = clNone, back = clNone;
    int style = 0;
    switch (kind.type) {
    case KindType::Base: fore = L_wWork.FontColor, back = L_wWork.Color; break;
    case KindType::Item:
    case KindType::ItemStyle:
        fore = (L_wWork.*kind.item).Color, back = (L_wWork.*kind.item).BkColor;
        style = (L_wWork.*kind.item).Style;
        break;
    case KindType::Mark:
        fore = L_wWork.*kind.markColor;
        find<TqzCheckBox>("chkColorEnable")->setChecked(L_wWork.*kind.markVisible);
        break;
    case KindType::Ruler: fore = L_wWork.RulerColor, back = L_wWork.RulerBkColor; break;
    case KindType::RulerMarker: fore = L_wWork.RulerMarkColor; break;
    }
    setPanelColor(find<QPushButton>("pnlForeColor"), fore);
    setPanelColor(find<QPushButton>("pnlBackColor"), back);
    find<TqzCheckBox>("chkSameColorFC")->setChecked(fore == clNone);
    find<TqzCheckBox>("chkSameColorBC")->setChecked(back == clNone);
    find<TqzCheckBox>("chkBold")->setChecked(kind.type != KindType::Base && (style & fsBold));
    find<TqzCheckBox>("chkUL")->setChecked(kind.type != KindType::Base && (style & fsUnderline));
    L_wEnableEvent = enabled;
}

void TfrmEditorOption::storeColorItem() {
    const int row = find<QListWidget>("lstColors")->currentRow();
    if (row < 0)
        return;
    const ColorKind& kind = colorKinds()[size_t(row)];
    const bool noFore = find<TqzCheckBox>("chkSameColorFC")->isChecked();
    const bool noBack = find<TqzCheckBox>("chkSameColorBC")->isChecked();
    const TColor fore = find<QPushButton>("pnlForeColor")->property("color").toInt();
    const TColor back = find<QPushButton>("pnlBackColor")->property("color").toInt();
    switch (kind.type) {
    case KindType::Base:
        L_wWork.FontColor = fore;
        L_wWork.Color = back;
        break;
    case KindType::Item:
    case KindType::ItemStyle: {
        TEditorColorItem& item = L_wWork.*kind.item;
        const bool hit = kind.item == &TEditorSettings::Hit;
        // Hits with no colours of their own are still shown: black on yellow.
        item.Color = noFore ? (hit ? kBlack : clNone) : fore;
        item.BkColor = noBack ? (hit ? kYellow : clNone) : back;
        if (kind.type == KindType::ItemStyle)
            item.Style = (find<TqzCheckBox>("chkBold")->isChecked() ? fsBold : 0) |
                         (find<TqzCheckBox>("chkUL")->isChecked() ? fsUnderline : 0);
        break;
    }
    case KindType::Mark:
        L_wWork.*kind.markColor = noFore ? clNone : fore;
        L_wWork.*kind.markVisible = find<TqzCheckBox>("chkColorEnable")->isChecked();
        break;
    case KindType::Ruler:
        L_wWork.RulerColor = noFore ? clNone : fore;
        L_wWork.RulerBkColor = noBack ? clNone : back;
        L_wWork.LBarColor = L_wWork.RulerColor;
        L_wWork.LBarBkColor = L_wWork.RulerBkColor;
        break;
    case KindType::RulerMarker: L_wWork.RulerMarkColor = noFore ? clNone : fore; break;
    }
}

void TfrmEditorOption::ApplyToSample() {
    // Only a font the user chose replaces the stored name.
    if (const auto selected = find<TqzListBox>("lstFontName")->selectedItems(); selected.size() == 1)
        L_wWork.FontName = selected.first()->text();
    m_work.Store();
    storeColorItem();

    // The sample shows the working settings as an editor would, without scroll bars.
    TqzMemoProp prop = MemoPropFromSettings(L_wWork, L_wWork.ReservedWords);
    prop.ScrollBars = false;
    txtSample->BeginUpdate();
    prop.AssignTo(txtSample);
    // the first three characters stay selected and the hit text marked, so the
    // selection and hit colours show
    txtSample->setSelection(0, 0, 0, 3);
    // the sample's second line, in the interface's language
    txtSample->SetHitText(tr("検索一致文字"));
    txtSample->EndUpdate();
}

void TfrmEditorOption::DoOptionChange() {
    if (!L_wEnableEvent)
        return;
    ApplyToSample();
}

TFormatOption TfrmEditorOption::FormatControls() const {
    TFormatOption o;
    o.Indent = find<TqzNumEdit>("txtIndent")->ValueInt();
    o.ItemReturn = std::max(0, find<TRadioGroup>("rdoItemReturn")->ItemIndex());
    o.CommaPos = std::max(0, find<TRadioGroup>("rdoCommaPos")->ItemIndex());
    o.AndPos = std::max(0, find<TRadioGroup>("rdoAndPos")->ItemIndex());
    o.ReserveTrans = std::max(0, find<TRadioGroup>("rdoReserveTran")->ItemIndex());
    o.ItemTrans = std::max(0, find<TRadioGroup>("rdoItemTran")->ItemIndex());
    o.ReservePos = std::max(0, find<TRadioGroup>("rdoReservePos")->ItemIndex());
    return o;
}

void TfrmEditorOption::DoFormatChange() {
    // The sample is formatted with the page's values; the stored format options
    // stay as they are until OK.
    const TFormatOption shown = FormatControls();
    const bool perLine = shown.ItemReturn == 0;
    find<TRadioGroup>("rdoCommaPos")->setEnabled(perLine);
    find<TRadioGroup>("rdoAndPos")->setEnabled(perLine);
    txtFormat->SetText(FormatSQLText(tr("/* 表示サンプル */") + kSampleSQL, SqlFormatOptionsOf(shown)));
}

void TfrmEditorOption::pnlColorClick(QPushButton* panel) {
    TColor color = panel->property("color").toInt();
    if (ExecuteColorDialog(this, color)) {
        setPanelColor(panel, color);
        const bool fore = panel->objectName() == QLatin1String("pnlForeColor");
        find<TqzCheckBox>(fore ? "chkSameColorFC" : "chkSameColorBC")->setChecked(false);
        DoOptionChange();
    }
}

void TfrmEditorOption::btnInitReservewordClick() {
    if (ShowMessageBox(tr("予約語を初期値に戻しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    QStringList words = BuiltInReservedWords();
    words.sort(Qt::CaseInsensitive);
    txtReserve->setPlainText(words.join(QLatin1Char('\n')));
}

void TfrmEditorOption::keyPressEvent(QKeyEvent* e) {
    QWidget* focus = focusWidget();
    const bool onPanel = focus && (focus->objectName() == QLatin1String("pnlForeColor") ||
                                   focus->objectName() == QLatin1String("pnlBackColor"));
    if (onPanel && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        pnlColorClick(static_cast<QPushButton*>(focus));
        return;
    }
    // Esc is Cancel (the dialog's own handling: reject).
    QDialog::keyPressEvent(e);
}

// The controls bound to the settings they show: the working settings (taken
// back on every change, so the sample follows), the code-assist settings (taken
// back on OK) and the format options (read back through FormatControls).
void TfrmEditorOption::bindFields() {
    using S = TEditorSettings;
    auto spin = [this](const char* name) { return find<QSpinBox>(name); };
    auto check = [this](const char* name) { return find<TqzCheckBox>(name); };
    for (auto [name, field] : {std::pair{"spnFontSize", &S::FontSize},
                               {"spnTabSize", &S::TabSize},
                               {"spnMarginLine", &S::MarginLine},
                               {"spnMarginChar", &S::MarginChar},
                               {"spnMarginTop", &S::MarginTop},
                               {"spnMarginLeft", &S::MarginLeft}})
        m_work.Spin(spin(name), L_wWork, field);
    // A wrap length under 30 is not taken: the stored one stays.
    auto* wrapLength = spin("spnWarpLength");
    m_work.Add([this, wrapLength] { wrapLength->setValue(L_wWork.WrapByte); },
               [this, wrapLength] {
                   if (wrapLength->value() >= 30)
                       L_wWork.WrapByte = wrapLength->value();
               });
    for (auto [name, field] : {std::pair{"chkWordWrap", &S::WordWrap},
                               {"chkLeftBarVisible", &S::LBarVisible},
                               {"chkZeroBase", &S::LBarZeroBase},
                               {"chkZeroLead", &S::LBarZeroLead},
                               {"chkRulerVisible", &S::RulerVisible}})
        m_work.Bool(check(name), L_wWork, field);
    auto* rulerRange = find<TRadioGroup>("rdoRulerRange");
    m_work.Add([this, rulerRange] { rulerRange->setItemIndex(L_wWork.RulerSize == 8 ? 1 : 0); },
               [this, rulerRange] { L_wWork.RulerSize = rulerRange->ItemIndex() == 1 ? 8 : 10; });
    for (auto [name, field] : {std::pair{"chkFreeCaret", &S::FreeCaret},
                               {"chkAutoIndent", &S::AutoIndent},
                               {"chkBackSpaceUnIndent", &S::BackSpaceUnIndent},
                               {"chkInTab", &S::InTab},
                               {"chkNextLine", &S::NextLine},
                               {"chkTabIndent", &S::TabIndent},
                               {"chkSoftTab", &S::SoftTab},
                               {"chkSelMove", &S::SelMove}})
        m_work.Bool(check(name), L_wWork, field);

    using C = TCodeAssistOption;
    m_form.Bool(check("chkCodeAssistCallOfDot"), G_CodeAssistOption, &C::CodeAssistCallOfDot);
    m_form.Bool(check("chkCodeAssistDelayShow"), G_CodeAssistOption, &C::CodeAssistDelayShow);
    m_form.Spin(spin("spnCodeAssistDelayTime"), G_CodeAssistOption, &C::CodeAssistDelayTime);

    auto* indent = find<TqzNumEdit>("txtIndent");
    m_form.Add([indent] { indent->setValueInt(G_FormatOption.Indent); }, {});
    for (auto [name, field] : {std::pair{"rdoItemReturn", &TFormatOption::ItemReturn},
                               {"rdoCommaPos", &TFormatOption::CommaPos},
                               {"rdoAndPos", &TFormatOption::AndPos},
                               {"rdoReserveTran", &TFormatOption::ReserveTrans},
                               {"rdoItemTran", &TFormatOption::ItemTrans},
                               {"rdoReservePos", &TFormatOption::ReservePos}}) {
        auto* group = find<TRadioGroup>(name);
        m_form.Add([group, field] { group->setItemIndex(G_FormatOption.*field); }, {});
    }
}

// What OK checks, in this order; the first that fails keeps the dialog open.
void TfrmEditorOption::addChecks() {
    auto* delay = find<QSpinBox>("spnCodeAssistDelayTime");
    m_form.AddCheck(delay, [delay]() -> QString {
        return delay->value() < 200 || delay->value() > 5000
                   ? tr("コード補完遅延(ミリ秒)は200以上5000以下の整数で入力して下さい。")
                   : QString();
    });
    m_form.AddCheck(
        txtReserve,
        [this]() -> QString {
            for (const QString& line : txtReserve->toPlainText().split(QLatin1Char('\n'))) {
                const QString word = line.trimmed();
                if (word.contains(QRegularExpression(QStringLiteral("\\s"))))
                    return tr("予約語に空白が含まれているため登録できません。(%1)").arg(word);
            }
            return QString();
        },
        0);
}

void TfrmEditorOption::StoreSettings(TEditorSettings& io_wEditorProp) {
    ApplyToSample();
    m_form.Store();

    QStringList words = ReserveWordLines(txtReserve->toPlainText());
    // In the order the option store keeps the list when it loads it.
    words.sort(Qt::CaseInsensitive);
    G_ReservedWords = words;
    L_wWork.ReservedWords = words;

    io_wEditorProp = L_wWork;
    io_wEditorProp.BothScrollBars = true;

    G_FormatOption = FormatControls();
    // The dialog's one write comes last: a settings file that cannot be
    // written takes nothing of what OK confirmed out of this run (the exit's
    // save writes it all again).
    StoreReservedWords();
}

bool TfrmEditorOption::ShowWindow(TEditorSettings& io_wEditorProp, QWidget* owner) {
    QPointer<TfrmEditorOption> dialog = new TfrmEditorOption(owner);
    dialog->L_wEnableEvent = false;
    dialog->L_wWork = io_wEditorProp;
    dialog->L_wWork.ReservedWords = G_ReservedWords;
    dialog->find<TqzListBox>("lstFontName")->addItems(FontFamilyList());
    dialog->pagEditor->setCurrentIndex(epDisplay);
    dialog->LoadControls();
    dialog->DoFormatChange();
    dialog->ApplyToSample();
    dialog->L_wEnableEvent = true;

    const bool ok = qzo::platform::execModal(dialog) == QDialog::Accepted;
    const auto free = qScopeGuard([&dialog] { delete dialog.data(); });
    if (ok && dialog)
        dialog->StoreSettings(io_wEditorProp);
    return ok;
}

bool ExecuteEditorOptions(QWidget* owner) {
    // A failed write of the settings is told by the command's handler, once
    // the open editors show what the user confirmed.
    std::exception_ptr notWritten;
    try {
        if (!TfrmEditorOption::ShowWindow(G_EditorSettings, owner))
            return false;
    } catch (const qzo::platform::ERegistryException&) {
        notWritten = std::current_exception();
    }
    ApplyMemoSettingsToOpenEditors();
    if (notWritten)
        std::rethrow_exception(notWritten);
    // Saved at once, not only at exit: a crash or a kill must not lose them.
    SaveOptions();
    return true;
}

}  // namespace qzo::shell
