#include "openers.h"
#include "platform/services.h"
#include "ver.h"

namespace vt::app {

void OpenMainWindow() { screen().setMousePointer(0); }
void OpenDisc() { screen().setMousePointer(0); }
void OpenContents() { screen().setMousePointer(0); }
void TopicSAgostino() {}

void ShowVersionWindow()
{
    Ver& v = form<Ver>();
    v.Command1->setVisible(true);
    v.Text1->setVisible(true);
    v.Label6->setVisible(true);
    v.setCaption(QStringLiteral("  Versione"));
    v.show();
    v.setFocus();
}

} // namespace vt::app
