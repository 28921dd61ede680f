/*
 * Builds the widgets of the conversion panel and runs the chosen rule over the text of the editor.
 * The input fields are the working copy: choosing a rule copies it into them, both conversions
 * read them back through CurrentRule(), and only adding or updating writes them to a user slot.
 * The combo box holds the built-in rules first, then the named user rules. L_wRuleInf mirrors the
 * user slots of the settings, so a handler changes a slot there and then saves the whole set. User
 * rules appear only once Load() has run.
 */
#include "sql/conversion_panel.h"

#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::sql {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzStrEdit;

// The frame owns this object as its QObject parent, while the widgets belong to content through
// the Qt parent chain, so the member pointers are usable only as long as content lives. The inputs
// stay empty here; Load() shows the first rule.
TConvertPanel::TConvertPanel(TfraMemo* frame, QWidget* content) : QObject(frame), m_frame(frame) {
    setObjectName(QStringLiteral("ConvertPanel"));
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    scbConvert = new QScrollArea(content);
    scbConvert->setObjectName(QStringLiteral("scbConvert"));
    scbConvert->setWidgetResizable(true);
    outer->addWidget(scbConvert);
    auto* body = new QWidget(scbConvert);
    scbConvert->setWidget(body);
    auto* layout = new QVBoxLayout(body);

    auto* ruleRow = new QHBoxLayout();
    auto* lblRule = new QLabel(tr("ルール"), body);
    lblRule->setObjectName(QStringLiteral("lblRule"));
    cmbRule = new QComboBox(body);
    cmbRule->setObjectName(QStringLiteral("cmbRule"));
    ruleRow->addWidget(lblRule);
    ruleRow->addWidget(cmbRule, 1);
    layout->addLayout(ruleRow);
    auto* buttons = new QHBoxLayout();
    btnSource = new QPushButton(tr("ソースの出力"), body);
    btnSource->setObjectName(QStringLiteral("btnSource"));
    btnSQL = new QPushButton(tr("SQLに戻す"), body);
    btnSQL->setObjectName(QStringLiteral("btnSQL"));
    buttons->addWidget(btnSource);
    buttons->addWidget(btnSQL);
    layout->addLayout(buttons);

    grpRule = new QGroupBox(tr("ルール指定"), body);
    grpRule->setObjectName(QStringLiteral("grpRule"));
    auto* grid = new QGridLayout(grpRule);
    auto edit = [](const char* name, QWidget* parent) {
        auto* e = new TqzStrEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    txtRowSt = edit("txtRowSt", grpRule);
    txtRowEd = edit("txtRowEd", grpRule);
    txtStrChar = edit("txtStrChar", grpRule);
    grid->addWidget(new QLabel(tr("行頭テキスト"), grpRule), 0, 0);
    grid->addWidget(txtRowSt, 0, 1);
    grid->addWidget(new QLabel(tr("行末テキスト"), grpRule), 1, 0);
    grid->addWidget(txtRowEd, 1, 1);
    grid->addWidget(new QLabel(tr("文字列記号"), grpRule), 2, 0);
    grid->addWidget(txtStrChar, 2, 1);
    grpEscape = new QGroupBox(tr("文字列のエスケープ"), grpRule);
    grpEscape->setObjectName(QStringLiteral("grpEscape"));
    auto* esc = new QGridLayout(grpEscape);
    esc->addWidget(new QLabel(tr("変換前"), grpEscape), 0, 0);
    esc->addWidget(new QLabel(tr("変換後"), grpEscape), 0, 2);
    for (int i = 0; i < 3; ++i) {
        // The Latin-1 bytes are a temporary that lives until the call ends, which is enough
        // because edit() turns them into a QString of its own. The grid rows start at i + 1
        // because row 0 holds the two headings.
        txtBefore[i] = edit(QStringLiteral("txtBefore%1").arg(i + 1).toLatin1().constData(), grpEscape);
        txtAfter[i] = edit(QStringLiteral("txtAfter%1").arg(i + 1).toLatin1().constData(), grpEscape);
        esc->addWidget(txtBefore[i], i + 1, 0);
        esc->addWidget(new QLabel(QStringLiteral("→"), grpEscape), i + 1, 1);
        esc->addWidget(txtAfter[i], i + 1, 2);
    }
    grid->addWidget(grpEscape, 3, 0, 1, 2);
    chkHdSpaceOn = new QCheckBox(tr("ソース出力時に先頭空白を付加する"), grpRule);
    chkHdSpaceOn->setObjectName(QStringLiteral("chkHdSpaceOn"));
    grid->addWidget(chkHdSpaceOn, 4, 0, 1, 2);
    layout->addWidget(grpRule);

    tlbRuleBtn = new QToolBar(body);
    tlbRuleBtn->setObjectName(QStringLiteral("tlbRuleBtn"));
    auto tool = [this](const char* name, const QString& caption) {
        auto* b = new QToolButton(tlbRuleBtn);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(caption);
        tlbRuleBtn->addWidget(b);
        return b;
    };
    btnRuleAdd = tool("btnRuleAdd", tr("ルールの追加"));
    btnRuleDel = tool("btnRuleDel", tr("ルールの削除"));
    btnRuleUpd = tool("btnRuleUpd", tr("ルールの更新"));
    layout->addWidget(tlbRuleBtn);
    layout->addStretch(1);

    // Inserting in array order makes the combo index equal to the array index, which
    // cmbRuleChange() relies on. tr() looks up the stored source text, so the shown name can
    // differ from sRuleNm.
    for (const TRuleDetails& r : BuiltinRules())
        cmbRule->addItem(tr(r.sRuleNm.toUtf8().constData()));
    // activated is emitted for a choice by the user, not for setCurrentIndex() or removeItem().
    // Code that moves the choice therefore calls cmbRuleChange() itself, and rebuilding the list
    // in Load() does not store passing indexes.
    connect(cmbRule, &QComboBox::activated, this, [this](int) { cmbRuleChange(); });
    connect(btnSource, &QPushButton::clicked, this, &TConvertPanel::L_prcSQLToSource);
    connect(btnSQL, &QPushButton::clicked, this, &TConvertPanel::L_prcSourceToSQL);
    connect(btnRuleAdd, &QToolButton::clicked, this, &TConvertPanel::btnRuleAddClick);
    connect(btnRuleDel, &QToolButton::clicked, this, &TConvertPanel::btnRuleDelClick);
    connect(btnRuleUpd, &QToolButton::clicked, this, &TConvertPanel::btnRuleUpdClick);
}

void TConvertPanel::Load() {
    L_wRuleInf = LoadUserRules();
    SaveUserRules(L_wRuleInf);  // every slot exists after the first load
    // Trims from the end down to the built-in entries, which only the constructor adds, so that a
    // repeated Load() does not list the user rules twice.
    while (cmbRule->count() > kBuiltinRuleCount)
        cmbRule->removeItem(cmbRule->count() - 1);
    // Free slots are left out, so a combo position is not a slot number: with slots 0 and 2 in
    // use, their rules stand at 11 and 12.
    for (const TRuleDetails& d : L_wRuleInf.wRuleDtl)
        if (!d.sRuleNm.trimmed().isEmpty())
            cmbRule->addItem(d.sRuleNm);
    // A stored index past the end of the list selects nothing: with one user rule the list holds
    // 12 entries, and a stored 12 becomes -1.
    cmbRule->setCurrentIndex(L_wRuleInf.iItemIndex < cmbRule->count() ? L_wRuleInf.iItemIndex : -1);
    cmbRuleChange();
}

// Overwrites the inputs, including edits that were not saved to a rule. The name has no input of
// its own and is not shown here.
void TConvertPanel::ShowRule(const TRuleDetails& r) {
    txtRowSt->setText(r.sRowSt);
    txtRowEd->setText(r.sRowEd);
    txtStrChar->setText(r.sStrChar);
    chkHdSpaceOn->setChecked(r.bHdSpaceOn);
    const QString* before[3] = {&r.sBefore1, &r.sBefore2, &r.sBefore3};
    const QString* after[3] = {&r.sAfter1, &r.sAfter2, &r.sAfter3};
    for (int i = 0; i < 3; ++i) {
        txtBefore[i]->setText(*before[i]);
        txtAfter[i]->setText(*after[i]);
    }
}

// Shows the rule at the current position and remembers that position at once in the settings.
// Positions 0 to 10 are built-in rules; from 11 on they are user rules. At -1 the inputs keep what
// they hold, both edit buttons go off, and -1 is stored.
void TConvertPanel::cmbRuleChange() {
    const int index = cmbRule->currentIndex();
    if (index >= 0 && index < kBuiltinRuleCount) {
        ShowRule(BuiltinRules()[size_t(index)]);
    } else if (index >= kBuiltinRuleCount && !cmbRule->currentText().isEmpty()) {
        // User rules are found by name, since gaps between used slots make the position unfit as a
        // slot index.
        for (const TRuleDetails& d : L_wRuleInf.wRuleDtl)
            if (d.sRuleNm == cmbRule->currentText()) {
                ShowRule(d);
                break;
            }
    }
    const bool user = index >= kBuiltinRuleCount;
    btnRuleUpd->setEnabled(user);
    btnRuleDel->setEnabled(user);
    L_wRuleInf.iItemIndex = index;
    SaveRuleIndex(index);
}

TRuleDetails TConvertPanel::CurrentRule() const {
    TRuleDetails r;
    StoreInputs(r);
    return r;
}

// Leaves sRuleNm alone: CurrentRule() thus returns a rule without a name, and the add and update
// handlers set the name themselves.
void TConvertPanel::StoreInputs(TRuleDetails& r) const {
    r.sRowSt = txtRowSt->text();
    r.sRowEd = txtRowEd->text();
    r.sStrChar = txtStrChar->text();
    r.bHdSpaceOn = chkHdSpaceOn->isChecked();
    r.sBefore1 = txtBefore[0]->text();
    r.sAfter1 = txtAfter[0]->text();
    r.sBefore2 = txtBefore[1]->text();
    r.sAfter2 = txtAfter[1]->text();
    r.sBefore3 = txtBefore[2]->text();
    r.sAfter3 = txtAfter[2]->text();
}

// Without a selection the whole text is the target. With one, the selection in the editor itself
// is widened to whole lines and stays so, which lets L_prcSourceToSQL() replace exactly the lines
// read here. endsWithBreak must not be null, as it is written on both paths.
QStringList TConvertPanel::L_prcGetTargetLines(bool* endsWithBreak) {
    TqzMemo* memo = m_frame->txtSQL;
    if (!memo->hasSelectedText()) {
        const QString text = memo->Text();
        *endsWithBreak = EndsWithLineBreak(text);
        return ConversionLines(text);
    }
    TLineSel sel;
    memo->getSelection(&sel.startLine, &sel.startIndex, &sel.endLine, &sel.endIndex);
    QStringList lines;
    for (int i = 0; i < memo->lines(); ++i) {
        QString l = memo->text(i);
        // The widened end index is taken from the line length, so the break characters have to go
        // first; otherwise the end would fall behind the break instead of at the end of the
        // visible text.
        while (l.endsWith(QLatin1Char('\n')) || l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        lines << l;
    }
    sel = WidenToWholeLines(lines, sel);
    memo->setSelection(sel.startLine, sel.startIndex, sel.endLine, sel.endIndex);
    // Read again after widening, so that the lines and the break flag describe the new selection
    // and not the user's.
    const QString text = memo->selectedText();
    *endsWithBreak = EndsWithLineBreak(text);
    return ConversionLines(text);
}

void TConvertPanel::L_prcSQLToSource() {
    bool endsWithBreak = false;
    const QStringList lines = L_prcGetTargetLines(&endsWithBreak);
    // The text of the editor stays as it is; only its selection may have been widened. The
    // previous clipboard text is replaced.
    QApplication::clipboard()->setText(SqlToSource(lines, CurrentRule(), endsWithBreak));
    ShowMessageBox(tr("エディタの文字列をソース化してクリップボードへ転送しました。"), mb::ICONINFORMATION);
}

void TConvertPanel::L_prcSourceToSQL() {
    TqzMemo* memo = m_frame->txtSQL;
    const bool hadSelection = memo->hasSelectedText();
    bool endsWithBreak = false;
    const QStringList lines = L_prcGetTargetLines(&endsWithBreak);
    const QString result = SourceToSql(lines, CurrentRule(), endsWithBreak);
    if (hadSelection) {
        memo->replaceSelectedText(result);
        return;
    }
    // The replacement works on a selection, so the whole text is selected first. Selecting again
    // afterwards leaves the converted text marked.
    memo->selectAll(true);
    memo->replaceSelectedText(result);
    memo->selectAll(true);
}

void TConvertPanel::btnRuleAddClick() {
    // The list has 11 built-in entries and shows one entry for each named slot, so 41 entries mean
    // that all 30 slots are taken. Checking this first spares the user typing a name in vain.
    if (cmbRule->count() >= kBuiltinRuleCount + kUserRuleCount) {
        ShowMessageBox(tr("ルールの追加は最大30件です。"), mb::ICONWARNING);
        return;
    }
    QString name;
    if (!InputQueryEx(tr("ルール名の入力"), tr("ルール名を入力して下さい。"), name))
        return;
    if (name.trimmed().isEmpty()) {
        ShowMessageBox(tr("ルール名の空白は指定できません。"), mb::ICONWARNING);
        return;
    }
    // Names must be unique among the user rules because slots are looked up by name and the first
    // match wins. Blanks at the ends are ignored, so " abc" collides with "abc". Built-in names
    // are not compared, as the lookups go through user slots only.
    for (const TRuleDetails& d : L_wRuleInf.wRuleDtl)
        if (!d.sRuleNm.trimmed().isEmpty() && d.sRuleNm.trimmed() == name.trimmed()) {
            ShowMessageBox(tr("ルール名【%1】は既に登録されています。").arg(name), mb::ICONWARNING);
            return;
        }
    TRuleDetails* slot = nullptr;
    // Takes the first slot with a blank name, so a slot emptied by a deletion is used again.
    for (TRuleDetails& d : L_wRuleInf.wRuleDtl)
        if (d.sRuleNm.trimmed().isEmpty()) {
            slot = &d;
            break;
        }
    if (!slot) {
        ShowMessageBox(tr("ルールの追加は最大30件です。"), mb::ICONWARNING);
        return;
    }
    cmbRule->addItem(name);
    // The new rule gets what the inputs hold now, which makes it easy to derive one from the rule
    // on display. The name is set separately.
    StoreInputs(*slot);
    slot->sRuleNm = name;
    SaveUserRules(L_wRuleInf);
    cmbRule->setCurrentIndex(cmbRule->count() - 1);
    cmbRuleChange();
    ShowMessageBox(tr("ルールを追加しました。"), mb::ICONINFORMATION);
}

void TConvertPanel::btnRuleDelClick() {
    const int index = cmbRule->currentIndex();
    // Keeps built-in rules, and the state with nothing chosen (-1), out of the deletion even if
    // the handler is called while its button is disabled.
    if (index < kBuiltinRuleCount)
        return;
    const QString name = cmbRule->currentText();
    if (ShowMessageBox(tr("ルール【%1】を削除しますか？").arg(name), mb::ICONQUESTION | mb::YESNO) !=
        mb::IDYES)
        return;
    for (TRuleDetails& d : L_wRuleInf.wRuleDtl)
        if (d.sRuleNm.trimmed() == name.trimmed()) {
            // A default rule has an empty name, which marks the slot as free. The save below has
            // to follow, or the old rule would come back from the settings at the next Load().
            d = TRuleDetails{};
            break;
        }
    SaveUserRules(L_wRuleInf);
    cmbRule->removeItem(index);
    cmbRule->setCurrentIndex(-1);
    ShowMessageBox(tr("ルールを削除しました。"), mb::ICONINFORMATION);
    SaveRuleIndex(0);
    // Falls back to the first built-in rule. setCurrentIndex() does not trigger the handler, so
    // cmbRuleChange() is called to refresh the inputs and the buttons.
    cmbRule->setCurrentIndex(0);
    cmbRuleChange();
}

void TConvertPanel::btnRuleUpdClick() {
    if (cmbRule->currentIndex() < kBuiltinRuleCount)
        return;
    const QString name = cmbRule->currentText();
    if (ShowMessageBox(tr("ルール【%1】を更新しますか？").arg(name), mb::ICONQUESTION | mb::YESNO) !=
        mb::IDYES)
        return;
    for (TRuleDetails& d : L_wRuleInf.wRuleDtl)
        if (d.sRuleNm.trimmed() == name.trimmed()) {
            // Only here do edits to a user rule reach its slot; until then they serve the
            // conversions but are lost when another rule is chosen.
            StoreInputs(d);
            d.sRuleNm = name;
            break;
        }
    SaveUserRules(L_wRuleInf);
    ShowMessageBox(tr("ルールを更新しました。"), mb::ICONINFORMATION);
}

}  // namespace qzo::sql
