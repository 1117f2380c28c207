#include "program.h"
#include "form1.h"
#include "platform/real_services.h"

namespace vt::app {

void installRealServices() { installRealPlatform(); }

void start()
{
    Form1& f = form<Form1>();
    f.show();
}

void finish()
{
    Forms::destroyAll();
    install(Services{});
    installScheduler(nullptr);
}

} // namespace vt::app
