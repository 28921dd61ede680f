// The administration folder's entries in the catalog.

#include "admin_fixture.h"

#include "admin/admin_registration.h"
#include "admin/dust_box.h"
#include "admin/dust_box_sql.h"
#include "app/catalog.h"
#include "app/catalog_plan.h"

using namespace qzo::connection;

using namespace qzo::admin;
using namespace qzo::admin::test;

TEST_F(AdminTest, Register_BuildsTheRecycleBinAndSupportCommands) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterAdmin();
    const qzo::app::Catalog& c = qzo::app::catalog();
    const qzo::app::TCommand& dustBox = c.Command(QStringLiteral("actAdminDustBox"));
    EXPECT_TRUE(dustBox.Built());
    EXPECT_EQ(dustBox.caption, QStringLiteral("ごみ箱(&R)"));
    EXPECT_EQ(dustBox.menus, QStringList{QStringLiteral("mnuAdmin")}) << "placement kept from the plan";
    EXPECT_FALSE(dustBox.EnabledFor(nullptr));
    EXPECT_TRUE(c.Command(QStringLiteral("actHelpSupport")).Built());
    EXPECT_TRUE(c.WindowKind(QStringLiteral("TfrmDustBox")).Built());

    server->on(DustBoxQuery(false)).returns({{"ORIGINAL_NAME", qzo::db::FieldType::Varchar2}});
    TfrmObject* cw = open();
    c.RunCommand(QStringLiteral("actAdminDustBox"), cw);
    c.RunCommand(QStringLiteral("actAdminDustBox"), cw);
    EXPECT_EQ(windowsOf(&TfrmDustBox::staticMetaObject), 1) << "the second run brings the first up";
}
