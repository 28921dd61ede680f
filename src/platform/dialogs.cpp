#include "platform/dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace qzo::platform {

namespace {
DialogResponder* g_responder = nullptr;

struct ButtonDef {
    int id;
    const char* name;
    const char* caption;
};

// The buttons of each group, left to right, with the captions the user knows
// from the desktop's own message boxes.
QList<ButtonDef> buttonsFor(unsigned flags) {
    static const ButtonDef ok{mb::IDOK, "OK", "OK"},
        cancel{mb::IDCANCEL, "Cancel", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "キャンセル")},
        abort{mb::IDABORT, "Abort", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "中止(&A)")},
        retry{mb::IDRETRY, "Retry", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "再試行(&R)")},
        ignore{mb::IDIGNORE, "Ignore", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "無視(&I)")},
        yes{mb::IDYES, "Yes", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "はい(&Y)")},
        no{mb::IDNO, "No", QT_TRANSLATE_NOOP("qzo::platform::MessageBox", "いいえ(&N)")};
    switch (flags & 0xF) {
    case mb::OKCANCEL: return {ok, cancel};
    case mb::ABORTRETRYIGNORE: return {abort, retry, ignore};
    case mb::YESNOCANCEL: return {yes, no, cancel};
    case mb::YESNO: return {yes, no};
    case mb::RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

QStyle::StandardPixmap iconFor(unsigned flags, bool* any) {
    *any = true;
    switch (flags & 0xF0) {
    case mb::ICONERROR: return QStyle::SP_MessageBoxCritical;
    case mb::ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case mb::ICONWARNING: return QStyle::SP_MessageBoxWarning;
    case mb::ICONINFORMATION: return QStyle::SP_MessageBoxInformation;
    default: *any = false; return QStyle::SP_MessageBoxInformation;
    }
}

// The message box: buttons in a fixed order whatever the desktop's button layout,
// the default button chosen by the flags, and Esc or the close button meaning
// Cancel when there is one, OK when OK is the only button, and nothing otherwise.
class MessageBoxDialog : public QDialog {
public:
    MessageBoxDialog(MessageRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
        setObjectName(QStringLiteral("MessageBox"));
        setWindowTitle(request.caption.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                 : request.caption);
        setModal(true);

        auto* top = new QHBoxLayout;
        bool hasIcon = false;
        const QStyle::StandardPixmap pixmap = iconFor(request.flags, &hasIcon);
        if (hasIcon) {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("Image"));
            const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            image->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
            image->setAlignment(Qt::AlignTop);
            top->addWidget(image);
        }
        auto* texts = new QVBoxLayout;
        auto* message = new QLabel(request.text, this);
        message->setObjectName(QStringLiteral("Message"));
        // Error texts carry SQL and server messages: never read them as markup.
        message->setTextFormat(Qt::PlainText);
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        message->setWordWrap(false);
        texts->addWidget(message);
        for (int i = 0; i < request.checks.size(); ++i) {
            auto* check = new QCheckBox(request.checks[i], this);
            check->setObjectName(QStringLiteral("Check%1").arg(i));
            check->setChecked(request.checkStates[i]);
            texts->addWidget(check);
            m_checks << check;
        }
        top->addLayout(texts, 1);

        auto* row = new QHBoxLayout;
        row->addStretch(1);
        m_defs = buttonsFor(request.flags);
        for (int i = 0; i < m_defs.size(); ++i) {
            const ButtonDef& def = m_defs[i];
            auto* button =
                new QPushButton(i < request.buttonCaptions.size()
                                    ? request.buttonCaptions[i]
                                    : QCoreApplication::translate("qzo::platform::MessageBox", def.caption),
                                this);
            button->setObjectName(QString::fromLatin1(def.name));
            const int id = def.id;
            connect(button, &QPushButton::clicked, this, [this, id] { finish(id); });
            row->addWidget(button);
            m_buttons << button;
            if (def.id == mb::IDCANCEL)
                m_escapeResult = mb::IDCANCEL;
        }
        if (m_defs.size() == 1 && m_defs.first().id == mb::IDOK)
            m_escapeResult = mb::IDOK;
        // A default beyond the last button falls back to the first.
        int def = int((request.flags >> 8) & 0xF);
        if (def >= m_buttons.size())
            def = 0;
        m_buttons[def]->setDefault(true);
        m_buttons[def]->setFocus();

        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addLayout(row);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        if (m_escapeResult == 0)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

    void reject() override {
        if (m_escapeResult != 0)
            finish(m_escapeResult);
    }

private:
    void finish(int id) {
        for (int i = 0; i < m_checks.size(); ++i)
            m_request.checkStates[i] = m_checks[i]->isChecked();
        done(id);
    }

    MessageRequest& m_request;
    QList<ButtonDef> m_defs;
    QList<QPushButton*> m_buttons;
    QList<QCheckBox*> m_checks;
    int m_escapeResult = 0;
};
}  // namespace

void setDialogResponder(DialogResponder* responder) {
    g_responder = responder;
}

DialogResponder* dialogResponder() {
    return g_responder;
}

int showMessage(MessageRequest& request) {
    while (request.checkStates.size() < request.checks.size())
        request.checkStates << false;
    if (g_responder)
        return g_responder->answerMessage(request);

    // The active window owns the box; should it be destroyed while the box runs,
    // the box goes with it and counts as closed.
    QPointer<MessageBoxDialog> box = new MessageBoxDialog(request, QApplication::activeWindow());
    int result = box->exec();
    if (box)
        delete box;
    else
        result = 0;
    if (result >= mb::IDOK && result <= mb::IDNO)
        return result;
    const QList<ButtonDef> defs = buttonsFor(request.flags);
    for (const ButtonDef& def : defs)
        if (def.id == mb::IDCANCEL)
            return mb::IDCANCEL;
    return defs.last().id;
}

int execModal(QDialog* dialog) {
    if (g_responder)
        return g_responder->answerDialog(dialog);
    return dialog->exec();
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                    const QString& proposal, const QString& objectName, QString* selectedFilter) {
    QFileDialog dialog(parent, title, folder);
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!proposal.isEmpty())
        dialog.selectFile(proposal);
    if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

namespace {

// What the open dialogs share: the dialog made as the save dialog is made, for
// existing files.
void PrepareOpen(QFileDialog& dialog, const QStringList& filters, const QString& objectName, bool several) {
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
}

}  // namespace

QString AskOpenFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                    const QString& proposal, const QString& objectName) {
    QFileDialog dialog(parent, title, folder);
    PrepareOpen(dialog, filters, objectName, false);
    if (!proposal.isEmpty())
        dialog.selectFile(proposal);
    if (execModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QStringList AskOpenFiles(QWidget* parent, const QString& title, const QString& folder,
                         const QStringList& filters, const QString& objectName, QString* selectedFilter) {
    QFileDialog dialog(parent, title, folder);
    PrepareOpen(dialog, filters, objectName, true);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (execModal(&dialog) != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString AskFolder(QWidget* parent, const QString& title, const QString& folder, const QString& objectName) {
    QFileDialog dialog(parent, title, folder);
    dialog.setObjectName(objectName);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (execModal(&dialog) != QDialog::Accepted)
        return QString();
    // Accepted with nothing selected: the folder the dialog stands in.
    return dialog.selectedFiles().value(0, dialog.directory().absolutePath());
}

}  // namespace qzo::platform
