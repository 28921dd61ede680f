#include "app/message_boxes.h"

#include "app/catalog.h"
#include "app/services.h"
#include "app/system_info.h"
#include "app/utility_options.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include <cmath>
#include <memory>

namespace qzo::app {

namespace mb = qzo::platform::mb;

QString ApplicationTitle() {
    return QApplication::applicationDisplayName();
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long num = static_cast<long long>(a) * b;
    const long long q = num / c, r = num % c;
    // round half away from zero
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c)))
        return int(q + (((num < 0) != (c < 0)) ? -1 : 1));
    return int(q);
}

QSize GetAverageCharSize(const QFont& font) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics fm(font);
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

int ShowMessageBox(const QString& text, unsigned flags) {
    QCoreApplication::processEvents();
    qzo::platform::MessageRequest request;
    request.caption = ApplicationTitle();
    request.text = text;
    request.flags = flags;
    return qzo::platform::showMessage(request);
}

bool ConfirmReplaceFile(const QString& path) {
    return !QFileInfo::exists(path) ||
           ShowMessageBox(QCoreApplication::translate("qzo::app::MessageBoxes",
                                                      "%1 はすでに存在します。\r\n上書きしますか？")
                              .arg(path),
                          mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) == mb::IDYES;
}

QString CompletedSaveName(const QString& chosen, const QString& ext) {
    if (chosen.isEmpty() || HasKnownFileExt(chosen))
        return chosen;
    const QString completed = chosen + ext;
    return ConfirmReplaceFile(completed) ? completed : QString();
}

QString FormatMessageText(const QString& format, const QVariantList& args) {
    QString out;
    int argIndex = 0;
    for (int i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        int j = i + 1;
        if (j < format.size() && format[j] == u'%') {
            out += u'%';
            i = j;
            continue;
        }
        // [index ":"] ["-"] [width] ["." prec] type
        auto readNumber = [&](int* value) {
            int start = j;
            while (j < format.size() && format[j].isDigit())
                ++j;
            if (j == start)
                return false;
            *value = format.mid(start, j - start).toInt();
            return true;
        };
        int number = -1;
        const int save = j;
        if (readNumber(&number) && j < format.size() && format[j] == u':') {
            argIndex = number;
            ++j;
        } else {
            j = save;
        }
        bool left = false;
        if (j < format.size() && format[j] == u'-') {
            left = true;
            ++j;
        }
        int width = 0, prec = -1;
        readNumber(&width);
        if (j < format.size() && format[j] == u'.') {
            ++j;
            prec = 0;
            readNumber(&prec);
        }
        if (j >= format.size())
            break;
        const QChar type = format[j].toLower();
        const QVariant arg = argIndex < args.size() ? args[argIndex] : QVariant();
        ++argIndex;
        QString piece;
        switch (type.unicode()) {
        case u'd':
        case u'u': {
            const qlonglong v = arg.toLongLong();
            piece = QString::number(std::llabs(v));
            if (prec > piece.size())
                piece = QString(prec - piece.size(), u'0') + piece;
            if (v < 0)
                piece.prepend(u'-');
            break;
        }
        case u'x': {
            piece = QString::number(arg.toULongLong(), 16).toUpper();
            if (prec > piece.size())
                piece = QString(prec - piece.size(), u'0') + piece;
            break;
        }
        case u'f': piece = QString::number(arg.toDouble(), 'f', prec < 0 ? 2 : prec); break;
        case u'e': piece = QString::number(arg.toDouble(), 'E', prec < 0 ? 14 : std::max(prec - 1, 0)); break;
        case u'g': piece = QString::number(arg.toDouble(), 'g', prec < 0 ? 15 : prec); break;
        case u'n': {
            QLocale c(QLocale::C);
            c.setNumberOptions(QLocale::NumberOptions());
            piece = c.toString(arg.toDouble(), 'f', prec < 0 ? 2 : prec);
            break;
        }
        case u's': piece = prec >= 0 ? arg.toString().left(prec) : arg.toString(); break;
        default: piece = arg.toString(); break;
        }
        if (piece.size() < width)
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        i = j;
    }
    return out;
}

int ShowMessageBoxFmt(const QString& format, const QVariantList& args, unsigned flags) {
    return ShowMessageBox(FormatMessageText(format, args), flags);
}

MessageKind MessageKindOf(unsigned flags) {
    if ((flags & 0x30) == 0x30)
        return MessageKind::Warning;
    if (flags & 0x20)
        return MessageKind::Confirmation;
    if (flags & 0x10)
        return MessageKind::Error;
    return MessageKind::Information;
}

QList<int> MessageButtonsOf(unsigned flags) {
    // Each later test overrides an earlier match, so 6 gives Yes/No and 7 Retry/Cancel.
    QList<int> buttons{mb::IDOK};
    if (flags & 0x1)
        buttons = {mb::IDOK, mb::IDCANCEL};
    if (flags & 0x2)
        buttons = {mb::IDABORT, mb::IDRETRY, mb::IDIGNORE};
    if ((flags & 0x3) == 0x3)
        buttons = {mb::IDYES, mb::IDNO, mb::IDCANCEL};
    if (flags & 0x4)
        buttons = {mb::IDYES, mb::IDNO};
    if ((flags & 0x5) == 0x5)
        buttons = {mb::IDRETRY, mb::IDCANCEL};
    return buttons;
}

namespace {

struct ButtonText {
    int id;
    const char* name;
    const char* caption;
};

constexpr ButtonText kButtons[] = {
    {mb::IDOK, "OK", "OK"},
    {mb::IDCANCEL, "Cancel", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "キャンセル")},
    {mb::IDABORT, "Abort", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "中止(&A)")},
    {mb::IDRETRY, "Retry", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "再試行(&R)")},
    {mb::IDIGNORE, "Ignore", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "無視(&I)")},
    {mb::IDYES, "Yes", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "はい(&Y)")},
    {mb::IDNO, "No", QT_TRANSLATE_NOOP("qzo::app::MessageBoxes", "いいえ(&N)")},
};

const ButtonText& buttonText(int id) {
    for (const ButtonText& b : kButtons)
        if (b.id == id)
            return b;
    return kButtons[0];
}

// A dialog whose Esc and close button give a fixed result instead of 0. It has no
// parent window: it is owned by the routine that shows it, and a window closing
// while the dialog is open cannot take it along.
class PromptDialog : public QDialog {
public:
    explicit PromptDialog(int escapeResult) : m_escape(escapeResult) {
        setWindowModality(Qt::ApplicationModal);
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }
    void reject() override { done(m_escape); }

private:
    int m_escape;
};

void centerOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

QPushButton* makeButton(QDialog* dialog, int id, const QString& caption, int w, int h) {
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(QString::fromLatin1(buttonText(id).name));
    button->resize(w, h);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, id] { dialog->done(id); });
    return button;
}

}  // namespace

int ShowMessageDlgCheck(const QString& text, unsigned flags, const QList<MessageCheck>& checks,
                        const QStringList& captions) {
    QCoreApplication::processEvents();

    const MessageKind kind = MessageKindOf(flags);
    const QList<int> ids = MessageButtonsOf(flags);

    // Widen the text so that the check boxes, laid over its end, fit.
    QString shown = text;
    for (const MessageCheck& c : checks) {
        const int len = int(c.caption.size());
        const int blanks = UtilityIsWindowsVistaOrLater() ? len * 4 : int(std::nearbyint(len * 2 * 1.45));
        shown += QStringLiteral("\r\n\r\n") + QString(blanks, u' ');
    }

    int escapeResult = mb::IDCANCEL;
    if (!ids.contains(mb::IDCANCEL))
        escapeResult = ids.contains(mb::IDNO) ? mb::IDNO : ids.contains(mb::IDOK) ? mb::IDOK : mb::IDCANCEL;
    auto dialog = std::make_unique<PromptDialog>(escapeResult);
    dialog->setProperty("MessageKind", int(kind));
    dialog->setWindowTitle(ApplicationTitle());

    const QSize avg = GetAverageCharSize(dialog->font());
    const int hMargin = MulDiv(8, avg.width(), 4), vMargin = MulDiv(8, avg.height(), 8);
    const int hSpacing = MulDiv(10, avg.width(), 4), vSpacing = MulDiv(10, avg.height(), 8);
    const int buttonWidth = MulDiv(50, avg.width(), 4), buttonHeight = MulDiv(14, avg.height(), 8);
    const int buttonSpacing = MulDiv(4, avg.width(), 4);

    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (kind) {
    case MessageKind::Confirmation: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case MessageKind::Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
    case MessageKind::Error: pixmap = QStyle::SP_MessageBoxCritical; break;
    case MessageKind::Information: break;
    }
    auto* image = new QLabel(dialog.get());
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(dialog->style()->standardIcon(pixmap).pixmap(32, 32));
    image->setGeometry(hMargin, vMargin, 32, 32);

    auto* message = new QLabel(dialog.get());
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setText(shown);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int maxTextWidth = (screen ? screen->availableGeometry().width() : 1024) / 2;
    // Measured as the label lays it out (CR LF is one line break there), wide
    // enough for the check boxes' own captions and tall enough for every line:
    // the question and the boxes are never cut.
    QString measured = shown;
    measured.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect textRect = QFontMetrics(message->font())
                               .boundingRect(QRect(0, 0, maxTextWidth, 0),
                                             Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs, measured);
    int textWidth = textRect.width() + 2;
    for (const MessageCheck& c : checks)
        textWidth = std::max(textWidth, QCheckBox(c.caption).sizeHint().width() + 2);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setGeometry(hMargin + 32 + hSpacing, vMargin, textWidth,
                         std::max(textRect.height(), message->heightForWidth(textWidth)));

    QList<QPushButton*> buttons;
    for (int k = 0; k < ids.size(); ++k) {
        const QString caption = k < captions.size() ? captions[k]
                                                    : QCoreApplication::translate("qzo::app::MessageBoxes",
                                                                                  buttonText(ids[k]).caption);
        buttons << makeButton(dialog.get(), ids[k], caption, buttonWidth, buttonHeight);
    }
    const int groupWidth = int(ids.size()) * buttonWidth + (int(ids.size()) - 1) * buttonSpacing;
    const int clientWidth = std::max(message->geometry().right() + 1, groupWidth + hMargin) + hMargin;
    const int buttonTop =
        std::max(message->geometry().bottom() + 1, image->geometry().bottom() + 1) + vSpacing;
    int x = (clientWidth - groupWidth) / 2;
    for (QPushButton* b : buttons) {
        b->move(x, buttonTop);
        x += buttonWidth + buttonSpacing;
    }
    dialog->setFixedSize(clientWidth, buttonTop + buttonHeight + vMargin);

    QList<QCheckBox*> boxes;
    for (int i = 0; i < checks.size(); ++i) {
        auto* box = new QCheckBox(checks[i].caption, dialog.get());
        box->setObjectName(QStringLiteral("Check%1").arg(i));
        box->setChecked(checks[i].value && *checks[i].value);
        const int h = box->sizeHint().height();
        const QRect m = message->geometry();
        box->setGeometry(m.left(), m.top() + m.height() - (h + 2) * int(checks.size() - i),
                         std::max(dialog->width() - 10 - m.left(), box->sizeHint().width()), h);
        boxes << box;
    }

    // Default button: the n-th button (from the default-button flags) comes first
    // in the tab order, the buttons before it last.
    const int n = int((flags >> 8) & 0x3) + 1;
    QPushButton* defaultButton = buttons.first();
    if (n > 1 && n <= buttons.size())
        defaultButton = buttons[n - 1];
    defaultButton->setDefault(true);
    const int d = int(buttons.indexOf(defaultButton));
    QList<QWidget*> order;
    for (int k = d; k < buttons.size(); ++k)
        order << buttons[k];
    for (QCheckBox* b : boxes)
        order << b;
    for (int k = 0; k < d; ++k)
        order << buttons[k];
    for (int k = 0; k + 1 < order.size(); ++k)
        QWidget::setTabOrder(order[k], order[k + 1]);
    defaultButton->setFocus();

    centerOnScreen(dialog.get());
    int result = qzo::platform::execModal(dialog.get());
    if (result < 1 || result > 7)
        result = 8;
    for (int i = 0; i < checks.size(); ++i)
        if (checks[i].value)
            *checks[i].value = boxes[i]->isChecked();
    return result;
}

namespace {

// The frame shared by InputQueryEx and InputComboQuery: caption, word-wrapped
// prompt, and after the input the OK and cancel buttons.
struct PromptLayout {
    std::unique_ptr<PromptDialog> dialog;
    QSize avg;
    QLabel* prompt = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

    PromptLayout(const QString& caption, const QString& text)
        : dialog(std::make_unique<PromptDialog>(mb::IDCANCEL)) {
        dialog->setWindowTitle(caption);
        avg = GetAverageCharSize(dialog->font());
        prompt = new QLabel(dialog.get());
        prompt->setObjectName(QStringLiteral("Prompt"));
        prompt->setTextFormat(Qt::PlainText);
        prompt->setWordWrap(true);
        prompt->setText(text);
        const int maxWidth = MulDiv(164, avg.width(), 4);
        const QRect r = QFontMetrics(prompt->font())
                            .boundingRect(QRect(0, 0, maxWidth, 0), Qt::AlignLeft | Qt::TextWordWrap, text);
        prompt->setGeometry(MulDiv(8, avg.width(), 4), MulDiv(8, avg.height(), 8),
                            std::min(r.width() + 2, maxWidth), r.height());
    }

    int clientWidth() const { return MulDiv(180, avg.width(), 4); }
    int left() const { return prompt->x(); }
    int inputTop() const { return prompt->geometry().bottom() + 1 + 5; }
    int inputWidth() const { return MulDiv(164, avg.width(), 4); }

    void finish(int running) {
        const int top = running + 14;
        const int w = MulDiv(50, avg.width(), 4), h = MulDiv(14, avg.height(), 8);
        ok = makeButton(dialog.get(), mb::IDOK, QStringLiteral("OK"), w, h);
        ok->move(MulDiv(38, avg.width(), 4), top);
        ok->setDefault(true);
        cancel = makeButton(dialog.get(), mb::IDCANCEL,
                            QCoreApplication::translate("qzo::app::MessageBoxes", "キャンセル"), w, h);
        cancel->move(MulDiv(92, avg.width(), 4), top);
        dialog->setFixedSize(clientWidth(), cancel->geometry().bottom() + 1 + 13);
        centerOnScreen(dialog.get());
    }
};

}  // namespace

bool InputQueryEx(const QString& caption, const QString& prompt, QString& value,
                  const QList<MessageCheck>& checks, bool numeric, bool allowMinus) {
    PromptLayout form(caption, prompt);
    QLineEdit* edit = nullptr;
    if (numeric) {
        if (qzo::app::catalog().Has<qzo::app::SvcNumericEdit>())
            edit = qzo::app::catalog().Get<qzo::app::SvcNumericEdit>()(form.dialog.get(), allowMinus);
        if (!edit) {
            // Digits only, as the number edit of the input controls takes them.
            edit = new QLineEdit(form.dialog.get());
            const QString pattern = allowMinus ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        }
        edit->setParent(form.dialog.get());
        edit->setMaxLength(9);
    } else {
        edit = new QLineEdit(form.dialog.get());
        edit->setMaxLength(255);
    }
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setGeometry(form.left(), form.inputTop(), form.inputWidth(), 20);
    edit->setText(value);
    edit->selectAll();
    edit->setFocus();

    int running = edit->geometry().bottom() + 1 + 2;
    QList<QCheckBox*> boxes;
    for (int i = 0; i < checks.size(); ++i) {
        auto* box = new QCheckBox(checks[i].caption, form.dialog.get());
        box->setObjectName(QStringLiteral("Check%1").arg(i));
        box->setChecked(checks[i].value && *checks[i].value);
        box->setGeometry(form.left(), running, form.clientWidth(), box->sizeHint().height());
        running += box->height();
        boxes << box;
    }
    if (!boxes.isEmpty())
        running -= 9;
    form.finish(running);

    if (qzo::platform::execModal(form.dialog.get()) != mb::IDOK)
        return false;
    value = edit->text();
    for (int i = 0; i < checks.size(); ++i)
        if (checks[i].value)
            *checks[i].value = boxes[i]->isChecked();
    return true;
}

int InputComboQuery(const QString& caption, const QString& prompt, int index, const QStringList& items) {
    PromptLayout form(caption, prompt);
    auto* combo = new QComboBox(form.dialog.get());
    combo->setObjectName(QStringLiteral("Combo"));
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(index >= 0 && index < items.size() ? index : -1);
    combo->setGeometry(form.left(), form.inputTop(), form.inputWidth(), combo->sizeHint().height());
    combo->setFocus();
    form.finish(combo->geometry().bottom() + 1);
    if (qzo::platform::execModal(form.dialog.get()) != mb::IDOK)
        return -1;
    return combo->currentIndex();
}

}  // namespace qzo::app
