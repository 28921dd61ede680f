#include "app/status_text.h"

#include "app/base_form.h"
#include "support/stand_ins.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace qzo::app;

TEST(StatusText, SetAndDefault_reachTheRegisteredMainWindow) {
    MainStub before;
    {
        MainStub main;
        SetStatus(QStringLiteral("処理中"));
        DefaultStatus();
        EXPECT_EQ(main.statusCalls, (QStringList{QStringLiteral("text:処理中"), QStringLiteral("default")}));
    }
    // the main window registered before is the one reached again
    SetStatus(QStringLiteral("完了"));
    EXPECT_EQ(before.statusCalls, QStringList{QStringLiteral("text:完了")});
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
    MainStub main;
    EXPECT_THROW(
        {
            const TStatusScope scope(QStringLiteral("読込中"));
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    { const TStatusScope quiet; }
    EXPECT_EQ(main.statusCalls, (QStringList{QStringLiteral("text:読込中"), QStringLiteral("default"),
                                             QStringLiteral("default")}));
}
