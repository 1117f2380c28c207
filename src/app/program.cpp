#include "program.h"
#include "form1.h"
#include "form18.h"
#include "standins.h"
#include "ver.h"
#include "platform/real_services.h"

namespace vt::app {

void installRealServices() { installRealPlatform(); }

void registerWindows()
{
    registerStandIns();
    Forms::registerName<Form1>(QStringLiteral("Form1"));
    Forms::registerName<Ver>(QStringLiteral("Ver"));
    Forms::registerName<Form18>(QStringLiteral("Form18"));
}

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
