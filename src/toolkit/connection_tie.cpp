#include "toolkit/connection_tie.h"

#include <QComboBox>

using namespace qzo::app;

namespace qzo::toolkit {

int FillConnectionCombo(QComboBox* combo, const TqzDBForm* owner, const TOffers& offers) {
    combo->clear();
    int selected = -1;
    TqzMainServices* main = qzMain();
    const QComboBox* source = main ? main->DBCombo() : nullptr;
    if (!source)
        return selected;
    for (int i = 0; i < source->count(); ++i) {
        const TqzDBForm* form = ComboDBForm(source, i);
        if (offers && !offers(form))
            continue;
        combo->addItem(source->itemText(i), source->itemData(i));
        if (selected < 0 && form && owner && form->MYSID == owner->MYSID)
            selected = combo->count() - 1;
    }
    return selected;
}

QList<TqzDBForm*> ConnectionWindows() {
    QList<TqzDBForm*> forms;
    TqzMainServices* main = qzMain();
    if (const QComboBox* source = main ? main->DBCombo() : nullptr)
        for (int i = 0; i < source->count(); ++i)
            if (TqzDBForm* form = ComboDBForm(source, i))
                forms << form;
    return forms;
}

TConnectionTie::TConnectionTie(TqzForm* window, const QString& title, std::function<QWidget*()> frame,
                               TTieOptions options)
    : m_window(window), m_title(title), m_frame(std::move(frame)), m_options(std::move(options)) {}

TConnectionTie::~TConnectionTie() {
    Unwatch();
}

void TConnectionTie::Unwatch() {
    if (m_ownerGone)
        QObject::disconnect(m_ownerGone);
    m_ownerGone = {};
}

QString TConnectionTie::Caption(const TqzDBForm* form) const {
    if (m_options.caption)
        return m_options.caption(form);
    return m_title + QStringLiteral(" - ") + form->ConnectionText();
}

void TConnectionTie::Watch(TqzDBForm* form) {
    Unwatch();
    m_watched = form;
    m_everTied = true;
    if (!m_options.goesWithOwner)
        return;
    // The window cannot work without its connection window: it goes with it.
    m_ownerGone = QObject::connect(form, &QObject::destroyed, m_window, [this] {
        m_ownerGone = {};
        if (m_options.ownerGoing)
            m_options.ownerGoing();
        Leave(!m_options.closeWithOwner);
    });
}

void TConnectionTie::Leave(bool remove) {
    m_ownerLeft = true;
    if (m_options.busy && m_options.busy()) {
        m_closeAfterRun = true;
        return;
    }
    if (remove)
        delete m_frame();
    else
        m_frame()->close();
}

void TConnectionTie::RunEnded() {
    if (!m_closeAfterRun)
        return;
    m_closeAfterRun = false;
    m_frame()->close();
}

void TConnectionTie::ShowCaption(const TqzDBForm* form) {
    const QString caption = Caption(form);
    m_window->setWindowTitle(caption);
    if (QWidget* frame = m_frame(); frame != m_window)
        frame->setWindowTitle(caption);
    m_window->SetTaskCaption(form->ConnectionText());
}

void TConnectionTie::Follow(TqzDBForm* form) {
    Watch(form);
    ShowCaption(form);
}

void TConnectionTie::Refilled(QComboBox* combo, int selected, bool closeWhenGone,
                              const std::function<void(int)>& change) {
    if (selected < 0) {
        // The combo names no other connection than the one the window works for.
        if (closeWhenGone || m_window->OwnerForm())
            combo->setCurrentIndex(-1);
        if (closeWhenGone) {
            Leave(false);
        } else if (TqzDBForm* current = m_window->OwnerForm()) {
            Watch(current);
            m_window->setWindowTitle(Caption(current));
        }
        return;
    }
    combo->setCurrentIndex(selected);
    if (!closeWhenGone)
        change(selected);
}

void TConnectionTie::Refill(QComboBox* combo, bool closeWhenGone, const std::function<void(int)>& change,
                            const TOffers& offers) {
    // A window whose owner left only waits for its run to end: the owner may
    // be gone, so it is not asked for its session, and the window moves to no
    // other connection. Its combo still drops the entries that went and names
    // none of the others.
    if (m_ownerLeft) {
        FillConnectionCombo(combo, nullptr, offers);
        combo->setCurrentIndex(-1);
        if (closeWhenGone)
            Leave(false);
        return;
    }
    // A window that has never worked for a connection window (the SQL window
    // of a file from the command line, or of a recovered text, before its first
    // logon) has lost nothing when the list changes: it stays, with its text,
    // and the combo offers the connections there are.
    if (!m_everTied && !m_window->OwnerForm()) {
        FillConnectionCombo(combo, nullptr, offers);
        combo->setCurrentIndex(-1);
        return;
    }
    // Its session id is not read through a dangling owner.
    if (closeWhenGone && !m_options.goesWithOwner && (!m_watched || m_watched != m_window->OwnerForm())) {
        Leave(false);
        return;
    }
    Refilled(combo, FillConnectionCombo(combo, m_window->OwnerForm(), offers), closeWhenGone, change);
}

TqzDBForm* TConnectionTie::SwitchTo(const QComboBox* combo, int index, const std::function<void()>& prepare) {
    TqzDBForm* form = ComboDBForm(combo, index);
    if (!form)
        return nullptr;
    m_window->SetOwnerForm(form);
    m_window->ChangeOwnerSession();
    if (prepare)
        prepare();
    Follow(form);
    return form;
}

void TConnectionTie::Adopt(QComboBox* combo, TqzDBForm* connection, const std::function<void(int)>& change,
                           bool showCaption) {
    if (!connection || m_window->OwnerForm() == connection)
        return;
    const int index = combo->findData(ComboDBFormData(connection));
    if (index >= 0) {
        combo->setCurrentIndex(index);
        change(index);
        return;
    }
    m_window->SetOwnerForm(connection);
    Watch(connection);
    if (showCaption)
        m_window->setWindowTitle(Caption(connection));
}

}  // namespace qzo::toolkit
