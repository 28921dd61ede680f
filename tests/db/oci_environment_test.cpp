// The client library's environment is freed when the program ends (the
// application object goes), but not under a session that still uses it.

#include "db/fake_oci/oci_test_fixture.h"

#include <dlfcn.h>

using qzo::db::oci::OciDriver;
using qzo::test::OciTest;

namespace {

// Environments the fake client library holds; -1 when it is not loaded.
int liveEnvironments() {
    void* lib = dlopen(QZO_FAKE_OCI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return -1;
    auto count = reinterpret_cast<int (*)()>(dlsym(lib, "fakeoci_live_environments"));
    const int n = count ? count() : -1;
    dlclose(lib);
    return n;
}

}  // namespace

TEST_F(OciTest, ReleasingTheClientFreesItsEnvironmentOnceNoSessionUsesIt) {
    if (real())
        GTEST_SKIP() << "only the fake client library counts its environments";
    auto conn = logon();
    EXPECT_EQ(liveEnvironments(), 1);

    OciDriver::releaseClient();
    EXPECT_EQ(liveEnvironments(), 1);  // the open session still works in it
    conn->Close();
    conn.reset();
    EXPECT_EQ(liveEnvironments(), 0);

    // The next logon loads the library afresh and makes a new environment.
    auto again = logon();
    EXPECT_TRUE(again->Connected());
    EXPECT_EQ(liveEnvironments(), 1);
    again.reset();
    OciDriver::releaseClient();
    EXPECT_EQ(liveEnvironments(), 0);
}
