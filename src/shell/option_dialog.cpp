#include "shell/option_dialog.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/option_store.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/key_map.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/tree_view.h"
#include "platform/dialogs.h"
#include "shell/desktop_scheme.h"
#include "shell/edit_commands.h"
#include "shell/image_list.h"
#include "sql/ai_client.h"
#include "sqltext/sql_formatter.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using namespace qzo::sqltext;

using namespace qzo::app;

using namespace qzo::controls;
namespace qzo::shell {

namespace mb = qzo::platform::mb;

// ---------------------------------------------------------------------------
// TRadioGroup

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                         QWidget* parent, int columns)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    auto* grid = new QGridLayout(this);
    auto* group = new QButtonGroup(this);
    const int perColumn = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new TqzRadioButton(items[i], this);
        button->setObjectName(name + QString::number(i));
        group->addButton(button, i);
        grid->addWidget(button, i % perColumn, i / perColumn);
        m_buttons << button;
        connect(button, &QAbstractButton::clicked, this, [this] { emit Click(); });
    }
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < m_buttons.size()) {
        m_buttons[index]->setChecked(true);
        return;
    }
    for (TqzRadioButton* button : m_buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// ---------------------------------------------------------------------------

namespace {

const QString kSampleFontText = QStringLiteral("ABCxzy\nあいう亜井宇");
const char* const kFolderPrompt = QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "出力先を選択して下さい。");

QString columnLetters(int index) {
    // 0 = "A", 25 = "Z", 26 = "AA", ... 255 = "IV"
    QString s;
    if (index >= 26)
        s += QChar(u'A' + index / 26 - 1);
    s += QChar(u'A' + index % 26);
    return s;
}

struct ShortcutRoot {
    const char* caption;
    std::vector<const char*> actions;
};

const std::vector<ShortcutRoot>& shortcutRoots() {
    static const std::vector<ShortcutRoot> roots = {
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ファイルメニュー"),
         {"actDBCommit", "actDBRollback", "actDBLogon", "actDBLogoff", "actFileExit"}},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "編集メニュー"),
         {"actEditUndo",      "actEditRedo",      "actEditCut",        "actEditCopy",      "actEditPaste",
          "actEditDelete",    "actEditSelectAll", "actEditSelectMode", "actEditFind",      "actEditFindNext",
          "actEditFindPrev",  "actEditFindClear", "actEditReplace",    "actEditJump",      "actEditUpperCase",
          "actEditLowerCase", "actEditHanToZen",  "actEditZenToHan",   "actEditIndentF",   "actEditIndentR",
          "actEditComment",   "actEditFormat",    "actEditMacroRec",   "actEditMacroExec", "actEditMacroSave",
          "actEditMacroLoad", "actEditJumpDefine"}},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "オブジェクトリストメニュー"),
         {"actNew",         "actOpen",   "actRename",   "actOpenDefine", "actOpenSource", "actOpenData",
          "actOpenDataTop", "actExec",   "actCompile",  "actScript",     "actPrint",      "actSynonym",
          "actCross",       "actMatrix", "actGrant",    "actAnalyze",    "actComment",    "actDelete",
          "actGrep",        "actExport", "actExportdp", "actLoad"}},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "表示メニュー"),
         {"actViewSQL", "actViewScript", "actViewField", "actViewTemplate"}},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "管理メニュー"),
         {"actAdminUser", "actAdminStorage", "actAdminSession", "actAdminLock", "actAdminDatabase",
          "actAdminCDB", "actAdminInMemory", "actAdminPerform", "actAdminDustBox", "actAdminExport",
          "actAdminExportdp", "actAdminImport", "actAdminImportdp", "actAdminLoad", "actAdminStatsPack"}},
        {QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ツールメニュー"),
         {"actToolCommandSetup", "actToolReportSetup", "actViewComp", "actToolIndexAdviser",
          "actViewSQLCatch", "actViewSQLCRUD", "actToolDBTest", "actToolOption", "actToolEditorOption",
          "actToolScriptOption"}},
    };
    return roots;
}

// Captions of the commands whose windows this build does not make yet: the tree
// lists them under their own names, greyed, instead of their program names.
QString plannedActionCaption(const QString& action) {
    static const QHash<QString, const char*> captions = {
        {QStringLiteral("actDBCommit"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "コミット(&C)")},
        {QStringLiteral("actDBRollback"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ロールバック(&R)")},
        {QStringLiteral("actDBLogon"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "データベース接続(&L)")},
        {QStringLiteral("actDBLogoff"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "データベース切断(&D)")},
        {QStringLiteral("actFileExit"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "終了(&X)")},
        {QStringLiteral("actNew"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "新規作成(&N)")},
        {QStringLiteral("actOpen"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "開く(&O)")},
        {QStringLiteral("actRename"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "名前の変更(&M)")},
        {QStringLiteral("actOpenDefine"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "定義情報を開く")},
        {QStringLiteral("actOpenSource"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ソースを開く")},
        {QStringLiteral("actOpenData"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "データを開く")},
        {QStringLiteral("actOpenDataTop"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "データを開く(件数指定)")},
        {QStringLiteral("actExec"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "実行(&E)")},
        {QStringLiteral("actCompile"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "再コンパイル(&C)")},
        {QStringLiteral("actScript"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "スクリプト出力(&S)")},
        {QStringLiteral("actPrint"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "印刷(&P)")},
        {QStringLiteral("actSynonym"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "シノニム作成(&Y)")},
        {QStringLiteral("actCross"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "相関 - クロスリファレンス(&F)")},
        {QStringLiteral("actMatrix"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "マトリックス表(&M)")},
        {QStringLiteral("actGrant"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "権限(&G)")},
        {QStringLiteral("actAnalyze"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "統計情報(&A)")},
        {QStringLiteral("actComment"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "コメントチェック(&O)")},
        {QStringLiteral("actDelete"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "削除(&D)")},
        {QStringLiteral("actGrep"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "全文検索")},
        {QStringLiteral("actExport"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "エクスポート(&R)")},
        {QStringLiteral("actExportdp"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "エクスポート DataPump(&F)")},
        {QStringLiteral("actLoad"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ロード(&L)")},
        {QStringLiteral("actViewSQL"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "SQL実行(&S)")},
        {QStringLiteral("actViewScript"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "スクリプト実行")},
        {QStringLiteral("actViewField"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "表・列")},
        {QStringLiteral("actViewTemplate"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "SQLテンプレート")},
        {QStringLiteral("actAdminUser"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ユーザー情報(&U)")},
        {QStringLiteral("actAdminStorage"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "表領域情報(&T)")},
        {QStringLiteral("actAdminSession"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "セッション情報(&S)")},
        {QStringLiteral("actAdminLock"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ロック情報(&L)")},
        {QStringLiteral("actAdminDatabase"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "データベース情報(&D)")},
        {QStringLiteral("actAdminCDB"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "コンテナDB情報(&C)")},
        {QStringLiteral("actAdminInMemory"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "インメモリ情報(&M)")},
        {QStringLiteral("actAdminPerform"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "パフォーマンス情報(&Q)")},
        {QStringLiteral("actAdminDustBox"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ごみ箱(&R)")},
        {QStringLiteral("actAdminExport"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "エクスポート(&E)")},
        {QStringLiteral("actAdminExportdp"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "エクスポート DataPump(&F)")},
        {QStringLiteral("actAdminImport"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "インポート(&I)")},
        {QStringLiteral("actAdminImportdp"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "インポート DataPump(&J)")},
        {QStringLiteral("actAdminLoad"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ロード(&O)")},
        {QStringLiteral("actAdminStatsPack"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "STATSPACK(&P)")},
        {QStringLiteral("actToolCommandSetup"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "ユーザー定義コマンドの登録(&M)")},
        {QStringLiteral("actToolReportSetup"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "レポート定義の登録(&R)")},
        {QStringLiteral("actViewComp"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "オブジェクト比較(&C)")},
        {QStringLiteral("actToolIndexAdviser"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "インデックスアドバイザ(&I)")},
        {QStringLiteral("actViewSQLCatch"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "SQLキャッチ(&T)")},
        {QStringLiteral("actViewSQLCRUD"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "テーブルアクセス表(&A)")},
        {QStringLiteral("actToolDBTest"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "DB負荷テスト(&D)")},
        {QStringLiteral("actToolOption"), QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "オプション(&P)...")},
        {QStringLiteral("actToolEditorOption"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "エディタオプション(&E)...")},
        {QStringLiteral("actToolScriptOption"),
         QT_TRANSLATE_NOOP("qzo::shell::TfrmOption", "スクリプト出力オプション(&S)...")},
    };
    if (const auto it = captions.constFind(action); it != captions.constEnd())
        return QCoreApplication::translate("qzo::shell::TfrmOption", *it);
    const QString edit = EditActionCaption(action);
    return edit.isEmpty() ? action.mid(3) : edit;
}

TShortcutOption* shortcutOption(const QString& action) {
    for (TShortcutOption& option : G_Shortcuts)
        if (option.action == action)
            return &option;
    return nullptr;
}

QAction* hostAction(const QString& name) {
    // The main window owns the actions; it is the application's main widget.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QAction* action = top->findChild<QAction*>(name))
            return action;
    return nullptr;
}

// Whether a command of the main window that the tree does not list (the refresh,
// a user command) holds the key: Qt drops a key that two commands of one window
// hold, so neither would run. The help key gives way to a command on F1 (the
// main window takes it off), and a key a child window holds for itself is no
// clash: the main window gives it up while that window is active.
bool heldOutsideTree(const QKeySequence& key) {
    QSet<QString> listed;
    for (const ShortcutRoot& root : shortcutRoots())
        for (const char* name : root.actions)
            listed.insert(QString::fromLatin1(name));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        if (!main)
            continue;
        const QMdiArea* area = main->findChild<QMdiArea*>();
        for (const QAction* action : main->findChildren<QAction*>()) {
            if (action->shortcut() != key || listed.contains(action->objectName()) ||
                action->objectName() == QLatin1String("actHelpContext") ||
                (action->shortcutContext() != Qt::WindowShortcut &&
                 action->shortcutContext() != Qt::ApplicationShortcut))
                continue;
            bool inChild = false;
            for (const QObject* p = action->parent(); p && !inChild; p = p->parent())
                inChild = p == area;
            if (!inChild)
                return true;
        }
    }
    return false;
}

// The keys a shortcut may be made of, by their virtual-key code: digits and
// letters (only with Shift, Ctrl or Alt), F1 to F10 and the punctuation keys.
// Answers the unshifted key of the code, 0 for a key that cannot be assigned.
int shortcutKey(int key, Qt::KeyboardModifiers modifiers, bool* needsModifier) {
    const int vk = virtualKeyFromQt(key, modifiers.testFlag(Qt::KeypadModifier)).vk;
    *needsModifier = vk >= 0x30 && vk <= 0x5A;
    const bool taken = *needsModifier || (vk >= 0x70 && vk <= 0x79) || (vk >= 0xBA && vk <= 0xBE) ||
                       (vk >= 0xC0 && vk <= 0xDD) || vk == 0xDF;
    return taken ? qtKeyFromVirtualKey(vk) : 0;
}

QString defaultOf(const QString& valueName) {
    for (const auto& field : OptionFields())
        if (field.name == valueName) {
            QString text = field.def.toString();
            text.replace(QLatin1String(kDocDirMark), G_sDocDir);
            text.replace(QLatin1String(kDataDirMark), G_sDataDir);
            text.replace(QLatin1String(kOracleHomeMark), G_sRegOracleHome);
            return text;
        }
    return QString();
}

}  // namespace

// ---------------------------------------------------------------------------
// TfrmOption

template <class T> T* TfrmOption::make(const char* name, QWidget* parent) {
    T* widget = new T(parent ? parent : this);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString TfrmOption::FolderText(const QString& text) {
    QString folder = text;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) {
        folder = folder.trimmed();
        if (folder.isEmpty())
            return QString();
        folder += QLatin1Char('/');
    }
    // "~" is the home folder, as a shell reads it. Kept as typed it would be a
    // folder "~" below wherever the program was started, which the SQL history
    // makes and fills. Another user's "~name" is left as typed.
    if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    return folder;
}

QString TfrmOption::OciLibraryPath(const QString& oracleHome) {
    QString home = oracleHome;
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home + QStringLiteral("lib/libclntsh.so");
}

QString TfrmOption::GetProgramPath() {
    if (!G_Option.SQLPlus.isEmpty() && QFileInfo(G_Option.SQLPlus).isFile())
        return G_Option.SQLPlus;
    QString home;
    if (qzo::app::catalog().Has<SvcOracleHomeInUse>())
        home = qzo::app::catalog().Get<SvcOracleHomeInUse>()();
    else
        home = G_Option.OracleHome.isEmpty() ? G_sRegOracleHome : G_Option.OracleHome;
    if (home.isEmpty())
        return QString();
    const QString path = QDir(home).filePath(QStringLiteral("bin/sqlplus"));
    return QFileInfo(path).isFile() ? path : QString();
}

TfrmOption::TfrmOption(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(tr("オプション"));
    // Left through OK or Cancel (Esc is Cancel): no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(this);
    pagOption = make<QTabWidget>("pagOption");
    layout->addWidget(pagOption);
    auto* buttons = new TDialogButtonRow(this, kHelpContext, m_form, pagOption);
    layout->addWidget(buttons);
    btnOk = buttons->btnOk;
    btnCancel = buttons->btnCancel;
    btnHelp = buttons->btnHelp;

    buildPages();
    addChecks();
    // As large as the pages want, as far as the screen (and 1280x720) allows; the
    // pages scroll in what is left.
    resize(FitDialogSize(this, sizeHint()));
    btnOk->setFocus();
}

// --- binding helpers ----------------------------------------------------------

TqzCheckBox* TfrmOption::check(QLayout* layout, const char* name, const char* caption,
                               bool TqzOption::*field) {
    auto* box = make<TqzCheckBox>(name);
    box->setText(tr(caption));
    if (layout)
        layout->addWidget(box);
    m_form.Bool(box, G_Option, field);
    return box;
}

TqzNumEdit* TfrmOption::number(const char* name, int TqzOption::*field, int digits) {
    auto* edit = make<TqzNumEdit>(name);
    edit->setAllowMinus(false);
    edit->setMaxLength(digits);
    edit->setMaximumWidth(QFontMetrics(edit->font()).horizontalAdvance(QLatin1Char('0')) * (digits + 2) + 16);
    m_form.Int(edit, G_Option, field);
    return edit;
}

TqzStrEdit* TfrmOption::text(const char* name, QString TqzOption::*field) {
    auto* edit = make<TqzStrEdit>(name);
    m_form.Text(edit, G_Option, field);
    return edit;
}

TRadioGroup* TfrmOption::radio(const char* name, const char* caption, const QStringList& items,
                               int TqzOption::*field, int columns) {
    return radio(
        name, caption, items, [field] { return G_Option.*field; }, [field](int v) { G_Option.*field = v; },
        columns);
}

TRadioGroup* TfrmOption::radio(const char* name, const char* caption, const QStringList& items,
                               std::function<int()> get, std::function<void(int)> set, int columns) {
    auto* group = new TRadioGroup(QString::fromLatin1(name), tr(caption), items, this, columns);
    m_form.Add([group, get] { group->setItemIndex(get()); }, [group, set] { set(group->ItemIndex()); });
    return group;
}

TqzComboBox* TfrmOption::combo(const char* name, const QStringList& items, int TqzOption::*field) {
    auto* box = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    m_form.Index(box, G_Option, field);
    return box;
}

TqzStrEdit* TfrmOption::folder(const char* name, QString TqzOption::*field, const char* valueName,
                               QHBoxLayout** row, const QString& prompt) {
    auto* edit = make<TqzStrEdit>(name);
    const QString value = QString::fromLatin1(valueName);
    // The folder rule: a folder ends in a separator. An empty field would name the
    // root folder; it falls back to the option's default folder instead.
    m_form.Add([edit, field] { edit->setText(G_Option.*field); },
               [edit, field, value] {
                   QString folderText = FolderText(edit->text());
                   if (folderText.isEmpty())
                       folderText = defaultOf(value);
                   edit->setText(folderText);
                   G_Option.*field = folderText;
               });
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(name).mid(3));
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [this, edit, prompt] { chooseFolder(edit, prompt); });
    *row = new QHBoxLayout;
    (*row)->addWidget(edit, 1);
    (*row)->addWidget(button);
    return edit;
}

namespace {
QLabel* label(const char* text, QWidget* parent) {
    return new QLabel(TfrmOption::tr(text), parent);
}
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* layout = new QHBoxLayout;
    for (QWidget* w : widgets)
        layout->addWidget(w);
    if (stretch)
        layout->addStretch();
    return layout;
}
QGroupBox* group(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QGroupBox(TfrmOption::tr(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}
// A font list shows the stored name selected when it is installed, else nothing.
void selectFontName(TqzListBox* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    list->clearSelection();
    list->setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

// A font is stored only when the user chose one: the list's current item alone
// is not a choice (a list that takes the focus makes its first item current).
void storeFontName(TqzListBox* list, QString& name) {
    const auto selected = list->selectedItems();
    if (selected.size() == 1)
        name = selected.first()->text();
}

QPlainTextEdit* fontSample(const char* name, QWidget* parent) {
    auto* sample = new QPlainTextEdit(parent);
    sample->setObjectName(QString::fromLatin1(name));
    sample->setReadOnly(true);
    sample->setPlainText(kSampleFontText);
    sample->setFixedHeight(64);
    sample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return sample;
}
}  // namespace

// --- pages --------------------------------------------------------------------

void TfrmOption::buildPages() {
    const struct {
        const char* name;
        const char* caption;
        QWidget* (TfrmOption::*build)();
    } pages[] = {
        {"tabObjectList", QT_TR_NOOP("オブジェクトリスト"), &TfrmOption::buildObjectListPage},
        {"tabDefine", QT_TR_NOOP("定義情報"), &TfrmOption::buildDefinePage},
        {"tabSQL", QT_TR_NOOP("SQL実行"), &TfrmOption::buildSqlPage},
        {"tabQuery", QT_TR_NOOP("データ"), &TfrmOption::buildQueryPage},
        {"TabFormat", QT_TR_NOOP("整形出力"), &TfrmOption::buildFormatPage},
        {"tabKey", QT_TR_NOOP("キー操作"), &TfrmOption::buildKeyPage},
        {"tabOutput", QT_TR_NOOP("外部出力"), &TfrmOption::buildOutputPage},
        {"tabOutput2", QT_TR_NOOP("外部出力2"), &TfrmOption::buildOutput2Page},
        {"tabOther", QT_TR_NOOP("詳細設定"), &TfrmOption::buildOtherPage},
        {"tabOther2", QT_TR_NOOP("詳細設定2"), &TfrmOption::buildOther2Page},
    };
    int index = 0;
    for (const auto& page : pages) {
        QWidget* body = (this->*page.build)();
        body->setObjectName(QString::fromLatin1(page.name));
        // Each page scrolls when the screen is too small for it.
        QWidget* widget = MakeScrollingPage(body, pagOption);
        pagOption->addTab(widget, tr(page.caption));
        m_pages[index++] = widget;
    }
    // The format settings are edited in the editor options; the page stays in step
    // but is never shown.
    pagOption->setTabVisible(4, false);
}

QWidget* TfrmOption::buildObjectListPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(radio("rdoSort", QT_TR_NOOP("ツリー順序"),
                       {tr("ユーザー → オブジェクトタイプ 順"), tr("オブジェクトタイプ → ユーザー 順")},
                       &TqzOption::TreeSort, 2));

    auto* grpObjType = group("grpObjType", QT_TR_NOOP("表示するオブジェクトタイプ"), page);
    auto* grid = new QGridLayout(grpObjType);
    const struct {
        const char* hint;
        bool TqzOption::*field;
    } types[] = {
        {QT_TR_NOOP("テーブル"), &TqzOption::ShowTable},
        {QT_TR_NOOP("インデックス"), &TqzOption::ShowIndex},
        {QT_TR_NOOP("ビュー"), &TqzOption::ShowView},
        {QT_TR_NOOP("JAVAソース"), &TqzOption::ShowJavaS},
        {QT_TR_NOOP("JAVAクラス"), &TqzOption::ShowJavaC},
        {QT_TR_NOOP("JAVAリソース"), &TqzOption::ShowJavaR},
        {QT_TR_NOOP("プロシージャ"), &TqzOption::ShowProc},
        {QT_TR_NOOP("ファンクション"), &TqzOption::ShowFunc},
        {QT_TR_NOOP("パッケージ"), &TqzOption::ShowPack},
        {QT_TR_NOOP("パッケージボディ"), &TqzOption::ShowPackB},
        {QT_TR_NOOP("タイプ"), &TqzOption::ShowType},
        {QT_TR_NOOP("タイプボディ"), &TqzOption::ShowTypeB},
        {QT_TR_NOOP("トリガー"), &TqzOption::ShowTrigger},
        {QT_TR_NOOP("シーケンス"), &TqzOption::ShowSeq},
        {QT_TR_NOOP("クラスタ"), &TqzOption::ShowCluster},
        {QT_TR_NOOP("シノニム"), &TqzOption::ShowSynonym},
        {QT_TR_NOOP("マテリアライズドビュー"), &TqzOption::ShowMView},
        {QT_TR_NOOP("マテリアライズドビューログ"), &TqzOption::ShowMViewlog},
        {QT_TR_NOOP("リフレッシュグループ"), &TqzOption::ShowRefresh},
        {QT_TR_NOOP("データベースリンク"), &TqzOption::ShowDBLink},
        {QT_TR_NOOP("ライブラリ"), &TqzOption::ShowLibrary},
        {QT_TR_NOOP("制約"), &TqzOption::ShowConst},
    };
    int i = 0;
    for (const auto& type : types) {
        auto* button = new QToolButton(grpObjType);
        button->setObjectName(QStringLiteral("btnObjType%1").arg(i + 1));
        button->setCheckable(true);
        button->setToolTip(tr(type.hint));
        // The object-type pictures 45 to 66, in the order of the types.
        button->setIcon(ObjectKindIcon(45 + i));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        grid->addWidget(button, 0, i);
        m_objTypeButtons << button;
        const auto field = type.field;
        m_form.Bool(button, G_Option, field);
        ++i;
    }
    grid->setColumnStretch(int(std::size(types)), 1);
    v->addWidget(grpObjType);

    check(v, "chkUserFirst", QT_TR_NOOP("接続ユーザーを一番最初に表示する"), &TqzOption::UserFirst);
    check(v, "chkData", QT_TR_NOOP("オブジェクト固有の詳細情報を表示する"), &TqzOption::TreeData);
    check(v, "chkProgress", QT_TR_NOOP("一覧表示中の途中経過を表示する"), &TqzOption::Progress);
    check(v, "chkRowSelect", QT_TR_NOOP("オブジェクト選択時、行全体を反転する"), &TqzOption::RowSelect);
    check(v, "chkDelErr", QT_TR_NOOP("オブジェクト一括削除時のエラーを無視する"), &TqzOption::DelErr);
    auto* chkFind = check(v, "chkFind", QT_TR_NOOP("絞り込み検索機能を表示する"), &TqzOption::Find);
    auto* chkFindAuto =
        check(nullptr, "chkFindAuto", QT_TR_NOOP("総称検索を行う ( LIKE '%検索値%' )"), &TqzOption::FindAuto);
    auto* indent = new QHBoxLayout;
    indent->addSpacing(20);
    indent->addWidget(chkFindAuto);
    v->addLayout(indent);
    check(v, "chkShowFragment", QT_TR_NOOP("断片化の割合を初期表示 (インデックス一覧)"),
          &TqzOption::ShowFragment);
    v->addStretch();
    connect(chkFind, &QCheckBox::toggled, this, [this] { chkFindClick(); });
    return page;
}

QWidget* TfrmOption::buildDefinePage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(label(QT_TR_NOOP("各種オブジェクト定義画面の、共通設定を入力します。"), page));
    auto* cmbOpenMode = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, this);
    cmbOpenMode->setObjectName(QStringLiteral("cmbOpenMode"));
    cmbOpenMode->addItems({tr("定義情報"), tr("ソース情報"), tr("データ")});
    m_form.Add([cmbOpenMode] { cmbOpenMode->setCurrentIndex(int(G_Option.OpenMode)); },
               [cmbOpenMode] { G_Option.OpenMode = TOpenMode(cmbOpenMode->currentIndex()); });
    v->addLayout(row({label(QT_TR_NOOP("初期表示タブ"), page), cmbOpenMode}));
    check(v, "chkShowDDL", QT_TR_NOOP("定義変更時に実行される DDL 文を表示する"), &TqzOption::ShowDDL);
    check(v, "chkShowStorageSource", QT_TR_NOOP("SQL文に領域情報を含める"), &TqzOption::ShowStorageSource);
    check(v, "chkShowColumnSource", QT_TR_NOOP("SQL文に項目名を含める(VIEW)"), &TqzOption::ShowColumnSource);
    check(v, "chkCloseDDL", QT_TR_NOOP("定義変更時にエラーが発生しなかった場合、自動で DDL 実行画面を閉じる"),
          &TqzOption::CloseDDL);
    check(v, "chkBackupData", QT_TR_NOOP("テーブル再作成時に、データ退避テーブルを作成する"),
          &TqzOption::BackupData);
    check(v, "chkDefaultAutoQuote",
          QT_TR_NOOP("省略時値に文字列を指定した際、シングルクォーテーションを自動付加する(TABLE)"),
          &TqzOption::DefaultAutoQuote);
    check(v, "chkPurgeTable", QT_TR_NOOP("テーブル再作成時の DROP TABLE 文に PURGE オプションを付加する"),
          &TqzOption::PurgeTable);

    // The two source-backup groups differ only in their names and fields.
    struct SourceGroup {
        const char *grp, *chk, *dialog, *renum, *head, *dir, *dirValue, *max, *caption;
        bool TqzOption::*on;
        bool TqzOption::*fDialog;
        bool TqzOption::*fRenum;
        bool TqzOption::*fHead;
        QString TqzOption::*fDir;
        int TqzOption::*fMax;
    };
    const SourceGroup groups[] = {
        {"grpBeforeSource", "chkBeforeSource", "chkBeforeSrcDialog", "chkBeforeSrcRenum", "chkBeforeSrcHead",
         "txtBeforeSource", "SaveBeforeSrcDir", "txtBeforeRenumMax", QT_TR_NOOP("変更前のソースを保存する"),
         &TqzOption::SaveBeforeSrc, &TqzOption::SaveBeforeSrcDialog, &TqzOption::SaveBeforeSrcRenum,
         &TqzOption::SaveBeforeSrcHead, &TqzOption::SaveBeforeSrcDir, &TqzOption::SaveBeforeSrcRenumMax},
        {"grpAfterSource", "chkAfterSource", "chkAfterSrcDialog", "chkAfterSrcRenum", "chkAfterSrcHead",
         "txtAfterSource", "SaveAfterSrcDir", "txtAfterRenumMax", QT_TR_NOOP("変更後のソースを保存する"),
         &TqzOption::SaveAfterSrc, &TqzOption::SaveAfterSrcDialog, &TqzOption::SaveAfterSrcRenum,
         &TqzOption::SaveAfterSrcHead, &TqzOption::SaveAfterSrcDir, &TqzOption::SaveAfterSrcRenumMax},
    };
    for (const SourceGroup& g : groups) {
        auto* box = group(g.grp, "", page);
        auto* gv = new QVBoxLayout(box);
        auto* chk = check(gv, g.chk, g.caption, g.on);
        auto* flags = new QHBoxLayout;
        check(flags, g.dialog, QT_TR_NOOP("ダイアログ表示"), g.fDialog);
        check(flags, g.renum, QT_TR_NOOP("自動採番"), g.fRenum);
        check(flags, g.head, QT_TR_NOOP("修正履歴"), g.fHead);
        flags->addStretch();
        gv->addLayout(flags);
        QHBoxLayout* dirRow = nullptr;
        folder(g.dir, g.fDir, g.dirValue, &dirRow,
               QCoreApplication::translate("qzo::shell::TfrmOption", kFolderPrompt));
        dirRow->insertWidget(0, label(QT_TR_NOOP("出力先"), box));
        gv->addLayout(dirRow);
        auto* max = number(g.max, g.fMax, 3);
        gv->addLayout(row({label(QT_TR_NOOP("履歴数"), box), max}));
        v->addWidget(box);
        const bool before = QByteArray(g.chk) == "chkBeforeSource";
        connect(chk, &QCheckBox::toggled, this,
                [this, before] { before ? chkBeforeSourceClick() : chkAfterSourceClick(); });
    }
    v->addStretch();
    return page;
}

QWidget* TfrmOption::buildSqlPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* grpSqlBuilder = group("grpSqlBuilder", QT_TR_NOOP("SQLビルダ"), page);
    auto* bh = new QHBoxLayout(grpSqlBuilder);
    const struct {
        const char *grp, *caption, *list, *size, *sample;
        QString TqzOption::*name;
        int TqzOption::*fSize;
        TqzListBox** listOut;
        TqzNumEdit** sizeOut;
        QPlainTextEdit** sampleOut;
    } fonts[] = {
        {"grpDiagram", QT_TR_NOOP(" ダイアグラム部 "), "lstDiagramFontName", "txtDiagramFontSize",
         "txtDiagramFontSample", &TqzOption::DiagramFontName, &TqzOption::DiagramFontSize,
         &m_lstDiagramFontName, &m_txtDiagramFontSize, &m_txtDiagramFontSample},
        {"grpGrid", QT_TR_NOOP(" グリッド部 "), "lstGridFontName", "txtGridFontSize", "txtGridFontSample",
         &TqzOption::GridFontName, &TqzOption::GridFontSize, &m_lstGridFontName, &m_txtGridFontSize,
         &m_txtGridFontSample},
    };
    for (const auto& f : fonts) {
        auto* box = group(f.grp, f.caption, grpSqlBuilder);
        auto* gv = new QVBoxLayout(box);
        auto* list = make<TqzListBox>(f.list, box);
        list->setFixedHeight(110);
        auto* size = number(f.size, f.fSize, 3);
        auto* sample = fontSample(f.sample, box);
        gv->addWidget(list);
        gv->addLayout(row({label(QT_TR_NOOP("サイズ(pt)"), box), size}));
        gv->addWidget(label(QT_TR_NOOP("サンプル"), box));
        gv->addWidget(sample);
        bh->addWidget(box);
        *f.listOut = list;
        *f.sizeOut = size;
        *f.sampleOut = sample;
        const auto name = f.name;
        m_form.Add([list, name] { selectFontName(list, G_Option.*name); },
                   [list, name] { storeFontName(list, G_Option.*name); });
    }
    v->addWidget(grpSqlBuilder);
    v->addLayout(row({label(QT_TR_NOOP("SQL履歴数"), page), number("txtSQLBuf", &TqzOption::SQLBuf, 3)}));
    check(v, "chkUsePartial", QT_TR_NOOP("文字選択された範囲のSQLのみを実行する"), &TqzOption::UsePartial);
    check(v, "chkSQLCloseConfirm", QT_TR_NOOP("保存していないSQL文があるとき、画面を閉じる前に確認する"),
          &TqzOption::SQLCloseConfirm);
    auto* grpSqlPlusCommand = group("grpSqlPlusCommand", QT_TR_NOOP("SQL*Plusコマンド"), page);
    auto* gv = new QVBoxLayout(grpSqlPlusCommand);
    m_txtSQLPlusOP = make<TqzMemo>("txtSQLPlusOP", grpSqlPlusCommand);
    ApplyControlOptions(m_txtSQLPlusOP);
    m_txtSQLPlusOP->setFixedHeight(80);
    gv->addWidget(m_txtSQLPlusOP);
    auto* memo = m_txtSQLPlusOP;
    m_form.Add([memo] { memo->SetText(G_Option.SQLPlusOP); },
               [memo] {
                   // the lines joined by CR LF, whatever line ends the editor holds
                   static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
                   G_Option.SQLPlusOP = memo->Text().split(lineEnd).join(QStringLiteral("\r\n"));
               });
    v->addWidget(grpSqlPlusCommand);
    v->addStretch();
    return page;
}

QWidget* TfrmOption::buildQueryPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);

    auto* grpDataFont = group("grpDataFont", QT_TR_NOOP(" 結果表示 "), page);
    auto* fv = new QVBoxLayout(grpDataFont);
    m_lstDataFontName = make<TqzListBox>("lstDataFontName", grpDataFont);
    m_lstDataFontName->setFixedHeight(110);
    m_txtDataFontSize = number("txtDataFontSize", &TqzOption::DataFontSize, 3);
    m_txtDataFontSample = fontSample("txtDataFontSample", grpDataFont);
    fv->addWidget(m_lstDataFontName);
    fv->addLayout(row({label(QT_TR_NOOP("サイズ(pt)"), grpDataFont), m_txtDataFontSize}));
    fv->addWidget(label(QT_TR_NOOP("サンプル"), grpDataFont));
    fv->addWidget(m_txtDataFontSample);
    left->addWidget(grpDataFont);
    auto* dataList = m_lstDataFontName;
    m_form.Add([dataList] { selectFontName(dataList, G_Option.DataFontName); },
               [dataList] { storeFontName(dataList, G_Option.DataFontName); });
    left->addWidget(radio("rdoDataShowMode", QT_TR_NOOP("横方向出力時の表示方法"),
                          {tr("標準"), tr("左寄せ"), tr("右寄せ")}, &TqzOption::DataShowMode, 3));
    left->addLayout(row({label(QT_TR_NOOP("横方向出力時の列幅(字数)"), page),
                         number("txtDataColWidthH", &TqzOption::DataColWidthH, 3)}));
    left->addLayout(row({label(QT_TR_NOOP("縦方向出力時の最大列幅(字数)"), page),
                         number("txtDataColWidthV", &TqzOption::DataColWidthV, 3)}));
    left->addStretch();

    check(right, "chkDraw100ColOver", QT_TR_NOOP("100列以上表示する際に列幅調整を行う"),
          &TqzOption::Draw100ColOver);
    check(right, "chkShowWhereGrid", QT_TR_NOOP("抽出条件・ソート順設定画面を予め開いておく"),
          &TqzOption::ShowWhereGrid);
    check(right, "chkWhereAutoQuote",
          QT_TR_NOOP("抽出条件に文字列を指定した際、シングルクォーテーションを自動付加する"),
          &TqzOption::WhereAutoQuote);
    check(right, "chkUpdateToCommit", QT_TR_NOOP("データ編集時に自動的に COMMIT する"),
          &TqzOption::UpdateToCommit);
    check(right, "chkUpdateMode", QT_TR_NOOP("初期状態をデータ編集可能にする"), &TqzOption::UpdateMode);
    check(right, "chkShowNull", QT_TR_NOOP("NULL値を表示する"), &TqzOption::ShowNull);
    auto* cmbDateFormat = make<TqzComboBox>("cmbDateFormat");
    cmbDateFormat->setDropDownList(false);
    cmbDateFormat->addItems({QStringLiteral("yy/MM/dd"), QStringLiteral("yyyy/MM/dd"),
                             QStringLiteral("MM/dd/yy"), QStringLiteral("MM/dd/yyyy"),
                             QStringLiteral("dd/MM/yy"), QStringLiteral("dd/MM/yyyy")});
    auto* cmbTimeFormat = make<TqzComboBox>("cmbTimeFormat");
    cmbTimeFormat->setDropDownList(false);
    cmbTimeFormat->addItems({QStringLiteral("HH:mm:ss")});
    m_form.Add(
        [cmbDateFormat, cmbTimeFormat] {
            cmbDateFormat->setText(G_Option.DateFormat);
            cmbTimeFormat->setText(G_Option.TimeFormat);
        },
        [cmbDateFormat, cmbTimeFormat] {
            G_Option.DateFormat = cmbDateFormat->Text();
            G_Option.TimeFormat = cmbTimeFormat->Text();
            G_Option.TimeOracle = MakeOracleTimeFormat(G_Option.TimeFormat);
        });
    right->addLayout(row(
        {label(QT_TR_NOOP("日付"), page), cmbDateFormat, label(QT_TR_NOOP("時刻"), page), cmbTimeFormat}));
    right->addWidget(label(QT_TR_NOOP("NLS_DATE_FORMAT 設定"), page));
    right->addWidget(combo("cmbNLSDateFormat",
                           {tr("設定しない"), tr("前項で指定した日付と時刻両方の書式をセット"),
                            tr("前項で指定した日付書式のみをセット")},
                           &TqzOption::NLSDateFormat));
    right->addLayout(row({label(QT_TR_NOOP("件数を指定して開く場合の既定レコード件数"), page),
                          number("txtDefTopRecord", &TqzOption::DefTopRecord, 9)}));
    right->addLayout(row({label(QT_TR_NOOP("データ生成テストで表示する既定レコード件数"), page),
                          number("txtTestRecord", &TqzOption::TestRecord, 9)}));
    check(right, "chkAddStripe", QT_TR_NOOP("グリッドを一行ごとに色分けする"), &TqzOption::AddStripe);
    check(right, "chkExecSQLFormat",
          QT_TR_NOOP("指定した条件のSQL文をクリップボードに出力する際、整形して出力する"),
          &TqzOption::ExecSQLFormat);
    check(right, "chkInitShowDataGrid", QT_TR_NOOP("初期状態はデータを表示する"),
          &TqzOption::InitShowDataGrid);
    right->addStretch();
    return page;
}

QWidget* TfrmOption::buildFormatPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* txtIndent = make<TqzNumEdit>("txtIndent");
    txtIndent->setMaxLength(2);
    v->addLayout(row({label(QT_TR_NOOP("インデント"), page), txtIndent}));
    const QStringList conv{tr("大文字"), tr("小文字"), tr("変更しない")};
    const QStringList headTail{tr("行頭"), tr("行末")};
    auto* rdoItemReturn =
        new TRadioGroup(QStringLiteral("rdoItemReturn"), tr("項目の改行"), {tr("1行ずつ"), tr("なし")}, page);
    auto* rdoReserveTran = new TRadioGroup(QStringLiteral("rdoReserveTran"), tr("予約語の変換"), conv, page);
    auto* rdoItemTran = new TRadioGroup(QStringLiteral("rdoItemTran"), tr("項目の変換"), conv, page);
    auto* rdoCommaPos = new TRadioGroup(QStringLiteral("rdoCommaPos"), tr("カンマの位置"), headTail, page);
    auto* rdoAndPos = new TRadioGroup(QStringLiteral("rdoAndPos"), tr("AND(OR)の位置"), headTail, page);
    auto* rdoReservePos = new TRadioGroup(QStringLiteral("rdoReservePos"), tr("予約語の位置"),
                                          {tr("右揃え"), tr("左揃え")}, page);
    for (TRadioGroup* g :
         {rdoItemReturn, rdoReserveTran, rdoItemTran, rdoCommaPos, rdoAndPos, rdoReservePos}) {
        v->addWidget(g);
        connect(g, &TRadioGroup::Click, this, [this] { FormatChange(); });
    }
    m_txtFormat = make<TqzMemo>("txtFormat", page);
    ApplyControlOptions(m_txtFormat);
    m_txtFormat->SetReadOnly(true);
    m_txtFormat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtFormat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(m_txtFormat);
    connect(txtIndent, &QLineEdit::textChanged, this, [this] { txtIndentChange(); });
    m_form.Add(
        [=, this] {
            txtIndent->setValueInt(G_FormatOption.Indent);
            PreIndent = G_FormatOption.Indent;
            rdoItemReturn->setItemIndex(G_FormatOption.ItemReturn);
            rdoReserveTran->setItemIndex(G_FormatOption.ReserveTrans);
            rdoItemTran->setItemIndex(G_FormatOption.ItemTrans);
            rdoCommaPos->setItemIndex(G_FormatOption.CommaPos);
            rdoAndPos->setItemIndex(G_FormatOption.AndPos);
            rdoReservePos->setItemIndex(G_FormatOption.ReservePos);
        },
        [=] {
            G_FormatOption.Indent = txtIndent->ValueInt();
            G_FormatOption.ItemReturn = rdoItemReturn->ItemIndex();
            G_FormatOption.ReserveTrans = rdoReserveTran->ItemIndex();
            G_FormatOption.ItemTrans = rdoItemTran->ItemIndex();
            G_FormatOption.CommaPos = rdoCommaPos->ItemIndex();
            G_FormatOption.AndPos = rdoAndPos->ItemIndex();
            G_FormatOption.ReservePos = rdoReservePos->ItemIndex();
        });
    return page;
}

QWidget* TfrmOption::buildKeyPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->addWidget(label(
        QT_TR_NOOP(
            "項目を選択し、割り当てたいショートカットキーを入力して下さい。(削除したい場合はSPACEキー)"),
        page));
    m_lstShortCut = make<TqzTreeView>("lstShortCut", page);
    m_lstShortCut->setColumnCount(2);
    m_lstShortCut->setHeaderLabels({tr("メニュー"), tr("ショートカット")});
    m_lstShortCut->header()->setObjectName(QStringLiteral("hedShortCut"));
    m_lstShortCut->header()->resizeSection(0, 320);
    m_lstShortCut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstShortCut->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstShortCut->setAllColumnsShowFocus(true);
    // The selected node keeps its highlight while the tree has no focus.
    QPalette palette = m_lstShortCut->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Active})
        palette.setColor(group, QPalette::HighlightedText,
                         qzo::app::SchemeColor(qzo::app::TSchemeRole::HighlightedText));
    m_lstShortCut->setPalette(palette);
    m_lstShortCut->installEventFilter(this);
    v->addWidget(m_lstShortCut);
    m_form.Add([this] { buildShortCutTree(); },
               [this] {
                   m_lstShortCut->setUpdatesEnabled(false);
                   for (QTreeWidgetItemIterator it(m_lstShortCut); *it; ++it) {
                       auto* node = static_cast<TqzTreeNode*>(*it);
                       auto* option = static_cast<TShortcutOption*>(node->Data);
                       if (!option)
                           continue;
                       option->shortcut = TextToShortCut(node->text(1));
                       if (QAction* action = hostAction(option->action))
                           action->setShortcut(option->shortcut);
                   }
                   m_lstShortCut->setUpdatesEnabled(true);
               });
    return page;
}

void TfrmOption::buildShortCutTree() {
    m_lstShortCut->setUpdatesEnabled(false);
    m_lstShortCut->clear();
    for (const ShortcutRoot& root : shortcutRoots()) {
        auto* rootNode = m_lstShortCut->AddChild(
            nullptr, QCoreApplication::translate("qzo::shell::TfrmOption", root.caption));
        for (const char* name : root.actions) {
            const QString actionName = QString::fromLatin1(name);
            QAction* action = hostAction(actionName);
            TShortcutOption* option = shortcutOption(actionName);
            QString caption =
                (action ? action->text() : plannedActionCaption(actionName)).remove(QLatin1Char('&'));
            auto* node = m_lstShortCut->AddChild(rootNode, caption);
            node->Data = option;
            // A command that is not made yet is shown greyed; its key is still kept.
            if (!action)
                node->setForeground(0, m_lstShortCut->palette().color(QPalette::Disabled, QPalette::Text));
            const QKeySequence current =
                action ? action->shortcut() : (option ? option->shortcut : QKeySequence());
            node->setSubItems({ShortCutToText(current)});
        }
    }
    m_lstShortCut->expandAll();
    m_lstShortCut->scrollToTop();
    m_lstShortCut->setUpdatesEnabled(true);
}

QWidget* TfrmOption::buildOutputPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);

    auto* grpExcel = group("grpExcel", QT_TR_NOOP(" EXCEL出力 "), page);
    auto* ev = new QGridLayout(grpExcel);
    QHBoxLayout* dirRow = nullptr;
    folder("txtExcelDir", &TqzOption::ExcelDir, "ExcelDir", &dirRow,
           QCoreApplication::translate("qzo::shell::TfrmOption", kFolderPrompt));
    ev->addWidget(label(QT_TR_NOOP("デフォルトの出力先"), grpExcel), 0, 0);
    ev->addLayout(dirRow, 0, 1, 1, 3);
    ev->addWidget(
        radio("rdoExcel", QT_TR_NOOP(" 出力方向 "), {tr("縦方向"), tr("横方向")}, &TqzOption::ExcelMode, 2),
        1, 0, 1, 2);
    auto* chkExcelDialog =
        check(nullptr, "chkExcelDialog", QT_TR_NOOP("標準ダイアログを使用する"), &TqzOption::ExcelDialog);
    ev->addWidget(chkExcelDialog, 1, 2, 1, 2);

    auto* grpForm = group("grpForm", QT_TR_NOOP(" フォームファイル名 "), grpExcel);
    auto* fg = new QGridLayout(grpForm);
    auto addFile = [&](const char* name, QString TqzOption::*field, const char* caption, int r) {
        auto* edit = text(name, field);
        auto* button = new QToolButton(grpForm);
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(name).mid(3));
        button->setText(QStringLiteral("..."));
        connect(button, &QToolButton::clicked, this, [this, edit] { chooseFormFile(edit); });
        fg->addWidget(label(caption, grpForm), r, 0);
        fg->addWidget(edit, r, 1, 1, 4);
        fg->addWidget(button, r, 5);
    };
    addFile("txtFormMatrix", &TqzOption::ExcelFormMatrix, QT_TR_NOOP("マトリックス表"), 0);
    auto* txtMatrixRow = number("txtMatrixRow", &TqzOption::ExcelMatrixRow, 5);
    auto* txtMatrixCol = number("txtMatrixCol", &TqzOption::ExcelMatrixCol, 3);
    fg->addLayout(row({label(QT_TR_NOOP("頁行数"), grpForm), txtMatrixRow, label(QT_TR_NOOP("桁数"), grpForm),
                       txtMatrixCol}),
                  1, 1, 1, 4);
    addFile("txtFormSQL", &TqzOption::ExcelForm, QT_TR_NOOP("ＳＱＬ結果"), 2);
    auto* txtSQLTop = make<TqzNumEdit>("txtSQLTop");
    txtSQLTop->setMaxLength(5);
    txtSQLTop->setMaximumWidth(80);
    // The field counts rows from 1, the option from 0.
    m_form.Add([txtSQLTop] { txtSQLTop->setValueInt(G_Option.ExcelTop + 1); },
               [txtSQLTop] { G_Option.ExcelTop = txtSQLTop->ValueInt() - 1; });
    QStringList letters;
    for (int i = 0; i < 256; ++i)
        letters << columnLetters(i);
    auto* cmbSQLLeft = combo("cmbSQLLeft", letters, &TqzOption::ExcelLeft);
    fg->addLayout(
        row({label(QT_TR_NOOP("開始行"), grpForm), txtSQLTop, label(QT_TR_NOOP("桁"), grpForm), cmbSQLLeft}),
        3, 1, 1, 4);
    ev->addWidget(grpForm, 2, 0, 1, 4);
    ev->addWidget(check(nullptr, "chkExcelRefresh", QT_TR_NOOP("最新のデータを読み直してから出力する"),
                        &TqzOption::ExcelRefresh),
                  3, 0, 1, 4);
    ev->addWidget(
        check(nullptr, "chkExcelExportAsString",
              QT_TR_NOOP("数値データを文字列として出力する（16桁以上の数値を出力する場合などに使用）"),
              &TqzOption::ExcelExportAsString),
        4, 0, 1, 4);
    ev->addWidget(
        check(nullptr, "chkExcelHeader", QT_TR_NOOP("列タイトルを出力する"), &TqzOption::ExcelHeader), 5, 0,
        1, 4);
    v->addWidget(grpExcel);

    auto* bottom = new QHBoxLayout;
    auto* grpPaste = group("grpPaste", QT_TR_NOOP(" クリップボード出力 "), page);
    auto* pv = new QVBoxLayout(grpPaste);
    pv->addWidget(radio("rdoPasteColumn", QT_TR_NOOP("項目区切り文字"), {tr("タブ"), tr("カンマ")},
                        &TqzOption::PasteColumn, 2));
    check(pv, "chkPasteDialog", QT_TR_NOOP("出力時に確認ダイアログを表示する"), &TqzOption::PasteDialog);
    check(pv, "chkPasteCompDialog", QT_TR_NOOP("完了時にダイアログを表示する"), &TqzOption::PasteCompDialog);
    check(pv, "chkPasteHeader", QT_TR_NOOP("列タイトルを出力する"), &TqzOption::PasteHeader);
    bottom->addWidget(grpPaste);

    auto* grpFile = group("grpFile", QT_TR_NOOP(" ファイル入出力 "), page);
    auto* fv = new QVBoxLayout(grpFile);
    fv->addWidget(label(QT_TR_NOOP("デフォルトの出力先"), grpFile));
    QHBoxLayout* fileRow = nullptr;
    folder("txtFileDir", &TqzOption::FileDir, "FileDir", &fileRow,
           QCoreApplication::translate("qzo::shell::TfrmOption", kFolderPrompt));
    fv->addLayout(fileRow);
    fv->addWidget(label(QT_TR_NOOP("テキストファイルの形式"), grpFile));
    fv->addWidget(combo("cmbEncoding",
                        {QStringLiteral("SHIFT-JIS"), QStringLiteral("UTF-7"), QStringLiteral("UTF-8"),
                         QStringLiteral("UTF-16 (LE)"), QStringLiteral("UTF-16 (BE)")},
                        &TqzOption::Encoding));
    fv->addStretch();
    bottom->addWidget(grpFile);
    v->addLayout(bottom);
    v->addStretch();
    return page;
}

QWidget* TfrmOption::buildOutput2Page() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* grpCSV = group("grpCSV", QT_TR_NOOP("CSV出力"), page);
    auto* cv = new QVBoxLayout(grpCSV);
    cv->addWidget(radio("rdoCSVQuotation", QT_TR_NOOP("二重引用符 (\") で値を囲う条件"),
                        {tr("すべて囲う"), tr("文字列型のみ囲う"), tr("必要なときのみ囲う")},
                        &TqzOption::CSVQuotation));
    check(cv, "chkCSVRefresh", QT_TR_NOOP("最新のデータを読み直してから出力する"), &TqzOption::CSVRefresh);
    cv->addLayout(row(
        {label(QT_TR_NOOP("改行コード"), grpCSV),
         combo("cmbLineBreak", {QStringLiteral("CR+LF"), QStringLiteral("LF")}, &TqzOption::CSVLineBreak)}));
    QHBoxLayout* dirRow = nullptr;
    folder("txtCSVDir", &TqzOption::CSVDir, "CSVDir", &dirRow,
           QCoreApplication::translate("qzo::shell::TfrmOption", kFolderPrompt));
    dirRow->insertWidget(0, label(QT_TR_NOOP("デフォルトの出力先"), grpCSV));
    cv->addLayout(dirRow);
    check(cv, "chkCSVHeader", QT_TR_NOOP("列タイトルを出力する"), &TqzOption::CSVHeader);
    v->addWidget(grpCSV);
    v->addStretch();
    return page;
}

QWidget* TfrmOption::buildOtherPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* grpOther = group("grpOther", QT_TR_NOOP(" その他設定 "), page);
    auto* g = new QGridLayout(grpOther);
    int r = 0;
    auto addRow = [&](const char* caption, QLayout* content) {
        g->addWidget(label(caption, grpOther), r, 0);
        g->addLayout(content, r, 1);
        ++r;
    };
    addRow(QT_TR_NOOP("DBMS_OUTPUT バッファ"),
           row({number("txtOutputBuf", &TqzOption::OutputBuf, 7), label(QT_TR_NOOP("バイト"), grpOther)}));
    auto* txtPlanTable = text("txtPlanTable", &TqzOption::PlanTable);
    connect(txtPlanTable, &QLineEdit::textEdited, txtPlanTable, [txtPlanTable](const QString& t) {
        const int pos = txtPlanTable->cursorPosition();
        txtPlanTable->setText(t.toUpper());
        txtPlanTable->setCursorPosition(pos);
    });
    addRow(QT_TR_NOOP("実行計画用テーブル名"), row({txtPlanTable}));
    addRow(QT_TR_NOOP("実行計画用ステートメントID"), row({text("txtPlanTableID", &TqzOption::PlanTableID)}));
    addRow(QT_TR_NOOP("クロスリファレンス 最大階層"),
           row({number("txtCrossLevel", &TqzOption::CrossLevel, 3)}));
    QHBoxLayout* tempRow = nullptr;
    folder("txtTempDir", &TqzOption::TempDir, "TempDir", &tempRow,
           tr("作業ファイル作成先を選択して下さい。"));
    addRow(QT_TR_NOOP("作業ファイル作成先"), tempRow);

    auto* txtOracleHome = text("txtOracleHome", &TqzOption::OracleHome);
    auto* btnOracleHome = new QToolButton(grpOther);
    btnOracleHome->setObjectName(QStringLiteral("btnOracleHome"));
    btnOracleHome->setText(QStringLiteral("..."));
    connect(btnOracleHome, &QToolButton::clicked, this,
            [this, txtOracleHome] { chooseFolder(txtOracleHome, tr("ORACLE_HOME を選択して下さい。")); });
    auto* homeRow = new QHBoxLayout;
    homeRow->addWidget(txtOracleHome, 1);
    homeRow->addWidget(btnOracleHome);
    addRow("ORACLE_HOME", homeRow);
    auto* note = label(
        QT_TR_NOOP("※次回起動時から有効になります。空白の場合、ORACLE_HOMEは自動検出されます。"), grpOther);
    g->addWidget(note, r++, 1);
    addRow(QT_TR_NOOP("データ生成ツール コミット件数"),
           row({number("txtDataGenCommit", &TqzOption::DataGenCommit, 7),
                label(QT_TR_NOOP("件ごと"), grpOther)}));

    auto* txtSQLPlus = make<TqzStrEdit>("txtSQLPlus");
    // The stored path is repaired on display only: Cancel keeps the record as it was.
    m_form.Add([txtSQLPlus] { txtSQLPlus->setText(GetProgramPath()); },
               [txtSQLPlus] { G_Option.SQLPlus = txtSQLPlus->text(); });
    auto* btnSQLPlus = new QToolButton(grpOther);
    btnSQLPlus->setObjectName(QStringLiteral("btnSQLPlus"));
    btnSQLPlus->setText(QStringLiteral("..."));
    connect(btnSQLPlus, &QToolButton::clicked, this, [this] { btnSQLPlusClick(); });
    auto* plusRow = new QHBoxLayout;
    plusRow->addWidget(txtSQLPlus, 1);
    plusRow->addWidget(btnSQLPlus);
    addRow("SQL*Plus", plusRow);
    addRow(QT_TR_NOOP("INDEXの断片化解消閾値設定"),
           row({number("txtIdxReBuild", &TqzOption::IdxRebuild, 3), label(QT_TR_NOOP("％"), grpOther)}));
    auto* checks = new QVBoxLayout;
    check(checks, "chkUseLowerName", QT_TR_NOOP("英小文字のオブジェクト名を使用可能にする"),
          &TqzOption::UseLowerName);
    check(checks, "chkUseLowerLogin", QT_TR_NOOP("小文字を含むユーザー名のログインを可能にする　"),
          &TqzOption::UseLowerLogin);
    check(checks, "chkDebugDialog", QT_TR_NOOP("デバッグ実行時に再コンパイルの確認ダイアログを表示する"),
          &TqzOption::DebugDialog);
    check(checks, "chkDebugCompile", QT_TR_NOOP("デバッグ実行時に再コンパイルを行いデバッグ情報を生成する"),
          &TqzOption::DebugCompile);
    check(checks, "chkCodeAssist", QT_TR_NOOP("各種エディット時にコード補完を行う"), &TqzOption::CodeAssist)
        ->setVisible(false);
    g->addLayout(checks, r++, 0, 1, 2);
    v->addWidget(grpOther);

    auto* grpPerform = group("grpPerform", QT_TR_NOOP("パフォーマンス情報の自動保存設定"), page);
    auto* pv = new QVBoxLayout(grpPerform);
    auto* rdoPerformMode = radio(
        "rdoPerformMode", QT_TR_NOOP("自動保存"),
        {tr("DB接続終了時に自動保存を行う"), tr("自動保存を行わない")},
        [] { return int(G_Option.PerformMode); }, [](int v) { G_Option.PerformMode = TPerformMode(v); }, 2);
    pv->addWidget(rdoPerformMode);
    auto* spnPerformDay = make<QSpinBox>("spnPerformDay", grpPerform);
    spnPerformDay->setRange(0, 999);
    m_form.Spin(spnPerformDay, G_Option, &TqzOption::PerformDay);
    pv->addLayout(row({label(QT_TR_NOOP("自動保存間隔"), grpPerform), spnPerformDay,
                       label(QT_TR_NOOP("日以上経過"), grpPerform)}));
    check(pv, "chkPerformDialog", QT_TR_NOOP("保存時に確認ダイアログを表示する"), &TqzOption::PerformDialog);
    v->addWidget(grpPerform);
    v->addStretch();
    for (int i = 0; i < rdoPerformMode->Count(); ++i)
        connect(rdoPerformMode->Button(i), &QAbstractButton::toggled, this,
                [this] { rdoPerformModeClick(); });
    return page;
}

QWidget* TfrmOption::buildOther2Page() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* chkKAEnabled = check(v, "chkKAEnabled", QT_TR_NOOP("キープアライブ"), &TqzOption::KeepAliveEnabled);
    auto* txtKAInterval = make<TqzNumEdit>("txtKAInterval");
    txtKAInterval->setMaxLength(3);
    txtKAInterval->setMaximumWidth(60);
    // An empty interval would run the timer every 0 ms; OK refuses it while the
    // keep-alive is on and keeps the stored interval while it is off.
    m_form.Add([txtKAInterval] { txtKAInterval->setValueInt(G_Option.KeepAliveInterval); },
               [txtKAInterval] {
                   if (txtKAInterval->ValueInt() > 0)
                       G_Option.KeepAliveInterval = txtKAInterval->ValueInt();
               });
    auto* lblKAInterval =
        label(QT_TR_NOOP("秒に1回キープアライブを実行してセッションが切断されないようにする。"), page);
    lblKAInterval->setObjectName(QStringLiteral("lblKAInterval"));
    auto* kaRow = row({txtKAInterval, lblKAInterval});
    kaRow->insertSpacing(0, 20);
    v->addLayout(kaRow);
    auto* chkKAStandby = check(nullptr, "chkKAStandby", QT_TR_NOOP("スタンバイモードを無効にする"),
                               &TqzOption::KeepAliveInvalidStandby);
    auto* standbyRow = row({chkKAStandby});
    standbyRow->insertSpacing(0, 20);
    v->addLayout(standbyRow);
    auto* lblKAStandby1 = label(QT_TR_NOOP("※スタンバイ中はキープアライブが実行できません。"), page);
    lblKAStandby1->setObjectName(QStringLiteral("lblKAStandby1"));
    auto* lblKAStandby2 =
        label(QT_TR_NOOP("　スタンバイによる接続切断を防止する場合はONにしてください。"), page);
    lblKAStandby2->setObjectName(QStringLiteral("lblKAStandby2"));
    for (QLabel* l : {lblKAStandby1, lblKAStandby2}) {
        auto* r = row({l});
        r->insertSpacing(0, 40);
        v->addLayout(r);
    }
    connect(chkKAEnabled, &QCheckBox::toggled, this, [this] { chkKAEnabledClick(); });

    check(v, "chkCheckInternet", QT_TR_NOOP("Zentrove起動時にインターネットが利用可能かどうかをチェックする"),
          &TqzOption::CheckInternet);

    v->addWidget(radio(
        "rdoColorScheme", QT_TR_NOOP("配色"), {tr("自動"), tr("ライト"), tr("ダーク")},
        [] { return G_Option.ColorScheme; }, [](int v) { G_Option.ColorScheme = v; }, 3));
    // The texts of windows already made stay as they were: the language is the
    // next start's.
    v->addWidget(radio(
        "rdoLanguage", QT_TR_NOOP("言語（次回の起動から有効）"),
        {tr("自動"), tr("日本語"), QStringLiteral("English")}, [] { return G_Option.Language; },
        [](int v) { G_Option.Language = v; }, 3));

    auto* grpJobHistry = group("grpJobHistry", QT_TR_NOOP("ジョブ履歴の初期検索条件"), page);
    auto* jv = new QVBoxLayout(grpJobHistry);
    auto* spnJobHistoryDay = make<QSpinBox>("spnJobHistoryDay", grpJobHistry);
    spnJobHistoryDay->setRange(0, 999);
    m_form.Spin(spnJobHistoryDay, G_Option, &TqzOption::JobHistoryDay);
    jv->addLayout(
        row({label(QT_TR_NOOP("ジョブ要求日時"), grpJobHistry), spnJobHistoryDay,
             label(QT_TR_NOOP("日前まで表示"), grpJobHistry), label(QT_TR_NOOP("表示件数"), grpJobHistry),
             number("txtJobHistoryRecord", &TqzOption::JobHistoryRecord, 9)}));
    check(jv, "chkJobHistorySchema", QT_TR_NOOP("所有者にログインユーザーを指定する"),
          &TqzOption::JobHistorySchema);
    v->addWidget(grpJobHistry);

    auto* grpUpdateMode = group("grpUpdateMode", QT_TR_NOOP("データグリッドの更新方法"), page);
    auto* uv = new QVBoxLayout(grpUpdateMode);
    auto* rdoKeyOnly = make<TqzRadioButton>("rdoKeyOnly", grpUpdateMode);
    rdoKeyOnly->setText(QStringLiteral("Where Key Only"));
    auto* rdoAll = make<TqzRadioButton>("rdoAll", grpUpdateMode);
    rdoAll->setText(QStringLiteral("Where All"));
    uv->addWidget(rdoKeyOnly);
    uv->addWidget(label(
        QT_TR_NOOP("　※更新レコードの検索にキーフィールドを使用します。通常はこちらを選択してください。"),
        grpUpdateMode));
    uv->addWidget(rdoAll);
    uv->addWidget(label(
        QT_TR_NOOP("　※更新レコードの検索にすべてのフィールドを使用します。更新レコードにCHAR型フィールドが\n"
                   "　含まれていると、連続更新ができないためデータの再読込が必要となる場合があります。\n"
                   "　更新処理が極端に遅延する場合のみこちらを選択してください。"),
        grpUpdateMode));
    m_form.Add(
        [rdoKeyOnly, rdoAll] {
            if (G_Option.GridUpdateMode == QLatin1String("All"))
                rdoAll->setChecked(true);
            else
                rdoKeyOnly->setChecked(true);
        },
        [rdoAll] {
            G_Option.GridUpdateMode = rdoAll->isChecked() ? QStringLiteral("All") : QStringLiteral("KeyOnly");
        });
    v->addWidget(grpUpdateMode);

    v->addWidget(radio(
        "rdoSessionKilledMode", QT_TR_NOOP("トランザクション実行中にセッションを切断した場合の動作"),
        {tr("COMMITする"), tr("ROLLBACKする"), tr("ダイアログを表示")},
        [] { return int(G_Option.SessionKilledMode); },
        [](int v) { G_Option.SessionKilledMode = TSessionKilledMode(v); }, 3));

    auto* chkUseAI = make<TqzCheckBox>("chkUseAI");
    chkUseAI->setText(tr("AIの利用を許可する"));
    v->addWidget(chkUseAI);
    // Loading must not ask the question: the box is disabled while it is set.
    m_form.Add(
        [chkUseAI] {
            chkUseAI->setEnabled(false);
            chkUseAI->setChecked(G_Option.UseAI);
            chkUseAI->setEnabled(true);
        },
        [chkUseAI] { G_Option.UseAI = chkUseAI->isChecked(); });
    connect(chkUseAI, &QCheckBox::toggled, this, [this] { chkUseAIClick(); });
    // How long an AI request waits for the service to take it before it is
    // given up as unreachable.
    auto* aiWait = new QHBoxLayout;
    aiWait->addWidget(new QLabel(tr("AIサービス接続の待ち時間"), page));
    auto* spnAIConnectTimeout = make<QSpinBox>("spnAIConnectTimeout", page);
    spnAIConnectTimeout->setRange(1, 600);
    spnAIConnectTimeout->setSuffix(tr(" 秒"));
    aiWait->addWidget(spnAIConnectTimeout);
    aiWait->addStretch();
    v->addLayout(aiWait);
    m_form.Add([spnAIConnectTimeout] { spnAIConnectTimeout->setValue(qzo::sql::AIConnectTimeoutSeconds()); },
               [spnAIConnectTimeout] { qzo::sql::SetAIConnectTimeoutSeconds(spnAIConnectTimeout->value()); });
    v->addStretch();
    return page;
}

// --- load and store -------------------------------------------------------------

void TfrmOption::LoadControls() {
    m_form.Load();
    // the samples and the dependent controls follow what was loaded
    const struct {
        QPlainTextEdit* sample;
        QString name;
        int size;
    } samples[] = {{m_txtDataFontSample, G_Option.DataFontName, G_Option.DataFontSize},
                   {m_txtDiagramFontSample, G_Option.DiagramFontName, G_Option.DiagramFontSize},
                   {m_txtGridFontSample, G_Option.GridFontName, G_Option.GridFontSize}};
    for (const auto& s : samples) {
        QFont font(MapFontFamily(s.name));
        if (s.size > 0)
            font.setPointSize(s.size);
        if (s.sample == m_txtDataFontSample)
            font.setFixedPitch(true);
        s.sample->setFont(font);
    }
    chkFindClick();
    chkBeforeSourceClick();
    chkAfterSourceClick();
    rdoPerformModeClick();
}

void TfrmOption::StoreControls() {
    const int oldTreeSort = G_Option.TreeSort;
    m_form.Store();
    const bool treeOrderChanged = G_Option.TreeSort != oldTreeSort;

    const qzo::app::Catalog& c = qzo::app::catalog();
    c.Get<SvcApplyShortCuts>()();
    c.Get<SvcApplyToConnectionWindows>()(treeOrderChanged);
    if (c.Has<SvcSetDateTimeFormats>())
        c.Get<SvcSetDateTimeFormats>()(G_Option.DateFormat, G_Option.TimeFormat);
    qzo::shell::ApplyColorScheme();
}

// --- OK and its checks ------------------------------------------------------------

// What OK checks, in this order; the first that fails keeps the dialog open.
void TfrmOption::addChecks() {
    const struct {
        const char* field;
        int min, max;
        const char* message;
    } ranges[] = {
        {"txtDataFontSize", 1, INT_MAX, QT_TR_NOOP("サイズ(pt)は1以上の整数で入力して下さい。")},
        {"txtDiagramFontSize", 1, INT_MAX,
         QT_TR_NOOP("ダイアグラム部 サイズ(pt)は1以上の整数で入力して下さい。")},
        {"txtGridFontSize", 1, INT_MAX, QT_TR_NOOP("グリッド部 サイズ(pt)は1以上の整数で入力して下さい。")},
        {"txtDefTopRecord", 1, INT_MAX,
         QT_TR_NOOP("件数を指定して開く場合の既定レコード件数は1以上の整数で入力して下さい。")},
        {"txtSQLTop", 1, 65535, QT_TR_NOOP("開始行は1から65535までの整数で入力して下さい。")},
        {"txtMatrixRow", 1, 65535, QT_TR_NOOP("頁行数は1から65535までの整数で入力して下さい。")},
        {"txtMatrixCol", 1, 255, QT_TR_NOOP("桁数は1から255までの整数で入力して下さい。")},
        {"txtCrossLevel", 1, INT_MAX,
         QT_TR_NOOP("クロスリファレンスの最大階層には1以上の整数を入力して下さい。")},
        {"txtOutputBuf", 1, INT_MAX, QT_TR_NOOP("DBMS_OUTPUT バッファは1以上の整数で入力して下さい。")},
    };
    for (const auto& r : ranges)
        m_form.AddRange(find<TqzNumEdit>(r.field), r.min, r.max, tr(r.message));
    auto* txtOracleHome = find<TqzStrEdit>("txtOracleHome");
    m_form.AddCheck(txtOracleHome, [txtOracleHome]() -> QString {
        const QString home = txtOracleHome->text();
        if (home.isEmpty())
            return QString();
        if (!QFileInfo(home).isDir())
            return tr("指定されたフォルダが見つかりません。");
        // An instant client keeps the library in the home folder itself.
        const QString lib = OciLibraryPath(home);
        if (!QFileInfo::exists(lib) &&
            !QFileInfo::exists(QDir(home).filePath(QStringLiteral("libclntsh.so"))))
            return tr("OCI_DLLが見つかりません\n%1").arg(lib);
        return QString();
    });
    auto* txtSQLPlus = find<TqzStrEdit>("txtSQLPlus");
    m_form.AddCheck(txtSQLPlus, [txtSQLPlus]() -> QString {
        return !txtSQLPlus->text().isEmpty() && !QFileInfo(txtSQLPlus->text()).isFile()
                   ? tr("指定したSQL*Plusが存在していません。")
                   : QString();
    });
    m_form.AddRange(find<TqzNumEdit>("txtIdxReBuild"), 1, 100,
                    tr("INDEXの断片化解消の閾値は1以上、100以下の整数を入力して下さい。"));
    auto* interval = find<TqzNumEdit>("txtKAInterval");
    auto* chkKAEnabled = find<TqzCheckBox>("chkKAEnabled");
    m_form.AddCheck(interval, [interval, chkKAEnabled]() -> QString {
        return chkKAEnabled->isChecked() && interval->ValueInt() < 1
                   ? tr("キープアライブの間隔は1以上の整数で入力して下さい。")
                   : QString();
    });
}

// --- handlers ----------------------------------------------------------------------

void TfrmOption::chkFindClick() {
    find<TqzCheckBox>("chkFindAuto")->setEnabled(find<TqzCheckBox>("chkFind")->isChecked());
}

namespace {
void enableGroupBody(QGroupBox* box, QCheckBox* master) {
    for (QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != master)
            w->setEnabled(master->isChecked());
}
}  // namespace

void TfrmOption::chkBeforeSourceClick() {
    enableGroupBody(find<QGroupBox>("grpBeforeSource"), find<TqzCheckBox>("chkBeforeSource"));
}

void TfrmOption::chkAfterSourceClick() {
    enableGroupBody(find<QGroupBox>("grpAfterSource"), find<TqzCheckBox>("chkAfterSource"));
}

void TfrmOption::rdoPerformModeClick() {
    const bool save = find<TRadioGroup>("rdoPerformMode")->ItemIndex() != 1;
    find<QSpinBox>("spnPerformDay")->setEnabled(save);
    find<TqzCheckBox>("chkPerformDialog")->setEnabled(save);
}

void TfrmOption::chkKAEnabledClick() {
    const bool on = find<TqzCheckBox>("chkKAEnabled")->isChecked();
    for (const char* name :
         {"txtKAInterval", "lblKAInterval", "chkKAStandby", "lblKAStandby1", "lblKAStandby2"})
        find<QWidget>(name)->setEnabled(on);
}

void TfrmOption::chkUseAIClick() {
    auto* chkUseAI = find<TqzCheckBox>("chkUseAI");
    if (m_form.Loading() || !chkUseAI->isEnabled() || !chkUseAI->isChecked())
        return;
    const QString text =
        QStringList{
            tr("SQL実行画面等の各エディタ画面にて、AI機能を利用可能にします。"),
            tr("以下にご了承の上、ご利用ください。"),
            QString(),
            tr("※インターネットを通じてSQLやテーブルの定義情報を送信します。"),
            tr("　送信した情報が学習データとして使用されることはありません。"),
            QString(),
            tr("※正しくない結果を返す場合もあります。"),
            tr("　また、実行ごとに異なる結果を返す場合があります。"),
            QString(),
            tr("※文字数などのリクエスト制限等によりエラーとなる場合があります。"),
        }
            .join(QLatin1Char('\n'));
    if (ShowMessageBox(text, mb::OKCANCEL | mb::ICONINFORMATION) == mb::IDCANCEL)
        chkUseAI->setChecked(false);
}

void TfrmOption::txtIndentChange() {
    auto* txtIndent = find<TqzNumEdit>("txtIndent");
    if (txtIndent->text().contains(QLatin1Char('.'))) {
        txtIndent->setText(txtIndent->text().remove(QLatin1Char('.')));
        return;
    }
    if (txtIndent->ValueInt() != PreIndent) {
        PreIndent = txtIndent->ValueInt();
        FormatChange();
    }
}

void TfrmOption::FormatChange() {
    if (!m_txtFormat)
        return;
    // The sample follows the page; the stored format options stay as they are.
    TFormatOption shown;
    shown.Indent = find<TqzNumEdit>("txtIndent")->ValueInt();
    shown.ItemReturn = std::max(0, find<TRadioGroup>("rdoItemReturn")->ItemIndex());
    shown.ReserveTrans = std::max(0, find<TRadioGroup>("rdoReserveTran")->ItemIndex());
    shown.ItemTrans = std::max(0, find<TRadioGroup>("rdoItemTran")->ItemIndex());
    shown.CommaPos = std::max(0, find<TRadioGroup>("rdoCommaPos")->ItemIndex());
    shown.AndPos = std::max(0, find<TRadioGroup>("rdoAndPos")->ItemIndex());
    shown.ReservePos = std::max(0, find<TRadioGroup>("rdoReservePos")->ItemIndex());
    m_txtFormat->SetText(FormatSQLText(SampleSQL, SqlFormatOptionsOf(shown)));
    const bool perLine = shown.ItemReturn == 0;
    find<TRadioGroup>("rdoCommaPos")->setEnabled(perLine);
    find<TRadioGroup>("rdoAndPos")->setEnabled(perLine);
}

void TfrmOption::chooseFolder(TqzStrEdit* field, const QString& prompt) {
    const QString folder = qzo::platform::AskFolder(this, prompt, field->text(), QStringLiteral("dlgFolder"));
    if (!folder.isEmpty())
        field->setText(folder);
}

namespace {
QString excelFilter() {
    const QString excel = G_Option.ExcelExt == QLatin1String(".xls")
                              ? TfrmOption::tr("Excelファイル (*.xls)")
                              : TfrmOption::tr("Excelファイル (*.xlsx)");
    return excel + TfrmOption::tr(";;すべてのファイル (*)");
}
}  // namespace

void TfrmOption::chooseFormFile(TqzStrEdit* field) {
    QString current = field->text();
    if (current.endsWith(QLatin1Char('/')) || current.endsWith(QLatin1Char('\\')))
        current.chop(1);
    const QString file = qzo::platform::AskOpenFile(this, tr("フォームファイルの選択"), current,
                                                    excelFilter().split(QStringLiteral(";;")), QString(),
                                                    QStringLiteral("dlgFormFile"));
    if (!file.isEmpty())
        field->setText(file);
}

void TfrmOption::btnSQLPlusClick() {
    auto* field = find<TqzStrEdit>("txtSQLPlus");
    const QString file = qzo::platform::AskOpenFile(
        this, tr("SQL*Plusの選択"), field->text(),
        {tr("実行ファイル (sqlplus*)"), tr("すべてのファイル (*)")}, QString(), QStringLiteral("dlgSQLPlus"));
    if (!file.isEmpty())
        field->setText(file);
}

void TfrmOption::fontNameClick(TqzListBox* list, QPlainTextEdit* sample) {
    if (!list->currentItem())
        return;
    QFont font = sample->font();
    font.setFamily(list->currentItem()->text());
    sample->setFont(font);
}

void TfrmOption::fontSizeExit(TqzNumEdit* field, QPlainTextEdit* sample) {
    if (field->text().trimmed().isEmpty()) {
        field->setValueInt(sample->font().pointSize());
        return;
    }
    QFont font = sample->font();
    bool ok = false;
    const int size = field->text().trimmed().toInt(&ok);
    font.setPointSize(ok && size > 0 ? size : 10);
    sample->setFont(font);
}

// --- shortcut tree ----------------------------------------------------------------

bool TfrmOption::ShortCutKey(int key, Qt::KeyboardModifiers modifiers) {
    TqzTreeNode* node = m_lstShortCut->Selected();
    if (!node || !node->Data)
        return false;
    if (key == Qt::Key_Space) {
        node->setSubItems({QString()});
        return true;
    }
    bool needsModifier = false;
    // A shifted symbol counts as its key with Shift, as the keyboard sends it.
    const int baseKey = shortcutKey(key, modifiers, &needsModifier);
    if (baseKey == 0)
        return false;
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (needsModifier && mods == Qt::NoModifier)
        return false;
    const QKeySequence sequence(QKeyCombination(mods, Qt::Key(baseKey)));
    const QString shortcut = ShortCutToText(sequence);
    bool taken = heldOutsideTree(sequence);
    for (QTreeWidgetItemIterator it(m_lstShortCut); *it && !taken; ++it) {
        auto* other = static_cast<TqzTreeNode*>(*it);
        taken = other != node && other->Data && other->text(1) == shortcut;
    }
    if (taken) {
        ShowMessageBoxFmt(tr("同じ%sが既に存在しています。"), {tr("ショートカット")}, mb::ICONWARNING);
        return false;
    }
    node->setSubItems({shortcut});
    return true;
}

bool TfrmOption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lstShortCut) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Every key goes to the tree while it has the focus: it is being assigned.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Esc is no key to assign: it cancels the dialog here too.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                reject();
                return true;
            }
            // The arrows, paging and Tab still move through the tree and the dialog.
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Tab:
            case Qt::Key_Backtab: return false;
            default: return true;  // no type-ahead search, no Enter closing the dialog
            }
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                ShortCutKey(key->key(), key->modifiers());
            return true;
        }
        case QEvent::FocusIn: qzo::app::catalog().Get<SvcSetHelpKey>()(false); break;
        case QEvent::FocusOut: qzo::app::catalog().Get<SvcSetHelpKey>()(true); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOption::keyPressEvent(QKeyEvent* e) {
    // Esc is Cancel.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- entry ------------------------------------------------------------------------

bool TfrmOption::ShowWindow(int TabIndex, QWidget* owner) {
    if (!owner)
        owner = QApplication::activeWindow();
    QPointer<TfrmOption> dialog = new TfrmOption(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const QStringList sorted = FontFamilyList();
    for (TqzListBox* list :
         {dialog->m_lstDataFontName, dialog->m_lstDiagramFontName, dialog->m_lstGridFontName})
        list->addItems(sorted);
    connect(dialog->m_lstDataFontName, &QListWidget::itemClicked, dialog,
            [d = dialog.data()] { d->fontNameClick(d->m_lstDataFontName, d->m_txtDataFontSample); });
    connect(dialog->m_lstDiagramFontName, &QListWidget::itemClicked, dialog,
            [d = dialog.data()] { d->fontNameClick(d->m_lstDiagramFontName, d->m_txtDiagramFontSample); });
    connect(dialog->m_lstGridFontName, &QListWidget::itemClicked, dialog,
            [d = dialog.data()] { d->fontNameClick(d->m_lstGridFontName, d->m_txtGridFontSample); });
    connect(dialog->m_txtDataFontSize, &QLineEdit::editingFinished, dialog,
            [d = dialog.data()] { d->fontSizeExit(d->m_txtDataFontSize, d->m_txtDataFontSample); });
    connect(dialog->m_txtDiagramFontSize, &QLineEdit::editingFinished, dialog,
            [d = dialog.data()] { d->fontSizeExit(d->m_txtDiagramFontSize, d->m_txtDiagramFontSample); });
    connect(dialog->m_txtGridFontSize, &QLineEdit::editingFinished, dialog,
            [d = dialog.data()] { d->fontSizeExit(d->m_txtGridFontSize, d->m_txtGridFontSample); });

    dialog->pagOption->setCurrentIndex(opObjectList);
    dialog->LoadControls();
    dialog->m_savedFormat = G_FormatOption;
    dialog->SampleSQL = tr("/* 表示サンプル */") +
                        QStringLiteral("\r\nBEGIN SELECT S01.COL01, S01.COL02 FROM "
                                       "SAMPLE01 S01, SMAPLE02 S02 WHERE S01.COL01 = "
                                       "S02.COL1 AND S01.COL2 IS NOT NULL GROUP BY COL1 HAVING COL1 > 1 AND "
                                       "COL2 IS NOT NULL ORDER BY COL1, COL2 "
                                       "DESC; END;");
    dialog->FormatChange();
    dialog->chkKAEnabledClick();
    dialog->pagOption->setCurrentIndex(TabIndex >= opObjectList && TabIndex <= opOther2 ? TabIndex
                                                                                        : opObjectList);

    const bool ok = qzo::platform::execModal(dialog) == QDialog::Accepted;
    if (dialog) {
        if (ok) {
            dialog->StoreControls();
            qzo::app::catalog().Get<SvcKeepAliveAll>()();
        } else {
            G_FormatOption = dialog->m_savedFormat;
        }
        delete dialog.data();
    }
    qzo::app::catalog().Get<SvcSetHelpKey>()(true);
    // What OK confirmed reaches the settings file now, not only at exit: a crash
    // or a kill later must not take it back.
    if (ok)
        SaveOptions();
    return ok;
}

}  // namespace qzo::shell
