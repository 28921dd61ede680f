/*
 * Modal find and replace windows that collect a text, options and a direction and hand them back
 * through reference arguments. Execute copies the arguments into the dialog's L_ fields, restores
 * position and settings and runs the window. A click on a search or replace button goes to press,
 * which copies the controls into those fields, saves settings and histories and accepts; Execute
 * then writes the results to the caller. The base class declares the common controls but leaves
 * creating them to the derived constructors, so load, press and checkedOptions rely on those
 * having run. Both windows share one search history and two of the flags.
 */
#include "controls/find_replace_dialogs.h"
#include "app/text_services.h"

#include "platform/dialogs.h"
#include "platform/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::controls {

using qzo::platform::Registry;

namespace {

// Appended to searchKey() or replaceKey(), which end without a backslash, hence the leading one
// here.
const QString kOptions = QStringLiteral("\\Options");

QComboBox* makeCombo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    // Keeps Qt from adding the typed text to the list on Enter; the list changes only through
    // setHistory, and press adds the new text to the saved history itself.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(16);
    c->setFont(QFont(MapFontFamily(QStringLiteral("ＭＳ ゴシック"))));
    c->setMinimumWidth(280);
    return c;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and the focused one would take Enter.
    // With this off, Enter goes to the button marked with setDefault.
    b->setAutoDefault(false);
    return b;
}

// Gives 0 for a key that cannot be opened and for text that is not a whole number, so a caller
// cannot tell these from a stored 0; placeFrom relies on this.
int readInt(const QString& key, const QString& name) {
    Registry reg;
    if (!reg.OpenKeyReadOnly(key))
        return 0;
    bool ok = false;
    const int v = reg.ReadString(name).toInt(&ok);
    return ok ? v : 0;
}

void setHistory(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty combo box selects the first one, so the selection and the edit text
    // are cleared again. Callers must therefore set their own text after this call, not before.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

// Returns the list entries only; text that was typed but not picked from the list is not among
// them.
QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

}  // namespace

TfrmEditSearchBase::TfrmEditSearchBase(QWidget* parent) : QDialog(parent) {
    // Takes the "?" help button off the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString TfrmEditSearchBase::searchKey() const {
    return QStringLiteral("\\Software\\Brakmoor\\") + QZ_VER + QStringLiteral("\\EDITOR\\SEARCH");
}

QString TfrmEditSearchBase::replaceKey() const {
    return QStringLiteral("\\Software\\Brakmoor\\") + QZ_VER + QStringLiteral("\\EDITOR\\REPLACE");
}

// The comparison is case-sensitive, so "Abc" and "abc" are separate entries. Pushing c onto a, b,
// c gives c, a, b; a new text on a full list makes 33 entries, and the last, least recently used
// one is dropped.
void TfrmEditSearchBase::PushHistory(QStringList& history, const QString& text) {
    const int i = int(history.indexOf(text));
    if (i >= 0)
        history.removeAt(i);
    history.prepend(text);
    while (history.size() > kHistoryMax)
        history.removeLast();
}

QStringList TfrmEditSearchBase::ReadHistory(const QString& key) {
    Registry reg;
    if (!reg.OpenKeyReadOnly(key))
        return {};
    QStringList items = reg.ReadString(QStringLiteral("Text")).split(QStringLiteral("\r\n"));
    // The stored text ends with a line break, so "a\r\nb\r\n" splits into a, b and an empty
    // string; the empty one is removed here. This also means an empty text can never be a history
    // entry.
    items.removeAll(QString());
    while (items.size() > kHistoryMax)
        items.removeLast();
    return items;
}

void TfrmEditSearchBase::WriteHistory(const QString& key, const QStringList& history) {
    Registry reg;
    if (!reg.OpenKey(key, true))
        return;
    // Each entry is followed by CR LF, so a text that holds a line break cannot be
    // kept: it would come back as several entries.
    QString text;
    for (const QString& item : history)
        if (!item.contains(u'\r') && !item.contains(u'\n'))
            text += item + QStringLiteral("\r\n");
    reg.WriteString(QStringLiteral("Text"), text);
    reg.CloseKey();
}

// Exactly "1" counts as on; any other text, or a key that cannot be opened, counts as off. On a
// first run, with no key yet, the boxes therefore start unchecked.
bool TfrmEditSearchBase::readFlag(const QString& key, const QString& name) {
    Registry reg;
    if (!reg.OpenKeyReadOnly(key))
        return false;
    return reg.ReadString(name) == QLatin1String("1");
}

void TfrmEditSearchBase::writeFlag(const QString& key, const QString& name, bool on) {
    Registry reg;
    if (!reg.OpenKey(key, true))
        return;
    reg.WriteString(name, on ? QStringLiteral("1") : QStringLiteral("0"));
    reg.CloseKey();
}

void TfrmEditSearchBase::placeFrom(const QString& key) {
    // The size must be settled first, because the centring and the limits below use width() and
    // height().
    adjustSize();
    int top = readInt(key, QStringLiteral("Top"));
    int left = readInt(key, QStringLiteral("Left"));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect monitor = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect desktop = screen ? screen->virtualGeometry() : monitor;
    // Top and Left both 0 is taken as "no position stored" and centres the dialog on the primary
    // screen. A 400 x 200 dialog on a 1920 x 1080 screen goes to left 760, top 440.
    if (top == 0 && left == 0) {
        left = (monitor.width() - width()) / 2;
        top = (monitor.height() - height()) / 2;
    }
    // A position saved on a larger desktop may now lie past the right or bottom edge. With Left
    // 2500, a desktop 1920 wide and a dialog 400 wide, left becomes 1920 - 400 - 32 = 1488.
    if (left > desktop.width())
        left = desktop.width() - width() - 32;
    if (top > desktop.height())
        top = desktop.height() - height() - 32;
    move(left, top);
}

void TfrmEditSearchBase::storePosition(const QString& key) {
    Registry reg;
    if (!reg.OpenKey(key, true))
        return;
    // x() and y() include the window frame, as move() does in placeFrom, so the dialog does not
    // creep by the frame's size each time it is opened.
    reg.WriteString(QStringLiteral("Top"), QString::number(y()));
    reg.WriteString(QStringLiteral("Left"), QString::number(x()));
    reg.CloseKey();
}

// ---------------------------------------------------------------- find

TfrmEditSearch::TfrmEditSearch(QWidget* parent) : TfrmEditSearchBase(parent) {
    setObjectName(QStringLiteral("frmEditSearch"));
    setWindowTitle(tr("検索"));
    auto* label = new QLabel(tr("検索する文字列(&T):"), this);
    cmbSearch = makeCombo(this, QStringLiteral("cmbSearch"));
    // The buddy gives the label's Alt+T shortcut a target: it moves the focus to the combo box.
    label->setBuddy(cmbSearch);
    auto* group = new QGroupBox(tr("オプション"), this);
    chkMatchCase = makeCheck(group, QStringLiteral("chkMatchCase"), tr("大/小文字の区別(&C)"));
    chkWholeWord = makeCheck(group, QStringLiteral("chkWholeWord"), tr("単語単位で探す(&W)"));
    chkIncludeCRLF = makeCheck(group, QStringLiteral("chkIncludeCRLF"), tr("改行・スペースを無視(&L)"));
    chkNotFindMsg =
        makeCheck(group, QStringLiteral("chkNotFindMsg"), tr("見つからない時にメッセージを表示する"));
    chkResearch = makeCheck(group, QStringLiteral("chkResearch"), tr("先頭（末尾）から再検索する"));
    auto* gl = new QVBoxLayout(group);
    for (QCheckBox* c : {chkMatchCase, chkWholeWord, chkIncludeCRLF, chkNotFindMsg, chkResearch})
        gl->addWidget(c);
    btnFindPrev = makeButton(this, QStringLiteral("btnFindPrev"), tr("前を検索(&U)　　"));
    btnFindNext = makeButton(this, QStringLiteral("btnFindNext"), tr("次を検索(&N)　　"));
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), tr("キャンセル"));
    btnFindNext->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnFindNext);
    buttons->addWidget(btnFindPrev);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(cmbSearch);
    left->addWidget(group);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(buttons);
    // Comes after the layouts are filled, since sizeHint() is computed from them; the user cannot
    // resize the dialog.
    setFixedSize(sizeHint());
    // The button is passed along because press tells the search direction from it.
    connect(btnFindNext, &QPushButton::clicked, this, [this] { press(btnFindNext); });
    connect(btnFindPrev, &QPushButton::clicked, this, [this] { press(btnFindPrev); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The boxes show the saved settings, not the values given to Execute. The text is the exception:
// the caller's is put in last, because setHistory clears the edit field, and an empty one leaves
// the field blank.
void TfrmEditSearch::load() {
    const QString opt = searchKey() + kOptions;
    chkMatchCase->setChecked(readFlag(opt, QStringLiteral("MatchCase")));
    chkWholeWord->setChecked(readFlag(opt, QStringLiteral("WholeWord")));
    chkIncludeCRLF->setChecked(readFlag(opt, QStringLiteral("IncludeCRLF")));
    chkNotFindMsg->setChecked(readFlag(opt, QStringLiteral("NotFindMsg")));
    chkResearch->setChecked(readFlag(opt, QStringLiteral("Research")));
    setHistory(cmbSearch, ReadHistory(searchKey() + QStringLiteral("\\SearchItems")));
    if (!L_sSearchText.isEmpty())
        cmbSearch->setEditText(L_sSearchText);
    cmbSearch->setFocus();
}

void TfrmEditSearch::press(QPushButton* button) {
    const QString text = cmbSearch->currentText();
    QStringList history = comboItems(cmbSearch);
    // An empty field leaves L_sSearchText as Execute received it and adds nothing to the history.
    if (!text.isEmpty()) {
        L_sSearchText = text;
        PushHistory(history, text);
    }
    L_bNotFindMsg = chkNotFindMsg->isChecked();
    L_bResearch = chkResearch->isChecked();
    const QString opt = searchKey() + kOptions;
    writeFlag(opt, QStringLiteral("MatchCase"), chkMatchCase->isChecked());
    writeFlag(opt, QStringLiteral("WholeWord"), chkWholeWord->isChecked());
    writeFlag(opt, QStringLiteral("IncludeCRLF"), chkIncludeCRLF->isChecked());
    writeFlag(opt, QStringLiteral("NotFindMsg"), L_bNotFindMsg);
    writeFlag(opt, QStringLiteral("Research"), L_bResearch);
    WriteHistory(searchKey() + QStringLiteral("\\SearchItems"), history);
    // Only the direction is recorded here; the check box options are merged in by checkedOptions
    // once the dialog has closed.
    L_wSearchOptions.set(sfrDown, button == btnFindNext);
    accept();
}

// Starting from L_wSearchOptions keeps the direction and replace bits that press has set, so it
// has to run after press. The boxes can still be read after closing because the dialog is a local
// of Execute.
TSearchOptions TfrmEditSearchBase::checkedOptions() const {
    TSearchOptions o = L_wSearchOptions;
    o.set(sfrWholeWord, chkWholeWord->isChecked());
    o.set(sfrMatchCase, chkMatchCase->isChecked());
    o.set(sfrIncludeCRLF, chkIncludeCRLF->isChecked());
    // One box stands for both: line breaks and blanks are ignored together.
    o.set(sfrIncludeSpace, chkIncludeCRLF->isChecked());
    return o;
}

// Returns true only when a search button was pressed and there is a text to find; otherwise all
// the reference arguments keep their values.
bool TfrmEditSearch::Execute(QString& io_sSearchText, TSearchOptions& io_wSearchOptions, bool& io_bNotFindMsg,
                             bool& io_bResearch, QWidget* parent) {
    TfrmEditSearch dlg(parent);
    dlg.L_sSearchText = io_sSearchText;
    dlg.L_wSearchOptions = io_wSearchOptions;
    dlg.L_bNotFindMsg = io_bNotFindMsg;
    dlg.L_bResearch = io_bResearch;
    dlg.placeFrom(dlg.searchKey());
    dlg.load();
    const int result = qzo::platform::execModal(&dlg);
    // Done before the result is looked at, so a cancelled dialog also remembers where it was
    // moved.
    dlg.storePosition(dlg.searchKey());
    if (result != QDialog::Accepted || dlg.L_sSearchText.isEmpty())
        return false;
    TSearchOptions o = dlg.checkedOptions();
    io_sSearchText = dlg.L_sSearchText;
    io_wSearchOptions = o;
    io_bNotFindMsg = dlg.L_bNotFindMsg;
    io_bResearch = dlg.L_bResearch;
    return true;
}

// ---------------------------------------------------------------- replace

TfrmEditReplace::TfrmEditReplace(QWidget* parent) : TfrmEditSearchBase(parent) {
    setObjectName(QStringLiteral("frmEditReplace"));
    setWindowTitle(tr("置換"));
    auto* lblSearch = new QLabel(tr("検索する文字列(&T):"), this);
    auto* lblReplace = new QLabel(tr("置換える文字列(&R):"), this);
    cmbSearch = makeCombo(this, QStringLiteral("cmbSearch"));
    cmbReplace = makeCombo(this, QStringLiteral("cmbReplace"));
    lblSearch->setBuddy(cmbSearch);
    lblReplace->setBuddy(cmbReplace);
    auto* group = new QGroupBox(tr("オプション"), this);
    chkWholeWord = makeCheck(group, QStringLiteral("chkWholeWord"), tr("単語単位で探す(&W)"));
    chkMatchCase = makeCheck(group, QStringLiteral("chkMatchCase"), tr("大/小文字の区別(&C)"));
    chkIncludeCRLF = makeCheck(group, QStringLiteral("chkIncludeCRLF"), tr("改行・スペースを無視(&L)"));
    chkNotFindMsg =
        makeCheck(group, QStringLiteral("chkNotFindMsg"), tr("見つからない時にメッセージを表示する"));
    chkResearch = makeCheck(group, QStringLiteral("chkResearch"), tr("先頭（末尾）から再検索する"));
    auto* gl = new QVBoxLayout(group);
    for (QCheckBox* c : {chkWholeWord, chkMatchCase, chkIncludeCRLF, chkNotFindMsg, chkResearch})
        gl->addWidget(c);
    btnFindPrev = makeButton(this, QStringLiteral("btnFindPrev"), tr("上検索(&U)　　"));
    btnFindNext = makeButton(this, QStringLiteral("btnFindNext"), tr("下検索(&N)　　"));
    btnReplace = makeButton(this, QStringLiteral("btnReplace"), tr("置換(&R)　　　"));
    btnAllReplace = makeButton(this, QStringLiteral("btnAllReplace"), tr("すべて置換(&A)"));
    btnCancel = makeButton(this, QStringLiteral("btnCancel"), tr("キャンセル"));
    // Enter replaces here, whereas in the find dialog it searches forward.
    btnReplace->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnFindNext, btnFindPrev, btnReplace, btnAllReplace, btnCancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QGridLayout;
    left->addWidget(lblSearch, 0, 0);
    left->addWidget(cmbSearch, 0, 1);
    left->addWidget(lblReplace, 1, 0);
    left->addWidget(cmbReplace, 1, 1);
    left->addWidget(group, 2, 0, 1, 2);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(buttons);
    setFixedSize(sizeHint());
    // Cancel is left out of this loop: it bypasses press, so it saves neither options nor
    // histories.
    for (QPushButton* b : {btnFindNext, btnFindPrev, btnReplace, btnAllReplace})
        connect(b, &QPushButton::clicked, this, [this, b] { press(b); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmEditReplace::load() {
    // The three matching options are kept separately for replacing. The message and re-search
    // flags and the search history live under the search key, so a change made in one dialog shows
    // up in the other.
    const QString own = replaceKey() + kOptions;
    const QString shared = searchKey() + kOptions;
    chkMatchCase->setChecked(readFlag(own, QStringLiteral("MatchCase")));
    chkWholeWord->setChecked(readFlag(own, QStringLiteral("WholeWord")));
    chkIncludeCRLF->setChecked(readFlag(own, QStringLiteral("IncludeCRLF")));
    chkNotFindMsg->setChecked(readFlag(shared, QStringLiteral("NotFindMsg")));
    chkResearch->setChecked(readFlag(shared, QStringLiteral("Research")));
    setHistory(cmbSearch, ReadHistory(searchKey() + QStringLiteral("\\SearchItems")));
    setHistory(cmbReplace, ReadHistory(replaceKey() + QStringLiteral("\\ReplaceItems")));
    if (!L_sSearchText.isEmpty())
        cmbSearch->setEditText(L_sSearchText);
    if (!L_sReplaceText.isEmpty())
        cmbReplace->setEditText(L_sReplaceText);
    cmbSearch->setFocus();
}

void TfrmEditReplace::press(QPushButton* button) {
    const QString text = cmbSearch->currentText();
    QStringList searchHistory = comboItems(cmbSearch);
    if (!text.isEmpty()) {
        L_sSearchText = text;
        PushHistory(searchHistory, text);
    }
    // Unlike the search text, an empty replacement is taken over as it is; only the history skips
    // it.
    L_sReplaceText = cmbReplace->currentText();
    QStringList replaceHistory = comboItems(cmbReplace);
    if (!L_sReplaceText.isEmpty())
        PushHistory(replaceHistory, L_sReplaceText);
    L_bNotFindMsg = chkNotFindMsg->isChecked();
    L_bResearch = chkResearch->isChecked();
    const QString own = replaceKey() + kOptions;
    const QString shared = searchKey() + kOptions;
    writeFlag(own, QStringLiteral("MatchCase"), chkMatchCase->isChecked());
    writeFlag(own, QStringLiteral("WholeWord"), chkWholeWord->isChecked());
    writeFlag(own, QStringLiteral("IncludeCRLF"), chkIncludeCRLF->isChecked());
    writeFlag(shared, QStringLiteral("NotFindMsg"), L_bNotFindMsg);
    writeFlag(shared, QStringLiteral("Research"), L_bResearch);
    WriteHistory(searchKey() + QStringLiteral("\\SearchItems"), searchHistory);
    WriteHistory(replaceKey() + QStringLiteral("\\ReplaceItems"), replaceHistory);
    // The options may arrive with replace bits set from an earlier run, so each branch sets or
    // clears both, and at most one of sfrReplace and sfrReplaceAll is left on.
    if (button == btnFindNext || button == btnFindPrev) {
        L_wSearchOptions.set(sfrDown, button == btnFindNext);
        L_wSearchOptions.exclude(sfrReplace);
        L_wSearchOptions.exclude(sfrReplaceAll);
    } else if (button == btnReplace) {
        // The direction is not touched, so a single replace goes the way the caller's options say.
        L_wSearchOptions.include(sfrReplace);
        L_wSearchOptions.exclude(sfrReplaceAll);
    } else if (button == btnAllReplace) {
        // Replacing all always runs downwards, whatever direction came in.
        L_wSearchOptions.include(sfrDown);
        L_wSearchOptions.exclude(sfrReplace);
        L_wSearchOptions.include(sfrReplaceAll);
    }
    accept();
}

// Works like the find dialog's Execute, but keeps its position under the replace key and also
// returns the replacement, which may be empty.
bool TfrmEditReplace::Execute(QString& io_sSearchText, QString& io_sReplaceValue,
                              TSearchOptions& io_wSearchOptions, bool& io_bNotFindMsg, bool& io_bResearch,
                              QWidget* parent) {
    TfrmEditReplace dlg(parent);
    dlg.L_sSearchText = io_sSearchText;
    dlg.L_sReplaceText = io_sReplaceValue;
    dlg.L_wSearchOptions = io_wSearchOptions;
    dlg.L_bNotFindMsg = io_bNotFindMsg;
    dlg.L_bResearch = io_bResearch;
    dlg.placeFrom(dlg.replaceKey());
    dlg.load();
    const int result = qzo::platform::execModal(&dlg);
    dlg.storePosition(dlg.replaceKey());
    if (result != QDialog::Accepted || dlg.L_sSearchText.isEmpty())
        return false;
    TSearchOptions o = dlg.checkedOptions();
    // Added for every accepted button, plain searches included.
    o.include(sfrReplaceConfirm);
    io_sSearchText = dlg.L_sSearchText;
    io_sReplaceValue = dlg.L_sReplaceText;
    io_wSearchOptions = o;
    io_bNotFindMsg = dlg.L_bNotFindMsg;
    io_bResearch = dlg.L_bResearch;
    return true;
}

}  // namespace qzo::controls
