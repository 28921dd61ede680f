/*
 * Shows the modal dialog for script output options and carries its state to and from the shared
 * record G_ScriptOption. Each ShowWindow builds a dialog, fills it with OptionsToControls, runs
 * it, and calls ControlsToOptions once it was accepted. With a connection window as owner, the
 * dialog also edits the name table entry of that database and checks the table through the owner's
 * shared query qryExec. Without an owner that entry is left alone. The free functions work on
 * plain text and touch neither controls nor the database.
 */
#include "connection/script_option_dialog.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "connection/source_backup.h"
#include "controls/form_kit.h"
#include "controls/input_controls.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = platform::mb;

namespace {

constexpr int kHelpContext = 20300;

// Both separators count on every platform, as a path may be typed or picked in either style.
bool endsWithSeparator(const QString& text) {
    return text.endsWith(u'/') || text.endsWith(u'\\');
}

// One part of a table name as it may stand in the FROM clause: a name in
// double quotes is kept, a plain name goes through QuoteName; anything else
// (blanks, operators, a second point, quotes inside) is no name at all.
QString namePart(const QString& part) {
    // Both patterns need at least one character between their anchors, so an empty part matches
    // neither. That is how "SCOTT." or ".EMP" ends up as no name.
    static const QRegularExpression quoted(QStringLiteral(R"(^"[^"]+"$)"));
    // The Unicode classes admit letters and digits of every script, so a Japanese table name
    // passes without quotes.
    static const QRegularExpression plain(QStringLiteral(R"(^[\p{L}\p{N}_$#]+$)"));
    if (quoted.match(part).hasMatch())
        return part;
    if (plain.match(part).hasMatch())
        return qzo::app::QuoteName(part);
    // Empty is the mark for "no name"; NameTableCheckQuery tests for it and then builds no
    // statement.
    return QString();
}

// A radio group: a group box whose buttons carry their index in a button group.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      int columns) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* buttons = new QButtonGroup(box);
    // ItemIndex and SetItemIndex find the button group again by this object name, so it must stay
    // the same in all three places.
    buttons->setObjectName(QStringLiteral("Items"));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        b->setObjectName(QStringLiteral("Item%1").arg(i));
        // The id is the position in items, and it is the value kept in the option record.
        // Reordering the captions would change what a stored value selects.
        buttons->addButton(b, i);
        // Fills row by row: with 3 columns, item 2 goes to row 0, column 2, and an item 3 would
        // open row 1. With 1 column each item gets its own row.
        grid->addWidget(b, i / columns, i % columns);
    }
    return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// A combo box that says when its list is about to drop down.
class TDropDownCombo : public controls::TqzComboBox {
public:
    using TqzComboBox::TqzComboBox;
    std::function<void()> onDropDown;
    void showPopup() override {
        // Runs before the base class opens the list, so entries added by the callback are already
        // there when it appears.
        if (onDropDown)
            onDropDown();
        TqzComboBox::showPopup();
    }
};

}  // namespace

// Brings the target into the form the record keeps. For one script the text is a file name and
// stays as typed; otherwise it is a folder and must end in a separator, so "/tmp/out" becomes
// "/tmp/out/". Text already ending in one comes back unchanged, which makes a second call
// harmless.
QString ScriptTargetText(const QString& text, bool oneScript) {
    if (oneScript || endsWithSeparator(text))
        return text;
    return text.trimmed() + u'/';
}

// Builds the statement that tests a name table: it names the four columns such a table must have,
// so opening it fails when one is missing. Returns empty text when the reference is not a name or
// schema.name. Since the text goes straight into the FROM clause, both parts have to pass
// namePart.
QString NameTableCheckQuery(const QString& text) {
    const QString ref = text.trimmed();
    int point = -1;
    bool inQuotes = false;
    // Looks for the first point outside double quotes. In "A.B".T with its quotes, the point at
    // index 2 is skipped and the one at index 5 splits the name. An unclosed quote hides later
    // points, and namePart then refuses the whole text.
    for (int i = 0; i < ref.size() && point < 0; ++i) {
        if (ref[i] == u'"')
            inQuotes = !inQuotes;
        else if (ref[i] == u'.' && !inQuotes)
            point = i;
    }
    QString table;
    if (point < 0) {
        table = namePart(ref);
    } else {
        const QString schema = namePart(ref.left(point).trimmed());
        // A second point outside quotes stays in this part, where namePart refuses it, so A.B.C
        // gives no query.
        const QString name = namePart(ref.mid(point + 1).trimmed());
        if (!schema.isEmpty() && !name.isEmpty())
            table = schema + u'.' + name;
    }
    if (table.isEmpty())
        return QString();
    return QStringLiteral("SELECT OWNER, OBJECT_NAME, OBJECT_TYPE, SCRIPT_NAME FROM ") + table;
}

// Returns the setting, a list of "database=table" lines, with the entry of one database replaced,
// added or, for an empty ref, removed. Other lines keep their text and order. Example: {"X=T1",
// "orcl=A", "ORCL=B"} with database "ORCL" and ref "C" gives {"X=T1", "ORCL=C"}.
QStringList NameTableSettingWith(const QStringList& setting, const QString& database, const QString& ref) {
    QStringList out;
    // Set means nothing is left to write. Starting with true for an empty ref makes the loop drop
    // the matching lines without putting one back.
    bool set = ref.isEmpty();
    for (const QString& line : setting) {
        const int eq = line.indexOf(u'=');
        // The database name is compared without regard to case or outer blanks. A line with no
        // equals sign, or with one at its start, names no database and is passed through.
        if (eq > 0 && line.left(eq).trimmed().compare(database.trimmed(), Qt::CaseInsensitive) == 0) {
            if (!set)
                out << database + u'=' + ref;
            // Further lines for the same database are dropped from here on, so duplicates shrink
            // to one entry.
            set = true;
            continue;
        }
        out << line;
    }
    if (!set)
        out << database + u'=' + ref;
    return out;
}

// Builds the controls in their empty state and loads no options; ShowWindow calls
// OptionsToControls afterwards. The owner may be null, and every use of it has to allow for that.
TfrmScriptOption::TfrmScriptOption(TfrmObject* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {
    setObjectName(QStringLiteral("frmScriptOption"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* top = new QVBoxLayout(this);
    // The options scroll above the buttons where the screen is too low for them.
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("pnlOptions"));
    auto* options = new QVBoxLayout(body);
    options->setContentsMargins(0, 0, 0, 0);

    // Created as a child of the dialog, but adding it to the options layout moves it into the
    // scrolling body. The same holds for the other groups and boxes below.
    grpDir = new QGroupBox(tr(" 出力先 "), this);
    grpDir->setObjectName(QStringLiteral("grpDir"));
    auto* dirGrid = new QGridLayout(grpDir);
    lblDir = new QLabel(tr("出力先"), grpDir);
    lblDir->setObjectName(QStringLiteral("lblDir"));
    txtDir = new controls::TqzStrEdit(grpDir);
    txtDir->setObjectName(QStringLiteral("txtDir"));
    lblDir->setBuddy(txtDir);
    btnDialog = new QToolButton(grpDir);
    btnDialog->setObjectName(QStringLiteral("btnDialog"));
    btnDialog->setText(QStringLiteral("..."));
    chkOneScript = checkBox(grpDir, "chkOneScript", tr("同時に出力するスクリプトを一つにまとめる"));
    chkDir = checkBox(grpDir, "chkDir", tr("タイプに応じたサブフォルダを作成する"));
    chkSameName = checkBox(grpDir, "chkSameName", tr("すでに同じファイルが存在する場合は上書きする"));
    lblNameTable = new QLabel(tr("名前TBL"), grpDir);
    lblNameTable->setObjectName(QStringLiteral("lblNameTable"));
    auto* tables = new TDropDownCombo(grpDir);
    // The list of the login user's tables is read when it drops down, not
    // before: most runs never open it.
    tables->onDropDown = [this] { cmbNameTableDropDown(); };
    cmbNameTable = tables;
    cmbNameTable->setObjectName(QStringLiteral("cmbNameTable"));
    // Editable because the list offers just the login user's own tables, while a name table may be
    // typed as schema.name.
    cmbNameTable->setEditable(true);
    lblNameTable->setBuddy(cmbNameTable);
    btnNameTable = new QPushButton(tr("設定"), grpDir);
    btnNameTable->setObjectName(QStringLiteral("btnNameTable"));
    dirGrid->addWidget(lblDir, 0, 0);
    dirGrid->addWidget(txtDir, 0, 1);
    dirGrid->addWidget(btnDialog, 0, 2);
    dirGrid->addWidget(chkOneScript, 1, 1, 1, 2);
    dirGrid->addWidget(chkDir, 2, 1, 1, 2);
    dirGrid->addWidget(chkSameName, 3, 1, 1, 2);
    dirGrid->addWidget(lblNameTable, 4, 0);
    dirGrid->addWidget(cmbNameTable, 4, 1);
    dirGrid->addWidget(btnNameTable, 4, 2);
    options->addWidget(grpDir);

    rdoOwner = radioGroup(this, "rdoOwner", tr(" スキーマ名の出力 "),
                          {tr("常に出力する"), tr("ログインユーザーと違うスキーマの場合に出力する"),
                           tr("オブジェクト所有者と違うスキーマの場合に出力する"), tr("出力しない")},
                          1);
    options->addWidget(rdoOwner);

    // Shared by the INSERT and the grant group; the positions 0 to 2 are what InsertMode and
    // GrantMode hold.
    const QStringList modes{tr("自身のスクリプトに追加"), tr("別フォルダに出力"), tr("別ファイルに出力")};
    chkInsert = checkBox(this, "chkInsert", tr("テーブルスクリプト出力時、データも出力(INSERT文)"));
    rdoInsert = radioGroup(this, "rdoInsert", QString(), modes, 3);
    chkIndex = checkBox(this, "chkIndex", tr("テーブルスクリプトに従属インデックスも追加する"));
    chkGrant = checkBox(this, "chkGrant", tr("オブジェクト権限を出力する"));
    rdoGrant = radioGroup(this, "rdoGrant", QString(), modes, 3);
    chkListViewCol = checkBox(this, "chkListViewCol", tr("ビューのスクリプト出力時、項目名を出力する"));
    options->addWidget(chkInsert);
    options->addWidget(rdoInsert);
    options->addWidget(chkIndex);
    options->addWidget(chkGrant);
    options->addWidget(rdoGrant);
    options->addWidget(chkListViewCol);

    grpExtent = new QGroupBox(tr(" エクステント情報の出力 "), this);
    grpExtent->setObjectName(QStringLiteral("grpExtent"));
    auto* extentRow = new QHBoxLayout(grpExtent);
    chkListPct = checkBox(grpExtent, "chkListPct", QStringLiteral("PCTFREE/USED"));
    chkListTrn = checkBox(grpExtent, "chkListTrn", QStringLiteral("INI/MAXTRANS"));
    chkListTBS = checkBox(grpExtent, "chkListTBS", QStringLiteral("TABLESPACE"));
    chkListStorage = checkBox(grpExtent, "chkListStorage", QStringLiteral("STORAGE"));
    chkListCacheLog = checkBox(grpExtent, "chkListCacheLog", QStringLiteral("CACHE/LOG"));
    for (QCheckBox* c : {chkListPct, chkListTrn, chkListTBS, chkListStorage, chkListCacheLog})
        extentRow->addWidget(c);
    options->addWidget(grpExtent);
    chkListViewForce =
        checkBox(this, "chkListViewForce", tr("ビューのスクリプト出力時、FORCE オプションを付加する"));
    chkNullLine = checkBox(this, "chkNullLine", tr("空白行を出力しない"));
    options->addWidget(chkListViewForce);
    options->addWidget(chkNullLine);

    // The stretch of 1 gives spare height to the options, so the button row keeps its own height
    // at the bottom.
    top->addWidget(MakeScrollingPage(body, this), 1);
    pnlButtons = new controls::TDialogButtonRow(this, kHelpContext);
    pnlButtons->OnOk = [this] { return btnOkClick(); };
    top->addWidget(pnlButtons);

    // Matches the boxes as built, unchecked and with no text, because no handler has run yet.
    rdoInsert->setEnabled(false);
    rdoGrant->setEnabled(false);
    btnNameTable->setEnabled(false);
    resize(FitDialogSize(this, sizeHint()));

    // Connected last, when every control the handlers reach exists and setting up has caused no
    // calls.
    connect(chkOneScript, &QCheckBox::toggled, this, [this] { chkOneScriptClick(); });
    connect(chkInsert, &QCheckBox::toggled, this, [this] { chkInsertClick(); });
    connect(chkGrant, &QCheckBox::toggled, this, [this] { chkGrantClick(); });
    connect(cmbNameTable, &QComboBox::currentTextChanged, this, [this] { cmbNameTableChange(); });
    connect(btnDialog, &QToolButton::clicked, this, [this] { btnDialogClick(); });
    connect(btnNameTable, &QPushButton::clicked, this, [this] { btnNameTableClick(); });
}

// Gives the position of the chosen button, or -1 when none is chosen.
int TfrmScriptOption::ItemIndex(const QGroupBox* group) {
    const auto* buttons = group->findChild<QButtonGroup*>(QStringLiteral("Items"));
    return buttons ? buttons->checkedId() : -1;
}

// Counterpart of ItemIndex: an index with no button, such as -1, clears the choice, so a stored
// "none" survives loading and saving.
void TfrmScriptOption::SetItemIndex(QGroupBox* group, int index) {
    auto* buttons = group->findChild<QButtonGroup*>(QStringLiteral("Items"));
    if (!buttons)
        return;
    if (QAbstractButton* b = buttons->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = buttons->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for that one step.
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
}

// The key of this connection's entry in the name table setting; empty without an owner.
QString TfrmScriptOption::DatabaseName() const {
    return m_owner ? m_owner->DatabaseName() : QString();
}

void TfrmScriptOption::OptionsToControls() {
    const TScriptOption& o = G_ScriptOption;
    // If this changes the box, its handler runs at once and may clear chkDir, which the next line
    // then sets from the record. The handler call at the end settles it: with OneScript and Dir
    // both stored as true, chkDir ends up unchecked.
    chkOneScript->setChecked(o.OneScript);
    chkDir->setChecked(o.Dir);
    txtDir->setText(o.Path);
    chkSameName->setChecked(o.SameName);
    // The setting holds one table per database, so without a connection there is no entry to pick.
    if (m_owner)
        cmbNameTable->setText(NameTableFor(o.NameTable, DatabaseName()));
    SetItemIndex(rdoOwner, o.Owner);
    chkIndex->setChecked(o.Index);
    chkInsert->setChecked(o.Insert);
    SetItemIndex(rdoInsert, o.InsertMode);
    chkListPct->setChecked(o.Pct);
    chkListTrn->setChecked(o.Trn);
    chkListTBS->setChecked(o.TBS);
    chkListStorage->setChecked(o.Storage);
    chkListCacheLog->setChecked(o.CacheLog);
    chkListViewCol->setChecked(o.ViewCol);
    chkListViewForce->setChecked(o.ViewForce);
    chkGrant->setChecked(o.Grant);
    SetItemIndex(rdoGrant, o.GrantMode);
    chkNullLine->setChecked(o.NullLine);
    // A box whose state did not change ran no handler: the dependent controls
    // follow the record either way.
    chkOneScriptClick();
    chkInsertClick();
    chkGrantClick();
    cmbNameTableChange();
}

// Writes every control back to the record. Call it after the dialog was accepted, as it overwrites
// the record without asking.
void TfrmScriptOption::ControlsToOptions() {
    TScriptOption& o = G_ScriptOption;
    // Done first, and into the edit itself, so that the record and the path ShowWindow hands out
    // are the same text.
    txtDir->setText(ScriptTargetText(txtDir->text(), chkOneScript->isChecked()));
    o.OneScript = chkOneScript->isChecked();
    o.Dir = chkDir->isChecked();
    o.Path = txtDir->text();
    o.SameName = chkSameName->isChecked();
    // Without an owner the stored entries of all databases stay as they are. With one, an empty
    // box removes this database's entry.
    if (m_owner)
        o.NameTable = NameTableSettingWith(o.NameTable, DatabaseName(), cmbNameTable->Text().trimmed());
    o.Owner = ItemIndex(rdoOwner);
    o.Index = chkIndex->isChecked();
    o.Insert = chkInsert->isChecked();
    o.InsertMode = ItemIndex(rdoInsert);
    o.Pct = chkListPct->isChecked();
    o.Trn = chkListTrn->isChecked();
    o.TBS = chkListTBS->isChecked();
    o.Storage = chkListStorage->isChecked();
    o.CacheLog = chkListCacheLog->isChecked();
    o.ViewCol = chkListViewCol->isChecked();
    o.ViewForce = chkListViewForce->isChecked();
    o.Grant = chkGrant->isChecked();
    o.GrantMode = ItemIndex(rdoGrant);
    o.NullLine = chkNullLine->isChecked();
}

// Checks the input and returns false, with the focus on the field at fault, when it cannot be
// used. The record is not touched here.
bool TfrmScriptOption::btnOkClick() {
    if (txtDir->text().trimmed().isEmpty()) {
        ShowMessageBox(tr("出力先を指定してください。"), mb::OK | mb::ICONWARNING);
        txtDir->setFocus();
        return false;
    }
    const QString table = cmbNameTable->Text().trimmed();
    // The table is not checked while its box is disabled, as it is for a single script, nor when
    // it is empty, which means no name table.
    if (cmbNameTable->isEnabled() && !table.isEmpty() && m_owner) {
        const QString sql = NameTableCheckQuery(table);
        bool usable = !sql.isEmpty();
        if (usable) {
            // Lives in this block, so the normal cursor is back before the message box appears.
            platform::WaitCursor wait;
            try {
                // Opening is the whole test: the server refuses an unknown table or column, and no
                // row is read. qryExec is shared with the other services of the window, so it is
                // closed after success and failure alike.
                m_owner->OpenSQL(sql);
                m_owner->qryExec.Close();
            } catch (const qzo::Error&) {
                m_owner->qryExec.Close();
                usable = false;
            }
        }
        if (!usable) {
            ShowMessageBox(tr("名前TBLで設定されたテーブルが利用できる形式のテーブルではありません。\r\n"
                              "※名前TBLの詳細についてはヘルプ→「名称変換テーブル」をご覧ください。"),
                           mb::OK | mb::ICONWARNING);
            cmbNameTable->setFocus();
            return false;
        }
    }
    return true;
}

// Picks a file when everything goes into one script, otherwise a folder. Cancelling either dialog
// leaves the text unchanged.
void TfrmScriptOption::btnDialogClick() {
    if (chkOneScript->isChecked()) {
        QString target = txtDir->text();
        // Without its trailing separators a folder supplies a file name to suggest: "/tmp/out/"
        // becomes "/tmp/out", which opens in /tmp with "out" as the name.
        while (endsWithSeparator(target))
            target.chop(1);
        const QFileInfo info(QDir::fromNativeSeparators(target));
        const QString chosen =
            platform::AskSaveFile(this, tr("出力先の設定"), target.isEmpty() ? QString() : info.path(),
                                  {tr("SQLファイル(*.sql)"), tr("すべてのファイル(*.*)")}, info.fileName(),
                                  QStringLiteral("dlgSave"));
        if (chosen.isEmpty())
            return;
        txtDir->setText(HasKnownFileExt(chosen) ? chosen : chosen + QStringLiteral(".sql"));
        return;
    }
    // The dialog starts in the current folder only if that exists; otherwise it gets no starting
    // folder.
    const QString folder = qzo::platform::AskFolder(
        this, tr("出力先を選択して下さい。"), QFileInfo(txtDir->text()).isDir() ? txtDir->text() : QString(),
        QStringLiteral("dlgFolder"));
    if (folder.isEmpty())
        return;
    // The closing separator is not added here but by ControlsToOptions on acceptance.
    txtDir->setText(folder);
}

// A single script has no subfolders per type and uses no name table, so both choices are switched
// off. The tick in chkDir is lost: clearing chkOneScript enables the box again but does not
// restore it.
void TfrmScriptOption::chkOneScriptClick() {
    const bool one = chkOneScript->isChecked();
    if (one)
        chkDir->setChecked(false);
    chkDir->setEnabled(!one);
    cmbNameTable->setEnabled(!one && m_owner);
    // Must come after the combo box was enabled or disabled, because the button's state depends on
    // it.
    cmbNameTableChange();
}

void TfrmScriptOption::chkInsertClick() {
    rdoInsert->setEnabled(chkInsert->isChecked());
}

void TfrmScriptOption::chkGrantClick() {
    rdoGrant->setEnabled(chkGrant->isChecked());
}

void TfrmScriptOption::cmbNameTableChange() {
    btnNameTable->setEnabled(m_owner && cmbNameTable->isEnabled() &&
                             !cmbNameTable->Text().trimmed().isEmpty());
}

void TfrmScriptOption::cmbNameTableDropDown() {
    if (!m_owner)
        return;
    // Kept because clear() also empties the edit field, which may hold a table that is not in the
    // list.
    const QString text = cmbNameTable->Text();
    QStringList tables;
    // Read before the combo box is touched, so an error from the server leaves its list and text
    // as they were.
    m_owner->GetObject(tables, m_owner->UserName(), QStringLiteral("TABLE"));
    // Holds back the change signals of clearing and refilling. The text is the same at the end, so
    // the button's state needs no update.
    const QSignalBlocker block(cmbNameTable);
    cmbNameTable->clear();
    cmbNameTable->addItems(tables);
    cmbNameTable->setText(text);
}

void TfrmScriptOption::btnNameTableClick() {
    if (!m_owner)
        return;
    const auto& catalog = app::catalog();
    // Tested before anything is written, so a missing editor leaves the setting unchanged.
    if (!catalog.Has<SvcNameTableEditor>())
        throw app::ENotBuilt(QStringLiteral("TfrmNameTable"));
    // The typed table is stored before the editor opens. This goes straight into the shared
    // record, so it remains even if the options dialog is cancelled later.
    G_ScriptOption.NameTable =
        NameTableSettingWith(G_ScriptOption.NameTable, DatabaseName(), cmbNameTable->Text().trimmed());
    catalog.Get<SvcNameTableEditor>()(m_owner);
    // Read back, since the editor may have changed the entry for this database.
    cmbNameTable->setText(NameTableFor(G_ScriptOption.NameTable, DatabaseName()));
}

// For an export from a connection. Returns false on cancel and then leaves scriptPath and
// nameTable untouched. On success scriptPath is the completed target and nameTable the trimmed
// text of the box, possibly empty.
bool TfrmScriptOption::ShowWindow(TfrmObject* owner, QString& scriptPath, QString& nameTable) {
    TfrmScriptOption dialog(owner, owner);
    dialog.setWindowTitle(tr("スクリプト出力"));
    dialog.pnlButtons->btnOk->setText(tr("開始"));
    dialog.OptionsToControls();
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return false;
    dialog.ControlsToOptions();
    scriptPath = dialog.txtDir->text();
    nameTable = dialog.cmbNameTable->Text().trimmed();
    return true;
}

// For editing the options without a connection. The name table controls stay disabled and the
// stored setting is kept; the other options are saved as in the variant with an owner.
bool TfrmScriptOption::ShowWindow() {
    TfrmScriptOption dialog(nullptr, qzMain() ? qzMain()->MainWidget() : nullptr);
    dialog.setWindowTitle(tr("スクリプト出力オプション"));
    dialog.pnlButtons->btnOk->setText(QStringLiteral("OK"));
    dialog.lblNameTable->setEnabled(false);
    dialog.OptionsToControls();
    dialog.cmbNameTable->setEnabled(false);
    dialog.btnNameTable->setEnabled(false);
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return false;
    dialog.ControlsToOptions();
    return true;
}

}  // namespace qzo::connection
