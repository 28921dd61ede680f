/*
 * Drives TfrmPrint::ShowWindow from the dialog to the finished PDF. Each test queues answers in a
 * ScriptedResponder, one for each dialog in the order they open; an answer edits the controls,
 * clicks a button and returns the dialog's result. On OK or preview, ShowWindow stores the options
 * and runs the print procedure, which records pages into prtData(), and these are then sent to the
 * printer or shown. The settings, the recorder and the printer are global, so the fixture resets
 * them before each test, and the checks after ShowWindow read them directly.
 */
#include "controls/print_dialog.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/print_data.h"
#include "controls/print_preview.h"
#include "print_fixture.h"
#include "support/dialog_responder.h"
#include "support/stand_ins.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace qzo::app;

namespace qzo::controls {
namespace {

using test::ScriptedResponder;

// Supplies the print procedure that a window would pass to ShowWindow. Its call counter tells
// whether recording took place: 0 when the dialog was cancelled or refused, 1 after a print or a
// preview.
class PrintDialogTest : public test::PrintTest {
protected:
    // A window's print procedure: one text of `lines` numbered lines.
    TfrmPrint::PrintProc printProc(int lines = 150) {
        // The procedure captures this to count its calls, so it must not be kept beyond the test
        // that made it.
        return [this, lines] {
            ++m_printProcCalls;
            QStringList text;
            for (int i = 1; i <= lines; ++i)
                text << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
            TfrmPrint::BeginPrint();
            try {
                TfrmPrint::PrintSource(QStringLiteral("SCOTT.EMP"), text, true);
            } catch (...) {
                // EndPrint has to run on the failing path as well, otherwise the shared recorder
                // would be left in the middle of a document.
                TfrmPrint::EndPrint();
                throw;
            }
            TfrmPrint::EndPrint();
        };
    }

    // Returns the result as the button's handler left it. A handler that refuses to close the
    // dialog leaves it at Rejected, so a refused OK can be told from an accepted one.
    static int click(TfrmPrint* dialog, QPushButton* button) {
        button->click();
        return dialog->result();
    }

    int m_printProcCalls = 0;
};

TEST_F(PrintDialogTest, ShowWindowWithoutPrintProc_ShowsNothing) {
    ScriptedResponder responder;
    // The empty procedure leaves nothing to record, so ShowWindow returns before it opens a
    // dialog.
    TfrmPrint::ShowWindow(QStringLiteral("T"), {});
    EXPECT_TRUE(responder.dialogs().isEmpty());
}

TEST_F(PrintDialogTest, Dialog_StartsFromTheStoredOptionsAndCancelKeepsThem) {
    TqzPrintSettings& settings = printSettings();
    settings.Orientation = 1;
    settings.MMTopMargin = 15;
    settings.MMBottomMargin = 25;
    settings.MMLeftMargin = 5;
    settings.MMRightMargin = 30;
    settings.FontSize = 12;
    // This must be a copy: settings refers to the global options and would change along with them.
    const TqzPrintSettings before = settings;

    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("印刷"));
        EXPECT_EQ(d->btnOk->text(), QStringLiteral("印刷"));
        EXPECT_TRUE(d->btnOk->isDefault());
        EXPECT_TRUE(d->rdoLandscape->isChecked());
        EXPECT_EQ(d->txtTopMargin->text(), QStringLiteral("15"));
        EXPECT_EQ(d->txtBottomMargin->text(), QStringLiteral("25"));
        EXPECT_EQ(d->txtLeftMargin->text(), QStringLiteral("5"));
        EXPECT_EQ(d->txtRightMargin->text(), QStringLiteral("30"));
        EXPECT_EQ(d->txtCopies->text(), QStringLiteral("1"));
        EXPECT_EQ(d->txtFontSize->text(), QStringLiteral("12"));
        const QListWidgetItem* font = d->lstFontName->currentItem();
        EXPECT_EQ(font ? font->text() : QString(), QStringLiteral("DejaVu Sans Mono"));
        // The fixture has pointed the printer at this file, and the list shows its name without
        // the directory.
        EXPECT_EQ(d->cmbPrinterName->currentText(), QStringLiteral("out.pdf"));
        EXPECT_EQ(d->btnCopies->Max(), 999);
        // Collating has a meaning from two copies on, and the dialog starts with one.
        EXPECT_FALSE(d->chkCollate->isEnabled());
        EXPECT_TRUE(d->rdoRangeAll->isChecked());
        EXPECT_FALSE(d->txtRangeFrom->isEnabled());
        // Edits move the margins, but Cancel stores nothing.
        d->txtTopMargin->setText(QStringLiteral("40"));
        return click(d, d->btnCancel);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    // Cancel leaves before the procedure runs, and the margin of 40 typed above is not stored.
    EXPECT_EQ(m_printProcCalls, 0);
    EXPECT_EQ(printSettings().MMTopMargin, before.MMTopMargin);
    EXPECT_EQ(printSettings().Orientation, before.Orientation);
    ASSERT_EQ(responder.dialogs().size(), 1);
}

TEST_F(PrintDialogTest, CollateAndRangeControls_FollowCopiesAndRangeChoice) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        // Setting the text is enough to update the check box, with no need to leave the edit: 3
        // enables it and 1 disables it again.
        d->txtCopies->setText(QStringLiteral("3"));
        EXPECT_TRUE(d->chkCollate->isEnabled());
        d->txtCopies->setText(QStringLiteral("1"));
        EXPECT_FALSE(d->chkCollate->isEnabled());
        d->rdoRangeSelect->click();
        EXPECT_TRUE(d->txtRangeFrom->isEnabled());
        EXPECT_TRUE(d->lblRange->isEnabled());
        EXPECT_TRUE(d->txtRangeTo->isEnabled());
        d->rdoRangeAll->click();
        EXPECT_FALSE(d->txtRangeTo->isEnabled());
        // Up-downs step their edits within range.
        d->txtLeftMargin->setText(QStringLiteral("100"));
        // The upper limit is 100, so a step up from there changes nothing, while a step down gives
        // 99.
        d->btnLeftMargin->StepBy(1);
        EXPECT_EQ(d->txtLeftMargin->text(), QStringLiteral("100"));
        d->btnLeftMargin->StepBy(-1);
        EXPECT_EQ(d->txtLeftMargin->text(), QStringLiteral("99"));
        return click(d, d->btnCancel);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
}

TEST_F(PrintDialogTest, Print_StoresOptionsRecordsAndSendsCollatedCopiesToPdf) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        d->txtCopies->setText(QStringLiteral("2"));
        d->chkCollate->setChecked(true);
        d->txtLeftMargin->setText(QStringLiteral("25"));
        d->txtFontSize->setText(QStringLiteral("9"));
        return click(d, d->btnOk);
    });
    TfrmPrint::ShowWindow(QStringLiteral("SCOTT.EMP"), printProc());
    // Two copies still need one recording, because the same pages are replayed for the second
    // copy.
    EXPECT_EQ(m_printProcCalls, 1);
    EXPECT_EQ(printSettings().MMLeftMargin, 25);
    EXPECT_EQ(printSettings().FontSize, 9);
    EXPECT_EQ(printSettings().FontName, QStringLiteral("DejaVu Sans Mono"));
    // The page count depends on the font and the margins, so it is read from the recorder. With 3
    // recorded pages the file would have to hold 6.
    const int pages = prtData().PageCount();
    ASSERT_GE(pages, 2);
    // A file cannot collate or take copies: the document is sent twice.
    EXPECT_EQ(test::pdfPageCount(m_pdf), 2 * pages);
    EXPECT_EQ(platformPrinter().docName(), QStringLiteral("QZO24 - SCOTT.EMP"));
}

TEST_F(PrintDialogTest, PrintWithRange_SendsOnlyTheChosenPages) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        d->rdoRangeSelect->click();
        // A start of 0 lies before the first page and counts as 1, so 0 to 2 sends pages 1 and 2.
        d->txtRangeFrom->setText(QStringLiteral("0"));
        d->txtRangeTo->setText(QStringLiteral("2"));
        return click(d, d->btnOk);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc(300));
    // The range applies when the pages are sent, not when they are recorded: the recorder still
    // holds the whole document. At least three pages are needed for the range to leave something
    // out.
    ASSERT_GE(prtData().PageCount(), 3);
    EXPECT_EQ(test::pdfPageCount(m_pdf), 2);
}

TEST_F(PrintDialogTest, TooManyCopies_WarnsAndKeepsTheDialogOpen) {
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
            // One more than the up-down's maximum of 999. The edit itself takes the text, and the
            // limit is checked on OK.
            d->txtCopies->setText(QStringLiteral("1000"));
            EXPECT_EQ(click(d, d->btnOk), QDialog::Rejected);  // still open
            return click(d, d->btnCancel);
        })
        .answer(platform::mb::IDOK);
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("印刷部数の値を小さくして下さい。"));
    EXPECT_EQ(responder.messages()[0].icon(), platform::mb::ICONWARNING);
    // The check comes before recording, so the refused OK has not run the procedure.
    EXPECT_EQ(m_printProcCalls, 0);
}

TEST_F(PrintDialogTest, NoPrintQueue_APdfFileIsOfferedAndNamedWhenPrinting) {
    if (!TqzPrinter::Printers().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    // The platform printer as a fresh start has it: no queue, no file.
    platformPrinter().setOutputFileName(QString());
    // The printer object is refreshed after the platform printer has changed, in the same order as
    // in the fixture, so the dialog does not offer out.pdf any more.
    qzPrinter().Refresh();
    // The name has no extension. The file is looked for below as chosen.pdf, so the suffix is
    // added on the way.
    const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
            EXPECT_EQ(d->cmbPrinterName->count(), 1);
            EXPECT_EQ(d->cmbPrinterName->currentText(), QStringLiteral("PDFファイル"));
            // The file dialog is cancelled: nothing is printed, the dialog stays.
            EXPECT_EQ(click(d, d->btnOk), QDialog::Rejected);
            EXPECT_TRUE(d->isVisible() || d->result() != QDialog::Accepted);
            // The file dialogs open while this answer is still running and take the next two from
            // the queue: the first OK meets the cancelled one, this second OK the accepted one.
            return click(d, d->btnOk);
        })
        .answerDialog(QDialog::Rejected)
        .answerDialog([&](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            EXPECT_NE(fd, nullptr);
            // EXPECT_NE does not stop the function, so a null pointer has to be turned away here
            // before it is used.
            if (!fd)
                return int(QDialog::Rejected);
            fd->selectFile(chosen);
            return int(QDialog::Accepted);
        });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(m_printProcCalls, 1);
    EXPECT_GE(test::pdfPageCount(chosen + QStringLiteral(".pdf")), 1);
}

TEST_F(PrintDialogTest, Preview_PagesZoomsAndPrintBringsTheDialogBackWithTheStoredSettings) {
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
            d->txtTopMargin->setText(QStringLiteral("12"));
            return click(d, d->btnPreview);
        })
        .answerDialogOf<TfrmPreview>([](TfrmPreview* p) {
            EXPECT_EQ(p->windowTitle(), QStringLiteral("印刷プレビュー"));
            EXPECT_EQ(p->actPrint->text(), QStringLiteral("印刷(&P)"));
            EXPECT_EQ(p->actZoomUp->toolTip(), QStringLiteral("拡大"));
            EXPECT_EQ(p->actZoomUp->statusTip(), QStringLiteral("印刷イメージを拡大します。"));
            // The preview counts pages from 1, whereas prtData().Pages() counts from 0.
            EXPECT_EQ(p->FPage, 1);
            EXPECT_DOUBLE_EQ(p->FRate, 1.0);
            EXPECT_FALSE(p->actPrevPage->isEnabled());
            EXPECT_TRUE(p->actNextPage->isEnabled());
            const int pages = prtData().PageCount();
            // Two triggers more than there are pages: on the last page the action is disabled and
            // triggering it does nothing, so FPage stops at the page count.
            for (int i = 0; i < pages + 2; ++i)
                p->actNextPage->trigger();
            EXPECT_EQ(p->FPage, pages);
            EXPECT_FALSE(p->actNextPage->isEnabled());
            EXPECT_TRUE(p->actPrevPage->isEnabled());

            const int width = p->imgPreview->pixmap().width();
            int steps = 0;
            // The bound of 10 keeps the loop finite should the action never become disabled. Four
            // steps lead from 1.0 to the upper limit of 2.0.
            while (p->actZoomUp->isEnabled() && steps < 10) {
                p->actZoomUp->trigger();
                ++steps;
            }
            EXPECT_EQ(steps, 4);
            EXPECT_DOUBLE_EQ(p->FRate, 2.0);
            // The scaled width is a whole number of pixels, so rounding may put it one off the
            // exact double.
            EXPECT_NEAR(p->imgPreview->pixmap().width(), 2 * width, 1);
            for (int i = 0; i < 10; ++i)
                p->actZoomDown->trigger();
            EXPECT_DOUBLE_EQ(p->FRate, 0.5);
            EXPECT_FALSE(p->actZoomDown->isEnabled());
            // Printing from the preview closes it and brings the print dialog back, which is the
            // third answer in the queue.
            p->actPrint->trigger();
            return p->result();
        })
        .answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
            EXPECT_EQ(d->txtTopMargin->text(), QStringLiteral("12"));
            return click(d, d->btnCancel);
        });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc(300));
    // The procedure ran for the preview alone, as the second dialog was cancelled. The margin of
    // 12 was stored by the preview button, without an OK.
    EXPECT_EQ(m_printProcCalls, 1);
    EXPECT_EQ(printSettings().MMTopMargin, 12);
    EXPECT_EQ(responder.dialogs().size(), 3);
}

TEST_F(PrintDialogTest, PreviewWithoutPrinting_StandsInForTheMainWindowAndEndsTheCycle) {
    QWidget main;
    main.setGeometry(10, 20, 640, 480);
    main.show();
    setPrintMainWindow(&main);
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) { return click(d, d->btnPreview); })
        .answerDialogOf<TfrmPreview>([&main](TfrmPreview* p) {
            // The main window is hidden while the preview is open, and the preview takes over its
            // place and size. After ShowWindow it must be visible again.
            EXPECT_FALSE(main.isVisible());
            EXPECT_EQ(p->geometry(), main.geometry());
            p->actExit->trigger();
            return p->result();
        });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    // The global pointer refers to a local widget and is cleared before that widget goes out of
    // scope.
    setPrintMainWindow(nullptr);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(m_printProcCalls, 1);
    // A preview records pages but sends nothing to the printer, so no file appears.
    EXPECT_FALSE(QFile::exists(m_pdf));
}

// The program's main window as the print dialogs find it when nobody set one.
QIcon RedPicture(int) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

TEST_F(PrintDialogTest, WithoutASetMainWindow_TheProgramsMainWindowOwnsAndLendsItsPictures) {
    // No window is set through setPrintMainWindow here, so the dialogs have to find this one
    // through SetQzMain. Its picture source gives the same red icon for every number.
    MainStub main(MainStubOptions().Unregistered().Bare().MainSize({}).Images(RedPicture));
    main.main.setGeometry(30, 40, 700, 500);
    main.main.show();
    SetQzMain(&main);
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([&main](TfrmPrint* d) {
            EXPECT_EQ(d->parentWidget(), &main.main);
            return click(d, d->btnPreview);
        })
        .answerDialogOf<TfrmPreview>([&main](TfrmPreview* p) {
            EXPECT_EQ(p->parentWidget(), &main.main);
            EXPECT_FALSE(main.main.isVisible());
            EXPECT_FALSE(p->windowIcon().isNull());
            for (QAction* action : p->tolCmd->actions())
                EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
            p->actExit->trigger();
            return p->result();
        });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    SetQzMain(nullptr);
    EXPECT_TRUE(main.main.isVisible());
    // The requested picture numbers are compared as a list, so their order and count matter as
    // well as their values.
    EXPECT_EQ(main.images, (QList<int>{99, 98, 32, 33, 100, 101, 42}));
}

TEST_F(PrintDialogTest, F1_ShowsTheHelpTopicOfTheDialogAndOfThePreview) {
    QList<int> contexts;
    qzo::app::catalog().Provide<qzo::app::SvcShowHelp>([&](int context) { contexts << context; });
    const auto f1 = [](QWidget* w) {
        // The key event is sent straight to the widget, so the test does not depend on which
        // window has the focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([&](TfrmPrint* d) {
            f1(d);
            return click(d, d->btnPreview);
        })
        .answerDialogOf<TfrmPreview>([&](TfrmPreview* p) {
            f1(p);
            p->actExit->trigger();
            return p->result();
        });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    // The handler writes to the local list by reference and must be withdrawn before the list is
    // destroyed.
    qzo::app::catalog().Withdraw<qzo::app::SvcShowHelp>();
    EXPECT_EQ(contexts, (QList<int>{20400, 20500}));
}

TEST_F(PrintDialogTest, RendersReadably) {
    const QString dir = QApplication::applicationDirPath();
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([&](TfrmPrint* d) {
            d->show();
            // Pending layout and paint events are handled before the dialog is grabbed. The
            // pictures are saved beside the test program for viewing; the test itself checks only
            // that saving succeeds.
            QApplication::processEvents();
            EXPECT_TRUE(d->grab().save(dir + QStringLiteral("/print_dialog.png")));
            return click(d, d->btnPreview);
        })
        .answerDialogOf<TfrmPreview>([&](TfrmPreview* p) {
            p->resize(900, 700);
            p->show();
            p->actZoomDown->trigger();
            p->actZoomDown->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(p->grab().save(dir + QStringLiteral("/print_preview.png")));
            p->actExit->trigger();
            return p->result();
        });
    TfrmPrint::ShowWindow(QStringLiteral("SCOTT.EMP"), printProc());
}

TEST_F(PrintDialogTest, FontNotInstalled_IsNotSelectedAndStaysTheOption) {
    // With no such family in the list, nothing is selected. OK must then keep the stored name and
    // not replace it with an empty one, while the other edits are stored as usual.
    printSettings().FontName = QStringLiteral("No Such Font 4711");
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        EXPECT_TRUE(d->lstFontName->selectedItems().isEmpty());
        EXPECT_GT(d->lstFontName->count(), 0);
        d->txtBottomMargin->setText(QStringLiteral("33"));
        return click(d, d->btnOk);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc(5));
    EXPECT_EQ(printSettings().FontName, QStringLiteral("No Such Font 4711"));
    EXPECT_EQ(printSettings().MMBottomMargin, 33);
    EXPECT_EQ(test::pdfPageCount(m_pdf), 1);
}

TEST_F(PrintDialogTest, PrintProcFailure_LeavesShowWindowWithTheRecordingEnded) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) { return click(d, d->btnOk); });
    // Ends its recording and throws the error on, as printProc does, but fails before it has
    // recorded any text.
    const TfrmPrint::PrintProc failing = [] {
        TfrmPrint::BeginPrint();
        try {
            throw platform::Exception(QStringLiteral("ORA-00942"));
        } catch (...) {
            TfrmPrint::EndPrint();
            throw;
        }
    };
    // The exception passes through ShowWindow to the caller. Sending comes after the procedure, so
    // no file has been written.
    EXPECT_THROW(TfrmPrint::ShowWindow(QStringLiteral("T"), failing), platform::Exception);
    EXPECT_FALSE(prtData().Printing());
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(PrintDialogTest, OrientationClick_TurnsThePrinterAndOkAppliesTheChoice) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        // The click turns the printer at once, before OK. The paper size follows the orientation,
        // so the width is then the larger side.
        d->rdoLandscape->click();
        EXPECT_EQ(qzPrinter().Orientation(), TPrinterOrientation::poLandscape);
        EXPECT_GT(qzPrinter().PaperSize().Width, qzPrinter().PaperSize().Height);
        return click(d, d->btnOk);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc(10));
    EXPECT_EQ(printSettings().Orientation, 1);
    EXPECT_EQ(test::pdfPageCount(m_pdf), 1);

    // The next dialog starts landscape, and choosing portrait on OK turns the
    // paper back before the pages are laid out.
    responder.answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
        EXPECT_TRUE(d->rdoLandscape->isChecked());
        // Without the click the printer is still landscape when OK is pressed, so the portrait
        // result checked below comes from OK itself.
        d->rdoPortrait->setChecked(true);  // without the click handler
        return click(d, d->btnOk);
    });
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc(10));
    EXPECT_EQ(qzPrinter().Orientation(), TPrinterOrientation::poPortrait);
    EXPECT_LT(qzPrinter().PaperSize().Width, qzPrinter().PaperSize().Height);
}

TEST_F(PrintDialogTest, PropertyAndHelpButtons_OpenThePrinterSetupAndTheHelpTopic) {
    int helpContext = 0;
    qzo::app::catalog().Provide<qzo::app::SvcShowHelp>([&](int context) { helpContext = context; });
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmPrint>([](TfrmPrint* d) {
            // The setup dialog opens inside this answer and takes the queued Rejected, after which
            // the print dialog carries on with the help button.
            d->btnProperty->click();
            d->btnHelp->click();
            return click(d, d->btnCancel);
        })
        .answerDialog(QDialog::Rejected);
    TfrmPrint::ShowWindow(QStringLiteral("T"), printProc());
    qzo::app::catalog().Withdraw<qzo::app::SvcShowHelp>();
    EXPECT_EQ(helpContext, 20400);
    ASSERT_EQ(responder.dialogs().size(), 2);
    // Dialogs are logged in the order they open: index 0 is the print dialog and index 1 the setup
    // opened from it.
    EXPECT_EQ(responder.dialogs()[1].objectName, QStringLiteral("dlgPrinterSetup"));
}

}  // namespace
}  // namespace qzo::controls
