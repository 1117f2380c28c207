// The controls of the contents, biorhythm and newspaper windows that a click
// or a double click works on, each pressed by hand in the view where it shows,
// with what the user then sees: a page or panel shown or put away, a caption
// or a value changed, a window opened or closed, a box asked, an address.
#include "app/openers.h"
#include "kit.h"
#include "platform/text_controls.h"
#include <QMap>

using namespace vt;
using namespace vt::test;

namespace {

// One press: the window it happens in; the steps that bring its view up
// (";"-separated: "click X", "dbl X", "entry LIST#text" for that entry double
// clicked, "key W.F2", "wait ms"); the answers its boxes get ("6", "7",
// "input:text"); the control pressed (double-clicked when `twice`;
// "LIST#text" an entry of a list); and what the user then sees
// (";"-separated: "shows X", "hides X", "caption X=...", "captionNot X=...",
// "captionStarts X=...", "captionEnds X=...", "text X=...", "takes X=Y" (X's
// text is what Y held before the press), "changed X" (its caption), "left
// X=twips", "taller X", "empty LIST", "ticked M", "unticked M", "opens W",
// "closes W", "box TITLE|TEXT START", "input TITLE", "browser", and "wait ms"
// for the time an effect takes).
struct Press {
    // Selects the branch of open(): "Form5" and "Bio1" are matched by name, and whatever else
    // stands here opens News1.
    const char* window;
    // The steps run left to right before the press, each followed by a short pause, and an empty
    // field runs none. A step can need the one before it: in "click Form5.Label5;click
    // Form5.Label10" the second label belongs to the page that the first one brings up.
    const char* view;
    // These are handed over after the view steps and before the press, in the order written, so
    // they are meant for the boxes the press itself raises. The text after "input:" is passed on
    // as it stands, and it cannot hold a ";" because the field is split there.
    const char* answers;
    // This must be reachable once the view steps are done, or the row fails. With a "#" the part
    // before it is the list and the part after it the full text of the entry.
    const char* control;
    // Counts only for a control without "#", since an entry of a list is double-clicked whatever
    // this says.
    bool twice;
    // The effects are checked in the order written, so a "wait" has to stand before the effect
    // that needs the time. In "input Vai al numero;wait 1500;text News1.Text9=25" the number is
    // read only after 1500 ms more. An effect cannot hold a ";", as that would cut it in two.
    const char* effect;
};

// Names for the two values of `twice`, so that a row of the tables reads as the kind of press it
// makes.
constexpr bool Click = false, Dbl = true;

// A guide page of the contents window, as the index page's entries open it.
#define INDEX ""
// Brings up Frame7. The rows that start here expect Frame6 on the way back and Frame8 on the way
// forth.
#define FUNZIONE "click Form5.Label4"
// Brings up Frame8, which has its place in the ring between Frame7 and Frame2, although its number
// is the highest of the ring.
#define ICONE "click Form5.Label168"
// Brings up Frame2. TOPIC starts with this same click.
#define PARAGRAFI "click Form5.Label5"
// Brings up Frame3, between Frame2 and Frame4 in the ring.
#define COMANDI "click Form5.Label6"
// Brings up Frame4, between Frame3 and Frame5 in the ring.
#define ARCHIVI "click Form5.Label8"
// Brings up Frame5. This is the entry whose row expects the index, Frame1, to go on showing beside
// the page, where the rows of the other entries expect it hidden.
#define GESTIONE "click Form5.Label53"
// Brings up Frame6, the page that the whole `topics` table is pressed on and the one that leads on
// to Frame7, closing the ring.
#define ARGOMENTI "click Form5.Label136"
// Two levels deep: Label5 shows Frame2, and Label10 on that page opens the topic pane Frame9 with
// the caption "Inizio". The 500 ms let the pane settle before the press. Rows that leave this
// topic for another one test that the caption is no longer "Inizio", so a change of the second
// click means a change of those rows too.
#define TOPIC "click Form5.Label5;click Form5.Label10;wait 500"

// The ring rows walk Frame7, 8, 2, 3, 4, 5, 6 and back to 7. From Frame8, for example, Command1
// goes back to Frame7 and Command3 forth to Frame2. The middle button of a page returns to Frame1,
// except on Frame6, where Command8 switches to the search mode and the row looks for the caption
// "Cerca". A page added to the ring changes the rows of both its neighbours.
const Press contents[] = {
    // The index page's entries and its page buttons.
    {"Form5", INDEX, "", "Form5.Label4", Click, "shows Form5.Frame7;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Label168", Click, "shows Form5.Frame8;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Label5", Click, "shows Form5.Frame2;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Label6", Click, "shows Form5.Frame3;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Label8", Click, "shows Form5.Frame4;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Label53", Click, "shows Form5.Frame5;shows Form5.Frame1;shows Form5.Text1"},
    {"Form5", INDEX, "", "Form5.Label136", Click, "shows Form5.Frame6;hides Form5.Frame1"},
    {"Form5", INDEX, "", "Form5.Command22", Click, "shows Form5.Frame7"},
    {"Form5", INDEX, "", "Form5.Command23", Click, "shows Form5.Frame6"},
    {"Form5", INDEX, "", "Form5.Command25", Click, "caption Form5.Label134=Cerca;caption Form5.Command25=Indice"},
    {"Form5", "key Form5.F2", "", "Form5.Command25", Click, "caption Form5.Label134=Indice;caption Form5.Command25=Cerca"},
    {"Form5", "key Form5.F2", "", "Form5.Label134", Click, "caption Form5.Label134=Indice;caption Form5.Command25=Cerca"},
    // The ring of the guide pages, back and forth, and their middle buttons.
    {"Form5", FUNZIONE, "", "Form5.Command4", Click, "shows Form5.Frame6;hides Form5.Frame7"},
    {"Form5", FUNZIONE, "", "Form5.Command6", Click, "shows Form5.Frame8;hides Form5.Frame7"},
    {"Form5", FUNZIONE, "", "Form5.Command5", Click, "shows Form5.Frame1;hides Form5.Frame7"},
    {"Form5", ICONE, "", "Form5.Command1", Click, "shows Form5.Frame7;hides Form5.Frame8"},
    {"Form5", ICONE, "", "Form5.Command3", Click, "shows Form5.Frame2;hides Form5.Frame8"},
    {"Form5", ICONE, "", "Form5.Command2", Click, "shows Form5.Frame1;hides Form5.Frame8"},
    {"Form5", PARAGRAFI, "", "Form5.Command21", Click, "shows Form5.Frame8;hides Form5.Frame2"},
    {"Form5", PARAGRAFI, "", "Form5.Command19", Click, "shows Form5.Frame3;hides Form5.Frame2"},
    {"Form5", PARAGRAFI, "", "Form5.Command20", Click, "shows Form5.Frame1;hides Form5.Frame2"},
    {"Form5", COMANDI, "", "Form5.Command18", Click, "shows Form5.Frame2;hides Form5.Frame3"},
    {"Form5", COMANDI, "", "Form5.Command16", Click, "shows Form5.Frame4;hides Form5.Frame3"},
    {"Form5", COMANDI, "", "Form5.Command17", Click, "shows Form5.Frame1;hides Form5.Frame3"},
    {"Form5", ARCHIVI, "", "Form5.Command15", Click, "shows Form5.Frame3;hides Form5.Frame4"},
    {"Form5", ARCHIVI, "", "Form5.Command13", Click, "shows Form5.Frame5;hides Form5.Frame4"},
    {"Form5", ARCHIVI, "", "Form5.Command14", Click, "shows Form5.Frame1;hides Form5.Frame4"},
    {"Form5", GESTIONE, "", "Form5.Command12", Click, "shows Form5.Frame4;hides Form5.Frame5"},
    {"Form5", GESTIONE, "", "Form5.Command10", Click, "shows Form5.Frame6;hides Form5.Frame5"},
    {"Form5", GESTIONE, "", "Form5.Command11", Click, "shows Form5.Frame1;hides Form5.Frame5"},
    {"Form5", ARGOMENTI, "", "Form5.Command7", Click, "shows Form5.Frame5;hides Form5.Frame6"},
    {"Form5", ARGOMENTI, "", "Form5.Command9", Click, "shows Form5.Frame7;hides Form5.Frame6"},
    {"Form5", ARGOMENTI, "", "Form5.Command8", Click, "caption Form5.Label134=Cerca;hides Form5.Frame6"},
    // The entries of the guide pages: each shows its page in the topic pane.
    {"Form5", PARAGRAFI, "", "Form5.Label10", Click, "shows Form5.Frame9;caption Form5.Label7=Inizio"},
    {"Form5", PARAGRAFI, "", "Form5.Label12", Click, "shows Form5.Frame9;caption Form5.Label7=Introduzione"},
    {"Form5", PARAGRAFI, "", "Form5.Label13", Click, "shows Form5.Frame9;caption Form5.Label7=Corpo"},
    {"Form5", PARAGRAFI, "", "Form5.Label15", Click, "shows Form5.Frame9;caption Form5.Label7=Fitness e corpo (paragrafo)"},
    {"Form5", PARAGRAFI, "", "Form5.Label17", Click, "shows Form5.Frame9;caption Form5.Label7=Mente"},
    {"Form5", PARAGRAFI, "", "Form5.Label19", Click, "shows Form5.Frame9;caption Form5.Label7=Mente esercizio"},
    {"Form5", PARAGRAFI, "", "Form5.Label21", Click, "shows Form5.Frame9;caption Form5.Label7=Anima (paragrafo)"},
    {"Form5", PARAGRAFI, "", "Form5.Label23", Click, "shows Form5.Frame9;caption Form5.Label7=Anima potenziamento"},
    {"Form5", PARAGRAFI, "", "Form5.Label128", Click, "shows Form5.Frame9;caption Form5.Label7=Disco"},
    {"Form5", PARAGRAFI, "", "Form5.Label130", Click, "shows Form5.Frame9;caption Form5.Label7=Canzoni e musica;hides Form5.Frame2"},
    {"Form5", COMANDI, "", "Form5.Label25", Click, "shows Form5.Frame9;caption Form5.Label7=Nuovo"},
    {"Form5", COMANDI, "", "Form5.Label27", Click, "shows Form5.Frame9;caption Form5.Label7=Apri (Immagini)"},
    {"Form5", COMANDI, "", "Form5.Label29", Click, "shows Form5.Frame9;caption Form5.Label7=Salva"},
    {"Form5", COMANDI, "", "Form5.Label31", Click, "shows Form5.Frame9;caption Form5.Label7=Stampa"},
    {"Form5", COMANDI, "", "Form5.Label33", Click, "shows Form5.Frame9;caption Form5.Label7=Chiudi"},
    {"Form5", COMANDI, "", "Form5.Label35", Click, "shows Form5.Frame9;caption Form5.Label7=Esci"},
    {"Form5", COMANDI, "", "Form5.Label138", Click, "shows Form5.Frame9;caption Form5.Label7=Velocizza"},
    {"Form5", COMANDI, "", "Form5.Label169", Click, "shows Form5.Frame9;caption Form5.Label7=Tabella"},
    {"Form5", ARCHIVI, "", "Form5.Label37", Click, "shows Form5.Frame9;caption Form5.Label7=Pulsanti di spostamento"},
    {"Form5", ARCHIVI, "", "Form5.Label39", Click, "shows Form5.Frame9;caption Form5.Label7=Aggiungi"},
    {"Form5", ARCHIVI, "", "Form5.Label41", Click, "shows Form5.Frame9;caption Form5.Label7=Cancella"},
    {"Form5", ARCHIVI, "", "Form5.Label43", Click, "shows Form5.Frame9;caption Form5.Label7=Salva (archivi)"},
    {"Form5", ARCHIVI, "", "Form5.Label45", Click, "shows Form5.Frame9;caption Form5.Label7=Griglia"},
    {"Form5", ARCHIVI, "", "Form5.Label140", Click, "shows Form5.Frame9;caption Form5.Label7=Ordina (archivi)"},
    {"Form5", ARCHIVI, "", "Form5.Label47", Click, "shows Form5.Frame9;caption Form5.Label7=Cerca (archivi)"},
    {"Form5", ARCHIVI, "", "Form5.Label49", Click, "shows Form5.Frame9;caption Form5.Label7=Totale"},
    {"Form5", ARCHIVI, "", "Form5.Label51", Click, "shows Form5.Frame9;caption Form5.Label7=Rinnova"},
    {"Form5", GESTIONE, "", "Form5.Label54", Click, "shows Form5.Frame9;caption Form5.Label7=Nuovo (archivi)"},
    {"Form5", GESTIONE, "", "Form5.Label56", Click, "shows Form5.Frame9;caption Form5.Label7=Apri (archivi)"},
    {"Form5", GESTIONE, "", "Form5.Label58", Click, "shows Form5.Frame9;caption Form5.Label7=Salva..."},
    {"Form5", GESTIONE, "", "Form5.Label60", Click, "shows Form5.Frame9;caption Form5.Label7=Stampa (archivi)"},
    {"Form5", GESTIONE, "", "Form5.Label62", Click, "shows Form5.Frame9;caption Form5.Label7=Stampa per Ordine"},
    {"Form5", GESTIONE, "", "Form5.Label64", Click, "shows Form5.Frame9;caption Form5.Label7=Stampa la griglia"},
    {"Form5", GESTIONE, "", "Form5.Label66", Click, "shows Form5.Frame9;caption Form5.Label7=Immagini archivio"},
    {"Form5", GESTIONE, "", "Form5.Label68", Click, "shows Form5.Frame9;caption Form5.Label7=Ripara database"},
    // The icons page: an entry and the picture beside it give the same page.
    {"Form5", ICONE, "", "Form5.Label151", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con il foglio"},
    {"Form5", ICONE, "", "Form5.Image3", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con il foglio"},
    {"Form5", ICONE, "", "Form5.Label153", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con la freccia obliqua"},
    {"Form5", ICONE, "", "Form5.Image5", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con la freccia obliqua"},
    {"Form5", ICONE, "", "Form5.Label157", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con le schede"},
    {"Form5", ICONE, "", "Form5.Image7", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con le schede"},
    {"Form5", ICONE, "", "Form5.Label162", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con il disco"},
    {"Form5", ICONE, "", "Form5.Image12", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con il disco"},
    {"Form5", ICONE, "", "Form5.Label155", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con le note"},
    {"Form5", ICONE, "", "Form5.Image6", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con le note"},
    {"Form5", ICONE, "", "Form5.Label166", Click, "shows Form5.Frame9;caption Form5.Label7=Icona Benessere"},
    {"Form5", ICONE, "", "Form5.Image8", Click, "shows Form5.Frame9;caption Form5.Label7=Icona Benessere"},
    {"Form5", ICONE, "", "Form5.Label164", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con freccia a destra"},
    {"Form5", ICONE, "", "Form5.Image9", Click, "shows Form5.Frame9;caption Form5.Label7=Icona con freccia a destra"},
    // The topics page's subjects that do more than show their page.
    {"Form5", ARGOMENTI, "", "Form5.Label96", Click, "shows Form5.Frame9;caption Form5.Label7=Apri (Immagini);shows Form5.Command27;hides Form5.Frame6"},
    {"Form5", ARGOMENTI, "", "Form5.Label124", Click, "caption Form5.Label7=Umorismo e felicità;shows Form5.Command29"},
    {"Form5", ARGOMENTI, "", "Form5.Label126", Click, "caption Form5.Label7=Valori nutritivi;shows Form5.Command28"},
    // The continuation buttons those subjects show.
    {"Form5", "click Form5.Label136;click Form5.Label124;wait 500", "", "Form5.Command29", Click, "caption Form5.Label7=Benessere durevole;hides Form5.Command29"},
    {"Form5", "click Form5.Label136;click Form5.Label96;wait 500", "", "Form5.Command27", Click, "caption Form5.Label7=Immagini archivio;hides Form5.Command27"},
    {"Form5", "click Form5.Label136;click Form5.Label126;wait 500", "", "Form5.Command28", Click, "opens Form4"},
    // The topic pane and the program-purpose text.
    {"Form5", TOPIC, "", "Form5.Label7", Click, "hides Form5.Frame9;shows Form5.Frame1;hides Form5.Frame2"},
    {"Form5", TOPIC, "", "Form5.Image14", Click, "hides Form5.Frame9;shows Form5.Frame1"},
    {"Form5", TOPIC, "", "Form5.Image13", Click, "hides Form5.Frame9;caption Form5.Label134=Cerca"},
    {"Form5", TOPIC, "", "Form5.Image2", Click, "closes Form5"},
    {"Form5", TOPIC, "", "Form5.Label9", Dbl, "closes Form5"},
    {"Form5", FUNZIONE, "", "Form5.Label1", Dbl, "closes Form5"},
    {"Form5", TOPIC, "", "Form5.Image11", Click, "shows Form5.Frame9;captionNot Form5.Label7=Inizio"},
    {"Form5", TOPIC, "", "Form5.Image10", Click, "shows Form5.Frame9;captionNot Form5.Label7=Inizio"},
    // The title band: the guide's own page, or in the search mode the term asked for.
    {"Form5", INDEX, "", "Form5.Label2", Click, "shows Form5.Frame9;captionStarts Form5.Label7=Uso della guida"},
    {"Form5", "key Form5.F2", "input:", "Form5.Label2", Click, "input "},
    {"Form5", "key Form5.F2", "", "Form5.Text1", Dbl, "caption Form5.Label134=Indice;caption Form5.Command25=Cerca"},
    // The index list and the first subject's arrow.
    {"Form5", "key Form5.F2", "", "Form5.Combo1#Acqua", Dbl, "shows Form5.Frame9;caption Form5.Label7=Acqua"},
    {"Form5", "key Form5.F2;entry Form5.Combo1#Acqua;wait 500", "1", "Form5.Image10", Click, "box Help|Acqua è il primo termine della lista.;caption Form5.Label7=Acqua"},
};

// The rows share one shape: a label on Frame6 is clicked and Frame9 must show under the expected
// caption. Label96 is pressed in `contents` instead, because it also brings up a button; Label124
// and Label126 stand in both tables, there for their buttons and here for their page. Two labels
// may lead to the same caption: Label91 here and Label39 of the Frame4 page both give "Aggiungi".
const Press topics[] = {
    {"Form5", ARGOMENTI, "", "Form5.Label91", Click, "shows Form5.Frame9;caption Form5.Label7=Aggiungi"},
    {"Form5", ARGOMENTI, "", "Form5.Label70", Click, "shows Form5.Frame9;caption Form5.Label7=Alimenti per la mente"},
    {"Form5", ARGOMENTI, "", "Form5.Label71", Click, "shows Form5.Frame9;caption Form5.Label7=Alimentazione"},
    {"Form5", ARGOMENTI, "", "Form5.Label72", Click, "shows Form5.Frame9;caption Form5.Label7=Allenamento"},
    {"Form5", ARGOMENTI, "", "Form5.Label73", Click, "shows Form5.Frame9;caption Form5.Label7=Attività adatta"},
    {"Form5", ARGOMENTI, "", "Form5.Label74", Click, "shows Form5.Frame9;caption Form5.Label7=Benessere"},
    {"Form5", ARGOMENTI, "", "Form5.Label75", Click, "shows Form5.Frame9;caption Form5.Label7=Bisogni falsi"},
    {"Form5", ARGOMENTI, "", "Form5.Label76", Click, "shows Form5.Frame9;caption Form5.Label7=Bisogni veri"},
    {"Form5", ARGOMENTI, "", "Form5.Label77", Click, "shows Form5.Frame9;caption Form5.Label7=Body building (naturale)"},
    {"Form5", ARGOMENTI, "", "Form5.Label78", Click, "shows Form5.Frame9;caption Form5.Label7=Calcoli e numeri"},
    {"Form5", ARGOMENTI, "", "Form5.Label81", Click, "shows Form5.Frame9;caption Form5.Label7=Calorie"},
    {"Form5", ARGOMENTI, "", "Form5.Label79", Click, "shows Form5.Frame9;caption Form5.Label7=Canzoni e musica"},
    {"Form5", ARGOMENTI, "", "Form5.Label80", Click, "shows Form5.Frame9;caption Form5.Label7=Creatività e capacità"},
    {"Form5", ARGOMENTI, "", "Form5.Label83", Click, "shows Form5.Frame9;caption Form5.Label7=Cervello"},
    {"Form5", ARGOMENTI, "", "Form5.Label82", Click, "shows Form5.Frame9;caption Form5.Label7=Colesterolo e antiossidanti"},
    {"Form5", ARGOMENTI, "", "Form5.Label88", Click, "shows Form5.Frame9;caption Form5.Label7=Concentrazione"},
    {"Form5", ARGOMENTI, "", "Form5.Label86", Click, "shows Form5.Frame9;caption Form5.Label7=Destino"},
    {"Form5", ARGOMENTI, "", "Form5.Label87", Click, "shows Form5.Frame9;caption Form5.Label7=Dispendio energetico"},
    {"Form5", ARGOMENTI, "", "Form5.Label84", Click, "shows Form5.Frame9;caption Form5.Label7=Finalità"},
    {"Form5", ARGOMENTI, "", "Form5.Label89", Click, "shows Form5.Frame9;caption Form5.Label7=Fitness"},
    {"Form5", ARGOMENTI, "", "Form5.Label90", Click, "shows Form5.Frame9;caption Form5.Label7=Fortuna"},
    {"Form5", ARGOMENTI, "", "Form5.Label92", Click, "shows Form5.Frame9;caption Form5.Label7=Genialità"},
    {"Form5", ARGOMENTI, "", "Form5.Label93", Click, "shows Form5.Frame9;caption Form5.Label7=Gestione dati"},
    {"Form5", ARGOMENTI, "", "Form5.Label94", Click, "shows Form5.Frame9;caption Form5.Label7=Giovinezza"},
    {"Form5", ARGOMENTI, "", "Form5.Label95", Click, "shows Form5.Frame9;caption Form5.Label7=Giustizia"},
    {"Form5", ARGOMENTI, "", "Form5.Label97", Click, "shows Form5.Frame9;caption Form5.Label7=Immagini e pace"},
    {"Form5", ARGOMENTI, "", "Form5.Label98", Click, "shows Form5.Frame9;caption Form5.Label7=Ingiustizia"},
    {"Form5", ARGOMENTI, "", "Form5.Label99", Click, "shows Form5.Frame9;caption Form5.Label7=Libertà e verità"},
    {"Form5", ARGOMENTI, "", "Form5.Label101", Click, "shows Form5.Frame9;caption Form5.Label7=Linguaggi"},
    {"Form5", ARGOMENTI, "", "Form5.Label102", Click, "shows Form5.Frame9;caption Form5.Label7=Malattie e cervello"},
    {"Form5", ARGOMENTI, "", "Form5.Label103", Click, "shows Form5.Frame9;caption Form5.Label7=Meditazione"},
    {"Form5", ARGOMENTI, "", "Form5.Label104", Click, "shows Form5.Frame9;caption Form5.Label7=Memoria"},
    {"Form5", ARGOMENTI, "", "Form5.Label106", Click, "shows Form5.Frame9;caption Form5.Label7=Metabolismo"},
    {"Form5", ARGOMENTI, "", "Form5.Label107", Click, "shows Form5.Frame9;caption Form5.Label7=Metodo"},
    {"Form5", ARGOMENTI, "", "Form5.Label105", Click, "shows Form5.Frame9;caption Form5.Label7=Modi di esercizio"},
    {"Form5", ARGOMENTI, "", "Form5.Label108", Click, "shows Form5.Frame9;caption Form5.Label7=Modi di stampa"},
    {"Form5", ARGOMENTI, "", "Form5.Label109", Click, "shows Form5.Frame9;caption Form5.Label7=Funzione della musica"},
    {"Form5", ARGOMENTI, "", "Form5.Label110", Click, "shows Form5.Frame9;caption Form5.Label7=Numeri"},
    {"Form5", ARGOMENTI, "", "Form5.Label111", Click, "shows Form5.Frame9;caption Form5.Label7=Obiettivi"},
    {"Form5", ARGOMENTI, "", "Form5.Label113", Click, "shows Form5.Frame9;caption Form5.Label7=Pace ed armonia"},
    {"Form5", ARGOMENTI, "", "Form5.Label116", Click, "shows Form5.Frame9;caption Form5.Label7=Passività"},
    {"Form5", ARGOMENTI, "", "Form5.Label112", Click, "shows Form5.Frame9;caption Form5.Label7=Pregiudizi"},
    {"Form5", ARGOMENTI, "", "Form5.Label115", Click, "shows Form5.Frame9;caption Form5.Label7=Premessa"},
    {"Form5", ARGOMENTI, "", "Form5.Label117", Click, "shows Form5.Frame9;caption Form5.Label7=Memorizzazione"},
    {"Form5", ARGOMENTI, "", "Form5.Label119", Click, "shows Form5.Frame9;caption Form5.Label7=Scopo della vita"},
    {"Form5", ARGOMENTI, "", "Form5.Label120", Click, "shows Form5.Frame9;caption Form5.Label7=Significato"},
    {"Form5", ARGOMENTI, "", "Form5.Label114", Click, "shows Form5.Frame9;caption Form5.Label7=Preghiera ed anima"},
    {"Form5", ARGOMENTI, "", "Form5.Label118", Click, "shows Form5.Frame9;caption Form5.Label7=Spirito o anima"},
    {"Form5", ARGOMENTI, "", "Form5.Label122", Click, "shows Form5.Frame9;caption Form5.Label7=Stress"},
    {"Form5", ARGOMENTI, "", "Form5.Label121", Click, "shows Form5.Frame9;caption Form5.Label7=Suoni e musica"},
    {"Form5", ARGOMENTI, "", "Form5.Label124", Click, "shows Form5.Frame9;caption Form5.Label7=Umorismo e felicità"},
    {"Form5", ARGOMENTI, "", "Form5.Label123", Click, "shows Form5.Frame9;caption Form5.Label7=Utilità (archivi)"},
    {"Form5", ARGOMENTI, "", "Form5.Label126", Click, "shows Form5.Frame9;caption Form5.Label7=Valori nutritivi"},
    {"Form5", ARGOMENTI, "", "Form5.Label125", Click, "shows Form5.Frame9;caption Form5.Label7=Virtù e Bene"},
    {"Form5", ARGOMENTI, "", "Form5.Label127", Click, "shows Form5.Frame9;caption Form5.Label7=Vitamine e minerali"},
};

// The biorhythm window, open on a card with a birth date, its chart drawn.
const Press biorhythm[] = {
    {"Bio1", "", "", "Bio1.Label90", Click, "shows Bio1.Frame3;caption Bio1.Label96=Data di nascita;caption Bio1.Command2=Giorno;caption Bio1.Command4=OK"},
    {"Bio1", "", "", "Bio1.Label78", Click, "shows Bio1.Frame3;caption Bio1.Label96=Data bioritmi;caption Bio1.Command2=Giorno;caption Bio1.Command4=OK"},
    {"Bio1", "click Bio1.Label90", "", "Bio1.Command2", Click, "caption Bio1.Command2=Mese"},
    {"Bio1", "click Bio1.Label90", "", "Bio1.Command3", Click, "hides Bio1.Frame3"},
    {"Bio1", "click Bio1.Label90", "", "Bio1.Label94", Dbl, "hides Bio1.Frame3"},
    {"Bio1", "", "", "Bio1.Image33", Click, "shows Bio1.Frame3;caption Bio1.Label96=Fasi lunari"},
    {"Bio1", "", "", "Bio1.Image16", Dbl, "shows Bio1.Frame3;caption Bio1.Label96=Visualizzazione grafica 3D"},
    {"Bio1", "key Bio1.F2", "", "Bio1.Command2", Click, "hides Bio1.Frame3"},
    {"Bio1", "key Bio1.F2", "7", "Bio1.Command3", Click, "box |Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?"},
    {"Bio1", "key Bio1.F2", "7", "Bio1.Image43", Click, "box |"},
    {"Bio1", "key Bio1.F2", "6", "Bio1.Image43", Click, "opens News1"},
    {"Bio1", "key Bio1.F3", "", "Bio1.Command4", Click, "caption Bio1.Label96=Notizie storiche"},
    {"Bio1", "key Bio1.F3", "", "Bio1.Image25", Click, "caption Bio1.Label96=Notizie storiche"},
    {"Bio1", "key Bio1.F4", "", "Bio1.Command2", Click, "caption Bio1.Label96=I bioritmi"},
    {"Bio1", "", "7", "Bio1.Image14", Click, "box |Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?"},
    {"Bio1", "", "7", "Bio1.Label77", Click, "box |Per modificare i dati della scheda"},
    {"Bio1", "", "6", "Bio1.Image14", Click, "opens Form2"},
    {"Bio1", "", "", "Bio1.Image21", Click, "caption Bio1.Label37=17/12/2026;shows Bio1.Image15"},
    {"Bio1", "", "", "Bio1.Image20", Click, "captionNot Bio1.Label37=16/12/2026;shows Bio1.Image15"},
    {"Bio1", "click Bio1.Image21;wait 1500", "", "Bio1.Image15", Click, "caption Bio1.Label37=16/12/2026"},
    {"Bio1", "", "input:", "Bio1.Image17", Click, "input Timer - sveglia"},
    {"Bio1", "", "input:", "Bio1.Label37", Click, "input Bioritmi  (data di sistema)"},
    {"Bio1", "", "1", "Bio1.Image28", Click, "box |"},
    {"Bio1", "", "1", "Bio1.Label95", Click, "box |"},
    {"Bio1", "", "", "Bio1.Text10", Click, "taller Bio1.Text10"},
    {"Bio1", "", "", "Bio1.Label150", Click, "ticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale;unticked Bio1.mnuIntellettivo;unticked Bio1.mnuVista"},
    {"Bio1", "", "", "Bio1.Image2", Click, "ticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale;unticked Bio1.mnuIntellettivo"},
    {"Bio1", "", "", "Bio1.Label97", Click, "ticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale;unticked Bio1.mnuIntellettivo"},
    {"Bio1", "", "", "Bio1.Label160", Click, "ticked Bio1.mnuEmozionale;unticked Bio1.mnuFisico;unticked Bio1.mnuIntellettivo"},
    {"Bio1", "", "", "Bio1.Image3", Click, "ticked Bio1.mnuEmozionale;unticked Bio1.mnuFisico;unticked Bio1.mnuIntellettivo"},
    {"Bio1", "", "", "Bio1.Label98", Click, "ticked Bio1.mnuEmozionale;unticked Bio1.mnuFisico;unticked Bio1.mnuIntellettivo"},
    {"Bio1", "", "", "Bio1.Label170", Click, "ticked Bio1.mnuIntellettivo;unticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale"},
    {"Bio1", "", "", "Bio1.Image4", Click, "ticked Bio1.mnuIntellettivo;unticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale"},
    {"Bio1", "", "", "Bio1.Label100", Click, "ticked Bio1.mnuIntellettivo;unticked Bio1.mnuFisico;unticked Bio1.mnuEmozionale"},
    {"Bio1", "click Bio1.Label150;wait 500", "", "Bio1.Image1", Click, "ticked Bio1.mnuFisico;ticked Bio1.mnuEmozionale;ticked Bio1.mnuIntellettivo;ticked Bio1.mnuVista"},
    {"Bio1", "", "", "Bio1.Image22", Click, "captionNot Bio1.Label37=16/12/2026;shows Bio1.Image15"},
    {"Bio1", "", "", "Bio1.Image23", Click, "captionNot Bio1.Label37=16/12/2026;shows Bio1.Image15"},
    {"Bio1", "", "", "Bio1.Image24", Click, "captionNot Bio1.Label37=16/12/2026;shows Bio1.Image15"},
    {"Bio1", "", "", "Bio1.Image26", Click, "captionNot Bio1.Label37=16/12/2026;shows Bio1.Image15"},
    {"Bio1", "", "input:01/03/2027", "Bio1.Label78", Dbl, "input Bioritmi  (data di esplorazione);caption Bio1.Label37=01/03/2027"},
    {"Bio1", "", "input:05/03/1960", "Bio1.Label90", Dbl, "input Bioritmi  (cambia la data di nascita);caption Bio1.Label93=05/03/1960"},
};

// The newspaper window, open on its front page.
const Press newspaper[] = {
    {"News1", "", "", "News1.Label8", Click, "text News1.Text9=1"},
    {"News1", "", "", "News1.Label20", Click, "text News1.Text9=3653"},
    {"News1", "click News1.Label8;wait 1500", "", "News1.Label18", Click, "text News1.Text9=2"},
    {"News1", "click News1.Label8;wait 1500", "", "News1.Label19", Click, "text News1.Text9=11"},
    {"News1", "click News1.Label20;wait 1500", "", "News1.Label12", Click, "text News1.Text9=3652"},
    {"News1", "click News1.Label20;wait 1500", "", "News1.Label9", Click, "text News1.Text9=3643"},
    {"News1", "", "", "News1.Label23", Click, "shows News1.Frame4"},
    {"News1", "", "", "News1.Label1", Click, "shows News1.Frame4"},
    {"News1", "", "", "News1.Label5", Click, "shows News1.Frame4"},
    {"News1", "", "", "News1.Label28", Click, "shows News1.Frame4"},
    {"News1", "click News1.Label42", "", "News1.Label10", Click, "shows News1.Frame4"},
    {"News1", "", "", "News1.Label30", Click, "shows News1.Picture3"},
    {"News1", "", "", "News1.Image16", Click, "shows News1.Picture3"},
    {"News1", "", "", "News1.Image17", Click, "shows News1.Frame4"},
    {"News1", "click News1.Image17", "", "News1.Command14", Click, "hides News1.Frame4"},
    {"News1", "click News1.Image17", "", "News1.Label34", Dbl, "hides News1.Frame4"},
    {"News1", "", "", "News1.Image13", Click, "opens Form5"},
    {"News1", "", "7", "News1.Image21", Click, "box |"},
    {"News1", "", "7", "News1.Image24", Click, "box Sito Internet|;browser;opens Form1"},
    {"News1", "", "", "News1.Image29", Dbl, "ticked News1.mnuFinestra"},
    {"News1", "", "", "News1.Image3", Dbl, "empty News1.List1"},
    {"News1", "", "", "News1.Label42", Click, "hides News1.Picture2;unticked News1.mnuImmagini"},
    {"News1", "", "", "News1.Label41", Click, "shows News1.Picture4"},
    {"News1", "", "7", "News1.Label21", Click, "box |"},
    {"News1", "click News1.Label42", "2", "News1.Image10", Click, "box |Campo:"},
    {"News1", "", "7", "News1.Image2", Click, "box Archivio|Campo: \"Titolo\""},
    {"News1", "click News1.Label42", "1", "News1.Image19", Click, "box Archivio|Campo: \"Categoria\", (numerico visibile sotto)."},
    {"News1", "click News1.Label42", "1", "News1.Image1", Click, "box Archivio|Campo: \"Telefono\""},
    {"News1", "click News1.Label42", "input:25", "News1.Label16", Click, "input Vai al numero;wait 1500;text News1.Text9=25"},
    {"News1", "", "", "News1.Label31", Click, "shows News1.Frame4;caption News1.Label33=Funzione di riordino"},
    {"News1", "click News1.Label8;wait 1500", "6", "News1.Label29", Click, "box Archivio|Vuoi far ripartire il giornale ?;wait 1500;text News1.Text9=3653"},
    {"News1", "click News1.Label8;wait 1500", "7", "News1.Image18", Click, "box Archivio|Vuoi far ripartire il giornale ?;wait 1500;text News1.Text9=3653"},
    {"News1", "click News1.Label8;wait 1500;click News1.Label18;wait 1500", "", "News1.Image12", Click, "wait 1500;text News1.Text9=3"},
    {"News1", "", "", "News1.Image14", Click, "shows News1.Picture3"},
    {"News1", "click News1.Image14", "", "News1.Image14", Click, "hides News1.Picture3"},
    {"News1", "click News1.Image16", "", "News1.Image16", Dbl, "hides News1.Picture3"},
    {"News1", "", "", "News1.Image15", Dbl, "caption News1.Label21=457"},
    {"News1", "click News1.Label23", "", "News1.Command16", Click, "hides News1.Frame4"},
    {"News1", "click News1.Label23", "", "News1.Command17", Click, "shows News1.Frame1"},
    {"News1", "", "7", "News1.Image20", Click, "box Archivio|Vuoi ripristinare la vecchia l'immagine ?"},
    {"News1", "", "", "News1.Label32", Click, "hides News1.Picture2;unticked News1.mnuImmagini"},
    {"News1", "click News1.Label41", "", "News1.Label43", Click, "hides News1.Picture4"},
    {"News1", "click News1.Label41", "", "News1.Command3", Click, "left News1.Picture2=6120"},
    {"News1", "click News1.Label41;click News1.Command3", "", "News1.Command2", Click, "left News1.Picture2=120"},
    {"News1", "click News1.Label41", "", "News1.Command1", Click, "shows News1.Frame4;hides News1.Picture2"},
    {"News1", "", "", "News1.Label11", Click, "shows News1.Label7"},
    {"News1", "click News1.Image17", "", "News1.Image22", Click, "changed News1.Label33"},
    {"News1", "click News1.Label23;click News1.Command17", "", "News1.Command5", Click, "hides News1.Frame1"},
    // The newest article links another: the link label and the date label follow it.
    {"News1", "click News1.Label42", "", "News1.Label26", Click, "takes News1.Text9=News1.Text7"},
    {"News1", "", "", "News1.Label14", Click, "takes News1.Text9=News1.Text7;captionEnds News1.Label14=>"},
    {"News1", "click News1.Image14", "input:", "News1.Picture3", Dbl, "input Vai al numero"},
};

// Runs one row of a table at a time. A test hands its rows to press(), which builds a new world,
// opens the window, goes through the view with step(), queues the answers, makes the press and
// gives the effects to check(). Nothing is kept in the class between rows, so the order of the
// rows does not matter. The methods are protected, which is enough because TEST_F derives each
// test from this class.
class HandlersTable : public VitaloraTest {
protected:
    // Opens the window and lets enough time pass for it to reach the state that the rows take as
    // their start. A further window needs a branch of its own here, since the last one takes every
    // name not matched before it.
    void open(const QString& window)
    {
        // The contents window is brought up through the application's own opener, where the other
        // two are shown directly.
        if (window == QLatin1String("Form5")) {
            // The function itself is handed to act(), without a call here, so that act() is the
            // one to run it.
            act(app::OpenContents);
            // Time for the window to settle on its index page, which the rows without view steps
            // press at once.
            advance(500);
        } else if (window == QLatin1String("Bio1")) {
            // Set before the window is shown, so that it comes up on a card that has a birth date.
            // The rows for Label90 and its panel work on that date, and one of them replaces it
            // through an input box.
            S().BirthDate = QStringLiteral("12/05/1964");
            // The name goes through win(), which gives the window object to show. The lambda needs
            // `this` because win() belongs to the fixture.
            act([this] { win(QStringLiteral("Bio1")).show(); });
            // Longer than for the contents window, because the rows expect the chart to be drawn
            // already when the press comes.
            advance(1300);
        } else {
            // Reached for "News1", and also for a name that neither test above knows.
            act([this] { win(QStringLiteral("News1")).show(); });
            // Lets the front page come up before a control on it is pressed. Steps that move to
            // another article add a wait of 1500 ms of their own.
            advance(1400);
        }
    }

    // Carries out one step of a view. The steps are the user's own actions, so a view is reached
    // by way of the controls and not by setting the window's state. A step that is not known adds
    // a failure but does not stop the row, so the later checks may fail as a consequence: look at
    // the first failure of a row first.
    void step(const QString& s)
    {
        // The first word is the action and all the rest its argument, further spaces included.
        // "key Form5.F2" gives "key" and "Form5.F2", which the key branch cuts at the dot into the
        // window "Form5" and the key "F2".
        const QString what = s.section(' ', 0, 0), arg = s.section(' ', 1);
        // The assertions in this chain stand without braces. GoogleTest writes its macros so that
        // an else after one still belongs to the outer if.
        if (what == QLatin1String("click"))
            click(arg);
        else if (what == QLatin1String("dbl"))
            dblClick(arg);
        else if (what == QLatin1String("key"))
            EXPECT_TRUE(shortcut(arg.section('.', 0, 0), arg.section('.', 1))) << qPrintable(s);
        else if (what == QLatin1String("wait"))
            advance(arg.toInt());
        else if (what == QLatin1String("entry"))
            dblClickEntry(arg.section('#', 0, 0), entry(arg));
        else
            ADD_FAILURE() << "no such step: " << qPrintable(s);
    }

    // "Form5.Combo1#Acqua": the entry of that list whose text it is.
    int entry(const QString& path)
    {
        // The part before "#" names the list: "Form5.Combo1" in the example above.
        auto* list = as<ListControl>(path.section('#', 0, 0));
        // The whole text must match, and the first entry that does wins if a text occurs twice.
        // Testing `list` in the condition means that a null list skips the loop and ends in the
        // failure below, without being dereferenced.
        for (int i = 0; list && i < list->listCount(); ++i)
            if (list->list(i) == path.section('#', 1))
                return i;
        // Reported here, with the path, because the caller gets only a number and could not tell a
        // missing entry from the first one.
        ADD_FAILURE() << "no entry " << qPrintable(path);
        // The failure is already recorded and does not end the row, so some index has to be
        // returned: the caller goes on with the first entry.
        return 0;
    }

    // Tests one effect after the press. Most effects compare with a value written in the row;
    // "taller" uses `heightBefore`, and "takes" and "changed" use `before`, both of which press()
    // fills before the click. A new effect that compares with an earlier state needs a branch
    // there as well as here, since a key missing from the map reads as an empty string.
    void check(const QString& e, int heightBefore, const QMap<QString, QString>& before)
    {
        // As in step(), only the first space divides, so a title with two spaces in a row, such as
        // "Bioritmi  (data di sistema)", reaches the comparison unchanged.
        const QString what = e.section(' ', 0, 0), arg = e.section(' ', 1);
        // Cut at the first "=": "caption Form5.Label7=Salva..." gives the path "Form5.Label7" and
        // the value "Salva...". A later "=" stays in the value. Effects without "=" use `arg`
        // whole, and for them `path` is the same as `arg`.
        const QString path = arg.section('=', 0, 0), value = arg.section('=', 1);
        // Texts are compared as std::string so that a failed row prints both of them legibly. The
        // names must match exactly, and a misspelt effect ends in the failure at the end of the
        // chain, so it cannot pass unnoticed.
        if (what == QLatin1String("shows"))
            EXPECT_TRUE(visible(arg)) << qPrintable(arg) << " does not show";
        else if (what == QLatin1String("hides"))
            EXPECT_FALSE(visible(arg)) << qPrintable(arg) << " still shows";
        else if (what == QLatin1String("caption"))
            EXPECT_EQ(caption(path).toStdString(), value.toStdString()) << qPrintable(path);
        else if (what == QLatin1String("captionStarts"))
            EXPECT_TRUE(caption(path).startsWith(value)) << qPrintable(path) << ": " << qPrintable(caption(path));
        else if (what == QLatin1String("captionNot"))
            EXPECT_NE(caption(path).toStdString(), value.toStdString()) << qPrintable(path);
        else if (what == QLatin1String("text"))
            EXPECT_EQ(text(path).toStdString(), value.toStdString()) << qPrintable(path);
        else if (what == QLatin1String("closes"))
            EXPECT_FALSE(loaded(arg)) << qPrintable(arg) << " is still open";
        else if (what == QLatin1String("opens"))
            EXPECT_TRUE(loaded(arg) && win(arg).window() && win(arg).window()->isVisible())
                << qPrintable(arg) << " is not on the screen";
        else if (what == QLatin1String("ticked"))
            EXPECT_TRUE(menu(arg)->checked()) << qPrintable(arg);
        else if (what == QLatin1String("unticked"))
            EXPECT_FALSE(menu(arg)->checked()) << qPrintable(arg);
        else if (what == QLatin1String("empty"))
            EXPECT_EQ(as<ListControl>(arg)->listCount(), 0) << qPrintable(arg);
        else if (what == QLatin1String("taller"))
            EXPECT_GT(ctl(arg)->height(), heightBefore) << qPrintable(arg);
        else if (what == QLatin1String("captionEnds"))
            EXPECT_TRUE(caption(path).endsWith(value)) << qPrintable(path) << ": " << qPrintable(caption(path));
        else if (what == QLatin1String("takes"))
            EXPECT_EQ(text(path).toStdString(), before.value(value).toStdString()) << qPrintable(path);
        else if (what == QLatin1String("changed"))
            EXPECT_NE(caption(arg).toStdString(), before.value(arg).toStdString()) << qPrintable(arg) << " stays";
        else if (what == QLatin1String("left"))
            EXPECT_EQ(ctl(path)->left(), value.toInt()) << qPrintable(path);
        else if (what == QLatin1String("wait"))
            advance(arg.toInt());
        else if (what == QLatin1String("browser"))
            EXPECT_FALSE(browser_->navigated.empty()) << "no address opened";
        else if (what == QLatin1String("box") || what == QLatin1String("input")) {
            // Guards the back() below, which is undefined on an empty list. ASSERT returns from
            // check() alone, so press() still goes on to the remaining effects of the row.
            ASSERT_FALSE(boxes().empty()) << "no box asked";
            // The last box asked is the one tested. If a press raises several, the earlier ones
            // are not looked at, and two "box" effects in one row would both test the same box.
            const Box& b = boxes().back();
            // Keeps the two kinds apart: a message box does not satisfy "input", nor an input box
            // "box", even if the title is the same.
            EXPECT_EQ(b.input, what == QLatin1String("input"));
            // For "box" the title ends at the bar: "box Archivio|Campo: \"Titolo\"" gives the
            // title "Archivio" and the text start "Campo: \"Titolo\"". For "input" the whole
            // argument is the title.
            const QString title = what == QLatin1String("input") ? arg : arg.section('|', 0, 0);
            // A row may leave the title open. "box |" has nothing before the bar, so it tests only
            // that a message box was asked, whatever its title.
            if (!title.trimmed().isEmpty())
                EXPECT_EQ(b.title.toStdString(), title.toStdString());
            // Only the beginning is compared, so a row need not repeat a long text or the part of
            // it that varies with the record. With nothing after the bar, or with no bar at all,
            // the wanted beginning is empty and the text is not tested.
            EXPECT_TRUE(b.text.startsWith(arg.section('|', 1))) << qPrintable(b.text);
        } else
            ADD_FAILURE() << "no such effect: " << qPrintable(e);
    }

    // Runs one row from a new world to its last effect. The order matters: the view must be up
    // before the control can be reached, the answers queued before the press that asks for them,
    // and the earlier values read before the press changes them.
    void press(const Press& p)
    {
        // The checks are shared by all rows, so their own position in the source would not tell
        // which row failed. The trace adds the control and the view to every failure within this
        // call. Rows that differ only in their answers, such as the two for Bio1.Image43 with "7"
        // and "6", give the same trace.
        SCOPED_TRACE(QStringLiteral("%1 in the view [%2]").arg(QString::fromUtf8(p.control), QString::fromUtf8(p.view)).toStdString());
        // The world in use is ended first, so that neither windows left open nor changed menus or
        // dates reach the next row. This happens for the first row of a table too.
        endWorld();
        // From here on the row has a world of its own; whatever it relies on must be set up by
        // open() or by its view.
        startWorld();
        // fromUtf8 is used for the fields of the row throughout, because captions such as
        // "Umorismo e felicità" hold letters outside ASCII.
        open(QString::fromUtf8(p.window));
        // Empty parts are dropped, so an empty view means no steps at all and not one step without
        // a name. The list made by split() lives until the loop ends and owns its strings.
        for (const QString& s : QString::fromUtf8(p.view).split(';', Qt::SkipEmptyParts)) {
            // A step that fails does not end the loop; the press is still tried in whatever view
            // was reached.
            step(s);
            // A short pause, so that one step has taken effect before the next. Where a view needs
            // more time, as after a change of article, it says so with a "wait" step.
            advance(20);
        }
        // Queued before the press, since the boxes are asked while the press is being handled and
        // there is no later moment to answer them.
        for (const QString& a : QString::fromUtf8(p.answers).split(';', Qt::SkipEmptyParts)) {
            // mid(6) drops the six characters of "input:", so "input:25" replies with "25".
            // Everything without that prefix is taken as the number of a button: "7" becomes
            // answer(7).
            if (a.startsWith(QLatin1String("input:")))
                answerInput(a.mid(6));
            else
                answer(a.toInt());
        }
        // For "Form5.Combo1#Acqua" the control is "Form5.Combo1", and `target` keeps the whole for
        // entry(). Without a "#" both are the same.
        const QString target = QString::fromUtf8(p.control), control = target.section('#', 0, 0);
        // Makes sure that the user could press the control in this view, so that a row cannot pass
        // by working a control that is hidden. The failure is recorded and the press follows all
        // the same.
        EXPECT_TRUE(reachable(ctl(control))) << qPrintable(control) << " is not there to press";
        // Read now because the press may change it. Only the "taller" effect uses it, as for
        // Bio1.Text10, but it is cheap enough to take for every row.
        const int height = ctl(control)->height();
        // Split once and kept, because the list is gone through twice: before the press for the
        // values to remember, and after it for the checks.
        const QStringList effects = QString::fromUtf8(p.effect).split(';', Qt::SkipEmptyParts);
        // Each value is stored under the path that check() will ask for. For "takes
        // News1.Text9=News1.Text7" that is "News1.Text7", the source; for "changed News1.Label33"
        // it is the label itself.
        QMap<QString, QString> before;
        // Only these two effects need an earlier value. "changed" remembers a caption and "takes"
        // a text, matching what check() reads afterwards. In the "takes" rows the source must be
        // read here, since the window may show another article after the press and the source
        // field another number with it.
        for (const QString& e : effects)
            if (e.startsWith(QLatin1String("changed ")))
                before[e.section(' ', 1)] = caption(e.section(' ', 1));
            else if (e.startsWith(QLatin1String("takes ")))
                before[e.section('=', 1)] = text(e.section('=', 1));
        // The "#" is tested first, so an entry of a list goes through entry() to find its index
        // and is then double-clicked. The other controls follow `twice`.
        if (target.contains('#'))
            dblClickEntry(control, entry(target));
        else if (p.twice)
            dblClick(control);
        else
            click(control);
        // Enough for effects that come at once. Slower ones have a "wait" among the row's effects,
        // which adds to this pause.
        advance(20);
        // All effects are checked even after one fails, so a single run shows everything that is
        // wrong with a row. They share one world, and a "wait" among them moves time on for those
        // that follow.
        for (const QString& e : effects)
            check(e, height, before);
    }
};

// Covers the index, the ring of pages, their entries, the topic pane and the search mode.
// Command25 swaps two captions: from the index Label134 becomes "Cerca" and the button "Indice",
// while after F2 the same press expects them the other way round. Three subjects also bring up a
// button: Command29 and Command27 lead to another page and hide themselves, and Command28 opens
// Form4.
TEST_F(HandlersTable, TheContentsWindowsControlsDoWhatTheyShow)
{
    // Each row opens the window anew, so a failure leaves the following rows unaffected.
    for (const Press& p : contents)
        press(p);
}

// Kept apart from the test above so that a wrong caption in the long list of subjects is reported
// under its own name.
TEST_F(HandlersTable, EverySubjectOfTheTopicsPageShowsItsPage)
{
    // Every row takes the same way in, through Label136 on the index page. If that entry breaks,
    // all the rows fail together, and the fault is to be sought there and not in the single
    // subjects.
    for (const Press& p : topics)
        press(p);
}

// The rows for the curves come in threes: Label150, Image2 and Label97 must each leave mnuFisico
// ticked and the other curves unticked, and the same holds for mnuEmozionale and mnuIntellettivo
// with their own three controls. The row for Image1 first clicks Label150 to put curves away, so
// that the ticks it then finds come from the press.
TEST_F(HandlersTable, TheBiorhythmWindowsControlsDoWhatTheyShow)
{
    // Several rows compare Label37 with a fixed day, so they hold only while the window opens on
    // that day. Image21 moves it one day on, and Image15, pressed after Image21, brings it back.
    // Where only a move away from the first day matters, the row uses "captionNot".
    for (const Press& p : biorhythm)
        press(p);
}

// The moves between articles are read from Text9: Label8 leads to 1 and Label20 to 3653. From 1,
// Label18 gives 2 and Label19 gives 11, a step of ten; from 3653, Label12 gives 3652 and Label9
// gives 3643. These figures depend on the number of articles in the data the window opens, so a
// change of that data changes the rows.
TEST_F(HandlersTable, TheNewspapersControlsDoWhatTheyShow)
{
    // Some controls act as a switch, which takes two rows: Image14 shows Picture3 on the first
    // click, and the row with that click already in its view expects the second to hide it.
    // Command2 likewise is pressed after Command3 has moved Picture2 to 6120, so that finding it
    // at 120 proves a move back. The "browser" effect of Image24 tests that some address was
    // opened, not which one.
    for (const Press& p : newspaper)
        press(p);
}

} // namespace
