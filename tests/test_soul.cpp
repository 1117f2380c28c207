// The soul window.
#include "kit.h"
#include "app/openers.h"
#include "sections/form9.h"
#include "platform/values.h"

using namespace vt;
using namespace vt::test;

TEST_F(VitaloraTest, SoulOpens)
{
    S().LineBreak = CRLF;
    act([] { app::OpenSoul(); });
    EXPECT_EQ(caption("Form9"), "Anima");
}
