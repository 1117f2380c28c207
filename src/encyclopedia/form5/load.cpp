// The contents window's load: it places itself, sets the shared variables
// its pages rely on, writes the guide pages' descriptions and its two long
// texts, and fills its index.
#include "app/shared_state.h"
#include "encyclopedia/contents_texts.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/placement.h"
#include "platform/values.h"

namespace vt::encyclopedia {

void Form5::placeWindow()
{
    app::SharedState& s = app::state();
    const PlacementFlags flags{s.WindowedMode == true, s.BackdropWide == true, s.BackdropWider == true};
    const QPoint at = contentsPlacement(screen().width(), screen().height(), width(), height(), flags);
    setTop(at.y());
    setLeft(at.x());
}

void Form5::onLoad()
{
    app::SharedState& s = app::state();
    setTop(0);
    setHeight(8760);
    setLeft(6100);
    s.ArticleIconDone = "";
    s.ContentsOpened = "Si";
    s.HelpCycle = 3;
    checked<Label>(QStringLiteral("Label40")).setCaption({});

    // The guide pages' descriptions: before each piece but the first, the
    // breaks that bring it level with its heading.
    struct Piece {
        int breaks;
        const char* text;
    };
    const struct {
        const char* label;
        std::vector<Piece> pieces;
    } descriptions[] = {
        {"Label152",
         {{0, "Corrisponde al comando Nuovo, e consente di tornare alle condizioni iniziali del paragrafo (Ctrl+N)."},
          {4, "Serve per andare alla parte fondamentale della sezione o alle tabelle (Ctrl+B) e rinnovare i dati."}}},
        {"Label163",
         {{0, "Consente di visionare i testi del disco (Ctrl+T). Per poter consultare il paragrafo dedicato a musica "
              "e filosofia, basterà utilizzare i tasti Ctrl+F."},
          {4, "Consente di fermare od avviare la musica (Ctrl+S per evitare che ad ogni passaggio di capitolo, il "
              "sonoro riparta automaticamente)."}}},
        {"Label167",
         {{0, "Visualizza informazioni su programma e versione."},
          {4, "Permette di passare alla sezione sucessiva; oppure Ctrl+R (Corpo), Ctrl+M (Mente), Ctrl+A (Anima), "
              "etc."}}},
        {"Label55",
         {{0, "Toglie la griglia, se presente e riavvia l'archivio."},
          {4, "Consente di caricare una copia del Database (se è stata fatta precedentemente)."}}},
        {"Label59",
         {{0, "Permette di effettuare una copia di sicurezza dell'archivio (es. su disco)."},
          {4, "L'archivio sarà stampato normalmente."}}},
        {"Label63",
         {{0, "L'archivio sarà stampato in base all'ordine del campo selezionato."},
          {4, "Stampa il video o la griglia (se presente)."}}},
        {"Label67",
         {{0, "Consente di visualizzare le immagini delle schede."},
          {2, "________________________________________________"},
          {3, "In caso di danneggiamento degli archivi."}}},
        {"Label38",
         {{0, "Consentono di muoversi all'interno dell'archivio."},
          {4, "Serve per inserire un nuovo record nel Database."}}},
        {"Label42",
         {{0, "Permette di eliminare il record presente."},
          {4, "Consente di memorizzare i dati immessi nell'archivio."}}},
        {"Label46",
         {{0, "Visualizza la griglia dei records del Database."},
          {5, "Consente di ordinare l'archivio in base ad un campo."},
          {4, "Permette di ricercare un dato conosciuto nell'archivio."}}},
        {"Label50",
         {{0, "Visualizza il totale della somma dei prezzi dei records."},
          {5, "Consente di riavviare l'archivio (senza salvare i dati)."}}},
        {"Label36",
         {{0, "Per uscire, abbandonando l'applicazione (Quit)."},
          {4, "Per i computer meno recenti (menu Opzioni)."},
          {4, "Visualizza la tabella di inserimento dati."}}},
    };
    for (const auto& d : descriptions) {
        QString text;
        for (const Piece& p : d.pieces)
            text += CRLF.repeated(p.breaks) + QString::fromUtf8(p.text);
        checked<Label>(QString::fromLatin1(d.label)).setCaption(text);
    }

    placeWindow();
    if (s.SpeedUp == "Vz")
        s.TourParked = false;
    if (s.TourParked == false)
        checked<MenuItem>(QStringLiteral("mnuPresen")).setChecked(false);
    s.RelatedIndex = 0;
    checked<ListBox>(QStringLiteral("List1")).addItem(QStringLiteral("Argomenti correlati:"));

    const content::ContentsTexts& texts = content::contentsTexts();
    ComboBox& index = checked<ComboBox>(QStringLiteral("Combo1"));
    index.addItem({});
    for (const QString& subject : texts.subjects)
        index.addItem(subject);
    for (int i = 0; i < 3; ++i)
        index.addItem(QStringLiteral(" "));
    for (int i = 0; i < 11; ++i)
        index.addItem({});

    // Without background pictures the window shows before its last texts.
    if (s.PicturesOff == "Np")
        show();
    checked<Label>(QStringLiteral("Label1")).setCaption(texts.purpose.join(CRLF));
    // The one text that ends with a break: a cursor at its end stands on an empty line.
    checked<TextBox>(QStringLiteral("Text1")).setText(texts.livingWell.join(CRLF) + CRLF);
    screen().setMousePointer(0);
}

} // namespace vt::encyclopedia
