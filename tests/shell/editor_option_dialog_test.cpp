#include "shell/editor_option_dialog.h"

#include "app/color_scheme.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/memo_settings.h"
#include "platform/registry.h"
#include "shell/option_dialog.h"
#include "sqltext/sql_formatter.h"
#include "support/dialog_responder.h"
#include "support/settings_location.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::shell;

using namespace qzo::controls;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {

class EditorOptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
        LoadOptions();
        m_prop = G_EditorSettings;
    }
    void TearDown() override { qzRegistry().CloseKey(); }

    static void script(ScriptedResponder& responder, std::function<void(TfrmEditorOption*)> body) {
        responder.answerDialogOf<TfrmEditorOption>([body](TfrmEditorOption* dialog) {
            dialog->show();
            body(dialog);
            return dialog->result();
        });
    }
    static QStringList valueNames(const QString& key) {
        TqzRegistry& reg = qzRegistry();
        QStringList names;
        if (reg.OpenKey(kQzRegKey + QLatin1Char('\\') + key, false)) {
            names = reg.GetValueNames();
            reg.CloseKey();
        }
        return names;
    }
    static QString value(const QString& key, const QString& name) {
        TqzRegistry& reg = qzRegistry();
        QString text;
        if (reg.OpenKey(kQzRegKey + QLatin1Char('\\') + key, false)) {
            text = reg.ReadString(name);
            reg.CloseKey();
        }
        return text;
    }

    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
    TEditorSettings m_prop;
};

TEST_F(EditorOptionDialogTest, ReservedWords_LineWithBlankIsRefusedAndTrimmedLinesAreStoredAtOnce) {
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->txtReserve->setPlainText(QStringLiteral("SELECT\n ORDER BY \nFROM"));
        dialog->btnOk->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->pagEditor->currentIndex(), 3);
        EXPECT_EQ(dialog->focusWidget(), dialog->txtReserve);
        dialog->txtReserve->setPlainText(QStringLiteral("\n\n  WHERE \nselect\n\n\n FROM\n"));
        dialog->btnOk->click();
    });
    responder.answer(mb::IDOK);
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("予約語に空白が含まれているため登録できません。(ORDER BY)"));
    EXPECT_EQ(responder.messages()[0].icon(), 0u);
    // sorted without regard to case, as the option store sorts the list it loads
    const QStringList expected{QStringLiteral("FROM"), QStringLiteral("select"), QStringLiteral("WHERE")};
    EXPECT_EQ(G_ReservedWords, expected);
    EXPECT_EQ(m_prop.ReservedWords, expected);
    QStringList stored = valueNames(QStringLiteral("RESERVE"));
    stored.sort(Qt::CaseInsensitive);
    EXPECT_EQ(stored, expected);
}

TEST_F(EditorOptionDialogTest, CodeAssistDelay_Outside200To5000IsRefusedOnItsPage) {
    const int stored = G_CodeAssistOption.CodeAssistDelayTime;
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        auto* delay = dialog->findChild<QSpinBox*>(QStringLiteral("spnCodeAssistDelayTime"));
        for (int value : {0, 5200}) {
            dialog->pagEditor->setCurrentIndex(0);
            delay->setValue(value);
            dialog->btnOk->click();
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->pagEditor->currentIndex(), 2);
            EXPECT_EQ(dialog->focusWidget(), delay);
        }
        delay->setValue(5000);
        dialog->btnOk->click();
    });
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    ASSERT_EQ(responder.messages().size(), 2);
    for (const auto& message : responder.messages()) {
        EXPECT_EQ(message.text,
                  QStringLiteral("コード補完遅延(ミリ秒)は200以上5000以下の整数で入力して下さい。"));
        EXPECT_EQ(message.icon(), mb::ICONWARNING);
    }
    EXPECT_NE(stored, 5000);
    EXPECT_EQ(G_CodeAssistOption.CodeAssistDelayTime, 5000);
}

TEST_F(EditorOptionDialogTest, ReservedWords_EmptyMemoLeavesTheKeyEmptyAndInitialValuesAskFirst) {
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        auto* init = dialog->findChild<QPushButton*>(QStringLiteral("btnInitReserveword"));
        dialog->txtReserve->setPlainText(QStringLiteral("X"));
        init->click();  // answered No
        EXPECT_EQ(dialog->txtReserve->toPlainText(), QStringLiteral("X"));
        init->click();  // answered Yes
        EXPECT_TRUE(dialog->txtReserve->toPlainText().contains(QStringLiteral("SELECT")));
        dialog->txtReserve->clear();
        dialog->btnOk->click();
    });
    responder.answer(mb::IDNO).answer(mb::IDYES);
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("予約語を初期値に戻しますか？"));
    EXPECT_EQ(responder.messages().value(0).icon(), mb::ICONQUESTION);
    EXPECT_TRUE(G_ReservedWords.isEmpty());
    EXPECT_TRUE(valueNames(QStringLiteral("RESERVE")).isEmpty());
}

TEST_F(EditorOptionDialogTest, Cancel_LeavesSettingsCodeAssistFormatAndReservedWordsAlone) {
    const TEditorSettings before = m_prop;
    const TCodeAssistOption assist = G_CodeAssistOption;
    const TFormatOption format = G_FormatOption;
    const QStringList words = G_ReservedWords;
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(30);
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkCodeAssistCallOfDot"))->toggle();
        dialog->findChild<TqzNumEdit*>(QStringLiteral("txtIndent"))->setText(QStringLiteral("9"));
        dialog->txtReserve->setPlainText(QStringLiteral("ONLY"));
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop, before);
    EXPECT_EQ(G_CodeAssistOption, assist);
    EXPECT_EQ(G_FormatOption, format);
    EXPECT_EQ(G_ReservedWords, words);
    EXPECT_TRUE(valueNames(QStringLiteral("RESERVE")).isEmpty());
}

TEST_F(EditorOptionDialogTest, Ok_StoresLayoutColoursCaretAndFormat) {
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(14);
        dialog->findChild<QSpinBox*>(QStringLiteral("spnCodeAssistDelayTime"))->setValue(600);
        dialog->findChild<TqzRadioButton*>(QStringLiteral("rdoRulerRange1"))->setChecked(true);
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkSoftTab"))->setChecked(false);
        dialog->findChild<TqzNumEdit*>(QStringLiteral("txtIndent"))->setText(QStringLiteral("2"));
        dialog->findChild<TqzRadioButton*>(QStringLiteral("rdoItemReturn1"))->click();
        EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("rdoCommaPos"))->isEnabled());
        // "検索一致文字" with neither colour: black on yellow
        auto* kinds = dialog->findChild<QListWidget*>(QStringLiteral("lstColors"));
        kinds->setCurrentRow(2);
        EXPECT_EQ(dialog->findChild<QGroupBox*>(QStringLiteral("grpColor"))->title(),
                  QStringLiteral("検索一致文字"));
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkSameColorFC"))->setChecked(true);
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkSameColorBC"))->setChecked(true);
        // "改行記号" hidden
        kinds->setCurrentRow(9);
        auto* enable = dialog->findChild<TqzCheckBox*>(QStringLiteral("chkColorEnable"));
        EXPECT_FALSE(enable->isHidden());
        enable->setChecked(false);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop.FontSize, 14);
    EXPECT_EQ(m_prop.RulerSize, 8);
    EXPECT_FALSE(m_prop.SoftTab);
    EXPECT_EQ(m_prop.Hit.Color, 0x000000);
    EXPECT_EQ(m_prop.Hit.BkColor, 0x00FFFF);
    EXPECT_FALSE(m_prop.CRVisible);
    EXPECT_EQ(G_CodeAssistOption.CodeAssistDelayTime, 600);
    EXPECT_EQ(G_FormatOption.Indent, 2);
    EXPECT_EQ(G_FormatOption.ItemReturn, 1);
}

TEST_F(EditorOptionDialogTest, UninstalledFont_IsKeptWithNothingSelectedAndShownInItsInstalledFace) {
    m_prop.FontName = QStringLiteral("ＭＳ ゴシック");
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        auto* list = dialog->findChild<TqzListBox*>(QStringLiteral("lstFontName"));
        ASSERT_GT(list->count(), 0);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(dialog->L_wWork.FontName, QStringLiteral("ＭＳ ゴシック"));
        // the user only moves through the pages and the list takes the focus
        list->setFocus();
        dialog->pagEditor->setCurrentIndex(1);
        dialog->pagEditor->setCurrentIndex(0);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop.FontName, QStringLiteral("ＭＳ ゴシック"));

    // a font the user picks is stored
    script(responder, [](TfrmEditorOption* dialog) {
        auto* list = dialog->findChild<TqzListBox*>(QStringLiteral("lstFontName"));
        const auto found = list->findItems(QStringLiteral("DejaVu Sans Mono"), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        list->setCurrentItem(found.first());
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop.FontName, QStringLiteral("DejaVu Sans Mono"));
}

TEST_F(EditorOptionDialogTest, ColorDialog_KeepsCustomColoursOnlyWhenConfirmed) {
    ScriptedResponder responder;
    responder.answerDialogOf<QColorDialog>([](QColorDialog* dialog) {
        QColorDialog::setCustomColor(1, QColor(0x11, 0x22, 0x33));
        dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog->accept();
        return int(QDialog::Accepted);
    });
    responder.answerDialogOf<QColorDialog>([](QColorDialog*) {
        EXPECT_EQ(QColorDialog::customColor(1), QColor(0x11, 0x22, 0x33));  // offered again
        QColorDialog::setCustomColor(2, QColor(0xAA, 0xBB, 0xCC));
        return int(QDialog::Rejected);
    });
    TColor color = 0x123456;
    EXPECT_TRUE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, 0x302010);
    EXPECT_EQ(value(QStringLiteral("COLORS"), QStringLiteral("Color_B")), QStringLiteral("ColorB=332211"));
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, 0x302010);
    EXPECT_EQ(value(QStringLiteral("COLORS"), QStringLiteral("Color_C")), QStringLiteral("ColorC=000000"));
    EXPECT_EQ(valueNames(QStringLiteral("COLORS")).size(), 16);
}

const QString kFormatSample = QStringLiteral("/* 表示サンプル */\r\nBEGIN SELECT S01.COL01, S01.COL02 FROM "
                                             "SAMPLE01 S01, SMAPLE02 S02 WHERE S01.COL01 = "
                                             "S02.COL1 AND S01.COL2 IS NOT NULL GROUP BY COL1 HAVING COL1 > "
                                             "1 AND COL2 IS NOT NULL ORDER BY COL1, COL2 "
                                             "DESC; END;");

TEST_F(EditorOptionDialogTest, Sample_ShowsTheWorkingSettingsAsTheyChange) {
    m_prop.FontSize = 11;
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        TqzMemo* sample = dialog->findChild<TqzMemo*>(QStringLiteral("txtSample"));
        ASSERT_EQ(sample, dialog->txtSample);
        EXPECT_EQ(sample->lexer()->font(TqzMemoLexer::Default).pointSize(), 11);
        EXPECT_EQ(sample->SelText(), QStringLiteral("文字列"));
        EXPECT_EQ(sample->HitText(), QStringLiteral("検索一致文字"));
        EXPECT_EQ(sample->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(20);
        EXPECT_EQ(sample->lexer()->font(TqzMemoLexer::Default).pointSize(), 20);

        // "予約語": a colour picked for the text, bold taken off
        dialog->findChild<QListWidget*>(QStringLiteral("lstColors"))->setCurrentRow(4);
        dialog->findChild<QPushButton*>(QStringLiteral("pnlForeColor"))->click();
        EXPECT_EQ(sample->lexer()->color(TqzMemoLexer::Reserve), QColor(0x10, 0x20, 0x30));
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkBold"))->setChecked(false);
        EXPECT_FALSE(sample->lexer()->font(TqzMemoLexer::Reserve).bold());
        // the selection survives every change
        EXPECT_EQ(sample->SelText(), QStringLiteral("文字列"));
        dialog->btnCancel->click();
    });
    responder.answerDialogOf<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog->accept();
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop.FontSize, 11);
}

TEST_F(EditorOptionDialogTest, FormatSample_FollowsThePageWithoutChangingTheStoredOptions) {
    const TFormatOption stored = G_FormatOption;
    ScriptedResponder responder;
    script(responder, [stored](TfrmEditorOption* dialog) {
        TqzMemo* sample = dialog->findChild<TqzMemo*>(QStringLiteral("txtFormat"));
        ASSERT_NE(sample, nullptr);
        EXPECT_TRUE(sample->ReadOnly());
        EXPECT_EQ(sample->text(), FormatSQLText(kFormatSample, SqlFormatOptionsOf(stored)));

        dialog->findChild<TqzRadioButton*>(QStringLiteral("rdoReserveTran1"))->click();  // 小文字
        dialog->findChild<TqzNumEdit*>(QStringLiteral("txtIndent"))->setText(QStringLiteral("2"));
        TFormatOption shown = stored;
        shown.ReserveTrans = 1;
        shown.Indent = 2;
        const QString expected = FormatSQLText(kFormatSample, SqlFormatOptionsOf(shown));
        EXPECT_EQ(sample->text(), expected);
        EXPECT_TRUE(expected.contains(QStringLiteral("select"))) << expected.toStdString();
        EXPECT_EQ(G_FormatOption, stored);
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(G_FormatOption, stored);
}

TEST_F(EditorOptionDialogTest, ExecuteEditorOptions_SavesTheConfirmedSettingsAtOnce) {
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(29);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(ExecuteEditorOptions(nullptr));
    // what OK confirmed is on disk now, not only at exit
    QFile file(qzo::platform::RegistryStore::instance().filePath(qzo::platform::RegRoot::CurrentUser));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression fontSize(
        QStringLiteral("\\{[^{}]*\"data\":\\s*29[^{}]*\"name\":\\s*\"FontSize\""));
    EXPECT_TRUE(fontSize.match(text).hasMatch());
}

TEST_F(EditorOptionDialogTest, ExecuteEditorOptions_GivesOpenEditorsTheConfirmedSettings) {
    RegisterMemoSettings();
    TqzMemo editor;
    ApplyControlOptions(&editor);
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(23);
        dialog->findChild<QListWidget*>(QStringLiteral("lstColors"))->setCurrentRow(9);  // 改行記号
        dialog->findChild<TqzCheckBox*>(QStringLiteral("chkColorEnable"))->setChecked(false);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(ExecuteEditorOptions(nullptr));
    EXPECT_EQ(G_EditorSettings.FontSize, 23);
    EXPECT_EQ(editor.lexer()->font(TqzMemoLexer::Default).pointSize(), 23);
    EXPECT_FALSE(editor.LineBreakMarkVisible());
    EXPECT_NE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(EditorOptionDialogTest, ExecuteEditorOptions_AppliesWhatOKConfirmedWhenTheSettingsCannotBeWritten) {
    RegisterMemoSettings();
    TqzMemo editor;
    ApplyControlOptions(&editor);
    const TFormatOption format = G_FormatOption;
    // A settings file that cannot be written (a full disk, a folder gone)
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qzo::platform::RegistryStore::instance().setLocation(blocker.fileName() + QStringLiteral("/settings"));
    ScriptedResponder responder;
    script(responder, [](TfrmEditorOption* dialog) {
        dialog->findChild<QSpinBox*>(QStringLiteral("spnFontSize"))->setValue(27);
        dialog->findChild<TRadioGroup*>(QStringLiteral("rdoCommaPos"))->setItemIndex(1);
        dialog->txtReserve->setPlainText(dialog->txtReserve->toPlainText() + QStringLiteral("\nZZWORD"));
        dialog->btnOk->click();
    });
    // The failed write is told (by the command's handler); what the user
    // confirmed is in force all the same, and the exit's save tries again.
    EXPECT_THROW(ExecuteEditorOptions(nullptr), qzo::platform::ERegistryException);
    EXPECT_EQ(G_EditorSettings.FontSize, 27);
    EXPECT_EQ(editor.lexer()->font(TqzMemoLexer::Default).pointSize(), 27);
    EXPECT_EQ(G_FormatOption.CommaPos, 1);
    EXPECT_NE(format.CommaPos, 1);
    EXPECT_TRUE(G_ReservedWords.contains(QStringLiteral("ZZWORD")));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmEditorOption*>(widget), nullptr) << "the dialog outlived its call";
}

}  // namespace

// In the dark scheme the editors draw a colour left at its default in the
// scheme's colour for it: the colour page's panels show that, not the light
// default, while a colour the user chose shows as chosen. OK without a change
// gives back what was stored, defaults and the user's own colour alike.
TEST_F(EditorOptionDialogTest, ColourPanels_ShowTheColoursTheEditorsDrawInTheDarkScheme) {
    ASSERT_FALSE(DarkScheme());
    const auto light = qScopeGuard([] { ApplyScheme(false); });
    ApplyScheme(true);
    m_prop.Int.Color = 0x3070F0;  // the user's own orange ($00BBGGRR)
    const TEditorSettings stored = m_prop;
    const struct {
        int row;
        const char* panel;
        QColor shown;
    } cases[] = {
        {0, "pnlForeColor", SchemeColor(TSchemeRole::EditorText, true)},
        {0, "pnlBackColor", SchemeColor(TSchemeRole::EditorPaper, true)},
        {1, "pnlForeColor", SchemeColor(TSchemeRole::EditorComment, true)},
        {3, "pnlForeColor", QColor(0xF0, 0x70, 0x30)},
        {6, "pnlForeColor", SchemeColor(TSchemeRole::EditorString, true)},
        {9, "pnlForeColor", SchemeColor(TSchemeRole::EditorMark, true)},
        {14, "pnlBackColor", SchemeColor(TSchemeRole::EditorMargin, true)},
    };
    ScriptedResponder responder;
    script(responder, [&cases](TfrmEditorOption* dialog) {
        auto* kinds = dialog->findChild<QListWidget*>(QStringLiteral("lstColors"));
        for (const auto& c : cases) {
            kinds->setCurrentRow(c.row);
            auto* panel = dialog->findChild<QPushButton*>(QString::fromLatin1(c.panel));
            ASSERT_TRUE(panel);
            const QImage drawn = panel->grab().toImage();
            EXPECT_EQ(drawn.pixelColor(drawn.rect().center()).name().toStdString(),
                      c.shown.name().toStdString())
                << kinds->currentItem()->text().toStdString() << " " << c.panel;
        }
        kinds->setCurrentRow(0);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmEditorOption::ShowWindow(m_prop));
    EXPECT_EQ(m_prop.FontColor, stored.FontColor);
    EXPECT_EQ(m_prop.Color, stored.Color);
    for (const auto& item : EditorColorItems())
        EXPECT_EQ(m_prop.*item.item, stored.*item.item) << item.prefix.toStdString();
    EXPECT_EQ(m_prop.CRColor, stored.CRColor);
    EXPECT_EQ(m_prop.RulerColor, stored.RulerColor);
    EXPECT_EQ(m_prop.RulerBkColor, stored.RulerBkColor);
}
