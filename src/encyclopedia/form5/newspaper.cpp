// The newspaper link of the page in the topic pane: the lookup timer shows
// the newspaper icon beside a title that has an article, and a click on the
// icon opens the newspaper at that article.
#include "app/shared_state.h"
#include "encyclopedia/article_links.h"
#include "encyclopedia/form5.h"
#include "newspaper/news1.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::encyclopedia {

namespace {
const QString GenericTooltip = QStringLiteral("Collegamento al giornale tervaldo");
constexpr int IconHome = 2760;
} // namespace

void Form5::newspaperLookup()
{
    app::SharedState& s = app::state();
    if (Combo1->height() == 4500)
        List1->setVisible(false);
    Image18->setTooltip(GenericTooltip);
    const content::ArticleLink* link = content::articleLinks().find(Label7->caption());
    if (!link) {
        Image18->setVisible(false);
        Image18->setLeft(IconHome);
        s.ArticleIconDone = "";
        return;
    }
    if (link->guarded) {
        // A guarded link places the icon once, until a title without a link is looked up.
        if (!s.ArticleIconDone.toText().isEmpty())
            return;
        Image18->setLeft(*link->left);
        Image18->setTooltip(link->tooltip());
        Timer4->setEnabled(false);
        Image18->setVisible(true);
        s.ArticleIconDone = "Si";
        return;
    }
    if (link->left)
        Image18->setLeft(*link->left);
    Image18->setTooltip(link->tooltip());
    Image18->setVisible(true);
    Timer4->setEnabled(false);
}

void Form5::followNewspaperLink()
{
    const int answer =
        msgBox(QStringLiteral("Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   ") + CRLF +
                   QStringLiteral("                 (Le news non sono in linea su Internet)..") + CRLF + CRLF,
               36, GenericTooltip);
    if (answer != Yes)
        return;
    app::SharedState& s = app::state();
    Trap step([] {
        msgBox(QStringLiteral("Non sono riuscito a caricare il file dell'applicazione NuvreloDemo."), 16,
               QStringLiteral("Collegamento"));
    });
    step([] { screen().setMousePointer(11); });
    step([] { unloadForm<newspaper::News1>(); });
    step([] { form<newspaper::News1>().show(); });
    // The page shown now decides, whatever the tooltip said.
    if (const content::ArticleLink* link = content::articleLinks().find(Label7->caption()))
        s.ArticleNumber = link->click;
    // Typed only into the companion newspaper's own window; where it is not
    // running the keys are not sent anywhere else.
    if (s.SendArticleKeys == "True")
        step([&s] { programs().sendKeys("(" + s.ArticleNumber.toText() + "){Enter}"); });
}

} // namespace vt::encyclopedia
