// The contents window's data search: the command label asks for a term or
// takes the index box's text, the stepping timer walks the subjects from the
// page on screen (from the first, when none shows) to the last one, and each
// step lists the page's title when its text holds the term. The walk writes
// every page it passes, as the user sees it go by; what it searches is the
// page's text as the catalogue holds it.
#include "app/shared_state.h"
#include "encyclopedia/contents_search.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/subject_table.h"
#include "encyclopedia/topic_catalogue.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::encyclopedia {

namespace {

const QString StopCaption = QStringLiteral("Stop ricerca - Annulla");
const QString SearchCaption = QStringLiteral("Ricerca dati");

constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Green = 0x008000;     // 0, 128, 0
constexpr quint32 PaleYellow = 0xE0FFFF; // 255, 255, 224
constexpr quint32 Azure = 0xC08000;     // 0, 128, 192
constexpr quint32 DarkRed = 0x000080;   // 128, 0, 0
constexpr quint32 Navy = 0x800000;      // 0, 0, 128
constexpr quint32 PaleGreen = 0xC0FFC0; // 192, 255, 192

QString lines(std::initializer_list<QString> l) { return QStringList(l).join(CRLF); }

QString quotedTerm() { return "\"" + app::state().SearchTerm.toText() + "\""; }

QString indexHelp()
{
    return lines({QStringLiteral("Per cercare un argomento, basta digitare  le"),
                  QStringLiteral("prime lettere; affinché venga visualizzato"),
                  QStringLiteral("in cima alla lista, poi bisognerà premere Invio."),
                  QStringLiteral("Nel caso in cui si desideri cercare un dato"),
                  QStringLiteral("fra tutti gli argomenti cliccare su Ricerca dati."),
                  QStringLiteral("In alternativa  si possono  utilizzare  le"),
                  QStringLiteral("frecce  di scorrimento  per individuare"),
                  QStringLiteral("l'argomento che interessa e poi fare un"),
                  QStringLiteral("doppio click su di esso.")});
}

// No header line written yet: the variable unset or the text "" (the "Cerca"
// command leaves the latter); False once it is written.
bool noHeaderYet() { return app::state().SearchFirstHit.toText().isEmpty(); }

void emptySearchFlags()
{
    app::SharedState& s = app::state();
    // The walk stepped with the next arrow: a click on the message area must
    // not bring its last page back over the result.
    for (Variant* v : {&s.SearchPass, &s.SearchFirstHit, &s.SearchListed, &s.SearchCaseMode, &s.SearchActive,
                       &s.SearchStartPending, &s.SearchFromArrows})
        *v = Variant();
}

} // namespace

void Form5::disarmWalkTimers()
{
    // Every step of the walk ran the next arrow, which arms the pane's timer
    // and the newspaper lookup: after the walk neither may bring the emptied
    // pane back over the index page, nor look up its last title.
    Timer5->setEnabled(false);
    Timer4->setEnabled(false);
}

void Form5::wireSearch()
{
    Label2->onClick = [this] { searchCommand(); };
    Label2->onMouseMove = [this](int, int, int, int) { setSearchUnderline(true); };
    Timer3->onTimer = [this] { searchTick(); };
}

void Form5::setSearchUnderline(bool on)
{
    FontSpec f = Label2->font();
    if (f.underline == on)
        return;
    f.underline = on;
    Label2->setFont(f);
}

void Form5::searchLayout()
{
    frame(9)->setHeight(4035);
    Label135->setHeight(3825);
    Label9->setHeight(2800);
    Combo1->setHeight(2920);
    List1->setVisible(true);
    for (Label* l : {Label8, Label53, Label136})
        l->setVisible(false);
}

void Form5::fullLayout()
{
    frame(9)->setHeight(7935);
    Label135->setHeight(7815);
    Label9->setHeight(6255);
    Combo1->setHeight(3320);
}

void Form5::restoreViewMode()
{
    if (viewModeBefore_) {
        app::state().ViewMode = *viewModeBefore_;
        viewModeBefore_.reset();
    }
}

void Form5::searchCommand()
{
    Trap()([this] {
        app::SharedState& s = app::state();
        s.SearchActive = Variant();
        const QString caption = Label2->caption();
        if (caption == QLatin1String("Vitalora")) {
            if (!showingGuide_)
                mnuGuida->click();
            return;
        }
        if (caption == StopCaption) {
            stopSearch();
            return;
        }
        if (Combo1->text().isEmpty()) {
            const QString answer =
                inputBox(lines({QStringLiteral("Digita il dato da cercare fra tutti gli argomenti:"), {},
                                QStringLiteral("(L'operazione richiederà qualche secondo)."), {},
                                QStringLiteral("N.B. Per cercare un argomento utilizzare l'apposita lista.")}),
                         SearchCaption);
            s.SearchTerm = answer;
            if (answer.isEmpty()) {
                fullLayout();
                Combo1->setHeight(4500);
                List1->setVisible(false);
                screen().setMousePointer(0);
                return;
            }
        } else {
            // Closing a page may have hidden the box with the term still in it: it shows again to take it.
            Combo1->setVisible(true);
            Combo1->giveFocus();
            s.SearchTerm = Combo1->text();
        }
        startSearch();
    });
}

void Form5::listHeader()
{
    List1->addItem("Argomenti correlati a " + app::state().SearchTerm.toText() + ":");
    app::state().SearchFirstHit = false;
    resultsHeader_ = List1->listCount() - 1;
    showResults();
}

void Form5::showResults()
{
    // Under the rows of earlier searches, the search's own rows come into
    // view: its header first, as far as the list scrolls.
    if (resultsHeader_ >= 0 && resultsHeader_ < List1->listCount())
        List1->setTopIndex(resultsHeader_);
}

void Form5::startSearch()
{
    app::SharedState& s = app::state();
    if (noHeaderYet())
        listHeader();
    s.SearchActive = "Si";
    // The walk runs from the page on screen to the last subject. With no page
    // on screen (the index page in front, whatever page it hides), or begun on
    // the last subject, it walks the whole order from the first.
    const SubjectTable& table = subjectTable();
    if (!frame(9)->visible() || Label7->caption() == table[table.last()].title)
        openRow(table.first());
    searchStep();
}

void Form5::searchStep(const QString* pageText)
{
    app::SharedState& s = app::state();
    if (s.SearchTerm.toText().isEmpty())
        return;
    if (!viewModeBefore_)
        viewModeBefore_ = s.ViewMode;
    const SearchForms forms = searchForms(s.SearchTerm.toText());
    if (forms.lowered) {
        s.SearchTerm = forms.term;
        msgBox(forms.term, 0, {});
    }
    s.SearchTermCapital = forms.capital;
    searchLayout();

    const SearchHits hits = findForms(pageText ? *pageText : Label9->caption(), forms);
    s.SearchHit = hits.term;
    s.SearchHitCapital = hits.capital;
    if (hits.any()) {
        if (noHeaderYet())
            listHeader();
        List1->addItem(Label7->caption());
        showResults();
        Image3->setVisible(false);
        Timer3->setEnabled(true);
        s.SearchPass = "T";
        return;
    }
    if (s.ViewMode.toText().isEmpty())
        s.ViewMode = "Ferma";
    Image3->setVisible(false);
    Label2->setCaption(StopCaption);
    Label9->setForeColor(PaleYellow);
    Combo1->setForeColor(White);
    Timer3->setEnabled(true);
    Text1->setForeColor(Azure);
    Text1->setText(lines({"Ricerca in corso del dato:  " + forms.capital + " ",
                          QStringLiteral("(si prega di attendere).."),
                          QStringLiteral("Per fermare l'operazione cliccare sulla"),
                          QStringLiteral("scritta sopra:  Stop ricerca - Annulla."),
                          QStringLiteral("Digitare correttamente spazi e cifre"),
                          QStringLiteral("affinché la ricerca riesca.")}));
}

void Form5::searchTick()
{
    app::state().SearchCaseMode = "Si";
    Timer3->setEnabled(false);
    if (Image3->visible())
        return;
    if (Label7->caption() == QLatin1String("Zenone")) {
        endSearch();
        return;
    }
    Ch();
    const int row = nextSubject();
    Timer3->setEnabled(false);
    // A page with no place in the browsing order cannot be stepped from: the walk ends there.
    if (row < 0) {
        endSearch();
        return;
    }
    const SubjectRow& r = subjectTable()[row];
    const content::PageText* page = r.gridPage && Image4->visible() ? r.gridPage : r.page;
    if (!page) {
        searchStep();
        return;
    }
    const QString text = encyclopedia::pageText(page);
    searchStep(&text);
}

void Form5::stopSearch()
{
    app::SharedState& s = app::state();
    Label9->setForeColor(Black);
    Combo1->setForeColor(Green);
    Combo1->setText(s.SearchTerm.toText());
    fullLayout();
    Image3->setVisible(true);
    if (s.SearchPass == "T") {
        Text1->setForeColor(DarkRed);
        Text1->setText(lines({"Durante la ricerca il dato: " + quotedTerm() + " è stato",
                              QStringLiteral("trovato negli argomenti elencati nella lista."),
                              QStringLiteral("(Fare doppio click sopra, sulla lista"),
                              QStringLiteral("per visualizzare gli argomenti correlati)."),
                              QStringLiteral("Per ripristinare le condizioni"),
                              QStringLiteral("iniziali premere Indice e poi Cerca.")}));
        List1->addItem(QStringLiteral(" "));
        showResults();
    } else {
        Text1->setForeColor(Navy);
        Text1->setText(indexHelp());
    }
    Label2->setBackColor(PaleGreen);
    Label2->setCaption(SearchCaption);
    emptySearchFlags();
    restoreViewMode();
    Label9->setCaption({});
    Timer3->setEnabled(false);
    disarmWalkTimers();
    frame(9)->setVisible(false);
}

void Form5::endSearch()
{
    app::SharedState& s = app::state();
    s.HideSubjectPane = "True";
    Timer6->setEnabled(true);
    Timer3->setEnabled(false);
    disarmWalkTimers();
    screen().setMousePointer(0);
    Label9->setForeColor(Black);
    Combo1->setForeColor(Green);
    fullLayout();
    Combo1->setText(s.SearchTerm.toText());
    Label2->setCaption(SearchCaption);
    Image3->setVisible(true);
    s.SearchCaseMode = Variant();
    if (s.SearchPass == "T") {
        Text1->setForeColor(DarkRed);
        Text1->setText(lines({QStringLiteral("La ricerca è terminata e il dato"),
                              "cercato: " + quotedTerm() + " è stato trovato",
                              QStringLiteral("negli argomenti elencati nella lista."),
                              QStringLiteral("(Fare doppio click sopra, sulla lista"),
                              QStringLiteral("per visualizzare gli argomenti correlati)."),
                              QStringLiteral("Per ripristinare le condizioni"),
                              QStringLiteral("iniziali premere Indice e poi Cerca.")}));
    } else {
        Text1->setForeColor(Navy);
        Text1->setText(indexHelp());
        msgBox("Non è stato trovato il dato cercato: " + quotedTerm() + ".", 48, QStringLiteral("Ricerca"));
    }
    Label2->setBackColor(PaleGreen);
    List1->addItem(QStringLiteral(" "));
    showResults();
    emptySearchFlags();
    restoreViewMode();
    Label9->setCaption({});
    Combo1->setText({});
}

} // namespace vt::encyclopedia
