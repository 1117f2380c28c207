// The reading frame's sanctity page, the book chooser and the St Benedict
// quotation, the essay pages and the closing page, the soul questionnaire
// and the message frame's OK.
#include "sections/form10.h"
#include "form10_parts.h"
#include "app/openers.h"
#include "sections/soul_empowerment_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form10;

void Form10::NeoPlato() {}

void Form10::Cristo() {}

void Form10::Benedetto() {}

void Form10::ShowUniversalMeditation() {}

void Form10::doveTick() {}

void Form10::messageOk()
{
    if (Label39->caption() == QLatin1String("Fine dell'allenamento")) {
        app::AskExit();
        return;
    }
    if (Image19->visible())
        Picture2->setVisible(true);
    if (Image28->visible() && Image26->visible()) {
        Label20->setVisible(true);
        Image1->setVisible(false);
    }
    if (Picture3->visible())
        for (Control* c : std::initializer_list<Control*>{Picture5, Label28, Command22})
            c->setVisible(true);
    if (Label2->visible())
        Picture6->setVisible(true);
    if (Label3->visible())
        Picture7->setVisible(true);
    if (Option2->value() || Option5->value() || Option6->value()) {
        Picture6->setVisible(false);
        Picture7->setVisible(false);
        for (OptionButton* o : {Option2, Option5, Option6})
            o->setValue(false);
        app::AskExit();
        messageOk(); // no negative answer is chosen any more: this pass shows the questions again
        return;
    }
    Frame5->setVisible(false);
    if (Option4->value()) {
        state().SkipHints = false;
        ShowSynopticTable();
    }
}

} // namespace vt::sections
