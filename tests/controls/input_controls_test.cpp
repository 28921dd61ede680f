/*
 * Pins down how the input controls behave: edits, number edits, combo, check and radio boxes and a
 * list. Three themes recur: a baseline, set by Save or on entry with AutoSave, that IsChanged
 * compares with; keys that move the focus to a neighbour; and filtering of typed, pasted or
 * assigned text. FocusForm puts the control between two line edits in an active window, so a test
 * can see where a key sends the focus. It also enters the control once while it is built, so tests
 * that need a fresh entry leave and come back. The closing tests separate real entries from focus
 * that merely returns.
 */
#include "controls/input_controls.h"

#include "app/color_scheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qzo::controls;

namespace {

// A small window holding a control and a neighbour before and after it, shown
// offscreen and active, so focus moves can be watched.
template <typename T> struct FocusForm {
    QWidget form;
    QLineEdit* before;
    T* control;
    QLineEdit* after;
    // The control is made with args and the form as its parent.
    template <typename... Args> explicit FocusForm(Args... args) {
        auto* lay = new QVBoxLayout(&form);
        // The three are created in this order because Qt's Tab order follows creation; "before"
        // and "after" depend on it.
        before = new QLineEdit(&form);
        control = new T(args..., &form);
        after = new QLineEdit(&form);
        lay->addWidget(before);
        lay->addWidget(control);
        lay->addWidget(after);
        form.show();
        QApplication::setActiveWindow(&form);
        // A constructor cannot use ASSERT, which returns from the function.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        control->setFocus();
        // Lets work queued by the focus change finish before the test goes on.
        QApplication::processEvents();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

}  // namespace

TEST(TextToFloatDef, ParsesDecimalsAndFallsBackToDefault) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"12.5", 12.5}, {" -3 ", -3}, {"1e3", 1000}, {".5", 0.5}, {"", 7},
                 {"abc", 7},     {"1,200", 7}, {"1.2.3", 7},  {"-", 7}};
    // 7 is the default handed in, so a row that expects 7 is a text that was refused as a whole:
    // "1,200" gives neither 1 nor 1200.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextToFloatDef(QString::fromLatin1(c.text), 7), c.expected) << c.text;
}

TEST(IsBlankText, ControlCharactersAreBlankButFullWidthSpaceIsContent) {
    EXPECT_TRUE(IsBlankText(QStringLiteral("  \t")));
    EXPECT_TRUE(IsBlankText(QString()));
    EXPECT_TRUE(IsBlankText(QString(QChar(0)) + QChar(31)));
    // Qt counts U+3000 as white space, so a check built on trimmed() or isSpace() would get this
    // one wrong.
    EXPECT_FALSE(IsBlankText(QString(QChar(0x3000))));
}

TEST(TqzStrEdit, BaselineTracksExactCaseSensitiveText) {
    TqzStrEdit e;
    e.setText(QStringLiteral("ABC"));
    EXPECT_TRUE(e.IsChanged()) << "content filled before any Save differs from the empty baseline";
    e.Save();
    EXPECT_FALSE(e.IsChanged());
    e.setText(QStringLiteral("abc"));
    EXPECT_TRUE(e.IsChanged());
    e.setText(QStringLiteral("ABC"));
    EXPECT_FALSE(e.IsChanged());
    // Moves only the baseline: the text is still ABC and now differs from X.
    e.setSaveValue(QStringLiteral("X"));
    EXPECT_EQ(e.text(), QStringLiteral("ABC")) << "writing SaveValue leaves the content";
    EXPECT_TRUE(e.IsChanged());
    e.setText(QStringLiteral("  \t"));
    EXPECT_TRUE(e.IsNull());
    e.setText(QString(QChar(0x3000)));
    EXPECT_FALSE(e.IsNull());
}

TEST(TqzStrEdit, AutoSaveTakesBaselineAfterEnterHandler) {
    FocusForm<TqzStrEdit> f;
    f.control->setAutoSave(true);
    // The handler replaces the text during the entry. A baseline taken before it ran would be
    // "typed before", and the control would count as changed as soon as it was entered.
    QObject::connect(f.control, &TqzStrEdit::entered, f.control,
                     [&] { f.control->setText(QStringLiteral("from enter")); });
    // FocusForm has already entered the control, so the focus has to leave first for a new entry
    // to happen.
    f.before->setFocus();
    f.control->setText(QStringLiteral("typed before"));
    f.control->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.control->SaveValue(), QStringLiteral("from enter"));
    EXPECT_FALSE(f.control->IsChanged());
    QTest::keyClicks(f.control, QStringLiteral("x"));
    EXPECT_TRUE(f.control->IsChanged());
}

TEST(TqzStrEdit, ArrowKeysAtTextEdgesMoveFocus) {
    FocusForm<TqzStrEdit> f;
    f.control->setText(QStringLiteral("abcd"));

    // Left and Right leave the control only at the matching end of the text; Up and Down leave
    // from anywhere, as a single line gives them nothing else to do.
    f.control->setCursorPosition(2);
    QTest::keyClick(f.control, Qt::Key_Left);
    EXPECT_EQ(f.focus(), f.control) << "Left inside the text moves the caret";
    EXPECT_EQ(f.control->cursorPosition(), 1);

    f.control->setCursorPosition(0);
    QTest::keyClick(f.control, Qt::Key_Left);
    EXPECT_EQ(f.focus(), f.before);

    f.control->setFocus();
    f.control->setCursorPosition(4);
    // The caret is behind the last of four letters, so Right has nowhere to go in the text.
    QTest::keyClick(f.control, Qt::Key_Right);
    EXPECT_EQ(f.focus(), f.after);

    f.control->setFocus();
    f.control->setCursorPosition(2);
    QTest::keyClick(f.control, Qt::Key_Up);
    EXPECT_EQ(f.focus(), f.before) << "Up moves even with the caret mid-text";

    f.control->setFocus();
    f.control->setCursorPosition(2);
    QTest::keyClick(f.control, Qt::Key_Down);
    EXPECT_EQ(f.focus(), f.after);

    f.control->setFocus();
    f.control->setCursorPosition(4);
    QTest::keyClick(f.control, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f.focus(), f.after) << "the edge rule holds with Shift held as well";

    f.control->setFocus();
    f.control->setWantArrow(false);
    f.control->setCursorPosition(0);
    QTest::keyClick(f.control, Qt::Key_Up);
    EXPECT_EQ(f.focus(), f.control) << "WantArrow off keeps arrows in the control";
}

TEST(TqzStrEdit, EnterMovesToNextUnlessWantReturnsOff) {
    FocusForm<TqzStrEdit> f;
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_EQ(f.focus(), f.after);

    f.control->setFocus();
    f.control->setWantReturns(false);
    // With WantReturns off the edit must emit its usual returnPressed, which the spy counts.
    QSignalSpy pressed(f.control, &QLineEdit::returnPressed);
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_EQ(f.focus(), f.control);
    EXPECT_EQ(pressed.count(), 1) << "Enter reaches the edit's own handling";
}

TEST(TqzStrEdit, EnterInDialogWithDefaultButtonClicksIt) {
    QDialog dlg;
    auto* lay = new QVBoxLayout(&dlg);
    auto* edit = new TqzStrEdit(&dlg);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
    // With a default button in the dialog, Enter belongs to that button and does not move the
    // focus on.
    ok->setDefault(true);
    lay->addWidget(edit);
    lay->addWidget(ok);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TqzStrEdit, WantTabsKeepsTabInTheControl) {
    FocusForm<TqzStrEdit> f;
    f.control->setWantTabs(true);
    QTest::keyClick(f.control, Qt::Key_Tab);
    EXPECT_EQ(f.focus(), f.control);
    // Turning the option off again restores the normal Tab move, so it is read at each key and not
    // just once.
    f.control->setWantTabs(false);
    QTest::keyClick(f.control, Qt::Key_Tab);
    EXPECT_EQ(f.focus(), f.after);
}

TEST(TqzNumEdit, TypedTextIsFiltered) {
    struct Case {
        const char* typed;
        bool allowMinus;
        // A later point replaces an earlier one: "12.3" plus "." becomes "123.", and the 4 makes
        // it "123.4". A minus typed anywhere goes to the front, so "12-3" gives "-123"; where it
        // is not allowed it is dropped.
        const char* expected;
    } cases[] = {{"1a2.3.4", false, "123.4"}, {"12-3", true, "-123"}, {"12-3", false, "123"},
                 {"-5", true, "-5"},          {"-5", false, "5"},     {"x", false, ""},
                 {"1.2.", false, "12."}};
    for (const Case& c : cases) {
        TqzNumEdit e;
        e.setAllowMinus(c.allowMinus);
        QTest::keyClicks(&e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.text(), QString::fromLatin1(c.expected)) << c.typed << " minus " << c.allowMinus;
    }
}

TEST(TqzNumEdit, AssignedAndPastedTextIsFilteredAndNegativeRefusedWithoutMinus) {
    TqzNumEdit e;
    // Catches a filter that sets the raw text first and corrects it afterwards, which would show
    // up as two changes.
    QSignalSpy changed(&e, &QLineEdit::textChanged);
    e.setText(QStringLiteral("1,234.5x"));
    EXPECT_EQ(e.text(), QStringLiteral("1234.5"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("1234.5")) << "listeners see only filtered text";

    // The text from before stays. Dropping the minus as if it were a letter would turn -7 into 7.
    e.setText(QStringLiteral("-7"));
    EXPECT_EQ(e.text(), QStringLiteral("1234.5")) << "a negative number is refused, not made positive";
    e.setAllowMinus(true);
    e.setText(QStringLiteral("-7"));
    EXPECT_EQ(e.text(), QStringLiteral("-7"));
}

// A pasted number written with an exponent, in full-width figures or with a
// typographic minus gives the value it names, or is refused as a minus is
// where none is allowed: never the digits left after dropping the rest.
TEST(TqzNumEdit, PastedNumbersGiveTheirValueOrAreRefused) {
    struct Case {
        QString pasted;
        bool allowMinus;
        QString expected;
        // The default is QLineEdit's own limit. The last two rows set 5: 1e4 is written out as
        // 10000 and just fits, 1e5 needs six figures and is refused.
        int maxLength = 32767;
    } cases[] = {
        {QStringLiteral("1e5"), false, QStringLiteral("100000")},
        {QStringLiteral("1.5E-3"), false, QStringLiteral("0.0015")},
        {QStringLiteral("-2e+3"), true, QStringLiteral("-2000")},
        {QStringLiteral("-2e3"), false, QStringLiteral("7")},
        {QStringLiteral("１２．５"), false, QStringLiteral("12.5")},
        {QStringLiteral("−5"), true, QStringLiteral("-5")},
        {QStringLiteral("－５"), false, QStringLiteral("7")},
        {QStringLiteral("1,234"), false, QStringLiteral("1234")},
        {QStringLiteral("1e4"), false, QStringLiteral("10000"), 5},
        {QStringLiteral("1e5"), false, QStringLiteral("7"), 5},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard belongs to the whole system, so its text is kept and put back at the end.
    const QString kept = clipboard->text();
    for (const Case& c : cases) {
        TqzNumEdit e;
        e.setAllowMinus(c.allowMinus);
        e.setMaxLength(c.maxLength);
        // The 7 is selected, so an accepted paste replaces it; a 7 that is still there afterwards
        // means the paste was refused.
        e.setText(QStringLiteral("7"));
        e.selectAll();
        clipboard->setText(c.pasted);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e.text(), c.expected) << c.pasted.toStdString() << " minus " << c.allowMinus;
    }
    clipboard->setText(kept);
}

TEST(TqzNumEdit, ValueIntRoundsHalvesToEven) {
    struct Case {
        // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, where rounding away
        // from zero would give 3 and 4. An empty edit reads as 0.
        const char* text;
        int expected;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"", 0}, {"2.6", 3}, {"-7", -7}, {"12", 12}};
    for (const Case& c : cases) {
        TqzNumEdit e;
        e.setAllowMinus(true);
        e.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(e.ValueInt(), c.expected) << c.text;
    }
}

TEST(TqzNumEdit, WritingValuesKeepsEmptyForZeroAndRefusesNegativeWithoutMinus) {
    TqzNumEdit e;
    // Zero does not fill an empty edit, so "nothing entered" survives a load; an edit that holds a
    // number does show the 0, as seen below.
    e.setValueInt(0);
    EXPECT_EQ(e.text(), QString());
    e.setValueInt(7);
    EXPECT_EQ(e.text(), QStringLiteral("7"));
    e.setText(QStringLiteral("5"));
    e.setValueInt(0);
    EXPECT_EQ(e.text(), QStringLiteral("0"));
    // Refused, so the 0 written before stays.
    e.setValueInt(-5);
    EXPECT_EQ(e.text(), QStringLiteral("0")) << "refused: no minus allowed";
    e.setAllowMinus(true);
    e.setValueInt(-5);
    EXPECT_EQ(e.text(), QStringLiteral("-5"));

    TqzNumEdit empty;
    empty.setValueFloat(0.0);
    EXPECT_EQ(empty.text(), QString());
    // NaN is treated like zero: an empty edit stays empty and the 3 below becomes 0.
    empty.setValueFloat(std::nan(""));
    EXPECT_EQ(empty.text(), QString());
    empty.setText(QStringLiteral("3"));
    empty.setValueFloat(std::nan(""));
    EXPECT_EQ(empty.text(), QStringLiteral("0"));
}

TEST(TqzNumEdit, WritingFloatsShowsThemWithoutExponent) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {{1e20, "100000000000000000000"},
                 {1.5e-7, "0.00000015"},
                 {12.25, "12.25"},
                 {0.1 + 0.2, "0.3"},
                 {123456789012345678.0, "123456789012346000"},
                 {-2.5, "-2.5"}};
    for (const Case& c : cases) {
        TqzNumEdit e;
        e.setAllowMinus(true);
        e.setValueFloat(c.value);
        EXPECT_EQ(e.text(), QString::fromLatin1(c.expected)) << c.value;
        // Compared with the text shown, not with the value written, since the rounding to 15
        // digits may have changed it.
        EXPECT_DOUBLE_EQ(e.ValueFloat(), std::stod(c.expected));
    }
}

TEST(TqzNumEdit, EnteringSelectsAllSoArrowsMoveCaretNotFocus) {
    FocusForm<TqzNumEdit> f;
    f.control->setText(QStringLiteral("123"));
    // Leaves and returns, because the selecting happens on entry and the text was set after the
    // first one.
    f.before->setFocus();
    f.control->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.control->selectedText(), QStringLiteral("123"));
    // With everything selected the key only ends the selection; the focus would move on a later
    // press at the edge.
    QTest::keyClick(f.control, Qt::Key_Left);
    EXPECT_EQ(f.focus(), f.control);

    f.control->setFocus();
    f.control->selectAll();
    QTest::keyClick(f.control, Qt::Key_Right);
    EXPECT_EQ(f.focus(), f.control);

    // Emptied and entered anew: with no text there is nothing to select, and the caret is at both
    // ends at once.
    f.control->clear();
    f.before->setFocus();
    f.control->setFocus();
    QTest::keyClick(f.control, Qt::Key_Right);
    EXPECT_EQ(f.focus(), f.after) << "an empty number edit passes Right on";
}

TEST(TqzComboBox, BaselineAndKeysInEditableStyle) {
    FocusForm<TqzComboBox> f;
    TqzComboBox* c = f.control;
    c->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
    c->setText(QStringLiteral("ONE"));
    c->Save();
    EXPECT_FALSE(c->IsChanged());
    // The baseline is compared by exact case, although "one" names an item of the list.
    c->setText(QStringLiteral("one"));
    EXPECT_TRUE(c->IsChanged());
    c->setText(QStringLiteral(" "));
    EXPECT_TRUE(c->IsNull());

    c->setText(QStringLiteral("ab"));
    c->lineEdit()->setCursorPosition(1);
    QTest::keyClick(c, Qt::Key_Left);
    EXPECT_EQ(f.focus(), c);
    // The first Left took the caret from 1 to 0; this one finds it at the edge and leaves.
    QTest::keyClick(c, Qt::Key_Left);
    EXPECT_EQ(f.focus(), f.before);

    c->setFocus();
    // Behind the last letter of "ab", the right-hand edge.
    c->lineEdit()->setCursorPosition(2);
    QTest::keyClick(c, Qt::Key_Right);
    EXPECT_EQ(f.focus(), f.after);

    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(f.focus(), f.after);
    EXPECT_EQ(c->count(), 2) << "Enter never adds the typed text as an item";
}

// A list that holds names differing only in case (quoted schema names) shows
// the one of the text's own case; a text of another case finds the first item
// it matches, one of none selects nothing.
TEST(TqzComboBox, ADropDownListShowsTheItemOfTheTextsOwnCase) {
    TqzComboBox c(TqzComboBox::TStyle::csDropDownList);
    c.addItems({QStringLiteral("Scott"), QStringLiteral("SCOTT"), QStringLiteral("b")});
    const struct {
        const char* text;
        // "scott" has no item of its own case, so the first that matches without case is taken,
        // Scott at 0; "SCOTT" must pass that one over and give 1.
        int index;
    } cases[] = {{"SCOTT", 1}, {"Scott", 0}, {"scott", 0}, {"B", 2}, {"none", -1}};
    for (const auto& k : cases) {
        // Each row starts from item 2, so a result of 0, 1 or -1 can only come from setText.
        c.setCurrentIndex(2);
        c.setText(QString::fromLatin1(k.text));
        EXPECT_EQ(c.currentIndex(), k.index) << k.text;
    }
}

TEST(TqzComboBox, DropDownListMovesOnLeftRightAndChangesItemOnUpDown) {
    // A list made as one and a free-text box switched to a list behave alike.
    for (const bool madeAsList : {true, false}) {
        SCOPED_TRACE(madeAsList ? "made as a list" : "switched to a list");
        auto f = madeAsList ? std::make_unique<FocusForm<TqzComboBox>>(TqzComboBox::TStyle::csDropDownList)
                            : std::make_unique<FocusForm<TqzComboBox>>();
        TqzComboBox* c = f->control;
        if (!madeAsList)
            c->setDropDownList(true);
        c->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // Finds the item "B" without regard to case; a list box can show only its items.
        c->setText(QStringLiteral("b"));
        EXPECT_EQ(c->currentIndex(), 1);
        c->Save();
        c->setFocus();
        // In a list Up and Down choose the item and keep the focus, while Left and Right have no
        // caret to move and go to the neighbours.
        QTest::keyClick(c, Qt::Key_Down);
        EXPECT_EQ(f->focus(), c);
        EXPECT_EQ(c->Text(), QStringLiteral("C"));
        EXPECT_TRUE(c->IsChanged());
        // Back on B, the item that Save recorded, so the box counts as unchanged again.
        QTest::keyClick(c, Qt::Key_Up);
        EXPECT_FALSE(c->IsChanged());
        QTest::keyClick(c, Qt::Key_Right);
        EXPECT_EQ(f->focus(), f->after);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Left);
        EXPECT_EQ(f->focus(), f->before);

        // Enter moves on; an entry with AutoSave takes the item then shown as the baseline.
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_EQ(f->focus(), f->after);
        // Chosen while the focus is elsewhere, so the baseline is still B until the next entry.
        c->setCurrentIndex(2);
        c->setAutoSave(true);
        int entries = 0;
        // Connected after the earlier entries, so the counter sees only the one below. During the
        // signal the old baseline must still be readable.
        QObject::connect(c, &TqzComboBox::entered, c, [&] {
            ++entries;
            EXPECT_EQ(c->SaveValue(), QStringLiteral("B")) << "entered runs before the baseline is taken";
        });
        c->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(entries, 1);
        EXPECT_EQ(c->SaveValue(), QStringLiteral("C"));
        EXPECT_FALSE(c->IsChanged());
    }
}

TEST(TqzComboBox, EveryWayOfMakingABoxGivesItsKindWithoutACompleter) {
    using S = TqzComboBox::TStyle;
    struct Case {
        const char* how;
        // Returns a new box that the loop takes over in a unique_ptr.
        std::function<TqzComboBox*()> make;
        bool editable;
    } cases[] = {
        {"made free-text", [] { return new TqzComboBox; }, true},
        {"made as csDropDown", [] { return new TqzComboBox(S::csDropDown); }, true},
        {"made as csDropDownList", [] { return new TqzComboBox(S::csDropDownList); }, false},
        {"free text switched to a list",
         [] {
             auto* c = new TqzComboBox;
             c->setDropDownList(true);
             return c;
         },
         false},
        {"list switched to free text",
         [] {
             auto* c = new TqzComboBox(S::csDropDownList);
             c->setDropDownList(false);
             return c;
         },
         true},
        {"free text switched to a list and back",
         [] {
             auto* c = new TqzComboBox;
             c->setDropDownList(true);
             c->setDropDownList(false);
             return c;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::unique_ptr<TqzComboBox> box(c.make());
        EXPECT_EQ(box->isEditable(), c.editable);
        EXPECT_EQ(box->isDropDownList(), !c.editable);
        EXPECT_EQ(box->lineEdit() != nullptr, c.editable);
        // QComboBox gives itself a completer when it is made editable, so each switch to free text
        // has to take it away again.
        EXPECT_EQ(box->completer(), nullptr);
        // Twice Qt's default of 10.
        EXPECT_EQ(box->maxVisibleItems(), 20);
        box->addItems({QStringLiteral("SCOTT"), QStringLiteral("SYSTEM")});
        if (c.editable) {
            // Shown with the focus: a completer completes only what is typed there.
            box->show();
            QApplication::setActiveWindow(box.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
            box->setFocus();
            box->setText(QString());
            QTest::keyClicks(box.get(), QStringLiteral("SC"));
            EXPECT_EQ(box->Text(), QStringLiteral("SC")) << "typing the start of an item completes nothing";
            box->setText(QStringLiteral("free text"));
            EXPECT_EQ(box->Text(), QStringLiteral("free text"));
            // Neither typing nor assigning free text adds an item.
            EXPECT_EQ(box->count(), 2);
        } else {
            box->setText(QStringLiteral("system"));
            EXPECT_EQ(box->Text(), QStringLiteral("SYSTEM")) << "the item is found whatever its case";
            box->setText(QStringLiteral("free text"));
            // A text that matches no item leaves a list without a selection, and the text then
            // reads as empty.
            EXPECT_EQ(box->currentIndex(), -1);
            EXPECT_EQ(box->Text(), QString());
        }
    }
}

TEST(TqzComboBox, CharCaseFiltersTheTextOfABoxSwitchedToFreeText) {
    for (const auto charCase :
         {TqzComboBox::TEditCharCase::ecUpperCase, TqzComboBox::TEditCharCase::ecLowerCase}) {
        const bool upper = charCase == TqzComboBox::TEditCharCase::ecUpperCase;
        SCOPED_TRACE(upper ? "upper case" : "lower case");
        TqzComboBox c(TqzComboBox::TStyle::csDropDownList);
        // Set while the box is still a list and has no line edit; the setting has to be remembered
        // and applied to the edit that the next line brings.
        c.setCharCase(charCase);
        c.setDropDownList(false);
        EXPECT_EQ(c.completer(), nullptr);
        QTest::keyClicks(&c, QStringLiteral("Scott"));
        EXPECT_EQ(c.Text(), upper ? QStringLiteral("SCOTT") : QStringLiteral("scott"));
        // Going back to normal case leaves the text already there as it is and affects only what
        // is typed from now on.
        c.setCharCase(TqzComboBox::TEditCharCase::ecNormal);
        QTest::keyClicks(&c, QStringLiteral("Db"));
        EXPECT_EQ(c.Text(), upper ? QStringLiteral("SCOTTDb") : QStringLiteral("scottDb"));
    }
}

TEST(TqzComboBox, UpperCaseCharCaseConvertsTypedText) {
    TqzComboBox c;
    c.setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    QTest::keyClicks(&c, QStringLiteral("scott"));
    EXPECT_EQ(c.Text(), QStringLiteral("SCOTT"));
}

namespace {

// A style that shows every list as a menu, free-text boxes' lists too.
class EveryListAMenuStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it wraps.
    EveryListAMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Answers without looking at the option, so editable boxes get a menu-like list as well;
        // other hints go to Fusion.
        if (hint == SH_ComboBox_Popup)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

struct PopupLook {
    QRect place;  // the pop-up's geometry, from the box's top left corner
    Qt::ScrollBarPolicy scrollBarPolicy = Qt::ScrollBarAsNeeded;
    // Kept beside the policy, because "as needed" alone does not say whether the bar is on the
    // screen.
    bool scrollBarShown = false;
    QString delegate;
};

// Opens the box's list with F4 in a window of its own at a fixed place on the
// screen, with more items than fit, and reads how the list shows.
PopupLook OpenedLook(QComboBox* box, QStyle* style) {
    QWidget form;
    // A plain Qt box and one of ours are opened at the same spot, so the room around them cannot
    // make their lists differ.
    form.move(120, 90);
    auto* lay = new QVBoxLayout(&form);
    box->setParent(&form);
    // setStyle does not take ownership; the style must outlive the box, which is deleted before
    // this function returns.
    box->setStyle(style);
    lay->addWidget(box);
    // 60 items against 20 visible ones, so the list has to scroll.
    for (int i = 0; i < 60; ++i)
        box->addItem(QStringLiteral("ITEM_%1").arg(i));
    // An item in mid-list, because a menu-like list is placed around the current item and a first
    // item would hide a difference.
    box->setCurrentIndex(30);
    form.resize(260, 60);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QApplication::processEvents();
    PopupLook look;
    QAbstractItemView* view = box->view();
    EXPECT_TRUE(view->isVisible());
    // Turns screen coordinates into an offset from the box: a box at (130, 100) with its list at
    // (130, 125) gives (0, 25).
    look.place = view->window()->geometry().translated(-box->mapToGlobal(QPoint(0, 0)));
    look.scrollBarPolicy = view->verticalScrollBarPolicy();
    look.scrollBarShown = view->verticalScrollBar()->isVisible();
    // The delegate's class tells whether Qt draws the list as a menu or as a plain list.
    look.delegate = QString::fromLatin1(view->itemDelegate()->metaObject()->className());
    box->hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(view->isVisible());
    // The function owns the box it was given, so callers must pass one made with new and not touch
    // it afterwards.
    delete box;
    return look;
}

}  // namespace

TEST(TqzComboBox, PopupIsPlacedAsQtPlacesItsOwnAndKeepsItsScrollBar) {
    // Qt turns the scroll bar off in a list the style shows as a menu; the
    // program's lists keep it, unless even a free-text box's list is a menu.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    EveryListAMenuStyle menus;
    struct Style {
        const char* name;
        QStyle* style;
        // listIsMenu is for boxes without a line edit, freeTextIsMenu for editable ones; Fusion
        // treats the two differently.
        bool listIsMenu, freeTextIsMenu;
    } styles[] = {{"Fusion", fusion.get(), true, false},
                  {"Windows", windows.get(), false, false},
                  {"every list a menu", &menus, true, true}};
    enum Made { kFreeText, kList, kSwitchedToList };
    for (const Style& st : styles) {
        for (const Made made : {kFreeText, kList, kSwitchedToList}) {
            SCOPED_TRACE(std::string(st.name) + (made == kFreeText ? ", free text"
                                                 : made == kList   ? ", made as a list"
                                                                   : ", switched to a list"));
            // A plain Qt box of the same kind and height is the yardstick, so the placement needs
            // no fixed numbers that hold for one style or platform only.
            auto* qt = new QComboBox;
            qt->setEditable(made == kFreeText);
            qt->setMaxVisibleItems(20);
            const PopupLook expected = OpenedLook(qt, st.style);
            auto* ours =
                made == kList ? new TqzComboBox(TqzComboBox::TStyle::csDropDownList) : new TqzComboBox;
            if (made == kSwitchedToList)
                ours->setDropDownList(true);
            const PopupLook look = OpenedLook(ours, st.style);
            const bool isMenu = made == kFreeText ? st.freeTextIsMenu : st.listIsMenu;
            EXPECT_EQ(look.delegate, QLatin1String(isMenu ? "QComboMenuDelegate" : "QComboBoxDelegate"));
            EXPECT_EQ(look.delegate, expected.delegate);
            EXPECT_EQ(look.place, expected.place);
            // A Fusion list is a menu and still has its bar, since free-text lists there are not
            // menus. Under the last style, boxes made as or switched to a list lose the bar, and
            // the free-text box keeps it.
            const bool bar = made == kFreeText || !st.freeTextIsMenu;
            EXPECT_EQ(look.scrollBarPolicy, bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(look.scrollBarShown, bar);
        }
    }
}

TEST(TqzCheckBox, ThreeStateBaseline) {
    TqzCheckBox c;
    c.setTristate(true);
    c.setCheckState(Qt::PartiallyChecked);
    // A new box has an unchecked baseline, and the partial state already differs from it.
    EXPECT_TRUE(c.IsChanged());
    c.Save();
    c.setCheckState(Qt::Checked);
    // Checked and partly checked are different values for the baseline; one kept as a bool could
    // not tell them apart.
    EXPECT_TRUE(c.IsChanged());
    c.setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(c.IsChanged());
}

TEST(TqzCheckBox, EnterMovesFocusAndSpaceToggles) {
    FocusForm<TqzCheckBox> f;
    f.control->Save();
    QTest::keyClick(f.control, Qt::Key_Space);
    EXPECT_TRUE(f.control->IsChanged());
    // Enter moves on without toggling; Space is the key that changes the box.
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_EQ(f.focus(), f.after);
}

TEST(TqzRadioButton, BaselineAndAutoSave) {
    FocusForm<TqzRadioButton> f;
    f.control->setChecked(true);
    EXPECT_TRUE(f.control->IsChanged());
    f.control->Save();
    f.control->setChecked(false);
    EXPECT_TRUE(f.control->IsChanged());
    // Turning AutoSave on takes no baseline by itself; that happens at the next entry, hence the
    // trip to the neighbour and back.
    f.control->setAutoSave(true);
    f.before->setFocus();
    f.control->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.control->IsChanged());
    QTest::keyClick(f.control, Qt::Key_Return);
    EXPECT_EQ(f.focus(), f.after);
}

TEST(TqzListBox, SelectAllOnlyWithMultipleSelection) {
    TqzListBox l;
    l.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    l.setCurrentRow(1);
    l.selectAll();
    // In single selection the call leaves the current row as the one selected item.
    EXPECT_EQ(l.selectedItems().size(), 1);
    l.setMultiSelect(true);
    l.selectAll();
    EXPECT_EQ(l.selectedItems().size(), 3);
}

TEST(TqzNumEdit, LoadSaveEditCycle) {
    TqzNumEdit e;
    e.setValueInt(10);
    e.Save();
    EXPECT_FALSE(e.IsChanged());
    EXPECT_FALSE(e.IsNull());
    // The control was never entered, so nothing is selected and the 5 goes behind the 10.
    QTest::keyClicks(&e, QStringLiteral("5"));
    EXPECT_EQ(e.text(), QStringLiteral("105"));
    EXPECT_TRUE(e.IsChanged());
    e.setValueInt(10);
    EXPECT_FALSE(e.IsChanged());
    // 10.0 is written as "10", not "10.0"; the baseline compares text, so this matters.
    e.setValueFloat(10.0);
    EXPECT_FALSE(e.IsChanged()) << "the same value written as a float gives the same text";
    e.clear();
    EXPECT_TRUE(e.IsNull());
    EXPECT_EQ(e.ValueInt(), 0);
}

// Also after the colour scheme changed while they were open: the button face
// of the scheme in force, not of the one they were made in (a light patch in
// a dark window, or the reverse).
TEST(InputControls, DisabledEditsAndCombosShowTheButtonFace) {
    // The scheme holds for the whole application, so it is put back to light when the test ends,
    // by whatever way it leaves.
    struct SchemeGuard {
        ~SchemeGuard() { qzo::app::ApplyScheme(false); }
    } guard;
    TqzStrEdit edit;
    TqzNumEdit num;
    TqzComboBox combo;
    TqzComboBox list(TqzComboBox::TStyle::csDropDownList);
    // Light, dark and light again takes the same controls through a change in both directions.
    for (const bool dark : {false, true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        for (QWidget* w : std::initializer_list<QWidget*>{&edit, &num, &combo, &list}) {
            const QPalette p = w->palette();
            EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), face) << w->metaObject()->className();
            EXPECT_EQ(p.color(QPalette::Active, QPalette::Button), face) << w->metaObject()->className();
            // An enabled field must not look like a disabled one.
            EXPECT_NE(p.color(QPalette::Active, QPalette::Base), face);
        }
    }
}

TEST(FocusEntry, FocusComingBackFromAPopupOrAnotherWindowTakesNoNewBaseline) {
    FocusForm<TqzComboBox> f;
    TqzComboBox* c = f.control;
    c->addItems({QStringLiteral("ONE"), QStringLiteral("TWO")});
    c->setAutoSave(true);
    int entries = 0;
    // Connected after FocusForm made its first entry, so that one is not counted.
    QObject::connect(c, &TqzComboBox::entered, c, [&] { ++entries; });
    f.before->setFocus();
    c->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(entries, 1);
    // A combo box selects its first item when items are added to an empty one, so ONE is what the
    // entry found.
    EXPECT_EQ(c->SaveValue(), QStringLiteral("ONE"));

    // Choosing from the drop-down: the focus leaves for the list and comes back.
    c->showPopup();
    ASSERT_TRUE(c->view()->isVisible());
    // Keys go to the list's view, as they do while it is open: Down marks TWO and Enter takes it.
    QTest::keyClick(c->view(), Qt::Key_Down);
    QTest::keyClick(c->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(c->view()->isVisible());
    EXPECT_EQ(c->Text(), QStringLiteral("TWO"));
    EXPECT_TRUE(c->IsChanged()) << "the choice is a change, not a new baseline";
    EXPECT_EQ(entries, 1);

    // Another window in front and gone again.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&f.form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    EXPECT_EQ(f.focus(), c);
    EXPECT_TRUE(c->IsChanged());
    EXPECT_EQ(entries, 1);

    // A real entry still takes the baseline.
    f.after->setFocus();
    c->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(entries, 2);
    EXPECT_FALSE(c->IsChanged());
}

TEST(FocusEntry, NumberEditKeepsTheCaretWhenItsWindowComesBack) {
    FocusForm<TqzNumEdit> f;
    f.control->setText(QStringLiteral("1234"));
    // Set after the entry that selects everything, so this caret position is what the return of
    // the window has to preserve.
    f.control->setCursorPosition(2);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&f.form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    ASSERT_EQ(f.focus(), f.control);
    // Selecting everything belongs to a real entry; doing it here would make the next key typed
    // wipe out the number.
    EXPECT_FALSE(f.control->hasSelectedText());
    EXPECT_EQ(f.control->cursorPosition(), 2);
}
