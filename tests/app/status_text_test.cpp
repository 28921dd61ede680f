#include "app/status_text.h"

#include "app/base_form.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace qzo::app;

namespace {

// A main window that records what was asked of its status bar; registered for
// its lifetime, the one before put back after.
class RecordingMain : public TqzMainServices {
public:
    RecordingMain() : m_before(qzMain()) { SetQzMain(this); }
    ~RecordingMain() override { SetQzMain(m_before); }
    QWidget* MainWidget() override { return nullptr; }
    QMdiArea* MdiArea() override { return nullptr; }
    QTabBar* TaskBar() override { return nullptr; }
    QComboBox* DBCombo() override { return nullptr; }
    TqzDBForm* CurrentForm() override { return nullptr; }
    QWidget* FindWindow(const QMetaObject*, const QString&, bool) override { return nullptr; }
    QIcon Image(int) override { return {}; }
    void SetStatusText(const QString& text) override { calls << QStringLiteral("text:") + text; }
    void SetDefMessage() override { calls << QStringLiteral("default"); }

    QStringList calls;

private:
    TqzMainServices* m_before;
};

}  // namespace

TEST(StatusText, SetAndDefault_reachTheRegisteredMainWindow) {
    RecordingMain main;
    SetStatus(QStringLiteral("処理中"));
    DefaultStatus();
    EXPECT_EQ(main.calls, (QStringList{QStringLiteral("text:処理中"), QStringLiteral("default")}));
}

TEST(StatusText, WithoutMainWindow_nothingHappens) {
    TqzMainServices* before = qzMain();
    SetQzMain(nullptr);
    EXPECT_NO_THROW({
        SetStatus(QStringLiteral("x"));
        DefaultStatus();
        const TStatusScope scope(QStringLiteral("y"));
    });
    SetQzMain(before);
}

TEST(StatusText, Scope_putsTheDefaultBackAlsoWhenTheWorkThrows) {
    RecordingMain main;
    EXPECT_THROW(
        {
            const TStatusScope scope(QStringLiteral("読込中"));
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    { const TStatusScope quiet; }
    EXPECT_EQ(main.calls, (QStringList{QStringLiteral("text:読込中"), QStringLiteral("default"),
                                       QStringLiteral("default")}));
}
