/*
 * Tests two helpers that dialogs and controls build on: bindings that carry a record's values into
 * controls and back, and key and focus rules that an edit passes its events to. SettingsDialog
 * joins the bindings to the button row: Load fills the controls at the end of construction, and OK
 * runs Validate before Store, so a refused value leaves the record as it was. KeyForm and
 * KeyedEdit do the same for the key helper in a shown, active window, which focus changes need.
 * Some tests hand the helper events made by hand, to check its answer apart from the widget.
 */
#include "controls/form_kit.h"
#include "controls/input_keys.h"

#include "app/catalog.h"
#include "app/services.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace qzo::controls;
using qzo::test::ScriptedResponder;

namespace {

struct Record {
    bool Find = false;
    QString Name;
    int Mode = 0;
    int Interval = 0;
};

// A settings dialog of two pages bound to a record through the kit.
struct SettingsDialog {
    // Parent of the controls pointed to below, which are deleted with it; the pointers own
    // nothing.
    QDialog dialog;
    QTabWidget* pages;
    QCheckBox* find;
    QLineEdit* name;
    QComboBox* mode;
    QLineEdit* interval;
    TDialogButtonRow* row;
    TFormBindings bindings;

    // The bindings write to the caller's record on Store, so the record has to outlive this
    // object. A helpTopic of 0 makes a button row without a Help button.
    SettingsDialog(Record& record, int helpTopic) {
        auto* column = new QVBoxLayout(&dialog);
        pages = new QTabWidget(&dialog);
        auto* first = new QWidget;
        auto* firstLayout = new QVBoxLayout(first);
        find = new QCheckBox(first);
        name = new QLineEdit(first);
        mode = new QComboBox(first);
        mode->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        firstLayout->addWidget(find);
        firstLayout->addWidget(name);
        firstLayout->addWidget(mode);
        auto* second = new QWidget;
        auto* secondLayout = new QVBoxLayout(second);
        interval = new QLineEdit(second);
        secondLayout->addWidget(interval);
        pages->addTab(first, QStringLiteral("1"));
        pages->addTab(second, QStringLiteral("2"));
        column->addWidget(pages);
        row = new TDialogButtonRow(&dialog, helpTopic);
        column->addWidget(row);
        bindings.Bool(find, record, &Record::Find);
        bindings.Text(name, record, &Record::Name);
        bindings.Index(mode, record, &Record::Mode);
        // Both ends of the range are allowed; the text is the message shown for a value outside
        // it.
        bindings.Number(interval, record, &Record::Interval, 1, 60,
                        QStringLiteral("間隔は1以上60以下で入力して下さい。"));
        // Returning false keeps the dialog open. The lambda holds this, so the object must stay
        // where it was built.
        row->OnOk = [this] {
            // Gets the tab widget so that it can bring up the page of a refused value, which may
            // be hidden.
            if (!bindings.Validate(pages))
                return false;
            bindings.Store();
            return true;
        };
        // Comes after the bindings are made, since it fills only controls that are already bound.
        bindings.Load();
    }
};

}  // namespace

TEST(FormKit, OkStoresOnlyAfterEveryCheckPassedAndCancelStoresNothing) {
    Record record{true, QStringLiteral("SCOTT"), 2, 10};
    {
        SettingsDialog d(record, 0);
        EXPECT_TRUE(d.find->isChecked());
        EXPECT_EQ(d.name->text(), QStringLiteral("SCOTT"));
        EXPECT_EQ(d.mode->currentIndex(), 2);
        EXPECT_EQ(d.interval->text(), QStringLiteral("10"));
        EXPECT_FALSE(d.row->btnHelp);

        // The focus check below needs a window that is really active.
        d.dialog.show();
        QApplication::setActiveWindow(&d.dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
        d.name->setText(QStringLiteral("HR"));
        // One above the upper limit, on the page that is not in front.
        d.interval->setText(QStringLiteral("61"));
        ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        d.row->btnOk->click();
        // refused: the value's page is up, its control has the focus, nothing stored
        EXPECT_EQ(d.dialog.result(), 0);
        EXPECT_EQ(d.pages->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), d.interval);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("間隔は1以上60以下で入力して下さい。"));
        // The new name was valid in itself but is held back too: nothing is stored until every
        // value has passed.
        EXPECT_EQ(record.Name, QStringLiteral("SCOTT"));

        // The limit itself is accepted.
        d.interval->setText(QStringLiteral("60"));
        d.find->setChecked(false);
        d.row->btnOk->click();
        EXPECT_EQ(d.dialog.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(record.Name, QStringLiteral("HR"));
    EXPECT_EQ(record.Interval, 60);
    EXPECT_FALSE(record.Find);

    SettingsDialog d(record, 0);
    d.name->setText(QStringLiteral("OTHER"));
    d.row->btnCancel->click();
    EXPECT_EQ(d.dialog.result(), int(QDialog::Rejected));
    EXPECT_EQ(record.Name, QStringLiteral("HR"));
}

TEST(FormKit, HelpButtonAndF1ShowTheDialogsTopic) {
    qzo::app::CatalogSnapshot keep;
    QList<int> topics;
    // The handler writes to a local list by reference, so it must not be called after this test.
    qzo::app::catalog().Provide<qzo::app::SvcShowHelp>([&](int topic) { topics << topic; });
    Record record{false, {}, 0, 5};
    SettingsDialog d(record, 50100);
    ASSERT_TRUE(d.row->btnHelp);
    EXPECT_EQ(d.row->btnHelp->text(), QStringLiteral("ヘルプ"));
    EXPECT_TRUE(d.row->btnOk->isDefault());
    d.row->btnHelp->click();
    QTest::keyClick(&d.dialog, Qt::Key_F1);
    EXPECT_EQ(topics, (QList<int>{50100, 50100}));
}

TEST(FormKit, LoadingIsTrueOnlyWhileTheValuesGoIn) {
    Record record{true, QStringLiteral("X"), 0, 1};
    TFormBindings bindings;
    QList<bool> seen;
    // The first function runs on Load, the second on Store; this one notes what Loading() says in
    // the middle of a load.
    bindings.Add([&] { seen << bindings.Loading(); }, [] {});
    bindings.Load();
    EXPECT_EQ(seen, QList<bool>{true});
    EXPECT_FALSE(bindings.Loading());
}

namespace {

// A line edit that leaves its key and focus rules to the kit's helper.
class KeyedEdit : public QLineEdit {
public:
    explicit KeyedEdit(QWidget* parent) : QLineEdit(parent), keys(this) {}
    TInputKeys keys;
    int entries = 0;
    int saves = 0;

protected:
    // Tab has to be caught here: QWidget::event turns it into a focus move before keyPressEvent
    // would see it.
    bool event(QEvent* e) override { return keys.KeepsTab(e) || QLineEdit::event(e); }
    void keyPressEvent(QKeyEvent* e) override {
        // False means that the helper left the key alone, and the edit then handles it as usual.
        if (!keys.ReturnMovesOn(e, [this] { focusNextPrevChild(true); }))
            QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // The first function is the entered handling, the second takes the baseline; the helper
        // decides which of them run.
        keys.FocusIn(
            e, [this] { ++entries; }, [this] { ++saves; });
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        keys.FocusOut(e);
    }
};

struct KeyForm {
    QWidget form;
    KeyedEdit* edit;
    QLineEdit* after;
    KeyForm() {
        auto* layout = new QVBoxLayout(&form);
        edit = new KeyedEdit(&form);
        after = new QLineEdit(&form);
        layout->addWidget(edit);
        layout->addWidget(after);
        form.show();
        QApplication::setActiveWindow(&form);
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST(InputKeys, EnterMovesOnUnlessADefaultButtonTakesItAndTabsStayWhenWanted) {
    KeyForm f;
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.after);

    f.edit->setFocus();
    auto* ok = new QPushButton(QStringLiteral("OK"), &f.form);
    ok->setDefault(true);
    ok->show();
    EXPECT_TRUE(TInputKeys::DefaultButtonTakesReturn(f.edit));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The event goes straight to the helper: it has to refuse the key and must not call the
    // function that moves the focus.
    EXPECT_FALSE(f.edit->keys.ReturnMovesOn(&enter, [] { ADD_FAILURE() << "moved on"; }));
    // A disabled default button cannot be pressed, so Enter is the edit's again.
    ok->setEnabled(false);
    EXPECT_FALSE(TInputKeys::DefaultButtonTakesReturn(f.edit));

    f.edit->keys.Keys().WantTabs = true;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(f.edit->keys.KeepsTab(&tab));
    f.edit->keys.Keys().WantTabs = false;
    EXPECT_FALSE(f.edit->keys.KeepsTab(&tab));
}

TEST(InputKeys, OnlyARealEntryRunsTheEnteredHandlingAndTheAutoSaveBaseline) {
    KeyForm f;
    f.edit->keys.Keys().AutoSave = true;
    f.after->setFocus();
    // KeyForm has already given the edit the focus, so entries are counted from here on.
    const int entries = f.edit->entries;
    f.edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.edit->entries, entries + 1);
    // An absolute count works here: AutoSave was still off at that earlier entry, which took no
    // baseline.
    EXPECT_EQ(f.edit->saves, 1);
    // A drop-down or message box in front and back again is no entry.
    QFocusEvent away(QEvent::FocusOut, Qt::PopupFocusReason);
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    f.edit->keys.FocusOut(&away);
    EXPECT_FALSE(f.edit->keys.FocusIn(
        &back, [] { ADD_FAILURE() << "entered"; }, [] {}));
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    // AutoSave is still on, so a real entry with no functions given has to get by without calling
    // them.
    EXPECT_TRUE(f.edit->keys.FocusIn(&tabIn, {}, {}));
}
