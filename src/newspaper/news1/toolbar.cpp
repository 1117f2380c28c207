// The newspaper window's toolbar icons, the buttons of its command bar, and
// the information icons of the number, title, category and telephone fields.
#include "newspaper/news1.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "encyclopedia/topics.h"
#include "panel/form2.h"
#include "platform/trap.h"

namespace vt::newspaper {

namespace {

// The title and text sizes of one layout: the larger and the smaller setting.
struct TitleSetting {
    double size;
    int left, width;
};

} // namespace

void News1::wireToolbar()
{
    Image17->onClick = [this] { menuItem(QStringLiteral("mnuContenuti"))->click(); };
    Image24->onClick = [] { app::ShowWebSite(); };
    Image13->onClick = [] {
        app::OpenContents();
        encyclopedia::TopicBenessereDefinizione();
    };
    Image21->onClick = [this] { mainApplication(); };
    // The music icon, as on every section's toolbar: it closes the song texts when they are marked open.
    Image28->onClick = [] {
        if (app::state().SongStop == "Stp")
            app::CloseSongTexts();
    };
    Label32->onClick = [this] {
        pressed(Label32);
        Timer7->setEnabled(true);
        menuItem(QStringLiteral("mnuImmagini"))->click();
    };

    Image1->onClick = [] {
        msgBox(QStringLiteral("Campo: \"Telefono\", massimo 30 caratteri (per la pulizia di stampa sono consigliati "
                              "max. 18 caratteri)."),
               64, QStringLiteral("Archivio"));
    };
    Image19->onClick = [] {
        msgBox(QStringLiteral("Campo: \"Categoria\", (numerico visibile sotto)."), 64, QStringLiteral("Archivio"));
    };
    Image10->onClick = [this] {
        const QString lb = app::state().LineBreak.toText();
        const int answer =
            msgBox(QStringLiteral("Campo: \"Numero\", massimo 8 caratteri") + lb +
                       QStringLiteral("(per la pulizia di stampa sono consigliati max. 4 caratteri).") + lb + lb + lb +
                       QStringLiteral("Vuoi cercare un determinato articolo numero..?") + lb + lb +
                       QStringLiteral("[Premere No per andare al collegamento di un articolo].") + lb,
                   35);
        if (answer == No)
            relatedArticle();
        else if (answer == Yes)
            GoToNumber(); // the question offers to look for a number
    };
    Image2->onClick = [this] { titleZoom(); };
}

void News1::titleZoom()
{
    const bool small = !v.SmallLayout.isEmpty();
    const double size = Text1->font().size;
    const bool larger = small ? (size == 10 || Text1->left() == 100) : size == 12;
    const TitleSetting big = small ? TitleSetting{10, 100, 4700} : TitleSetting{12, 100, 5800};
    const TitleSetting normal = small ? TitleSetting{8, 240, 4380} : TitleSetting{10, 240, 5500};
    const QString lb = app::state().LineBreak.toText();
    const QString question = larger ? QStringLiteral("Vuoi diminuire le dimensioni del carattere ?")
                                    : QStringLiteral("Vuoi aumentare le dimensioni del carattere ?");
    if (msgBox(QStringLiteral("Campo: \"Titolo\", massimo 100 caratteri (per la pulizia di stampa sono consigliati "
                              "max. 36 caratteri).") +
                   lb + lb + question,
               36, QStringLiteral("Archivio")) != Yes)
        return;
    const TitleSetting& to = larger ? normal : big;
    Text1->setFontSize(to.size);
    Text10->setFontSize(to.size);
    Text1->move(to.left, Text1->top(), to.width, Text1->height());
}

void News1::mainApplication()
{
    Trap failed([] {
        msgBox(QStringLiteral("Si verificato un errore durante il lancio del file relativo all'applicazione Vitalora."),
               48, QStringLiteral("Vitalora"));
    });
    int answer = No;
    failed([&] { answer = msgBox(QStringLiteral("Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?"), 36); });
    if (answer != Yes)
        return;
    failed([] { form<panel::Form2>(); });
    failed([] { form<panel::Form2>().show(); });
    failed([] { form<panel::Form2>().setFocus(); });
}

} // namespace vt::newspaper
